/*
 * Reads one section of the error list INI file into rows, within one IniFile::Batch. The declared
 * count is capped by the highest numeric "numberN" key present. Entries are then read in order,
 * each resolving its description from the section it names.
 */
#include "jsfunctions/listaerrores.h"

#include "support/inifile.h"

#include <QFileInfo>
#include <QSet>

#include <cmath>

LecturaErrores LeerErrores(const QString &file, const QString &section, QList<FilaError> *rows)
{
    rows->clear();
    if (!QFileInfo(file).isFile())
        return LecturaErrores::SinArchivo;
    const IniFile::Batch batch;
    const QString count = IniFile::read(file, section, QStringLiteral("number"));
    if (count.isEmpty() || !IniFile::isNumeric(count))
        return LecturaErrores::CuentaInvalida;
    // The highest "numberN" present bounds the walk; names match ignoring case, as the reads do.
    long long last = 0;
    for (const QString &key : IniFile::keys(file, section)) {
        if (!key.startsWith(QLatin1String("number"), Qt::CaseInsensitive))
            continue;
        bool ok = false;
        const long long n = QStringView(key).mid(6).toLongLong(&ok);
        // Only plain numbers count: "number07" or "number+5" parse, but fail the round trip.
        if (ok && n > last && QString::number(n) == key.mid(6))
            last = n;
    }
    const double wanted = std::floor(IniFile::toNumber(count));
    // A count of 1000 with keys up to number12 walks 1..12. A count of 3.7 floors to 3.
    const long long end = wanted < double(last) ? (long long)wanted : last;
    QSet<QString> listed;
    for (long long n = 1; n <= end; ++n) {
        const QString number = IniFile::read(file, section, QStringLiteral("number") + QString::number(n));
        if (number.isEmpty() || listed.contains(number))
            continue;
        const QString description = IniFile::read(file, number, QStringLiteral("description"));
        if (description.isEmpty())
            continue;
        listed.insert(number);
        rows->append({number, description, int(n)});
    }
    return LecturaErrores::Ok;
}
