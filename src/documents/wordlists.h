#pragma once

#include <QString>

// A list section's words: the values of prefix + 1 .. prefix + "num", each followed by a line feed.
QString ListaDeSeccion(const QString &iniFile, const QString &section, const QString &prefix = QStringLiteral("ele"));
