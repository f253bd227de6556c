#include "WebNetwork.h"

#include "FtpAddress.h"
#include "OAuthLoopback.h"
#include "SocialCodes.h"
#include "SocialLog.h"
#include "SocialUrlOpener.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QTimer>

#include <unistd.h>

namespace {
// Most bytes of an answer that is not a file.
constexpr qint64 MaxAnswerBytes = 16 * 1024 * 1024;
// How much of a download may wait in memory for the disk.
constexpr qint64 DownloadBufferBytes = 1024 * 1024;
constexpr int MaxEntries = 20000;
constexpr int DefaultTimeoutSeconds = 60;
constexpr int DefaultAuthorizationSeconds = 300;

bool isLoopback(const QString& host)
{
    return host == QLatin1String("127.0.0.1") || host == QLatin1String("::1")
        || host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0;
}

QString encodeQuery(const QList<std::pair<QString, QString>>& items)
{
    QStringList parts;
    for (const auto& [key, value] : items)
        parts.append(QString::fromLatin1(QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value)));
    return parts.join(QLatin1Char('&'));
}

QString randomUrlSafe(int bytes)
{
    QByteArray data(bytes, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(data.data()), bytes / 4);
    return QString::fromLatin1(data.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QString challengeFor(const QString& verifier)
{
    return QString::fromLatin1(QCryptographicHash::hash(verifier.toLatin1(), QCryptographicHash::Sha256)
                                   .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

int networkCode(QNetworkReply::NetworkError error)
{
    switch (error) {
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
    default:
        return SocialCode::NetworkError;
    }
}

QJsonObject parseObject(const QByteArray& body, bool* ok)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    *ok = error.error == QJsonParseError::NoError && doc.isObject();
    return doc.object();
}

// Entries a hostile answer could use against us are dropped: names with "/",
// control characters, "." or "..", and paths that are not plain absolute
// paths.
bool acceptableEntry(const SocialRemoteObject& entry)
{
    if (!FtpPath::isAcceptableName(entry.name) || !entry.path.startsWith(QLatin1Char('/')))
        return false;
    QStringList segments;
    return FtpPath::split(entry.path, &segments) && !segments.isEmpty() && segments.last() == entry.name;
}

QString safeLink(const QString& text)
{
    const QUrl url(text);
    return SocialUrlOpener::isSafeBrowserUrl(url) ? url.toString() : QString();
}
}

WebNetwork::WebNetwork(const WebSiteProfile& profile)
    : SocialNetwork(QString::fromLatin1(profile.serviceName), QString::fromLatin1(profile.siteName)),
      m_profile(profile)
{
    // Redirects are checked one by one (same host, never to plain http).
    m_nam.setRedirectPolicy(QNetworkRequest::UserVerifiedRedirectPolicy);
}

WebNetwork::~WebNetwork() = default;

void WebNetwork::shutdown()
{
    delete m_pendingAuthorisation;
}

QUrl WebNetwork::baseUrl() const
{
    const QUrl url(parameter(QStringLiteral("baseUrl")));
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty())
        return {};
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("https") && !(scheme == QLatin1String("http") && isLoopback(url.host())))
        return {};
    if (parameter(QString::fromLatin1(m_profile.appKeyParameter)).isEmpty())
        return {};
    return url;
}

bool WebNetwork::refuseWhenNotSetUp(SNAccessJob* job) const
{
    if (!baseUrl().isEmpty())
        return false;
    SocialLog::log(4, "%s is not set up on this computer", m_profile.siteName);
    job->later([job] { job->deliverFailed(SocialCode::NotSetUp); });
    return true;
}

