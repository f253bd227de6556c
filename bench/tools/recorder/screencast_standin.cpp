// The compositor's side of a Wayland screen cast, for bench_screen_recording
// on a machine whose compositor cannot cast (no GPU): the desktop portal
// played on a private bus, handing out this user's PipeWire and a 1920x1080
// source of the pattern window's sliding bars at 30 frames a second. Prints
// "ADDRESS <bus address>" once both are ready, then serves until its
// standard input closes.
#include "PipeWireVideoSource.h"
#include "PortalStandIn.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QSocketNotifier>

#include <cstdio>
#include <unistd.h>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    PortalStandIn portal;
    if (portal.address().isEmpty() || !portal.serve()) {
        std::fprintf(stderr, "no private bus: %s\n", qPrintable(portal.error()));
        return 1;
    }
    portal.castMode = PortalStandIn::CastMode::PipeWire;
    PipeWireVideoSource source(QSize(1920, 1080), Qt::black, true);
    QString error;
    if (!source.start(&error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    QElapsedTimer waited;
    waited.start();
    while (source.node() == PipeWireVideoSource::NoNode && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (source.node() == PipeWireVideoSource::NoNode) {
        std::fprintf(stderr, "the source got no PipeWire node\n");
        return 1;
    }
    portal.castNode = source.node();
    std::printf("ADDRESS %s\n", qPrintable(portal.address()));
    std::fflush(stdout);
    QSocketNotifier input(0, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char byte;
        if (::read(0, &byte, 1) <= 0)
            QCoreApplication::quit();
    });
    return app.exec();
}
