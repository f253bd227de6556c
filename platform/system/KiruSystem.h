#pragma once

#include <QString>

namespace KiruSystem {
// Bytes available to the user on the volume holding `path` (the nearest
// existing folder when `path` does not exist yet); -1 when it cannot be told.
qint64 freeSpace(const QString& path);
}
