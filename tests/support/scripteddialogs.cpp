/*
 * Answers the program's dialogs from queued answers while recording each question it is asked. The
 * constructor installs the object through setDialogs, and the destructor hands back what that call
 * returned. Each show method first appends an Asked entry, so a test sees the question even when
 * no answer was queued. All but the password box then run whileAsking with that entry, and finally
 * take the next answer from their own queue. Messages use m_answers, text and password boxes share
 * m_inputs, and the open, save and folder dialogs all share m_files.
 */
#include "support/scripteddialogs.h"

// The value setDialogs returns when this object is installed is kept in m_previous and passed back
// to setDialogs in the destructor.
ScriptedDialogs::ScriptedDialogs() : m_previous(setDialogs(this)) {}

ScriptedDialogs::~ScriptedDialogs()
{
    setDialogs(m_previous);
}

QStringList ScriptedDialogs::texts() const
{
    QStringList out;
    // Only entries of kind "message" count, so input prompts and file dialog titles never show up
    // among the texts.
    for (const Asked &a : asked)
        if (a.kind == QLatin1String("message"))
            out << a.text;
    return out;
}

MsgAnswer ScriptedDialogs::showMessage(const QString &title, const QString &text, MsgIcon icon, MsgButtons buttons,
                                       MsgAnswer defaultAnswer)
{
    asked.append({QStringLiteral("message"), title, text, icon, buttons, defaultAnswer, {}});
    if (whileAsking)
        whileAsking(asked.last());
    // A message with only an Ok button is answered Ok without touching the queue, so queued
    // answers are saved for messages that offer a real choice.
    if (buttons == MsgButtons::Ok)
        return MsgAnswer::Ok;
    // With nothing queued the message takes the default answer the caller passed in, as if the
    // user had pressed Enter.
    return m_answers.isEmpty() ? defaultAnswer : m_answers.dequeue();
}

std::optional<QString> ScriptedDialogs::showInput(const QString &title, const QString &prompt, const QString &)
{
    asked.append({QStringLiteral("input"), title, prompt, MsgIcon::None, MsgButtons::OkCancel, MsgAnswer::Ok, {}});
    if (whileAsking)
        whileAsking(asked.last());
    // An empty queue gives std::nullopt, the same as the user pressing Cancel.
    return m_inputs.isEmpty() ? std::nullopt : m_inputs.dequeue();
}

std::optional<QString> ScriptedDialogs::showPasswordInput(const QString &title, const QString &prompt)
{
    asked.append({QStringLiteral("password"), title, prompt, MsgIcon::None, MsgButtons::OkCancel, MsgAnswer::Ok, {}});
    // Password boxes take their answers from the same queue as ordinary inputs, so answers for
    // both kinds must be queued in the order the questions come.
    return m_inputs.isEmpty() ? std::nullopt : m_inputs.dequeue();
}

QString ScriptedDialogs::showOpenFile(const FileRequest &request)
{
    // File dialogs have no message text, so the request's title fills both the title and the text,
    // and the whole request is kept for checks on filters or folders.
    asked.append({QStringLiteral("open"), request.title, request.title, MsgIcon::None, MsgButtons::Ok,
                  MsgAnswer::Ok, request});
    if (whileAsking)
        whileAsking(asked.last());
    // An empty queue gives an empty path, which callers read as a cancelled dialog.
    return m_files.isEmpty() ? QString() : m_files.dequeue();
}

QString ScriptedDialogs::showSaveFile(const FileRequest &request)
{
    asked.append({QStringLiteral("save"), request.title, request.title, MsgIcon::None, MsgButtons::Ok,
                  MsgAnswer::Ok, request});
    if (whileAsking)
        whileAsking(asked.last());
    return m_files.isEmpty() ? QString() : m_files.dequeue();
}

QString ScriptedDialogs::showChooseFolder(const QString &title, const QString &initialFolder)
{
    // A folder dialog has no FileRequest of its own, so one is built with only the title and the
    // starting folder filled in.
    FileRequest request;
    request.title = title;
    request.initialFolder = initialFolder;
    asked.append({QStringLiteral("folder"), title, title, MsgIcon::None, MsgButtons::Ok, MsgAnswer::Ok, request});
    if (whileAsking)
        whileAsking(asked.last());
    return m_files.isEmpty() ? QString() : m_files.dequeue();
}
