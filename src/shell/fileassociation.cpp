/*
 * Sets this program's desktop entry as the default handler for its project MIME type and, after
 * asking the user, for the JavaScript types, by running xdg-mime. The constructor finds the
 * applications folders and the xdg-mime path, and available() requires both before associate()
 * does anything. Every external call goes through m_run, so setRunner can replace it and the
 * argument lists can be checked.
 */
#include "shell/fileassociation.h"

#include "support/dialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

FileAssociation::FileAssociation()
    : m_applicationFolders(QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation)),
      m_xdgMime(QStandardPaths::findExecutable(QStringLiteral("xdg-mime")))
{
    // Argument lists only: nothing the user or a file supplies ever reaches a shell.
    m_run = [](const QString &program, const QStringList &arguments) {
        QProcess process;
        process.start(program, arguments);
        Result r;
        // The process gets five seconds at most. A hung process is killed, and the default Result
        // is returned with exit code -1 and empty output.
        if (!process.waitForFinished(5000)) {
            process.kill();
            return r;
        }
        // A crash also reports -1, so a caller cannot tell it from a timeout.
        r.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        r.output = QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
        return r;
    };
}

bool FileAssociation::available() const
{
    if (m_xdgMime.isEmpty())
        return false;
    for (const QString &folder : m_applicationFolders) {
        if (QFileInfo::exists(QDir(folder).filePath(desktopFileName())))
            return true;
    }
    return false;
}

void FileAssociation::associate()
{
    if (!available())
        return;
    m_run(m_xdgMime, {QStringLiteral("default"), desktopFileName(), QStringLiteral("application/x-velora-project")});

    // Only the query's printed output is read. If it already contains the checked word (case
    // ignored), the user is not asked again.
    const Result current = m_run(m_xdgMime, {QStringLiteral("query"), QStringLiteral("default"),
                                             QStringLiteral("text/javascript")});
    if (current.output.contains(QLatin1String("velora"), Qt::CaseInsensitive))
        return;
    const QString title = Dialogs::applicationTitle();
    const QString question = title + QStringLiteral(" it's not your javascript editor.\n\nSet up ") + title
                             + QStringLiteral(" as your default Javascript editor.");
    if (dialogs().askYesNo(question) != MsgAnswer::Yes)
        return;
    m_run(m_xdgMime, {QStringLiteral("default"), desktopFileName(), QStringLiteral("text/javascript"),
                      QStringLiteral("application/javascript")});
}
