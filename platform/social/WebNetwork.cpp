/*
 * Runs the jobs of one web site by joining a site profile, an HTTP client and the API object
 * chosen for that profile. A request checks its arguments, creates a job, hands it out and stops
 * there if the site is not set up; otherwise withSignIn() makes sure of a usable grant before the
 * API is called, and the API's answer is delivered through the job. Requesting a token is the
 * exception, as it starts a sign-in itself. A return value of Ok therefore means that the job was
 * accepted, not that it succeeded. The grant is kept as JSON text in the network's token and read
 * afresh whenever it is needed.
 */
#include "WebNetwork.h"

#include "FtpAddress.h"
#include "SocialCodes.h"
#include "SocialLog.h"
#include "SocialServiceConfig.h"
#include "SocialUrlOpener.h"
#include "web/DriveApi.h"
#include "web/DropboxApi.h"
#include "web/FacebookApi.h"
#include "web/PhotosApi.h"
#include "web/WebSignIn.h"
#include "web/YouTubeApi.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QTimer>

#include <unistd.h>

namespace {
constexpr int DefaultStallSeconds = 60;
constexpr int DefaultSignInSeconds = 300;
// An access token this close to its end is refreshed before use.
constexpr int ExpiryMarginSeconds = 60;

bool isLoopback(const QString& host)
{
    return host == QLatin1String("127.0.0.1") || host == QLatin1String("::1")
        || host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0;
}

// Links come from the site's answers, so they pass the same rule as addresses opened in the
// browser; one that fails it becomes an empty string.
QString safeLink(const QString& text)
{
    const QUrl url(text);
    return SocialUrlOpener::isSafeBrowserUrl(url) ? url.toString() : QString();
}
}

WebNetwork::WebNetwork(const WebSiteProfile& profile)
    : SocialNetwork(QString::fromLatin1(profile.serviceName), QString::fromLatin1(profile.siteName)),
      m_profile(profile), m_client(std::make_unique<WebClient>(profile.siteName))
{
    // The API object gets this function rather than fixed addresses, so a changed baseUrl takes
    // effect at the next address it builds.
    auto place = [this](const QString& address) { return endpoint(address); };
    switch (profile.api) {
    case WebSiteProfile::Api::Drive:
        m_api = std::make_unique<DriveApi>(*m_client, place);
        break;
    case WebSiteProfile::Api::Dropbox:
        m_api = std::make_unique<DropboxApi>(*m_client, place);
        break;
    case WebSiteProfile::Api::YouTube:
        m_api = std::make_unique<YouTubeApi>(*m_client, place,
                                             [this](SNAccessJob* job, std::function<void(int)> then) {
                                                 // The upload scope reads nothing: a refresh
                                                 // proves the grant.
                                                 refreshGrant(job, std::move(then));
                                             });
        break;
    case WebSiteProfile::Api::Photos:
        m_api = std::make_unique<PhotosApi>(*m_client, place);
        break;
    case WebSiteProfile::Api::Facebook:
        m_api = std::make_unique<FacebookApi>(*m_client, place,
                                              [this] { return parameter(QStringLiteral("pageId")); });
        break;
    }
    // The client asks for the access token through this function instead of holding a copy, so a
    // token stored by a refresh is found without telling the client about it.
    m_client->setTokens([this] { return keptTokens().access; },
                        [this](SNAccessJob* job, std::function<void(int)> then) {
                            // The access token was answered 401: it is never sent
                            // again, so a refresh that fails now leaves the next
                            // job to refresh first.
                            WebTokens kept = keptTokens();
                            // Without a refresh token the access token stays: clearing it would
                            // leave both empty, and keepTokens() would then erase the whole grant,
                            // account name included.
                            if (!kept.access.isEmpty() && !kept.refresh.isEmpty()) {
                                kept.access.clear();
                                keepTokens(kept);
                            }
                            refreshGrant(job, std::move(then));
                        });
}

WebNetwork::~WebNetwork() = default;

void WebNetwork::shutdown()
{
    // Deletes the owner object of a requested sign-in, whose callback stores tokens in this
    // network. The manager calls this before it deletes the network.
    delete m_pendingSignIn;
}

