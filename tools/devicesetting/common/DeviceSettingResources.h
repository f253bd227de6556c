#pragma once

// Registers the device-setting tool's pictures and those of the settings
// windows it shows (a static library's resources are not registered by
// themselves). Safe to call any number of times.
void ensureDeviceSettingResources();
