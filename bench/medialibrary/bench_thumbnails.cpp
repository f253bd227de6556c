// Thumbnails of 1,000 photos (4000 x 3000 JPEG) and 50 1080p clips made by
// the benchmark: time until every thumbnail is announced, the process's peak
// memory meanwhile, and the worst lateness of a 10 ms GUI timer; beside it,
// `vipsthumbnail` on the same photos at the same size with one process per
// core (goal: at least its speed, >= 1.0x) and the `ffmpeg` tool grabbing
// the same frames on all cores (goal <= 1.2x). Then the CPU an idle cache
// costs over 10 s (goal < 1 % of a core). Peak memory goal: under 300 MB;
// GUI stall goal: none over 50 ms. Prints its figures, asserts nothing.
// Argument: the number of photos (default 1000).
#include "BenchMemory.h"

#include "MEFileKinds.h"
#include "METhumbnailManager.h"
#include "TestClip.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>

#include <atomic>
#include <cstdio>
#include <sys/resource.h>

namespace {
// Adds user and system time over all threads of this process, so the work of pool threads counts
// as well as the GUI thread's. Child processes are not in RUSAGE_SELF. Only the difference between
// two calls means anything here.
double cpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// A photo-like picture: gradients and shapes, so that JPEG has work to do.
void makePhotos(const QString& folder, int count)
{
    QDir().mkpath(folder);
    // Shared by the workers: each takes the next number with next++ until it reaches count, so
    // each photo is drawn exactly once however the threads interleave. The tasks capture it by
    // reference, which holds because waitForDone() returns before the locals go.
    std::atomic_int next = 0;
    QThreadPool pool;
    for (int t = 0; t < pool.maxThreadCount(); ++t) {
        pool.start([&] {
            for (int i = next++; i < count; i = next++) {
                QImage image(4000, 3000, QImage::Format_RGB32);
                QPainter painter(&image);
                QLinearGradient gradient(0, 0, 4000, 3000);
                // The modulo keeps the hue within 0 to 359: photo 10 gets 370 % 360 = 10 here and
                // 490 % 360 = 130 at the far corner.
                gradient.setColorAt(0, QColor::fromHsv((i * 37) % 360, 160, 220));
                gradient.setColorAt(1, QColor::fromHsv((i * 37 + 120) % 360, 200, 90));
                painter.fillRect(image.rect(), gradient);
                for (int s = 0; s < 40; ++s) {
                    painter.setBrush(QColor::fromHsv((i * 13 + s * 29) % 360, 200, 200));
                    // The centres are wrapped into the picture, so each ellipse is at least partly
                    // visible. For photo 0 and s = 5 the centre is (4885 % 4000, 3065 % 3000) =
                    // (885, 65).
                    painter.drawEllipse(QPoint((s * 977 + i * 31) % 4000, (s * 613 + i * 17) % 3000), 150 + s * 7, 120 + s * 5);
                }
                // Ends the drawing before the image is encoded; the painter's own destructor would
                // run only after the save.
                painter.end();
                // Four padded digits keep name order equal to number order up to photo9999.jpg.
                image.save(QStringLiteral("%1/photo%2.jpg").arg(folder).arg(i, 4, 10, QLatin1Char('0')), "jpg", 90);
            }
        });
    }
    pool.waitForDone();
}

struct Round
{
    double ms = 0;
    int created = 0;
    int failed = 0;
    qint64 worstStallMs = 0;
};

// Queues every path at once, then turns the event loop until as many results as paths have been
// announced. The paths in the signals are ignored: successes and failures are merely counted, and
// a failure also ends the wait for its file.
Round makeThumbnails(const QStringList& paths, unsigned int kind)
{
    METhumbnailManager* cache = METhumbnailManager::acquireInst();
    Round round;
    QMetaObject::Connection done = QObject::connect(cache, &METhumbnailManager::thumbnailCreated, [&](const QString&) { ++round.created; });
    QMetaObject::Connection bad = QObject::connect(cache, &METhumbnailManager::thumbnailCreateFailed, [&](const QString&) { ++round.failed; });
    QElapsedTimer beat;
    QTimer ticker;
    ticker.setInterval(10);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        // The first tick only starts the beat. After that, a tick that comes 25 ms after the last
        // one records 15 ms of lateness, and an early tick cannot lower the worst value.
        if (beat.isValid())
            round.worstStallMs = qMax(round.worstStallMs, beat.elapsed() - 10);
        beat.restart();
    });
    QElapsedTimer clock;
    clock.start();
    ticker.start();
    for (const QString& path : paths)
        cache->queueThumbnailRequest(path, kind);
    // Ten minutes is the limit, so a result that never comes cannot hang the run. In that case
    // created plus failed stays below the number of paths.
    while (round.created + round.failed < paths.size() && clock.elapsed() < 600000)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    round.ms = clock.nsecsElapsed() / 1e6;
    ticker.stop();
    // Both lambdas hold a reference to the local round, and the cache lives on after this call, so
    // they must be cut off before returning.
    QObject::disconnect(done);
    QObject::disconnect(bad);
    return round;
}

