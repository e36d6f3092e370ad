#pragma once

#include "jsfunctions/functionentry.h"

#include <QStringList>

// A table as the scratch strings it came from, so expectations read like the lines they describe.
inline QStringList scanEntries(const FunctionTable &table)
{
    QStringList out;
    for (const FunctionEntry &e : table)
        out.append(e.name + QLatin1Char('|') + e.parameters);
    return out;
}
