/*
 * Reads the count under "num" and joins the values of prefix+1 through prefix+count, each ending
 * in a line feed, or returns empty when "num" is not numeric.
 */
#include "documents/wordlists.h"

#include "support/inifile.h"

#include <cmath>

QString ListaDeSeccion(const QString &iniFile, const QString &section, const QString &prefix)
{
    const QString num = IniFile::read(iniFile, section, QStringLiteral("num"));
    if (!IniFile::isNumeric(num))
        return {};
    // A fractional count is rounded down, so "2.7" reads two entries, and zero or a negative count
    // gives an empty string.
    const qint64 count = qint64(std::floor(IniFile::toNumber(num)));
    QString out;
    for (qint64 n = 1; n <= count; ++n) {
        out += IniFile::read(iniFile, section, prefix + QString::number(n));
        out += QLatin1Char('\n');
    }
    return out;
}
