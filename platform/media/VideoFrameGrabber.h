#pragma once
// One still frame of a video file near its start, for thumbnails: the frame
// at time value 3 of the video stream's own time base (at 0 when the stream
// is not longer than that), decoded and scaled in the calling thread to fit
// a bound, keeping the picture's display aspect. Never allocates a picture at
// full frame size beyond the decoder's own frame.

#include <QImage>
#include <QSize>
#include <QString>

#include <atomic>

namespace VideoFrameGrabber {

// The time value the frame is taken at, in the stream's time base.
inline constexpr qint64 FrameTimeValue = 3;

struct Result
{
    QImage image;  // null on failure
    QString error; // what failed, for logs
};

// `stop`, when given, ends a blocking open or read as soon as it becomes true
// (the result is then a failure). `bound` must not be empty.
Result grab(const QString& path, const QSize& bound, const std::atomic_bool* stop = nullptr);

}
