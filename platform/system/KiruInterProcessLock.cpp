#include "KiruInterProcessLock.h"

#include "SuitePaths.h"

#include <QLockFile>

KiruInterProcessLock::KiruInterProcessLock(const QString& name)
    : m_file(std::make_unique<QLockFile>(SuitePaths::lockFilePath(name)))
{
    m_file->setStaleLockTime(0);
}

KiruInterProcessLock::~KiruInterProcessLock() = default;

bool KiruInterProcessLock::lock()
{
    return m_file->isLocked() || m_file->tryLock(0);
}

void KiruInterProcessLock::unlock()
{
    if (m_file->isLocked())
        m_file->unlock();
}
