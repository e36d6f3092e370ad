/*
 * Builds the (caption, text) rows of a local file's properties from one QFileInfo. Size and dates
 * go through the file list's text helpers, the type is guessed from the name alone, and
 * permissions are spelled as nine rwx flags followed by owner and group.
 */
#include "files/propiedadesarchivo.h"

#include "files/textosarchivo.h"

#include <QFileInfo>
#include <QLocale>
#include <QMimeDatabase>

namespace {

QString permisos(const QFileInfo &info)
{
    const QFile::Permissions p = info.permissions();
    // The flags run owner, group, other, each as read, write, execute. A file readable and
    // writable by its owner and only readable by the rest gives "rw-r--r--".
    const struct { QFile::Permission flag; char c; } bits[] = {
        {QFile::ReadOwner, 'r'}, {QFile::WriteOwner, 'w'}, {QFile::ExeOwner, 'x'},
        {QFile::ReadGroup, 'r'}, {QFile::WriteGroup, 'w'}, {QFile::ExeGroup, 'x'},
        {QFile::ReadOther, 'r'}, {QFile::WriteOther, 'w'}, {QFile::ExeOther, 'x'},
    };
    QString text;
    for (const auto &b : bits)
        text += p.testFlag(b.flag) ? QLatin1Char(b.c) : QLatin1Char('-');
    return text + QStringLiteral("  (%1, %2)").arg(info.owner(), info.group());
}

QString fecha(const QDateTime &when)
{
    // An invalid time, such as a birth time the file system does not record, gives an empty text
    // rather than a formatted date.
    return when.isValid() ? TextoFecha(when) : QString();
}

} // namespace

QList<QPair<QString, QString>> PropiedadesDe(const QString &path)
{
    const QFileInfo info(path);
    // The type comes from the name first: reading the contents of a big or unreadable file to tell its
    // type is not worth the wait.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension);
    const qint64 size = info.size();
    return {
        {QStringLiteral("Name"), info.fileName()},
        {QStringLiteral("Folder"), info.absolutePath()},
        {QStringLiteral("Size"), QStringLiteral("%1 (%2 bytes)").arg(TextoTamano(size), QLocale::c().toString(size))},
        {QStringLiteral("Type"), QStringLiteral("%1 (%2)").arg(type.comment(), type.name())},
        {QStringLiteral("Created"), fecha(info.birthTime())},
        {QStringLiteral("Modified"), fecha(info.lastModified())},
        {QStringLiteral("Accessed"), fecha(info.lastRead())},
        {QStringLiteral("Permissions"), permisos(info)},
    };
}
