// The recorder program: started by Corvik2 or Miniband when no recorder
// answers, it serves "VelorRecorder" for as long as a program is connected
// or something records. Started and not reached within FirstClientWaitMs,
// or left by its last program, it ends, so that no recorder outlives the
// programs that use it.
#include "LocalServer.h"
#include "RecorderProtocol.h"
#include "RecorderService.h"
#include "TerminationSignals.h"

#include <QGuiApplication>
#include <QTimer>

namespace {
constexpr int FirstClientWaitMs = 5000;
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

    QTimer firstClient;
    firstClient.setSingleShot(true);
    QObject::connect(&firstClient, &QTimer::timeout, &app, [&] {
        if (server.sessionCount() == 0 && !service.isBusy())
            QCoreApplication::quit();
    });
    firstClient.start(FirstClientWaitMs);
    // No program is left to stop a screen recording: it is finished (the
    // movie kept) and the recorder ends.
    QObject::connect(
        &server, &KiruTrellis::LocalServer::sessionCountChanged, &app,
        [&](int sessions) {
            if (sessions == 0)
                QCoreApplication::quit();
        },
        Qt::QueuedConnection);

    const int code = app.exec();
    service.finishAll();
    return code;
}
