/*
 * Tries the default viewer first and shows a warning only when that reports failure, with wording
 * chosen by what the path is on disk at that moment.
 */
#include "DesktopOpening.h"

#include "PlatformUtils.h"
#include "Prompt.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace DesktopOpening {

QString failureText(const QString& path)
{
    const QFileInfo info(path);
    // A folder is named by its absolute path, a file by its name alone; a path that no longer
    // exists gets the file wording.
    if (info.isDir())
        return QCoreApplication::translate("DesktopOpening",
                                           "No file manager on this computer could open the folder \"%1\".")
            .arg(info.absoluteFilePath());
    return QCoreApplication::translate("DesktopOpening", "No program on this computer could open \"%1\".")
        .arg(info.fileName());
}

bool open(const QString& path)
{
    if (openWithDefaultViewer(path))
        return true;
    Prompt::warning(nullptr, QCoreApplication::applicationName(), failureText(path));
    return false;
}

}
