// A 1920x1080, 30 fps synthetic document camera shown in a 1280x720 view
// for 10 s: prints the frames the camera delivered, the frames shown and
// dropped, and the process CPU time per delivered frame. Target: no drops,
// well under one core.
#include "CameraViewWidget.h"
#include "KiruCameraObject.h"
#include "KiruVisionCameraBaseImpl.h"
#include "SyntheticCameraBackend.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>
#include <sys/resource.h>

namespace {
double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? QByteArray(argv[1]).toInt() : 10;
    auto* engine = new KiruVisionCameraBaseImpl({new SyntheticCameraBackend(QStringLiteral("doc:Bench:1920x1080@30"))});
    auto* camera = qobject_cast<KiruCameraObject*>(engine->getCameraList(3).value(0));
    auto* view = qobject_cast<CameraViewWidget*>(engine->allocateCameraView(nullptr, 0));
    view->resize(1280, 720);
    view->show();
    engine->setViewCamera(view, camera);
    engine->setMainCamera(camera);
    camera->startStreaming();

    // One second to settle, then measure.
    quint64 startSerial = 0;
    double startCpu = 0;
    QElapsedTimer clock;
    QTimer::singleShot(1000, &app, [&] {
        view->resetCounters();
        startSerial = camera->frameSerial();
        startCpu = cpuSeconds();
        clock.start();
        QTimer::singleShot(seconds * 1000, &app, [&] {
            const double wall = clock.elapsed() / 1000.0;
            const double cpu = cpuSeconds() - startCpu;
            const quint64 delivered = camera->frameSerial() - startSerial;
            std::printf("camera 1920x1080 @ 30 fps -> view 1280x720, %.1f s (platform %s)\n", wall,
                        qPrintable(QGuiApplication::platformName()));
            std::printf("frames delivered: %llu (%.1f fps)\n", static_cast<unsigned long long>(delivered),
                        delivered / wall);
            std::printf("frames shown:     %llu\n", static_cast<unsigned long long>(view->framesShown()));
            std::printf("frames dropped:   %llu\n", static_cast<unsigned long long>(view->framesSkipped()));
            std::printf("CPU per frame:    %.2f ms\n", delivered ? cpu * 1000.0 / delivered : 0.0);
            std::printf("CPU load:         %.0f %% of one core\n", 100.0 * cpu / wall);
            app.quit();
        });
    });
    const int rc = app.exec();
    camera->stopStreaming();
    engine->releaseCameraView(view);
    engine->release();
    return rc;
}
