/*
 * Shows a control's completion list and call tip and keeps the call tip in step with editing,
 * asking the control's EditorLanguageHandler for the content each time. showWordList and
 * showCallTip call attach, which wires the control's notifications to wordChosen, updateCallTip
 * and stepCallTip once per control. The CallTip value lives on the CodeEditor through callTip and
 * setCallTip. The update paths read it, let the handler change a copy, store it back, and then
 * either redraw it or cancel the tip. drawCallTip is the one place that turns a CallTip into
 * control messages.
 */
#include "editor/editortips.h"

#include "editor/codeeditor.h"

using Sci = QsciScintillaBase;

namespace {

// Id given to the word list when it is shown; wordChosen ignores selections that come from a list
// with any other id.
constexpr int kListId = 1;
// Joins the handler's items into one string for the control and is set as the list separator
// before each showing, so an item may contain spaces.
constexpr char kListSeparator = '\x04';
// The object that holds a control's connections to the tips, so they are made once.
constexpr char kFollowerName[] = "editorTips";

// The byte range of argument n (0-based) inside the parentheses of a signature, or {-1, -1}.
std::pair<qsizetype, qsizetype> argumentRange(const QByteArray &signature, int n)
{
    // Walks from just after the first '(' and counts top-level commas; parentheses and brackets
    // nest, so commas inside them do not split, and the end of the text acts as a closing ')'.
    // Example: "f(a, (b, c), d)" with n = 1 gives {5, 11}, the bytes "(b, c)" once the leading
    // space is skipped. An empty argument, such as n = 0 in "f()", gives {-1, -1}.
    qsizetype start = signature.indexOf('(');
    if (start < 0 || n < 0)
        return {-1, -1};
    ++start;
    int argument = 0;
    int depth = 0;
    for (qsizetype i = start; i <= signature.size(); ++i) {
        const char c = i < signature.size() ? signature.at(i) : ')';
        if (c == '(' || c == '[') {
            ++depth;
        } else if ((c == ')' || c == ']') && depth > 0) {
            --depth;
        } else if ((c == ',' && depth == 0) || c == ')') {
            if (argument == n) {
                while (start < i && signature.at(start) == ' ')
                    ++start;
                return start < i ? std::pair{start, i} : std::pair<qsizetype, qsizetype>{-1, -1};
            }
            if (c == ')')
                break;
            ++argument;
            start = i + 1;
        }
    }
    return {-1, -1};
}

} // namespace

void EditorTips::attach(CodeEditor &editor)
{
    // The named child marks a control that is already attached; it also receives the connections,
    // so they end when the control destroys its children.
    if (editor.findChild<QObject *>(QLatin1String(kFollowerName), Qt::FindDirectChildrenOnly))
        return;
    auto *follower = new QObject(&editor);
    follower->setObjectName(QLatin1String(kFollowerName));
    CodeEditor *target = &editor;
    // Only changes of selection or text while a tip is on screen reach the handler; other UI
    // updates are ignored.
    QObject::connect(&editor, &Sci::SCN_UPDATEUI, follower, [target](int updated) {
        if ((updated & (Sci::SC_UPDATE_SELECTION | Sci::SC_UPDATE_CONTENT))
            && target->SendScintilla(Sci::SCI_CALLTIPACTIVE))
            updateCallTip(*target);
    });
    QObject::connect(&editor, &Sci::SCN_CALLTIPCLICK, follower,
                     [target](int direction) { stepCallTip(*target, direction); });
    QObject::connect(&editor, qOverload<const char *, int>(&Sci::SCN_USERLISTSELECTION), follower,
                     [target](const char *text, int id) { wordChosen(*target, id, QString::fromUtf8(text)); });
}

void EditorTips::showWordList(CodeEditor &editor)
{
    EditorLanguageHandler *handler = editor.languageHandler();
    QStringList items;
    // Nothing is shown when there is no handler, when the handler declines, or when it offers no
    // words.
    if (!handler || !handler->wordListWanted(editor, items) || items.isEmpty())
        return;
    attach(editor);
    editor.SendScintilla(Sci::SCI_AUTOCSETSEPARATOR, kListSeparator);
    // The handler's order is kept on screen; the control still finds typed prefixes in it.
    editor.SendScintilla(Sci::SCI_AUTOCSETORDER, Sci::SC_ORDER_CUSTOM);
    const QByteArray list = items.join(QLatin1Char(kListSeparator)).toUtf8();
    // Shown as a user list, so the choice comes back through SCN_USERLISTSELECTION to wordChosen
    // carrying this id.
    editor.SendScintilla(Sci::SCI_USERLISTSHOW, uintptr_t(kListId), list.constData());
}

