// The class page while 60 simulated devices send head shots at once, in a
// private network namespace: the real class centre on port 3669, the class
// page with its grid shown (offscreen), the devices on a thread of their
// own. Printed: the worst and the 99th-percentile lag of a 10 ms timer on
// the GUI thread until every head shot is the student's profile photo,
// against the anchor: storing one head shot alone (save, database copy,
// tile face), the least a single update costs the GUI thread.
// Argument: [devices] (default 60).
#include "ClassCenterIntf.h"
#include "ClassGraphicsItem.h"
#include "ClassManagementIntf.h"
#include "ClassPanelWidgetImpl.h"
#include "ClassThumbnailView.h"
#include "ClassViewWidget.h"
#include "KiruVisionClassDBManagerIntf.h"
#include "PrivateNetwork.h"
#include "StudentDevice.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QPainter>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstdio>

namespace {
// Replaces the class management windows: it offers no widget and reports no open class. Its one
// working part is pick(), which emits the selection signal the panel would get from the real
// window.
class NoClassWindows : public ClassManagementIntf
{
public:
    void release() override {}
    QWidget* allocateClassManagementWidget(QWidget*) override { return nullptr; }
    void releaseClassManagementWidget(QWidget*) override {}
    void showClassManagement(QWidget*, int) override {}
    void updateLanguageUI() override {}
    void setClassOpened(bool) override {}
    bool isClassOpened() const override { return false; }
    void pick(const KiruVisionClass& cls) { emit getSelectClass(cls); }
};

// Draws a plain face on a coloured ground and returns it as JPEG bytes. The seed sets the hue
// modulo 360: seed 1 gives 37, seed 10 gives 370 - 360 = 10.
QByteArray headShot(int seed)
{
    QImage image(640, 480, QImage::Format_RGB32);
    image.fill(QColor::fromHsv((seed * 37) % 360, 90, 220));
    QPainter painter(&image);
    painter.setBrush(QColor(240, 205, 170));
    painter.drawEllipse(QRect(220, 100, 200, 260));
    // The painter has to let go of the image before it is saved.
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 90);
    return bytes;
}

bool serveUntil(const std::function<bool()>& done, int timeoutMs)
{
    return StudentDevice::waitUntil(done, timeoutMs);
}
} // namespace

