/*
 * Implements search, replace and find-again on the Scintilla control through SendScintilla
 * messages. Every search goes through searchIn, which sets the flags and target range and returns
 * the match position or -1; find adds the wrap-around and selects the match. The last search text
 * lives in one function-local static, so every editor of the run shares it, and the prompts
 * propose a one-line selection before it.
 */
#include "shell/editorsearch.h"

#include "shell/codeeditor.h"
#include "support/dialogs.h"

using Sci = QsciScintillaBase;

namespace {

QString &lastSearch()
{
    static QString text;
    return text;
}

long searchIn(CodeEditor &e, const QByteArray &what, long from, long to, int flags)
{
    e.SendScintilla(Sci::SCI_SETSEARCHFLAGS, flags);
    // A range whose start lies after its end is searched backwards, which is how find searches for
    // a previous occurrence.
    e.SendScintilla(Sci::SCI_SETTARGETRANGE, from, to);
    return e.SendScintilla(Sci::SCI_SEARCHINTARGET, uintptr_t(what.size()), what.constData());
}

// Selects the next (previous) occurrence after (before) the selection, going round the end of the text.
// Letter case counts, as in every text comparison of the program.
bool find(CodeEditor &e, const QString &text, bool forward, int flags = Sci::SCFIND_MATCHCASE)
{
    const QByteArray what = text.toUtf8();
    if (what.isEmpty())
        return false;
    const long length = e.SendScintilla(Sci::SCI_GETLENGTH);
    const long start = e.SendScintilla(Sci::SCI_GETSELECTIONSTART);
    const long end = e.SendScintilla(Sci::SCI_GETSELECTIONEND);
    // Example with "abab" and "ab" selected at 0..2: forward searches 2..4 and finds 2; from there
    // 4..4 finds nothing, and the wrap over 0..4 finds 0 again.
    long found = forward ? searchIn(e, what, end, length, flags) : searchIn(e, what, start, 0, flags);
    if (found < 0)
        found = forward ? searchIn(e, what, 0, end, flags) : searchIn(e, what, length, start, flags);
    if (found < 0)
        return false;
    // The target end is the end of the match just found, so the match becomes the selection.
    e.SendScintilla(Sci::SCI_SETSEL, found, e.SendScintilla(Sci::SCI_GETTARGETEND));
    return true;
}

// What the prompt proposes: a selection within one line, else the last search text.
QString proposal(CodeEditor &e)
{
    const QString selected = QString::fromUtf8(
        e.textRange(e.SendScintilla(Sci::SCI_GETSELECTIONSTART), e.SendScintilla(Sci::SCI_GETSELECTIONEND)));
    if (!selected.isEmpty() && !selected.contains(QLatin1Char('\n')) && !selected.contains(QLatin1Char('\r')))
        return selected;
    return lastSearch();
}

} // namespace

void EditorSearch::search(CodeEditor &editor)
{
    const std::optional<QString> what =
        dialogs().input(QStringLiteral("Search for:"), QStringLiteral("Search"), proposal(editor));
    if (!what || what->isEmpty())
        return;
    // Stored only after a non-empty answer; a cancelled prompt keeps the previous text.
    lastSearch() = *what;
    find(editor, *what, true);
}

void EditorSearch::replace(CodeEditor &editor)
{
    const std::optional<QString> what =
        dialogs().input(QStringLiteral("Search for:"), QStringLiteral("Replace"), proposal(editor));
    if (!what || what->isEmpty())
        return;
    const std::optional<QString> with = dialogs().input(QStringLiteral("Replace with:"), QStringLiteral("Replace"));
    // An empty replacement is accepted and deletes each match; only a cancel stops here.
    if (!with)
        return;
    lastSearch() = *what;
    const QByteArray from = what->toUtf8();
    const QByteArray to = with->toUtf8();
    editor.SendScintilla(Sci::SCI_BEGINUNDOACTION);
    // Going on after each replacement, a replacement that holds the searched text is not searched again.
    long position = 0;
    // The length is read again on each pass because every replacement changes it. Example:
    // replacing "a" with "aa" in "aa" resumes after each inserted "aa" and gives "aaaa" instead of
    // looping.
    while (searchIn(editor, from, position, editor.SendScintilla(Sci::SCI_GETLENGTH), Sci::SCFIND_MATCHCASE) >= 0) {
        editor.SendScintilla(Sci::SCI_REPLACETARGET, uintptr_t(to.size()), to.constData());
        position = editor.SendScintilla(Sci::SCI_GETTARGETEND);
    }
    editor.SendScintilla(Sci::SCI_ENDUNDOACTION);
}

void EditorSearch::findAgain(CodeEditor &editor, bool forward)
{
    find(editor, lastSearch(), forward);
}

void EditorSearch::findWord(CodeEditor &editor, bool forward)
{
    const long caret = editor.SendScintilla(Sci::SCI_GETCURRENTPOS);
    const long start = editor.SendScintilla(Sci::SCI_WORDSTARTPOSITION, caret, 1L);
    const long end = editor.SendScintilla(Sci::SCI_WORDENDPOSITION, caret, 1L);
    // The caret touches no word, so there is nothing to find.
    if (start == end)
        return;
    // The search starts after (before) the word itself, not after a selection elsewhere.
    editor.SendScintilla(Sci::SCI_SETSEL, start, end);
    find(editor, QString::fromUtf8(editor.textRange(start, end)), forward,
         Sci::SCFIND_MATCHCASE | Sci::SCFIND_WHOLEWORD);
}

QString EditorSearch::lastSearchText()
{
    return lastSearch();
}

void EditorSearch::setLastSearchText(const QString &text)
{
    lastSearch() = text;
}
