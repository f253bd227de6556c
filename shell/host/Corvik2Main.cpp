/*
 * Carries the program from start-up to its exit code: it takes a single-instance lock, opens the
 * log, builds and centres the main window, and runs the event loop. The lock comes before any work
 * on the log folder, so a second instance leaves without cleaning or writing logs there. After the
 * loop the log is closed first, then the window is destroyed, and the lock is given back last.
 */
#include "Corvik2Main.h"

#include "AccessibleNames.h"
#include "AutoSerialFileLogger.h"
#include "KiruMacSystem.h"
#include "KiruVision.h"
#include "LogHousekeeping.h"
#include "LogSystem.h"
#include "ModuleLogs.h"
#include "Prompt.h"
#include "SuitePaths.h"
#include "SuiteVersion.h"
#include "TerminationSignals.h"
#include "VendorFonts.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QScreen>

#include <memory>

void centerOnAvailableArea(QWidget* window)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || !window)
        return;
    // The frame rectangle includes title bar and borders, and move() places that same frame, so
    // both speak of one rectangle. A 900x600 frame on a 1920x1040 area starts at about x 510, y
    // 220.
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

int runCorvik2(int argc, char** argv)
{
    // Declared first, so it is destroyed after the other locals: widgets must not outlive the
    // QApplication.
    auto app = std::make_unique<QApplication>(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Corvik2"));
    QApplication::setApplicationVersion(QStringLiteral(SUITE_VERSION_STRING));
    AccessibleNames::install(app.get());
    // Before the lock: a SIGTERM during start-up is handled once the event
    // loop runs (the orderly shutdown), never the default kill.
    installQuitOnTerminationSignals();

    OsalLockResult lockResult = OsalLockResult::Failed;
    QString lockError;
    OsalIpcHandle lock = osalIpcLock(QStringLiteral("Corvik2"), &lockResult, &lockError);
    if (!lock && lockResult == OsalLockResult::HeldElsewhere)
        return 0; // another instance runs: leave without a trace
    if (!lock) {
        // Not another instance: the teacher must hear why nothing opens.
        qWarning("Corvik2 cannot take its instance lock: %s", qUtf8Printable(lockError));
        Prompt::critical(nullptr, QStringLiteral("Corvik2"),
                         QCoreApplication::translate("Corvik2Main", "Corvik2 cannot start: %1").arg(lockError));
        return 1;
    }

    LogSystem* logSystem = LogSystem::getSysLogSystem();
    const QString logFolder = SuitePaths::logFolder();
    QDir().mkpath(logFolder);
    cleanLogFiles(QStringLiteral("Corvik2-"));

    auto logger = std::make_unique<AutoSerialFileLogger>(logFolder + QStringLiteral("Corvik2-YYMMDD-999.log"));
    logSystem->setLogLevel(4);
    logSystem->setLogger(logger.get());
    logSystem->startLog();
    _visionWidgetLog::log(4, "Corvik2 %s started.", SUITE_VERSION_STRING);

    mapVendorFonts();
    // KiruVision ends the loop itself, a moment after an accepted close. With Qt's default the
    // loop could end as the window closes, before the module host is released.
    QApplication::setQuitOnLastWindowClosed(false);

    auto window = std::make_unique<KiruVision>();
    window->setWindowTitle(QStringLiteral("Corvik2"));
    window->show();
    window->resize(909, 600);
    // Runs after resize(), because a later resize keeps the top left corner and would move the
    // centre.
    centerOnAvailableArea(window.get());

    const int exitCode = QApplication::exec();

    _visionWidgetLog::log(4, "Corvik2 stopped with exit code %d.", exitCode);
    logSystem->stopLog();
    // The log system was given a bare pointer, so it must let go of the logger before reset()
    // destroys it.
    logSystem->setLogger(nullptr);
    logger.reset();
    window.reset();
    osalIpcUnlock(lock);
    return exitCode;
}
