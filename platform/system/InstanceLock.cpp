#include "InstanceLock.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLockFile>

OsalLockResult takeInstanceLock(QLockFile& lock, const QString& path, QString* error)
{
    if (path.isEmpty()) {
        if (error)
            *error = QStringLiteral("no folder for lock files (runtime and temporary folders unusable)");
        return OsalLockResult::Failed;
    }
    // Never stale by age: only a holder that no longer runs frees the lock.
    lock.setStaleLockTime(0);
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (lock.tryLock(0))
            return OsalLockResult::Locked;
        if (lock.error() != QLockFile::LockFailedError)
            break;
        qint64 pid = 0;
        QString host;
        QString application;
        // A holder that can be named is alive (QLockFile took over dead ones).
        if (lock.getLockInfo(&pid, &host, &application) && pid > 0)
            return OsalLockResult::HeldElsewhere;
        // Empty or garbled: nobody can hold it (unless it is being written
        // right now). Take it over once.
        const QDateTime written = QFileInfo(path).lastModified();
        if (written.isValid() && written.msecsTo(QDateTime::currentDateTime()) < FreshLockFileMs)
            return OsalLockResult::HeldElsewhere;
        if (!lock.removeStaleLockFile())
            break;
    }
    if (error) {
        switch (lock.error()) {
        case QLockFile::PermissionError:
            *error = QStringLiteral("permission denied");
            break;
        case QLockFile::LockFailedError:
            *error = QStringLiteral("the lock file cannot be taken over");
            break;
        default:
            *error = QStringLiteral("the lock file %1 cannot be created").arg(path);
            break;
        }
    }
    return OsalLockResult::Failed;
}
