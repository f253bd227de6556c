// The recording engine against the ffmpeg command-line tool. The same
// 1920x1080 frames of the synthetic camera's page (a cycle of 30, drawn
// before timing) are recorded for N seconds at 30 fps (default 60) at each
// quality: by the engine, in real time as a recording runs, and by ffmpeg,
// fed the raw frames through a pipe and encoding with the engine's settings
// (scaled bilinearly to the quality's size, H.264 through libx264 veryfast,
// zerolatency, CRF 23, a key frame a second, no B-frames, libx264's own
// choice of threads, fragmented QuickTime file). Prints the CPU time per
// frame of both (this process's own time for the engine, the child's for
// ffmpeg), their ratio (goal <= 1.2), the frames the engine dropped (goal 0)
// and the two movies' sizes. No microphone: video only, as ffmpeg is given.
// Runs offscreen with a temporary folder for the movies.
#include "RecordingFrameSourceIntf.h"
#include "RecordingSetting.h"
#include "SyntheticPage.h"
#include "VelorRecordingIntf.h"

#include <QAtomicInt>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

namespace {
constexpr int FrameRate = 30;
const QSize SourceSize(1920, 1080);

double seconds(const rusage& usage)
{
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double cpu(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    return seconds(usage);
}

class CycleSource : public RecordingFrameSourceIntf
{
public:
    explicit CycleSource(const std::vector<QImage>& cycle)
        : frames(cycle)
    {
    }
    QImage getFrame() override
    {
        const int n = served.fetchAndAddRelaxed(1);
        return frames[size_t(n) % frames.size()];
    }
    void videoInfo(int& width, int& height) override
    {
        width = SourceSize.width();
        height = SourceSize.height();
    }
    void updateFrame(QImage) override {}
    void setRotateDegree(unsigned int) override {}
    unsigned int rotateDegree() const override { return 0; }

private:
    const std::vector<QImage>& frames;
    QAtomicInt served;
};

struct EngineRun
{
    double cpuPerFrameMs = 0;
    qint64 written = 0;
    qint64 dropped = 0;
    qint64 bytes = 0;
    bool ok = false;
};

EngineRun runEngine(const std::vector<QImage>& cycle, int quality, int secondsLong, const QString& path)
{
    EngineRun run;
    VelorRecordingIntf* engine = VelorRecordingIntf::create();
    CycleSource source(cycle);
    RecordingSetting setting;
    setting.setSrcRect(QRect(QPoint(0, 0), SourceSize));
    setting.setDesRect(QRect(QPoint(0, 0), RecordingSetting::encodedSizeFor(setting.sourceRect(), quality)));
    setting.setOutputPath(path);
    setting.setFrameRate(FrameRate);
    const double before = cpu(RUSAGE_SELF);
    if (engine->startRecording(&source, &setting) != RecordingCode::Ok) {
        engine->release();
        return run;
    }
    QDeadlineTimer until(qint64(secondsLong) * 1000);
    while (!until.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(50);
    }
    QString written;
    run.ok = engine->stopRecording(written) == RecordingCode::Ok;
    const double used = cpu(RUSAGE_SELF) - before;
    const VelorRecordingIntf::Statistics stats = engine->statistics();
    engine->release();
    run.written = stats.framesWritten;
    run.dropped = stats.framesDropped;
    run.cpuPerFrameMs = stats.framesWritten ? used * 1000.0 / double(stats.framesWritten) : 0;
    run.bytes = QFileInfo(path).size();
    return run;
}

// ffmpeg fed `frames` raw frames; the child's CPU time per frame in ms, or
// a negative figure when it failed.
double runFfmpeg(const std::vector<QImage>& cycle, QSize size, int frames, const QString& path)
{
    const QString command =
        QStringLiteral("ffmpeg -nostdin -hide_banner -loglevel error -f rawvideo -pix_fmt bgra -s %1x%2 -r %3 -i - "
                       "-vf scale=%4:%5:flags=bilinear,format=yuv420p -c:v libx264 -preset veryfast "
                       "-tune zerolatency -crf 23 -g %3 -bf 0 -an "
                       "-movflags frag_keyframe+empty_moov+default_base_moof -flush_packets 1 -f mov '%6'")
            .arg(SourceSize.width())
            .arg(SourceSize.height())
            .arg(FrameRate)
            .arg(size.width())
            .arg(size.height())
            .arg(path);
    const double before = cpu(RUSAGE_CHILDREN);
    FILE* pipe = popen(command.toLocal8Bit().constData(), "w");
    if (!pipe)
        return -1;
    bool fed = true;
    for (int i = 0; i < frames && fed; ++i) {
        const QImage& frame = cycle[size_t(i) % cycle.size()];
        fed = fwrite(frame.constBits(), 1, size_t(frame.sizeInBytes()), pipe) == size_t(frame.sizeInBytes());
    }
    const int status = pclose(pipe);
    if (!fed || status == -1 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return (cpu(RUSAGE_CHILDREN) - before) * 1000.0 / frames;
}
} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Video only: ffmpeg is given no sound either.
    qputenv("KIRU_AUDIO_BACKEND", "none");
    QGuiApplication app(argc, argv);
    const int secondsLong = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 60;

    std::vector<QImage> cycle;
    SyntheticPage page;
    for (int i = 0; i < FrameRate; ++i) {
        QImage frame = page.render(SourceSize, quint64(i)).convertToFormat(QImage::Format_RGB32);
        cycle.push_back(frame);
    }
    QTemporaryDir folder;
    std::printf("recording %d s of %dx%d at %d fps; the same %zu frames cycled for both\n", secondsLong,
                SourceSize.width(), SourceSize.height(), FrameRate, cycle.size());
    std::printf("%-8s %-9s %12s %8s %8s %12s %7s %10s %10s\n", "quality", "size", "engine ms/f", "frames",
                "dropped", "ffmpeg ms/f", "ratio", "engine KB", "ffmpeg KB");
    static const char* names[] = {"high", "medium", "low"};
    bool allMet = true;
    for (int quality = 0; quality < 3; ++quality) {
        const QSize size = RecordingSetting::encodedSizeFor(QRect(QPoint(0, 0), SourceSize), quality);
        const EngineRun engine =
            runEngine(cycle, quality, secondsLong, folder.filePath(QStringLiteral("engine-%1.mov").arg(quality)));
        const int frames = int(qMax<qint64>(engine.written, 1));
        const QString anchorPath = folder.filePath(QStringLiteral("ffmpeg-%1.mov").arg(quality));
        const double ffmpeg = runFfmpeg(cycle, size, frames, anchorPath);
        const double ratio = ffmpeg > 0 ? engine.cpuPerFrameMs / ffmpeg : 0;
        std::printf("%-8s %4dx%-4d %12.2f %8lld %8lld %12.2f %7.2f %10lld %10lld%s\n", names[quality], size.width(),
                    size.height(), engine.cpuPerFrameMs, static_cast<long long>(engine.written),
                    static_cast<long long>(engine.dropped), ffmpeg, ratio, engine.bytes / 1024,
                    QFileInfo(anchorPath).size() / 1024, engine.ok && ffmpeg > 0 ? "" : "  (a run failed)");
        std::fflush(stdout);
        allMet = allMet && engine.ok && ffmpeg > 0 && ratio <= 1.2 && engine.dropped == 0;
    }
    std::printf("goal (ratio <= 1.2, 0 dropped): %s\n", allMet ? "met" : "missed");
    return 0;
}
