/*
 * Registers the tool's built-in pictures once, through a static initialiser, and then requests the
 * settings windows' pictures.
 */
#include "DeviceSettingResources.h"

#include "SettingsResources.h"

#include <QtGlobal>

static void registerDeviceSettingResources()
{
    Q_INIT_RESOURCE(devicesetting);
}

void ensureDeviceSettingResources()
{
    static const bool registered = (registerDeviceSettingResources(), true);
    Q_UNUSED(registered);
    ensureSettingsResources();
}
