// The live view's cost with the spotlight on: a 1920x1080, 30 fps synthetic
// document camera shown in a 1280x720 view (what bench_camera_view runs),
// first bare, then with the spotlight overlay shown over the whole view with
// its mask in place, each for the same time in the same process. Prints the
// CPU time per delivered frame of both runs, frames dropped, and the ratio.
// Goal: at most 1.2 times the bare view. Argument: seconds per run
// (default 10).
#include "CameraViewWidget.h"
#include "KiruCameraObject.h"
#include "KiruVisionCameraBaseImpl.h"
#include "SpotlightIntf.h"
#include "SpotlightWidget.h"
#include "SyntheticCameraBackend.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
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

void process(int ms)
{
    QDeadlineTimer until(ms);
    while (!until.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
}

struct Run
{
    double cpuPerFrameMs = 0;
    quint64 delivered = 0;
    quint64 dropped = 0;
};

Run measure(KiruCameraObject* camera, CameraViewWidget* view, int seconds)
{
    process(1000); // settle
    view->resetCounters();
    const quint64 startSerial = camera->frameSerial();
    const double startCpu = cpuSeconds();
    process(seconds * 1000);
    Run run;
    run.delivered = camera->frameSerial() - startSerial;
    run.dropped = view->framesSkipped();
    run.cpuPerFrameMs = run.delivered ? (cpuSeconds() - startCpu) * 1000.0 / run.delivered : 0.0;
    return run;
}
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 10;
    auto* engine = new KiruVisionCameraBaseImpl({new SyntheticCameraBackend(QStringLiteral("doc:Bench:1920x1080@30"))});
    auto* camera = qobject_cast<KiruCameraObject*>(engine->getCameraList(3).value(0));
    if (!camera) {
        std::fprintf(stderr, "no synthetic camera\n");
        return 1;
    }
    // The stage's arrangement: the camera view with the overlay above it as
    // a sibling of the same size.
    QWidget stage;
    stage.resize(1280, 720);
    auto* view = qobject_cast<CameraViewWidget*>(engine->allocateCameraView(&stage, 0));
    view->setGeometry(0, 0, 1280, 720);
    SpotlightIntf* spotlight = acquireSpotlightImpl();
    auto* overlay = qobject_cast<SpotlightWidget*>(spotlight->allocateSpotlightWidget(&stage));
    overlay->setGeometry(0, 0, 1280, 720);
    spotlight->hideSpotlightWidget(overlay);
    spotlight->updateVisionRect(overlay, QRect(0, 0, 1280, 720), QRect(0, 0, 1280, 720));
    stage.show();
    engine->setViewCamera(view, camera);
    engine->setMainCamera(camera);
    camera->startStreaming();

    const Run bare = measure(camera, view, seconds);
    spotlight->resetSpotlightArgument(overlay);
    spotlight->showSpotlightWidget(overlay);
    process(300);
    overlay->setNewMaskSlot();
    const Run lit = measure(camera, view, seconds);

    std::printf("camera 1920x1080 @ 30 fps -> view 1280x720, %d s per run (platform %s)\n", seconds,
                qPrintable(QGuiApplication::platformName()));
    std::printf("bare view (as bench_camera_view): %.2f ms CPU per frame, %llu frames, %llu dropped\n",
                bare.cpuPerFrameMs, static_cast<unsigned long long>(bare.delivered),
                static_cast<unsigned long long>(bare.dropped));
    std::printf("with the spotlight on:            %.2f ms CPU per frame, %llu frames, %llu dropped\n",
                lit.cpuPerFrameMs, static_cast<unsigned long long>(lit.delivered),
                static_cast<unsigned long long>(lit.dropped));
    std::printf("ratio: %.2f (goal <= 1.20)\n", bare.cpuPerFrameMs > 0 ? lit.cpuPerFrameMs / bare.cpuPerFrameMs : 0.0);

    camera->stopStreaming();
    spotlight->releaseSpotlightWidget(overlay);
    spotlight->release();
    engine->releaseCameraView(view);
    engine->release();
    return 0;
}
