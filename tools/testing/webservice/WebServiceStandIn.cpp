#include "WebServiceStandIn.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QRandomGenerator>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

namespace {
// Large enough for the 300 MB class packages of the cloud storage bench.
constexpr qint64 MaxBody = qint64(512) * 1024 * 1024;

QMap<QString, QString> parseForm(const QByteArray& text)
{
    QMap<QString, QString> out;
    for (const QByteArray& pair : text.split('&')) {
        if (pair.isEmpty())
            continue;
        const int eq = pair.indexOf('=');
        const QByteArray key = eq < 0 ? pair : pair.left(eq);
        const QByteArray value = eq < 0 ? QByteArray() : pair.mid(eq + 1);
        out.insert(QUrl::fromPercentEncoding(key), QUrl::fromPercentEncoding(value));
    }
    return out;
}

QByteArray json(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QString randomToken()
{
    return QString::number(QRandomGenerator::global()->generate64(), 36)
        + QString::number(QRandomGenerator::global()->generate64(), 36);
}

QString parentOf(const QString& path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    return slash <= 0 ? QStringLiteral("/") : path.left(slash);
}

QString nameOf(const QString& path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString reason(int status)
{
    switch (status) {
    case 200: return QStringLiteral("OK");
    case 302: return QStringLiteral("Found");
    case 400: return QStringLiteral("Bad Request");
    case 401: return QStringLiteral("Unauthorized");
    case 403: return QStringLiteral("Forbidden");
    case 404: return QStringLiteral("Not Found");
    case 429: return QStringLiteral("Too Many Requests");
    default: return status >= 500 ? QStringLiteral("Server Error") : QStringLiteral("Status");
    }
}
}

WebServiceStandIn::WebServiceStandIn(QObject* parent) : QObject(parent)
{
    m_folders.insert(QStringLiteral("/"));
    connect(&m_server, &QTcpServer::newConnection, this, &WebServiceStandIn::onConnection);
}

bool WebServiceStandIn::listen(quint16 port)
{
    return m_server.listen(QHostAddress::LocalHost, port);
}

QString WebServiceStandIn::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(port());
}

void WebServiceStandIn::addFolder(const QString& path)
{
    QString at;
    for (const QString& part : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        at += QLatin1Char('/') + part;
        m_folders.insert(at);
    }
}

void WebServiceStandIn::addFile(const QString& path, const QByteArray& data)
{
    addFolder(parentOf(path));
    m_files.insert(path, StoredFile{data, newId(), {}});
}

void WebServiceStandIn::onConnection()
{
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadable(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_buffers.remove(socket);
            socket->deleteLater();
        });
    }
}

void WebServiceStandIn::onReadable(QTcpSocket* socket)
{
    QByteArray& buffer = m_buffers[socket];
    buffer += socket->readAll();
    const int end = buffer.indexOf("\r\n\r\n");
    if (end < 0)
        return;
    Request request;
    const QList<QByteArray> lines = buffer.left(end).split('\n');
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    if (first.size() < 2) {
        socket->abort();
        return;
    }
    request.method = first[0];
    const QUrl target(QString::fromLatin1(first[1]));
    request.path = target.path();
    request.query = parseForm(target.query(QUrl::FullyEncoded).toLatin1());
    for (int i = 1; i < lines.size(); ++i) {
        const int colon = lines[i].indexOf(':');
        if (colon > 0)
            request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
    }
    const qint64 length = request.headers.value("content-length").toLongLong();
    if (length < 0 || length > MaxBody) {
        socket->abort();
        return;
    }
    if (buffer.size() - (end + 4) < length)
        return; // the rest of the body is still on its way
    request.body = buffer.mid(end + 4, length);
    buffer.clear();
    m_requestCounts[request.path] += 1;

    // A scripted answer (or delay) for this path?
    for (int i = 0; i < m_scripts.size(); ++i) {
        Script& s = m_scripts[i];
        if (!request.path.startsWith(s.path))
            continue;
        Answer answer;
        if (s.status != 0) {
            answer.status = s.status;
            answer.body = s.body.isEmpty() ? json({{QStringLiteral("error"), QStringLiteral("scripted")}}) : s.body;
            answer.location = s.location;
        } else {
            answer = handle(request);
        }
        const int delay = s.delayMs;
        if (s.times > 0 && --s.times == 0)
            m_scripts.removeAt(i);
        QPointer<QTcpSocket> guard(socket);
        QTimer::singleShot(delay, this, [this, guard, answer] {
            if (guard)
                reply(guard, answer);
        });
        return;
    }
    reply(socket, handle(request));
}

