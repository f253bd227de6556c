/*
 * Turns the requested mode into an argument list, starts the updater with it and returns the
 * result to the caller, with a log line when the start fails.
 */
#include "UpdaterLaunch.h"

#include "KiruMacSystem.h"
#include "ModuleLogs.h"
#include "SuitePaths.h"

#include <QStringList>

namespace UpdaterLaunch {

int launchFreshet(Mode mode)
{
    static const QString program = QStringLiteral("freshet");
    QStringList arguments{QStringLiteral("KiruVision")};
    if (mode == Mode::Stealth)
        arguments << QStringLiteral("inStealth");
    const int result = osalLunchProgram(program, arguments);
    // The launch call takes the bare name; the full path is worked out for the log line alone.
    if (result < 0)
        _visionWidgetLog::log(2, "Launch program failed. Path: %s",
                              qUtf8Printable(SuitePaths::siblingProgram(program)));
    return result;
}

}
