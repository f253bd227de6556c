/*
 * Appends lines as UTF-8 to a file chosen by the clock's date. write() drives everything: it takes
 * the lock, calls openFor() when no file is open or the date has changed, and flushes after the
 * line. openFor() relies on that lock being held already.
 */
#include "AutoSerialFileLogger.h"

#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>

AutoSerialFileLogger::AutoSerialFileLogger(const QString& pattern, Clock clock)
    : m_pattern(pattern)
    , m_clock(clock ? std::move(clock) : Clock([] { return QDateTime::currentDateTime(); }))
{
}

AutoSerialFileLogger::~AutoSerialFileLogger()
{
    QMutexLocker lock(&m_mutex);
    m_file.close();
}

bool AutoSerialFileLogger::openFor(const QDate& date)
{
    m_file.close();
    QString dated = m_pattern;
    dated.replace(QStringLiteral("YYMMDD"), date.toString(QStringLiteral("yyMMdd")));
    QDir().mkpath(QFileInfo(dated).absolutePath());
    for (int serial = 1; serial <= 999; ++serial) {
        QString name = dated;
        name.replace(QStringLiteral("999"), QStringLiteral("%1").arg(serial, 3, 10, QLatin1Char('0')));
        // Serial 999 is taken even when its file exists, so once all numbers are used, lines are
        // appended to that last file.
        if (QFileInfo::exists(name) && serial < 999)
            continue;
        m_file.setFileName(name);
        if (m_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
            m_fileDate = date;
            return true;
        }
        return false;
    }
    return false;
}

void AutoSerialFileLogger::write(const QString& line)
{
    QMutexLocker lock(&m_mutex);
    const QDate today = m_clock().date();
    if (!m_file.isOpen() || today != m_fileDate) {
        // The line is dropped, but the file stays closed, so the next write tries again.
        if (!openFor(today))
            return;
    }
    QByteArray bytes = line.toUtf8();
    bytes.append('\n');
    m_file.write(bytes);
    m_file.flush();
}

QString AutoSerialFileLogger::currentFileName() const
{
    QMutexLocker lock(&m_mutex);
    return m_file.isOpen() ? m_file.fileName() : QString();
}
