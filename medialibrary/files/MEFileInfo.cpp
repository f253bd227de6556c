/*
 * Guards path, time and hold count with one mutex; the getters return copies, so no caller reads a
 * value while another thread replaces it.
 */
#include "MEFileInfo.h"

MEFileInfo::MEFileInfo(const QString& path, const QDateTime& lastModified)
    : m_path(path)
    , m_lastModified(lastModified)
{
}

bool MEFileInfo::acquire()
{
    QMutexLocker locker(&m_mutex);
    if (m_references <= 0)
        return false;
    ++m_references;
    return true;
}

void MEFileInfo::release()
{
    // Decided under the lock, acted on after it: the locker must unlock m_mutex before the object
    // that holds the mutex goes.
    bool last = false;
    {
        QMutexLocker locker(&m_mutex);
        last = --m_references < 1;
    }
    if (last)
        delete this;
}

QString MEFileInfo::getFilePath() const
{
    QMutexLocker locker(&m_mutex);
    return m_path;
}

void MEFileInfo::setFilePath(const QString& path)
{
    QMutexLocker locker(&m_mutex);
    m_path = path;
}

QDateTime MEFileInfo::getLastModifiedTime() const
{
    QMutexLocker locker(&m_mutex);
    return m_lastModified;
}

void MEFileInfo::setLastModifiedTime(const QDateTime& time)
{
    QMutexLocker locker(&m_mutex);
    m_lastModified = time;
}
