// Time from the camera base's imageCaptured to the file on disk (merge of
// the annotation surface, clipboard, storage check, unique name, JPEG at
// quality 100, exclusive write) for a 1920x1080 frame of the synthetic camera
// with strokes drawn, against the bare JPEG encode and write of the same
// frame. Runs offscreen with its own HOME and XDG folders; prints milliseconds
// per capture and the ratio. Argument: the number of captures (default 20).
#include "AnnotationIntf.h"
#include "KiruVisionCameraBase.h"
#include "LiveStageFeatures.h"
#include "LiveviewFakes.h"
#include "OverlappedWidget.h"
#include "VelorDataManager.h"
#include "VisionMainWidget.h"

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
void stroke(QWidget* surface, QPoint from, QPoint to)
{
    QWidget* port = static_cast<QGraphicsView*>(surface)->viewport();
    auto send = [port](QEvent::Type type, QPoint at, Qt::MouseButton b, Qt::MouseButtons bs) {
        QMouseEvent e(type, QPointF(at), QPointF(port->mapToGlobal(at)), b, bs, Qt::NoModifier);
        QApplication::sendEvent(port, &e);
    };
    send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    for (int i = 1; i <= 20; ++i)
        send(QEvent::MouseMove, from + (to - from) * i / 20, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

void process(int ms)
{
    QDeadlineTimer until(ms);
    while (!until.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
}
}

int main(int argc, char** argv)
{
    // Nothing of the user's: settings, captures and temporary files stay in
    // a scratch folder.
    QTemporaryDir scratch;
    for (const char* var : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "TMPDIR"})
        qputenv(var, (scratch.path() + QLatin1Char('/') + QLatin1String(var)).toUtf8());
    const QString runtime = scratch.path() + QStringLiteral("/runtime");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("KIRU_CAMERA_BACKEND", "synthetic");
    qputenv("KIRU_SYNTHETIC_CAMERAS", "doc:Bench:1920x1080@30");
    QApplication app(argc, argv);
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

    const QString folder = scratch.path() + QStringLiteral("/captures");
    VelorDataManager broker;
    broker.setVisionCaptureData(QStringLiteral("Bench"), folder, true, false, QStringLiteral("jpg"), 0);

    FakeVisionMain controller;
    controller.cameras[VisionMainIntf::MainCamera] = camera;
    VisionMainWidget page(&controller, nullptr);
    page.resize(1280, 800);
    page.show();
    process(300);
    OverlappedWidget* stage = page.overlappedWidget;
    stage->visionConnect(QString());
    auto* features = dynamic_cast<LiveStageFeatures*>(stage->features.get());
    QImage frame;
    QDeadlineTimer wait(5000);
    while (camera->getCurrentImage(frame) != 0 && !wait.hasExpired())
        process(20);
    if (!features || frame.isNull()) {
        std::fprintf(stderr, "no stage or no frame\n");
        return 1;
    }

    AnnotationIntf* annotation = stage->annotation;
    annotation->setFreehandColor(Qt::red);
    annotation->setFreehandWidth(8);
    annotation->switchToFreehand();
    QWidget* surface = stage->canvasWidget;
    for (int i = 0; i < 10; ++i)
        stroke(surface, QPoint(20, 20 + i * 30), QPoint(surface->width() - 20, 40 + i * 30));

    // The capture road, as the camera base's signal drives it.
    stage->saveOverlayImage(frame, false); // warm-up
    QElapsedTimer road;
    road.start();
    for (int i = 0; i < rounds; ++i)
        stage->saveOverlayImage(frame, false);
    const double roadMs = road.nsecsElapsed() / 1e6 / rounds;

    // The merge alone (annotation drawn onto a copy of the frame).
    QElapsedTimer merge;
    merge.start();
    for (int i = 0; i < rounds; ++i)
        features->overlayImageWithCanvas(frame, false);
    const double mergeMs = merge.nsecsElapsed() / 1e6 / rounds;

    // The bare encode and write of the same frame.
    QElapsedTimer bare;
    bare.start();
    for (int i = 0; i < rounds; ++i) {
        QFile out(scratch.path() + QStringLiteral("/bare%1.jpg").arg(i));
        out.open(QIODevice::WriteOnly);
        QImageWriter writer(&out, "jpeg");
        writer.setQuality(100);
        writer.write(frame);
    }
    const double bareMs = bare.nsecsElapsed() / 1e6 / rounds;

    std::printf("frame %dx%d, %d captures\n", frame.width(), frame.height(), rounds);
    std::printf("capture road (merge, clipboard, checks, unique name, JPEG 100, write): %.1f ms\n", roadMs);
    std::printf("  of which the merge of the annotation onto the frame:           %.1f ms\n", mergeMs);
    std::printf("bare JPEG 100 encode and write:                                  %.1f ms\n", bareMs);
    std::printf("ratio: %.2f\n", bareMs > 0 ? roadMs / bareMs : 0.0);
    annotation->switchToNone();
    return 0;
}
