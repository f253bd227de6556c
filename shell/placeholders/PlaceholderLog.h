#pragma once
// What the placeholder modules were asked, in order ("acquire MediaLibrary",
// "release MediaLibrary", "allocate VisionMain", "releaseWidget VisionMain", ...).
// Lets tests check the host's acquisition and release order.

#include <QString>
#include <QStringList>

namespace PlaceholderLog {
void record(const QString& event);
QStringList events();
void clear();
}
