#pragma once

#include <QStringList>

// The installation check run before any window exists. Returns the error messages to show, in order;
// an empty list means the program may start.
QStringList ComprobarInstalacion(const QString &programFolder);
