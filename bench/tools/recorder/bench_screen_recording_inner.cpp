// The recorder's screen recording in this session, for bench_screen_recording
// (which runs it on Xvfb and on a headless Wayland desktop): starts a screen
// recording the way Miniband asks for one, records for SECONDS from the
// moment the movie started, stops, and prints one line of JSON with the
// backend, the recorded seconds, this process's CPU seconds over them and the
// movie. Prints "started" when the movie starts, so that the caller can read
// its servers' CPU over the same span.
//   bench-screen-recording-inner SECONDS FOLDER
#include "RecorderProtocol.h"
#include "RecorderService.h"
#include "VelorDataManager.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTimer>

#include <cstdio>
#include <sys/resource.h>

namespace {
double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}
}

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: %s SECONDS FOLDER\n", argv[0]);
        return 2;
    }
    const double seconds = args.at(1).toDouble();
    {
        VelorDataManager broker;
        QElapsedTimer waited;
        waited.start();
        while (!broker.isReady() && waited.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        broker.setVisionRecordData(QStringLiteral("Bench"), args.at(2), VelorDataManager::RECORD_QUALITY_HIGH, false,
                                   0, QString(), 0);
        broker.flush();
    }
    RecorderService service(nullptr);
    const char* backend = currentScreenBackend() == ScreenBackend::Portal ? "portal" : "x11";
    double cpuAtStart = 0;
    QElapsedTimer clock;
    int code = 0;
    QObject::connect(&service, &RecorderService::announced, &app, [&](quint16 event, const QByteArray& payload) {
        if (event == RecorderProtocol::ScreenRecordingFailed) {
            int reason = 0;
            RecorderProtocol::decodeInt(payload, &reason);
            std::printf("{\"backend\": \"%s\", \"error\": %d}\n", backend, reason);
            code = 1;
            QCoreApplication::quit();
            return;
        }
        if (event != RecorderProtocol::ScreenRecordingStatus || payload != RecorderProtocol::encodeBool(true))
            return;
        cpuAtStart = cpuSeconds();
        clock.start();
        std::printf("started\n");
        std::fflush(stdout);
        QTimer::singleShot(int(seconds * 1000), &app, [&] {
            QByteArray reply;
            quint32 result = 0;
            service.handleRequest(nullptr, RecorderProtocol::StopFullScreenRecording,
                                  RecorderProtocol::encodeString(QString()), &result, &reply);
            const double cpu = cpuSeconds() - cpuAtStart;
            const double recorded = clock.elapsed() / 1000.0;
            QString path;
            RecorderProtocol::decodeString(reply, &path);
            std::printf("{\"backend\": \"%s\", \"recorded_s\": %.3f, \"cpu_s\": %.3f, \"movie\": \"%s\", "
                        "\"bytes\": %lld}\n",
                        backend, recorded, cpu, qUtf8Printable(path), QFileInfo(path).size());
            std::fflush(stdout);
            QCoreApplication::quit();
        });
    });
    QByteArray reply;
    quint32 result = 0;
    service.handleRequest(nullptr, RecorderProtocol::StartFullScreenRecording, {}, &result, &reply);
    int started = -1;
    if (!RecorderProtocol::decodeInt(reply, &started) || started != 0) {
        std::printf("{\"backend\": \"%s\", \"error\": \"refused\"}\n", backend);
        return 1;
    }
    const int exitCode = app.exec();
    return code ? code : exitCode;
}
