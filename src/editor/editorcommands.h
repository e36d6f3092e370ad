#pragma once

class CodeEditor;

// Runs the numbered built-in command on editor; false when number is no command, and nothing happens
// then. Each command that changes text in several steps is one undo step.
bool ExecuteCommand(CodeEditor &editor, int number, bool argument = false);

class EditorCommands {
public:
    // Whether a recorded macro keeps the command (those that ask something or handle macros are left out).
    static bool isRecordable(int number);
    // Forgets the search and macro state shared by every control; a test's starting point.
    static void resetSharedState();
};
