#include "KiruMacSystem.h"

#include "ProgramLauncher.h"
#include "SuitePaths.h"

#include <QLockFile>

OsalIpcHandle osalIpcLock(const QString& name)
{
    auto lock = new QLockFile(SuitePaths::lockFilePath(name));
    // Never stale by age: only a holder that no longer runs frees the lock.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0))
        return lock;
    delete lock;
    return nullptr;
}

void osalIpcUnlock(OsalIpcHandle handle)
{
    if (!handle)
        return;
    handle->unlock();
    delete handle;
}

int osalLunchProgram(const QString& program, const QStringList& arguments)
{
    const QString resolved = SuitePaths::siblingProgram(program);
    return ProgramLauncher::instance()->startDetached(resolved, arguments) ? 0 : -1;
}
