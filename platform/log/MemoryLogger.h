#pragma once

#include "SysLogger.h"

#include <QMutex>
#include <QStringList>

// Keeps the lines in memory; for tests and diagnostics.
class MemoryLogger : public SysLogger
{
public:
    void write(const QString& line) override;
    QStringList lines() const;
    void clear();

private:
    mutable QMutex m_mutex;
    QStringList m_lines;
};
