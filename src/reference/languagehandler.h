#pragma once

#include "editor/editorlanguagehandler.h"
#include "reference/calltips.h"

#include <QObject>

#include <functional>
#include <optional>

class CodeEditor;
class ObjectModel;
class UserFunctionIndex;

// The completion lists and call tips of every editing control, over the object model and the
// user-function index. Controls given to attach() also open them as the user types ".", "(" or a blank.
class LanguageHandler : public QObject, public EditorLanguageHandler {
    Q_OBJECT
public:
    // The model is asked for at the first event that needs it, so that it may still be loading when the
    // handler is made.
    using ModelSource = std::function<const ObjectModel &()>;
    LanguageHandler(ModelSource model, const UserFunctionIndex &users, QObject *parent = nullptr);
    LanguageHandler(const ObjectModel &model, const UserFunctionIndex &users, QObject *parent = nullptr);

    // Watches the control's typing; attaching a control twice watches it once.
    void attach(CodeEditor *editor);

    bool wordListWanted(CodeEditor &editor, QStringList &items) override;
    bool wordListChosen(CodeEditor &editor, const QString &text) override;
    int tipWanted(CodeEditor &editor) override;
    void tipStarting(CodeEditor &editor, CallTip &tip) override;
    void tipUpdate(CodeEditor &editor, CallTip &tip) override;

    CallTips &callTips();

private slots:
    void onCharTyped(int index, int ch);

private:
    ModelSource m_model;
    const UserFunctionIndex &m_users;
    std::optional<CallTips> m_tips;
};
