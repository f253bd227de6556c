/*
 * Wraps one QLockFile, taken through takeInstanceLock() and given back by unlock() or on
 * destruction.
 */
#include "KiruInterProcessLock.h"

#include "InstanceLock.h"
#include "SuitePaths.h"

#include <QLockFile>

KiruInterProcessLock::KiruInterProcessLock(const QString& name)
    : m_path(SuitePaths::lockFilePath(name))
    , m_file(std::make_unique<QLockFile>(m_path))
{
    m_file->setStaleLockTime(0);
}

KiruInterProcessLock::~KiruInterProcessLock() = default;

bool KiruInterProcessLock::lock()
{
    // A lock already held answers true without trying the file a second time.
    return m_file->isLocked() || takeInstanceLock(*m_file, m_path) == OsalLockResult::Locked;
}

void KiruInterProcessLock::unlock()
{
    if (m_file->isLocked())
        m_file->unlock();
}
