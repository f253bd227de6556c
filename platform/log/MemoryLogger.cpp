/*
 * Collects lines in a list under a mutex; readers get their own copy, unaffected by later writes.
 */
#include "MemoryLogger.h"

#include <QMutexLocker>

void MemoryLogger::write(const QString& line)
{
    QMutexLocker lock(&m_mutex);
    m_lines.append(line);
}

QStringList MemoryLogger::lines() const
{
    QMutexLocker lock(&m_mutex);
    return m_lines;
}

void MemoryLogger::clear()
{
    QMutexLocker lock(&m_mutex);
    m_lines.clear();
}
