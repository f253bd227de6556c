/*
 * Walks one folder, not its subfolders, and removes files whose name contains the marker once they
 * are past the age limit.
 */
#include "LogHousekeeping.h"

#include "SuitePaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

bool cleanLogFiles(const QString& marker)
{
    return cleanLogFilesIn(SuitePaths::logFolder(), marker, QDateTime::currentDateTime());
}

bool cleanLogFilesIn(const QString& folder, const QString& marker, const QDateTime& now)
{
    QDir dir(folder);
    if (!dir.exists())
        dir.mkpath(QStringLiteral("."));
    const QFileInfoList files = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo& file : files) {
        if (!file.fileName().contains(marker))
            continue;
        // Counts calendar days, not 24-hour spans: a file dated 30 days back stays, one dated 31
        // days back goes.
        if (file.lastModified().daysTo(now) > LogFileKeepDays)
            QFile::remove(file.absoluteFilePath()); // a file that will not go is skipped
    }
    return true;
}
