#pragma once
// What tells the web sites apart: one row of data each. The addresses are
// the services' public endpoints; a "baseUrl" setting (tests, stand-ins)
// moves all of a site's endpoints below it, see WebEndpoints.h.

#include <QString>

struct WebSiteProfile
{
    // Which public API the site speaks.
    enum class Api { YouTube, Facebook, Dropbox, Photos, Drive };
    enum class Listing {
        None,   // no folders
        Tree,   // every folder below the root at once, full paths
        Albums, // one flat level of albums
    };

    const char* serviceName;
    const char* siteName;
    Api api;
    Listing listing;
    // Whether a validation without a usable grant signs in in the browser
    // itself (otherwise requestToken prepares it).
    bool browserOnValidate;
    // The parameter holding the application's client id (required), and the
    // one holding its client secret (only where the service needs one for
    // installed applications).
    const char* clientIdParameter;
    const char* clientSecretParameter;
    // [credentials] names read when the parameter is not set (the Google
    // sites share one client).
    const char* clientIdCredential;
    const char* clientSecretCredential;
    // OAuth 2.0 endpoints and the scopes asked for.
    const char* authorizeUrl;
    const char* tokenUrl;
    const char* scope;

    static const WebSiteProfile* byServiceName(const QString& serviceName);
};
