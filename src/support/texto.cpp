/*
 * Small string helpers: blanking control characters in a line, picking one field from separated
 * text, and refusing names that contain any character of a fixed set.
 */
#include "support/texto.h"

QString SacarBasura(QStringView line)
{
    QString s = line.toString();
    for (QChar &c : s)
        if (c == u'\t' || c == u'\n' || c == u'\v' || c == u'\0')
            c = QLatin1Char(' ');
    return s;
}

QString Campo(QStringView text, QStringView separator, int n)
{
    if (n < 1 || separator.isEmpty())
        return n == 1 ? text.toString() : QString();
    qsizetype start = 0;
    for (int field = 1;; ++field) {
        const qsizetype found = text.indexOf(separator, start);
        if (field == n)
            return (found < 0 ? text.sliced(start) : text.sliced(start, found - start)).toString();
        if (found < 0)
            return {};
        // Steps past only one character. For example, with separator "\r\n" and text "a\r\nb",
        // field 2 is "\nb".
        start = found + 1;
    }
}

bool ValidPattern(QStringView name)
{
    static const QString refused = QStringLiteral("!\u00BA\\|@\u00B7#$%&/()=',\u00BF\u00A1\u00B4{}^;><`");
    for (const QChar c : name)
        if (refused.contains(c))
            return false;
    return true;
}
