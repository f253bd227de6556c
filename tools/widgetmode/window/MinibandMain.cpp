#include "MinibandMain.h"

#include "AccessibleNames.h"
#include "AutoSerialFileLogger.h"
#include "KiruInterProcessLock.h"
#include "LogHousekeeping.h"
#include "LogSystem.h"
#include "ModuleLogs.h"
#include "SuitePaths.h"
#include "SuiteVersion.h"
#include "TerminationSignals.h"
#include "VendorFonts.h"
#include "WidgetModeToolBar.h"

#include <QApplication>
#include <QDir>

#include <memory>

QByteArray minibandPlatform(const QProcessEnvironment& environment)
{
    if (!environment.value(QStringLiteral("QT_QPA_PLATFORM")).isEmpty())
        return {};
    const bool wayland = environment.value(QStringLiteral("XDG_SESSION_TYPE")) == QLatin1String("wayland")
        || !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty();
    if (wayland && !environment.value(QStringLiteral("DISPLAY")).isEmpty())
        return QByteArrayLiteral("xcb");
    return {};
}

int runMiniband(int argc, char** argv)
{
    // 1. The platform first: Qt reads it when the application is made.
    const QByteArray platform = minibandPlatform(QProcessEnvironment::systemEnvironment());
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Miniband"));
    QApplication::setApplicationVersion(QStringLiteral(SUITE_VERSION_STRING));
    // Before the lock: a SIGTERM that comes as soon as the lock exists ends
    // the event loop, never the default kill.
    installQuitOnTerminationSignals();
    // 2.
    KiruInterProcessLock lock(QStringLiteral("Miniband"));
    if (!lock.lock())
        return 0; // another Miniband runs: no window, no log, no message
    AccessibleNames::install(&app);
    mapVendorFonts();

    // 3, 4, 5.
    LogSystem* logSystem = LogSystem::getSysLogSystem();
    const QString logFolder = SuitePaths::logFolder();
    QDir().mkpath(logFolder);
    cleanLogFiles(QStringLiteral("Miniband-"));
    // 6.
    auto logger = std::make_unique<AutoSerialFileLogger>(logFolder + QStringLiteral("Miniband-YYMMDD-999.log"));
    logSystem->setLogLevel(4);
    logSystem->setLogger(logger.get());
    logSystem->startLog();
    _Log::log(4, "Miniband %s started.", SUITE_VERSION_STRING);

    // 7.
    auto toolbar = std::make_unique<WidgetModeToolBar>();
    if (!platform.isEmpty()) {
        // Through XWayland the compositor places managed X11 windows itself
        // (sway centres them, for one); a window that bypasses the window
        // manager stands where it asks, above the others, and takes no focus,
        // which the toolbar never wants.
        toolbar->setWindowFlag(Qt::X11BypassWindowManagerHint);
    }
    toolbar->show();
    toolbar->resize(350, 311);

    // 8. Closing the toolbar, the only window, ends the loop.
    const int exitCode = QApplication::exec();

    // 9.
    toolbar.reset();
    _Log::log(4, "Miniband stopped with exit code %d.", exitCode);
    logSystem->stopLog();
    logSystem->setLogger(nullptr);
    logger.reset();
    lock.unlock();
    return exitCode;
}
