// The error list is a settings file users extend by hand. Whatever it holds, for the first sections it
// names and the shipped one: each row is what a plain read of its entry and its description gives (the
// batch of reads answers as single reads do), entries come in order, no number is listed twice, and no
// row lies beyond the count.
#include "fuzzcomun.h"

#include "jsfunctions/listaerrores.h"
#include "support/inifile.h"

#include <QSet>

#include <cmath>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = fuzz::writeInput(QStringLiteral("errors.ini"), fuzz::bytes(data, size));
    QStringList sections = IniFile::sections(path).mid(0, 4);
    sections << QStringLiteral("runtime-errors");
    for (const QString &section : sections) {
        QList<FilaError> rows{{QStringLiteral("stale"), QStringLiteral("stale"), 1}};
        const LecturaErrores result = LeerErrores(path, section, &rows);
        FUZZ_CHECK(result != LecturaErrores::SinArchivo, QStringLiteral("the file is there"));
        const QString count = IniFile::read(path, section, QStringLiteral("number"));
        if (result == LecturaErrores::CuentaInvalida) {
            FUZZ_CHECK(rows.isEmpty(), QStringLiteral("rows kept from an earlier reading"));
            FUZZ_CHECK(count.isEmpty() || !IniFile::isNumeric(count),
                       QStringLiteral("[%1] number=%2 said invalid").arg(section, count));
            continue;
        }
        FUZZ_CHECK(!count.isEmpty() && IniFile::isNumeric(count),
                   QStringLiteral("[%1] number=%2 accepted").arg(section, count));
        const double limit = std::floor(IniFile::toNumber(count));
        QSet<QString> seen;
        int previous = 0;
        for (const FilaError &row : rows) {
            FUZZ_CHECK(row.posicion > previous && row.posicion <= limit,
                       QStringLiteral("[%1] row at %2 after %3, count %4").arg(section).arg(row.posicion).arg(previous).arg(count));
            previous = row.posicion;
            FUZZ_CHECK(!seen.contains(row.numero), QStringLiteral("[%1] %2 listed twice").arg(section, row.numero));
            seen.insert(row.numero);
            const QString number = IniFile::read(path, section, QStringLiteral("number%1").arg(row.posicion));
            FUZZ_CHECK(row.numero == number,
                       QStringLiteral("[%1] number%2 is %3, the list says %4").arg(section).arg(row.posicion).arg(number, row.numero));
            const QString description = IniFile::read(path, row.numero, QStringLiteral("description"));
            FUZZ_CHECK(!row.descripcion.isEmpty() && row.descripcion == description,
                       QStringLiteral("[%1] description %2, the list says %3").arg(row.numero, description, row.descripcion));
        }
    }
    return 0;
}
