#include "images/carpetaimagenes.h"

#include "support/inifile.h"
#include "support/programfolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

namespace CarpetaImagenes {

namespace {

const QStringList &Extensiones()
{
    // "*.jpg" and the like: every part of the pattern is a plain extension.
    static const QStringList lista = [] {
        QStringList r;
        for (const QString &p : QString::fromLatin1(Patron).split(QLatin1Char(';')))
            r << p.mid(1);
        return r;
    }();
    return lista;
}

bool Coincide(const QString &nombre)
{
    for (const QString &ext : Extensiones())
        if (nombre.size() >= ext.size() && nombre.endsWith(ext, Qt::CaseInsensitive))
            return true;
    return false;
}

} // namespace

QStringList Listar(const QString &carpeta)
{
    QStringList nombres;
    if (carpeta.isEmpty())
        return nombres;
    QDir dir(carpeta);
    // Matching here instead of through QDir's name filters keeps one rule for every name, also names
    // that are not valid UTF-8 on disk.
    const QStringList todos = dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort);
    for (const QString &n : todos)
        if (Coincide(n))
            nombres << n;
    std::sort(nombres.begin(), nombres.end(), [](const QString &a, const QString &b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return nombres;
}

QString FormatoMiles(qsizetype n)
{
    QString digitos = QString::number(n < 0 ? -n : n);
    for (qsizetype i = digitos.size() - 3; i > 0; i -= 3)
        digitos.insert(i, QLatin1Char(','));
    return n < 0 ? QLatin1Char('-') + digitos : digitos;
}

QString Titulo(qsizetype n)
{
    return QStringLiteral("Image Browser : Images: ") + FormatoMiles(n);
}

QString CarpetaDeNodo(const QString &titulo, const QString &ruta)
{
    if (titulo == QLatin1String("Escritorio") || titulo == QLatin1String("Desktop"))
        return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (titulo == QLatin1String("Mi PC") || titulo == QLatin1String("My PC"))
        return {};
    return ruta;
}

QString ArchivoIni()
{
    return ProgramFolder::StripPath() + QStringLiteral("velora.ini");
}

void GrabarUltimaCarpeta(const QString &carpeta)
{
    IniFile::write(ArchivoIni(), QStringLiteral("Main"), QStringLiteral("Last Path"), carpeta);
}

QString UltimaCarpeta()
{
    return IniFile::read(ArchivoIni(), QStringLiteral("Main"), QStringLiteral("Last Path"));
}

QString CarpetaInicial()
{
    const QString ultima = UltimaCarpeta();
    if (!ultima.isEmpty() && QFileInfo(ultima).isDir())
        return ultima;
    const QString actual = QDir::currentPath();
    if (!actual.isEmpty() && QFileInfo(actual).isDir())
        return actual;
    return ProgramFolder::path();
}

} // namespace CarpetaImagenes
