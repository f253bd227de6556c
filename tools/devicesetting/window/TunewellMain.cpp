#include "TunewellMain.h"

#include "AccessibleNames.h"
#include "KiruMacSystem.h"
#include "SuiteVersion.h"
#include "TerminationSignals.h"
#include "Tunewell.h"
#include "VendorFonts.h"

#include <QApplication>
#include <QPointer>

int runTunewell(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Message boxes carry the program's name as their title.
    QApplication::setApplicationName(QStringLiteral("Tunewell"));
    QApplication::setApplicationVersion(QStringLiteral(SUITE_VERSION_STRING));
    // Before the lock: from the moment the lock shows this instance running,
    // a termination signal must end it in order (lock given back, exit 0).
    installQuitOnTerminationSignals();
    OsalIpcHandle lock = osalIpcLock(QStringLiteral("Tunewell"));
    if (!lock)
        return 0; // another Tunewell runs: no window, no message
    AccessibleNames::install(&app);
    mapVendorFonts();
    QApplication::setQuitOnLastWindowClosed(false); // the window's destructor quits

    QPointer<Tunewell> window = new Tunewell;
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();

    const int exitCode = QApplication::exec();
    // A termination signal ends the loop with the window still open.
    delete window;
    osalIpcUnlock(lock);
    return exitCode;
}
