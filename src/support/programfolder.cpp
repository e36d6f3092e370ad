#include "support/programfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace ProgramFolder {
namespace {
QString g_path;
QString g_currentFolder;

QString installedDataFolder(const QString &executableFolder)
{
    // A relocated install finds its data beside bin/; the configured prefix is the fallback.
    const QString relative = QDir(executableFolder).absoluteFilePath(QStringLiteral("../share/velora"));
    if (QFileInfo::exists(relative + QStringLiteral("/corvet.ini")))
        return QDir::cleanPath(relative);
    return QStringLiteral(VELORA_INSTALL_DATADIR);
}
} // namespace

QString seedUserFolder(const QString &userFolder, const QString &installedData)
{
    QDir dir(userFolder);
    if (!QDir().mkpath(userFolder))
        return dir.absolutePath();
    // Every start, not only the first: a folder made while the installed data was missing (or half
    // installed) would otherwise refuse every later start. A file that is there is the user's and stays.
    const QDir source(installedData);
    for (const QString &name : source.entryList(QDir::Files)) {
        const QString target = dir.filePath(name);
        if (QFileInfo::exists(target))
            continue;
        if (QFile::copy(source.filePath(name), target))
            QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    }
    return dir.absolutePath();
}

QString resolve(const QString &executableFolder)
{
    const QString home = qEnvironmentVariable("VELORA_HOME");
    if (!home.isEmpty())
        return QDir(home).absolutePath();
    if (QFileInfo::exists(QDir(executableFolder).filePath(QStringLiteral("corvet.ini"))))
        return QDir(executableFolder).absolutePath();
    const QString user = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return seedUserFolder(user, installedDataFolder(executableFolder));
}

QString path()
{
    return g_path;
}

void setPath(const QString &folder)
{
    g_path = folder;
}

QString StripPath(const QString &folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

QString ArchivoIni()
{
    return StripPath() + QStringLiteral("corvet.ini");
}

QString CarpetaActual()
{
    return g_currentFolder;
}

void setCarpetaActual(const QString &folder)
{
    g_currentFolder = folder;
}

QString ArchivoTemporal(const QString &suffix)
{
    QTemporaryFile file(StripPath() + QStringLiteral("corvetXXXXXX") + suffix);
    file.setAutoRemove(false);
    if (!file.open())
        return {};
    return file.fileName();
}

} // namespace ProgramFolder
