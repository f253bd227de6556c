/*
 * Plays several web services over TLS on the loopback address, holding folders and files as nodes
 * in m_nodes and file bytes in separate files under m_disk. onConnection gives each socket a
 * StandInConnection, which calls plan for its requests. plan counts the request, applies the first
 * matching script and chooses a disk file for upload bytes; unless the script supplies the answer,
 * handle does, routing by the service's host name in the first path segment. Sign-in goes through
 * authorize, which stores a grant, and then token, which trades it once for the access token that
 * bearerOk looks up.
 */
#include "WebServiceStandIn.h"

#include "StandInTls.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QRandomGenerator>
#include <QSslConfiguration>
#include <QTcpSocket>
#include <QUrl>
#include <QUrlQuery>

namespace {
QByteArray json(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Two 64-bit numbers in base 36 give just digits and lower-case letters, so a token passes through
// URLs, forms and headers without escaping.
QString randomToken()
{
    return QString::number(QRandomGenerator::global()->generate64(), 36)
        + QString::number(QRandomGenerator::global()->generate64(), 36);
}

// An IMF-fixdate (RFC 9110 5.6.7), as services send Retry-After.
QByteArray httpDate(const QDateTime& at)
{
    return QLocale::c().toString(at.toUTC(), QStringLiteral("ddd, dd MMM yyyy HH:mm:ss 'GMT'")).toLatin1();
}

StandInAnswer oauthError(int status, const char* error)
{
    return {status, json({{QStringLiteral("error"), QLatin1String(error)},
                          {QStringLiteral("error_description"), QStringLiteral("refused by the stand-in")}})};
}

// The consent endpoints of the services, and their token endpoints.
const QStringList ConsentPaths{QStringLiteral("/accounts.google.com/o/oauth2/v2/auth"),
                               QStringLiteral("/www.dropbox.com/oauth2/authorize"),
                               QStringLiteral("/www.facebook.com/v19.0/dialog/oauth")};
const QStringList TokenPaths{QStringLiteral("/oauth2.googleapis.com/token"),
                             QStringLiteral("/api.dropboxapi.com/oauth2/token"),
                             QStringLiteral("/graph.facebook.com/v19.0/oauth/access_token")};
}

WebServiceStandIn::WebServiceStandIn(QObject* parent) : QObject(parent)
{
    m_clock.start();
    // The root has an empty name and an empty parent. Walks up the tree end at its id and walks
    // down start from it, so it has to exist before any path is used.
    m_rootId = newId();
    m_nodes.insert(m_rootId, Node{m_rootId, QString(), QString(), true, QString(), 0, QDateTime::currentDateTimeUtc(), {}});
    StandInTls tls;
    if (StandInTls::make(&tls)) {
        QSslConfiguration config = QSslConfiguration::defaultConfiguration();
        config.setLocalCertificate(tls.certificate);
        config.setPrivateKey(tls.key);
        // The server asks clients for no certificate of their own; this does not affect how
        // clients check the server.
        config.setPeerVerifyMode(QSslSocket::VerifyNone);
        m_server.setSslConfiguration(config);
        m_caFile = m_disk.filePath(QStringLiteral("authority.pem"));
        QFile ca(m_caFile);
        if (ca.open(QIODevice::WriteOnly))
            ca.write(tls.authority.toPem());
    }
    connect(&m_server, &QSslServer::pendingConnectionAvailable, this, &WebServiceStandIn::onConnection);
}

WebServiceStandIn::~WebServiceStandIn() = default;

// m_caFile stays empty when the certificates could not be made, so it doubles as the sign that TLS
// is ready. A port of 0 lets the system choose a free one.
bool WebServiceStandIn::listen(quint16 port)
{
    return !m_caFile.isEmpty() && m_server.listen(QHostAddress::LocalHost, port);
}

QString WebServiceStandIn::baseUrl() const
{
    return QStringLiteral("https://127.0.0.1:%1").arg(port());
}

void WebServiceStandIn::onConnection()
{
    // One signal can stand for several waiting connections, so the queue is drained until it
    // returns null.
    while (QTcpSocket* socket = m_server.nextPendingConnection())
        new StandInConnection(socket, [this](const StandInRequest& request) { return plan(request); }, this);
}

// --- the tree -----------------------------------------------------------------

QString WebServiceStandIn::newId()
{
    // Opaque, and good as a Dropbox id ("id:...") and a Drive id alike.
    return QStringLiteral("id:f%1").arg(++m_nextId, 5, 10, QLatin1Char('0'));
}

// Shares its counter with newId, so a number is used for a node or a data file but not both: after
// the root takes id:f00001, a first data file would be data-2.
QString WebServiceStandIn::newDataFile()
{
    return m_disk.filePath(QStringLiteral("data-%1").arg(++m_nextId));
}

// Climbs from the node to the root, putting each name in front: for b inside a, parts grows from
// [b] to [a, b] and gives "/a/b". The root itself gives "/", and an unknown id or a missing
// ancestor gives an empty string.
QString WebServiceStandIn::pathOf(const QString& id) const
{
    QStringList parts;
    QString at = id;
    while (at != m_rootId) {
        const auto it = m_nodes.constFind(at);
        if (it == m_nodes.cend())
            return QString();
        parts.prepend(it->name);
        at = it->parent;
    }
    return QLatin1Char('/') + parts.join(QLatin1Char('/'));
}

// Returns the first match in the container's order, which matters because one folder may hold
// several files of the same name. The empty-name test keeps the root from being found as a child
// of an empty parent id.
QString WebServiceStandIn::childNamed(const QString& parent, const QString& name, bool anyCase) const
{
    for (const Node& n : m_nodes) {
        if (n.parent == parent && n.name.compare(name, anyCase ? Qt::CaseInsensitive : Qt::CaseSensitive) == 0
            && !n.name.isEmpty())
            return n.id;
    }
    return QString();
}

QString WebServiceStandIn::idOfPath(const QString& path, bool anyCase) const
{
    QString at = m_rootId;
    // Empty parts are skipped, so "", "/" and doubled slashes are harmless, and the first two
    // resolve to the root.
    for (const QString& part : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        at = childNamed(at, part, anyCase);
        if (at.isEmpty())
            return QString();
    }
    return at;
}

QString WebServiceStandIn::ensureFolder(const QString& path, bool anyCase)
{
    QString at = m_rootId;
    for (const QString& part : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        // Existing levels are reused and missing ones created on the way down, so calling this
        // twice with one path adds nothing the second time.
        QString next = childNamed(at, part, anyCase);
        if (next.isEmpty()) {
            next = newId();
            m_nodes.insert(next, Node{next, part, at, true, QString(), 0, QDateTime::currentDateTimeUtc(), {}});
        }
        at = next;
    }
    return at;
}

// Names need not be unique within a folder: without a true "replace" in details, the new file sits
// beside the old one, and filesNamed can count both. With it, one existing file of that name is
// removed first, along with its data, while a folder of that name is left alone. The new file gets
// a new id either way.
QString WebServiceStandIn::storeFile(const QString& parent, const QString& name, const QString& dataFile, qint64 size,
                                     const QVariantMap& details)
{
    const QString existing = childNamed(parent, name);
    if (!existing.isEmpty() && !m_nodes.value(existing).folder && details.value(QStringLiteral("replace")).toBool())
        removeNode(existing);
    const QString id = newId();
    m_nodes.insert(id, Node{id, name, parent, false, dataFile, size, QDateTime::currentDateTimeUtc(), details});
    return id;
}

void WebServiceStandIn::removeNode(const QString& id)
{
    // The child ids are gathered before anything is removed, because the recursive calls change
    // m_nodes and would upset a loop still running over it.
    const QStringList children = [&] {
        QStringList out;
        for (const Node& n : m_nodes) {
            if (n.parent == id)
                out.append(n.id);
        }
        return out;
    }();
    for (const QString& child : children)
        removeNode(child);
    // Taking the node out also hands back its data path, which is needed to delete the bytes on
    // disk. Folders have an empty path there.
    const Node n = m_nodes.take(id);
    if (!n.data.isEmpty())
        QFile::remove(n.data);
}

void WebServiceStandIn::addFolder(const QString& path)
{
    ensureFolder(path);
}

void WebServiceStandIn::addFile(const QString& path, const QByteArray& data)
{
    // For "/a/b.txt" the last slash is at 2, so the parent is "/a" and the name "b.txt". The path
    // must contain a slash, since left(-1) returns the whole string.
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    const QString parent = ensureFolder(path.left(slash));
    const QString dataFile = newDataFile();
    QFile f(dataFile);
    if (f.open(QIODevice::WriteOnly))
        f.write(data);
    storeFile(parent, path.mid(slash + 1), dataFile, data.size(), {{QStringLiteral("replace"), true}});
}

void WebServiceStandIn::addLargeFile(const QString& path, qint64 size)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    const QString parent = ensureFolder(path.left(slash));
    const QString dataFile = newDataFile();
    QFile f(dataFile);
    if (f.open(QIODevice::WriteOnly)) {
        QByteArray block(1024 * 1024, Qt::Uninitialized);
        // The pattern starts 7, 138, 13 and repeats after 256 bytes. As the block length is a
        // multiple of 256, the byte at any offset i of the file is (i * 131 + 7) & 0xFF, across
        // block borders too.
        for (int i = 0; i < block.size(); ++i)
            block[i] = char((i * 131 + 7) & 0xFF);
        // The last write is cut to what is left: 2.5 MiB is written as two full blocks and a half
        // one. left may then fall below zero, which ends the loop.
        for (qint64 left = size; left > 0; left -= block.size())
            f.write(block.constData(), qMin<qint64>(left, block.size()));
    }
    storeFile(parent, path.mid(slash + 1), dataFile, size, {{QStringLiteral("replace"), true}});
}

