// Splitting a 40-minute 1080p clip into 900 s segments with the media
// processor, against ffmpeg's segment muxer with stream copy on the same
// clip. Goal: at most 1.2 times ffmpeg's time. The clip is made with ffmpeg
// first (low frame rate, so making it stays quick).

#include "VideoSplitter.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString clip = dir.filePath("lesson.mov");
    QElapsedTimer clock;
    clock.start();
    const int made = QProcess::execute("ffmpeg", {"-v", "error", "-f", "lavfi", "-i",
                                                  "testsrc=size=1920x1080:rate=2", "-t", "2400", "-c:v", "libx264",
                                                  "-preset", "ultrafast", "-g", "20", "-pix_fmt", "yuv420p", clip});
    if (made != 0) {
        std::printf("ffmpeg could not make the clip (is ffmpeg installed?)\n");
        return 1;
    }
    std::printf("clip made in %.1f s, %lld MB\n", clock.nsecsElapsed() / 1e9,
                static_cast<long long>(QFileInfo(clip).size() >> 20));

    QDir().mkpath(dir.filePath("ours"));
    std::atomic_bool stop(false);
    int segments = 0;
    VideoSplitter::Sink sink;
    sink.segmentDone = [&segments](int, const QString&) { ++segments; };
    clock.restart();
    const int result = VideoSplitter::split(clip, 900, dir.filePath("ours"), stop, sink);
    const double oursS = clock.nsecsElapsed() / 1e9;

    QDir().mkpath(dir.filePath("ffmpeg"));
    clock.restart();
    QProcess::execute("ffmpeg", {"-v", "error", "-i", clip, "-c", "copy", "-f", "segment", "-segment_time", "900",
                                 "-reset_timestamps", "1", dir.filePath("ffmpeg/part%03d.mov")});
    const double ffmpegS = clock.nsecsElapsed() / 1e9;
    std::printf("split 40 min 1080p at 900 s: processor %.2f s (%d segments, result %d), ffmpeg %.2f s, ratio %.2f "
                "(goal <= 1.20)\n",
                oursS, segments, result, ffmpegS, oursS / ffmpegS);
    return 0;
}
