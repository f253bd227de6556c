#pragma once

// Registers the shell's pictures and documents (a static library's resources
// are not registered by themselves). Safe to call any number of times.
void ensureShellResources();
