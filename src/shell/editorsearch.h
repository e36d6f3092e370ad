#pragma once

#include <QString>

class CodeEditor;

// Search and replace of the editing controls. The last search text belongs to the program run, so
// Search Next in any document continues the last search made in any other.
class EditorSearch {
public:
    // Asks for the text (dialogs().input) and selects its next occurrence after the selection.
    static void search(CodeEditor &editor);
    // Asks for the text and its replacement and replaces every occurrence, as one undo step.
    static void replace(CodeEditor &editor);
    // The next or previous occurrence of the last search text, round the end of the text.
    static void findAgain(CodeEditor &editor, bool forward);
    // The next or previous occurrence of the whole word at the caret.
    static void findWord(CodeEditor &editor, bool forward);

    static QString lastSearchText();
    static void setLastSearchText(const QString &text);
};
