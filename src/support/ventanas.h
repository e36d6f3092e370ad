#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Where the program puts its windows in the screen's work area. Both keep the whole frame inside the
// area when it fits, and its top-left corner inside when it does not.

// Dialogs: centred across, at one third of the free height from the top.
QPoint PosicionCenterForm(const QRect &area, const QSize &frame);
void CenterForm(QWidget *window);

// The About box, the tip of the day, the bug report and the colour settings: centred both ways.
QPoint PosicionCentrada(const QRect &area, const QSize &frame);
void CentrarEnPantalla(QWidget *window);
