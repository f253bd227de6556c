/*
 * Sends a job's web requests and brings each to one answer, repeating it where that may help.
 * call() copies the request into a Run, send() builds a fresh network request from it and wires up
 * the reply, and finished() either hands the answer to the caller or goes back to send(), after a
 * token refresh or a wait. The Run carries the attempt count across these rounds, while the flags
 * of a single attempt live in a State shared by the reply's handlers. Tokens must be set before a
 * signed-in call that brings no bearer of its own.
 */
#include "WebClient.h"

#include "SocialCodes.h"
#include "SocialLog.h"

#include <QDateTime>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QPointer>
#include <QRandomGenerator>
#include <QSslCertificate>
#include <QTimer>

namespace {
// Most bytes of an answer that is not a file (JSON, a token): a longer one
// is cut off as it comes, so memory stays bounded whatever a service sends.
constexpr qint64 MaxAnswerBytes = 4 * 1024 * 1024;
// How much of an answer may wait in Qt's network thread for this one.
constexpr qint64 AnswerBufferBytes = 256 * 1024;
// How much of a streamed answer may wait in memory for the disk.
constexpr qint64 StreamBufferBytes = 4 * 1024 * 1024;
constexpr int MaxBackOffMs = 32000;
}

QByteArray WebAnswer::header(const QByteArray& name) const
{
    // The first match wins when a header is repeated. HTTP header names have no case, and HTTP/2
    // sends them in lower case, hence the comparison.
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

void WebNetworkAccess::setExtraAuthorities(const QString& caFile)
{
    if (caFile == m_caFile)
        return;
    m_caFile = caFile;
    // The old authorities go before the new file is read: if it yields none, requests fall back to
    // the system's authorities and not to those of the previous file.
    m_tls.reset();
    m_hasExtra = false;
    if (caFile.isEmpty())
        return;
    const QList<QSslCertificate> extra = QSslCertificate::fromPath(caFile, QSsl::Pem);
    if (extra.isEmpty()) {
        SocialLog::log(3, "No certificate authority could be read from the configured file");
        return;
    }
    m_tls = QSslConfiguration::defaultConfiguration();
    m_tls->addCaCertificates(extra);
    m_hasExtra = true;
}

// Qt calls this for each request the manager makes, whichever function started it, so callers need
// not set up TLS themselves. m_tls is read only when m_hasExtra is set, which implies that it
// holds a value.
QNetworkReply* WebNetworkAccess::createRequest(Operation op, const QNetworkRequest& request, QIODevice* data)
{
    if (!m_hasExtra || request.url().scheme() != QLatin1String("https"))
        return QNetworkAccessManager::createRequest(op, request, data);
    QNetworkRequest trusted(request);
    trusted.setSslConfiguration(*m_tls);
    return QNetworkAccessManager::createRequest(op, trusted, data);
}

// What outlives a single attempt of a call. The reply's handler, the retry timer and the refresh
// callback share it, so it lasts until the last of them lets go.
struct WebClient::Run
{
    WebCall call;
    std::function<void(const WebAnswer&)> done;
    int attempt = 0;
    bool refreshed = false;
    bool answered = false;
};

// Under this policy Qt holds a redirect until redirectAllowed is emitted, so each reply needs the
// handler that send() connects; without it a redirected request would not go on.
WebClient::WebClient(const char* siteName) : m_siteName(siteName)
{
    // Redirects are checked one by one (same host, never to plain http).
    m_network.setRedirectPolicy(QNetworkRequest::UserVerifiedRedirectPolicy);
}

void WebClient::setTokens(TokenSource token, Refresher refresh)
{
    m_token = std::move(token);
    m_refresh = std::move(refresh);
}

void WebClient::setOptions(const Options& options)
{
    m_options = options;
    m_network.setExtraAuthorities(options.caFile);
}

// A status without a case of its own becomes ServiceUnreachable from 500 up and ProtocolError
// below, so 400 and 308 are both ProtocolError.
int WebClient::codeOfStatus(int http)
{
    if (http >= 200 && http < 300)
        return SocialCode::Ok;
    switch (http) {
    case 401:
        return SocialCode::AuthorizationFailed;
    case 403:
        return SocialCode::NotPermitted;
    case 404:
    case 410:
        return SocialCode::NotFound;
    case 408:
        return SocialCode::TimedOut;
    case 429:
        return SocialCode::TooManyAttempts;
    default:
        return http >= 500 ? SocialCode::ServiceUnreachable : SocialCode::ProtocolError;
    }
}

int WebClient::codeOfError(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::NoError:
        return SocialCode::Ok;
    case QNetworkReply::ConnectionRefusedError:
        return SocialCode::CannotConnect;
    case QNetworkReply::HostNotFoundError:
        return SocialCode::ServiceUnreachable;
    case QNetworkReply::TimeoutError:
        return SocialCode::TimedOut;
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
        return SocialCode::Disconnected;
    case QNetworkReply::SslHandshakeFailedError:
        return SocialCode::AuthorizationFailed;
    case QNetworkReply::ProtocolFailure:
    case QNetworkReply::ProtocolUnknownError:
    case QNetworkReply::TooManyRedirectsError:
    case QNetworkReply::InsecureRedirectError:
        return SocialCode::ProtocolError;
    case QNetworkReply::OperationCanceledError:
        return SocialCode::Canceled;
    default:
        return SocialCode::NetworkError;
    }
}

