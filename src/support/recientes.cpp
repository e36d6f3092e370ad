#include "support/recientes.h"

#include "support/inifile.h"

#include <QStringList>

void AgregarReciente(const QString &iniFile, const QString &path, const QString &section, const QString &prefix,
                     int maxEntries)
{
    QStringList list{path};
    for (int n = 1; n <= maxEntries; ++n) {
        // Whole: a path cut to a settings value's length would name another file once written back.
        const QString stored = IniFile::readWhole(iniFile, section, prefix + QString::number(n));
        if (!stored.isEmpty() && stored != path)
            list << stored;
    }
    // The list may hold one entry more than is ever read; it is written whole so that the keys after the
    // count keep what the readers expect, and "cantidad" says how many count.
    QList<QPair<QString, QString>> values;
    for (qsizetype n = 0; n < list.size(); ++n)
        values.append({prefix + QString::number(n + 1), list.at(n)});
    values.append({QStringLiteral("cantidad"), QString::number(qMin<qsizetype>(maxEntries, list.size()))});
    IniFile::writeValues(iniFile, section, values);
}
