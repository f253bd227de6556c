// The comparison screen's load. First the anchor, in the same run: one
// 1920x1080, 30 fps synthetic camera in a 1280x720 view (bench_camera_view's
// set-up). Then a six-pane comparison at 1920x1080: three such cameras in
// live panes and three 12-megapixel stills. Prints frames delivered, shown
// and dropped per live pane and the CPU time per delivered frame against
// the anchor's (goal: no drops, at most 1.2x per camera). Last, panning a
// 12-megapixel still: the pane's paint per frame against drawing a pixmap
// already scaled to the pane (goal: at most 2x), and the same magnified.
// Runs offscreen with its own HOME and XDG folders. Argument: seconds per
// phase (default 10).
#include "CameraViewWidget.h"
#include "ComparsionImageItem.h"
#include "ComparsionView.h"
#include "ComparsionVisionItem.h"
#include "KiruCameraObject.h"
#include "KiruVisionCameraBase.h"
#include "ModeServices.h"
#include "BenchVisionMain.h"
#include "VisionMainIntf.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <sys/resource.h>

namespace {
double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Turns the event loop for about the given time. The 1 ms sleep keeps the loop from spinning,
// which would otherwise add the waiting itself to the CPU figures taken around it.
void run(int ms)
{
    QDeadlineTimer until(ms);
    while (!until.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
}

// Hands the comparison the engine's three cameras and a view for each.
struct BenchController : BenchVisionMain
{
    BenchController() { numberOfCameras = 3; }
};

// The source is registered as a plain function, which cannot carry an object, so the controller is
// reached through this pointer. It is set before the function is registered.
BenchController* g_controller = nullptr;
VisionMainIntf* benchController()
{
    return g_controller;
}

// The seed shifts both hues so the stills differ: seed 2 runs from hue 120 to 150. Seeds up to 5
// keep both hues below 360.
QImage twelveMegapixels(int seed)
{
    // At four bytes a pixel, each still takes 48 million bytes.
    QImage image(4000, 3000, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, 4000, 3000);
    g.setColorAt(0, QColor::fromHsv(seed * 60, 120, 230));
    g.setColorAt(1, QColor::fromHsv(seed * 60 + 30, 200, 120));
    p.fillRect(image.rect(), g);
    p.setPen(QPen(Qt::black, 12));
    // Each line runs from x on the top edge to its mirror on the bottom edge, as from 250 to 3750,
    // so all of them cross at the centre (2000, 1500).
    for (int x = 0; x < 4000; x += 250)
        p.drawLine(x, 0, 4000 - x, 3000);
    return image;
}

struct Figures
{
    double cpuPerFrame = 0;
};

// Measures the cost of one delivered frame with a single camera and view, the figure the
// comparison is later divided by. The camera is stopped and the view released before returning, so
// neither adds load to the next phase.
Figures anchor(KiruVisionCameraBase* base, KiruCameraObject* camera, int seconds)
{
    auto* view = qobject_cast<CameraViewWidget*>(base->allocateCameraView(nullptr, 0));
    view->resize(1280, 720);
    view->show();
    base->setViewCamera(view, camera);
    camera->startStreaming();
    // Start-up gets a second to pass before the counters and the CPU clock are read.
    run(1000);
    view->resetCounters();
    const quint64 serial = camera->frameSerial();
    const double cpu = cpuSeconds();
    QElapsedTimer clock;
    clock.start();
    run(seconds * 1000);
    const double wall = clock.elapsed() / 1000.0;
    const double used = cpuSeconds() - cpu;
    // The frame serial is not reset, so deliveries are a difference, whereas the view's shown and
    // dropped counts restarted from zero.
    const quint64 delivered = camera->frameSerial() - serial;
    std::printf("anchor: one camera 1920x1080 @ 30 fps -> view 1280x720, %.1f s\n", wall);
    std::printf("  delivered %llu (%.1f fps), shown %llu, dropped %llu, CPU per frame %.2f ms\n",
                static_cast<unsigned long long>(delivered), delivered / wall,
                static_cast<unsigned long long>(view->framesShown()),
                static_cast<unsigned long long>(view->framesSkipped()), delivered ? used * 1000 / delivered : 0.0);
    camera->stopStreaming();
    base->releaseCameraView(view);
    // CPU milliseconds of the whole process per delivered frame: 3 s over 300 frames gives 10 ms.
    // Zero stands for no frames and makes the caller skip its ratio.
    return {delivered ? used * 1000 / delivered : 0.0};
}

// Times a plain pixmap draw first, then the pane's own paint at two zoom levels, all into an image
// of the pane's size, so the figures differ by the painting and not by the target.
void panning()
{
    QWidget window;
    window.resize(1280, 720);
    auto* view = new ComparsionView(&window);
    view->setGeometry(window.rect());
    window.show();
    view->startNewImageComparsion({twelveMegapixels(1), twelveMegapixels(2)});
    // The unchecked cast relies on the view having just been started from two stills, which makes
    // its first pane an image pane.
    auto* pane = static_cast<ComparsionImageItem*>(view->panes().at(0));
    QImage target(pane->size(), QImage::Format_ARGB32_Premultiplied);
    const QPixmap prescaled = QPixmap::fromImage(twelveMegapixels(1).scaled(pane->size(), Qt::KeepAspectRatio,
                                                                             Qt::SmoothTransformation));
    constexpr int Frames = 300;

    auto measurePane = [&](const char* label) {
        pane->render(&target, QPoint(), QRegion(), {}); // settles the copy
        const QPoint at = pane->geometry().center() + view->pos();
        // A move carries no button of its own and reports the left one as held; press and release
        // name the left button. The release reports none held any more.
        auto send = [view](QEvent::Type type, QPoint p, Qt::MouseButtons held) {
            QMouseEvent e(type, QPointF(p), QPointF(p), QPointF(p),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
            QCoreApplication::sendEvent(view, &e);
        };
        // One press covers all the frames, so the paints below are measured in the middle of a
        // drag and not after it.
        send(QEvent::MouseButtonPress, at, Qt::LeftButton);
        QElapsedTimer clock;
        qint64 painting = 0;
        for (int i = 0; i < Frames; ++i) {
            // The offsets stay within -20 to 19 across and -15 to 14 down, and each frame differs
            // from the one before: frame 0 is at (-20, -15), frame 1 at (-19, -14). The larger
            // jumps come where a remainder wraps.
            send(QEvent::MouseMove, at + QPoint((i % 40) - 20, (i % 30) - 15), Qt::LeftButton);
            // Restarted after the move was delivered, so the handling of the mouse event is left
            // out and only the paint is summed.
            clock.start();
            pane->render(&target, QPoint(), QRegion(), {});
            painting += clock.nsecsElapsed();
        }
        send(QEvent::MouseButtonRelease, at, Qt::NoButton);
        const double ms = painting / 1e6 / Frames;
        std::printf("  %s: scale %.3f, %.3f ms per frame\n", label, pane->model().scale(), ms);
        return ms;
    };

    std::printf("panning a 12-megapixel still in a %dx%d pane, %d frames\n", pane->width(), pane->height(), Frames);
    QElapsedTimer clock;
    clock.start();
    // The small shifts change the position from frame to frame, and a new painter is opened each
    // time. One clock spans all frames, and its total is divided by their number.
    for (int i = 0; i < Frames; ++i) {
        QPainter p(&target);
        p.fillRect(target.rect(), Qt::black);
        p.drawPixmap(i % 3, i % 2, prescaled);
    }
    const double anchorMs = clock.nsecsElapsed() / 1e6 / Frames;
    std::printf("  anchor, a pixmap already scaled to the pane: %.3f ms per frame\n", anchorMs);
    pane->zoomIn();
    pane->zoomIn();
    const double down = measurePane("zoomed in twice");
    std::printf("  ratio %.2f (goal at most 2.0)\n", anchorMs > 0 ? down / anchorMs : 0.0);
    // These steps add to the two above, so the second measurement comes after fourteen zoom-ins;
    // the scale actually reached is printed with the result.
    for (int i = 0; i < 12; ++i)
        pane->zoomIn();
    const double up = measurePane("magnified, while dragged");
    std::printf("  ratio %.2f\n", anchorMs > 0 ? up / anchorMs : 0.0);
}
}

int main(int argc, char** argv)
{
    QTemporaryDir scratch;
    for (const char* var : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "TMPDIR"})
        qputenv(var, (scratch.path() + QLatin1Char('/') + QLatin1String(var)).toUtf8());
    // The runtime folder must belong to the user and be closed to others, which Qt checks, hence
    // the explicit permissions.
    const QString runtime = scratch.path() + QStringLiteral("/runtime");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.toUtf8());
    // Set before the camera base is acquired, so that it finds three synthetic cameras of the same
    // size and rate, which makes the anchor comparable with each live pane.
    qputenv("KIRU_CAMERA_BACKEND", "synthetic");
    qputenv("KIRU_SYNTHETIC_CAMERAS", "doc:One:1920x1080@30;doc:Two:1920x1080@30;doc:Three:1920x1080@30");
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? QByteArray(argv[1]).toInt() : 10;

