#pragma once
// Puts a finished package at its destination in one step, so that the
// destination holds either nothing new or the whole package, even when the
// program is killed halfway.

#include <QString>

namespace ClassPackages {

enum class MoveResult { Moved, Exists, Failed };

// Flushes `source` to disk and gives it the name `target`. With `replace`
// false an existing file at the target is never replaced (Exists); with
// true it is replaced in one step. Across file systems the file is first
// copied into a hidden file beside the target, flushed, and then renamed;
// `source` is removed once the target holds the package.
MoveResult movePackage(const QString& source, const QString& target, bool replace);

// Flushes the file's data to disk; false when it cannot be opened or synced.
bool syncFile(const QString& path);

} // namespace ClassPackages
