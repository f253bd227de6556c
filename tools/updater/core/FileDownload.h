#pragma once
// One download of the updater into a file of its working folder: the file is
// created new (never through a link or over a file that stays), the data is
// hashed and counted as it arrives, and the transfer ends at its cap, at a
// stall, on a redirect to an address the updater may not use, or when it is
// aborted. A failed download removes its file, so nothing partial is used.

#include <QByteArray>
#include <QFile>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <memory>

class QEventLoop;
class QNetworkAccessManager;
#include <QNetworkReply>

namespace UpdateTrust {
class Sha256;
}

class FileDownload : public QObject
{
    Q_OBJECT
public:
    enum class Result {
        Ok,
        CannotWrite,    // the local file could not be created
        AddressRefused, // not HTTPS (plain HTTP only to the loopback address), or a redirect to one
        Failed,         // network or HTTP error
        Stalled,        // no data for the stall time
        TooLarge,       // more than the cap arrived
        Mismatch,       // size or SHA-256 differ from what the signed list says
        Aborted,        // abort() (the window closed)
    };

    struct Expectation
    {
        // Most bytes accepted; the transfer stops at once beyond it.
        qint64 maxBytes = 0;
        // When not negative: the exact size the file must have.
        qint64 size = -1;
        // When not empty: the SHA-256 (hexadecimal) the file must have.
        QByteArray sha256;
    };

    explicit FileDownload(QNetworkAccessManager& network, QObject* parent = nullptr);
    ~FileDownload() override;

    // Milliseconds without data after which a transfer fails (10000).
    void setStallTimeout(int ms) { m_stallMs = ms; }

    // Fetches `url` into `path` and waits in a local event loop (the window
    // stays live). A file already at `path` is removed first.
    Result fetch(const QUrl& url, const QString& path, const Expectation& expectation);
    // Ends a running fetch with Aborted; its signals reach nobody any more.
    void abort();
    bool isRunning() const { return m_reply != nullptr; }

    // HTTPS with a host, or plain HTTP to 127.0.0.1 or ::1 (the local test site).
    static bool isAllowedAddress(const QUrl& url);
    static const char* describe(Result result);

signals:
    // Bytes so far and the total (-1 when the server does not say).
    void progress(qint64 received, qint64 total);

private slots:
    void httpReadyRead();

private:
    void finish(Result result);

    QNetworkAccessManager& m_network;
    QPointer<QNetworkReply> m_reply;
    QFile m_file;
    QTimer m_stallTimer;
    QEventLoop* m_wait = nullptr;
    std::unique_ptr<UpdateTrust::Sha256> m_hash;
    Expectation m_expectation;
    qint64 m_received = 0;
    int m_stallMs = 10000;
    Result m_result = Result::Ok;
    bool m_done = false;
};
