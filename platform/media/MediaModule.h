#pragma once
// The media module: the code that uses FFmpeg's libraries (VideoSplitter,
// VideoFrameGrabber) is built into lib/kiru/libkiru_media.so and loaded at
// its first use (SuiteModules.h), so that the codec libraries stay out of
// the programs' start. The module hands the program this table; the
// functions declared in VideoSplitter.h and VideoFrameGrabber.h forward to
// it.

#include "VideoFrameGrabber.h"
#include "VideoSplitter.h"

struct MediaModuleOperations
{
    // Changes whenever the table does; a module of another build is refused.
    static constexpr int CurrentVersion = 1;
    int version = CurrentVersion;
    qint64 (*durationMs)(const QString& path) = nullptr;
    int (*split)(const QString& path, int segmentSeconds, const QString& outFolder, const std::atomic_bool& stop,
                 const VideoSplitter::Sink& sink) = nullptr;
    VideoFrameGrabber::Result (*grab)(const QString& path, const QSize& bound, const std::atomic_bool* stop) = nullptr;
};

namespace MediaModule {
inline constexpr char Name[] = "media";
inline constexpr char Entry[] = "kiru_media_operations";
using EntryFunction = const MediaModuleOperations* (*)();

// The module's table, loaded at the first call; null (and `error` set) when
// the module cannot be loaded.
const MediaModuleOperations* operations(QString* error = nullptr);
}
