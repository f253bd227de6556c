/*
 * Registers the pictures once, through a local static whose initializer runs on the first call.
 */
#include "ModeResources.h"

#include "PanelResources.h"

#include <QtGlobal>

static void initModeResourcesOnce()
{
    Q_INIT_RESOURCE(modes);
}

void ensureModeResources()
{
    static const bool done = [] {
        initModeResourcesOnce();
        initPanelResources();
        return true;
    }();
    Q_UNUSED(done);
}
