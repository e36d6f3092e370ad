#pragma once

#include "support/dialogs.h"

#include <QList>
#include <QQueue>

#include <functional>

// Answers the program's questions from a script and records every one it was asked, so tests can check
// wording, icons and order without a display.
class ScriptedDialogs : public Dialogs {
public:
    struct Asked {
        QString kind;   // "message", "input", "password", "open", "save", "folder"
        QString title;
        QString text;   // message text, input prompt, or file dialog title
        MsgIcon icon = MsgIcon::None;
        MsgButtons buttons = MsgButtons::Ok;
        MsgAnswer defaultAnswer = MsgAnswer::Ok;
        FileRequest file;
    };

    ScriptedDialogs();
    ~ScriptedDialogs() override;

    // Queued answers are used in order; when the queue is empty a message gets its default answer, an
    // input and a file dialog are cancelled. Password inputs take their answers from the inputs' queue.
    void answer(MsgAnswer a) { m_answers.enqueue(a); }
    void answerInput(const std::optional<QString> &text) { m_inputs.enqueue(text); }
    void answerFile(const QString &path) { m_files.enqueue(path); }

    QList<Asked> asked;
    // Runs while a question is open, before it is answered: what happens meanwhile (a timer, another
    // start's hand-over) arrives here.
    std::function<void(const Asked &)> whileAsking;
    QStringList texts() const;        // texts of every message, in order
    void clear() { asked.clear(); }

protected:
    MsgAnswer showMessage(const QString &title, const QString &text, MsgIcon icon, MsgButtons buttons,
                          MsgAnswer defaultAnswer) override;
    std::optional<QString> showInput(const QString &title, const QString &prompt,
                                     const QString &defaultText) override;
    std::optional<QString> showPasswordInput(const QString &title, const QString &prompt) override;
    QString showOpenFile(const FileRequest &request) override;
    QString showSaveFile(const FileRequest &request) override;
    // Folder dialogs take their answers from the file dialogs' queue.
    QString showChooseFolder(const QString &title, const QString &initialFolder) override;

private:
    QQueue<MsgAnswer> m_answers;
    QQueue<std::optional<QString>> m_inputs;
    QQueue<QString> m_files;
    Dialogs *m_previous = nullptr;
};
