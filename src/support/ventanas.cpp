/*
 * Computes window positions inside a screen's available area and moves windows there. colocar uses
 * the window's own screen, or else the primary one, and applies the position function it was
 * instantiated with.
 */
#include "support/ventanas.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

QPoint dentro(const QRect &area, int x, int y)
{
    // Only left and top are clamped: a frame wider than the area starts at the area's left edge
    // and spills past the right.
    return {std::max(area.left(), x), std::max(area.top(), y)};
}

// move() places the frame, so the frame is what gets placed; before the first show it is the bare size.
template <QPoint (*Posicion)(const QRect &, const QSize &)>
void colocar(QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (screen)
        window->move(Posicion(screen->availableGeometry(), window->frameGeometry().size()));
}

} // namespace

QPoint PosicionCenterForm(const QRect &area, const QSize &frame)
{
    // Example: an area at 0,0 of 1920x1080 and a frame of 600x300 give x 660 and y 260.
    return dentro(area, area.left() + (area.width() - frame.width()) / 2,
                  area.top() + (area.height() - frame.height()) / 3);
}

QPoint PosicionCentrada(const QRect &area, const QSize &frame)
{
    return dentro(area, area.left() + (area.width() - frame.width()) / 2,
                  area.top() + (area.height() - frame.height()) / 2);
}

void CenterForm(QWidget *window)
{
    colocar<PosicionCenterForm>(window);
}

void CentrarEnPantalla(QWidget *window)
{
    colocar<PosicionCentrada>(window);
}
