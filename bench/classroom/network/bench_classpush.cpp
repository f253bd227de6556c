// The teacher's push of a 1920x1080 picture (the synthetic camera's page) to
// 60 simulated devices, in a private network namespace: encode time, time
// from the indication to the done message and until the last device holds
// the picture, against the anchor chunks x 10 ms (goal: ratio at most 1.1).
// Then the same picture fetched chunk by chunk over TCP by 60 devices that
// receive no multicast. Devices run on a thread of their own.
// Argument: [devices] (default 60).
#include "ClassCmdServer.h"
#include "ClassCmdServerReports.h"
#include "KiruVisionClassDBManagerIntf.h"
#include "PrivateNetwork.h"
#include "StudentDevice.h"
#include "SyntheticPage.h"
#include "TeacherImagePush.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cstdio>

namespace {
// Takes the server's reports and keeps one figure, the number of check-ins; check-outs and
// pictures are dropped.
struct Quiet : ClassCmdServerReports
{
    // Not reset between the two rounds, so the second round has to wait for 2 x count.
    std::atomic<int> in{0};
    void fireStudentCheckedIn(QString) override { ++in; }
    void fireStudentCheckedOut(QString) override {}
    void fireStudentUnavailable(QString) override {}
    void fireStudentPushImgReceived(QString, QImage) override {}
    void fireStudentHeadImgReceived(QString, QImage, uint, uint, uint) override {}
};
} // namespace

int main(int argc, char** argv)
{
    PrivateNetwork::enter();
    // A machine that cannot give the namespace ends the bench with exit code 0: skipped, not
    // failed.
    if (!PrivateNetwork::problem().isEmpty()) {
        std::printf("bench_classpush needs a private network namespace: %s\n", qPrintable(PrivateNetwork::problem()));
        return 0;
    }
    QTemporaryDir scratch;
    // The folders have to be redirected before the application object and the class database
    // exist, or the bench could work on the user's own data.
    for (const char* var : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "TMPDIR"}) {
        const QString dir = scratch.path() + QLatin1Char('/') + QLatin1String(var);
        QDir().mkpath(dir);
        qputenv(var, dir.toUtf8());
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int count = argc > 1 ? std::atoi(argv[1]) : 60;

    KiruVisionClassDBManagerIntf* db = acquireClassDBManager();
    KiruVisionClass cls;
    cls.subject = QStringLiteral("Bench");
    db->createClass(cls);
    // Each round uses students of its own: with 60 devices, b1 to b60 take the multicast and b61
    // to b120 fetch over TCP.
    for (int n = 1; n <= 2 * count; ++n) {
        KiruVisionStudent s;
        s.studentId = QStringLiteral("b%1").arg(n);
        db->createStudent(s);
        db->joinClass(s, cls);
    }
    Quiet reports;
    ClassServerConfig config;
    // Port 0 lets the system choose a free port, so the real one is read back after startup().
    config.port = 0;
    config.listenAddresses = {QHostAddress(QHostAddress::LocalHost)};
    auto* server = new ClassCmdServer(reports, cls, QStringLiteral("Bench Teacher"), config);
    if (server->startup() != 0)
        return 1;
    const quint16 port = server->serverPort();

    const QImage picture = SyntheticPage().renderStill(QSize(1920, 1080));
    QList<qint64> encodeNs;
    for (int k = 0; k < 5; ++k) {
        QElapsedTimer t;
        t.start();
        TeacherImagePush::encode(picture);
        encodeNs << t.nsecsElapsed();
    }
    std::sort(encodeNs.begin(), encodeNs.end());

    QThread devicesThread;
    // An object living in the devices' thread: a functor invoked on it runs there, which keeps the
    // devices' work off the main thread.
    QObject context;
    context.moveToThread(&devicesThread);
    devicesThread.start();
    QElapsedTimer clock;
    clock.start();
    std::atomic<qint64> lastComplete{0};
    std::atomic<int> complete{0};
    QList<StudentDevice*> devices;

    // Creates `count` devices from number `first` on and connects them. The blocking call returns
    // when the list is filled, so the captured references stay valid and the main thread does not
    // touch the list meanwhile.
    auto makeDevices = [&](int first, bool multicast) {
        QMetaObject::invokeMethod(&context, [&, first, multicast] {
            for (int n = first; n < first + count; ++n) {
                StudentDevice::Plan plan;
                plan.studentId = QStringLiteral("b%1").arg(n);
                if (multicast)
                    plan.multicastInterface = QStringLiteral("lo");
                auto* d = new StudentDevice(plan);
                QObject::connect(d, &StudentDevice::teacherPictureComplete, d, [&] {
                    ++complete;
                    lastComplete = clock.nsecsElapsed();
                });
                devices << d;
                d->connectTo(QHostAddress(QHostAddress::LocalHost), port);
            }
        }, Qt::BlockingQueuedConnection);
    };
    // Times one push. The zero point is the moment pushTeacherImage() returns; the call itself is
    // printed apart.
    auto run = [&](const char* title) {
        complete = 0;
        qint64 doneAt = 0;
        auto connection = QObject::connect(server->teacherPush(), &TeacherImagePush::sequenceFinished, server,
                                           [&] { doneAt = clock.nsecsElapsed(); });
        const qint64 start = clock.nsecsElapsed();
        server->pushTeacherImage(picture);
        const qint64 indication = clock.nsecsElapsed();
        // Needs both ends, the devices' pictures and the sender's finish. After 60 s it goes on
        // regardless, and the printed device count shows the shortfall.
        StudentDevice::waitUntil([&] { return complete.load() == count && doneAt != 0; }, 60000);
        // The slot writes to the local doneAt, so it must not outlive this call; the next round
        // would write to a dead variable.
        QObject::disconnect(connection);
        const int chunks = server->teacherPush()->chunkCount();
        // For example, 20 chunks give an anchor of 200 ms, and a ratio of 1.1 is reached at 220
        // ms.
        const double anchorMs = chunks * 10.0;
        const double doneMs = (doneAt - indication) / 1e6;
        const double lastMs = (lastComplete.load() - indication) / 1e6;
        std::printf("%s: %d of %d devices; %u bytes, %d chunks (anchor %.0f ms); push call %.1f ms; "
                    "indication to done %.1f ms (ratio %.3f, goal <= 1.1); to the last device %.1f ms (ratio %.3f)\n",
                    title, complete.load(), count, server->currentTeacherImage().size, chunks, anchorMs,
                    (indication - start) / 1e6, doneMs, doneMs / anchorMs, lastMs, lastMs / anchorMs);
    };

    std::printf("encode 1920x1080 as JPEG 50: median %.1f ms\n", encodeNs[2] / 1e6);
    makeDevices(1, true);
    StudentDevice::waitUntil([&] { return reports.in == count; }, 30000);
    run("multicast");
    // Devices are deleted on the thread they live in. Clearing the list keeps the final qDeleteAll
    // from deleting them twice.
    QMetaObject::invokeMethod(&context, [&] { qDeleteAll(devices); devices.clear(); }, Qt::BlockingQueuedConnection);
    makeDevices(count + 1, false);
    StudentDevice::waitUntil([&] { return reports.in == 2 * count; }, 30000);
    run("TCP fetch of every chunk");

    // Must come before quit(): a blocking call into a thread whose event loop has ended would not
    // return.
    QMetaObject::invokeMethod(&context, [&] { qDeleteAll(devices); }, Qt::BlockingQueuedConnection);
    devicesThread.quit();
    devicesThread.wait();
    server->shutdownAndSelfDestruct();
    // No event loop runs after this, so pending deleteLater() calls are delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
