/*
 * Runs a one-window program that allows a single instance: it creates the Qt application, takes a
 * named lock, shows a label and stays in the event loop. The exit code is 0 for a quiet start or a
 * lock held elsewhere, 1 when the lock fails for another reason, and otherwise the event loop's
 * own code.
 */
#include "PlaceholderProgram.h"

#include "KiruMacSystem.h"
#include "Prompt.h"
#include "SuiteVersion.h"
#include "TerminationSignals.h"

#include <QApplication>
#include <QLabel>

#include <memory>

int runPlaceholderProgram(int argc, char** argv, const QString& title, const QString& lockName,
                          const QString& quietArgument)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(title);
    QApplication::setApplicationVersion(QStringLiteral(SUITE_VERSION_STRING));
    // An empty quietArgument, the default, turns this check off; without the first test an empty
    // command-line argument would match it.
    if (!quietArgument.isEmpty() && QApplication::arguments().contains(quietArgument))
        return 0;
    // Before the lock: a SIGTERM that comes as soon as the lock exists is
    // handled once the event loop runs, never the default kill.
    installQuitOnTerminationSignals();
    OsalLockResult lockResult = OsalLockResult::Failed;
    QString lockError;
    OsalIpcHandle lock = osalIpcLock(lockName, &lockResult, &lockError);
    if (!lock && lockResult == OsalLockResult::HeldElsewhere)
        return 0; // another instance runs
    // Reached when the lock failed for a reason other than a running instance, so the user is told
    // why.
    if (!lock) {
        Prompt::critical(nullptr, title,
                         QApplication::translate("PlaceholderProgram", "%1 cannot start: %2").arg(title, lockError));
        return 1;
    }
    QLabel window(QApplication::translate("PlaceholderProgram", "%1 %2 is not available in this version yet.")
                      .arg(title, QStringLiteral(SUITE_VERSION_STRING)));
    window.setWindowTitle(title);
    window.setAlignment(Qt::AlignCenter);
    window.setMargin(24);
    window.show();
    const int exitCode = QApplication::exec();
    // Released after the loop ends, so the lock covers the whole time the window can be used.
    osalIpcUnlock(lock);
    return exitCode;
}
