#pragma once

#include <QString>

class CodeEditor;

// The completion list (command 242) and the call tip (command 243) of an editing control: the control
// draws them, its EditorLanguageHandler decides what they hold.
class EditorTips {
public:
    static void showWordList(CodeEditor &editor);
    static void wordChosen(CodeEditor &editor, int listId, const QString &text);

    static void showCallTip(CodeEditor &editor);
    // The caret moved or text was typed while the tip is shown.
    static void updateCallTip(CodeEditor &editor);
    // An arrow of the tip was clicked: 1 up, 2 down.
    static void stepCallTip(CodeEditor &editor, int direction);

private:
    static void drawCallTip(CodeEditor &editor);
};
