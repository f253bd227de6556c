// Capture of a 1920x1080 whiteboard page with 500 handwriting-sized strokes, from the click on
// "Full screen capture" to the file on disk (page grab, clipboard, sound,
// storage check, unique name, JPEG at quality 100, exclusive write), against
// the bare JPEG quality-100 encode of the same picture in the same run
// (goal: at most 1.3x). Runs offscreen with its own HOME and XDG folders;
// prints milliseconds per capture and the ratio. Argument: the number of
// captures (default 20).
#include "AnnotationIntf.h"
#include "ModeServices.h"
#include "VelorDataManager.h"
#include "BenchVisionMain.h"
#include "VisionMainIntf.h"
#include "WbAnnotationBase.h"
#include "WhiteboardIntf.h"
#include "WhiteboardUIIntf.h"
#include "WhiteboardWidget.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QGraphicsView>
#include <QImageWriter>
#include <QMouseEvent>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {
// No cameras: the whiteboard needs none.
using NoCameras = BenchVisionMain;

NoCameras g_noCameras;
VisionMainIntf* noCameras()
{
    return &g_noCameras;
}

// A handwriting-like stroke: a short random walk of a dozen points.
void stroke(QWidget* page, QRandomGenerator& random)
{
    QWidget* port = static_cast<QGraphicsView*>(page)->viewport();
    auto send = [port](QEvent::Type type, QPoint at, Qt::MouseButton b, Qt::MouseButtons bs) {
        QMouseEvent e(type, QPointF(at), QPointF(port->mapToGlobal(at)), b, bs, Qt::NoModifier);
        QApplication::sendEvent(port, &e);
    };
    QPoint at(40 + random.bounded(1840), 40 + random.bounded(1000));
    send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    for (int i = 0; i < 12; ++i) {
        at += QPoint(random.bounded(13) - 6, random.bounded(13) - 6);
        send(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
    }
    send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}
}

int main(int argc, char** argv)
{
    QTemporaryDir scratch;
    for (const char* var : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "TMPDIR"})
        qputenv(var, (scratch.path() + QLatin1Char('/') + QLatin1String(var)).toUtf8());
    const QString runtime = scratch.path() + QStringLiteral("/runtime");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.toUtf8());
    qputenv("KIRU_CAMERA_BACKEND", "none");
    QApplication app(argc, argv);
    const int captures = argc > 1 ? QByteArray(argv[1]).toInt() : 20;
    ModeServices::setVisionMainSource(&noCameras);

    const QString folder = scratch.path() + QStringLiteral("/captures");
    {
        VelorDataManager broker;
        broker.setVisionCaptureData(QStringLiteral("Board"), folder, true, false, QStringLiteral("jpg"), 0);
    }
    QWidget host;
    host.resize(1920, 1080 + 32 + 44);
    WhiteboardUIIntf* module = acquireWhiteboardUIImpl();
    auto* screen = static_cast<WhiteboardWidget*>(module->allocateWhiteboardWidget(&host));
    screen->setGeometry(host.rect());
    host.show();
    QCoreApplication::processEvents();
    screen->startWhiteboardMode(WhiteboardUIIntf::FromLiveView);
    screen->toolBar()->btnFreehand->click();
    QWidget* page = nullptr;
    for (QWidget* child : screen->pageHolder()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (child->isVisible())
            page = child;
    QRandomGenerator random(20391); // the same strokes every run
    for (int i = 0; i < 500; ++i)
        stroke(page, random);
    QCoreApplication::processEvents();
    std::printf("whiteboard page %dx%d with 500 strokes, %d captures\n", screen->pageHolder()->width(),
                screen->pageHolder()->height(), captures);

    const QImage picture = screen->pageSet()->capture();
    auto encode = [&picture] {
        QByteArray data;
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpeg");
        writer.setQuality(100);
        writer.write(picture);
    };
    auto timed = [](const std::function<void()>& work) {
        QElapsedTimer clock;
        clock.start();
        work();
        return clock.nsecsElapsed() / 1e6;
    };
    screen->toolBar()->btnFullScreenCapture->click(); // first use makes the sound; not counted
    // Interleaved rounds and medians: the machine's load drifts.
    QList<double> bares, grabs, fulls;
    for (int i = 0; i < captures; ++i) {
        bares << timed(encode);
        grabs << timed([&] { screen->pageSet()->capture(); });
        fulls << timed([&] { screen->toolBar()->btnFullScreenCapture->click(); });
    }
    auto median = [](QList<double> values) {
        std::sort(values.begin(), values.end());
        return values.at(values.size() / 2);
    };
    const double bare = median(bares);
    const double grab = median(grabs);
    const double full = median(fulls);
    const int files = int(QDir(folder).entryList(QDir::Files).size());

    std::printf("medians of %d rounds\n", captures);
    std::printf("bare JPEG q100 encode: %.1f ms\n", bare);
    std::printf("painting the page into a picture alone: %.1f ms\n", grab);
    std::printf("capture, click to file: %.1f ms (%d files written)\n", full, files);
    std::printf("ratio %.2f (goal at most 1.3)\n", bare > 0 ? full / bare : 0.0);

    module->releaseWhiteboardWidget(screen);
    module->release();
    ModeServices::setVisionMainSource(nullptr);
    return files == captures + 1 ? 0 : 1;
}
