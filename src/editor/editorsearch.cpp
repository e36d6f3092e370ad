/*
 * Finds and replaces text in a CodeEditor, with one search state (last text, options and an
 * optional dialog handler) shared by every control. Each search builds a TextMatcher, picks the
 * range with searchScope, runs the matcher over the control's own character buffer and selects the
 * match. For "In selection" the range is kept by a hidden indicator, so repeated finds and
 * replacements keep to it while the selection moves from match to match. find and the replace
 * calls remember valid patterns for findAgain; findWord and findAgain do not.
 */
#include "editor/editorsearch.h"

#include "editor/codeeditor.h"
#include "support/dialogs.h"

#include <QGuiApplication>

using Sci = QsciScintillaBase;

namespace {

// A hidden indicator marks the range an "In selection" search keeps to; it moves with the text as it is
// edited, and each document has its own.
constexpr int kScopeIndicator = 30;

struct SearchState {
    QString text;
    SearchOptions options;
    EditorSearch::DialogHandler handler;
};

SearchState &state()
{
    static SearchState s;
    return s;
}

QByteArrayView bufferOf(CodeEditor &e)
{
    // Each caller takes a fresh view, since an edit may move the text this pointer refers to.
    const auto *data = static_cast<const char *>(e.SendScintillaPtrResult(Sci::SCI_GETCHARACTERPOINTER));
    return QByteArrayView(data, e.SendScintilla(Sci::SCI_GETLENGTH));
}

TextSpan selectionOf(CodeEditor &e)
{
    return {e.SendScintilla(Sci::SCI_GETSELECTIONSTART), e.SendScintilla(Sci::SCI_GETSELECTIONEND)};
}

TextSpan markedScope(CodeEditor &e)
{
    const long length = e.SendScintilla(Sci::SCI_GETLENGTH);
    // Whether position 0 is marked decides how the first marked run is found: if not,
    // SCI_INDICATOREND from 0 ends the unmarked run, which is where the marked one starts.
    const bool atStart = e.SendScintilla(Sci::SCI_INDICATORVALUEAT, kScopeIndicator, 0L) != 0;
    const long start = atStart ? 0 : e.SendScintilla(Sci::SCI_INDICATOREND, kScopeIndicator, 0L);
    // A start at the text's end, or an unmarked start of 0, means no marked run and gives an
    // invalid span; only the first marked run is ever used.
    if (start >= length || (!atStart && start == 0))
        return {};
    return {start, e.SendScintilla(Sci::SCI_INDICATOREND, kScopeIndicator, start)};
}

void setScope(CodeEditor &e, TextSpan scope)
{
    // The indicator is made hidden and its whole old range cleared, so at most one scope is marked
    // afterwards.
    e.SendScintilla(Sci::SCI_INDICSETSTYLE, kScopeIndicator, long(Sci::INDIC_HIDDEN));
    e.SendScintilla(Sci::SCI_SETINDICATORCURRENT, kScopeIndicator);
    e.SendScintilla(Sci::SCI_INDICATORCLEARRANGE, 0UL, e.SendScintilla(Sci::SCI_GETLENGTH));
    // An invalid or empty span just clears the mark, which is what clearScope relies on.
    if (scope.isValid() && scope.end > scope.start)
        e.SendScintilla(Sci::SCI_INDICATORFILLRANGE, scope.start, scope.end - scope.start);
}

// The range a search runs in: the whole text, or for "In selection" the marked range while the selection
// lies inside it (a match found there), else the selection, which is marked. Invalid when there is none.
TextSpan searchScope(CodeEditor &e, bool inSelection)
{
    if (!inSelection)
        return {0, e.SendScintilla(Sci::SCI_GETLENGTH)};
    const TextSpan marked = markedScope(e);
    const TextSpan selection = selectionOf(e);
    // Example: marked 100..200 with a previous match selected at 150..155 keeps 100..200; a new
    // selection at 300..320 replaces the mark.
    if (marked.isValid() && (selection.start == selection.end ||
                             (selection.start >= marked.start && selection.end <= marked.end)))
        return marked;
    // No usable mark and no selection: nothing to search in.
    if (selection.start == selection.end)
        return {};
    setScope(e, selection);
    return selection;
}

void selectFound(CodeEditor &e, TextSpan found)
{
    // Makes the match's line visible first, unfolding if needed, then selects it and scrolls with
    // its start given priority.
    e.SendScintilla(Sci::SCI_ENSUREVISIBLEENFORCEPOLICY, e.SendScintilla(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(found.start)));
    e.SendScintilla(Sci::SCI_SETSEL, found.start, found.end);
    e.SendScintilla(Sci::SCI_SCROLLRANGE, found.end, found.start);
}

SearchOutcome findIn(CodeEditor &e, const TextMatcher &matcher, const SearchOptions &options)
{
    if (!matcher.isValid())
        return {SearchOutcome::Invalid, matcher.errorText()};
    const TextSpan scope = searchScope(e, options.inSelection);
    if (!scope.isValid())
        return {SearchOutcome::NoScope};
    const QByteArrayView buffer = bufferOf(e);
    const TextSpan selection = selectionOf(e);
    // A selection that is the whole range searched (just marked, or all the text) is searched from its edge.
    const bool fromEdge = selection == scope && selection.start < selection.end;
    TextSpan found;
    if (options.forward) {
        // Otherwise a forward search starts at the selection's end, clamped into the scope, so the
        // current match is passed over.
        const qsizetype from = fromEdge ? scope.start : std::clamp(selection.end, scope.start, scope.end);
        found = matcher.first(buffer, from, scope.end, selection);
    } else {
        const qsizetype to = fromEdge ? scope.end : std::clamp(selection.start, scope.start, scope.end);
        found = matcher.last(buffer, scope.start, to, selection);
    }
    SearchOutcome::Kind kind = SearchOutcome::Found;
    // A search from the edge already covered the whole scope, so wrapping could only repeat it.
    if (!found.isValid() && options.wrap && !fromEdge) {
        // The wrapped search may find the current selection itself when it is the only match.
        found = options.forward ? matcher.first(buffer, scope.start, scope.end)
                                : matcher.last(buffer, scope.start, scope.end);
        kind = SearchOutcome::Wrapped;
    }
    if (!found.isValid())
        return {SearchOutcome::NotFound};
    selectFound(e, found);
    return {kind};
}

// Restores the normal cursor however the replacement ends.
struct BusyCursor {
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
};

} // namespace

