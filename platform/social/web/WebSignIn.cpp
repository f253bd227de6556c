/*
 * Signs a user in through the browser with OAuth's authorization code flow and PKCE, and renews
 * access tokens. signIn() listens on a loopback port, sends the browser to the consent page and
 * returns without waiting; the redirect that comes back carries a code, which tokenRequest()
 * trades for tokens through the WebClient. refresh() makes the same request with a kept refresh
 * token. The parts of a sign-in hang on a holder object that goes with the owner, and its outcome
 * reaches the caller at most once, from the event loop.
 */
#include "WebSignIn.h"

#include "SNAccessJob.h"
#include "SocialCodes.h"
#include "SocialLog.h"
#include "SocialUrlOpener.h"
#include "WebClient.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace {
// The most a browser's request for the redirect may hold.
constexpr int MaxCallbackRequest = 16 * 1024;
// A tab that never reads its page lets go of the socket after this.
constexpr int PageLingerMs = 10000;

// `bytes` must be a multiple of 4: only whole 32-bit words are filled, and a remainder would stay
// uninitialized. Each 3 bytes give 4 characters, so 24 bytes make 32. The system generator is used
// because the results must not be guessable.
QString randomUrlSafe(int bytes)
{
    QByteArray data(bytes, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(data.data()), bytes / 4);
    return QString::fromLatin1(data.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

using Fields = QList<std::pair<QString, QString>>;

// application/x-www-form-urlencoded, every byte outside the unreserved set
// percent-encoded (so "+" never stands for a blank).
QByteArray formOf(const Fields& fields)
{
    QByteArray out;
    for (const auto& [key, value] : fields) {
        if (!out.isEmpty())
            out += '&';
        out += QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value);
    }
    return out;
}

// The fields of a form-encoded query, each decoded once ("+" is a blank).
QHash<QString, QString> fieldsOf(const QByteArray& query)
{
    QHash<QString, QString> out;
    for (const QByteArray& pair : query.split('&')) {
        if (pair.isEmpty())
            continue;
        const int eq = pair.indexOf('=');
        QByteArray key = eq < 0 ? pair : pair.left(eq);
        QByteArray value = eq < 0 ? QByteArray() : pair.mid(eq + 1);
        // The plus signs are replaced before percent-decoding; the other way round, an encoded
        // plus would turn into a blank too. So "a%2Bb+c" reads as "a+b c".
        key.replace('+', ' ');
        value.replace('+', ' ');
        const QString name = QUrl::fromPercentEncoding(key);
        if (!out.contains(name)) // the first of repeated fields counts
            out.insert(name, QUrl::fromPercentEncoding(value));
    }
    return out;
}

QByteArray pageOf(const QString& text)
{
    // The page's size is taken after the conversion to UTF-8, because Content-Length counts bytes
    // and a translated text may have more of them than characters.
    const QByteArray html = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>"
        + QCoreApplication::applicationName().toHtmlEscaped().toUtf8() + "</title></head><body><p>"
        + text.toHtmlEscaped().toUtf8() + "</p></body></html>";
    return "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nCache-Control: no-store\r\n"
           "Connection: close\r\nContent-Length: "
        + QByteArray::number(html.size()) + "\r\n\r\n" + html;
}

const QByteArray NotFoundAnswer = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";

// Sends `answer` and closes; the socket outlives the sign-in until the
// browser has its page.
void answerTab(QTcpSocket* socket, const QByteArray& answer)
{
    // The accepted socket is a child of the server and would be deleted with the loopback, perhaps
    // before the page is sent. Without a parent it deletes itself, when the connection closes or
    // the linger time is over.
    socket->setParent(nullptr);
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    QTimer::singleShot(PageLingerMs, socket, &QObject::deleteLater);
    socket->write(answer);
    socket->disconnectFromHost();
}

// The one-shot loopback listener: hands the first request for /callback to
// `arrived`, which answers the page the tab shows.
class Loopback : public QObject
{
public:
    using Arrived = std::function<QString(const QHash<QString, QString>& fields)>;
    Loopback(QObject* parent, Arrived arrived) : QObject(parent), m_arrived(std::move(arrived))
    {
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection())
                watch(socket);
        });
        // Port 0 lets the system pick a free port, so redirectUri() is meaningful only after this
        // has worked, which isListening() tells. Listening on localhost means that other machines
        // cannot connect.
        m_server.listen(QHostAddress::LocalHost, 0);
    }
    bool isListening() const { return m_server.isListening(); }
    QString redirectUri() const { return QStringLiteral("http://127.0.0.1:%1/callback").arg(m_server.serverPort()); }
    void close() { m_server.close(); }

