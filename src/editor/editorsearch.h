#pragma once

#include "editor/textmatcher.h"

#include <QString>

#include <functional>

class CodeEditor;

// What a search or replacement on an editing control came to.
struct SearchOutcome {
    enum Kind {
        Found,      // selected (or replaced: count says how many)
        Wrapped,    // found after going round the end (or the start) of the text or the selection
        NotFound,
        Invalid,    // the search text cannot be used; error says why and nothing changed
        NoScope,    // "In selection" with nothing selected
    };
    Kind kind = NotFound;
    QString error;
    int count = 0;
};

// Search and replace of the editing controls (commands 178, 169, 176, 174, 175, 173, and the Find and
// Replace dialogs). The last search text and its options belong to the program run, so Search Next in
// any document continues the last search made in any other.
class EditorSearch {
public:
    // Opens the search (replace == false) or replace dialog for the editor the command ran on.
    using DialogHandler = std::function<void(CodeEditor &editor, bool replace)>;
    // The main window installs its dialogs; with none installed, 178 and 169 ask through dialogs().input.
    static void setDialogHandler(DialogHandler handler);

    static void search(CodeEditor &editor);
    static void replace(CodeEditor &editor);
    // The next or previous occurrence of the last search text with its options, round the end of the text.
    static void findAgain(CodeEditor &editor, bool forward);
    // The next or previous occurrence of the whole word at the caret, letter case counting.
    static void findWord(CodeEditor &editor, bool forward);

    // Selects the next match after the selection (before it, searching up). Remembers text and options.
    static SearchOutcome find(CodeEditor &editor, const QString &text, const SearchOptions &options);
    // Replaces the selection when it is a match, then selects the next match.
    static SearchOutcome replaceOne(CodeEditor &editor, const QString &text, const QString &replacement,
                                    const SearchOptions &options);
    // Every match of the text (or of the selection) replaced in one pass, as one undo step.
    static SearchOutcome replaceAll(CodeEditor &editor, const QString &text, const QString &replacement,
                                    const SearchOptions &options);

    // "In selection" searches stay inside the selection it started from, while found matches are selected
    // in turn; this makes the current selection that range anew, or forgets it.
    static void markScope(CodeEditor &editor);
    static void clearScope(CodeEditor &editor);

    // What a search dialog proposes: a selection within one line, else the last search text.
    static QString proposal(CodeEditor &editor);
    static QString lastSearchText();
    static SearchOptions lastOptions();
    static void remember(const QString &text, const SearchOptions &options);
    // Forgets the run's search text and options; a test's starting point.
    static void reset();
};
