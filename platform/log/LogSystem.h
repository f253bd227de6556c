#pragma once

#include <QMutex>
#include <QString>
#include <QStringList>

#include <cstdarg>

class SysLogger;

// The process-wide log system: modules register a name, then write lines at a
// level. A line is written when its level is at or below the threshold.
class LogSystem
{
public:
    enum LogLevel {
        LevelFatal = 1,
        LevelCritical = 2,
        LevelError = 3,
        LevelWarning = 4,
        LevelInfo = 5,
        LevelDebug = 6,
        LevelTrace = 7,
    };

    static LogSystem* getSysLogSystem();

    void setLogLevel(int level);
    int logLevel() const;
    // Selects the sink (not owned); null detaches it.
    void setLogger(SysLogger* logger);
    void startLog();
    void stopLog();

    // A module number for `name` (the same number for the same name), or -1
    // when the name is empty.
    int registerLoggedModule(const QString& name);
    QString moduleName(int module) const;

    // Writes one line for `module`. `format` is a printf-style format that
    // belongs to the program; text from outside goes in as an argument.
    int log(int module, int level, const char* format, va_list args);
    int logText(int module, int level, const QString& text);

private:
    LogSystem() = default;

    mutable QMutex m_mutex;
    SysLogger* m_logger = nullptr;
    bool m_running = false;
    int m_level = LevelWarning;
    QStringList m_modules;
};