void EditorTips::wordChosen(CodeEditor &editor, int listId, const QString &text)
{
    EditorLanguageHandler *handler = editor.languageHandler();
    // When the handler returns false, the text is left unchanged.
    if (listId != kListId || !handler || !handler->wordListChosen(editor, text))
        return;
    const long caret = editor.SendScintilla(Sci::SCI_GETCURRENTPOS);
    // The word being typed, from its start to the caret, is replaced by the chosen text, so a
    // typed prefix is not doubled.
    const long start = editor.SendScintilla(Sci::SCI_WORDSTARTPOSITION, caret, 1L);
    editor.SendScintilla(Sci::SCI_SETSEL, start, caret);
    editor.ReplaceSelection(text);
}

void EditorTips::showCallTip(CodeEditor &editor)
{
    EditorLanguageHandler *handler = editor.languageHandler();
    if (!handler || handler->tipWanted(editor) == 0)
        return;
    // The tip is anchored at the caret and drawn in the editor's font unless tipStarting changes
    // them.
    CallTip tip;
    const EditorPosition caret = editor.positionAt(editor.SendScintilla(Sci::SCI_GETCURRENTPOS));
    tip.startLine = caret.line;
    tip.startColumn = caret.column;
    tip.font = editor.editorFont();
    handler->tipStarting(editor, tip);
    // Stored even when hidden, so later updates compare against what the handler last returned.
    editor.setCallTip(tip);
    if (tip.visible && !tip.text.isEmpty()) {
        attach(editor);
        drawCallTip(editor);
    }
}

void EditorTips::drawCallTip(CodeEditor &editor)
{
    const CallTip &tip = editor.callTip();
    QByteArray arrows;
    // The control draws characters 1 and 2 at the start of a call tip as up and down arrows. Up
    // appears when currentFunction is above 0, and down while currentFunction is below
    // functionCount.
    if (tip.functionCount > 0) {
        if (tip.currentFunction > 0)
            arrows.append('\001');
        if (tip.currentFunction < tip.functionCount)
            arrows.append('\002');
    }
    const QByteArray text = tip.text.toUtf8();
    const QByteArray shown = arrows + text;

    editor.SendScintilla(Sci::SCI_STYLESETFONT, Sci::STYLE_CALLTIP, tip.font.family().toUtf8().constData());
    // QFont::pointSize is -1 for a font sized in pixels, so at least 1 is sent.
    editor.SendScintilla(Sci::SCI_STYLESETSIZE, Sci::STYLE_CALLTIP, std::max(1, tip.font.pointSize()));
    editor.SendScintilla(Sci::SCI_STYLESETITALIC, Sci::STYLE_CALLTIP, tip.font.italic());
    editor.SendScintilla(Sci::SCI_STYLESETBOLD, Sci::STYLE_CALLTIP, tip.font.bold());
    // Makes the tip use STYLE_CALLTIP, so the font set above applies to it.
    editor.SendScintilla(Sci::SCI_CALLTIPUSESTYLE, 0UL);
    editor.SendScintilla(Sci::SCI_CALLTIPSHOW, editor.positionOf(tip.startLine, tip.startColumn), shown.constData());
    const auto [from, to] = argumentRange(text, tip.highlightedArgument);
    if (from >= 0)
        editor.SendScintilla(Sci::SCI_CALLTIPSETHLT, arrows.size() + from, arrows.size() + to);
}

void EditorTips::updateCallTip(CodeEditor &editor)
{
    EditorLanguageHandler *handler = editor.languageHandler();
    if (!handler) {
        editor.SendScintilla(Sci::SCI_CALLTIPCANCEL);
        return;
    }
    // The handler edits a copy, and the stored tip is replaced before the visibility test, so a
    // hidden tip is remembered as hidden.
    const CallTip before = editor.callTip();
    CallTip after = before;
    handler->tipUpdate(editor, after);
    editor.setCallTip(after);
    if (!after.visible || after.text.isEmpty()) {
        editor.SendScintilla(Sci::SCI_CALLTIPCANCEL);
        return;
    }
    // Redrawn only when something shown has changed; otherwise the tip already on screen is left
    // as it is.
    if (after.text != before.text || after.highlightedArgument != before.highlightedArgument
        || after.currentFunction != before.currentFunction || after.functionCount != before.functionCount)
        drawCallTip(editor);
}

void EditorTips::stepCallTip(CodeEditor &editor, int direction)
{
    CallTip tip = editor.callTip();
    // A click of 1 (up arrow) moves to the previous function and 2 (down) to the next; any other
    // value does nothing. From currentFunction 0 an up click gives -1 and is ignored, while wanted
    // may reach functionCount itself.
    const int step = direction == 1 ? -1 : direction == 2 ? 1 : 0;
    const int wanted = tip.currentFunction + step;
    if (step == 0 || wanted < 0 || wanted > tip.functionCount)
        return;
    tip.currentFunction = wanted;
    // Without a handler, the new index is stored and the existing text is redrawn.
    if (EditorLanguageHandler *handler = editor.languageHandler())
        handler->tipUpdate(editor, tip);
    editor.setCallTip(tip);
    if (tip.visible && !tip.text.isEmpty())
        drawCallTip(editor);
    else
        editor.SendScintilla(Sci::SCI_CALLTIPCANCEL);
}
