/*
 * Filters, formats and forwards log lines to one sink, with a single mutex guarding the threshold,
 * sink, running flag and module list. Nothing is written until a logger is set and startLog() has
 * been called. log() expands the printf arguments and passes the text to logText(), which builds
 * the line.
 */
#include "LogSystem.h"

#include "SysLogger.h"

#include <QDateTime>
#include <QMutexLocker>

LogSystem* LogSystem::getSysLogSystem()
{
    static LogSystem system;
    return &system;
}

void LogSystem::setLogLevel(int level)
{
    QMutexLocker lock(&m_mutex);
    m_level = level;
}

int LogSystem::logLevel() const
{
    QMutexLocker lock(&m_mutex);
    return m_level;
}

void LogSystem::setLogger(SysLogger* logger)
{
    // logText() holds this lock while writing, so once this returns the former sink gets no more
    // calls from here.
    QMutexLocker lock(&m_mutex);
    m_logger = logger;
}

void LogSystem::startLog()
{
    QMutexLocker lock(&m_mutex);
    m_running = true;
}

void LogSystem::stopLog()
{
    QMutexLocker lock(&m_mutex);
    m_running = false;
}

int LogSystem::registerLoggedModule(const QString& name)
{
    if (name.isEmpty())
        return -1;
    QMutexLocker lock(&m_mutex);
    const int existing = m_modules.indexOf(name);
    if (existing >= 0)
        return existing;
    m_modules.append(name);
    return m_modules.size() - 1;
}

QString LogSystem::moduleName(int module) const
{
    QMutexLocker lock(&m_mutex);
    return m_modules.value(module);
}

int LogSystem::log(int module, int level, const char* format, va_list args)
{
    {
        // Spares the formatting of unwanted lines. The lock is released before logText() takes it
        // again, so the check is repeated there.
        QMutexLocker lock(&m_mutex);
        if (!m_running || !m_logger || level > m_level)
            return 0;
    }
    return logText(module, level, QString::vasprintf(format, args));
}

int LogSystem::logText(int module, int level, const QString& text)
{
    QMutexLocker lock(&m_mutex);
    if (!m_running || !m_logger || level > m_level)
        return 0;
    const QString name = m_modules.value(module, QStringLiteral("?"));
    QString body = text;
    // One event, one line: embedded line breaks would split it.
    body.replace(QLatin1Char('\n'), QLatin1Char(' '));
    body.replace(QLatin1Char('\r'), QLatin1Char(' '));
    const QString line = QStringLiteral("%1 [%2] L%3 %4")
                             .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz")),
                                  name)
                             .arg(level)
                             .arg(body);
    // The sink runs with the non-recursive mutex held; a write() that logged through this class
    // would deadlock.
    m_logger->write(line);
    return 1;
}
