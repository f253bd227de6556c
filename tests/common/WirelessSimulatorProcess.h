/*
 * Runs the simulator as a child and talks to it line by line: commands go to its stdin and its
 * answers come from its stdout. Answers are read through waitFor, which buffers output in m_lines
 * and hands out one matching line at a time. port looks only in m_seen, which startAndRecord
 * fills, so after a plain start it finds nothing.
 */
#pragma once
// The wireless-camera simulator (kiru-wirelesscam-sim) as a child process,
// driven through its stdin and stdout. The test target defines
// WIRELESSCAM_SIM_PATH.

#include <QDeadlineTimer>
#include <QProcess>
#include <QString>
#include <QStringList>

class WirelessSimulatorProcess
{
public:
    bool start(const QStringList& cameras)
    {
        QStringList args;
        for (const QString& c : cameras)
            args << QStringLiteral("--camera") << c;
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.start(QStringLiteral(WIRELESSCAM_SIM_PATH), args);
        if (!m_process.waitForStarted(5000))
            return false;
        return !waitFor(QStringLiteral("READY")).isEmpty();
    }

    // The next output line starting with `prefix` (earlier lines are kept).
    QString waitFor(const QString& prefix)
    {
        // The 10 seconds cover the whole wait. Buffered lines are searched before the limit is
        // tested; an empty result means timeout or a process that no longer runs.
        QDeadlineTimer deadline(10000);
        for (;;) {
            for (int i = 0; i < m_lines.size(); ++i)
                if (m_lines[i].startsWith(prefix))
                    return m_lines.takeAt(i);
            if (deadline.hasExpired() || m_process.state() != QProcess::Running)
                return {};
            m_process.waitForReadyRead(100);
            while (m_process.canReadLine())
                m_lines << QString::fromUtf8(m_process.readLine()).trimmed();
        }
    }

    // With key "x" and id "a", a recorded line "CAMERA id=a x=5000" gives 5000; 0 means that no
    // line matched.
    quint16 port(const QString& key, const QString& id = QString())
    {
        for (const QString& line : std::as_const(m_seen))
            if (id.isEmpty() || line.contains(QStringLiteral("id=") + id))
                for (const QString& word : line.split(QLatin1Char(' ')))
                    if (word.startsWith(key + QLatin1Char('=')))
                        return quint16(word.section(QLatin1Char('='), 1).toUInt());
        return 0;
    }

    bool startAndRecord(const QStringList& cameras)
    {
        if (!start(cameras))
            return false;
        m_seen << waitFor(QStringLiteral("DISCOVERY"));
        for (int i = 0; i < cameras.size(); ++i)
            m_seen << waitFor(QStringLiteral("CAMERA"));
        return true;
    }

    bool command(const QString& line)
    {
        m_process.write((line + QLatin1Char('\n')).toUtf8());
        // waitFor matches a prefix, so the comparison refuses a longer line: "DONE add 10" does
        // not confirm "add 1".
        return waitFor(QStringLiteral("DONE ") + line) == QStringLiteral("DONE ") + line;
    }

    void kill()
    {
        m_process.kill();
        m_process.waitForFinished(5000);
    }

    ~WirelessSimulatorProcess()
    {
        // A running child gets 3 seconds to quit by itself before it is killed.
        if (m_process.state() != QProcess::NotRunning) {
            m_process.write("quit\n");
            if (!m_process.waitForFinished(3000))
                kill();
        }
    }

    QStringList m_seen;

private:
    QProcess m_process;
    QStringList m_lines;
};