QUrl WebNetwork::apiUrl(const QString& path, const Query& query) const
{
    QUrl url = baseUrl();
    QString base = url.path();
    if (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    url.setPath(base + path);
    if (!query.isEmpty())
        url.setQuery(encodeQuery(query), QUrl::StrictMode);
    return url;
}

int WebNetwork::statusCode(int httpStatus) const
{
    if (httpStatus >= 200 && httpStatus < 300)
        return SocialCode::Ok;
    switch (httpStatus) {
    case 401:
        return m_profile.auth == WebSiteProfile::Auth::Password ? SocialCode::BadLogin
                                                               : SocialCode::AuthorizationFailed;
    case 403:
        return SocialCode::NotPermitted;
    case 404:
        return SocialCode::NotFound;
    case 408:
        return SocialCode::TimedOut;
    case 429:
        return SocialCode::TooManyAttempts;
    default:
        return httpStatus >= 500 ? SocialCode::ServiceUnreachable : SocialCode::ProtocolError;
    }
}

QNetworkReply* WebNetwork::send(SNAccessJob* job, const QByteArray& verb, const QUrl& url, const QString& bearer,
                                const QByteArray& contentType, QIODevice* body, const QByteArray& bodyBytes,
                                Done done)
{
    QNetworkRequest request(url);
    request.setRawHeader("X-Kiru-App", parameter(QString::fromLatin1(m_profile.appKeyParameter)).toUtf8());
    if (!bearer.isEmpty())
        request.setRawHeader("Authorization", "Bearer " + bearer.toUtf8());
    if (!contentType.isEmpty())
        request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    if (body)
        request.setHeader(QNetworkRequest::ContentLengthHeader, body->size());

    QNetworkReply* reply = body ? m_nam.sendCustomRequest(request, verb, body)
                                : m_nam.sendCustomRequest(request, verb, bodyBytes);
    reply->setParent(job); // a job that goes away takes its request along
    if (body)
        body->setParent(reply);

    struct State
    {
        bool timedOut = false;
        bool refusedRedirect = false;
        bool oversized = false;
    };
    auto state = std::make_shared<State>();
    const QUrl base = baseUrl();
    QObject::connect(reply, &QNetworkReply::redirected, reply, [reply, base, state](const QUrl& target) {
        const bool sameHost = target.host() == base.host() && target.port(-1) == base.port(-1);
        const bool secure = target.scheme() == QLatin1String("https")
            || (target.scheme() == QLatin1String("http") && isLoopback(target.host()) && base.scheme() == QLatin1String("http"));
        if (sameHost && secure) {
            emit reply->redirectAllowed();
        } else {
            state->refusedRedirect = true;
            reply->abort();
        }
    });
    // Time out when nothing moves for the site's time limit.
    bool ok = false;
    int seconds = parameter(QStringLiteral("timeoutSeconds")).toInt(&ok);
    if (!ok || seconds <= 0)
        seconds = DefaultTimeoutSeconds;
    auto* idle = new QTimer(reply);
    idle->setSingleShot(true);
    idle->setInterval(seconds * 1000);
    QObject::connect(idle, &QTimer::timeout, reply, [reply, state] {
        state->timedOut = true;
        reply->abort();
    });
    idle->start();
    const bool capAnswer = verb != "GET" || !url.path().endsWith(QLatin1String("/download"));
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply, idle, state, capAnswer](qint64 received, qint64) {
        idle->start();
        if (capAnswer && received > MaxAnswerBytes) {
            state->oversized = true;
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::uploadProgress, idle, [idle] { idle->start(); });
    QPointer<QNetworkReply> guard(reply);
    job->setAbort([guard] {
        if (guard)
            guard->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [this, reply, state, done] {
        reply->deleteLater();
        int code = SocialCode::Ok;
        const int http = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (state->refusedRedirect || state->oversized)
            code = SocialCode::ProtocolError;
        else if (state->timedOut)
            code = SocialCode::TimedOut;
        else if (reply->error() == QNetworkReply::OperationCanceledError)
            code = SocialCode::Canceled;
        else if (http != 0)
            code = statusCode(http);
        else if (reply->error() != QNetworkReply::NoError)
            code = networkCode(reply->error());
        if (code != SocialCode::Ok) {
            if (code != SocialCode::Canceled)
                SocialLog::log(4, "%s: request to %s ended with HTTP %d, code 0x%08X", m_profile.siteName,
                               qUtf8Printable(reply->url().path()), http, unsigned(code));
            done(code, QByteArray());
            return;
        }
        done(SocialCode::Ok, reply->readAll());
    });
    return reply;
}

QString WebNetwork::keptAccessToken() const
{
    bool ok = false;
    const QJsonObject kept = parseObject(token().toUtf8(), &ok);
    return ok ? kept.value(QStringLiteral("access_token")).toString() : QString();
}

void WebNetwork::logIn(SNAccessJob* job, const SocialNetworkAccount& account, std::function<void(int, QString)> then)
{
    const QByteArray form = encodeQuery({{QStringLiteral("user"), account.userName},
                                         {QStringLiteral("password"), account.password}})
                                .toUtf8();
    send(job, "POST", apiUrl(QStringLiteral("/api/login"), {}), QString(), "application/x-www-form-urlencoded",
         nullptr, form, [this, job, account, then](int code, const QByteArray& body) {
             if (code != SocialCode::Ok) {
                 then(code, QString());
                 return;
             }
             bool ok = false;
             const QString session = parseObject(body, &ok).value(QStringLiteral("token")).toString();
             if (!ok || session.isEmpty()) {
                 then(SocialCode::ProtocolError, QString());
                 return;
             }
             m_sessions.insert(account.userName, session);
             job->deliverAuthenticated();
             then(SocialCode::Ok, session);
         });
}

void WebNetwork::withBearer(SNAccessJob* job, const SocialNetworkAccount& account,
                            std::function<void(int, QString)> then)
{
    if (m_profile.auth == WebSiteProfile::Auth::Password) {
        const QString session = m_sessions.value(account.userName);
        if (!session.isEmpty()) {
            then(SocialCode::Ok, session);
            return;
        }
        logIn(job, account, then);
        return;
    }
    const QString kept = keptAccessToken();
    if (kept.isEmpty()) {
        job->later([then] { then(SocialCode::AuthorizationFailed, QString()); });
        return;
    }
    job->later([then, kept] { then(SocialCode::Ok, kept); });
}

void WebNetwork::fetchAccount(SNAccessJob* job, const QString& bearer, std::function<void(int, QString)> then)
{
    send(job, "GET", apiUrl(QStringLiteral("/api/account"), {}), bearer, QByteArray(), nullptr, QByteArray(),
         [then](int code, const QByteArray& body) {
             if (code != SocialCode::Ok) {
                 then(code, QString());
                 return;
             }
             bool ok = false;
             const QString name = parseObject(body, &ok).value(QStringLiteral("account")).toString();
             then(ok ? SocialCode::Ok : SocialCode::ProtocolError, name);
         });
}

QUrl WebNetwork::authorizeInBrowser(QObject* owner, bool openBrowser, std::function<void(int, QString)> then)
{
    auto* loopback = new OAuthLoopback(owner);
    if (!loopback->start()) {
        delete loopback;
        QTimer::singleShot(0, owner, [then] { then(SocialCode::NetworkError, QString()); });
        return {};
    }
    const QString verifier = randomUrlSafe(48);
    const QString expectedState = randomUrlSafe(24);
    const QString clientId = parameter(QString::fromLatin1(m_profile.appKeyParameter));
    const QString redirect = loopback->redirectUri().toString();
    QUrl authorize = apiUrl(QStringLiteral("/oauth/authorize"),
                            {{QStringLiteral("response_type"), QStringLiteral("code")},
                             {QStringLiteral("client_id"), clientId},
                             {QStringLiteral("redirect_uri"), redirect},
                             {QStringLiteral("state"), expectedState},
                             {QStringLiteral("code_challenge"), challengeFor(verifier)},
                             {QStringLiteral("code_challenge_method"), QStringLiteral("S256")}});

    bool ok = false;
    int seconds = parameter(QStringLiteral("authorizationSeconds")).toInt(&ok);
    if (!ok || seconds <= 0)
        seconds = DefaultAuthorizationSeconds;
    auto finished = std::make_shared<bool>(false);
    auto finish = [loopback, then, finished](int code, const QString& account) {
        if (*finished)
            return;
        *finished = true;
        loopback->close();
        loopback->deleteLater();
        then(code, account);
    };
    QTimer::singleShot(seconds * 1000, loopback, [finish] { finish(SocialCode::TimedOut, QString()); });
    QObject::connect(loopback, &OAuthLoopback::received, loopback,
                     [this, loopback, finish, expectedState, verifier, clientId, redirect](
                         const QString& code, const QString& state, const QString&) {
                         if (state != expectedState || code.isEmpty()) {
                             SocialLog::log(4, "%s: authorisation refused or its state did not match",
                                            m_profile.siteName);
                             finish(SocialCode::AuthorizationFailed, QString());
                             return;
                         }
                         // The exchange runs under a job of its own making so the
                         // request dies with the listener.
                         auto* exchange = new SNAccessJob(nullptr, loopback);
                         Query form{{QStringLiteral("grant_type"), QStringLiteral("authorization_code")},
                                    {QStringLiteral("code"), code},
                                    {QStringLiteral("redirect_uri"), redirect},
                                    {QStringLiteral("client_id"), clientId},
                                    {QStringLiteral("code_verifier"), verifier}};
                         const QString secret = parameter(QString::fromLatin1(m_profile.appSecretParameter));
                         if (*m_profile.appSecretParameter && !secret.isEmpty())
                             form.append({QStringLiteral("client_secret"), secret});
                         send(exchange, "POST", apiUrl(QStringLiteral("/oauth/token"), {}), QString(),
                              "application/x-www-form-urlencoded", nullptr, encodeQuery(form).toUtf8(),
                              [this, finish](int status, const QByteArray& body) {
                                  if (status != SocialCode::Ok) {
                                      finish(status == SocialCode::BadLogin ? SocialCode::AuthorizationFailed : status,
                                             QString());
                                      return;
                                  }
                                  bool ok = false;
                                  const QJsonObject answer = parseObject(body, &ok);
                                  const QString access = answer.value(QStringLiteral("access_token")).toString();
                                  if (!ok || access.isEmpty()) {
                                      finish(SocialCode::ProtocolError, QString());
                                      return;
                                  }
                                  const QString account = answer.value(QStringLiteral("account")).toString();
                                  QJsonObject kept;
                                  kept.insert(QStringLiteral("access_token"), access);
                                  kept.insert(QStringLiteral("account"), account);
                                  storeToken(QString::fromUtf8(QJsonDocument(kept).toJson(QJsonDocument::Compact)));
                                  finish(SocialCode::Ok, account);
                              });
                     });
    if (openBrowser && !SocialUrlOpener::open(authorize))
        QTimer::singleShot(0, loopback, [finish] { finish(SocialCode::AuthorizationFailed, QString()); });
    return authorize;
}

int WebNetwork::validateAccount(const SocialNetworkAccount& account, SNAccessJob** job, SNAccessJobListener* listener)
{
    if (!listener)
        return SocialCode::InvalidArgument;
    auto* j = new SNAccessJob(listener);
    if (job)
        *job = j;
    if (refuseWhenNotSetUp(j))
        return SocialCode::Ok;
    auto succeed = [j](const QString& name) {
        QMap<QString, QVariant> result;
        result.insert(QStringLiteral("JobName"), QStringLiteral("Validate"));
        if (!name.isEmpty())
            result.insert(QStringLiteral("account"), name);
        j->deliverCompleted(result);
    };
    if (m_profile.auth == WebSiteProfile::Auth::Password) {
        // A fresh login proves the password, whatever session there is.
        m_sessions.remove(account.userName);
        logIn(j, account, [j, succeed](int code, const QString&) {
            if (code != SocialCode::Ok)
                j->deliverFailed(code);
            else
                succeed(QString());
        });
        return SocialCode::Ok;
    }
    auto viaBrowser = [this, j, succeed] {
        if (!m_profile.browserOnValidate) {
            j->deliverFailed(SocialCode::AuthorizationFailed);
            return;
        }
        authorizeInBrowser(j, true, [j, succeed](int code, const QString& name) {
            if (code != SocialCode::Ok)
                j->deliverFailed(code);
            else
                succeed(name);
        });
    };
    const QString kept = keptAccessToken();
    if (kept.isEmpty()) {
        j->later(viaBrowser);
        return SocialCode::Ok;
    }
    fetchAccount(j, kept, [j, succeed, viaBrowser](int code, const QString& name) {
        if (code == SocialCode::Ok)
            succeed(name);
        else if (code == SocialCode::AuthorizationFailed)
            viaBrowser(); // the kept token no longer works
        else
            j->deliverFailed(code);
    });
    return SocialCode::Ok;
}

int WebNetwork::requestToken(const SocialNetworkAccount&, SNAccessJob** job, SNAccessJobListener* listener)
{
    if (!listener || m_profile.auth != WebSiteProfile::Auth::Browser)
        return SocialCode::InvalidArgument;
    auto* j = new SNAccessJob(listener);
    if (job)
        *job = j;
    if (refuseWhenNotSetUp(j))
        return SocialCode::Ok;
    // The authorisation waits for the browser beyond this job: the job hands
    // out the address, the listener keeps the token when it comes.
    delete m_pendingAuthorisation;
    auto* holder = new QObject(&m_context);
    m_pendingAuthorisation = holder;
    const QUrl authorize = authorizeInBrowser(holder, false, [holder](int code, const QString&) {
        if (code != SocialCode::Ok)
            SocialLog::log(4, "A requested authorisation ended with code 0x%08X", unsigned(code));
        holder->deleteLater();
    });
    const QString address = authorize.toString(QUrl::FullyEncoded);
    j->later([j, address] {
        if (address.isEmpty()) {
            j->deliverFailed(SocialCode::NetworkError);
            return;
        }
        j->deliverConnected();
        QMap<QString, QVariant> result;
        result.insert(QStringLiteral("redirect"), address);
        j->deliverCompleted(result);
    });
    return SocialCode::Ok;
}

int WebNetwork::listing(const SocialNetworkAccount& account, const QString& path, bool recursive, bool foldersOnly,
                        SNAccessJob** job, SNDirBrowseJobHandler* handler)
{
    if (!handler || m_profile.listing == WebSiteProfile::Listing::None)
        return SocialCode::InvalidArgument;
    QStringList segments;
    if (!FtpPath::split(path, &segments))
        return SocialCode::InvalidArgument;
    const QString folder = QLatin1Char('/') + segments.join(QLatin1Char('/'));
    auto* j = new SNBrowseJob(handler);
    if (job)
        *job = j;
    if (refuseWhenNotSetUp(j))
        return SocialCode::Ok;
    withBearer(j, account, [this, j, folder, path, recursive, foldersOnly](int code, const QString& bearer) {
        if (code != SocialCode::Ok) {
            j->deliverFailed(code);
            return;
        }
        const QUrl url = apiUrl(QStringLiteral("/api/list"),
                                {{QStringLiteral("path"), folder},
                                 {QStringLiteral("recursive"), recursive ? QStringLiteral("1") : QStringLiteral("0")},
                                 {QStringLiteral("folders"), foldersOnly ? QStringLiteral("1") : QStringLiteral("0")}});
        send(j, "GET", url, bearer, QByteArray(), nullptr, QByteArray(), [j, path](int status, const QByteArray& body) {
            if (status != SocialCode::Ok) {
                j->deliverFailed(status);
                return;
            }
            bool ok = false;
            const QJsonValue entriesValue = parseObject(body, &ok).value(QStringLiteral("entries"));
            if (!ok || !entriesValue.isArray() || entriesValue.toArray().size() > MaxEntries) {
                j->deliverFailed(SocialCode::ProtocolError);
                return;
            }
            QList<SocialRemoteObject> entries;
            for (const QJsonValue& v : entriesValue.toArray()) {
                const QJsonObject o = v.toObject();
                SocialRemoteObject e;
                e.name = o.value(QStringLiteral("name")).toString();
                e.path = o.value(QStringLiteral("path")).toString();
                e.id = o.value(QStringLiteral("id")).toString(e.path);
                e.isFolder = o.value(QStringLiteral("folder")).toBool() ? 1 : 0;
                e.size = qint64(o.value(QStringLiteral("size")).toDouble());
                e.modified = QDateTime::fromString(o.value(QStringLiteral("modified")).toString(), Qt::ISODate);
                if (acceptableEntry(e))
                    entries.append(e);
            }
            j->deliverListing(path, entries);
        });
    });
    return SocialCode::Ok;
}

int WebNetwork::browseDir(const SocialNetworkAccount& account, const QString& path, bool foldersOnly, int,
                          SNAccessJob** job, SNDirBrowseJobHandler* handler)
{
    const bool tree = m_profile.listing == WebSiteProfile::Listing::Tree;
    return listing(account, path, tree, foldersOnly, job, handler);
}

int WebNetwork::browseFiles(const SocialNetworkAccount& account, const QString& folder, SNAccessJob** job,
                            SNDirBrowseJobHandler* handler)
{
    return listing(account, folder.isEmpty() ? QStringLiteral("/") : folder, true, false, job, handler);
}

int WebNetwork::createDir(const SocialNetworkAccount& account, const QString& path, SNAccessJob** job,
                          SNUploadJobListener* listener)
{
    QStringList segments;
    if (!listener || m_profile.listing == WebSiteProfile::Listing::None || !FtpPath::split(path, &segments)
        || segments.isEmpty())
        return SocialCode::InvalidArgument;
    const QString folder = QLatin1Char('/') + segments.join(QLatin1Char('/'));
    auto* j = new SNAccessJob(listener);
    if (job)
        *job = j;
    if (refuseWhenNotSetUp(j))
        return SocialCode::Ok;
    withBearer(j, account, [this, j, folder](int code, const QString& bearer) {
        if (code != SocialCode::Ok) {
            j->deliverFailed(code);
            return;
        }
        const QByteArray form = encodeQuery({{QStringLiteral("path"), folder}}).toUtf8();
        send(j, "POST", apiUrl(QStringLiteral("/api/folder"), {}), bearer, "application/x-www-form-urlencoded",
             nullptr, form, [j](int status, const QByteArray&) {
                 if (status != SocialCode::Ok) {
                     j->deliverFailed(status);
                     return;
                 }
                 QMap<QString, QVariant> result;
                 result.insert(QStringLiteral("JobName"), QStringLiteral("DirCreate"));
                 j->deliverCompleted(result);
             });
    });
    return SocialCode::Ok;
}

int WebNetwork::startUpload(UploadRequest request, SNUploadJob** job, SNUploadJobListener* listener)
{
    QStringList segments;
    if (!FtpPath::split(request.remoteFolder, &segments) || !FtpPath::isAcceptableName(request.remoteName)) {
        ::close(request.fd);
        return SocialCode::InvalidArgument;
    }
    auto* file = new QFile;
    if (!file->open(request.fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(request.fd);
        delete file;
        return SocialCode::InvalidArgument;
    }
    auto* j = new SNUploadJob(listener);
    file->setParent(j);
    if (job)
        *job = j;
    if (refuseWhenNotSetUp(j))
        return SocialCode::Ok;
    const QString folder = QLatin1Char('/') + segments.join(QLatin1Char('/'));
    Query query{{QStringLiteral("folder"), folder},
                {QStringLiteral("name"), request.remoteName},
                {QStringLiteral("kind"), request.video ? QStringLiteral("video") : QStringLiteral("photo")},
                {QStringLiteral("title"), request.title},
                {QStringLiteral("author"), request.author},
                {QStringLiteral("description"), request.description},
                {QStringLiteral("keywords"), request.keywords.join(QLatin1Char(','))}};
    for (auto it = request.params.cbegin(); it != request.params.cend(); ++it)
        query.append({it.key(), it.value()});
    withBearer(j, request.account, [this, j, file, query](int code, const QString& bearer) {
        if (code != SocialCode::Ok) {
            j->deliverFailed(code);
            return;
        }
        QNetworkReply* reply = send(j, "POST", apiUrl(QStringLiteral("/api/upload"), query), bearer,
                                    "application/octet-stream", file, QByteArray(),
                                    [j](int status, const QByteArray& body) {
                                        if (status != SocialCode::Ok) {
                                            j->deliverFailed(status);
                                            return;
                                        }
                                        bool ok = false;
                                        const QJsonObject answer = parseObject(body, &ok);
                                        if (!ok) {
                                            j->deliverFailed(SocialCode::ProtocolError);
                                            return;
                                        }
                                        QMap<QString, QVariant> result;
                                        result.insert(QStringLiteral("JobName"), QStringLiteral("Upload"));
                                        result.insert(QStringLiteral("id"), answer.value(QStringLiteral("id")).toString());
                                        j->deliverUploaded(answer.value(QStringLiteral("path")).toString(),
                                                           safeLink(answer.value(QStringLiteral("link")).toString()),
                                                           result);
                                    });
        QObject::connect(reply, &QNetworkReply::uploadProgress, j, [j](qint64 sent, qint64 total) {
            if (total > 0)
                j->deliverProgress(quint64(sent), quint64(total));
        });
    });
    return SocialCode::Ok;
}

int WebNetwork::download(const SocialNetworkAccount& account, const QString& remoteId, const QString& localPath,
                         SNDownloadJob** job, SNDownloadJobListener* listener)
{
    if (!listener || remoteId.isEmpty() || localPath.isEmpty())
        return SocialCode::InvalidArgument;
    auto* target = new QSaveFile(localPath);
    if (!target->open(QIODevice::WriteOnly)) {
        delete target;
        return SocialCode::InvalidArgument;
    }
    auto* j = new SNDownloadJob(listener);
    target->setParent(j);
    if (job)
        *job = j;
    if (refuseWhenNotSetUp(j))
        return SocialCode::Ok;
    withBearer(j, account, [this, j, target, remoteId, localPath](int code, const QString& bearer) {
        if (code != SocialCode::Ok) {
            j->deliverFailed(code);
            return;
        }
        auto writeFailed = std::make_shared<bool>(false);
        QNetworkReply* reply = send(
            j, "GET", apiUrl(QStringLiteral("/api/download"), {{QStringLiteral("id"), remoteId}}), bearer,
            QByteArray(), nullptr, QByteArray(),
            [j, target, remoteId, localPath, writeFailed](int status, const QByteArray& rest) {
                if (status == SocialCode::Ok && target->write(rest) != rest.size())
                    *writeFailed = true;
                if (status != SocialCode::Ok || *writeFailed || !target->commit()) {
                    target->cancelWriting();
                    j->deliverFailed(status != SocialCode::Ok ? status : SocialCode::InvalidArgument);
                    return;
                }
                QMap<QString, QVariant> result;
                result.insert(QStringLiteral("JobName"), QStringLiteral("Download"));
                j->deliverDownloaded(remoteId, localPath, result);
            });
        // The file is written as it comes, so large files need no memory: the
        // reply's buffer is bounded, or Qt's network thread reads ahead of us
        // and holds the rest of the file. The bound reaches that thread only
        // once the request is under way there (set earlier, it is lost), so
        // it is set again when the answer's headers arrive.
        reply->setReadBufferSize(DownloadBufferBytes);
        QObject::connect(reply, &QNetworkReply::metaDataChanged, j,
                         [reply] { reply->setReadBufferSize(DownloadBufferBytes); });
        QObject::connect(reply, &QNetworkReply::readyRead, j, [reply, target, writeFailed] {
            const int http = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            if (http < 200 || http >= 300)
                return;
            const QByteArray chunk = reply->readAll();
            if (target->write(chunk) != chunk.size())
                *writeFailed = true;
        });
        QObject::connect(reply, &QNetworkReply::downloadProgress, j, [j](qint64 got, qint64 total) {
            if (total > 0)
                j->deliverProgress(quint64(got), quint64(total));
        });
    });
    return SocialCode::Ok;
}

int WebNetwork::removeFile(const SocialNetworkAccount& account, const QString& remoteId, SNAccessJob** job,
                           SNAccessJobListener* listener)
{
    if (!listener || remoteId.isEmpty())
        return SocialCode::InvalidArgument;
    auto* j = new SNAccessJob(listener);
    if (job)
        *job = j;
    if (refuseWhenNotSetUp(j))
        return SocialCode::Ok;
    withBearer(j, account, [this, j, remoteId](int code, const QString& bearer) {
        if (code != SocialCode::Ok) {
            j->deliverFailed(code);
            return;
        }
        const QByteArray form = encodeQuery({{QStringLiteral("id"), remoteId}}).toUtf8();
        send(j, "POST", apiUrl(QStringLiteral("/api/remove"), {}), bearer, "application/x-www-form-urlencoded",
             nullptr, form, [j](int status, const QByteArray&) {
                 if (status != SocialCode::Ok) {
                     j->deliverFailed(status);
                     return;
                 }
                 QMap<QString, QVariant> result;
                 result.insert(QStringLiteral("JobName"), QStringLiteral("Remove"));
                 j->deliverCompleted(result);
             });
    });
    return SocialCode::Ok;
}