// Runs `program` over `inputs` split into one process per core.
double runOnAllCores(const QString& program, const std::function<QStringList(const QStringList&)>& arguments,
                     const QStringList& inputs, bool onePerInput)
{
    const int cores = QThread::idealThreadCount();
    QElapsedTimer clock;
    clock.start();
    QList<QProcess*> running;
    QStringList remaining = inputs;
    // Used both to fill the cores at first and to replace a finished process; false means that no
    // input is left.
    auto startNext = [&] {
        if (remaining.isEmpty())
            return false;
        QStringList chunk;
        if (onePerInput) {
            chunk.append(remaining.takeFirst());
        } else {
            // Rounds up, so there are never more chunks than cores: 1,000 photos on 16 cores give
            // 1015 / 16 = 63 per chunk, that is 15 chunks of 63 and a last one of 55. It divides
            // the full input count, not what remains, so the size stays the same from call to
            // call.
            const int size = int((inputs.size() + cores - 1) / cores);
            chunk = remaining.mid(0, size);
            remaining = remaining.mid(size);
        }
        auto* process = new QProcess;
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->setStandardOutputFile(QProcess::nullDevice());
        process->start(program, arguments(chunk));
        running.append(process);
        return true;
    };
    // The condition does the starting; the body is empty on purpose.
    for (int i = 0; i < cores && startNext(); ++i) {
    }
    // Waits in starting order without a time limit, and starts at most one process for each one
    // that ended, so the number running never exceeds the number of cores.
    while (!running.isEmpty()) {
        QProcess* process = running.takeFirst();
        process->waitForFinished(-1);
        delete process;
        startNext();
    }
    return clock.nsecsElapsed() / 1e6;
}
}

