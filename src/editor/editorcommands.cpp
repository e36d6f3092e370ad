/*
 * Maps numbered editor commands either to a single Scintilla message or to a routine built from
 * several control calls, and runs them on a CodeEditor. ExecuteCommand first handles the
 * completion-list, call-tip and macro-playback numbers, then looks the number up in kCommands.
 * Recordable commands run inside Macros::runCommand, the others directly. execute groups each
 * routine's edits into one undo action, while plain messages are sent as they are. Playback feeds
 * each recorded number back through ExecuteCommand, skipping any that isRecordable refuses.
 */
#include "editor/editorcommands.h"

#include "editor/codeeditor.h"
#include "editor/editorsearch.h"
#include "editor/editortips.h"
#include "editor/macros.h"
#include "support/dialogs.h"

#include <Qsci/qscilexercpp.h>


namespace {

using Sci = QsciScintillaBase;

// --- Small helpers over the control -------------------------------------------------------------------

long send(CodeEditor &e, unsigned msg, unsigned long w = 0, long l = 0)
{
    return e.SendScintilla(msg, w, l);
}

void replaceRange(CodeEditor &e, long start, long end, const QByteArray &bytes)
{
    // The target is set first because SCI_REPLACETARGET replaces the current target range; the
    // selection plays no part in what is replaced.
    e.SendScintilla(Sci::SCI_SETTARGETRANGE, start, end);
    // The byte count is passed explicitly, so the text needs no terminating zero.
    e.SendScintilla(Sci::SCI_REPLACETARGET, uintptr_t(bytes.size()), bytes.constData());
}

// The lines a command on "the selected block" works on: a selection that ends at the start of a line
// leaves that line out.
std::pair<int, int> selectedLines(CodeEditor &e)
{
    const long start = send(e, Sci::SCI_GETSELECTIONSTART);
    const long end = send(e, Sci::SCI_GETSELECTIONEND);
    const int first = int(send(e, Sci::SCI_LINEFROMPOSITION, start));
    int last = int(send(e, Sci::SCI_LINEFROMPOSITION, end));
    if (last > first && send(e, Sci::SCI_POSITIONFROMLINE, last) == end)
        --last;
    return {first, last};
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// --- Commands made of several steps -------------------------------------------------------------------

void deleteSelection(CodeEditor &e, bool)
{
    // The guard matters because SCI_CLEAR with no selection deletes the character after the caret.
    if (!send(e, Sci::SCI_GETSELECTIONEMPTY))
        send(e, Sci::SCI_CLEAR);
}

void deleteWhiteSpace(CodeEditor &e, bool)
{
    const long caret = send(e, Sci::SCI_GETCURRENTPOS);
    const int line = int(send(e, Sci::SCI_LINEFROMPOSITION, caret));
    const long lineStart = send(e, Sci::SCI_POSITIONFROMLINE, line);
    const long lineEnd = send(e, Sci::SCI_GETLINEENDPOSITION, line);
    long from = caret;
    long to = caret;
    // Both scans stop at the line's ends, so blanks are never joined across a line break; e.g.
    // with the caret in the middle of the four spaces in "a    b", all four go.
    while (from > lineStart && isBlank(char(send(e, Sci::SCI_GETCHARAT, from - 1))))
        --from;
    while (to < lineEnd && isBlank(char(send(e, Sci::SCI_GETCHARAT, to))))
        ++to;
    if (from < to)
        e.SendScintilla(Sci::SCI_DELETERANGE, from, to - from);
}

void deleteBlankLines(CodeEditor &e, bool)
{
    // Without a selection the whole document is cleaned; with one, only the lines selectedLines
    // picks.
    int first = 0;
    int last = e.GetLineCount() - 1;
    if (!send(e, Sci::SCI_GETSELECTIONEMPTY))
        std::tie(first, last) = selectedLines(e);
    const int lastLine = e.GetLineCount() - 1;
    // Walks from the bottom up, so deleting a line never shifts the numbers of lines still to be
    // checked.
    for (int line = last; line >= first; --line) {
        const long start = send(e, Sci::SCI_POSITIONFROMLINE, line);
        const long end = send(e, Sci::SCI_GETLINEENDPOSITION, line);
        const QByteArray text = e.textRange(start, end);
        // Empty lines count as blank too, since all_of holds on an empty range.
        if (!std::all_of(text.begin(), text.end(), isBlank))
            continue;
        // The last line owns no line break; taking the one before it would change how the file ends.
        const long upTo = line == lastLine ? end : send(e, Sci::SCI_POSITIONFROMLINE, line + 1);
        // An empty last line gives upTo == start and is left alone.
        if (upTo > start)
            e.SendScintilla(Sci::SCI_DELETERANGE, start, upTo - start);
    }
}

void selectLine(CodeEditor &e, bool)
{
    e.SelectLine(int(send(e, Sci::SCI_LINEFROMPOSITION, send(e, Sci::SCI_GETCURRENTPOS))));
}

void gotoLine(CodeEditor &e, bool)
{
    const int current = int(send(e, Sci::SCI_LINEFROMPOSITION, send(e, Sci::SCI_GETCURRENTPOS)));
    // The prompt shows the 1-based range and proposes the caret's line, e.g. line index 9 is
    // offered as 10.
    const std::optional<QString> answer = dialogs().input(
        QStringLiteral("Line number (1 - %1):").arg(e.GetLineCount()), QStringLiteral("Goto line"),
        QString::number(current + 1));
    if (!answer)
        return;
    bool ok = false;
    const int line = answer->trimmed().toInt(&ok);
    // Cancel, text that is not a number, and numbers below 1 all do nothing.
    if (!ok || line < 1)
        return;
    // Numbers past the end land on the last line: 500 in a 120-line text gives index 119.
    const int target = std::min(line, e.GetLineCount()) - 1;
    // Unfolds and scrolls to the line before the caret is put at its first column.
    send(e, Sci::SCI_ENSUREVISIBLEENFORCEPOLICY, target);
    e.SetCaret(target, 0);
}

void toggleWhiteSpace(CodeEditor &e, bool)
{
    // Any visible mode counts as shown, so toggling from it hides blanks; from hidden it shows
    // them everywhere.
    const bool shown = send(e, Sci::SCI_GETVIEWWS) != Sci::SCWS_INVISIBLE;
    send(e, Sci::SCI_SETVIEWWS, shown ? Sci::SCWS_INVISIBLE : Sci::SCWS_VISIBLEALWAYS);
}

bool isCodeBrace(CodeEditor &e, long position)
{
    // With colouring on, braces inside strings and comments do not count.
    return !e.lexer() || send(e, Sci::SCI_GETSTYLEAT, position) == QsciLexerCPP::Operator;
}

void matchBrace(CodeEditor &e, bool)
{
    const long caret = send(e, Sci::SCI_GETCURRENTPOS);
    // Styling up to one past the caret brings the style bytes up to date for the braces at and
    // before the caret, which SCI_BRACEMATCH (pairing only braces of the same style) and
    // isCodeBrace read.
    if (e.lexer())
        e.SendScintilla(Sci::SCI_COLOURISE, send(e, Sci::SCI_GETENDSTYLED), caret + 1);
    // First the brace after the caret, then the one before it, so a caret on either side of a
    // brace jumps to its partner.
    long match = send(e, Sci::SCI_BRACEMATCH, caret, 0);
    if (match >= 0) {
        send(e, Sci::SCI_GOTOPOS, match);
        return;
    }
    if (caret > 0 && (match = send(e, Sci::SCI_BRACEMATCH, caret - 1, 0)) >= 0) {
        send(e, Sci::SCI_GOTOPOS, match);
        return;
    }
    // Not at a brace: go to the "{" that opens the block the caret is in.
    for (long p = caret - 1; p >= 0; --p) {
        const char c = char(send(e, Sci::SCI_GETCHARAT, p));
        if (c == '}' && isCodeBrace(e, p)) {
            const long open = send(e, Sci::SCI_BRACEMATCH, p, 0);
            if (open < 0)
                return;
            p = open;
        } else if (c == '{' && isCodeBrace(e, p)) {
            send(e, Sci::SCI_GOTOPOS, p);
            return;
        }
    }
}

int caretLine(CodeEditor &e)
{
    return int(send(e, Sci::SCI_LINEFROMPOSITION, send(e, Sci::SCI_GETCURRENTPOS)));
}

void toggleBookmark(CodeEditor &e, bool)
{
    const int line = caretLine(e);
    e.setBookmark(line, !e.hasBookmark(line));
}

void gotoBookmark(CodeEditor &e, bool forward)
{
    // Marker numbers map to mask bits: BookmarkMarker 1 gives mask 2.
    const int mask = 1 << EditorAppearance::BookmarkMarker;
    const int line = caretLine(e);
    // Starts on the line after (before) the caret so a bookmark on the caret's own line is not
    // found at once.
    long found = forward ? send(e, Sci::SCI_MARKERNEXT, line + 1, mask)
                         : send(e, Sci::SCI_MARKERPREVIOUS, line - 1, mask);
    // Nothing further on: wrap round from the first (last) line, which can return the caret's own
    // line when it holds the only bookmark.
    if (found < 0)
        found = forward ? send(e, Sci::SCI_MARKERNEXT, 0, mask)
                        : send(e, Sci::SCI_MARKERPREVIOUS, e.GetLineCount() - 1, mask);
    if (found >= 0) {
        send(e, Sci::SCI_ENSUREVISIBLEENFORCEPOLICY, found);
        e.SetCaret(int(found), 0);
    }
}

void clearBookmarks(CodeEditor &e, bool)
{
    send(e, Sci::SCI_MARKERDELETEALL, EditorAppearance::BookmarkMarker);
}

void capitalize(CodeEditor &e, bool)
{
    const long anchor = send(e, Sci::SCI_GETANCHOR);
    const long caret = send(e, Sci::SCI_GETCURRENTPOS);
    // Direction-free bounds; anchor and caret are kept to restore the selection's direction
    // afterwards.
    const long start = std::min(anchor, caret);
    const long end = std::max(anchor, caret);
    if (start == end)
        return;
    QString text = QString::fromUtf8(e.textRange(start, end));
    // Each run of letters and digits is one word whose first character is upper-cased and the rest
    // lower-cased, e.g. "hELLO wORLD-x2" becomes "Hello World-X2".
    bool inWord = false;
    for (QChar &c : text) {
        if (c.isLetterOrNumber()) {
            c = inWord ? c.toLower() : c.toUpper();
            inWord = true;
        } else {
            inWord = false;
        }
    }
    const QByteArray bytes = text.toUtf8();
    replaceRange(e, start, end, bytes);
    // Recomputed from the new bytes, since a case change can alter the UTF-8 length.
    const long newEnd = start + long(bytes.size());
    // The anchor goes back to the side it was on, so a selection made backwards stays backwards.
    e.SendScintilla(Sci::SCI_SETSEL, anchor <= caret ? start : newEnd, anchor <= caret ? newEnd : start);
}

void shiftBlock(CodeEditor &e, bool right)
{
    const bool hadSelection = !send(e, Sci::SCI_GETSELECTIONEMPTY);
    const long selectionEnd = send(e, Sci::SCI_GETSELECTIONEND);
    const auto [first, last] = selectedLines(e);
    // Taken before indenting, which moves positions; it records whether the selection ran to the
    // start of the line after the block.
    const bool endsAtLineStart = hadSelection && send(e, Sci::SCI_POSITIONFROMLINE, last + 1) == selectionEnd;
    for (int line = first; line <= last; ++line) {
        // Indenting an empty line would only leave trailing blanks.
        if (right && send(e, Sci::SCI_GETLINEENDPOSITION, line) == send(e, Sci::SCI_POSITIONFROMLINE, line))
            continue;
        right ? e.indent(line) : e.unindent(line);
    }
    if (hadSelection) {
        // The new selection covers whole lines from the first line's start, ending at the next
        // line's start or the last line's end as before.
        const long to = endsAtLineStart ? send(e, Sci::SCI_POSITIONFROMLINE, last + 1)
                                        : send(e, Sci::SCI_GETLINEENDPOSITION, last);
        e.SendScintilla(Sci::SCI_SETSEL, send(e, Sci::SCI_POSITIONFROMLINE, first), to);
    }
}

void insertLine(CodeEditor &e, bool)
{
    // Moving to the end first opens a new line below the caret's line instead of splitting it.
    send(e, Sci::SCI_LINEEND);
    send(e, Sci::SCI_NEWLINE);
}

using Handler = void (*)(CodeEditor &, bool);

// One row per command number: either a message of the control, or a routine of ours. A recorded macro
// keeps a command by its number, except those that ask the user something or handle macros themselves.
struct Command {
    int number;
    // Sent as is when run is null; ignored otherwise.
    unsigned message;
    // Receives the command's argument; plain messages never see it.
    Handler run;
    bool recordable = true;
};

// Captureless lambdas convert to Handler, so commands with a fixed direction are written inline.
// Goto line, the search and replace prompts and macro recording are marked not recordable.
const Command kCommands[] = {
    {129, Sci::SCI_UNDO, nullptr},
    {139, Sci::SCI_REDO, nullptr},
    {195, 0, deleteSelection},
    {192, 0, deleteWhiteSpace},
    {111, Sci::SCI_DELWORDLEFT, nullptr},
    {112, Sci::SCI_DELWORDRIGHTEND, nullptr},
    {158, Sci::SCI_DELLINELEFT, nullptr},
    {159, Sci::SCI_DELLINERIGHT, nullptr},
    {160, Sci::SCI_LINEDELETE, nullptr},
    {193, 0, deleteBlankLines},
    {107, Sci::SCI_WORDLEFTEXTEND, nullptr},
    {102, Sci::SCI_WORDRIGHTENDEXTEND, nullptr},
    {136, 0, selectLine},
    {164, Sci::SCI_HOMEEXTEND, nullptr},
    {154, Sci::SCI_LINEENDEXTEND, nullptr},
    {137, Sci::SCI_SELECTALL, nullptr},
    {168, 0, gotoLine, false},
    {185, 0, toggleWhiteSpace},
    {166, 0, matchBrace},
    {204, 0, toggleBookmark},
    {206, 0, [](CodeEditor &e, bool) { gotoBookmark(e, true); }},
    {205, 0, [](CodeEditor &e, bool) { gotoBookmark(e, false); }},
    {207, 0, clearBookmarks},
    {125, Sci::SCI_UPPERCASE, nullptr},
    {147, Sci::SCI_LOWERCASE, nullptr},
    {113, 0, capitalize},
    {127, 0, [](CodeEditor &e, bool) { shiftBlock(e, false); }},
    {163, 0, [](CodeEditor &e, bool) { shiftBlock(e, true); }},
    {212, 0, insertLine},
    {178, 0, [](CodeEditor &e, bool) { EditorSearch::search(e); }, false},
    {169, 0, [](CodeEditor &e, bool) { EditorSearch::replace(e); }, false},
    {176, 0, [](CodeEditor &e, bool) { EditorSearch::findAgain(e, true); }},
    {174, 0, [](CodeEditor &e, bool) { EditorSearch::findAgain(e, false); }},
    {175, 0, [](CodeEditor &e, bool) { EditorSearch::findWord(e, true); }},
    {173, 0, [](CodeEditor &e, bool) { EditorSearch::findWord(e, false); }},
    {213, 0, [](CodeEditor &e, bool) { Macros::toggleRecording(e); }, false},
};

// Playback numbers follow this one: kRecordMacro + n plays slot n, e.g. 214 plays slot 1.
constexpr int kRecordMacro = 213;
// Not in the table and handled before the lookup, so isRecordable answers false for both.
constexpr int kShowList = 242;
constexpr int kShowTip = 243;


const Command *commandOf(int number)
{
    // Linear search over the table; a number listed twice would run its first row.
    for (const Command &command : kCommands)
        if (command.number == number)
            return &command;
    return nullptr;
}

void execute(CodeEditor &editor, const Command &command, bool argument)
{
    // The argument only reaches routines; a message command is a single control action.
    if (!command.run) {
        editor.SendScintilla(command.message);
        return;
    }
    // The bracket makes all of a routine's edits undo as one step.
    editor.SendScintilla(Sci::SCI_BEGINUNDOACTION);
    command.run(editor, argument);
    editor.SendScintilla(Sci::SCI_ENDUNDOACTION);
}

} // namespace

bool ExecuteCommand(CodeEditor &editor, int number, bool argument)
{
    if (number == kShowList) {
        EditorTips::showWordList(editor);
        return true;
    }
    if (number == kShowTip) {
        EditorTips::showCallTip(editor);
        return true;
    }
    // Play numbers bypass the table: each recorded step is checked with isRecordable again and run
    // through ExecuteCommand, so it takes the same path as a typed command.
    if (number > kRecordMacro && number <= kRecordMacro + Macros::SlotCount) {
        Macros::play(editor, number - kRecordMacro, [](CodeEditor &target, int recorded, bool recordedArgument) {
            if (EditorCommands::isRecordable(recorded))
                ExecuteCommand(target, recorded, recordedArgument);
        });
        return true;
    }
    const Command *command = commandOf(number);
    // Unknown numbers are reported with false and touch nothing.
    if (!command)
        return false;
    // Recordable commands are handed to Macros::runCommand with the work as a closure; the others
    // run directly and never reach it.
    if (command->recordable)
        Macros::runCommand(editor, number, argument, [&] { execute(editor, *command, argument); });
    else
        execute(editor, *command, argument);
    return true;
}

bool EditorCommands::isRecordable(int number)
{
    const Command *command = commandOf(number);
    return command && command->recordable;
}

void EditorCommands::resetSharedState()
{
    Macros::forget();
    EditorSearch::reset();
}
