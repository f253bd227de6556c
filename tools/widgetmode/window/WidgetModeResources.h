#pragma once

// Registers Miniband's pictures (a static library's resources are not
// registered by themselves). Safe to call any number of times.
void ensureWidgetModeResources();
