#pragma once
// Files that hold account data: 0600 in a 0700 folder.

#include <QString>

#include <functional>

class QSettings;

namespace PrivateFiles {
// Makes the folder of `path` private (0700, created when missing) and the
// file itself 0600 (created empty when missing), so that a writer that
// replaces it (QSettings, QSaveFile) keeps those rights. False when either
// cannot be done.
bool prepare(const QString& path);

// Writes an INI file whole: `fill` sets the keys of a QSettings on a new
// file beside `path`, which then replaces `path` in one step (a writer killed
// at any moment leaves the old file or the new one), 0600 in a 0700 folder.
// QSettings' own lock file is not used: one left by a killed writer would
// hold the next write for half a minute.
bool writeIni(const QString& path, const std::function<void(QSettings&)>& fill);
}
