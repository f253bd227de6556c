// The recorder program: started by Corvik2 or Miniband when no recorder
// answers, it serves "VelorRecorder" until it has been idle (no program
// connected, nothing recording) for IdleQuitMs.
#include "LocalServer.h"
#include "RecorderProtocol.h"
#include "RecorderService.h"
#include "TerminationSignals.h"

#include <QGuiApplication>
#include <QTimer>

namespace {
constexpr int IdleQuitMs = 10000;
}

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(RecorderProtocol::ServerName);
    QGuiApplication::setQuitOnLastWindowClosed(false);
    installQuitOnTerminationSignals();

    KiruTrellis::LocalServer server(RecorderProtocol::ServerName);
    RecorderService service(&server);
    server.addService(&service);
    if (!server.listen())
        return 0; // another recorder of this user answers already

    QTimer idle;
    idle.setSingleShot(true);
    idle.setInterval(IdleQuitMs);
    QObject::connect(&idle, &QTimer::timeout, &app, &QCoreApplication::quit);
    auto rearm = [&] {
        if (server.sessionCount() == 0 && !service.isBusy())
            idle.start();
        else
            idle.stop();
    };
    QObject::connect(&server, &KiruTrellis::LocalServer::sessionCountChanged, &app, rearm);
    QObject::connect(&service, &RecorderService::busyChanged, &app, rearm);
    rearm();

    const int code = app.exec();
    service.finishAll();
    return code;
}
