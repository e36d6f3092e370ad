#pragma once

#include <QString>

class CodeEditor;

// The completion list (command 242) and the call tip (command 243) of an editing control: the control
// draws them, its EditorLanguageHandler decides what they hold. The first time either is shown on a
// control, the tips start following that control's notifications (a choice in the list, an arrow of the
// tip clicked, the caret moving under the tip); until then a control carries nothing of them.
class EditorTips {
public:
    static void showWordList(CodeEditor &editor);
    static void showCallTip(CodeEditor &editor);

private:
    static void attach(CodeEditor &editor);
    static void wordChosen(CodeEditor &editor, int listId, const QString &text);
    // The caret moved or text was typed while the tip is shown.
    static void updateCallTip(CodeEditor &editor);
    // An arrow of the tip was clicked: 1 up, 2 down.
    static void stepCallTip(CodeEditor &editor, int direction);
    static void drawCallTip(CodeEditor &editor);
};