private:
    // A request may come in pieces, so its bytes gather in a buffer until the blank line that ends
    // the head. The size limit applies while that line is still missing.
    void watch(QTcpSocket* socket)
    {
        auto buffer = std::make_shared<QByteArray>();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
            *buffer += socket->readAll();
            const int end = buffer->indexOf("\r\n\r\n");
            if (end < 0) {
                if (buffer->size() > MaxCallbackRequest)
                    socket->abort();
                return;
            }
            // Later bytes must not be handled as a second request, and the socket may outlive this
            // object, which the handler refers to.
            QObject::disconnect(socket, &QTcpSocket::readyRead, socket, nullptr);
            const QList<QByteArray> line = buffer->left(buffer->indexOf("\r\n")).split(' ');
            const QByteArray target = line.value(1);
            const int mark = target.indexOf('?');
            const QByteArray path = mark < 0 ? target : target.left(mark);
            if (line.value(0) != "GET" || path != "/callback" || !m_server.isListening()) {
                answerTab(socket, NotFoundAnswer); // a favicon, or a second visit
                return;
            }
            // Closed before `arrived` runs, so that another request for /callback gets the 404
            // even on a connection already open. The page goes out when `arrived` returns and does
            // not wait for the token exchange.
            m_server.close();
            answerTab(socket, pageOf(m_arrived(fieldsOf(mark < 0 ? QByteArray() : target.mid(mark + 1)))));
        });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }

    QTcpServer m_server;
    Arrived m_arrived;
};

WebTokens tokensOf(const QJsonObject& answer, const QString& keptRefresh)
{
    WebTokens tokens;
    tokens.access = answer.value(QStringLiteral("access_token")).toString();
    tokens.refresh = answer.value(QStringLiteral("refresh_token")).toString();
    // An answer to a refresh may leave out the refresh token, which means that the old one stays
    // in use.
    if (tokens.refresh.isEmpty())
        tokens.refresh = keptRefresh;
    bool ok = false;
    // Going through a variant accepts the lifetime as a number or as a string such as "3600".
    const qint64 lifetime = answer.value(QStringLiteral("expires_in")).toVariant().toLongLong(&ok);
    if (ok && lifetime > 0)
        tokens.expiresAt = QDateTime::currentDateTimeUtc().addSecs(lifetime);
    for (const char* key : {"account", "account_id"}) {
        const QString value = answer.value(QLatin1String(key)).toString();
        if (!value.isEmpty()) {
            tokens.account = value;
            break;
        }
    }
    return tokens;
}

// The code of a token endpoint's answer (RFC 6749 5.2 errors; Facebook puts
// an object in "error").
int exchangeCode(const WebAnswer& answer)
{
    // Only a 4xx other than 429 is looked at more closely. Network failures (status 0), 429 and
    // 5xx keep the client's code, as they say nothing about the grant itself.
    if (answer.code == SocialCode::Ok || answer.http < 400 || answer.http == 429 || answer.http >= 500)
        return answer.code;
    const QJsonValue error = QJsonDocument::fromJson(answer.body).object().value(QStringLiteral("error"));
    const QString word = error.isObject() ? error.toObject().value(QStringLiteral("type")).toString() : error.toString();
    return word == QLatin1String("invalid_grant") ? SocialCode::SignInAgain : SocialCode::AuthorizationFailed;
}

// One request to the token endpoint; `then` gets the code and the tokens.
void tokenRequest(SNAccessJob* job, const WebSignInSetup& setup, Fields fields, const QString& keptRefresh,
                  std::function<void(int, const WebTokens&)> then)
{
    fields.append({QStringLiteral("client_id"), setup.clientId});
    if (!setup.clientSecret.isEmpty())
        fields.append({QStringLiteral("client_secret"), setup.clientSecret});
    WebCall call;
    call.verb = "POST";
    call.url = setup.tokenUrl;
    // This request is what obtains the token, so it carries no Authorization header, and a 401 to
    // it does not start a refresh from within a refresh.
    call.signedIn = false;
    call.header({"Content-Type", "application/x-www-form-urlencoded"});
    call.header({"Accept", "application/json"});
    call.body = formOf(fields);
    setup.client->call(job, call, [keptRefresh, then](const WebAnswer& answer) {
        const int code = exchangeCode(answer);
        if (code != SocialCode::Ok) {
            SocialLog::log(4, "The token endpoint refused (HTTP %d, code 0x%08X)", answer.http, unsigned(code));
            then(code, {});
            return;
        }
        // A body that is not a JSON object yields an empty object and so no access token, which
        // ends as ProtocolError in spite of the 2xx.
        const WebTokens tokens = tokensOf(QJsonDocument::fromJson(answer.body).object(), keptRefresh);
        then(tokens.access.isEmpty() ? SocialCode::ProtocolError : SocialCode::Ok, tokens);
    });
}

// The sign-in lives in a holder of its own, not below `owner`: the answer
// reaches `then` from the event loop, and a gone owner takes the holder
// along.
QObject* holderFor(QObject* owner)
{
    auto* holder = new QObject;
    QObject::connect(owner, &QObject::destroyed, holder, &QObject::deleteLater);
    return holder;
}
}

