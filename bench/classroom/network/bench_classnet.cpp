// The class command server under load, the devices played by the simulator
// on a thread of their own so that the server's GUI thread is measured alone:
//   1. N devices (default 60) connect and check in at once: time until all
//      are admitted.
//   2. Each pings every second for M minutes (default 5): dropped devices
//      and unanswered pings.
//   3. Each pushes a 1 MB picture at once: time until the server has all,
//      and the lag of a 10 ms timer on the server's thread meanwhile (p99).
//   4. 300 connections that never check in: resident memory before and
//      after (goal: under 20 MB more), then one more student checks in.
// Arguments: [minutes] [devices] [idle sockets]. Runs with its own HOME and
// XDG folders and a class database of its own.
#include "BenchMemory.h"

#include "ClassCmdServer.h"
#include "ClassCmdServerReports.h"
#include "KiruVisionClassDBManagerIntf.h"
#include "StudentDevice.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstdio>

namespace {

struct Counting : ClassCmdServerReports
{
    std::atomic<int> in{0}, lost{0}, pictures{0};
    void fireStudentCheckedIn(QString) override { ++in; }
    void fireStudentCheckedOut(QString) override {}
    void fireStudentUnavailable(QString) override { ++lost; }
    void fireStudentPushImgReceived(QString, QImage) override { ++pictures; }
    void fireStudentHeadImgReceived(QString, QImage, uint, uint, uint) override {}
};

// Runs a callable on the devices' thread and waits for it.
template <class F>
void onDevices(QObject* context, F f)
{
    QMetaObject::invokeMethod(context, f, Qt::BlockingQueuedConnection);
}

// Waits on the server's thread (its event loop runs) until `done`.
bool serveUntil(const std::function<bool()>& done, int timeoutMs)
{
    return StudentDevice::waitUntil(done, timeoutMs);
}

QByteArray megabytePicture()
{
    QImage noise(1200, 860, QImage::Format_RGB32);
    auto* rng = QRandomGenerator::global();
    for (int y = 0; y < noise.height(); ++y) {
        auto* line = reinterpret_cast<quint32*>(noise.scanLine(y));
        for (int x = 0; x < noise.width(); ++x)
            line[x] = 0xFF000000u | (rng->generate() & 0xFFFFFFu);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    noise.save(&buffer, "JPG", 92);
    return bytes;
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir scratch;
    for (const char* var : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "TMPDIR"}) {
        const QString dir = scratch.path() + QLatin1Char('/') + QLatin1String(var);
        QDir().mkpath(dir);
        qputenv(var, dir.toUtf8());
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const double minutes = argc > 1 ? QString::fromLatin1(argv[1]).toDouble() : 5.0;
    const int count = argc > 2 ? std::atoi(argv[2]) : 60;
    const int idleCount = argc > 3 ? std::atoi(argv[3]) : 300;

    KiruVisionClassDBManagerIntf* db = acquireClassDBManager();
    KiruVisionClass cls;
    cls.subject = QStringLiteral("Bench");
    db->createClass(cls);
    for (int n = 0; n <= count; ++n) {
        KiruVisionStudent s;
        s.studentId = QStringLiteral("b%1").arg(n);
        db->createStudent(s);
        db->joinClass(s, cls);
    }

    Counting reports;
    ClassServerConfig config;
    config.port = 0;
    config.listenAddresses = {QHostAddress(QHostAddress::LocalHost)};
    auto* server = new ClassCmdServer(reports, cls, QStringLiteral("Bench Teacher"), config);
    if (server->startup() != 0) {
        std::printf("cannot listen\n");
        return 1;
    }
    const quint16 port = server->serverPort();

    QThread devicesThread;
    QObject devicesContext;
    devicesContext.moveToThread(&devicesThread);
    devicesThread.start();
    QList<StudentDevice*> devices;
    std::atomic<int> admitted{0};

    // 1. Check-in at once.
    QElapsedTimer clock;
    clock.start();
    onDevices(&devicesContext, [&] {
        for (int n = 1; n <= count; ++n) {
            StudentDevice::Plan plan;
            plan.studentId = QStringLiteral("b%1").arg(n);
            auto* d = new StudentDevice(plan);
            QObject::connect(d, &StudentDevice::admitted, d, [&admitted] { ++admitted; });
            devices << d;
            d->connectTo(QHostAddress(QHostAddress::LocalHost), port);
        }
    });
    serveUntil([&] { return reports.in == count; }, 60000);
    std::printf("check-in: %d of %d devices admitted in %lld ms\n", int(reports.in), count, clock.elapsed());

    // 2. Pings every second.
    std::atomic<int> pingsSent{0}, repliesSeen{0};
    onDevices(&devicesContext, [&] {
        for (StudentDevice* d : std::as_const(devices)) {
            QObject::connect(d, &StudentDevice::frameReceived, d, [&repliesSeen](quint16 code, const QByteArray&) {
                if (code == KIRU_CLASS_CMD_PING_REPLY)
                    ++repliesSeen;
            });
            auto* timer = new QTimer(d);
            QObject::connect(timer, &QTimer::timeout, d, [d, &pingsSent] {
                if (d->isConnected()) {
                    ++pingsSent;
                    d->ping();
                }
            });
            timer->start(1000);
        }
    });
    clock.restart();
    serveUntil([&] { return clock.elapsed() >= qint64(minutes * 60000); }, int(minutes * 60000) + 1000);
    onDevices(&devicesContext, [&] {
        for (StudentDevice* d : std::as_const(devices))
            for (QTimer* t : d->findChildren<QTimer*>(Qt::FindDirectChildrenOnly))
                t->stop();
    });
    serveUntil([&] { return repliesSeen >= pingsSent; }, 5000);
    std::printf("pings: %.1f min, %d sent, %d answered, %d devices dropped, %d online\n", minutes, int(pingsSent),
                int(repliesSeen), int(reports.lost), int(server->onlineStudents().size()));

    // 3. Every device pushes a 1 MB picture at once.
    const QByteArray picture = megabytePicture();
    QList<qint64> lags;
    QElapsedTimer lagClock;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    probe.setInterval(10);
    QObject::connect(&probe, &QTimer::timeout, &app, [&] {
        lags << std::max<qint64>(0, lagClock.nsecsElapsed() / 1000 - 10000);
        lagClock.restart();
    });
    lagClock.start();
    probe.start();
    clock.restart();
    // Not blocking: the server's thread keeps running (and is measured)
    // while the devices write.
    QMetaObject::invokeMethod(&devicesContext, [&] {
        quint32 id = 1;
        for (StudentDevice* d : std::as_const(devices))
            d->pushPicture(id++, picture, 60000, 0);
    }, Qt::QueuedConnection);
    serveUntil([&] { return reports.pictures == count; }, 120000);
    const qint64 pushMs = clock.elapsed();
    probe.stop();
    std::sort(lags.begin(), lags.end());
    const qint64 p99 = lags.isEmpty() ? 0 : lags[qsizetype((lags.size() - 1) * 0.99)];
    std::printf("pictures: %d of %d pictures of %lld bytes received in %lld ms; GUI timer lag p99 %.1f ms, max %.1f ms\n",
                int(reports.pictures), count, qint64(picture.size()), pushMs, p99 / 1000.0,
                lags.isEmpty() ? 0.0 : lags.last() / 1000.0);

    // 4. Idle sockets.
    const qint64 before = BenchSupport::statusKb("VmRSS:");
    QList<StudentDevice*> idle;
    onDevices(&devicesContext, [&] {
        for (int n = 0; n < idleCount; ++n) {
            StudentDevice::Plan plan;
            plan.autoHandshake = false;
            auto* d = new StudentDevice(plan);
            idle << d;
            d->connectTo(QHostAddress(QHostAddress::LocalHost), port);
        }
    });
    serveUntil([&] { return server->waitingCount() >= std::min(idleCount, config.maxWaitingPerAddress); }, 30000);
    const qint64 after = BenchSupport::statusKb("VmRSS:");
    std::printf("idle: %d sockets opened, %d waiting (cap %d per address); RSS %lld KiB before, %lld KiB after, "
                "growth %.1f MB (goal under 20 MB)\n",
                idleCount, server->waitingCount(), config.maxWaitingPerAddress, before, after, (after - before) / 1024.0);
    const int inBefore = reports.in;
    onDevices(&devicesContext, [&] {
        StudentDevice::Plan plan;
        plan.studentId = QStringLiteral("b0");
        auto* d = new StudentDevice(plan);
        idle << d;
        d->connectTo(QHostAddress(QHostAddress::LocalHost), port);
    });
    const bool joined = serveUntil([&] { return reports.in > inBefore; }, 10000);
    std::printf("a new student %s\n", joined ? "checked in" : "did NOT check in");

    onDevices(&devicesContext, [&] {
        qDeleteAll(devices);
        qDeleteAll(idle);
    });
    devicesThread.quit();
    devicesThread.wait();
    server->shutdownAndSelfDestruct();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
