/*
 * Starts a Python child in the constructor, with Options turned into its arguments, and blocks
 * until the child prints its port. That port is the sign of success: isRunning(), port() and
 * server() all read it, and it stays 0 when the start fails. The destructor ends the child, first
 * by closing its input and then by force.
 */
#pragma once
// A pyftpdlib server on 127.0.0.1 for tests (tools/testing/ftpserver):
// plain, with explicit TLS, or throttled. It stops when this object goes
// (its standard input closes) or after its lifetime.

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

class LocalFtpServer
{
public:
    struct Options
    {
        QString root;
        QString user = QStringLiteral("teacher");
        QString password = QStringLiteral("secret");
        QString certificate; // with key: explicit TLS
        QString key;
        int throttleBytesPerSecond = 0;
        QStringList readOnlyFolders;
        QStringList silentCommands; // read and never answered
    };

    static Options at(const QString& root)
    {
        Options options;
        options.root = root;
        return options;
    }

    static QString script() { return QStringLiteral(KIRU_FTP_SERVER_SCRIPT); }
    // Debian's interpreter: it is the one that has pyftpdlib.
    static QString python() { return QStringLiteral("/usr/bin/python3"); }

    static bool makeCertificates(const QString& folder)
    {
        return QProcess::execute(python(), {script(), QStringLiteral("--make-certs"), folder}) == 0;
    }

    explicit LocalFtpServer(const Options& options)
    {
        QDir().mkpath(options.root);
        QStringList args{script(), QStringLiteral("--root"), options.root, QStringLiteral("--user"), options.user,
                         QStringLiteral("--password"), options.password, QStringLiteral("--lifetime"),
                         QStringLiteral("300")};
        // The certificate alone decides: a key without one leaves TLS off.
        if (!options.certificate.isEmpty())
            args << QStringLiteral("--tls") << options.certificate << options.key;
        if (options.throttleBytesPerSecond > 0)
            args << QStringLiteral("--throttle") << QString::number(options.throttleBytesPerSecond);
        for (const QString& folder : options.readOnlyFolders)
            args << QStringLiteral("--readonly") << folder;
        for (const QString& command : options.silentCommands)
            args << QStringLiteral("--silent") << command;
        // Keeps error output away from the port lines read below, and available to errors().
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.start(python(), args);
        if (!m_process.waitForStarted(10000))
            return;
        // Each wait lasts at most 15 s; a timeout or an exit of the child ends the loop with
        // m_port still 0. The line "PORT 2121" yields 2121 from position 5.
        while (m_port == 0 && m_process.waitForReadyRead(15000)) {
            while (m_process.canReadLine()) {
                const QByteArray line = m_process.readLine().trimmed();
                if (line.startsWith("PORT "))
                    m_port = line.mid(5).toInt();
            }
        }
    }

    ~LocalFtpServer()
    {
        // The child gets 3 s to end by itself. The wait after kill() lets it end before m_process
        // is destroyed.
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(3000)) {
            m_process.kill();
            m_process.waitForFinished(3000);
        }
    }

    bool isRunning() const { return m_port > 0; }
    int port() const { return m_port; }
    QString server() const { return QStringLiteral("127.0.0.1:%1").arg(m_port); }
    // Drains the buffer, so a second call returns just what came since the first.
    QString errors() { return QString::fromLocal8Bit(m_process.readAllStandardError()); }

private:
    QProcess m_process;
    int m_port = 0;
};
