#pragma once
// Files that hold account data: 0600 in a 0700 folder.

#include <QString>

namespace PrivateFiles {
// Makes the folder of `path` private (0700, created when missing) and the
// file itself 0600 (created empty when missing), so that a writer that
// replaces it (QSettings, QSaveFile) keeps those rights. False when either
// cannot be done.
bool prepare(const QString& path);
}
