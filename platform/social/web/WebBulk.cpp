// WebClient's path for large bodies (uploads, downloads, resumable parts):
// one libcurl request on a worker thread (the FTP module's HttpBulkRequest).
// Handing a gigabyte between this thread and Qt's network thread block by
// block costs more processor time than sending it; here the worker reads the
// file and writes the answer itself. What a caller sees is what the
// QNetworkAccessManager path gives: the same answer, codes, progress, stall
// time, trust (the system's authorities plus the extra file) and proxy.
#include "WebClient.h"

#include "FtpModule.h"
#include "SocialCodes.h"
#include "SocialLog.h"

#include <QFile>
#include <QMetaObject>
#include <QMutex>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QThreadPool>

#include <condition_variable>
#include <mutex>

namespace {
// Most bytes of an answer kept in memory on this path: an upload's answer is
// its metadata, a failure's a short error.
constexpr qint64 BulkAnswerBytes = 4 * 1024 * 1024;
constexpr int MaxRedirects = 10;
// Where Debian keeps the system's authorities (what Qt trusts too).
constexpr char SystemAuthorities[] = "/etc/ssl/certs";

// One transfer's life between the two threads. A job that goes away (or is
// cancelled) stops the transfer and waits for the worker to let go of the
// job's file and device, which the job owns; that wait is one of libcurl's
// progress rounds (well under a second).
struct Transfer
{
    std::atomic_bool cancel{false};
    std::mutex mutex;
    std::condition_variable ended;
    bool started = false;
    bool done = false;

    // False when stopped before it started: the worker then does nothing.
    bool start()
    {
        std::lock_guard lock(mutex);
        if (cancel.load()) {
            done = true;
            return false;
        }
        started = true;
        return true;
    }
    void finish()
    {
        std::lock_guard lock(mutex);
        done = true;
        ended.notify_all();
    }
    void stopAndWait()
    {
        cancel.store(true);
        std::unique_lock lock(mutex);
        if (started)
            ended.wait(lock, [this] { return done; });
    }
};

void useProxy(const QUrl& url, QNetworkProxy proxy, HttpBulkRequest* request)
{
    if (proxy.type() == QNetworkProxy::DefaultProxy) {
        const QList<QNetworkProxy> found = QNetworkProxyFactory::proxyForQuery(QNetworkProxyQuery(url));
        proxy = found.isEmpty() ? QNetworkProxy(QNetworkProxy::NoProxy) : found.first();
    }
    QByteArray scheme;
    if (proxy.type() == QNetworkProxy::HttpProxy)
        scheme = "http://";
    else if (proxy.type() == QNetworkProxy::Socks5Proxy)
        scheme = "socks5h://";
    else
        return; // none
    const QByteArray host = proxy.hostName().toUtf8();
    request->proxy = scheme + (host.contains(':') ? '[' + host + ']' : host) + ':' + QByteArray::number(proxy.port());
    request->proxyUser = proxy.user().toUtf8();
    request->proxyPassword = proxy.password().toUtf8();
}

QNetworkReply::NetworkError errorOf(HttpBulkResult::Failure failure)
{
    switch (failure) {
    case HttpBulkResult::None:
        return QNetworkReply::NoError;
    case HttpBulkResult::Refused:
        return QNetworkReply::ConnectionRefusedError;
    case HttpBulkResult::Unreachable:
        return QNetworkReply::HostNotFoundError;
    case HttpBulkResult::Cut:
        return QNetworkReply::RemoteHostClosedError;
    case HttpBulkResult::Rewind:
        return QNetworkReply::ContentReSendError; // as FileSlice::reset makes Qt's stack answer
    case HttpBulkResult::Tls:
        return QNetworkReply::SslHandshakeFailedError;
    case HttpBulkResult::Canceled:
    case HttpBulkResult::Stalled:
    case HttpBulkResult::Oversized:
    case HttpBulkResult::WriteFailed:
    case HttpBulkResult::ReadFailed:
        return QNetworkReply::OperationCanceledError;
    case HttpBulkResult::Other:
        break;
    }
    return QNetworkReply::UnknownNetworkError;
}

bool isRedirect(int http)
{
    return http == 301 || http == 302 || http == 303 || http == 307 || http == 308;
}
}

struct WebClient::Bulk
{
    QThreadPool pool;
    QMutex mutex;
    QList<std::weak_ptr<Transfer>> running;
};

WebClient::~WebClient()
{
    if (!m_bulk)
        return;
    {
        QMutexLocker lock(&m_bulk->mutex);
        for (const auto& weak : std::as_const(m_bulk->running)) {
            if (auto transfer = weak.lock())
                transfer->cancel.store(true);
        }
    }
    m_bulk->pool.waitForDone();
}