namespace WebSignIn {

// The consent page gets this hash and the token endpoint the verifier itself, so the service can
// check that both requests come from the same program.
QString challengeOf(const QString& verifier)
{
    return QString::fromLatin1(QCryptographicHash::hash(verifier.toLatin1(), QCryptographicHash::Sha256)
                                   .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QUrl signIn(QObject* owner, const WebSignInSetup& setup, bool openBrowser,
            std::function<void(int, const WebTokens&)> then)
{
    QObject* holder = holderFor(owner);
    const QPointer<QObject> guard(owner);
    auto answered = std::make_shared<bool>(false);
    // Each way a sign-in can end passes through here and the first one wins, so a timeout and a
    // late redirect cannot both report. The holder is only marked for deletion, because this may
    // run inside a handler of one of its children. The timer belongs to the owner, so `then` still
    // runs after the holder is gone.
    auto finish = [guard, holder, answered, then](int code, const WebTokens& tokens) {
        if (*answered)
            return;
        *answered = true;
        holder->deleteLater();
        if (!guard)
            return;
        QPointer<QObject> target = guard;
        QTimer::singleShot(0, guard.data(), [target, then, code, tokens] {
            if (target)
                then(code, tokens);
        });
    };
    const QString verifier = randomUrlSafe(48); // 64 characters, within RFC 7636's 43..128
    const QString state = randomUrlSafe(24);
    auto* exchange = new SNAccessJob(nullptr, holder);
    auto* browserWait = new QTimer(holder);
    // Shared because the loopback's handler copies its captures before the port is known. It is
    // filled in below, before the event loop can deliver a redirect, and the token endpoint
    // expects the same address as the consent page got.
    auto redirect = std::make_shared<QString>();
    auto* loopback = new Loopback(holder, [=](const QHash<QString, QString>& fields) {
        // The wait covers only the time in the browser; from here on the client's stall and retry
        // limits apply.
        browserWait->stop();
        const QString cancelled =
            QCoreApplication::translate("WebSignIn", "Sign-in was cancelled. You can close this tab.");
        if (*answered)
            return cancelled;
        const QString code = fields.value(QStringLiteral("code"));
        // The state must equal the one sent to the consent page, which ties the redirect to this
        // sign-in.
        if (fields.contains(QStringLiteral("error")) || code.isEmpty()
            || fields.value(QStringLiteral("state")) != state) {
            SocialLog::log(4, "The sign-in was refused in the browser or its state did not match");
            QTimer::singleShot(0, holder, [finish] { finish(SocialCode::AuthorizationFailed, {}); });
            return cancelled;
        }
        tokenRequest(exchange, setup,
                     {{QStringLiteral("grant_type"), QStringLiteral("authorization_code")},
                      {QStringLiteral("code"), code},
                      {QStringLiteral("redirect_uri"), *redirect},
                      {QStringLiteral("code_verifier"), verifier}},
                     QString(), [finish](int status, const WebTokens& tokens) {
                         // SignInAgain is meant for a stored refresh token that no longer works;
                         // here the user is signing in already, so a rejected code counts as a
                         // failed authorization.
                         finish(status == SocialCode::SignInAgain ? SocialCode::AuthorizationFailed : status, tokens);
                     });
        return QCoreApplication::translate("WebSignIn", "You can close this tab.");
    });
    if (!loopback->isListening() || !setup.client) {
        finish(SocialCode::NetworkError, {});
        return {};
    }
    *redirect = loopback->redirectUri();
    Fields consent{{QStringLiteral("response_type"), QStringLiteral("code")},
                   {QStringLiteral("client_id"), setup.clientId},
                   {QStringLiteral("redirect_uri"), *redirect},
                   {QStringLiteral("scope"), setup.scope},
                   {QStringLiteral("state"), state},
                   {QStringLiteral("code_challenge"), challengeOf(verifier)},
                   {QStringLiteral("code_challenge_method"), QStringLiteral("S256")}};
    consent.append(setup.extraAuthorize);
    QUrl address = setup.authorizeUrl;
    // The query is encoded already, and strict mode takes it as it is. It replaces any query in
    // authorizeUrl, so further fields belong in extraAuthorize.
    address.setQuery(QString::fromLatin1(formOf(consent)), QUrl::StrictMode);
    browserWait->setSingleShot(true);
    QObject::connect(browserWait, &QTimer::timeout, holder, [finish] { finish(SocialCode::TimedOut, {}); });
    browserWait->start(setup.waitSeconds * 1000);
    // The address is returned even if the browser does not open, and the failure follows through
    // `then`.
    if (openBrowser && !SocialUrlOpener::open(address))
        QTimer::singleShot(0, holder, [finish] { finish(SocialCode::AuthorizationFailed, {}); });
    return address;
}

// The old refresh token is also passed as the one to keep. Unlike signIn() this makes no holder:
// `then` runs straight from the client's answer, and a rejected token arrives as SignInAgain.
void refresh(SNAccessJob* job, const WebSignInSetup& setup, const QString& refreshToken,
             std::function<void(int, const WebTokens&)> then)
{
    // RFC 6749 6: grant_type, refresh_token and the client.
    tokenRequest(job, setup,
                 {{QStringLiteral("grant_type"), QStringLiteral("refresh_token")},
                  {QStringLiteral("refresh_token"), refreshToken}},
                 refreshToken, std::move(then));
}

}
