/*
 * Runs the Qt resource initialiser once, on the first call.
 */
#include "SettingsResources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace.
static void registerSettingsResources()
{
    Q_INIT_RESOURCE(settings);
}

void ensureSettingsResources()
{
    static const bool registered = (registerSettingsResources(), true);
    Q_UNUSED(registered);
}
