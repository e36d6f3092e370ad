#pragma once

#include <QString>

class CodeEditor;

// The numbered built-in commands of the editing control (ExecuteCommand), and what they share across
// every editor of the program run: the last search text and the ten macro slots. Each command that
// changes text in several steps is one undo step.
class EditorCommands {
public:
    static constexpr int FirstMacroSlot = 1;
    static constexpr int MacroSlotCount = 10;

    // False when number is no command; nothing happens then.
    static bool run(CodeEditor &editor, int number, bool argument);

    // Follow-ups of the completion list (242) and the call tip (243).
    static void wordChosen(CodeEditor &editor, int listId, const QString &text);
    static void stepCallTip(CodeEditor &editor, int direction);
    static void updateCallTip(CodeEditor &editor);

    static QString lastSearchText();
    static void setLastSearchText(const QString &text);
    static bool isRecording();
    static QString macro(int slot);                  // slot 1..10, "" when empty
    // Forgets the shared state; a test's starting point.
    static void resetSharedState();

private:
    static void showCallTip(CodeEditor &editor);
    static void drawCallTip(CodeEditor &editor);
};