bool WebClient::isTransient(const WebAnswer& answer)
{
    if (answer.http == 429 || answer.http >= 500)
        return true;
    // Without a status, a refused connection or an unknown host is final, and so is a stall, since
    // its abort leaves OperationCanceledError.
    return answer.http == 0
        && (answer.error == QNetworkReply::RemoteHostClosedError
            || answer.error == QNetworkReply::ContentReSendError // a cut upload (see FileSlice::reset)
            || answer.error == QNetworkReply::TemporaryNetworkFailureError
            || answer.error == QNetworkReply::NetworkSessionFailedError
            || answer.error == QNetworkReply::UnknownNetworkError);
}

bool WebClient::sameOrigin(const QUrl& a, const QUrl& b)
{
    // A missing port counts as the scheme's default, so an https address without a port matches
    // one with port 443. The default of `a` serves for both, because differing schemes already
    // fail the comparison.
    const int defaultPort = a.scheme() == QLatin1String("https") ? 443 : 80;
    return a.scheme() == b.scheme() && a.host().compare(b.host(), Qt::CaseInsensitive) == 0
        && a.port(defaultPort) == b.port(defaultPort);
}

QDateTime WebClient::httpDate(const QByteArray& text)
{
    // IMF-fixdate ("Sun, 06 Nov 1994 08:49:37 GMT"), and the obsolete forms a
    // recipient must still accept: RFC 850 ("Sunday, 06-Nov-94 08:49:37
    // GMT") and asctime ("Sun Nov  6 08:49:37 1994"). Read field by field
    // (Qt 6.4's RFC 2822 parsing refuses "GMT", and a local-time parse
    // would meet daylight-saving gaps).
    static const QRegularExpression forms[] = {
        QRegularExpression(QStringLiteral(
            R"(^[A-Z][a-z]{2}, (?<d>\d{2}) (?<m>[A-Z][a-z]{2}) (?<y>\d{4}) (?<t>\d{2}:\d{2}:\d{2}) GMT$)")),
        QRegularExpression(QStringLiteral(
            R"(^[A-Z][a-z]+, (?<d>\d{2})-(?<m>[A-Z][a-z]{2})-(?<y>\d{2}) (?<t>\d{2}:\d{2}:\d{2}) GMT$)")),
        QRegularExpression(QStringLiteral(
            R"(^[A-Z][a-z]{2} (?<m>[A-Z][a-z]{2}) +(?<d>\d{1,2}) (?<t>\d{2}:\d{2}:\d{2}) (?<y>\d{4})$)")),
    };
    static const QStringList months{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const QString value = QString::fromLatin1(text.trimmed());
    for (const QRegularExpression& form : forms) {
        const QRegularExpressionMatch m = form.match(value);
        if (!m.hasMatch())
            continue;
        int year = m.captured(u"y").toInt();
        if (m.captured(u"y").size() == 2) {
            // The century that puts it at most 50 years ahead (RFC 9110).
            year += 2000;
            // With 2030 as the current year, 94 becomes 2094, which is past 2080 and so turns into
            // 1994, while 75 stays 2075.
            if (year > QDate::currentDate().year() + 50)
                year -= 100;
        }
        // An unknown month name gives index -1 and thus month 0, which makes the date invalid,
        // just as 31 Feb does.
        const QDate date(year, int(months.indexOf(m.captured(u"m"))) + 1, m.captured(u"d").toInt());
        const QTime time = QTime::fromString(m.captured(u"t"), QStringLiteral("HH:mm:ss"));
        if (!date.isValid() || !time.isValid())
            return {};
        return QDateTime(date, time, Qt::UTC);
    }
    return {};
}

qint64 WebClient::askedWaitMs(const WebAnswer& answer)
{
    // The header goes before the body. "2" gives 2000 ms, and a date gives the time left until it,
    // or 0 when it has passed. A value that is neither falls through to the body check, which
    // applies to 429 alone.
    const QByteArray retryAfter = answer.header("Retry-After").trimmed();
    if (!retryAfter.isEmpty()) {
        bool ok = false;
        const qint64 seconds = retryAfter.toLongLong(&ok);
        if (ok && seconds >= 0)
            return seconds * 1000;
        const QDateTime at = httpDate(retryAfter);
        if (at.isValid())
            return qMax<qint64>(0, QDateTime::currentDateTimeUtc().msecsTo(at));
    }
    // Dropbox's rate limit carries the wait in its error too.
    if (answer.http == 429) {
        const QJsonValue wait = QJsonDocument::fromJson(answer.body).object().value(QStringLiteral("error"))
                                    .toObject().value(QStringLiteral("retry_after"));
        if (wait.isDouble() && wait.toDouble() >= 0)
            return qint64(wait.toDouble()) * 1000;
    }
    return -1;
}

// Chooses between two limits: a wait the service names is charged to the job's budget whatever the
// failure count, and without one the attempts are counted. `code` starts as the answer's own and
// changes only when the budget is exceeded.
qint64 WebClient::nextWaitMs(SNAccessJob* job, const WebAnswer& answer, int failures, int* code) const
{
    *code = answer.code;
    const qint64 asked = askedWaitMs(answer);
    if (asked >= 0) {
        // A storm is waited out within the budget however many answers it
        // takes; a wait beyond what is left ends the job now.
        // Each such wait counts at least a second, so even a service that
        // keeps asking for none is tried a bounded number of times.
        const qint64 charged = qMax<qint64>(asked, 1000);
        // With a budget of 600 s and 590 s used, a wait of 10 s still passes and one of 11 s ends
        // the job. The sum is kept in the job, so several calls under one job draw on the same
        // budget.
        if (job->serviceWaitMs() + charged > qint64(m_options.retryBudgetSeconds) * 1000) {
            *code = SocialCode::TooManyAttempts;
            return -1;
        }
        job->addServiceWait(charged);
        return asked;
    }
    if (failures >= m_options.maxAttempts)
        return -1;
    // From a base of 1000 ms the waits double with each failure: 1000, 2000, 4000 and so on,
    // reaching the cap at the sixth. `failures` must be at least 1, or the shift would be
    // negative; the limit of 16 keeps the shift small however long the count grows.
    const qint64 base = qint64(m_options.retryBaseMs) << qMin(failures - 1, 16);
    const int capped = int(qMin<qint64>(base, MaxBackOffMs));
    // A little spread, so many clients cut off together do not come back
    // together.
    return capped + int(QRandomGenerator::global()->bounded(capped / 4 + 1));
}

// The failure is counted before the wait is chosen, since nextWaitMs expects a count that includes
// it. The caller keeps the counter between calls and decides when it starts over.
int WebClient::retryLater(SNAccessJob* job, const WebAnswer& answer, int* failures, std::function<void()> again) const
{
    ++*failures;
    int code = SocialCode::Ok;
    const qint64 delay = nextWaitMs(job, answer, *failures, &code);
    // Ok tells the caller that `again` is scheduled, so an answer whose own code is Ok must not
    // return it when nothing was scheduled.
    if (delay < 0)
        return code == SocialCode::Ok ? SocialCode::ProtocolError : code;
    QPointer<SNAccessJob> guard(job);
    // Precise: a service that asked for two seconds is never asked again
    // after 1.9.
    QTimer::singleShot(int(delay), Qt::PreciseTimer, job, [guard, again = std::move(again)] {
        if (guard)
            again();
    });
    return SocialCode::Ok;
}

// The call is copied, so the caller's object may go at once. Its sink is a bare pointer and must
// stay alive until `done` has run or the job is gone.
void WebClient::call(SNAccessJob* job, const WebCall& call, std::function<void(const WebAnswer&)> done)
{
    auto run = std::make_shared<Run>();
    run->call = call;
    run->done = std::move(done);
    send(job, run);
}

// Makes one attempt. Request, token and body are obtained anew each time, which lets a refreshed
// token take effect and a partly sent body start from its beginning.
void WebClient::send(SNAccessJob* job, const std::shared_ptr<Run>& run)
{
    const WebCall& call = run->call;
    ++run->attempt;
    QNetworkRequest request(call.url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    for (const auto& [name, value] : call.headers)
        request.setRawHeader(name, value);
    if (call.signedIn) {
        const QString token = !call.bearer.isEmpty() ? call.bearer : m_token ? m_token() : QString();
        if (token.isEmpty()) {
            WebAnswer answer;
            answer.code = SocialCode::AuthorizationFailed;
            job->later([run, answer] { run->done(answer); });
            return;
        }
        request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    }
    // A body device wins over a multipart body, and that over `body`. The factories must return a
    // new object for each attempt, because the reply becomes its parent and deletes it.
    QIODevice* device = call.bodyDevice ? call.bodyDevice() : nullptr;
    QHttpMultiPart* multipart = !device && call.multipart ? call.multipart() : nullptr;
    if (device)
        request.setHeader(QNetworkRequest::ContentLengthHeader, device->size());
    QNetworkReply* reply = device      ? m_network.sendCustomRequest(request, call.verb, device)
                         : multipart ? m_network.sendCustomRequest(request, call.verb, multipart)
                                     : m_network.sendCustomRequest(request, call.verb, call.body);
    reply->setParent(job); // a job that goes away takes its request along
    if (device)
        device->setParent(reply);
    if (multipart)
        multipart->setParent(reply);

    // abort() leaves the same error whatever led to it, so each handler notes its reason here
    // first, and the finished handler picks the code from that.
    struct State
    {
        bool stalled = false;
        bool refusedRedirect = false;
        bool oversized = false;
        bool writeFailed = false;
        QByteArray body; // the answer when it is not streamed to the sink
    };
    auto state = std::make_shared<State>();
    const QUrl origin = call.url;
    // Each hop is compared with the address first asked for, not with the hop before, so a chain
    // of redirects cannot carry the Authorization header to another host, port or scheme.
    QObject::connect(reply, &QNetworkReply::redirected, reply, [reply, origin, state](const QUrl& target) {
        if (sameOrigin(target, origin)) {
            emit reply->redirectAllowed();
        } else {
            state->refusedRedirect = true;
            reply->abort();
        }
    });
    // A transfer in which no byte moves for the stall time fails.
    auto* idle = new QTimer(reply);
    // Progress in either direction restarts this timer, so it limits silence and not the whole
    // duration: a long transfer may go on while bytes keep moving.
    idle->setSingleShot(true);
    idle->setInterval(m_options.stallSeconds * 1000);
    QObject::connect(idle, &QTimer::timeout, reply, [reply, state] {
        state->stalled = true;
        reply->abort();
    });
    idle->start();
    QIODevice* sink = call.sink;
    // Only a 2xx body goes to the sink. The body of an error goes to memory, so the caller can
    // still read the service's message and it does not end up in the downloaded content.
    auto streaming = [reply] {
        const int http = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        return http >= 200 && http < 300;
    };
    // Bounded, or Qt's network thread reads ahead and holds the answer. The
    // bound reaches that thread only once the request is under way there,
    // so it is set again when the headers arrive.
    const qint64 readBuffer = sink ? StreamBufferBytes : AnswerBufferBytes;
    reply->setReadBufferSize(readBuffer);
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply,
                     [reply, readBuffer] { reply->setReadBufferSize(readBuffer); });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, sink, state, streaming] {
        if (sink && streaming()) {
            while (reply->bytesAvailable() > 0) {
                const QByteArray chunk = reply->read(StreamBufferBytes);
                if (sink->write(chunk) != chunk.size()) {
                    state->writeFailed = true;
                    reply->abort();
                    return;
                }
            }
            return;
        }
        // Reads at most one byte beyond the bound, which is enough to tell an answer of exactly
        // MaxAnswerBytes from a longer one.
        state->body += reply->read(MaxAnswerBytes + 1 - state->body.size());
        if (state->body.size() > MaxAnswerBytes) {
            state->oversized = true;
            state->body.clear();
            reply->abort();
        }
    });
    auto downloadProgress = call.downloadProgress;
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                     [reply, idle, state, sink, downloadProgress](qint64 received, qint64 total) {
                         idle->start();
                         if (downloadProgress)
                             downloadProgress(received, total);
                     });
    auto uploadProgress = call.uploadProgress;
    QObject::connect(reply, &QNetworkReply::uploadProgress, reply, [idle, uploadProgress](qint64 sent, qint64 total) {
        idle->start();
        if (uploadProgress && total > 0)
            uploadProgress(sent, total);
    });
    QPointer<QNetworkReply> guard(reply);
    // An abort through this hook sets none of the State flags, which is how the finished handler
    // tells it from the aborts made above. The guard makes it do nothing once the reply is
    // deleted.
    job->setAbort([guard] {
        if (guard)
            guard->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [this, job, run, reply, state, sink, streaming] {
        reply->deleteLater();
        WebAnswer answer;
        answer.http = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        answer.headers = reply->rawHeaderPairs();
        answer.error = reply->error();
        if (sink && streaming()) {
            const QByteArray rest = reply->readAll();
            if (sink->write(rest) != rest.size())
                state->writeFailed = true;
        } else if (!state->oversized && reply->isOpen()) { // an aborted reply is closed
            state->body += reply->read(MaxAnswerBytes + 1 - state->body.size());
            if (state->body.size() > MaxAnswerBytes)
                state->oversized = true;
            else
                answer.body = std::move(state->body);
        }
        // The flags are tested before OperationCanceledError, since those aborts report that error
        // too and would otherwise pass for a cancel by the job.
        if (state->refusedRedirect || state->oversized)
            answer.code = SocialCode::ProtocolError;
        else if (state->stalled)
            answer.code = SocialCode::TimedOut;
        else if (state->writeFailed)
            answer.code = SocialCode::InvalidArgument;
        else if (reply->error() == QNetworkReply::OperationCanceledError)
            answer.code = SocialCode::Canceled;
        else if (answer.http != 0)
            answer.code = codeOfStatus(answer.http);
        else
            answer.code = codeOfError(reply->error());
        finished(job, run, std::move(answer));
    });
}

