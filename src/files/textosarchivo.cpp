/*
 * Formats sizes as bytes or as rounded kilobytes with comma groups, and dates in the system's
 * short form.
 */
#include "files/textosarchivo.h"

#include <QLocale>

QString TextoTamano(qint64 bytes)
{
    if (bytes < 1024)
        return QString::number(bytes) + QStringLiteral(" Bytes");
    qint64 kb = bytes / 1024;
    const qint64 rest = bytes % 1024;
    // Ties go to the even number: 1536 bytes is 1 with 512 left and odd, so it gives 2 Kb; 2560
    // bytes stays at 2 Kb.
    if (rest > 512 || (rest == 512 && kb % 2 == 1))
        ++kb;
    QString digits = QString::number(kb);
    for (qsizetype i = digits.size() - 3; i > 0; i -= 3)
        digits.insert(i, u',');
    return digits + QStringLiteral(" Kb");
}

QString TextoFecha(const QDateTime &when)
{
    return QLocale::system().toString(when, QLocale::ShortFormat);
}
