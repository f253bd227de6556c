// 1. The Padlens page filled with 256 recorded and 8 present wireless
//    cameras (the simulator on a thread of its own), against the bare work
//    underneath: reading the 256 entries with QSettings plus getCameraList.
//    Goal: at most 2 times the bare read.
// 2. The worst stall of the GUI thread while an IP search waits for a
//    camera that takes the connection and never answers, until the page's
//    time-out. Goal: under 50 ms.
// Runs offscreen with its own HOME and XDG folders. Argument: rounds of the
// first measurement (default 20).
#include "CameraConstants.h"
#include "KiruVisionCameraBase.h"
#include "PadlensPage.h"
#include "PadlensSettingFile.h"
#include "SimulatorThread.h"
#include "ui_SettingDialog.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
void process(int ms)
{
    QDeadlineTimer until(ms);
    while (!until.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}
}

int main(int argc, char** argv)
{
    QTemporaryDir scratch;
    for (const char* var : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "TMPDIR"})
        qputenv(var, (scratch.path() + QLatin1Char('/') + QLatin1String(var)).toUtf8());
    const QString runtime = scratch.path() + QStringLiteral("/runtime");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 20;

    SimulatorThread simulator;
    simulator.listenDiscovery();
    for (int i = 1; i <= 8; ++i)
        simulator.addCamera(QStringLiteral("id=02:4B:00:00:01:%1,name=Room %2").arg(i, 2, 16, QLatin1Char('0')).arg(i));
    qputenv("KIRU_CAMERA_BACKEND", "wireless");
    qputenv("KIRU_WIRELESS_DISCOVERY", QByteArray("127.0.0.1:") + QByteArray::number(simulator.discoveryPort()));

    PadlensSettingFile file;
    QDir().mkpath(QFileInfo(file.path()).absolutePath());
    {
        QSettings settings(file.path(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("FavoritePadlens/Total"), 256);
        for (int n = 1; n <= 256; ++n) {
            settings.beginGroup(QStringLiteral("Padlens_%1").arg(n));
            settings.setValue(QStringLiteral("Name"), QStringLiteral("Classroom %1").arg(n));
            settings.setValue(QStringLiteral("IP"), QStringLiteral("10.1.%1.%2").arg(n / 200).arg(n % 200 + 1));
            settings.setValue(QStringLiteral("PadlensMac"), QStringLiteral("02:4B:00:00:02:%1").arg(n % 256, 2, 16, QLatin1Char('0')));
            settings.endGroup();
        }
    }

    KiruVisionCameraBase* base = acquireKiruVisionCameraBaseImpl(QString());
    QDeadlineTimer found(10000);
    while (base->getCameraList(KiruCamera::KindWirelessCamera).size() < 8 && !found.hasExpired())
        process(20);
    if (base->getCameraList(KiruCamera::KindWirelessCamera).size() < 8) {
        std::fprintf(stderr, "the simulated cameras were not found\n");
        return 1;
    }

    QDialog host;
    Ui::SettingDialog ui;
    ui.setupUi(&host);
    // Fills the table and answers the time that took; the page is then
    // taken down again (not timed).
    auto fill = [&](int* rows) {
        QElapsedTimer clock;
        clock.start();
        auto* page = new PadlensPage(&ui, &host, base, file);
        const double ms = clock.nsecsElapsed() / 1e6;
        *rows = ui.padlensTable->rowCount();
        delete page;
        ui.padlensTable->setRowCount(0);
        // As between two openings of the options: the event loop has run.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return ms;
    };
    auto bare = [&] {
        QSettings settings(file.path(), QSettings::IniFormat);
        const int total = settings.value(QStringLiteral("FavoritePadlens/Total")).toInt();
        int read = 0;
        for (int n = 1; n <= total; ++n) {
            settings.beginGroup(QStringLiteral("Padlens_%1").arg(n));
            read += !settings.value(QStringLiteral("PadlensMac")).toString().isEmpty();
            read += settings.value(QStringLiteral("Name")).toString().size() > 0;
            settings.endGroup();
        }
        return read + int(base->getCameraList(KiruCamera::KindWirelessCamera).size());
    };
    int rows = 0;
    fill(&rows);
    bare();
    std::vector<double> pageMs, bareMs;
    for (int i = 0; i < rounds; ++i) {
        pageMs.push_back(fill(&rows));
        QElapsedTimer clock;
        clock.start();
        bare();
        bareMs.push_back(clock.nsecsElapsed() / 1e6);
    }
    const double p = median(pageMs);
    const double b = median(bareMs);
    std::printf("Padlens page with %d rows: %.2f ms, bare read %.2f ms, ratio %.2f (goal <= 2), median of %d\n", rows,
                p, b, p / b, rounds);

    // A camera address that takes the connection and never greets.
    QTcpServer silent;
    QString host4;
    for (int attempt = 0; attempt < 20 && host4.isEmpty(); ++attempt) {
        const QString candidate = QStringLiteral("127.77.%1.%2").arg(attempt).arg(9);
        if (silent.listen(QHostAddress(candidate), 5150))
            host4 = candidate;
    }
    auto* page = new PadlensPage(&ui, &host, base, file);
    page->setSearchTimeout(2000);
    QElapsedTimer gap;
    qint64 worstNs = 0;
    QTimer ticker;
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        worstNs = std::max(worstNs, gap.nsecsElapsed());
        gap.restart();
    });
    ticker.start();
    gap.start();
    page->searchPadlensByIp(host4);
    while (page->isSearching())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    ticker.stop();
    std::printf("worst GUI stall during a search that timed out: %.1f ms (goal < 50 ms)\n", worstNs / 1e6);
    delete page;
    base->release();
    return 0;
}
