#include "WebSignIn.h"

#include "SocialCodes.h"
#include "SocialLog.h"
#include "SocialUrlOpener.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QOAuth2AuthorizationCodeFlow>
#include <QOAuthHttpServerReplyHandler>
#include <QPointer>
#include <QRandomGenerator>
#include <QTimer>
#include <QUrlQuery>

namespace {
const QString CallbackText = QStringLiteral("You can close this tab.");

QString randomUrlSafe(int bytes)
{
    QByteArray data(bytes, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(data.data()), bytes / 4);
    return QString::fromLatin1(data.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

// The reply handler of Qt 6.4 drops token answers that are errors without a
// word; this one reads them first, so a refused exchange or a revoked grant
// ends the sign-in at once with its OAuth error word.
class LoopbackReplyHandler : public QOAuthHttpServerReplyHandler
{
public:
    using Finished = std::function<void(int http, QNetworkReply::NetworkError error, const QString& oauthError)>;
    LoopbackReplyHandler(QObject* parent) : QOAuthHttpServerReplyHandler(QHostAddress::LocalHost, 0, parent)
    {
        setCallbackPath(QStringLiteral("callback"));
        setCallbackText(CallbackText);
    }
    void networkReplyFinished(QNetworkReply* reply) override
    {
        const int http = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        QString oauthError;
        if (reply->error() != QNetworkReply::NoError) {
            const QJsonObject answer = QJsonDocument::fromJson(reply->peek(64 * 1024)).object();
            oauthError = answer.value(QStringLiteral("error")).toString();
            if (oauthError.isEmpty() && answer.value(QStringLiteral("error")).isObject())
                oauthError = answer.value(QStringLiteral("error")).toObject().value(QStringLiteral("type")).toString();
        } else {
            QOAuthHttpServerReplyHandler::networkReplyFinished(reply);
        }
        if (finished)
            finished(http, reply->error(), oauthError);
    }
    Finished finished;
};

// One flow for one sign-in or refresh; it goes when it has answered.
struct FlowRun
{
    QOAuth2AuthorizationCodeFlow* flow = nullptr;
    LoopbackReplyHandler* handler = nullptr;
    QString verifier;
    bool answered = false;
};

QOAuth2AuthorizationCodeFlow* makeFlow(QObject* parent, const WebSignInSetup& setup, LoopbackReplyHandler** handler)
{
    auto* flow = new QOAuth2AuthorizationCodeFlow(setup.network, parent);
    flow->setAuthorizationUrl(setup.authorizeUrl);
    flow->setAccessTokenUrl(setup.tokenUrl);
    flow->setClientIdentifier(setup.clientId);
    if (!setup.clientSecret.isEmpty())
        flow->setClientIdentifierSharedKey(setup.clientSecret);
    flow->setScope(setup.scope);
    *handler = new LoopbackReplyHandler(flow);
    flow->setReplyHandler(*handler);
    return flow;
}

WebTokens tokensOf(QOAuth2AuthorizationCodeFlow* flow, const QString& keptRefresh)
{
    WebTokens tokens;
    tokens.access = flow->token();
    tokens.refresh = flow->refreshToken().isEmpty() ? keptRefresh : flow->refreshToken();
    tokens.expiresAt = flow->expirationAt();
    const QVariantMap extra = flow->extraTokens();
    for (const char* key : {"account", "account_id"}) {
        const QString value = extra.value(QLatin1String(key)).toString();
        if (!value.isEmpty()) {
            tokens.account = value;
            break;
        }
    }
    return tokens;
}

int exchangeCode(int http, QNetworkReply::NetworkError error, const QString& oauthError)
{
    if (http >= 500)
        return SocialCode::ServiceUnreachable;
    if (http == 429)
        return SocialCode::TooManyAttempts;
    if (oauthError == QLatin1String("invalid_grant"))
        return SocialCode::SignInAgain;
    if (http >= 400)
        return SocialCode::AuthorizationFailed;
    if (error == QNetworkReply::ConnectionRefusedError)
        return SocialCode::CannotConnect;
    if (error == QNetworkReply::SslHandshakeFailedError)
        return SocialCode::AuthorizationFailed;
    return error == QNetworkReply::NoError ? SocialCode::Ok : SocialCode::NetworkError;
}

// The flow lives in a holder of its own, not below `owner`: the answer
// reaches `then` from the event loop (never inside Qt's handler, whose
// objects `then` may delete by deleting the owner), and a gone owner takes
// the holder along later.
QObject* holderFor(QObject* owner)
{
    auto* holder = new QObject;
    QObject::connect(owner, &QObject::destroyed, holder, &QObject::deleteLater);
    return holder;
}

template <typename Then>
void answerLater(const QPointer<QObject>& owner, QObject* holder, Then then, int code, const WebTokens& tokens)
{
    holder->deleteLater();
    if (!owner)
        return;
    QPointer<QObject> guard(owner);
    QTimer::singleShot(0, owner.data(), [guard, then, code, tokens] {
        if (guard)
            then(code, tokens);
    });
}
}

namespace WebSignIn {

QString challengeOf(const QString& verifier)
{
    return QString::fromLatin1(QCryptographicHash::hash(verifier.toLatin1(), QCryptographicHash::Sha256)
                                   .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QUrl signIn(QObject* owner, const WebSignInSetup& setup, bool openBrowser,
            std::function<void(int, const WebTokens&)> then)
{
    QObject* holder = holderFor(owner);
    LoopbackReplyHandler* handler = nullptr;
    QOAuth2AuthorizationCodeFlow* flow = makeFlow(holder, setup, &handler);
    const QPointer<QObject> guard(owner);
    if (!handler->isListening()) {
        answerLater(guard, holder, then, SocialCode::NetworkError, {});
        return {};
    }
    auto run = std::make_shared<FlowRun>();
    run->flow = flow;
    run->handler = handler;
    run->verifier = randomUrlSafe(48); // 64 characters, within RFC 7636's 43..128
    flow->setState(randomUrlSafe(24));
    const QString expectedState = flow->state();
    auto finish = [guard, holder, run, then](int code, const WebTokens& tokens) {
        if (run->answered)
            return;
        run->answered = true;
        run->handler->close();
        answerLater(guard, holder, then, code, tokens);
    };
    const QString verifier = run->verifier;
    const auto extra = setup.extraAuthorize;
    flow->setModifyParametersFunction(
        [verifier, extra](QAbstractOAuth::Stage stage, QMultiMap<QString, QVariant>* parameters) {
            if (stage == QAbstractOAuth::Stage::RequestingAuthorization) {
                parameters->insert(QStringLiteral("code_challenge"), challengeOf(verifier));
                parameters->insert(QStringLiteral("code_challenge_method"), QStringLiteral("S256"));
                for (const auto& [key, value] : extra)
                    parameters->insert(key, value);
            } else if (stage == QAbstractOAuth::Stage::RequestingAccessToken) {
                parameters->insert(QStringLiteral("code_verifier"), verifier);
            }
        });
    // The flow of Qt 6.4 ignores a refusal or a state that does not match
    // without a word; both end the sign-in here.
    QObject::connect(handler, &QAbstractOAuthReplyHandler::callbackReceived, holder,
                     [finish, expectedState](const QVariantMap& values) {
                         const QString error = values.value(QStringLiteral("error")).toString();
                         if (!error.isEmpty() || values.value(QStringLiteral("code")).toString().isEmpty()
                             || values.value(QStringLiteral("state")).toString() != expectedState) {
                             SocialLog::log(4, "The sign-in was refused in the browser or its state did not match");
                             finish(SocialCode::AuthorizationFailed, {});
                         }
                     });
    handler->finished = [run, finish](int http, QNetworkReply::NetworkError error, const QString& oauthError) {
        const int code = exchangeCode(http, error, oauthError);
        if (code != SocialCode::Ok) {
            SocialLog::log(4, "The sign-in's code exchange was refused (HTTP %d)", http);
            finish(code == SocialCode::SignInAgain ? SocialCode::AuthorizationFailed : code, {});
            return;
        }
        const WebTokens tokens = tokensOf(run->flow, QString());
        finish(tokens.access.isEmpty() ? SocialCode::ProtocolError : SocialCode::Ok, tokens);
    };
    QUrl consent;
    const QMetaObject::Connection taken =
        QObject::connect(flow, &QAbstractOAuth::authorizeWithBrowser, holder, [&consent](const QUrl& url) { consent = url; });
    flow->grant(); // hands out the consent address at once
    QObject::disconnect(taken);
    QTimer::singleShot(setup.waitSeconds * 1000, holder, [finish] { finish(SocialCode::TimedOut, {}); });
    if (consent.isEmpty()) {
        QTimer::singleShot(0, holder, [finish] { finish(SocialCode::NetworkError, {}); });
        return {};
    }
    if (openBrowser && !SocialUrlOpener::open(consent))
        QTimer::singleShot(0, holder, [finish] { finish(SocialCode::AuthorizationFailed, {}); });
    return consent;
}

void refresh(QObject* owner, const WebSignInSetup& setup, const QString& refreshToken,
             std::function<void(int, const WebTokens&)> then)
{
    QObject* holder = holderFor(owner);
    LoopbackReplyHandler* handler = nullptr;
    QOAuth2AuthorizationCodeFlow* flow = makeFlow(holder, setup, &handler);
    handler->close(); // a refresh needs no listener
    auto answered = std::make_shared<bool>(false);
    const QPointer<QObject> guard(owner);
    auto finish = [guard, holder, answered, then](int code, const WebTokens& tokens) {
        if (*answered)
            return;
        *answered = true;
        answerLater(guard, holder, then, code, tokens);
    };
    const bool withSecret = !setup.clientSecret.isEmpty();
    flow->setModifyParametersFunction([withSecret](QAbstractOAuth::Stage stage, QMultiMap<QString, QVariant>* p) {
        if (stage != QAbstractOAuth::Stage::RefreshingAccessToken)
            return;
        // RFC 6749 6: grant_type, refresh_token and the client; Qt 6.4 also
        // sends a redirect_uri and an empty secret, which services refuse.
        p->remove(QStringLiteral("redirect_uri"));
        if (!withSecret)
            p->remove(QStringLiteral("client_secret"));
    });
    handler->finished = [flow, refreshToken, finish](int http, QNetworkReply::NetworkError error,
                                                     const QString& oauthError) {
        const int code = exchangeCode(http, error, oauthError);
        if (code != SocialCode::Ok) {
            finish(code, {});
            return;
        }
        const WebTokens tokens = tokensOf(flow, refreshToken);
        finish(tokens.access.isEmpty() ? SocialCode::ProtocolError : SocialCode::Ok, tokens);
    };
    flow->setRefreshToken(refreshToken);
    flow->refreshAccessToken();
    QTimer::singleShot(setup.waitSeconds * 1000, holder, [finish] { finish(SocialCode::TimedOut, {}); });
}

}
