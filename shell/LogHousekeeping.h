#pragma once

#include <QDateTime>
#include <QString>

// Deletes the program's own log files older than 30 days from the log folder
// (creating the folder when missing). `marker` is the program's file-name
// part, "Corvik2-" or "Miniband-"; files of other programs stay. Always true.
bool cleanLogFiles(const QString& marker = QStringLiteral("Corvik2-"));

// The same on an explicit folder and clock.
bool cleanLogFilesIn(const QString& folder, const QString& marker, const QDateTime& now);

constexpr int LogFileKeepDays = 30;
