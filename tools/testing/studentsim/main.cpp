// kiru-student-sim: plays student devices against a class command server.
//
//   kiru-student-sim --port P [--host 127.0.0.1] (--ids a,b,c | --devices N [--id-prefix s])
//                    [--password TEXT] [--ping-ms N] [--misbehave MODE]
//                    [--multicast IFACE [--drop RATIO]] [--ssdp IFACE]
//   MODE: none (default), never-check-in (connect and stay silent),
//         split-bytes (every frame one byte at a time), garbage (an unknown
//         command before hello), oversized (a 4 GiB hello), wrong-password.
//
// --multicast joins the teacher's push group on that interface (without it
// the devices fetch every chunk over TCP); --drop loses that share of the
// datagrams on purpose. --ssdp listens for the class announcement there.
//
// Prints one line per event: "ADMITTED id", "REFUSED id result",
// "PERMISSION id 0|1", "PRAISE id count", "CLOSED id",
// "TEACHER-IMAGE id imageId bytes multicast=N fetched=N",
// "SSDP alive|byebye|reply <class text>". Reads commands from
// stdin, one per line: "push ID FILE" (a picture, JPEG or PNG by the file
// name), "headshot ID FILE", "ping ID", "checkout ID", "quit"; answers
// "DONE <command>" or "FAILED <reason>".
#include "ClassProtocol.h"
#include "SsdpProbe.h"
#include "StudentDevice.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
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

