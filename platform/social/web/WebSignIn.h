#pragma once
// Sign-in to a web site: the OAuth 2.0 authorization code flow for installed
// applications (RFC 8252) with PKCE (RFC 7636, S256). The consent page opens
// in the user's browser through SocialUrlOpener; the browser comes back to a
// one-shot listener on 127.0.0.1 that answers the tab with a short page.
// The redirect's query is form-encoded (RFC 6749 4.1.2): `code` and `state`
// are decoded exactly once and go to the token endpoint as the service
// issued them (Google's codes hold "/"). The token requests (the code
// exchange and the refresh of an access token) go through the site's
// WebClient, so they are retried and bounded like every other request.
// Qt 6.4's QOAuth2AuthorizationCodeFlow is not used: it encodes the code a
// second time, answers a refused consent with no page and reads token
// answers without a bound.

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

class SNAccessJob;
class WebClient;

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
    WebClient* client = nullptr;
    int waitSeconds = 300; // how long the browser may take
};

namespace WebSignIn {

// The RFC 7636 S256 challenge of `verifier`.
QString challengeOf(const QString& verifier);

// Signs in in the browser. `then` gets SocialCode::Ok and the tokens, or
// AuthorizationFailed (refused, wrong state, the exchange refused),
// TimedOut, NetworkError (cannot listen, no browser), or the code of a token
// endpoint that stayed unreachable. Nothing reaches `then` once `owner` is
// gone. Answers the consent address (empty when the listener could not
// start); with `openBrowser` false the caller opens it.
QUrl signIn(QObject* owner, const WebSignInSetup& setup, bool openBrowser,
            std::function<void(int code, const WebTokens& tokens)> then);

// Trades `refreshToken` for a new access token within `job`. `then` gets Ok
// and the tokens (the refresh token kept when the answer carries none),
// SignInAgain when the grant was revoked or expired (invalid_grant), or a
// network code once the retries are spent.
void refresh(SNAccessJob* job, const WebSignInSetup& setup, const QString& refreshToken,
             std::function<void(int code, const WebTokens& tokens)> then);

}
