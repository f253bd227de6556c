#pragma once
// Measuring and cutting videos with libavformat. The cut is a stream copy:
// a new segment begins at the first video keyframe at or after each multiple
// of the segment length, so segments start cleanly and nothing is re-encoded.
// Each segment's timestamps start at zero. The work is done in the media
// module (MediaModule.h), loaded at the first call.

#include <QString>

#include <atomic>
#include <functional>

namespace VideoSplitter {

enum Error {
    Ok = 0,
    CannotOpen = -1,    // not a regular file, unreadable, or no video stream
    WriteFailed = -2,   // a segment file could not be written
    ReadFailed = -3,    // the source broke off (truncated or damaged)
    Canceled = -4,
    ShortOfSegments = -5, // fewer keyframes than segments: the last ones stayed empty
};

// The length of the video at `path` in milliseconds; 0 for files that are
// not regular files, cannot be read or hold no video stream.
qint64 durationMs(const QString& path);

// How many segments of `segmentSeconds` a video of `durationMs` gives:
// ceil(duration / segment).
constexpr int segmentCount(qint64 durationMs, int segmentSeconds)
{
    if (durationMs <= 0 || segmentSeconds <= 0)
        return 0;
    const qint64 segmentMs = qint64(segmentSeconds) * 1000;
    return int((durationMs + segmentMs - 1) / segmentMs);
}

struct Sink
{
    // Percent (0 to 100) of the segment in the making.
    std::function<void(int segment, int percent)> progress;
    // A finished segment file, in segment order.
    std::function<void(int segment, const QString& file)> segmentDone;
};

// Cuts `path` into segments of `segmentSeconds` in `outFolder` (which must
// exist), named "<base>_<nnn>.<ext>". Returns Ok or an Error; an unfinished
// segment file is removed. `stop` ends the work early (Canceled).
int split(const QString& path, int segmentSeconds, const QString& outFolder, const std::atomic_bool& stop,
          const Sink& sink);

}