void EditorSearch::setDialogHandler(DialogHandler handler)
{
    state().handler = std::move(handler);
}

void EditorSearch::search(CodeEditor &editor)
{
    // An installed handler takes over the whole command; the bool tells it whether this is
    // replace.
    if (state().handler) {
        state().handler(editor, false);
        return;
    }
    const std::optional<QString> what =
        dialogs().input(QStringLiteral("Search for:"), QStringLiteral("Search"), proposal(editor));
    // Cancel or an empty answer does nothing.
    if (!what || what->isEmpty())
        return;
    // Keeps the other remembered options but always searches forward through the whole text.
    SearchOptions options = lastOptions();
    options.forward = true;
    options.inSelection = false;
    find(editor, *what, options);
}

void EditorSearch::replace(CodeEditor &editor)
{
    if (state().handler) {
        state().handler(editor, true);
        return;
    }
    const std::optional<QString> what =
        dialogs().input(QStringLiteral("Search for:"), QStringLiteral("Replace"), proposal(editor));
    if (!what || what->isEmpty())
        return;
    const std::optional<QString> with = dialogs().input(QStringLiteral("Replace with:"), QStringLiteral("Replace"));
    // An empty replacement is accepted and deletes the matches; only cancel stops.
    if (!with)
        return;
    SearchOptions options = lastOptions();
    options.inSelection = false;
    replaceAll(editor, *what, *with, options);
}

SearchOutcome EditorSearch::find(CodeEditor &editor, const QString &text, const SearchOptions &options)
{
    const TextMatcher matcher(text, options);
    // Only valid patterns are remembered, so findAgain never rebuilds a bad one; an invalid one
    // still reaches findIn, which reports it.
    if (matcher.isValid())
        remember(text, options);
    return findIn(editor, matcher, options);
}

SearchOutcome EditorSearch::replaceOne(CodeEditor &editor, const QString &text, const QString &replacement,
                                       const SearchOptions &options)
{
    const TextMatcher matcher(text, options);
    if (!matcher.isValid())
        return {SearchOutcome::Invalid, matcher.errorText()};
    remember(text, options);
    const TextSpan selection = selectionOf(editor);
    const TextSpan scope = searchScope(editor, options.inSelection);
    // The selection is replaced only when it lies inside the scope and is not the whole scope, so
    // a freshly marked range is not taken for a match.
    const bool inScope = scope.isValid() && selection.start >= scope.start && selection.end <= scope.end;
    int count = 0;
    if (inScope && selection != scope) {
        // Without a replacement from the matcher nothing is changed and count stays 0.
        if (const std::optional<QByteArray> with = matcher.replacementAt(bufferOf(editor), selection, replacement)) {
            editor.SendScintilla(Sci::SCI_SETTARGETRANGE, selection.start, selection.end);
            editor.SendScintilla(Sci::SCI_REPLACETARGET, uintptr_t(with->size()), with->constData());
            // Searching on from after the replacement, also when it holds the searched text itself.
            const long after = selection.start + long(with->size());
            const long before = selection.start;
            // Collapsing the selection to one end makes findIn search on from there; the mark
            // moves with the edit, so the scope still fits.
            editor.SendScintilla(Sci::SCI_SETSEL, options.forward ? after : before, options.forward ? after : before);
            count = 1;
        }
    }
    // Runs even when nothing was replaced, so a first call just finds the first match.
    SearchOutcome outcome = findIn(editor, matcher, options);
    outcome.count = count;
    return outcome;
}

