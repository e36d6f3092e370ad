/*
 * Lists a folder's picture files for the image browser and formats the caption that counts them.
 * It also keeps the last folder shown in the program folder's velora.ini, so that CarpetaInicial
 * can start from it next time.
 */
#include "images/carpetaimagenes.h"

#include "support/inifile.h"
#include "support/patrones.h"
#include "support/programfolder.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace CarpetaImagenes {

QStringList Listar(const QString &carpeta)
{
    QStringList nombres;
    if (carpeta.isEmpty())
        return nombres;
    // The file explorer's pattern rule, not QDir's name filters, so that both show the same files.
    const QStringList todos = QDir(carpeta).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort);
    const QString patron = QString::fromLatin1(Patron);
    for (const QString &n : todos)
        if (CoincidePatron(n, patron))
            nombres << n;
    // Ties in the case-insensitive order fall back to code points: "A.gif" comes before "a.gif",
    // and both come before "b.gif".
    std::sort(nombres.begin(), nombres.end(), [](const QString &a, const QString &b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return nombres;
}

QString FormatoMiles(qsizetype n)
{
    QString digitos = QString::number(n < 0 ? -n : n);
    // Commas go in from the right every three digits: 1234567 gives "1234,567" and then
    // "1,234,567"; 999 gets none.
    for (qsizetype i = digitos.size() - 3; i > 0; i -= 3)
        digitos.insert(i, QLatin1Char(','));
    // The sign is removed before grouping, so -123 gives "-123" rather than "-,123".
    return n < 0 ? QLatin1Char('-') + digitos : digitos;
}

QString Titulo(qsizetype n)
{
    return QStringLiteral("Image Browser : Images: ") + FormatoMiles(n);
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
