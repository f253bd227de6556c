// Time from the camera base's imageCaptured to the file on disk (merge of
// the annotation surface, clipboard, storage check, unique name, JPEG at
// quality 100, exclusive write) for a 1920x1080 frame of the synthetic camera
// with strokes drawn, against Qt's JPEG writer encoding the same merged
// picture into a file, both in each run. Runs offscreen with its own HOME and
// XDG folders; prints each run, the medians (wall and thread CPU time, and
// the page faults of the road and the merge: fresh memory touched) and the
// ratio. Arguments: the number of runs (default 15); "4k" for a
// 3840x2160 camera (a high-quality capture's size).
#include "AnnotationIntf.h"
#include "CaptureFile.h"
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

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>
#include <vector>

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

struct Sample
{
    double wall = 0; // ms
    double cpu = 0;  // ms of this thread (user and system)
    double faults = 0; // page faults of this thread (fresh memory touched)
};

long threadFaults()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

template<typename F>
Sample measure(F&& work)
{
    QElapsedTimer wall;
    const double cpu = threadCpuMs();
    const long faults = threadFaults();
    wall.start();
    work();
    return {wall.nsecsElapsed() / 1e6, threadCpuMs() - cpu, double(threadFaults() - faults)};
}

// Medians of each column on its own (the machine is shared; means would
// carry the stalls).
Sample median(std::vector<Sample> samples)
{
    auto middle = [&samples](double Sample::*field) {
        std::vector<double> v;
        for (const Sample& s : samples)
            v.push_back(s.*field);
        std::sort(v.begin(), v.end());
        return v.empty() ? 0.0 : v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
    };
    return {middle(&Sample::wall), middle(&Sample::cpu), middle(&Sample::faults)};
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
    const bool uhd = argc > 2 && QByteArray(argv[2]) == "4k";
    qputenv("KIRU_SYNTHETIC_CAMERAS", uhd ? "doc:Bench:3840x2160@30" : "doc:Bench:1920x1080@30");
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 15;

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

    // Each run times, one after the other on the same frame: the capture
    // road as the camera base's signal drives it; the anchor, Qt's JPEG
    // writer at quality 100 encoding the same merged picture into a file;
    // and, to see where the road's time goes, the merge alone and the
    // capture file write alone (encode, staging file, link to a free name).
    const QString anchorFolder = scratch.path() + QStringLiteral("/anchor");
    const QString ownFolder = scratch.path() + QStringLiteral("/own");
    QDir().mkpath(anchorFolder);
    QDir().mkpath(ownFolder);
    auto anchor = [&](const QImage& merged, int i) {
        QFile out(anchorFolder + QStringLiteral("/bare%1.jpg").arg(i));
        out.open(QIODevice::WriteOnly);
        QImageWriter writer(&out, "jpeg");
        writer.setQuality(100);
        writer.write(merged);
    };
    stage->saveOverlayImage(frame, false); // warm-up
    anchor(features->overlayImageWithCanvas(frame, false), -1);

    std::vector<Sample> road, bare, merge, file;
    std::printf("frame %dx%d, %d runs (ms: wall / CPU of this thread)\n", frame.width(), frame.height(), rounds);
    for (int i = 0; i < rounds; ++i) {
        road.push_back(measure([&] { stage->saveOverlayImage(frame, false); }));
        QImage merged;
        merge.push_back(measure([&] { merged = features->overlayImageWithCanvas(frame, false); }));
        bare.push_back(measure([&] { anchor(merged, i); }));
        file.push_back(measure([&] {
            CaptureFile::writeExclusive(merged, ownFolder + QStringLiteral("/own.jpg"), QStringLiteral("JPG"), nullptr);
        }));
        std::printf("run %2d: capture road %5.1f / %5.1f   anchor %5.1f / %5.1f   ratio %.2f / %.2f\n", i + 1,
                    road.back().wall, road.back().cpu, bare.back().wall, bare.back().cpu,
                    road.back().wall / bare.back().wall, road.back().cpu / bare.back().cpu);
    }
    const Sample r = median(road), b = median(bare), m = median(merge), f = median(file);
    std::printf("median of %d runs (wall / CPU):\n", rounds);
    std::printf("capture road (merge, clipboard, checks, unique name, JPEG 100, write): %5.1f / %5.1f ms, %.0f page faults\n",
                r.wall, r.cpu, r.faults);
    std::printf("  the merge of the layers onto a copy of the frame:                    %5.1f / %5.1f ms, %.0f page faults\n",
                m.wall, m.cpu, m.faults);
    std::printf("  the capture file (JPEG 100, staging file, link to a free name):      %5.1f / %5.1f ms\n", f.wall, f.cpu);
    std::printf("anchor: QImageWriter JPEG 100 of the same merged picture to a file:     %5.1f / %5.1f ms\n", b.wall, b.cpu);
    // Each run's own ratio pairs the road with the anchor measured next to
    // it, under the same load.
    std::vector<Sample> ratios;
    for (int i = 0; i < rounds; ++i)
        ratios.push_back({road[i].wall / bare[i].wall, road[i].cpu / qMax(bare[i].cpu, 1e-9)});
    const Sample q = median(ratios);
    std::printf("ratio of the medians: %.2f (CPU %.2f); median of the runs' ratios: %.2f (CPU %.2f)\n",
                b.wall > 0 ? r.wall / b.wall : 0.0, b.cpu > 0 ? r.cpu / b.cpu : 0.0, q.wall, q.cpu);
    annotation->switchToNone();
    // The camera's thread stops before the application goes away, or it
    // would paint its next frame with fonts being torn down.
    camera->stopStreaming();
    return 0;
}