SearchOutcome EditorSearch::replaceAll(CodeEditor &editor, const QString &text, const QString &replacement,
                                       const SearchOptions &options)
{
    const TextMatcher matcher(text, options);
    if (!matcher.isValid())
        return {SearchOutcome::Invalid, matcher.errorText()};
    remember(text, options);
    const TextSpan scope = searchScope(editor, options.inSelection);
    if (!scope.isValid())
        return {SearchOutcome::NoScope};

    BusyCursor busy;
    // One pass over the control's own buffer builds the new text of the stretch from the first match to
    // the last; the control then takes it in one replacement, so undo has a single step to take back.
    TextMatcher::Replaced replaced = matcher.replaceAll(bufferOf(editor), scope.start, scope.end, replacement);
    if (replaced.count == 0)
        return {SearchOutcome::NotFound};
    editor.SendScintilla(Sci::SCI_BEGINUNDOACTION);
    editor.SendScintilla(Sci::SCI_SETTARGETRANGE, replaced.span.start, replaced.span.end);
    editor.SendScintilla(Sci::SCI_REPLACETARGET, uintptr_t(replaced.text.size()), replaced.text.constData());
    editor.SendScintilla(Sci::SCI_ENDUNDOACTION);
    // E.g. three "ab" to "xyz" changes grow the text by 3, so a scope of 100..200 becomes
    // 100..203.
    const long grown = long(replaced.text.size()) - long(replaced.span.end - replaced.span.start);
    // The new text is not needed once the control has taken it.
    replaced.text = QByteArray();
    // The grown range is marked and selected again so a further in-selection search keeps to the
    // changed text.
    if (options.inSelection) {
        const TextSpan changed{scope.start, scope.end + grown};
        setScope(editor, changed);
        editor.SendScintilla(Sci::SCI_SETSEL, changed.start, changed.end);
    } else {
        // At the first replacement: going to the last one could mean laying out the whole text.
        editor.SendScintilla(Sci::SCI_GOTOPOS, static_cast<unsigned long>(replaced.span.start));
    }
    return {SearchOutcome::Found, QString(), replaced.count};
}

void EditorSearch::findAgain(CodeEditor &editor, bool forward)
{
    // Nothing searched yet, or reset was called.
    if (state().text.isEmpty())
        return;
    SearchOptions options = state().options;
    options.forward = forward;
    // Always the whole text, whatever the remembered options said.
    options.inSelection = false;
    findIn(editor, TextMatcher(state().text, options), options);
}

void EditorSearch::findWord(CodeEditor &editor, bool forward)
{
    const long caret = editor.SendScintilla(Sci::SCI_GETCURRENTPOS);
    // The 1 limits both ends to word characters, so a caret among blanks gives start == end and
    // nothing happens.
    const long start = editor.SendScintilla(Sci::SCI_WORDSTARTPOSITION, caret, 1L);
    const long end = editor.SendScintilla(Sci::SCI_WORDENDPOSITION, caret, 1L);
    if (start == end)
        return;
    // The search starts after (before) the word itself, not after a selection elsewhere.
    editor.SendScintilla(Sci::SCI_SETSEL, start, end);
    // Fresh options rather than the last ones, and nothing is remembered, so findAgain still
    // repeats the earlier search.
    SearchOptions options;
    options.wholeWord = true;
    options.forward = forward;
    findIn(editor, TextMatcher(QString::fromUtf8(editor.textRange(start, end)), options), options);
}

void EditorSearch::markScope(CodeEditor &editor)
{
    setScope(editor, selectionOf(editor));
}

void EditorSearch::clearScope(CodeEditor &editor)
{
    setScope(editor, {});
}

QString EditorSearch::proposal(CodeEditor &editor)
{
    const TextSpan selection = selectionOf(editor);
    const QString selected = QString::fromUtf8(editor.textRange(selection.start, selection.end));
    // Only a single-line selection is proposed; otherwise the last search text, which is empty
    // before any search.
    if (!selected.isEmpty() && !selected.contains(QLatin1Char('\n')) && !selected.contains(QLatin1Char('\r')))
        return selected;
    return state().text;
}

QString EditorSearch::lastSearchText()
{
    return state().text;
}

SearchOptions EditorSearch::lastOptions()
{
    return state().options;
}

void EditorSearch::remember(const QString &text, const SearchOptions &options)
{
    state().text = text;
    state().options = options;
}

void EditorSearch::reset()
{
    state().text.clear();
    state().options = SearchOptions();
}
