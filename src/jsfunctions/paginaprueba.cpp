/*
 * Builds, encodes, stores and prunes the HTML pages that test a function. ComponerPaginaPrueba
 * assembles a page from the document's lines, and BytesPaginaPrueba picks its encoding.
 * EscribirPaginaPrueba writes it into the per-user folder that CarpetaPaginasPrueba prepares, and
 * LimpiarPaginasPrueba deletes old pages there. The folder is checked again on each write and
 * clean-up.
 */
#include "jsfunctions/paginaprueba.h"

#include "jsfunctions/bloquesfuncion.h"
#include "support/textcodec.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString faltaFinDeBloque()
{
    return QStringLiteral("I can't find any end block } before the next function.\r\n"
                          "May be the file have any sintax errorss.\r\n");
}

// Appends the function's lines; false with *error when its header or its end is missing.
bool agregarFuncion(const QStringList &lines, const QString &name, QString &texto, QString *error)
{
    const LineasFuncion found = BuscarLineasFuncion(lines, name);
    if (found.cabecera < 0) {
        *error = QStringLiteral("The function '") + name + QStringLiteral("' was not found in the document.");
        return false;
    }
    if (found.fin < 0) {
        *error = faltaFinDeBloque();
        return false;
    }
    // Copies lines cabecera through fin inclusive, each ending in CR LF.
    for (int line = found.cabecera; line <= found.fin; ++line)
        texto += lines.at(line) + kCrLf;
    return true;
}

} // namespace

QString LlamadaPrueba(const QString &name, const QString &arguments)
{
    return name + QLatin1Char('(') + arguments + QLatin1Char(')');
}

PaginaPrueba ComponerPaginaPrueba(const QStringList &lines, const QString &name, const QString &arguments,
                                  const QStringList &related)
{
    PaginaPrueba page;
    QString &t = page.texto;
    t = QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n"
                       "<HTML>\r\n<HEAD>\r\n<TITLE>Test Javascript Function</TITLE>\r\n</HEAD>\r\n");
    t += QStringLiteral("<BODY onLoad=\"") + LlamadaPrueba(name, arguments) + QStringLiteral("\">\r\n");
    t += QStringLiteral("<SCRIPT LANGUAJE=\"JavaScript\">\r\n\r\n");
    // Related functions come first in the given order and the tested one last. The first failure
    // stops the loop with its message kept.
    for (const QString &other : related) {
        if (other == name) {
            page.error = QStringLiteral("The function selected match with the function to run. Please select another.");
            break;
        }
        if (!agregarFuncion(lines, other, t, &page.error))
            break;
    }
    if (page.ok() && agregarFuncion(lines, name, t, &page.error))
        t += QStringLiteral("\r\n</SCRIPT>\r\n</BODY>\r\n</HTML>\r\n");
    // Any error empties the text, so a caller never gets a partial page.
    if (!page.ok())
        t.clear();
    return page;
}

QByteArray BytesPaginaPrueba(const QString &texto)
{
    QByteArray bytes;
    if (textcodec::toWindows1252(texto, bytes))
        return bytes;
    // Prefixed with the UTF-8 byte order mark.
    return QByteArrayLiteral("\xEF\xBB\xBF") + texto.toUtf8();
}

QString CarpetaPaginasPrueba()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
                           + QStringLiteral("/velora/testpages");
    // mkpath also succeeds when the folder already exists, so what exists is checked next.
    if (!QDir().mkpath(folder))
        return {};
    const QFileInfo info(folder);
    // An existing path may be a link or another user's folder; either one refuses the folder.
    if (info.isSymLink() || !info.isDir() || info.ownerId() != ::getuid())
        return {};
    // Tightened to owner-only access on every call.
    if (!QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        return {};
    return info.absoluteFilePath();
}

bool EscribirPaginaPrueba(const QString &texto, QString *path, int *errorNumber, QString *errorText)
{
    const QString folder = CarpetaPaginasPrueba();
    if (folder.isEmpty()) {
        *errorNumber = EACCES;
        *errorText = QString::fromLocal8Bit(std::strerror(EACCES));
        return false;
    }
    // QTemporaryFile replaces the XXXXXX with a unique part and creates the file exclusively.
    QTemporaryFile file(folder + QStringLiteral("/corvetXXXXXX.htm"));
    file.setAutoRemove(false);
    const QByteArray bytes = BytesPaginaPrueba(texto);
    // Cleared so a stale errno is not reported; when none is set, Qt's file error code is used.
    errno = 0;
    if (!file.open() || file.write(bytes) != bytes.size() || !file.flush()) {
        *errorNumber = errno ? errno : int(file.error());
        *errorText = file.errorString();
        if (file.isOpen())
            file.remove();
        return false;
    }
    file.close();
    *path = file.fileName();
    return true;
}

void LimpiarPaginasPrueba(qint64 maxAgeSeconds)
{
    const QString folder = CarpetaPaginasPrueba();
    if (folder.isEmpty())
        return;
    // Both sides are compared in UTC.
    const QDateTime limit = QDateTime::currentDateTimeUtc().addSecs(-maxAgeSeconds);
    const QDir dir(folder);
    // The pattern limits removal to page names, hidden ones included.
    const QFileInfoList pages = dir.entryInfoList({QStringLiteral("corvet*.htm")}, QDir::Files | QDir::Hidden);
    for (const QFileInfo &page : pages)
        if (page.lastModified().toUTC() < limit)
            QFile::remove(page.absoluteFilePath());
}