// A cancel goes straight to the caller like a success, so that a stopped job does not begin a
// refresh or another attempt.
void WebClient::finished(SNAccessJob* job, const std::shared_ptr<Run>& run, WebAnswer answer)
{
    if (answer.code == SocialCode::Ok || answer.code == SocialCode::Canceled) {
        run->done(answer);
        return;
    }
    // A resumable upload's 308 is its normal "go on from here".
    if (answer.http != 308)
        SocialLog::log(4, "%s: %s %s ended with HTTP %d, code 0x%08X", m_siteName, run->call.verb.constData(),
                       qUtf8Printable(run->call.url.path()), answer.http, unsigned(answer.code));
    // A call with its own bearer is left out, because the refresh renews the site's token and not
    // that one. `refreshed` lasts for the whole Run, so a second 401 goes to the caller instead of
    // looping.
    if (answer.http == 401 && run->call.signedIn && run->call.bearer.isEmpty() && !run->refreshed && m_refresh) {
        // An expired access token: refreshed once, then the request again.
        run->refreshed = true;
        QPointer<SNAccessJob> guard(job);
        m_refresh(job, [this, guard, run, answer](int code) {
            if (!guard)
                return;
            if (code != SocialCode::Ok) {
                // The caller gets the 401 answer's status and body, but with the code of the
                // failed refresh, which says why no new token came.
                WebAnswer refused = answer;
                refused.code = code;
                run->done(refused);
                return;
            }
            send(guard, run);
        });
        return;
    }
    // A download is tried again only while nothing of it was written.
    const bool canRetry = run->call.retry && (!run->call.sink || run->call.sink->pos() == 0) && isTransient(answer);
    if (canRetry) {
        int code = answer.code;
        const qint64 delay = nextWaitMs(job, answer, run->attempt, &code);
        if (delay >= 0) {
            SocialLog::log(5, "%s: trying again in %lld ms", m_siteName, static_cast<long long>(delay));
            QPointer<SNAccessJob> guard(job);
            QTimer::singleShot(int(delay), Qt::PreciseTimer, job, [this, guard, run] {
                if (guard)
                    send(guard, run);
            });
            return;
        }
        // This differs from the answer's own code only when the budget ended the retries, as
        // TooManyAttempts.
        answer.code = code;
    }
    run->done(answer);
}
