/*
 * Registers the program's two compiled resource sets with Qt, at most once per process.
 */
#include "support/resources.h"

#include <QtCore/qglobal.h>

static void initResourcesOutsideNamespace()
{
    Q_INIT_RESOURCE(velora);
    Q_INIT_RESOURCE(icons);
}

void initVeloraResources()
{
    // Initialising a function-local static runs the registration only on the first call; later
    // calls do nothing.
    static const bool done = (initResourcesOutsideNamespace(), true);
    Q_UNUSED(done);
}