int main(int argc, char** argv)
{
    PrivateNetwork::enter();
    QTemporaryDir scratch;
    // Set before the application and the database are created, so both find the scratch folders.
    for (const char* var : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "TMPDIR"}) {
        const QString dir = scratch.path() + QLatin1Char('/') + QLatin1String(var);
        QDir().mkpath(dir);
        qputenv(var, dir.toUtf8());
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!PrivateNetwork::problem().isEmpty()) {
        std::printf("needs a private network namespace: %s\n", qPrintable(PrivateNetwork::problem()));
        return 0;
    }
    const int count = argc > 1 ? std::atoi(argv[1]) : 60;

    KiruVisionClassDBManagerIntf* db = acquireClassDBManager();
    KiruVisionClass cls;
    cls.subject = QStringLiteral("Bench");
    db->createClass(cls);
    // One student more than there are devices: with 60 devices, b61 has no device and serves the
    // anchor measurement.
    for (int n = 1; n <= count + 1; ++n) {
        KiruVisionStudent s;
        s.studentId = QStringLiteral("b%1").arg(n);
        s.firstName = QStringLiteral("Student %1").arg(n);
        db->createStudent(s);
        db->joinClass(s, cls);
    }
    QList<KiruVisionClass> classes;
    db->queryAvailableClasses(classes, true, KiruVisionClass::CidAscending);

    // Declared before the panel, which gets a pointer to it, and so destroyed after it.
    NoClassWindows windows;
    ClassViewServices services;
    services.classManagement = &windows;
    ClassPanelWidgetImpl panel(nullptr, services);
    panel.resize(360, 900);
    panel.show();
    // The signal reaches just the receivers connected by now, so the panel has to exist before the
    // class is picked.
    windows.pick(classes.value(0));
    ClassViewWidget* canvas = panel.view()->classViewWidget();

    const QByteArray shot = headShot(1);
    // Counts the tiles whose student has a crop width of 160, the mark of a stored head shot here.
    // The spare student's tile is among them, so a finished run gives count + 1.
    auto facesFromHeadShots = [&] {
        int n = 0;
        for (ClassGraphicsItem* tile : canvas->studentTiles())
            n += tile->getStudentData().cropWidth == 160 ? 1 : 0;
        return n;
    };

    // The anchor: one head shot stored with nothing else going on (the
    // spare student b<count+1>, reported as the class centre would).
    QElapsedTimer clock;
    ClassCenterIntf* centre = acquireClassCenter();
    QImage decoded;
    decoded.loadFromData(shot, "JPG");
    // The spare student stays checked in, which is why the online counts below are one higher than
    // the number of devices.
    canvas->studentCheckedIn(QStringLiteral("b%1").arg(count + 1));
    // The picture is decoded before the clock starts, so the anchor holds the storing and the
    // events it leaves pending, not the JPEG decoding.
    clock.start();
    canvas->receiveHeadImage(QStringLiteral("b%1").arg(count + 1), decoded, 5000, 40, 40);
    app.processEvents();
    const double anchorMs = clock.nsecsElapsed() / 1e6;

    QThread devicesThread;
    QObject devicesContext;
    devicesContext.moveToThread(&devicesThread);
    devicesThread.start();
    QList<StudentDevice*> devices;
    // Raised on the devices' thread and read on the GUI thread.
    std::atomic<int> admitted{0};
    QMetaObject::invokeMethod(
        &devicesContext,
        [&] {
            for (int n = 1; n <= count; ++n) {
                StudentDevice::Plan plan;
                plan.studentId = QStringLiteral("b%1").arg(n);
                auto* d = new StudentDevice(plan);
                QObject::connect(d, &StudentDevice::admitted, d, [&admitted] { ++admitted; });
                devices << d;
                d->connectTo(QHostAddress(QHostAddress::LocalHost), 3669);
            }
        },
        Qt::BlockingQueuedConnection);
    // Waits for both views of the check-in, the devices' and the page's, so that no late check-in
    // falls into the lag measurement.
    serveUntil([&] { return admitted == count && canvas->onlineCount() == count + 1; }, 60000);
    std::printf("check-in: %d of %d devices online\n", canvas->onlineCount() - 1, count);

    QList<qint64> lags;
    QElapsedTimer lagClock;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    probe.setInterval(10);
    QObject::connect(&probe, &QTimer::timeout, &app, [&] {
        // Microseconds beyond the 10 ms interval: a tick after 13,500 counts as 3,500, and an
        // early one after 9,800 counts as 0.
        lags << std::max<qint64>(0, lagClock.nsecsElapsed() / 1000 - 10000);
        lagClock.restart();
    });
    // Started before the timer, so the first tick has a starting point too.
    lagClock.start();
    probe.start();
    clock.restart();
    // Queued, not blocking: the GUI thread must be free to take the pictures while the devices
    // send. A blocking call would itself show up as lag. The captured list and bytes live until
    // after the devices are deleted.
    QMetaObject::invokeMethod(&devicesContext, [&] {
        quint32 id = 1;
        for (StudentDevice* d : std::as_const(devices))
            d->pushPicture(id++, shot, 8192, 0, 5000, 40, 40);
    });
    const bool all = serveUntil([&] { return facesFromHeadShots() == count + 1; }, 120000);
    const qint64 totalMs = clock.elapsed();
    probe.stop();
    // Sorted, so the last entry is the worst lag and the percentile is a plain index: 250 ticks
    // give int(247.5) = 247.
    std::sort(lags.begin(), lags.end());
    const double worstMs = lags.isEmpty() ? 0 : lags.last() / 1000.0;
    const double p99Ms = lags.isEmpty() ? 0 : lags.at(qMin(lags.size() - 1, int(lags.size() * 0.99))) / 1000.0;
    std::printf("head shots: %d of %d stored as profile photos in %lld ms%s\n", facesFromHeadShots() - 1, count,
                totalMs, all ? "" : " (timed out)");
    std::printf("GUI thread lag of a 10 ms timer: worst %.1f ms, p99 %.1f ms over %d ticks\n", worstMs, p99Ms,
                int(lags.size()));
    std::printf("anchor, one head shot stored alone: %.1f ms; worst stall / anchor = %.2f\n", anchorMs,
                anchorMs > 0 ? worstMs / anchorMs : 0.0);

    // Runs behind the queued pushes on the same thread, and before quit(), while that thread can
    // still answer a blocking call.
    QMetaObject::invokeMethod(&devicesContext, [&] { qDeleteAll(devices); }, Qt::BlockingQueuedConnection);
    devicesThread.quit();
    devicesThread.wait();
    centre->release();
    return all ? 0 : 1;
}
