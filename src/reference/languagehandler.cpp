#include "reference/languagehandler.h"

#include "editor/codeeditor.h"
#include "editor/editorcommands.h"
#include "reference/modelpictures.h"

using Sci = QsciScintillaBase;

LanguageHandler::LanguageHandler(ModelSource model, const UserFunctionIndex &users, QObject *parent)
    : QObject(parent), m_model(std::move(model)), m_users(users)
{
}

LanguageHandler::LanguageHandler(const ObjectModel &model, const UserFunctionIndex &users, QObject *parent)
    : LanguageHandler([&model]() -> const ObjectModel & { return model; }, users, parent)
{
}

CallTips &LanguageHandler::callTips()
{
    if (!m_tips)
        m_tips.emplace(m_model(), m_users);
    return *m_tips;
}

void LanguageHandler::attach(CodeEditor *editor)
{
    connect(editor, &CodeEditor::charTyped, this, &LanguageHandler::onCharTyped, Qt::UniqueConnection);
}

void LanguageHandler::onCharTyped(int, int ch)
{
    auto *editor = qobject_cast<CodeEditor *>(sender());
    if (!editor || ch <= 0 || ch > 0xFFFF)
        return;
    if (const int command = callTips().commandFor(QChar(ch), editor->GetCurrentWord()))
        ExecuteCommand(*editor, command);
}

bool LanguageHandler::wordListWanted(CodeEditor &editor, QStringList &items)
{
    // The list has no font of its own in the control: it shows in the control's default font.
    for (int picture = 0; picture < ObjectModel::PictureCount; ++picture) {
        const auto p = ObjectModel::Picture(picture);
        editor.registerImage(ModelPictures::imageId(p), ModelPictures::pixmap(p));
    }
    const QList<CallTips::Item> found = callTips().completionItems(editor.GetCurrentWord());
    items.clear();
    items.reserve(found.size());
    for (const CallTips::Item &item : found)
        items.append(item.text + u'?' + QString::number(ModelPictures::imageId(item.picture)));
    return true;
}

// The control has put nothing in yet: the untyped rest goes in here, and ReplaceSelection leaves the
// caret just after it, where the user goes on typing. What was typed is the word up to the caret only:
// right after "document." that is nothing, not "document", or a member that starts with the object's
// own name ("documentElement", "window") would lose its start.
bool LanguageHandler::wordListChosen(CodeEditor &editor, const QString &text)
{
    const long caret = editor.SendScintilla(Sci::SCI_GETCURRENTPOS);
    const long start = editor.SendScintilla(Sci::SCI_WORDSTARTPOSITION, caret, 1L);
    const QString typed = QString::fromUtf8(editor.textRange(start, caret));
    editor.ReplaceSelection(CallTips::completionText(text, typed, int(typed.size())));
    return false;
}

int LanguageHandler::tipWanted(CodeEditor &editor)
{
    return callTips().tipWanted(editor.GetCaretTokenKind(), editor.GetCurrentWord());
}

void LanguageHandler::tipStarting(CodeEditor &editor, CallTip &tip)
{
    const EditorRange selection = editor.GetSel();
    callTips().tipStarting(tip, selection.endLine, selection.endCol);
}

void LanguageHandler::tipUpdate(CodeEditor &editor, CallTip &tip)
{
    // Only the caret line is read, up to the caret: a tip in a document of many megabytes costs no more
    // than in a small one.
    const long caret = editor.SendScintilla(Sci::SCI_GETCURRENTPOS);
    const EditorPosition at = editor.positionAt(caret);
    if (at.line != tip.startLine) {
        tip.visible = false;
        return;
    }
    const long lineStart = editor.SendScintilla(Sci::SCI_POSITIONFROMLINE, long(at.line));
    const QString upToCaret = QString::fromUtf8(editor.textRange(lineStart, caret));
    callTips().tipUpdate(tip, at.line, at.column, upToCaret);
}