bool WebServiceStandIn::hasFolder(const QString& path) const
{
    const QString id = idOfPath(path);
    return !id.isEmpty() && m_nodes.value(id).folder;
}

bool WebServiceStandIn::hasFile(const QString& path) const
{
    const QString id = idOfPath(path);
    return !id.isEmpty() && !m_nodes.value(id).folder;
}

QByteArray WebServiceStandIn::file(const QString& path) const
{
    // A missing path and a folder both give an empty file name, which fails to open. The result is
    // then empty, just as for a file of no bytes; hasFile tells these apart.
    QFile f(fileOnDisk(path));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString WebServiceStandIn::fileOnDisk(const QString& path) const
{
    const QString id = idOfPath(path);
    return id.isEmpty() ? QString() : m_nodes.value(id).data;
}

QString WebServiceStandIn::fileId(const QString& path) const
{
    const QString id = idOfPath(path);
    return id.isEmpty() || m_nodes.value(id).folder ? QString() : id;
}

QVariantMap WebServiceStandIn::uploadDetails(const QString& path) const
{
    const QString id = idOfPath(path);
    return id.isEmpty() ? QVariantMap() : m_nodes.value(id).details;
}

int WebServiceStandIn::filesNamed(const QString& name) const
{
    int count = 0;
    // Looks through the whole tree, not one folder, and compares names with their case.
    for (const Node& n : m_nodes) {
        if (!n.folder && n.name == name)
            ++count;
    }
    return count;
}

// --- requests -------------------------------------------------------------------

StandInPlan WebServiceStandIn::plan(const StandInRequest& request)
{
    // Counts and arrival times are taken before the scripts are consulted, so requests that get a
    // scripted failure are recorded as well.
    m_requestCounts[request.path] += 1;
    m_methodCounts[{request.method, request.path}] += 1;
    m_arrivals[request.path].append(m_clock.elapsed());
    StandInPlan plan;
    // Scripts are tried in list order and the first that applies settles the request. Its path is
    // matched as a prefix, and an empty method matches any method.
    for (int i = 0; i < m_scripts.size(); ++i) {
        Script& s = m_scripts[i];
        if (!request.path.startsWith(s.path) || (!s.method.isEmpty() && s.method != request.method))
            continue;
        // A script still waiting lets the request through untouched and also ends the search, so
        // later scripts do not see it. With after = 2, the first two matches are answered normally
        // and the third is scripted.
        if (s.after > 0) {
            --s.after;
            break;
        }
        if (s.forMs > 0) {
            // A storm: every matching request within its time.
            if (s.firstMatchMs < 0)
                s.firstMatchMs = m_clock.elapsed();
            // The time runs from the first match, not from when the script was added: with forMs =
            // 1000 and a first match at 5000, requests up to 5999 are hit and one at 6000 finds it
            // expired. The i-- makes up for the removal, so the script that moved into this slot
            // is tried next.
            if (m_clock.elapsed() - s.firstMatchMs >= s.forMs) {
                m_scripts.removeAt(i--);
                continue;
            }
        }
        // These apply even when status is 0. The request then gets its normal answer from handle,
        // with the delay, drop or stall laid over it.
        plan.delayMs = s.delayMs;
        plan.dropAfterBytes = s.dropAfterBytes;
        plan.stallAfterBytes = s.stallAfterBytes;
        plan.dropAnswer = s.dropAnswer;
        if (s.status != 0) {
            // The answer runs later, when the script may already have been removed from m_scripts,
            // so the lambda holds a copy and not the reference s.
            const Script scripted = s;
            const bool dropbox = request.path.contains(QLatin1String("dropboxapi.com/"));
            plan.answer = [scripted, dropbox](StandInRequest&) {
                QByteArray body = scripted.body;
                if (body.isEmpty() && dropbox && scripted.status == 429) {
                    // Dropbox's rate limit: the wait in the body too.
                    body = json({{QStringLiteral("error_summary"), QStringLiteral("too_many_requests/..")},
                                 {QStringLiteral("error"),
                                  QJsonObject{{QStringLiteral("reason"),
                                               QJsonObject{{QStringLiteral(".tag"), QStringLiteral("too_many_requests")}}},
                                              {QStringLiteral("retry_after"), qMax(scripted.retryAfter, 1)}}}});
                } else if (body.isEmpty()) {
                    body = json({{QStringLiteral("error"), QStringLiteral("scripted")}});
                }
                // A negative retryAfter sends no Retry-After header, while 0 does send one. The
                // Dropbox body above has no such gap: it names at least one second.
                StandInAnswer answer(scripted.status, body);
                if (scripted.retryAfter >= 0 && scripted.retryAfterAsDate)
                    answer.header({"Retry-After", httpDate(QDateTime::currentDateTimeUtc().addSecs(scripted.retryAfter))});
                else if (scripted.retryAfter >= 0)
                    answer.header({"Retry-After", QByteArray::number(scripted.retryAfter)});
                for (const auto& header : scripted.headers)
                    answer.header(header);
                if (scripted.answerBytes >= 0)
                    answer.generatedLength = scripted.answerBytes;
                return answer;
            };
        }
        // A count of 2 serves two requests and is then removed. A count that starts at 0 or below
        // never runs out, and timed scripts ignore the count. s must not be used after the
        // removal, hence the break straight after.
        if (s.forMs <= 0 && s.times > 0 && --s.times == 0)
            m_scripts.removeAt(i);
        break;
    }
    const bool scripted = bool(plan.answer);
    // Session bytes go to disk as they come, so a cut keeps what arrived.
    const QString uploadId = request.query.value(QStringLiteral("upload_id"));
    if ((request.method == "PUT" || request.method == "POST") && m_sessions.contains(uploadId)) {
        Session& session = m_sessions[uploadId];
        // plan.sink is a bare pointer, so plan.owner carries the shared ownership that keeps the
        // file open for as long as the plan lives. Append mode adds this chunk after those
        // received earlier in the session.
        auto sink = std::make_shared<QFile>(session.data);
        if (sink->open(QIODevice::Append)) {
            plan.sink = sink.get();
            plan.owner = sink;
        }
    } else if (request.path.startsWith(QLatin1String("/content.dropboxapi.com/"))
               || request.path == QLatin1String("/photoslibrary.googleapis.com/v1/uploads")) {
        // These requests carry raw content without a session, so a new data file is opened for
        // each. This happens for scripted answers too.
        auto sink = std::make_shared<QFile>(newDataFile());
        if (sink->open(QIODevice::WriteOnly)) {
            plan.sink = sink.get();
            plan.owner = sink;
        }
    }
    if (!scripted) {
        // The name is captured here so that handle can find the uploaded bytes through bodyFile;
        // it is empty when the body was not sent to disk.
        const QString bodyFile = plan.sink ? plan.sink->fileName() : QString();
        plan.answer = [this, bodyFile](StandInRequest& r) {
            r.bodyFile = bodyFile;
            return handle(r);
        };
    }
    return plan;
}

bool WebServiceStandIn::bearerOk(const StandInRequest& request) const
{
    const QByteArray header = request.header("authorization");
    // 7 is the length of "Bearer ", so the rest must match an issued token exactly, including its
    // case.
    return header.startsWith("Bearer ") && m_tokens.contains(QString::fromLatin1(header.mid(7)));
}

StandInAnswer WebServiceStandIn::handle(StandInRequest& request)
{
    // The consent and token endpoints come before the bearer check because a client calling them
    // has no access token yet.
    if (request.method == "GET" && ConsentPaths.contains(request.path))
        return authorize(request);
    if (request.method == "POST" && TokenPaths.contains(request.path))
        return token(request);
    if (request.method == "GET" && request.path == QLatin1String("/_standin/files")) {
        // What the stand-in holds, for journeys that drive it as a program.
        QJsonArray files;
        for (const Node& n : m_nodes) {
            if (!n.folder)
                files.append(QJsonObject{{QStringLiteral("path"), pathOf(n.id)},
                                         {QStringLiteral("size"), double(n.size)},
                                         {QStringLiteral("details"), QJsonObject::fromVariantMap(n.details)}});
        }
        return {200, json({{QStringLiteral("files"), files}})};
    }
    const QString path = request.path;
    const int hostEnd = path.indexOf(QLatin1Char('/'), 1);
    const QString host = path.mid(1, hostEnd - 1);
    const QString rest = hostEnd < 0 ? QString() : path.mid(hostEnd);
    // Session addresses are their own authorisation.
    const QString uploadId = request.query.value(QStringLiteral("upload_id"));
    if (request.method == "PUT" && m_sessions.contains(uploadId))
        return googleUpload(request, QString());
    // value() gives a default session for an unknown id, so the test adds nothing to m_sessions;
    // operator[] is reached just for an id that exists.
    if (request.method == "POST" && m_sessions.value(uploadId).kind == QLatin1String("photos"))
        return photosSession(request, m_sessions[uploadId]);
    // Placed after the session branches, so they still see a cut request and can account for its
    // partial bytes, while the services below never act on one.
    if (request.cut)
        return {};
    if (!bearerOk(request)) {
        // Kept so that the tokens a client was refused with can be looked at later; a request
        // without the header adds an empty string.
        m_refusedTokens.append(QString::fromLatin1(request.header("authorization").mid(7)));
        if (host == QLatin1String("api.dropboxapi.com") || host == QLatin1String("content.dropboxapi.com"))
            return {401, json({{QStringLiteral("error_summary"), QStringLiteral("expired_access_token/")},
                               {QStringLiteral("error"), QJsonObject{{QStringLiteral(".tag"),
                                                                      QStringLiteral("expired_access_token")}}}})};
        StandInAnswer refused(401, json({{QStringLiteral("error"),
                                          QJsonObject{{QStringLiteral("code"), 401},
                                                      {QStringLiteral("message"), QStringLiteral("Invalid Credentials")},
                                                      {QStringLiteral("status"), QStringLiteral("UNAUTHENTICATED")}}}}));
        refused.header({"WWW-Authenticate", "Bearer error=\"invalid_token\""});
        return refused;
    }
    if (host == QLatin1String("www.googleapis.com")) {
        if (rest.startsWith(QLatin1String("/upload/drive/v3/files")))
            return googleUpload(request, QStringLiteral("drive"));
        if (rest.startsWith(QLatin1String("/upload/youtube/v3/videos")))
            return googleUpload(request, QStringLiteral("youtube"));
        // "/drive/v3" is 9 characters, so drive receives a path such as "/files" with its leading
        // slash.
        if (rest.startsWith(QLatin1String("/drive/v3/")))
            return drive(request, rest.mid(9));
    }
    if (host == QLatin1String("api.dropboxapi.com") || host == QLatin1String("content.dropboxapi.com"))
        return dropbox(request, rest);
    if (host == QLatin1String("photoslibrary.googleapis.com"))
        return photos(request, rest);
    if (host == QLatin1String("graph.facebook.com") || host == QLatin1String("graph-video.facebook.com"))
        return facebook(request, rest, host == QLatin1String("graph-video.facebook.com"));
    return {404, json({{QStringLiteral("error"), QStringLiteral("not found")}})};
}

StandInAnswer WebServiceStandIn::authorize(const StandInRequest& request)
{
    // The port must be given in the address, as QUrl reports -1 without one. The challenge must be
    // 43 characters, the length of a 32-byte SHA-256 digest in base64url without padding. A
    // request failing these checks gets a 400 and is not redirected.
    const QUrl redirect(request.query.value(QStringLiteral("redirect_uri")));
    // Only the loopback redirect of an installed application (RFC 8252) and
    // an S256 challenge are accepted.
    if (redirect.scheme() != QLatin1String("http") || redirect.host() != QLatin1String("127.0.0.1")
        || redirect.port() <= 0 || request.query.value(QStringLiteral("client_id")) != m_appKey
        || request.query.value(QStringLiteral("code_challenge_method")) != QLatin1String("S256")
        || request.query.value(QStringLiteral("code_challenge")).size() != 43
        || request.query.value(QStringLiteral("response_type")) != QLatin1String("code")
        || request.query.value(QStringLiteral("state")).isEmpty())
        return oauthError(400, "invalid_request");
    // With m_tamperState set, the state comes back one character longer than it was sent, so a
    // client that compares the two must reject the reply.
    QString state = request.query.value(QStringLiteral("state"));
    if (m_tamperState)
        state += QStringLiteral("x");
    const bool google = request.path.startsWith(QLatin1String("/accounts.google.com/"));
    // The redirect's query is form-encoded (RFC 6749 4.1.2), every reserved
    // character percent-encoded as Google sends them.
    QList<std::pair<QString, QString>> back;
    // A refusal still redirects and still returns the state, but no grant is stored, so there is
    // no code to exchange.
    if (m_refuseAuthorization) {
        back.append({QStringLiteral("error"), QStringLiteral("access_denied")});
    } else {
        // Google's codes begin "4/0A" and hold "/" (and, here, the other
        // characters a careless client would mangle).
        const QString code = google ? QStringLiteral("4/0A") + randomToken() + QStringLiteral("/+=&%~")
                                    : randomToken();
        // token later compares the challenge and the redirect address with what the client sends,
        // which ties the code to the request that obtained it.
        m_grants.insert(code, Grant{request.query.value(QStringLiteral("code_challenge")), redirect.toString(),
                                    request.query.value(QStringLiteral("client_id"))});
        back.append({QStringLiteral("code"), code});
    }
    back.append({QStringLiteral("state"), state});
    if (google && !m_refuseAuthorization)
        back.append({QStringLiteral("scope"), request.query.value(QStringLiteral("scope"))});
    QByteArray query;
    for (const auto& [key, value] : back)
        query += (query.isEmpty() ? "" : "&") + key.toLatin1() + '=' + QUrl::toPercentEncoding(value);
    // Any query already on the redirect address is dropped and replaced by the one built here.
    QByteArray location = redirect.toString(QUrl::RemoveQuery).toUtf8() + '?' + query;
    StandInAnswer answer(302, QByteArray());
    answer.header({"Location", location});
    answer.contentType = "text/html";
    return answer;
}

StandInAnswer WebServiceStandIn::token(const StandInRequest& request)
{
    QMap<QString, QString> form;
    // The body is split before decoding, so an escaped "&" or "=" inside a value cannot break it
    // apart. Plus signs become spaces first, which leaves "%2B" to decode to a real plus:
    // "4%2F0Aab%2F%2B%3D" becomes "4/0Aab/+=".
    for (const QString& pair : QString::fromLatin1(request.body).split(QLatin1Char('&'), Qt::SkipEmptyParts)) {
        const int eq = pair.indexOf(QLatin1Char('='));
        // A pair without "=" becomes a key with an empty value, since left(-1) returns the whole
        // pair.
        QString key = pair.left(eq), value = eq < 0 ? QString() : pair.mid(eq + 1);
        key.replace(QLatin1Char('+'), QLatin1Char(' '));
        value.replace(QLatin1Char('+'), QLatin1Char(' '));
        form.insert(QUrl::fromPercentEncoding(key.toLatin1()), QUrl::fromPercentEncoding(value.toLatin1()));
    }
    const bool google = request.path.startsWith(QLatin1String("/oauth2.googleapis.com"));
    const bool facebook = request.path.startsWith(QLatin1String("/graph.facebook.com"));
    if (form.value(QStringLiteral("client_id")) != m_appKey)
        return oauthError(401, "invalid_client");
    // The secret is checked for Google alone, and just when one has been set.
    if (google && !m_clientSecret.isEmpty() && form.value(QStringLiteral("client_secret")) != m_clientSecret)
        return oauthError(401, "invalid_client");
    const QString grantType = form.value(QStringLiteral("grant_type"));
    if (grantType == QLatin1String("refresh_token")) {
        // Facebook is given no refresh tokens below, so this grant is refused for it whatever is
        // sent.
        if (facebook || !m_refreshTokens.contains(form.value(QStringLiteral("refresh_token"))))
            return oauthError(400, "invalid_grant");
        const QString access = randomToken();
        m_tokens.insert(access);
        // Google and Dropbox keep the refresh token: none comes back.
        return {200, json({{QStringLiteral("access_token"), access},
                           {QStringLiteral("token_type"), QStringLiteral("Bearer")},
                           {QStringLiteral("expires_in"), m_tokenLifetime}})};
    }
    const QString code = form.value(QStringLiteral("code"));
    if (grantType != QLatin1String("authorization_code") || !m_grants.contains(code))
        return oauthError(400, "invalid_grant");
    // The grant is taken before the verifier is checked, so a failed exchange uses up the code as
    // well and a retry with the right verifier gets invalid_grant.
    const Grant grant = m_grants.take(code); // a code is good once
    const QByteArray verifier = form.value(QStringLiteral("code_verifier")).toLatin1();
    // Repeats the client's S256 step: the SHA-256 of the verifier, in unpadded base64url, must
    // equal the challenge stored by authorize. The 43 to 128 length range is the one PKCE sets for
    // verifiers.
    const QString challenge = QString::fromLatin1(QCryptographicHash::hash(verifier, QCryptographicHash::Sha256)
                                                      .toBase64(QByteArray::Base64UrlEncoding
                                                                | QByteArray::OmitTrailingEquals));
    if (verifier.size() < 43 || verifier.size() > 128 || challenge != grant.challenge
        || form.value(QStringLiteral("redirect_uri")) != grant.redirectUri)
        return oauthError(400, "invalid_grant");
    // Counts code exchanges that passed all the checks above; refreshes return earlier and are not
    // included.
    ++m_verifiedExchanges;
    const QString access = randomToken();
    m_tokens.insert(access);
    QJsonObject answer{{QStringLiteral("access_token"), access},
                       {QStringLiteral("token_type"), QStringLiteral("Bearer")},
                       {QStringLiteral("expires_in"), m_tokenLifetime}};
    // The new refresh token is stored before it is sent, so the refresh branch above will accept
    // it repeatedly; using it does not remove it.
    if (!facebook) {
        const QString refresh = randomToken();
        m_refreshTokens.insert(refresh);
        answer.insert(QStringLiteral("refresh_token"), refresh);
    }
    if (request.path.startsWith(QLatin1String("/api.dropboxapi.com")))
        answer.insert(QStringLiteral("account_id"), QStringLiteral("dbid:standin"));
    return {200, json(answer)};
}
