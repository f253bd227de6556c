/*
 * Keeps one shared count for the process, which begin() resets and step() advances, signalling
 * each change.
 */
#include "PackageProgress.h"

PackageProgress* PackageProgress::instance()
{
    static PackageProgress progress;
    return &progress;
}

void PackageProgress::begin(qint64 total)
{
    m_done = 0;
    m_total = std::max<qint64>(0, total);
    emit progressed(m_done, m_total);
}

void PackageProgress::step(qint64 count)
{
    m_done += count;
    // An eleventh step of 10 raises the total to 11; an unknown total stays 0.
    if (m_total > 0 && m_done > m_total)
        m_total = m_done;
    emit progressed(m_done, m_total);
}

void PackageProgress::finish()
{
    emit finished();
}
