#pragma once

// Registers the settings windows' pictures (a static library's resources
// are not registered by themselves). Safe to call any number of times.
void ensureSettingsResources();
