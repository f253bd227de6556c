#pragma once

#include <QString>

// A sink for finished log lines. The log system serialises calls to write().
class SysLogger
{
public:
    virtual ~SysLogger() = default;
    virtual void write(const QString& line) = 0;
};
