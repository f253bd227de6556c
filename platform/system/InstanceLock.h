#pragma once
// Taking a per-user lock file (QLockFile) so that only a live holder counts
// as "another instance".

#include <QString>

class QLockFile;

enum class OsalLockResult {
    Locked,        // the lock is ours
    HeldElsewhere, // another live process holds it: another instance runs
    Failed,        // the lock file could not be made or read: tell the user
};

// An empty or unreadable lock file younger than this may be one another
// process is writing this moment: it counts as held.
constexpr int FreshLockFileMs = 1000;

// Tries `lock` (the lock file at `path`) once, without waiting. A lock whose
// holder died is taken over (QLockFile checks the process); so is an empty
// or unreadable lock file older than FreshLockFileMs, which a kill while it
// was being written leaves and which no live process can hold. `error`
// (optional) says why on Failed.
OsalLockResult takeInstanceLock(QLockFile& lock, const QString& path, QString* error = nullptr);
