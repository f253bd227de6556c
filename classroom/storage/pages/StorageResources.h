#pragma once
// Registers the compiled-in pictures of the storage windows (kept in a
// static library, they are not registered by themselves) together with the
// class windows' pictures they share. Safe to call repeatedly.

void ensureStorageResources();
