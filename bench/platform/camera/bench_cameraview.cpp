// A 30 fps synthetic document camera shown in a view for 10 s, first by the
// camera view, then by a plain widget that draws the same frames with a
// filtered transform (the anchor), then by nothing (the camera's own cost):
// prints for each the frames delivered, shown and dropped and the process
// CPU time per delivered frame, then the ratio of view to anchor, gross and
// net of the camera's own cost (each phase less the camera alone). Runs a
// 1920x1080 camera in a 1280x720 view, then 3840x2160 in 1920x1080.
// Arguments: seconds per phase (default 10), then "1080p" or "4k" for only
// one of the two.
#include "CameraViewWidget.h"
#include "KiruCameraObject.h"
#include "KiruVisionCameraBaseImpl.h"
#include "SyntheticCameraBackend.h"

#include <QApplication>
#include <QPainter>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <sys/resource.h>

namespace {
double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The anchor: the newest frame drawn over the whole widget by QPainter's
// filtered transform, as any plain widget would.
class PlainView : public QWidget
{
public:
    explicit PlainView(KiruCameraObject* camera)
        : m_camera(camera)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        QObject::connect(camera, &KiruCameraObject::frameReady, this, qOverload<>(&QWidget::update));
    }
    quint64 shown = 0;
    quint64 skipped = 0;
    quint64 lastSerial = 0;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        quint64 serial = 0;
        const QImage frame = m_camera->latestFrame(&serial);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect(), frame);
        if (serial > lastSerial) {
            if (lastSerial)
                skipped += serial - lastSerial - 1;
            ++shown;
            lastSerial = serial;
        }
    }

private:
    KiruCameraObject* m_camera;
};

struct Figures
{
    quint64 delivered = 0;
    quint64 shown = 0;
    quint64 dropped = 0;
    double cpuPerFrameMs = 0;
    double wall = 0;
};

// Shows `view` for one second to settle, then `seconds` measured.
Figures measure(QApplication& app, KiruCameraObject* camera, QWidget* view, int seconds,
                const std::function<void()>& reset, const std::function<QPair<quint64, quint64>()>& counters)
{
    view->show();
    Figures figures;
    quint64 startSerial = 0;
    double startCpu = 0;
    QElapsedTimer clock;
    QTimer::singleShot(1000, &app, [&] {
        reset();
        startSerial = camera->frameSerial();
        startCpu = cpuSeconds();
        clock.start();
        QTimer::singleShot(seconds * 1000, &app, [&] {
            figures.wall = clock.elapsed() / 1000.0;
            const double cpu = cpuSeconds() - startCpu;
            figures.delivered = camera->frameSerial() - startSerial;
            const auto [shown, dropped] = counters();
            figures.shown = shown;
            figures.dropped = dropped;
            figures.cpuPerFrameMs = figures.delivered ? cpu * 1000.0 / figures.delivered : 0.0;
            app.quit();
        });
    });
    app.exec();
    view->hide();
    return figures;
}

void print(const char* what, const Figures& f)
{
    std::printf("%-13s delivered %llu (%.1f fps), shown %llu, dropped %llu, CPU per frame %.2f ms\n", what,
                static_cast<unsigned long long>(f.delivered), f.delivered / f.wall,
                static_cast<unsigned long long>(f.shown), static_cast<unsigned long long>(f.dropped),
                f.cpuPerFrameMs);
}
} // namespace

namespace {
void run(QApplication& app, const QSize& cameraSize, const QSize& viewSize, int seconds)
{
    auto* engine = new KiruVisionCameraBaseImpl({new SyntheticCameraBackend(
        QStringLiteral("doc:Bench:%1x%2@30").arg(cameraSize.width()).arg(cameraSize.height()))});
    auto* camera = qobject_cast<KiruCameraObject*>(engine->getCameraList(3).value(0));
    auto* view = qobject_cast<CameraViewWidget*>(engine->allocateCameraView(nullptr, 0));
    view->resize(viewSize);
    engine->setViewCamera(view, camera);
    engine->setMainCamera(camera);
    camera->startStreaming();

    const Figures ours = measure(
        app, camera, view, seconds, [&] { view->resetCounters(); },
        [&] { return qMakePair(view->framesShown(), view->framesSkipped()); });
    PlainView plain(camera);
    plain.resize(viewSize);
    const Figures anchor = measure(
        app, camera, &plain, seconds, [&] { plain.shown = plain.skipped = 0; plain.lastSerial = camera->frameSerial(); },
        [&] { return qMakePair(plain.shown, plain.skipped); });
    // No view at all: what the synthetic camera itself costs (render, hand-over).
    QWidget nothing;
    nothing.setAttribute(Qt::WA_DontShowOnScreen);
    const Figures alone = measure(app, camera, &nothing, seconds, [] {}, [] { return qMakePair(quint64(0), quint64(0)); });

    std::printf("camera %dx%d @ 30 fps -> view %dx%d, %d s each (platform %s)\n", cameraSize.width(),
                cameraSize.height(), viewSize.width(), viewSize.height(), seconds,
                qPrintable(QGuiApplication::platformName()));
    print("camera view", ours);
    print("plain widget", anchor);
    print("camera alone", alone);
    std::printf("ratio (CPU per frame, view / plain widget): %.2f\n",
                anchor.cpuPerFrameMs > 0 ? ours.cpuPerFrameMs / anchor.cpuPerFrameMs : 0.0);
    // What showing costs beyond rendering and handing over the frames.
    const double oursNet = ours.cpuPerFrameMs - alone.cpuPerFrameMs;
    const double anchorNet = anchor.cpuPerFrameMs - alone.cpuPerFrameMs;
    std::printf("net of the camera's own cost: view %.2f ms, plain widget %.2f ms, ratio %.2f\n\n", oursNet,
                anchorNet, anchorNet > 0 ? oursNet / anchorNet : 0.0);
    std::fflush(stdout);
    camera->stopStreaming();
    engine->releaseCameraView(view);
    engine->release();
}
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 10;
    const QByteArray only = argc > 2 ? QByteArray(argv[2]) : QByteArray();
    if (only != "4k")
        run(app, QSize(1920, 1080), QSize(1280, 720), seconds);
    if (only != "1080p")
        run(app, QSize(3840, 2160), QSize(1920, 1080), seconds);
    return 0;
}
