/*
 * Copies the current device's printable size into PrintState and reports its pixel size; with no
 * device, neither method reads one.
 */
#include "printing/printstate.h"

#include "printing/printdevice.h"

void PrintState::refreshPage()
{
    if (!device)
        return;
    const QSizeF size = device->printableTwips();
    pageWidth = size.width();
    pageHeight = size.height();
}

double PrintState::pixelTwips() const
{
    return device && device->resolution() > 0 ? 1440.0 / device->resolution() : 1;
}