void WebServiceStandIn::reply(QTcpSocket* socket, const Answer& answer)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(answer.status) + ' ' + reason(answer.status).toLatin1() + "\r\n";
    if (!answer.location.isEmpty())
        head += "Location: " + answer.location + "\r\n";
    head += "Content-Type: " + answer.contentType + "\r\nContent-Length: " + QByteArray::number(answer.body.size())
        + "\r\nConnection: close\r\n\r\n";
    socket->write(head + answer.body);
    socket->disconnectFromHost();
}

bool WebServiceStandIn::bearerOk(const Request& request) const
{
    const QByteArray header = request.headers.value("authorization");
    return header.startsWith("Bearer ") && m_tokens.contains(QString::fromLatin1(header.mid(7)));
}

WebServiceStandIn::Answer WebServiceStandIn::handle(const Request& request)
{
    if (request.path == QLatin1String("/oauth/authorize") && request.method == "GET")
        return authorize(request);
    if (request.path == QLatin1String("/oauth/token") && request.method == "POST")
        return token(request);
    if (request.path == QLatin1String("/_standin/script") && request.method == "POST") {
        Script s;
        s.path = request.query.value(QStringLiteral("path"));
        s.status = request.query.value(QStringLiteral("status")).toInt();
        s.times = request.query.value(QStringLiteral("times"), QStringLiteral("1")).toInt();
        s.delayMs = request.query.value(QStringLiteral("delayMs")).toInt();
        script(s);
        return {};
    }
    if (request.path.startsWith(QLatin1String("/api/")))
        return api(request);
    return {404, json({{QStringLiteral("error"), QStringLiteral("not found")}})};
}

WebServiceStandIn::Answer WebServiceStandIn::authorize(const Request& request)
{
    const QUrl redirect(request.query.value(QStringLiteral("redirect_uri")));
    // Only the loopback redirect of an installed application is accepted.
    if (redirect.scheme() != QLatin1String("http") || redirect.host() != QLatin1String("127.0.0.1")
        || request.query.value(QStringLiteral("client_id")) != m_appKey
        || request.query.value(QStringLiteral("code_challenge_method")) != QLatin1String("S256")
        || request.query.value(QStringLiteral("response_type")) != QLatin1String("code"))
        return {400, json({{QStringLiteral("error"), QStringLiteral("invalid_request")}})};
    QUrlQuery back;
    QString state = request.query.value(QStringLiteral("state"));
    if (m_tamperState)
        state += QStringLiteral("x");
    if (m_refuseAuthorization) {
        back.addQueryItem(QStringLiteral("error"), QStringLiteral("access_denied"));
    } else {
        const QString code = randomToken();
        m_grants.insert(code, Grant{request.query.value(QStringLiteral("code_challenge")), redirect.toString(),
                                    request.query.value(QStringLiteral("client_id"))});
        back.addQueryItem(QStringLiteral("code"), code);
    }
    back.addQueryItem(QStringLiteral("state"), QString::fromLatin1(QUrl::toPercentEncoding(state)));
    QUrl location = redirect;
    location.setQuery(back);
    Answer answer;
    answer.status = 302;
    answer.location = location.toEncoded();
    answer.contentType = "text/html";
    return answer;
}

WebServiceStandIn::Answer WebServiceStandIn::token(const Request& request)
{
    const QMap<QString, QString> form = parseForm(request.body);
    const QString code = form.value(QStringLiteral("code"));
    if (form.value(QStringLiteral("grant_type")) != QLatin1String("authorization_code") || !m_grants.contains(code))
        return {400, json({{QStringLiteral("error"), QStringLiteral("invalid_grant")}})};
    const Grant grant = m_grants.take(code); // a code is good once
    const QByteArray verifier = form.value(QStringLiteral("code_verifier")).toLatin1();
    const QString challenge = QString::fromLatin1(QCryptographicHash::hash(verifier, QCryptographicHash::Sha256)
                                                      .toBase64(QByteArray::Base64UrlEncoding
                                                                | QByteArray::OmitTrailingEquals));
    if (challenge != grant.challenge || form.value(QStringLiteral("redirect_uri")) != grant.redirectUri
        || form.value(QStringLiteral("client_id")) != grant.clientId)
        return {400, json({{QStringLiteral("error"), QStringLiteral("invalid_grant")}})};
    const QString access = randomToken();
    m_tokens.insert(access);
    return {200, json({{QStringLiteral("access_token"), access},
                       {QStringLiteral("token_type"), QStringLiteral("bearer")},
                       {QStringLiteral("account"), m_browserAccount}})};
}

