/*
 * Decides, from what the editing control reports, which command a typed character triggers, what
 * the completion list holds and what a call tip shows. tipWanted must run before tipStarting: it
 * clears the tip state, then records which user function or built-in signature group matched the
 * word. tipStarting copies that function's signatures into m_signatures. tipUpdate and
 * signatures() then read only that copy.
 */
#include "reference/calltips.h"

#include "jsfunctions/userfunctionindex.h"

namespace {

// True only when every character is a plain space, so an empty name counts as blank too.
bool isBlank(QStringView text)
{
    for (QChar c : text)
        if (c != u' ')
            return false;
    return true;
}

} // namespace

CallTips::CallTips(const ObjectModel &model, const UserFunctionIndex &users) : m_model(model), m_users(users) {}

int CallTips::commandFor(QChar typed, const QString &wordAtCaret) const
{
    // "(" and a space both open a call tip, whatever the word.
    if (typed == u'(' || typed == u' ')
        return ShowCallTipCommand;
    if (typed == u'.' && m_model.objectOrdinal(wordAtCaret) != 0)
        return ShowWordListCommand;
    return 0;
}

QList<CallTips::Item> CallTips::completionItems(const QString &wordAtCaret) const
{
    QList<Item> items;
    // A nonzero ordinal means the word is a registered object, so only its members are listed.
    // Members with blank names are left out.
    if (const int ordinal = m_model.objectOrdinal(wordAtCaret)) {
        for (const ObjectModel::Member &member : m_model.members(ordinal))
            if (!isBlank(member.name))
                items.append({member.name, ObjectModel::pictureOf(member.kind)});
        return items;
    }
    // Event names, the global scope and Object's statics are never what one starts a line with.
    for (const QString &name : m_model.objectNames())
        if (name != u"Eventos" && name != u"Global" && name != u"Object")
            items.append({name, ObjectModel::Picture::Object});
    for (int ordinal = 1; ordinal <= m_users.count(); ++ordinal) {
        const QStringList signatures = m_users.signatures(ordinal);
        // Slot 0 of each signature list is skipped. The name is the text before "(", or the whole
        // signature when it holds none.
        for (qsizetype slot = 1; slot < signatures.size(); ++slot) {
            const QString &signature = signatures[slot];
            const qsizetype open = signature.indexOf(u'(');
            items.append({open < 0 ? signature : signature.left(open), ObjectModel::Picture::Function});
        }
    }
    return items;
}

QString CallTips::completionText(const QString &chosen, const QString &word, int wordLength)
{
    // Example: chosen "Document", word "doc", length 3 gives "ument"; with word "xyz" all of
    // "Document" goes in.
    if (chosen.left(wordLength).toLower() == word.toLower())
        return chosen.mid(wordLength);
    return chosen;
}

int CallTips::tipWanted(int tokenKind, const QString &wordAtCaret)
{
    // Reset first, so a refused tip leaves no earlier function for tipStarting to pick up.
    m_userOrdinal = 0;
    m_group = -1;
    m_signatures.clear();
    if (tokenKind != PlainTextToken && tokenKind != NoParticularToken)
        return 0;
    if (wordAtCaret.isEmpty())
        return 0;
    // User functions are tried before built-in groups, so a user function hides a built-in of the
    // same name.
    if ((m_userOrdinal = m_users.ordinal(wordAtCaret)) != 0)
        return SeveralSignaturesTip;
    if ((m_group = m_model.groupOf(wordAtCaret)) >= 0)
        return SeveralSignaturesTip;
    return 0;
}

void CallTips::tipStarting(CallTip &tip, int caretLine, int caretColumn)
{
    if (m_userOrdinal != 0)
        m_signatures = m_users.signatures(m_userOrdinal);
    else if (m_group >= 0)
        m_signatures = m_model.signatureGroups().at(m_group).signatures;
    else
        m_signatures.clear();
    tip.highlightedArgument = 0;
    tip.startLine = caretLine;
    tip.startColumn = caretColumn;
    // The highest slot minus one: stepping runs through slots 1 to the highest.
    tip.functionCount = qMax(0, int(m_signatures.size()) - 2);
    tip.currentFunction = 0;
    tip.text = m_signatures.value(1);
    tip.font = QFont(QStringLiteral("Tahoma"), 10);
    tip.font.setItalic(true);
    tip.font.setBold(false);
    // A function with no slot 1 starts no visible tip.
    tip.visible = !tip.text.isEmpty();
}

void CallTips::tipUpdate(CallTip &tip, int caretLine, int caretColumn, QStringView lineUpToCaret) const
{
    // A caret moved to another line, or before the tip's start column, closes the tip.
    const int argument = caretLine == tip.startLine && caretColumn >= tip.startColumn ? argumentIndex(lineUpToCaret) : -1;
    if (argument < 0) {
        tip.visible = false;
        return;
    }
    tip.highlightedArgument = argument;
    const qsizetype slot = qsizetype(tip.currentFunction) + 1;
    // Out-of-range slots keep the text already shown.
    if (slot >= 1 && slot < m_signatures.size())
        tip.text = m_signatures[slot];
}

// The walk starts at the start of the line, not at the tip's "(": a ")" anywhere before the caret
// closes the tip, as in "if (a) sum(".
int CallTips::argumentIndex(QStringView lineUpToCaret)
{
    // Example: the line sum(a, "x,y", b gives 2, because the comma inside the quotes is not
    // counted.
    int argument = 0;
    bool quoted = false;
    for (QChar c : lineUpToCaret) {
        if (c == u'"') {
            quoted = !quoted;
        } else if (!quoted) {
            if (c == u',')
                ++argument;
            else if (c == u')' || c == u'\'')
                return -1;
        }
    }
    return argument;
}
