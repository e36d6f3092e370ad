/*
 * Reads the character map from the [mapahtml] section. LeerMapa collects the numbers of the "car"
 * keys up to the rounded "num", reads each value and splits it with LeerEntrada. TextoAInsertar
 * then picks which of an entry's texts a double click inserts.
 */
#include "html/mapahtml.h"

#include "support/inifile.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace MapaHtml {

namespace {

const QString kSeccion = QStringLiteral("mapahtml");

// The n of a key "car" + n (letter case ignored, as the settings file matches names); 0 for any other.
qint64 numeroDeClave(const QString &clave)
{
    // Up to 18 digits with no leading zero always fits a qint64. "car0", "car01" and "car1x" give
    // 0 and are skipped.
    static const QRegularExpression patron(QStringLiteral("^car([1-9][0-9]{0,17})$"),
                                           QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = patron.match(clave);
    return m.hasMatch() ? m.captured(1).toLongLong() : 0;
}

} // namespace

Entrada LeerEntrada(const QString &valor)
{
    const QStringList campos = valor.split(QLatin1Char(';'));
    Entrada e;
    e.codigo = campos.value(0);
    e.caracter = campos.value(1);
    const QString descripcion = campos.value(2);
    // With no '#', indexOf gives -1 and left keeps the whole text; "Quote#x" gives "Quote".
    e.descripcion = descripcion.left(descripcion.indexOf(QLatin1Char('#')));
    return e;
}

std::optional<QList<Entrada>> LeerMapa(const QString &archivoIni)
{
    IniFile::Batch batch;
    const QString num = IniFile::read(archivoIni, kSeccion, QStringLiteral("num"));
    if (num.isEmpty() || !IniFile::isNumeric(num))
        return std::nullopt;
    // A fractional count rounds as a whole-number loop limit does (half to even).
    const double limite = std::nearbyint(IniFile::toNumber(num));

    QList<qint64> numeros;
    for (const QString &clave : IniFile::keys(archivoIni, kSeccion)) {
        const qint64 n = numeroDeClave(clave);
        // With num "2.5" the limit is 2, so car1 and car2 are read and car3 is not.
        if (n > 0 && static_cast<double>(n) <= limite)
            numeros.append(n);
    }
    // Keys that differ only in letter case, such as "Car1" and "car1", give the same number.
    // Sorting and removing duplicates reads that number once, in numeric order, so car10 follows
    // car9.
    std::sort(numeros.begin(), numeros.end());
    numeros.erase(std::unique(numeros.begin(), numeros.end()), numeros.end());

    QList<Entrada> entradas;
    entradas.reserve(numeros.size());
    for (qint64 n : numeros) {
        const QString valor = IniFile::read(archivoIni, kSeccion, QStringLiteral("car") + QString::number(n));
        if (!valor.isEmpty())
            entradas.append(LeerEntrada(valor));
    }
    return entradas;
}

QString TextoAInsertar(const Entrada &entrada, int tipo_insercion)
{
    // Any mode other than 1 inserts the character.
    if (tipo_insercion != 1)
        return entrada.caracter;
    // "&quot" becomes "&quot;". A code such as "&#34;", or one not starting with "&", is returned
    // unchanged.
    if (entrada.codigo.startsWith(QLatin1Char('&')) && !entrada.codigo.endsWith(QLatin1Char(';')))
        return entrada.codigo + QLatin1Char(';');
    return entrada.codigo;
}

} // namespace MapaHtml
