// The capture road with the visor and the spotlight on: time from the camera
// base's imageCaptured to the file on disk for a 1920x1080 frame of the
// synthetic camera with strokes drawn, with both overlays shown (their
// snapshots merged over the frame), against the same road with them hidden
// (what bench_liveview_capture measures) and against the bare JPEG encode
// and write of the same frame, all in one process. Runs offscreen with its
// own HOME and XDG folders. Argument: the number of captures (default 20).
#include "AnnotationIntf.h"
#include "KiruVisionCameraBase.h"
#include "LiveStageFeatures.h"
#include "LiveviewFakes.h"
#include "OverlappedWidget.h"
#include "SpotlightIntf.h"
#include "VelorDataManager.h"
#include "VisionMainWidget.h"
#include "VisorIntf.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGraphicsView>
#include <QImageWriter>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>

namespace {
// Mouse input for a QGraphicsView arrives at its viewport, so the events go there. The cast is
// unchecked, so surface must really be a QGraphicsView. sendEvent delivers at once, so the whole
// stroke has been handled on return.
void stroke(QWidget* surface, QPoint from, QPoint to)
{
    QWidget* port = static_cast<QGraphicsView*>(surface)->viewport();
    auto send = [port](QEvent::Type type, QPoint at, Qt::MouseButton b, Qt::MouseButtons bs) {
        QMouseEvent e(type, QPointF(at), QPointF(port->mapToGlobal(at)), b, bs, Qt::NoModifier);
        QApplication::sendEvent(port, &e);
    };
    send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    // Multiplying before dividing keeps short distances from being lost: a drop of 20 pixels moves
    // 20 * 1 / 20 = 1 pixel per step, and i = 20 lands exactly on the end point. A move names no
    // button as its cause but reports the left one as held.
    for (int i = 1; i <= 20; ++i)
        send(QEvent::MouseMove, from + (to - from) * i / 20, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

// Keeps the event loop turning for at least ms milliseconds, so timers and queued signals still
// run while main waits. The short sleep stops it from spinning a core.
void process(int ms)
{
    QDeadlineTimer until(ms);
    while (!until.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
}

// Mean milliseconds per capture, counting only what saveOverlayImage does before it returns. The
// first call stays outside the clock so one-time costs don't raise the mean. rounds must be above
// zero; 20 rounds in 2,000,000,000 ns give 100 ms.
double road(OverlappedWidget* stage, const QImage& frame, int rounds)
{
    stage->saveOverlayImage(frame, false); // warm-up
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < rounds; ++i)
        stage->saveOverlayImage(frame, false);
    return timer.nsecsElapsed() / 1e6 / rounds;
}
}

int main(int argc, char** argv)
{
    // Declared first, so it is destroyed after the other locals, and the captures go with it. The
    // variables below must be set before QApplication is constructed, which is when Qt picks its
    // platform plugin.
    QTemporaryDir scratch;
    for (const char* var : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "TMPDIR"})
        qputenv(var, (scratch.path() + QLatin1Char('/') + QLatin1String(var)).toUtf8());
    const QString runtime = scratch.path() + QStringLiteral("/runtime");
    QDir().mkpath(runtime);
    // Qt expects the runtime folder to be accessible to its owner only.
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("KIRU_CAMERA_BACKEND", "synthetic");
    qputenv("KIRU_SYNTHETIC_CAMERAS", "doc:Bench:1920x1080@30");
    QApplication app(argc, argv);
    // Text that is no number converts to 0 and is raised to 1, so the default of 20 applies only
    // when the argument is absent.
    const int rounds = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 20;

    KiruVisionCameraBase* base = acquireKiruVisionCameraBaseImpl(QString());
    process(200);
    if (base->getCameraList(3).isEmpty()) {
        std::fprintf(stderr, "no synthetic camera\n");
        return 1;
    }
    CameraObjectIntf* camera = base->getCameraList(3).first();
    camera->startStreaming();
    base->setMainCamera(camera);

    VelorDataManager broker;
    broker.setVisionCaptureData(QStringLiteral("Bench"), scratch.path() + QStringLiteral("/captures"), true, false,
                                QStringLiteral("jpg"), 0);

    // The controller must outlive the page that is given its address, hence this order of
    // declaration.
    FakeVisionMain controller;
    controller.cameras[VisionMainIntf::MainCamera] = camera;
    VisionMainWidget page(&controller, nullptr);
    page.resize(1280, 800);
    page.show();
    process(300);
    OverlappedWidget* stage = page.overlappedWidget;
    stage->visionConnect(QString());
    QImage frame;
    QDeadlineTimer wait(5000);
    // A result of 0 ends the wait. After five seconds without one the frame may still be null,
    // which the check below catches. All three measurements reuse this one frame.
    while (camera->getCurrentImage(frame) != 0 && !wait.hasExpired())
        process(20);
    if (!dynamic_cast<LiveStageFeatures*>(stage->features.get()) || frame.isNull() || !stage->visor
        || !stage->spotlight) {
        std::fprintf(stderr, "no stage, overlays or frame\n");
        return 1;
    }

    AnnotationIntf* annotation = stage->annotation;
    annotation->setFreehandColor(Qt::red);
    annotation->setFreehandWidth(8);
    annotation->switchToFreehand();
    QWidget* surface = stage->canvasWidget;
    // Start heights run from 20 to 290 and end heights from 40 to 310. Drawing comes before both
    // capture runs, so they carry the same strokes.
    for (int i = 0; i < 10; ++i)
        stroke(surface, QPoint(20, 20 + i * 30), QPoint(surface->width() - 20, 40 + i * 30));
    annotation->switchToNone();

    // Must come before the overlays are shown, since nothing hides them again afterwards.
    const double plainMs = road(stage, frame, rounds);

    stage->visor->resetVisorArguments(stage->visorWidget);
    stage->visor->showVisorWidget(stage->visorWidget);
    stage->spotlight->resetSpotlightArgument(stage->spotlightWidget);
    stage->spotlight->showSpotlightWidget(stage->spotlightWidget);
    // Lets the events caused by showing the overlays run before the clock starts.
    process(300);
    const double overlaysMs = road(stage, frame, rounds);

    QElapsedTimer bare;
    bare.start();
    for (int i = 0; i < rounds; ++i) {
        // The file closes at the end of each pass, inside the timed loop, so flushing its buffer
        // is counted too.
        QFile out(scratch.path() + QStringLiteral("/bare%1.jpg").arg(i));
        out.open(QIODevice::WriteOnly);
        QImageWriter writer(&out, "jpeg");
        writer.setQuality(100);
        writer.write(frame);
    }
    const double bareMs = bare.nsecsElapsed() / 1e6 / rounds;

    std::printf("frame %dx%d, %d captures per run\n", frame.width(), frame.height(), rounds);
    std::printf("capture road, overlays hidden (as bench_liveview_capture): %.1f ms\n", plainMs);
    std::printf("capture road, visor and spotlight on:                      %.1f ms\n", overlaysMs);
    std::printf("bare JPEG 100 encode and write:                            %.1f ms\n", bareMs);
    // For example, 60 ms against 50 ms prints 1.20. The goal is only printed: the exit code stays
    // 0 either way.
    std::printf("ratio to the road without overlays: %.2f (goal <= 1.30)\n", plainMs > 0 ? overlaysMs / plainMs : 0.0);
    std::printf("ratio to the bare encode:           %.2f\n", bareMs > 0 ? overlaysMs / bareMs : 0.0);
    return 0;
}
