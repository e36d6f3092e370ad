/*
 * Windowless helpers for the FTP manager. They build row texts, shorten folder labels, derive
 * server tree keys from slash positions, and check names and folders before anything is touched.
 * Two private helpers clean paths and strip trailing slashes, so folder comparisons treat "/a/b/"
 * and "/a/b" as the same.
 */
#include "ftp/gestorftp.h"

#include "files/listaarchivos.h"
#include "files/textosarchivo.h"
#include "ftp/ftplisting.h"
#include "support/programfolder.h"

#include <QDir>

namespace GestorFtp {

namespace {

QString sinBarraFinal(QString path)
{
    // The loop stops at one character, so "/" stays "/" and "///" becomes "/".
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

QString normalizada(const QString &folder)
{
    return sinBarraFinal(QDir::cleanPath(folder));
}

} // namespace

Fila FilaLocal(const EntradaArchivo &entrada)
{
    return {entrada.nombre, TextoTamano(entrada.tamano), TextoFecha(entrada.fecha), entrada.tamano};
}

Fila FilaServidor(const FtpEntry &entrada)
{
    return {entrada.name, FtpSizeText(entrada.size), FtpDateText(entrada.modified), entrada.size};
}

QString EtiquetaCarpeta(const QString &folder)
{
    const QString path = sinBarraFinal(folder);
    if (path.size() <= 30)
        return path;
    const int last = path.lastIndexOf(QLatin1Char('/'));
    // For "/home/ana/projects/site/styles", last is the slash before "styles" and previous is the
    // slash before "site". With only one slash, previous is -1 and the path is returned whole,
    // even past 30 characters.
    const int previous = last > 0 ? path.lastIndexOf(QLatin1Char('/'), last - 1) : -1;
    if (previous < 0)
        return path;
    return path.left(previous + 1) + QStringLiteral("..") + path.mid(last);
}

QString Extension(const QString &name)
{
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    // Only the last dot counts: "archive.tar.gz" gives "gz" and ".bashrc" gives "bashrc".
    return dot < 0 ? name : name.mid(dot + 1);
}

QString ClaveHija(const QString &folder, const QString &name)
{
    return FtpNames::join(folder, name) + QLatin1Char('/');
}

QString ClavePadre(const QString &key)
{
    const QString path = sinBarraFinal(key);
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    // "/docs/img/" is stripped to "/docs/img", whose last slash is at 5, giving "/docs/". A last
    // slash at 0, or no slash at all, gives "/".
    return slash <= 0 ? QStringLiteral("/") : path.left(slash + 1);
}

QString CambiarMascara(const QString &pattern, const QString &mask)
{
    // With no "/" in pattern, lastIndexOf is -1 and left(0) is empty, so the whole pattern becomes
    // mask.
    return pattern.left(pattern.lastIndexOf(QLatin1Char('/')) + 1) + mask;
}

QString TextoSeleccion(const QString &lado, int filas, qint64 bytes, const QString &kb)
{
    // Bytes are divided by 1000 and shown with up to 15 significant digits, so 1536 bytes read
    // "1.536".
    return lado + QString::number(filas) + QStringLiteral(" Files selected, ") + QString::number(double(bytes) / 1000.0, 'g', 15)
        + QLatin1Char(' ') + kb;
}

bool NombreLogValido(const QString &name)
{
    return !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QStringLiteral(".."));
}

QString CarpetaLogs()
{
    return ProgramFolder::StripPath() + QStringLiteral("Logon/");
}

BorrarCarpeta PuedeBorrarCarpeta(const QString &folder, const QStringList &roots)
{
    const QString path = normalizada(folder);
    // Roots are tested before the program folder, so a program folder that is itself a root
    // reports Raiz.
    if (path == QLatin1String("/"))
        return BorrarCarpeta::Raiz;
    for (const QString &root : roots)
        if (normalizada(root) == path)
            return BorrarCarpeta::Raiz;
    const QString programa = normalizada(ProgramFolder::path());
    // Both sides are cleaned the same way, so a trailing slash or a "./" cannot make a protected
    // folder look different.
    if (path == programa || path == normalizada(CarpetaLogs()))
        return BorrarCarpeta::Protegida;
    return BorrarCarpeta::Permitido;
}

bool NombreSimple(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

} // namespace GestorFtp
