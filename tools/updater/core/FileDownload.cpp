#include "FileDownload.h"

#include "UpdateTrust.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {
// How much of a download may wait in memory for the disk.
constexpr qint64 ReadBufferBytes = 1024 * 1024;
}

FileDownload::FileDownload(QNetworkAccessManager& network, QObject* parent)
    : QObject(parent)
    , m_network(network)
{
    m_stallTimer.setSingleShot(true);
    connect(&m_stallTimer, &QTimer::timeout, this, [this] { finish(Result::Stalled); });
}

FileDownload::~FileDownload()
{
    abort();
}

bool FileDownload::isAllowedAddress(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    if (scheme != QLatin1String("http"))
        return false;
    const QHostAddress host(url.host());
    return host == QHostAddress(QHostAddress::LocalHost) || host == QHostAddress(QHostAddress::LocalHostIPv6);
}

const char* FileDownload::describe(Result result)
{
    switch (result) {
    case Result::Ok: return "done";
    case Result::CannotWrite: return "the local file cannot be created";
    case Result::AddressRefused: return "the address is not allowed (HTTPS only)";
    case Result::Failed: return "network or HTTP error";
    case Result::Stalled: return "no data arrived in time";
    case Result::TooLarge: return "more data than the signed list allows";
    case Result::Mismatch: return "size or SHA-256 differ from the signed list";
    case Result::Aborted: return "aborted";
    }
    return "unknown";
}

FileDownload::Result FileDownload::fetch(const QUrl& url, const QString& path, const Expectation& expectation)
{
    if (m_reply)
        return Result::Failed;
    if (!isAllowedAddress(url))
        return Result::AddressRefused;
    m_expectation = expectation;
    m_received = 0;
    m_done = false;
    m_result = Result::Ok;
    m_hash = std::make_unique<UpdateTrust::Sha256>();
    m_file.setFileName(path);
    // Replacing: the old name goes first (a link is removed as a link), then
    // the file is made new, so whatever was planted there is never written.
    QFile::remove(path);
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        return Result::CannotWrite;
    }
    m_file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);

    QNetworkRequest request(url);
    // Every hop of a redirect is checked against the same rule as the first.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    m_reply = m_network.get(request);
    // The file is written as it comes: the reply's buffer is bounded, or Qt's
    // network thread reads ahead of us and holds the rest of the suite in
    // memory. The bound reaches that thread only once the request is under
    // way there, so it is set when the answer's headers arrive.
    connect(m_reply, &QNetworkReply::metaDataChanged, this, [this] {
        if (m_reply)
            m_reply->setReadBufferSize(ReadBufferBytes);
    });
    connect(m_reply, &QNetworkReply::readyRead, this, &FileDownload::httpReadyRead);
    connect(m_reply, &QNetworkReply::redirected, this, [this](const QUrl& next) {
        if (isAllowedAddress(next))
            emit m_reply->redirectAllowed();
        else
            finish(Result::AddressRefused);
    });
    connect(m_reply, &QNetworkReply::finished, this, [this] {
        httpReadyRead();
        if (m_done)
            return;
        if (m_reply->error() != QNetworkReply::NoError) {
            finish(Result::Failed);
            return;
        }
        const QByteArray digest = m_hash->hex();
        if ((m_expectation.size >= 0 && m_received != m_expectation.size)
            || (!m_expectation.sha256.isEmpty() && digest != m_expectation.sha256.toLower())) {
            finish(Result::Mismatch);
            return;
        }
        finish(Result::Ok);
    });
    m_stallTimer.start(m_stallMs);

    if (!m_done) {
        QEventLoop wait;
        m_wait = &wait;
        wait.exec();
        m_wait = nullptr;
    }
    // The wait also ends when the application quits (a termination signal):
    // a transfer that has not finished then counts as aborted, never as done.
    if (!m_done)
        finish(Result::Aborted);
    return m_result;
}

void FileDownload::httpReadyRead()
{
    if (!m_reply || m_done)
        return;
    m_stallTimer.start(m_stallMs);
    const qint64 available = m_reply->bytesAvailable();
    if (available <= 0)
        return;
    if (m_received + available > m_expectation.maxBytes) {
        finish(Result::TooLarge);
        return;
    }
    const QByteArray data = m_reply->read(available);
    m_received += data.size();
    m_hash->add(data.constData(), data.size());
    if (m_file.write(data) != data.size()) {
        finish(Result::CannotWrite);
        return;
    }
    // Counted here rather than from downloadProgress(), which Qt holds back
    // for the first tenth of a second and so may never send for a transfer
    // that stalls early.
    bool known = false;
    const qint64 total = m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
    emit progress(m_received, known && total > 0 ? total : -1);
}

void FileDownload::abort()
{
    if (m_reply && !m_done)
        finish(Result::Aborted);
}

void FileDownload::finish(Result result)
{
    if (m_done)
        return;
    m_done = true;
    m_result = result;
    m_stallTimer.stop();
    if (m_reply) {
        QNetworkReply* reply = m_reply;
        m_reply = nullptr;
        reply->disconnect(this);
        if (reply->isRunning())
            reply->abort();
        reply->deleteLater();
    }
    m_file.close();
    if (result != Result::Ok)
        m_file.remove();
    if (m_wait)
        m_wait->quit();
}
