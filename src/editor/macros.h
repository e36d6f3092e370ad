#pragma once

#include <QString>

#include <functional>

class CodeEditor;

// Keystroke macros: one recording at a time, made in one editing control, and ten slots shared by every
// control. A recording holds what the keyboard did to the control and the numbered editing commands run
// on it. The slots are kept in "macros.txt" in the program folder, so recordings outlive the run; the file
// is read the first time a macro is needed.
class Macros {
public:
    static constexpr int SlotCount = 10;

    // Runs a numbered command a playback meets; the command table decides which numbers it still runs.
    using CommandRunner = std::function<void(CodeEditor &editor, int number, bool argument)>;

    // Record Macro: starts recording in editor, or stops the recording (whichever control the command
    // runs on) and stores it in the next slot, 1 to 10 and then 1 again, saving the slots at once.
    static void toggleRecording(CodeEditor &editor);
    static bool isRecording();
    // Plays slot (1 to 10) on editor as one undo step; an empty slot does nothing.
    static void play(CodeEditor &editor, int slot, const CommandRunner &runCommand);
    // The slot (1 to 10) the next recording fills.
    static int nextSlot();
    // The slot's recording as the file holds it; "" when empty.
    static QString slotText(int slot);

    // Runs a numbered command on editor. While editor records, the recording keeps the command by its
    // number instead of the control's own steps it takes, so a playback runs the command again.
    static void runCommand(CodeEditor &editor, int number, bool argument, const std::function<void()> &run);

    // "" when there is no program folder (nothing is kept then).
    static QString fileName();
    // Drops every recording in memory, as at a new start; the file stays.
    static void forget();
};
