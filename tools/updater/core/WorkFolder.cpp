/*
 * Names the work folder and the marker file, deletes folder trees, and decides whether a quiet
 * check is due. Both paths come from SuitePaths::privateTempFolder() and are empty when it is,
 * which lastRun() and touchMarker() accept. The marker's modification time carries the date, not
 * its content: touchMarker() renews it, lastRun() reads it and stealthDue() compares it with
 * today.
 */
#include "WorkFolder.h"

#include "SuitePaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace WorkFolder {

QString workFolder()
{
    const QString temp = SuitePaths::privateTempFolder();
    return temp.isEmpty() ? QString() : temp + QStringLiteral("/VelorUpdater/");
}

QString markerFile()
{
    const QString temp = SuitePaths::privateTempFolder();
    return temp.isEmpty() ? QString() : temp + QStringLiteral("/velorupdaterlastrun.txt");
}

bool deleteDir(const QString& path, int recreate)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    struct stat st {};
    const QByteArray native = QFile::encodeName(absolute);
    if (::lstat(native.constData(), &st) != 0) {
        if (recreate)
            QDir().mkpath(absolute);
        return true;
    }
    if (!S_ISDIR(st.st_mode)) {
        // A link (or a file) where the folder should be: removed as itself,
        // never followed.
        if (!QFile::remove(absolute))
            return false;
        if (recreate)
            QDir().mkpath(absolute);
        return true;
    }
    const QDir folder(absolute);
    const QFileInfoList entries =
        folder.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    // isDir() is also true for a link to a folder, so isSymLink() keeps the recursion out of the
    // link's target. A failure in a subfolder is not returned here, but the subfolder then remains
    // and rmdir() below fails.
    for (const QFileInfo& entry : entries) {
        if (entry.isDir() && !entry.isSymLink())
            deleteDir(entry.absoluteFilePath(), 0);
    }
    for (const QFileInfo& entry : entries) {
        if ((entry.isDir() && !entry.isSymLink()))
            continue;
        if (!QFile::remove(entry.absoluteFilePath()))
            return false;
    }
    if (!folder.rmdir(absolute))
        return false;
    if (recreate)
        QDir().mkpath(absolute);
    return true;
}

QDateTime lastRun(const QString& marker, const QDateTime& now)
{
    const QFileInfo info(marker);
    if (!marker.isEmpty() && info.exists())
        return info.lastModified();
    // One day back makes stealthDue() true, so a first start runs the check.
    return now.addDays(-1);
}

bool stealthDue(const QDateTime& lastRun, const QDateTime& now)
{
    // Calendar days count, not hours: from 23:50 to 00:10 is one day and due, from 00:10 to 23:50
    // is zero and not. A marker dated in the future gives a negative number, so it is not due
    // either.
    return lastRun.toLocalTime().daysTo(now.toLocalTime()) > 0;
}

void touchMarker(const QString& marker)
{
    if (marker.isEmpty())
        return;
    QFile file(marker);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write("a", 1);
}

}
