#include "PlaceholderProgram.h"

#include "KiruMacSystem.h"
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
    if (!quietArgument.isEmpty() && QApplication::arguments().contains(quietArgument))
        return 0;
    OsalIpcHandle lock = osalIpcLock(lockName);
    if (!lock)
        return 0; // another instance runs
    installQuitOnTerminationSignals();
    QLabel window(QApplication::translate("PlaceholderProgram", "%1 %2 is not available in this version yet.")
                      .arg(title, QStringLiteral(SUITE_VERSION_STRING)));
    window.setWindowTitle(title);
    window.setAlignment(Qt::AlignCenter);
    window.setMargin(24);
    window.show();
    const int exitCode = QApplication::exec();
    osalIpcUnlock(lock);
    return exitCode;
}
