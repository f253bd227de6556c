#pragma once

#include "SysLogger.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QMutex>

#include <functional>

// Writes lines to dated, numbered files. The pattern's "YYMMDD" becomes the
// date (yymmdd) and "999" a three-digit serial, the first one not yet used
// that day, so every run starts its own file. A new file begins when the date
// changes. Safe to call from any thread.
class AutoSerialFileLogger : public SysLogger
{
public:
    using Clock = std::function<QDateTime()>;

    explicit AutoSerialFileLogger(const QString& pattern, Clock clock = {});
    ~AutoSerialFileLogger() override;

    void write(const QString& line) override;

    // The file currently written; empty before the first line.
    QString currentFileName() const;

private:
    bool openFor(const QDate& date);

    QString m_pattern;
    Clock m_clock;
    mutable QMutex m_mutex;
    QFile m_file;
    QDate m_fileDate;
};
