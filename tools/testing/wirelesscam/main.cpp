// kiru-wirelesscam-sim: plays wireless cameras on 127.0.0.1 for tests.
//
//   kiru-wirelesscam-sim [--discovery-port N] [--no-commands] --camera PLAN [--camera PLAN ...]
//   PLAN: id=02:00:00:00:00:01,name=Room 1,password=secret,owner=free|other,holder=192.0.2.10,size=640x480,fps=10,
//         firmware=1.0,update=1.2
//
// Prints "DISCOVERY port=N", one "CAMERA id=... control=P stream=P" per
// camera (again after "readdress") and "READY". Reads commands from stdin,
// one per line ("steal ID", "free ID", "press ID", "rename ID NAME", "offer ID VERSION", "readdress ID",
// "abort ID", "garbage ID", "quit") and answers each with "DONE <command>"
// or "FAILED <reason>". With --no-commands stdin is not read (a run started
// without one, as the journeys start it); SIGTERM ends the simulator cleanly.
#include "TerminationSignals.h"
#include "WirelessCameraSimulator.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QStringList>

#include <cstdio>
#include <unistd.h>

namespace {
void say(const QString& line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

void announce(const WirelessCameraSimulator& sim, const QString& id)
{
    say(QStringLiteral("CAMERA id=%1 control=%2 stream=%3").arg(id).arg(sim.controlPort(id)).arg(sim.streamPort(id)));
}
} // namespace

int main(int argc, char** argv)
{
    // Fonts for the drawn page need a GUI application; offscreen suffices.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    WirelessCameraSimulator sim;
    installQuitOnTerminationSignals();
    quint16 discoveryPort = 0;
    bool readCommands = true;
    const QStringList args = app.arguments();
    QList<WirelessCameraSimulator::CameraPlan> plans;
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--no-commands")) {
            readCommands = false;
        } else if (args[i] == QLatin1String("--discovery-port") && i + 1 < args.size()) {
            discoveryPort = quint16(args[++i].toUInt());
        } else if (args[i] == QLatin1String("--camera") && i + 1 < args.size()) {
            WirelessCameraSimulator::CameraPlan plan;
            if (!WirelessCameraSimulator::parsePlan(args[++i], &plan)) {
                say(QStringLiteral("FAILED bad camera: %1").arg(args[i]));
                return 2;
            }
            plans.append(plan);
        } else {
            say(QStringLiteral("FAILED unknown argument: %1").arg(args[i]));
            return 2;
        }
    }
    if (!sim.listenDiscovery(discoveryPort)) {
        say(QStringLiteral("FAILED discovery port"));
        return 1;
    }
    say(QStringLiteral("DISCOVERY port=%1").arg(sim.discoveryPort()));
    for (const auto& plan : std::as_const(plans)) {
        if (!sim.addCamera(plan)) {
            say(QStringLiteral("FAILED cannot listen"));
            return 1;
        }
        announce(sim, plan.id);
    }
    QObject::connect(&sim, &WirelessCameraSimulator::addressChanged, &sim, [&sim](const QString& id) { announce(sim, id); });
    say(QStringLiteral("READY"));

    if (!readCommands)
        return app.exec();
    QByteArray pending;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char buffer[1024];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            QCoreApplication::quit(); // stdin closed: the test is gone
            return;
        }
        pending.append(buffer, n);
        qsizetype nl;
        while ((nl = pending.indexOf('\n')) >= 0) {
            const QString line = QString::fromUtf8(pending.left(nl)).trimmed();
            pending.remove(0, nl + 1);
            if (line == QLatin1String("quit")) {
                QCoreApplication::quit();
                return;
            }
            const QString refused = sim.command(line);
            say(refused.isEmpty() ? QStringLiteral("DONE ") + line : QStringLiteral("FAILED ") + refused);
        }
    });
    return app.exec();
}
