// Corvik2 from exec to the first camera picture on screen, and its resident
// memory at rest, beside the same program started with
// KIRU_CAMERA_BACKEND=none (the anchor: the window alone), in one run.
// Runs on the X display of its environment (Xvfb): starts the built program
// beside this bench's folder in a scratch HOME, watches the middle of the
// screen (where the centred window shows the live picture) until the
// synthetic camera's paper is there, or, without a camera, until the window
// is drawn (and the program's CPU time by then, which load stretches less
// than the wall time); then waits at rest and reads VmRSS. A grey backdrop
// of the bench's own covers the screen, so that a window drawn black (the
// live view without a camera) differs from what was there before. Prints each run,
// the medians and the ratios. Arguments: the number of runs (default 3), the seconds at
// rest (default 3).
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QPainter>
#include <QProcess>
#include <QRasterWindow>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <unistd.h>
#include <vector>

namespace {
constexpr int PollMs = 5;
constexpr int GiveUpMs = 30000;

struct Start
{
    double shownSeconds = -1; // exec to the picture (or the window) on screen
    double shownCpu = -1;     // the program's CPU seconds by then (a loaded machine stretches the wall time)
    double restMb = -1;       // VmRSS after the rest
};

QImage middleBand(QScreen* screen)
{
    const QRect g = screen->geometry();
    // A band across the middle: the window's centre is there, and so is the
    // live picture's.
    return screen->grabWindow(0, g.width() / 4, g.height() / 2 - 2, g.width() / 2, 4).toImage();
}

bool paperInMiddle(const QImage& band)
{
    const QRgb p = band.pixel(band.width() / 2, band.height() / 2);
    return std::min({qRed(p), qGreen(p), qBlue(p)}) > 200;
}

// User and system time of the process, from /proc/<pid>/stat.
double cpuSeconds(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // The fields after the command name, which may hold spaces.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    return (fields.at(11).toDouble() + fields.at(12).toDouble()) / double(sysconf(_SC_CLK_TCK));
}

double residentMb(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1;
}

Start startOnce(const QString& program, const QString& backend, int restSeconds)
{
    QTemporaryDir scratch;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* var : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "TMPDIR"}) {
        const QString path = scratch.path() + QLatin1Char('/') + QLatin1String(var);
        QDir().mkpath(path);
        env.insert(QLatin1String(var), path);
    }
    const QString runtime = scratch.path() + QStringLiteral("/runtime");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env.insert(QStringLiteral("KIRU_CAMERA_BACKEND"), backend);
    env.insert(QStringLiteral("KIRU_SPEECH_AUDIO"), QStringLiteral("silent"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));

    QScreen* screen = QGuiApplication::primaryScreen();
    const QImage before = middleBand(screen);
    const bool camera = backend != QLatin1String("none");

    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    process.start(program, {});
    Start result;
    if (!process.waitForStarted(5000))
        return result;
    while (clock.elapsed() < GiveUpMs && process.state() == QProcess::Running) {
        const QImage now = middleBand(screen);
        if (camera ? paperInMiddle(now) : now != before) {
            result.shownSeconds = clock.nsecsElapsed() / 1e9;
            result.shownCpu = cpuSeconds(process.processId());
            break;
        }
        QThread::msleep(PollMs);
    }
    QDeadlineTimer rest(restSeconds * 1000);
    while (!rest.hasExpired() && process.state() == QProcess::Running)
        process.waitForFinished(100);
    result.restMb = residentMb(process.processId());
    process.terminate();
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished(5000);
    }
    // The screen goes back to the backdrop (which repaints what the window
    // covered) before the next start.
    QDeadlineTimer back(300);
    while (!back.hasExpired()) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    return result;
}

// Mid grey: neither the black of an empty view nor the camera's paper.
class Backdrop : public QRasterWindow
{
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(QRect(QPoint(), size()), QColor(128, 128, 128));
    }
};

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}
} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        std::fprintf(stderr, "needs an X display (Xvfb), not %s\n", qPrintable(QGuiApplication::platformName()));
        return 1;
    }
    const int runs = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 3;
    const int rest = argc > 2 ? qMax(1, QByteArray(argv[2]).toInt()) : 3;
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/corvik2");
    if (!QFile::exists(program)) {
        std::fprintf(stderr, "no %s\n", qPrintable(program));
        return 1;
    }
    Backdrop backdrop;
    backdrop.setFlags(Qt::FramelessWindowHint);
    backdrop.setGeometry(QGuiApplication::primaryScreen()->geometry());
    backdrop.show();
    QDeadlineTimer drawn(5000);
    while (!drawn.hasExpired() && !backdrop.isExposed()) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }

    std::vector<double> shown, cpu, mb, bareShown, bareCpu, bareMb;
    std::printf("corvik2, synthetic 1920x1080 camera (the default), %d runs, %d s at rest\n", runs, rest);
    std::printf("(wall s / the program's CPU s by then; MB resident at rest)\n");
    for (int i = 0; i < runs; ++i) {
        const Start withCamera = startOnce(program, QStringLiteral("synthetic"), rest);
        const Start bare = startOnce(program, QStringLiteral("none"), rest);
        std::printf("run %d: first camera picture %.3f / %.2f s, %.0f MB;   camera none: window %.3f / %.2f s, %.0f MB\n",
                    i + 1, withCamera.shownSeconds, withCamera.shownCpu, withCamera.restMb, bare.shownSeconds,
                    bare.shownCpu, bare.restMb);
        std::fflush(stdout);
        shown.push_back(withCamera.shownSeconds);
        cpu.push_back(withCamera.shownCpu);
        mb.push_back(withCamera.restMb);
        bareShown.push_back(bare.shownSeconds);
        bareCpu.push_back(bare.shownCpu);
        bareMb.push_back(bare.restMb);
    }
    const double s = median(shown), c = median(cpu), m = median(mb);
    const double bs = median(bareShown), bc = median(bareCpu), bm = median(bareMb);
    std::printf("median: first camera picture %.3f / %.2f s, %.0f MB at rest\n", s, c, m);
    std::printf("anchor, KIRU_CAMERA_BACKEND=none: window %.3f / %.2f s, %.0f MB at rest\n", bs, bc, bm);
    std::printf("ratio: time %.2f (CPU %.2f), memory %.2f\n", bs > 0 ? s / bs : 0.0, bc > 0 ? c / bc : 0.0,
                bm > 0 ? m / bm : 0.0);
    return 0;
}
