#pragma once

#include "reference/calltips.h"
#include "shell/editorlanguagehandler.h"

#include <QObject>

class CodeEditor;
class ObjectModel;
class UserFunctionIndex;

// The completion lists and call tips of every editing control, over the object model and the
// user-function index. Controls given to attach() also open them as the user types "." , "(" or a blank.
class LanguageHandler : public QObject, public EditorLanguageHandler {
    Q_OBJECT
public:
    LanguageHandler(const ObjectModel &model, const UserFunctionIndex &users, QObject *parent = nullptr);

    // Watches the control's typing; attaching a control twice watches it once.
    void attach(CodeEditor *editor);

    bool wordListWanted(CodeEditor &editor, QStringList &items) override;
    bool wordListChosen(CodeEditor &editor, const QString &text) override;
    int tipWanted(CodeEditor &editor) override;
    void tipStarting(CodeEditor &editor, CallTip &tip) override;
    void tipUpdate(CodeEditor &editor, CallTip &tip) override;

    const CallTips &callTips() const { return m_tips; }

private slots:
    void onCharTyped(int index, int ch);

private:
    CallTips m_tips;
};