QString argument(const QStringList& args, const QString& name, const QString& fallback = QString())
{
    const int at = int(args.indexOf(name));
    return at >= 0 && at + 1 < args.size() ? args[at + 1] : fallback;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QHostAddress host(argument(args, QStringLiteral("--host"), QStringLiteral("127.0.0.1")));
    const quint16 port = quint16(argument(args, QStringLiteral("--port"), QStringLiteral("3669")).toUInt());
    const QString mode = argument(args, QStringLiteral("--misbehave"), QStringLiteral("none"));
    QStringList ids = argument(args, QStringLiteral("--ids")).split(QLatin1Char(','), Qt::SkipEmptyParts);
    const int devices = argument(args, QStringLiteral("--devices"), QStringLiteral("0")).toInt();
    const QString prefix = argument(args, QStringLiteral("--id-prefix"), QStringLiteral("s"));
    for (int n = 1; n <= devices; ++n)
        ids << prefix + QString::number(n);
    if (ids.isEmpty() || host.isNull()) {
        say(QStringLiteral("FAILED give --ids or --devices, and a valid --host"));
        return 2;
    }

    QHash<QString, StudentDevice*> byId;
    for (const QString& id : std::as_const(ids)) {
        StudentDevice::Plan plan;
        plan.studentId = id;
        plan.password = argument(args, QStringLiteral("--password")).toUtf8();
        plan.pingIntervalMs = argument(args, QStringLiteral("--ping-ms"), QStringLiteral("5000")).toInt();
        plan.splitBytes = mode == QLatin1String("split-bytes");
        plan.autoHandshake = mode == QLatin1String("none") || mode == QLatin1String("split-bytes");
        plan.multicastInterface = argument(args, QStringLiteral("--multicast"));
        plan.dropRatio = argument(args, QStringLiteral("--drop"), QStringLiteral("0")).toDouble();
        plan.pacedPushes = args.contains(QStringLiteral("--paced"));
        if (mode == QLatin1String("wrong-password")) {
            plan.password += "-wrong";
            plan.autoHandshake = true;
        }
        auto* device = new StudentDevice(plan, &app);
        byId.insert(id, device);
        QObject::connect(device, &StudentDevice::admitted, [id] { say(QStringLiteral("ADMITTED %1").arg(id)); });
        QObject::connect(device, &StudentDevice::refused,
                         [id](int result) { say(QStringLiteral("REFUSED %1 %2").arg(id).arg(result)); });
        QObject::connect(device, &StudentDevice::closed, [id] { say(QStringLiteral("CLOSED %1").arg(id)); });
        QObject::connect(device, &StudentDevice::pushSent,
                         [id](quint32 imageId) { say(QStringLiteral("PUSHED %1 %2").arg(id).arg(imageId)); });
        QObject::connect(device, &StudentDevice::teacherPictureComplete, [id, device] {
            const StudentDevice::TeacherPicture& p = device->teacherPictures().last();
            say(QStringLiteral("TEACHER-IMAGE %1 %2 %3 multicast=%4 fetched=%5")
                    .arg(id)
                    .arg(p.imageId)
                    .arg(p.bytes.size())
                    .arg(p.viaMulticast)
                    .arg(p.viaFetch));
        });
        QObject::connect(device, &StudentDevice::frameReceived, [id](quint16 code, const QByteArray& payload) {
            if (payload.size() < 4)
                return;
            if (code == KIRU_CLASS_CMD_S_PUSH_PERMISSION)
                say(QStringLiteral("PERMISSION %1 %2").arg(id).arg(ClassProtocol::readU32(payload, 0)));
            else if (code == KIRU_CLASS_CMD_ADMIRE)
                say(QStringLiteral("PRAISE %1 %2").arg(id).arg(ClassProtocol::readU32(payload, 0)));
            else if (code == KIRU_CLASS_CMD_S_IMG_ERROR)
                say(QStringLiteral("IMAGE-REFUSED %1 %2").arg(id).arg(ClassProtocol::readI32(payload, 0)));
        });
        if (mode == QLatin1String("garbage") || mode == QLatin1String("oversized")) {
            QObject::connect(device, &StudentDevice::connectedToTeacher, device, [device, mode] {
                QByteArray bytes;
                ClassProtocol::appendU32(bytes, mode == QLatin1String("oversized") ? 0xFFFFFFFFu : 3u);
                ClassProtocol::appendU16(bytes, mode == QLatin1String("oversized") ? KIRU_CLASS_CMD_HELLO : 0x7777);
                bytes.append("abc");
                device->sendRaw(bytes);
            });
        }
        device->connectTo(host, port);
    }

    SsdpProbe probe(argument(args, QStringLiteral("--ssdp")));
    if (args.contains(QStringLiteral("--ssdp"))) {
        if (!probe.listen())
            say(QStringLiteral("FAILED cannot listen for the announcement"));
        QObject::connect(&probe, &SsdpProbe::received, [](const SsdpProbe::Message& m) {
            say(QStringLiteral("SSDP %1 %2").arg(m.kind, m.classText));
        });
    }

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray pending;
    auto handleLine = [&](const QString& command) {
        const QStringList words = command.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.value(0) == QLatin1String("quit")) {
            say(QStringLiteral("DONE quit"));
            app.quit();
            return;
        }
        // Ids match without regard to letter case, as in the class.
        StudentDevice* device = nullptr;
        for (auto it = byId.cbegin(); it != byId.cend() && !device; ++it)
            if (QString::compare(it.key(), words.value(1), Qt::CaseInsensitive) == 0)
                device = it.value();
        if (!device) {
            say(QStringLiteral("FAILED unknown device: %1").arg(command));
            return;
        }
        const QString verb = words.value(0);
        if (verb == QLatin1String("push") || verb == QLatin1String("headshot")) {
            // A file is read once and its bytes shared by every device.
            static QHash<QString, QByteArray> files;
            const QString path = words.value(2);
            if (!files.contains(path)) {
                QFile file(path);
                if (!file.open(QIODevice::ReadOnly)) {
                    say(QStringLiteral("FAILED cannot read %1").arg(path));
                    return;
                }
                files.insert(path, file.readAll());
            }
            const QByteArray bytes = files.value(path);
            const quint16 format = path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive) ? 1 : 0;
            static quint32 nextId = 1;
            device->pushPicture(nextId++, bytes, 4096, format, verb == QLatin1String("headshot") ? 10000 : 0, 10,
                                10);
        } else if (verb == QLatin1String("ping")) {
            device->ping();
        } else if (verb == QLatin1String("checkout")) {
            device->checkOut();
        } else {
            say(QStringLiteral("FAILED unknown command: %1").arg(command));
            return;
        }
        say(QStringLiteral("DONE %1").arg(command));
    };
    // The descriptor is read directly: a buffered reader would keep lines
    // that the notifier never announces again.
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char chunk[4096];
        const ssize_t got = ::read(STDIN_FILENO, chunk, sizeof chunk);
        if (got <= 0) {
            app.quit();
            return;
        }
        pending.append(chunk, got);
        qsizetype end;
        while ((end = pending.indexOf('\n')) >= 0) {
            const QString command = QString::fromUtf8(pending.left(end)).trimmed();
            pending.remove(0, end + 1);
            if (!command.isEmpty())
                handleLine(command);
        }
    });
    return app.exec();
}
