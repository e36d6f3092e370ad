#pragma once

class CodeEditor;

// The numbered built-in commands of the editing control (ExecuteCommand). Each command that changes text
// in several steps is one undo step.
class EditorCommands {
public:
    // False when number is no command; nothing happens then.
    static bool run(CodeEditor &editor, int number, bool argument);
    // Whether a recorded macro keeps the command (those that ask something or handle macros are left out).
    static bool isRecordable(int number);
    // Forgets the search and macro state shared by every control; a test's starting point.
    static void resetSharedState();
};
