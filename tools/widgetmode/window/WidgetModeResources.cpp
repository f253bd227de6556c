/*
 * Registers the compiled-in widgetmode resource on the first call; later calls change nothing.
 */
#include "WidgetModeResources.h"

#include <QtGlobal>

static void registerWidgetModeResources()
{
    Q_INIT_RESOURCE(widgetmode);
}

void ensureWidgetModeResources()
{
    static const bool registered = (registerWidgetModeResources(), true);
    Q_UNUSED(registered);
}
