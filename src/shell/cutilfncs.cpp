/*
 * Wraps settings file access and the single-instance guard used at start. CheckAndCreateMutex
 * comes first; when it returns false another instance owns the guard and ActivarApp passes the
 * command line to that instance, while MutexCleanUp releases the guard this instance holds. The
 * file association object is held alongside.
 */
#include "shell/cutilfncs.h"

#include "shell/commandline.h"
#include "support/dialogs.h"
#include "support/inifile.h"

CUtilFncs::CUtilFncs(const QString &runtimeFolder, QObject *parent)
    : QObject(parent), m_instance(runtimeFolder)
{
}

QString CUtilFncs::LeeIni(const QString &file, const QString &section, const QString &key)
{
    return IniFile::read(file, section, key);
}

void CUtilFncs::GrabaIni(const QString &file, const QString &section, const QString &key, const QString &value)
{
    IniFile::write(file, section, key, value);
}

bool CUtilFncs::CheckAndCreateMutex(const QString &commandLine)
{
    switch (m_instance.acquire()) {
    case SingleInstance::Outcome::Owner:
        // Listening lets later starts reach this instance with their command line.
        m_instance.listen();
        return true;
    case SingleInstance::Outcome::Unguarded:
        dialogs().message(
            QStringLiteral("The mechanism to ensure only one instance of this app has failed for unknown reasons."),
            MsgIcon::Critical, MsgButtons::Ok, MsgAnswer::Ok, QStringLiteral("Error"));
        // The program still runs, without the one-instance guarantee.
        return true;
    case SingleInstance::Outcome::AlreadyRunning:
        // A path for the running instance is handed over quietly instead of refusing the start.
        if (classifyCommandLine(commandLine) == CommandLineKind::Nothing)
            dialogs().error(QStringLiteral("Only one instance the ") + Dialogs::applicationTitle()
                            + QStringLiteral(" is valid."));
        return false;
    }
    // Reached only for an outcome outside the three cases above.
    return true;
}

bool CUtilFncs::ActivarApp(const QString &commandLine, int timeoutMs)
{
    const bool handOver = classifyCommandLine(commandLine) != CommandLineKind::Nothing;
    // Without a file or project an empty text is sent, so no path is handed over.
    if (m_instance.notifyRunning(handOver ? commandLine : QString(), timeoutMs))
        return true;
    // The running copy is stuck or its socket is gone: this start ends, and the file must not vanish
    // without a word.
    if (handOver)
        dialogs().error(Dialogs::applicationTitle()
                        + QStringLiteral(" is running but did not answer in time, so this file was not opened:\n\n")
                        + commandLine);
    return false;
}

void CUtilFncs::MutexCleanUp()
{
    m_instance.release();
}
