#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

class CodeEditor;

// A call tip as the control shows it: the handler fills it when the tip starts and changes it as the
// user types; the control draws it and keeps it between those calls.
struct CallTip {
    QString text;
    int highlightedArgument = -1;   // 0-based argument inside the text's parentheses; -1 none
    int functionCount = 0;          // signatures beyond the first; arrows let the user step through them
    int currentFunction = 0;        // 0..functionCount, changed by the arrows
    int startLine = 0;              // where the tip began: the caret when it was asked for
    int startColumn = 0;
    QFont font;                     // the control's font when left as constructed
    bool visible = true;            // set false to close the tip
};

// The language services behind an editing control's completion list and call tips. Without a handler
// the control shows neither.
class EditorLanguageHandler {
public:
    virtual ~EditorLanguageHandler() = default;

    // Fill items and answer true to show them as the completion list. An item may end in "?n" to show
    // the picture registered with the control as image n (QsciScintilla::registerImage).
    virtual bool wordListWanted(CodeEditor &editor, QStringList &items) = 0;
    // An item was chosen. Answer true to let the control put it in place of the word at the caret;
    // false when the handler has inserted it itself.
    virtual bool wordListChosen(CodeEditor &editor, const QString &text) = 0;
    // Answer the kind of tip to show, 0 for none.
    virtual int tipWanted(CodeEditor &editor) = 0;
    virtual void tipStarting(CodeEditor &editor, CallTip &tip) = 0;
    // The caret moved or text was typed while the tip is shown, or an arrow changed currentFunction.
    virtual void tipUpdate(CodeEditor &editor, CallTip &tip) = 0;
};