WebServiceStandIn::Answer WebServiceStandIn::api(const Request& request)
{
    if (request.headers.value("x-kiru-app") != m_appKey.toUtf8())
        return {403, json({{QStringLiteral("error"), QStringLiteral("unknown application")}})};
    if (request.path == QLatin1String("/api/login")) {
        const QMap<QString, QString> form = parseForm(request.body);
        const QString user = form.value(QStringLiteral("user"));
        if (!m_users.contains(user) || m_users.value(user) != form.value(QStringLiteral("password")))
            return {401, json({{QStringLiteral("error"), QStringLiteral("bad login")}})};
        const QString session = randomToken();
        m_tokens.insert(session);
        return {200, json({{QStringLiteral("token"), session}, {QStringLiteral("account"), user}})};
    }
    if (!bearerOk(request))
        return {401, json({{QStringLiteral("error"), QStringLiteral("unauthorized")}})};

    if (request.path == QLatin1String("/api/account"))
        return {200, json({{QStringLiteral("account"), m_browserAccount}})};

    if (request.path == QLatin1String("/api/list")) {
        QString folder = request.query.value(QStringLiteral("path"), QStringLiteral("/"));
        if (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
            folder.chop(1);
        if (!m_folders.contains(folder))
            return {404, json({{QStringLiteral("error"), QStringLiteral("no such folder")}})};
        const bool recursive = request.query.value(QStringLiteral("recursive")) == QLatin1String("1");
        const bool foldersOnly = request.query.value(QStringLiteral("folders")) == QLatin1String("1");
        const QString prefix = folder == QLatin1String("/") ? QStringLiteral("/") : folder + QLatin1Char('/');
        auto below = [&](const QString& path) {
            if (!path.startsWith(prefix) || path == folder)
                return false;
            return recursive || parentOf(path) == folder;
        };
        QJsonArray entries;
        QStringList folders = m_folders.values();
        folders.sort(); // parents before their children
        for (const QString& path : std::as_const(folders)) {
            if (below(path))
                entries.append(QJsonObject{{QStringLiteral("name"), nameOf(path)},
                                           {QStringLiteral("path"), path},
                                           {QStringLiteral("id"), path},
                                           {QStringLiteral("folder"), true}});
        }
        if (!foldersOnly) {
            for (auto it = m_files.cbegin(); it != m_files.cend(); ++it) {
                if (below(it.key()))
                    entries.append(QJsonObject{{QStringLiteral("name"), nameOf(it.key())},
                                               {QStringLiteral("path"), it.key()},
                                               {QStringLiteral("id"), it.value().id},
                                               {QStringLiteral("folder"), false},
                                               {QStringLiteral("size"), double(it.value().data.size())}});
            }
        }
        return {200, json({{QStringLiteral("entries"), entries}})};
    }

    if (request.path == QLatin1String("/api/folder")) {
        const QString path = parseForm(request.body).value(QStringLiteral("path"));
        for (const QString& refused : std::as_const(m_refusedFolders)) {
            if (path == refused || path.startsWith(refused + QLatin1Char('/')))
                return {403, json({{QStringLiteral("error"), QStringLiteral("not permitted")}})};
        }
        if (!path.startsWith(QLatin1Char('/')))
            return {400, json({{QStringLiteral("error"), QStringLiteral("bad path")}})};
        addFolder(path);
        return {200, json({{QStringLiteral("path"), path}, {QStringLiteral("id"), path}})};
    }

    if (request.path == QLatin1String("/api/upload")) {
        QString folder = request.query.value(QStringLiteral("folder"), QStringLiteral("/"));
        const QString name = request.query.value(QStringLiteral("name"));
        if (name.isEmpty() || name.contains(QLatin1Char('/')))
            return {400, json({{QStringLiteral("error"), QStringLiteral("bad name")}})};
        if (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
            folder.chop(1);
        addFolder(folder);
        const QString path = (folder == QLatin1String("/") ? QString() : folder) + QLatin1Char('/') + name;
        StoredFile stored{request.body, newId(), {}};
        for (auto it = request.query.cbegin(); it != request.query.cend(); ++it)
            stored.details.insert(it.key(), it.value());
        m_files.insert(path, stored);
        return {200, json({{QStringLiteral("id"), stored.id},
                           {QStringLiteral("path"), path},
                           {QStringLiteral("link"), baseUrl() + QStringLiteral("/view") + path}})};
    }

    if (request.path == QLatin1String("/api/download")) {
        const QString id = request.query.value(QStringLiteral("id"));
        for (auto it = m_files.cbegin(); it != m_files.cend(); ++it) {
            if (it.value().id == id) {
                Answer answer{200, it.value().data};
                answer.contentType = "application/octet-stream";
                return answer;
            }
        }
        return {404, json({{QStringLiteral("error"), QStringLiteral("no such file")}})};
    }

    if (request.path == QLatin1String("/api/remove")) {
        const QString id = parseForm(request.body).value(QStringLiteral("id"));
        for (auto it = m_files.begin(); it != m_files.end(); ++it) {
            if (it.value().id == id) {
                m_files.erase(it);
                return {200, json({})};
            }
        }
        return {404, json({{QStringLiteral("error"), QStringLiteral("no such file")}})};
    }
    return {404, json({{QStringLiteral("error"), QStringLiteral("not found")}})};
}