int main(int argc, char** argv)
{
    QTemporaryDir scratch;
    // These must be set before the application and the cache exist, so that paths derived from
    // them fall inside the scratch folder. The scratch folder itself was made earlier, under the
    // usual TMPDIR.
    for (const char* var : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "TMPDIR"})
    {
        const QString folder = scratch.path() + QLatin1Char('/') + QLatin1String(var);
        QDir().mkpath(folder);
        qputenv(var, folder.toUtf8());
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // An argument that is not a number converts to 0 and is raised to 1, which also keeps the
    // later division by the photo count valid.
    const int photoCount = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 1000;
    const QString photos = scratch.path() + QStringLiteral("/photos");
    const QString clips = scratch.path() + QStringLiteral("/clips");

    std::printf("making %d photos and 50 clips...\n", photoCount);
    std::fflush(stdout);
    makePhotos(photos, photoCount);
    QDir().mkpath(clips);
    QStringList clipPaths;
    for (int i = 0; i < 50; ++i) {
        clipPaths.append(QStringLiteral("%1/clip%2.mov").arg(clips).arg(i));
        TestClip::writeMov(clipPaths.last(), 12, QSize(1920, 1080), QColor::fromHsv(i * 7, 200, 200));
    }
    QStringList photoPaths;
    for (const QString& name : QDir(photos).entryList(QDir::Files, QDir::Name))
        photoPaths.append(photos + QLatin1Char('/') + name);

    const QString vips = QStandardPaths::findExecutable(QStringLiteral("vipsthumbnail"));
    // Stays at -1 when the tool is not installed; the report then prints -1 for both its time and
    // the ratio.
    double vipsMs = -1;
    if (!vips.isEmpty()) {
        const QString out = scratch.path() + QStringLiteral("/vips");
        QDir().mkpath(out);
        vipsMs = runOnAllCores(vips, [&](const QStringList& chunk) {
            return QStringList{QStringLiteral("--size"), QStringLiteral("90x50"), QStringLiteral("-o"),
                               out + QStringLiteral("/%s.jpg")} + chunk;
        }, photoPaths, false);
    }

    // Creates the cache before the peak is reset, so its start-up is not charged to the photos.
    METhumbnailManager::acquireInst();
    BenchSupport::resetPeak();
    const double baseline = (BenchSupport::statusKb("VmHWM:") / 1024.0);
    const Round images = makeThumbnails(photoPaths, MEFileKinds::ImageBit);
    const double peak = (BenchSupport::statusKb("VmHWM:") / 1024.0);
    // The time per photo is wall time divided by the count, not the cost of one decode. The ratio
    // is the tool's time over the cache's: 3000 ms against 2000 ms gives 1.50, so higher is
    // better.
    std::printf("photos: %d made, %d failed in %.0f ms (%.2f ms each); vipsthumbnail %.0f ms; speed ratio %.2f "
                "(goal >= 1.0)\n", images.created, images.failed, images.ms, images.ms / photoPaths.size(), vipsMs,
                vipsMs > 0 ? vipsMs / images.ms : -1.0);
    std::printf("photos: peak memory %.0f MB (%.0f MB before; goal < 300), worst GUI stall %lld ms (goal <= 50)\n",
                peak, baseline, images.worstStallMs);

    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    double ffmpegMs = -1;
    if (!ffmpeg.isEmpty()) {
        const QString out = scratch.path() + QStringLiteral("/ffmpeg");
        QDir().mkpath(out);
        ffmpegMs = runOnAllCores(ffmpeg, [&](const QStringList& chunk) {
            const QString input = chunk.first();
            return QStringList{QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-threads"), QStringLiteral("1"),
                               QStringLiteral("-i"), input, QStringLiteral("-frames:v"), QStringLiteral("1"),
                               QStringLiteral("-vf"), QStringLiteral("scale=320:240:force_original_aspect_ratio=decrease"),
                               QStringLiteral("-y"), out + QLatin1Char('/') + QFileInfo(input).completeBaseName() + QStringLiteral(".jpg")};
        }, clipPaths, true);
    }
    // Without a second reset the clips would report the photos' peak whenever that was higher.
    BenchSupport::resetPeak();
    const Round videos = makeThumbnails(clipPaths, MEFileKinds::VideoBit);
    // Here the cache's time is on top, the reverse of the photo ratio: 3000 ms against ffmpeg's
    // 2500 ms gives 1.20, so lower is better.
    std::printf("clips: %d made, %d failed in %.0f ms; ffmpeg %.0f ms; ratio %.2f (goal <= 1.2); worst GUI stall %lld ms; "
                "peak memory %.0f MB\n", videos.created, videos.failed, videos.ms, ffmpegMs,
                ffmpegMs > 0 ? videos.ms / ffmpegMs : -1.0, videos.worstStallMs, (BenchSupport::statusKb("VmHWM:") / 1024.0));

    // The event loop keeps running during the wait, so timers and queued calls in the GUI thread
    // are charged too. As an example, 0.05 s of CPU over 10 s prints as 0.5 %.
    const double before = cpuSeconds();
    QElapsedTimer clock;
    clock.start();
    QEventLoop idle;
    QTimer::singleShot(10000, &idle, &QEventLoop::quit);
    idle.exec();
    std::printf("idle cache over 10 s: %.3f %% of a core (goal < 1 %%)\n",
                (cpuSeconds() - before) / (clock.nsecsElapsed() / 1e9) * 100.0);
    return 0;
}
