#pragma once
// Writes small test videos with libav: tiny frames, a keyframe every second,
// so tests can make clips of any length quickly.

#include <QString>

namespace TestClipWriter {
struct Options
{
    int seconds = 12;
    int fps = 10;
    int width = 64;
    int height = 48;
    bool faststart = false; // index at the front: a cut-off copy still opens
};
// Writes the clip to `path` (container from its extension); false on failure.
bool write(const QString& path, const Options& options);
// Copies the first `fraction` of `source` to `target`.
bool truncateCopy(const QString& source, const QString& target, double fraction);
}
