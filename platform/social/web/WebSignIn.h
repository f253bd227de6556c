#pragma once
// Sign-in to a web site: the OAuth 2.0 authorization code flow for installed
// applications (RFC 8252) with PKCE (RFC 7636, S256), through Qt Network
// Authorization. The consent page opens in the user's browser through
// SocialUrlOpener; the browser comes back to a one-shot listener on
// 127.0.0.1 that shows "You can close this tab". Qt 6.4 has no PKCE of its
// own: the challenge and the verifier go in through the flow's parameter
// hook. The same flow refreshes an access token with a refresh token.

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

class QNetworkAccessManager;

struct WebTokens
{
    QString access;
    QString refresh;
    QDateTime expiresAt; // invalid when the service gave no lifetime
    QString account;     // the account name where the token answer has one
};

struct WebSignInSetup
{
    QUrl authorizeUrl;
    QUrl tokenUrl;
    QString clientId;
    QString clientSecret; // empty where the service needs none
    QString scope;
    // Extra parameters of the consent address (Dropbox: token_access_type).
    QList<std::pair<QString, QString>> extraAuthorize;
    QNetworkAccessManager* network = nullptr;
    int waitSeconds = 300; // how long the browser may take
};

namespace WebSignIn {

// The RFC 7636 S256 challenge of `verifier`.
QString challengeOf(const QString& verifier);

// Signs in in the browser. `then` gets SocialCode::Ok and the tokens, or
// AuthorizationFailed (refused, wrong state, the exchange refused),
// TimedOut, NetworkError (cannot listen, no browser). Nothing reaches
// `then` once `owner` is gone. Answers the consent address (empty when
// the listener could not start); with `openBrowser` false the caller opens
// it.
QUrl signIn(QObject* owner, const WebSignInSetup& setup, bool openBrowser,
            std::function<void(int code, const WebTokens& tokens)> then);

// Trades `refreshToken` for a new access token. `then` gets Ok and the
// tokens (the refresh token kept when the answer carries none),
// SignInAgain when the grant was revoked or expired (invalid_grant), or a
// network code.
void refresh(QObject* owner, const WebSignInSetup& setup, const QString& refreshToken,
             std::function<void(int code, const WebTokens& tokens)> then);

}
