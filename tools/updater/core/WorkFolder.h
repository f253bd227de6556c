#pragma once
// Freshet's folders and its once-a-day rule: the working folder and the
// last-run marker live in the suite's private temporary folder.

#include <QDateTime>
#include <QString>

namespace WorkFolder {

// "<private temp>/VelorUpdater/" and "<private temp>/velorupdaterlastrun.txt";
// empty when the private temporary folder cannot be had.
QString workFolder();
QString markerFile();

// Deletes the folder `path` with everything in it, never following a link
// (a link is removed as a link); makes it again, empty, when `recreate` is
// non-zero. True when the folder was gone or has been deleted; false when a
// file or the folder itself could not be removed.
bool deleteDir(const QString& path, int recreate);

// When the last run happened: the marker's modification time, or a day
// before `now` without a marker.
QDateTime lastRun(const QString& marker, const QDateTime& now);

// A quiet start-up check runs when the last run lies on an earlier calendar
// day (local time) than `now`.
bool stealthDue(const QDateTime& lastRun, const QDateTime& now);

// Rewrites the marker with the one byte "a".
void touchMarker(const QString& marker);

}