bool WebClient::sendBulk(SNAccessJob* job, const WebCall& call, const QNetworkRequest& prepared,
                         std::function<void(WebAnswer)> done, int redirects)
{
    const FtpModuleOperations* ops = FtpModule::operations();
    if (!ops || !ops->performHttp)
        return false; // Qt's path carries it instead
    if (!m_bulk) {
        m_bulk = std::make_shared<Bulk>();
        m_bulk->pool.setMaxThreadCount(32);
    }
    auto request = std::make_shared<HttpBulkRequest>();
    request->verb = call.verb;
    request->url = call.url.toEncoded();
    for (const QByteArray& name : prepared.rawHeaderList()) {
        if (name.compare("Content-Length", Qt::CaseInsensitive) != 0) // libcurl counts the body itself
            request->headers.append(name + ": " + prepared.rawHeader(name));
    }
    QIODevice* device = call.bodyDevice ? call.bodyDevice() : nullptr;
    if (device)
        device->setParent(job); // the job's, as the reply's on Qt's path; deleted when the answer is in
    request->body = device;
    request->bytes = call.body;
    request->sendBytes = !device && (!call.body.isEmpty() || call.verb == "POST" || call.verb == "PUT");
    request->sink = call.sink;
    request->maxAnswerBytes = BulkAnswerBytes;
    request->stallSeconds = m_options.stallSeconds;
    if (m_network.hasExtraAuthorities()) // read once, by setOptions
        request->caFile = QFile::encodeName(m_options.caFile);
    request->caPath = SystemAuthorities;
    useProxy(call.url, m_network.proxy(), request.get());

    auto transfer = std::make_shared<Transfer>();
    request->cancel = &transfer->cancel;
    // Progress goes to the job's thread; a job that is gone drops it.
    const auto upload = call.uploadProgress;
    const auto download = call.downloadProgress;
    request->progress = [job, upload, download](qint64 done, qint64 total, bool up) {
        if (up ? !upload : !download)
            return;
        QMetaObject::invokeMethod(job, [up, upload, download, done, total] {
            if (up && total > 0)
                upload(done, total);
            else if (!up)
                download(done, total);
        }, Qt::QueuedConnection);
    };
    job->setAbort([transfer] { transfer->stopAndWait(); });
    {
        QMutexLocker lock(&m_bulk->mutex);
        m_bulk->running.removeIf([](const std::weak_ptr<Transfer>& w) { return w.expired(); });
        m_bulk->running.append(transfer);
    }

    // The answer is dropped when this client is gone by then.
    const std::weak_ptr<Bulk> client = m_bulk;
    m_bulk->pool.start([this, client, job, call, prepared, done, redirects, request, transfer, device, ops] {
        if (!transfer->start())
            return;
        const HttpBulkResult result = ops->performHttp(*request);
        // Posted while the job surely lives: its end waits for finish().
        QMetaObject::invokeMethod(job, [=, this] {
            delete device;
            if (client.lock())
                bulkFinished(job, call, prepared, done, redirects, result);
        }, Qt::QueuedConnection);
        transfer->finish();
    });
    return true;
}

void WebClient::bulkFinished(SNAccessJob* job, const WebCall& call, const QNetworkRequest& prepared,
                             const std::function<void(WebAnswer)>& done, int redirects, const HttpBulkResult& result)
{
    WebAnswer answer;
    answer.error = errorOf(result.failure);
    for (const auto& header : result.headers)
        answer.headers.append(header);
    answer.body = result.body;
    switch (result.failure) {
    case HttpBulkResult::None:
        answer.http = int(result.http);
        answer.code = codeOfStatus(answer.http);
        break;
    case HttpBulkResult::Canceled:
        answer.code = SocialCode::Canceled;
        break;
    case HttpBulkResult::Stalled:
        answer.code = SocialCode::TimedOut;
        break;
    case HttpBulkResult::Oversized:
        answer.code = SocialCode::ProtocolError;
        break;
    case HttpBulkResult::WriteFailed:
    case HttpBulkResult::ReadFailed:
        answer.code = SocialCode::InvalidArgument;
        break;
    default:
        answer.code = codeOfError(answer.error);
        break;
    }
    if (result.failure != HttpBulkResult::None && result.failure != HttpBulkResult::Canceled)
        SocialLog::log(4, "%s: %s %s: %s", m_siteName, call.verb.constData(), qUtf8Printable(call.url.path()),
                       result.detail.constData());

    // A redirect is followed only to the same origin, as on Qt's path.
    const QByteArray location = answer.header("Location");
    if (isRedirect(answer.http) && !location.isEmpty()) {
        WebCall again = call;
        again.url = call.url.resolved(QUrl::fromEncoded(location));
        if (sameOrigin(again.url, call.url) && redirects < MaxRedirects) {
            QNetworkRequest moved(prepared);
            moved.setUrl(again.url);
            if (sendBulk(job, again, moved, done, redirects + 1))
                return;
        }
        answer.code = SocialCode::ProtocolError;
    }
    done(std::move(answer));
}