    KiruVisionCameraBase* base = acquireKiruVisionCameraBaseImpl(QString());
    const QList<CameraObjectIntf*> list = base->getCameraList(3);
    // The loops below index the list from 0 to 2, so a shorter one ends the run here.
    if (list.size() < 3) {
        std::printf("three synthetic cameras expected, %d found\n", int(list.size()));
        return 1;
    }
    // Runs before any other view or stream exists, so its CPU figure holds one camera alone.
    const Figures one = anchor(base, qobject_cast<KiruCameraObject*>(list.first()), seconds);

    BenchController controller;
    g_controller = &controller;
    ModeServices::setVisionMainSource(&benchController);
    // The slots are filled before the comparison view is created, since it gets its cameras and
    // views through the controller.
    for (int r = 0; r < 3; ++r) {
        controller.cameras[r] = list.at(r);
        controller.views[r] = base->allocateCameraView(nullptr, 0);
        base->setViewCamera(controller.views[r], list.at(r));
    }
    {
        // The inner block destroys this window, and the comparison view it owns, before the camera
        // views are released below.
        QWidget window;
        window.resize(1920, 1080);
        auto* view = new ComparsionView(&window);
        view->setGeometry(window.rect());
        window.show();
        // Two live panes, then a third, then three stills make up the six panes; the streams start
        // only once all are in place.
        view->startTwoCamComparison();
        view->addThirdVision();
        for (int i = 0; i < 3; ++i)
            view->addNewImage(twelveMegapixels(i));
        for (CameraObjectIntf* camera : list)
            camera->startStreaming();
        run(1000);
        quint64 serials[3];
        // Baselines are taken per camera, as each has its own serial; the CPU reading follows once
        // all three are set.
        for (int r = 0; r < 3; ++r) {
            static_cast<CameraViewWidget*>(controller.views[r])->resetCounters();
            serials[r] = qobject_cast<KiruCameraObject*>(list.at(r))->frameSerial();
        }
        const double cpu = cpuSeconds();
        QElapsedTimer clock;
        clock.start();
        run(seconds * 1000);
        const double wall = clock.elapsed() / 1000.0;
        const double used = cpuSeconds() - cpu;
        quint64 delivered = 0;
        std::printf("comparison: %d panes at 1920x1080, three cameras 1920x1080 @ 30 fps and three 12 MP stills, %.1f s\n",
                    view->getImageNum(), wall);
        for (int r = 0; r < 3; ++r) {
            auto* v = static_cast<CameraViewWidget*>(controller.views[r]);
            const quint64 d = qobject_cast<KiruCameraObject*>(list.at(r))->frameSerial() - serials[r];
            delivered += d;
            std::printf("  live pane %d (%dx%d): delivered %llu, shown %llu, dropped %llu\n", r, v->width(), v->height(),
                        static_cast<unsigned long long>(d), static_cast<unsigned long long>(v->framesShown()),
                        static_cast<unsigned long long>(v->framesSkipped()));
        }
        // The process's CPU time is spread over the frames of all three cameras: 9 s over 900
        // frames gives 10 ms. The cost of the stills is included. The load is set against one
        // core, so it can pass 100 % when several threads work.
        const double perFrame = delivered ? used * 1000 / delivered : 0.0;
        std::printf("  CPU per frame %.2f ms, load %.0f %% of one core\n", perFrame, 100.0 * used / wall);
        std::printf("  per camera against the anchor: %.2f (goal at most 1.2)\n",
                    one.cpuPerFrame > 0 ? perFrame / one.cpuPerFrame : 0.0);
        for (CameraObjectIntf* camera : list)
            camera->stopStreaming();
        view->backClick();
    }
    for (QWidget* v : controller.views)
        base->releaseCameraView(v);
    panning();
    // The controller is a local of main, so the source is withdrawn before it goes out of scope.
    ModeServices::setVisionMainSource(nullptr);
    base->release();
    return 0;
}
