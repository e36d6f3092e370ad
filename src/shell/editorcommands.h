#pragma once

#include <QString>

class CodeEditor;

// The numbered built-in commands of the editing control (ExecuteCommand), and the ten macro slots they
// share across every editor of the program run. Each command that changes text in several steps is one
// undo step.
class EditorCommands {
public:
    static constexpr int FirstMacroSlot = 1;
    static constexpr int MacroSlotCount = 10;

    // False when number is no command; nothing happens then.
    static bool run(CodeEditor &editor, int number, bool argument);

    static bool isRecording();
    static QString macro(int slot);                  // slot 1..10, "" when empty
    // Forgets the shared state; a test's starting point.
    static void resetSharedState();
};