// Accepts positive whole numbers and falls back for anything else. With a fallback of 60, "90"
// gives 90, while "0", "-5", "abc" and an absent value give 60, so zero can't be used to switch a
// limit off.
int WebNetwork::intParameter(const char* name, int fallback) const
{
    bool ok = false;
    const int value = parameter(QLatin1String(name)).toInt(&ok);
    return ok && value > 0 ? value : fallback;
}

// Maps a site's real address onto the configured baseUrl, or returns it unchanged when none is
// set. The real host becomes the first folder below the base path, which lets one server stand for
// several hosts: with base path /mock/, host H and path /v1/files give /mock/H/v1/files. Scheme
// and port come from the base.
QUrl WebNetwork::endpoint(const QString& address) const
{
    const QUrl real(address);
    const QString override = parameter(QStringLiteral("baseUrl"));
    if (override.isEmpty())
        return real;
    QUrl base(override);
    // An unusable baseUrl gives an empty address instead of falling back to the real site.
    // isSetUp() then finds the token address invalid, and jobs end with NotSetUp.
    if (!base.isValid() || base.host().isEmpty() || !base.userInfo().isEmpty())
        return {};
    const QString scheme = base.scheme().toLower();
    if (scheme != QLatin1String("https") && !(scheme == QLatin1String("http") && isLoopback(base.host())))
        return {};
    QString path = base.path();
    // A slash is added again when the parts are joined, so one at the end of the base would be
    // doubled.
    if (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    // The real path is inserted in its percent-encoded form, so an escaped slash (%2F) inside a
    // name stays part of that name and doesn't become a separator.
    base.setPath(path + QLatin1Char('/') + real.host() + real.path(QUrl::FullyEncoded), QUrl::StrictMode);
    return base;
}

// Needs a client id and a valid token address. The id is looked for in the network's parameters
// first and in the configuration file second, the same order as in signInSetup(); the two must
// agree, or a job could pass here and then sign in with an empty id.
bool WebNetwork::isSetUp() const
{
    QString clientId = parameter(QString::fromLatin1(m_profile.clientIdParameter));
    if (clientId.isEmpty())
        clientId = SocialServiceConfig::credential(m_profile.clientIdCredential);
    return !clientId.isEmpty() && endpoint(QString::fromLatin1(m_profile.tokenUrl)).isValid();
}

// Returns true when the job has been given its NotSetUp failure, and the caller must then leave it
// alone. Callers still return Ok, because the job is already handed out and its listener gets the
// result. When the site is set up, the client options are renewed here, so changed parameters
// apply from the next job on.
bool WebNetwork::refuseWhenNotSetUp(SNAccessJob* job)
{
    if (isSetUp()) {
        configure();
        return false;
    }
    SocialLog::log(4, "%s is not set up on this computer", m_profile.siteName);
    job->later([job] { job->deliverFailed(SocialCode::NotSetUp); });
    return true;
}

void WebNetwork::configure()
{
    WebClient::Options options;
    options.stallSeconds = intParameter("timeoutSeconds", DefaultStallSeconds);
    // The option's own default serves as the fallback, so an absent or unusable parameter leaves
    // it as WebClient set it.
    options.retryBaseMs = intParameter("retryBaseMs", options.retryBaseMs);
    options.maxAttempts = intParameter("attempts", options.maxAttempts);
    options.retryBudgetSeconds = intParameter("retryBudgetSeconds", options.retryBudgetSeconds);
    options.caFile = parameter(QStringLiteral("caFile"));
    m_client->setOptions(options);
    if (auto* dropbox = dynamic_cast<DropboxApi*>(m_api.get())) {
        // The sizes are given in KiB, and 4096 becomes 4194304 bytes. Widening to qint64 comes
        // before the multiplication, since 2097152 KiB would already overflow an int. Zero is
        // passed on when the parameter is absent.
        dropbox->setPartBytes(qint64(intParameter("uploadPartKiB", 0)) * 1024);
        dropbox->setSessionFrom(qint64(intParameter("sessionFromKiB", 0)) * 1024);
    }
}

// Gathers what a sign-in or a refresh needs. It is built anew for each use, so addresses,
// credentials and the waiting time follow the present parameters.
WebSignInSetup WebNetwork::signInSetup() const
{
    WebSignInSetup setup;
    setup.authorizeUrl = endpoint(QString::fromLatin1(m_profile.authorizeUrl));
    setup.tokenUrl = endpoint(QString::fromLatin1(m_profile.tokenUrl));
    setup.clientId = parameter(QString::fromLatin1(m_profile.clientIdParameter));
    if (setup.clientId.isEmpty())
        setup.clientId = SocialServiceConfig::credential(m_profile.clientIdCredential);
    // Looks at the first character, so the profile must hold a non-null string here; an empty one
    // means that no client secret is looked up or set.
    if (*m_profile.clientSecretParameter) {
        setup.clientSecret = parameter(QString::fromLatin1(m_profile.clientSecretParameter));
        if (setup.clientSecret.isEmpty())
            setup.clientSecret = SocialServiceConfig::credential(m_profile.clientSecretCredential);
    }
    setup.scope = QString::fromLatin1(m_profile.scope);
    setup.extraAuthorize = m_api->consentParameters();
    setup.client = m_client.get();
    setup.waitSeconds = intParameter("authorizationSeconds", DefaultSignInSeconds);
    return setup;
}

// Reads the grant from the stored JSON text. Empty or malformed text parses to an empty object, so
// the tokens come back empty and the expiry invalid, which withSignIn() treats as having no grant.
WebTokens WebNetwork::keptTokens() const
{
    const QJsonObject kept = QJsonDocument::fromJson(token().toUtf8()).object();
    WebTokens tokens;
    tokens.access = kept.value(QStringLiteral("access_token")).toString();
    tokens.refresh = kept.value(QStringLiteral("refresh_token")).toString();
    tokens.expiresAt = QDateTime::fromString(kept.value(QStringLiteral("expires_at")).toString(), Qt::ISODate);
    tokens.account = kept.value(QStringLiteral("account")).toString();
    return tokens;
}

void WebNetwork::keepTokens(const WebTokens& tokens)
{
    // Two empty tokens mean that there is no grant, so the stored text is cleared as a whole;
    // refreshGrant() uses this to forget a revoked one.
    if (tokens.access.isEmpty() && tokens.refresh.isEmpty()) {
        storeToken(QString());
        return;
    }
    // The access token is written even when empty: after a 401 the text holds a refresh token
    // alone, which makes withSignIn() refresh before the next request.
    QJsonObject kept{{QStringLiteral("access_token"), tokens.access}};
    if (!tokens.refresh.isEmpty())
        kept.insert(QStringLiteral("refresh_token"), tokens.refresh);
    // Stored in UTC, so the comparison in withSignIn() holds when the computer's time zone
    // changes. Without a known end the key is left out, and the token counts as unexpired.
    if (tokens.expiresAt.isValid())
        kept.insert(QStringLiteral("expires_at"), tokens.expiresAt.toUTC().toString(Qt::ISODate));
    if (!tokens.account.isEmpty())
        kept.insert(QStringLiteral("account"), tokens.account);
    storeToken(QString::fromUtf8(QJsonDocument(kept).toJson(QJsonDocument::Compact)));
}

// Trades the refresh token for a new access token and reports the outcome to `then`. The stored
// grant is erased on SignInAgain and replaced on Ok; after other failures, such as a lost
// connection, it stays and a later job can try again.
void WebNetwork::refreshGrant(SNAccessJob* job, std::function<void(int)> then)
{
    const WebTokens kept = keptTokens();
    if (kept.refresh.isEmpty()) {
        // Facebook gives no refresh token: an expired grant needs a sign-in.
        job->later([then] { then(SocialCode::SignInAgain); });
        return;
    }
    WebSignIn::refresh(job, signInSetup(), kept.refresh, [this, kept, then](int code, const WebTokens& fresh) {
        if (code == SocialCode::SignInAgain) {
            SocialLog::log(4, "%s: the grant was revoked or has expired; the teacher must sign in again",
                           m_profile.siteName);
            keepTokens({});
        } else if (code == SocialCode::Ok) {
            WebTokens next = fresh;
            // An answer that names no account would otherwise wipe the known name when the tokens
            // are stored.
            if (next.account.isEmpty())
                next.account = kept.account;
            keepTokens(next);
        }
        // Called after the store is updated, so whatever continues from here reads the new token,
        // or finds none if the grant is gone.
        then(code);
    });
}

// Gate before the API calls: `then` gets Ok once a usable access token is stored,
// AuthorizationFailed when nothing is stored, or the result of a refresh. It opens no browser;
// validateAccount() decides on that.
void WebNetwork::withSignIn(SNAccessJob* job, std::function<void(int)> then)
{
    const WebTokens kept = keptTokens();
    if (kept.access.isEmpty() && kept.refresh.isEmpty()) {
        job->later([then] { then(SocialCode::AuthorizationFailed); });
        return;
    }
    // With an end at 12:00:00 and the margin of 60 seconds, a job at 11:58:59 uses the token and
    // one at 11:59:00 refreshes it first. This keeps a token from running out between the check
    // and the request.
    const bool expired = kept.expiresAt.isValid()
        && QDateTime::currentDateTimeUtc().addSecs(ExpiryMarginSeconds) >= kept.expiresAt;
    if (kept.access.isEmpty() || expired) {
        refreshGrant(job, std::move(then));
        return;
    }
    job->later([then] { then(SocialCode::Ok); });
}

// Starts a sign-in and returns the address of its consent page. The tokens are stored before
// `then` runs, so the callback can call the API at once; a failed sign-in leaves an earlier grant
// as it was.
QUrl WebNetwork::signInInBrowser(QObject* owner, bool openBrowser, std::function<void(int)> then)
{
    return WebSignIn::signIn(owner, signInSetup(), openBrowser, [this, then](int code, const WebTokens& tokens) {
        if (code == SocialCode::Ok)
            keepTokens(tokens);
        then(code);
    });
}

// Proves the grant by asking the site for the account, with a browser sign-in as the second chance
// where the profile permits one.
int WebNetwork::validateAccount(const SocialNetworkAccount&, SNAccessJob** job, SNAccessJobListener* listener)
{
    if (!listener)
        return SocialCode::InvalidArgument;
    auto* j = new SNAccessJob(listener);
    if (job)
        *job = j;
    if (refuseWhenNotSetUp(j))
        return SocialCode::Ok;
    // What happens on failure is left to the caller through `otherwise`: the first attempt may go
    // on to the browser, while the one after a sign-in ends the job. That limits a job to one
    // browser sign-in, even if the site rejects the new grant too.
    auto askAccount = [this, j](std::function<void(int)> otherwise) {
        m_api->account(j, [this, j, otherwise](int code, const QString& name) {
            if (code != SocialCode::Ok) {
                otherwise(code);
                return;
            }
            // Some answers carry no name; the one stored with the grant is used then, and the key
            // is left out when that is empty as well.
            QString account = name;
            if (account.isEmpty())
                account = keptTokens().account;
            QMap<QString, QVariant> result;
            result.insert(QStringLiteral("JobName"), QStringLiteral("Validate"));
            if (!account.isEmpty())
                result.insert(QStringLiteral("account"), account);
            j->deliverCompleted(result);
        });
    };
    auto viaBrowser = [this, j, askAccount] {
        if (!m_profile.browserOnValidate) {
            j->deliverFailed(SocialCode::AuthorizationFailed);
            return;
        }
        signInInBrowser(j, true, [j, askAccount](int code) {
            if (code != SocialCode::Ok)
                j->deliverFailed(code);
            else
                askAccount([j](int status) { j->deliverFailed(status); });
        });
    };
    withSignIn(j, [j, askAccount, viaBrowser](int code) {
        auto grantGone = [](int c) { return c == SocialCode::AuthorizationFailed || c == SocialCode::SignInAgain; };
        if (grantGone(code)) {
            viaBrowser(); // no grant, or it no longer works: sign in again
            return;
        }
        if (code != SocialCode::Ok) {
            j->deliverFailed(code);
            return;
        }
        // A stored token can look valid and still be refused by the site, so the answer is tested
        // again for a lost grant. Other errors, such as network trouble, end the job, as signing
        // in wouldn't cure them.
        askAccount([j, viaBrowser, grantGone](int status) {
            if (grantGone(status))
                viaBrowser();
            else
                j->deliverFailed(status);
        });
    });
    return SocialCode::Ok;
}

// Hands out the consent address for the caller to open. The job completes as soon as the address
// is known, under "redirect", which is before the user has agreed, so completion doesn't mean that
// a grant is stored.
int WebNetwork::requestToken(const SocialNetworkAccount&, SNAccessJob** job, SNAccessJobListener* listener)
{
    if (!listener)
        return SocialCode::InvalidArgument;
    auto* j = new SNAccessJob(listener);
    if (job)
        *job = j;
    if (refuseWhenNotSetUp(j))
        return SocialCode::Ok;
    // The sign-in waits for the browser beyond this job: the job hands out
    // the address, the network keeps the grant when it comes.
    delete m_pendingSignIn;
    // One requested sign-in is kept at a time, and a new request replaces the one still waiting.
    // The holder belongs to the network and not to the job, because the job ends long before the
    // browser answers.
    auto* holder = new QObject(&m_context);
    m_pendingSignIn = holder;
    const QUrl consent = signInInBrowser(holder, false, [holder](int code) {
        if (code != SocialCode::Ok)
            SocialLog::log(4, "A requested sign-in ended with code 0x%08X", unsigned(code));
        // Deletion is put off because the holder owns the sign-in whose callback is running here.
        holder->deleteLater();
    });
    const QString address = consent.toString(QUrl::FullyEncoded);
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

// Shared by browseDir() and browseFiles(). Sites whose profile has no listing are refused before a
// job exists, so the handler hears nothing and the return value is the answer.
int WebNetwork::listing(const QString& path, bool recursive, bool foldersOnly, SNAccessJob** job,
                        SNDirBrowseJobHandler* handler)
{
    if (!handler || m_profile.listing == WebSiteProfile::Listing::None)
        return SocialCode::InvalidArgument;
    QStringList segments;
    if (!FtpPath::split(path, &segments))
        return SocialCode::InvalidArgument;
    // Rebuilds the path from its segments: "a" and "b" give "/a/b", and no segments give "/". The
    // API thus gets one form, while the listing is delivered under the path the caller passed.
    const QString folder = QLatin1Char('/') + segments.join(QLatin1Char('/'));
    auto* j = new SNBrowseJob(handler);
    if (job)
        *job = j;
    if (refuseWhenNotSetUp(j))
        return SocialCode::Ok;
    withSignIn(j, [this, j, folder, path, recursive, foldersOnly](int code) {
        if (code != SocialCode::Ok) {
            j->deliverFailed(code);
            return;
        }
        m_api->list(j, folder, recursive, foldersOnly, [j, path](int status, const QList<SocialRemoteObject>& entries) {
            if (status != SocialCode::Ok)
                j->deliverFailed(status);
            else
                j->deliverListing(path, entries);
        });
    });
    return SocialCode::Ok;
}

int WebNetwork::browseDir(const SocialNetworkAccount&, const QString& path, bool foldersOnly, int, SNAccessJob** job,
                          SNDirBrowseJobHandler* handler)
{
    // Sites with a Tree listing are read with their subfolders in one job; the others return one
    // level for each call.
    const bool tree = m_profile.listing == WebSiteProfile::Listing::Tree;
    return listing(path, tree, foldersOnly, job, handler);
}

int WebNetwork::browseFiles(const SocialNetworkAccount&, const QString& folder, SNAccessJob** job,
                            SNDirBrowseJobHandler* handler)
{
    // An empty folder stands for the root. Files are included and subfolders are followed,
    // whatever listing kind the profile names.
    return listing(folder.isEmpty() ? QStringLiteral("/") : folder, true, false, job, handler);
}

int WebNetwork::createDir(const SocialNetworkAccount&, const QString& path, SNAccessJob** job,
                          SNUploadJobListener* listener)
{
    // A path without segments is the root, which can't be created, so it is refused along with
    // malformed paths.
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
    withSignIn(j, [this, j, folder](int code) {
        if (code != SocialCode::Ok) {
            j->deliverFailed(code);
            return;
        }
        m_api->makeFolder(j, folder, [j](int status) {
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

// Takes over request.fd: each return before the file is open closes it, and afterwards the QFile
// does. A new early return must keep to this or the descriptor leaks.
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
    // As a child of the job, the file stays open as long as the job may read from it and is closed
    // with it, also when the site is not set up.
    file->setParent(j);
    if (job)
        *job = j;
    if (refuseWhenNotSetUp(j))
        return SocialCode::Ok;
    WebApi::Upload upload;
    upload.folder = QLatin1Char('/') + segments.join(QLatin1Char('/'));
    upload.name = request.remoteName;
    upload.title = request.title;
    upload.description = request.description;
    upload.keywords = request.keywords;
    upload.video = request.video;
    // Just the exact text "true" makes the upload private; "1" or "True" don't.
    upload.isPrivate = request.params.value(QStringLiteral("private")) == QLatin1String("true");
    upload.resumeSession = request.params.value(QStringLiteral("resumeSession"));
    upload.file = file;
    upload.size = request.size;
    // The session text can change during the upload and is passed to the listener each time; an
    // upload starts from one given in "resumeSession".
    upload.sessionChanged = [j](const QString& session) { j->deliverSession(session); };
    upload.progress = [j](qint64 sent, qint64 total) {
        // An empty file or an unknown size has no total to measure against, so no progress is
        // reported.
        if (total > 0)
            j->deliverProgress(quint64(sent), quint64(total));
    };
    withSignIn(j, [this, j, upload](int code) {
        if (code != SocialCode::Ok) {
            j->deliverFailed(code);
            return;
        }
        m_api->upload(j, upload, [j](int status, const WebApi::Uploaded& done) {
            if (status != SocialCode::Ok) {
                j->deliverFailed(status);
                return;
            }
            QMap<QString, QVariant> result;
            result.insert(QStringLiteral("JobName"), QStringLiteral("Upload"));
            result.insert(QStringLiteral("id"), done.id);
            // The link is filtered but the upload still counts as done: a refused link arrives
            // empty beside the id and path.
            j->deliverUploaded(done.path, safeLink(done.link), result);
        });
    });
    return SocialCode::Ok;
}

int WebNetwork::download(const SocialNetworkAccount&, const QString& remoteId, const QString& localPath,
                         SNDownloadJob** job, SNDownloadJobListener* listener)
{
    if (!listener || remoteId.isEmpty() || localPath.isEmpty())
        return SocialCode::InvalidArgument;
    // Opened before the job is created, so a path that can't be written is refused by the return
    // value and costs no request. QSaveFile writes to a temporary file, and an existing file at
    // localPath stays intact until commit().
    auto* target = new QSaveFile(localPath);
    if (!target->open(QIODevice::WriteOnly)) {
        delete target;
        return SocialCode::InvalidArgument;
    }
    auto* j = new SNDownloadJob(listener);
    // The job owns the target; if the job goes without a commit, the partial data is discarded
    // with it.
    target->setParent(j);
    if (job)
        *job = j;
    if (refuseWhenNotSetUp(j))
        return SocialCode::Ok;
    withSignIn(j, [this, j, target, remoteId, localPath](int code) {
        if (code != SocialCode::Ok) {
            j->deliverFailed(code);
            return;
        }
        auto progress = [j](qint64 got, qint64 total) {
            if (total > 0)
                j->deliverProgress(quint64(got), quint64(total));
        };
        m_api->download(j, remoteId, target, progress, [j, target, remoteId, localPath](int status) {
            // The file is replaced only when the whole of it arrived.
            if (status != SocialCode::Ok || !target->commit()) {
                target->cancelWriting();
                // A failed commit comes with a status of Ok, which must not be delivered as a
                // failure code, so InvalidArgument takes its place.
                j->deliverFailed(status != SocialCode::Ok ? status : SocialCode::InvalidArgument);
                return;
            }
            QMap<QString, QVariant> result;
            result.insert(QStringLiteral("JobName"), QStringLiteral("Download"));
            j->deliverDownloaded(remoteId, localPath, result);
        });
    });
    return SocialCode::Ok;
}

// The id goes to the API as given, without the path checks of createDir(), since its form is the
// site's own. An empty one is refused before a job is made.
int WebNetwork::removeFile(const SocialNetworkAccount&, const QString& remoteId, SNAccessJob** job,
                           SNAccessJobListener* listener)
{
    if (!listener || remoteId.isEmpty())
        return SocialCode::InvalidArgument;
    auto* j = new SNAccessJob(listener);
    if (job)
        *job = j;
    if (refuseWhenNotSetUp(j))
        return SocialCode::Ok;
    withSignIn(j, [this, j, remoteId](int code) {
        if (code != SocialCode::Ok) {
            j->deliverFailed(code);
            return;
        }
        m_api->remove(j, remoteId, [j](int status) {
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
