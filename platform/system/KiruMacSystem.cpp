/*
 * Offers lock handles on top of takeInstanceLock() and detached launches through the
 * ProgramLauncher in force.
 */
#include "KiruMacSystem.h"

#include "ProgramLauncher.h"
#include "SuitePaths.h"

#include <QLockFile>

#include <memory>

OsalIpcHandle osalIpcLock(const QString& name, OsalLockResult* result, QString* error)
{
    const QString path = SuitePaths::lockFilePath(name);
    auto lock = std::make_unique<QLockFile>(path);
    const OsalLockResult outcome = takeInstanceLock(*lock, path, error);
    if (result)
        *result = outcome;
    // On success the caller owns the QLockFile and must hand it to osalIpcUnlock(); otherwise the
    // unique_ptr deletes it here.
    return outcome == OsalLockResult::Locked ? lock.release() : nullptr;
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
