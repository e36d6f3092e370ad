/*
 * Builds the label shown for a function and trims only U+0020 blanks, working on views.
 */
#include "jsfunctions/functionentry.h"

QString FunctionLabel(const FunctionEntry &entry)
{
    if (entry.parameters.isEmpty())
        return entry.name;
    return entry.name + QLatin1Char('(') + entry.parameters + QLatin1Char(')');
}

QStringView trimBlanks(QStringView text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text.at(start) == QLatin1Char(' '))
        ++start;
    while (end > start && text.at(end - 1) == QLatin1Char(' '))
        --end;
    // Text made only of blanks meets start and end, giving an empty view.
    return text.sliced(start, end - start);
}
