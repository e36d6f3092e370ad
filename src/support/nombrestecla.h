#pragma once

#include <QString>

class QKeyEvent;

// Key names as accelerator texts spell them: "Ctrl+Shift+F3", "Alt+F4", "Numpad7"; "" for a key that has no
// name.
QString NombreTecla(const QKeyEvent &event);
// Whether accelerator (key names separated by "|") holds name as one whole entry, letter case ignored.
bool NombraTecla(const QString &accelerator, const QString &name);
