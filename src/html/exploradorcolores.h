#pragma once

#include <QColor>
#include <QString>

class QWidget;

// The colour browser the colour commands open: given the program folder and a mode, it returns the colour
// chosen as "#RRGGBB", or "" when nothing was chosen. Mode 2 browses the program folder's palettes; any
// other mode asks the colour dialog.
namespace ExploradorColores {

QString Mostrar(const QString &carpeta, int modo, QWidget *parent);

// The colour dialog of mode 1; an invalid colour means cancelled. Tests put their own answer here.
using SelectorColor = QColor (*)(QWidget *parent);
QColor elegirConDialogo(QWidget *parent);
// Installs selector and returns the one it replaces.
SelectorColor setSelectorColor(SelectorColor selector);

} // namespace ExploradorColores
