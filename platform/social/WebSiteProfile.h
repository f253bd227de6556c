#pragma once
// What tells the web sites apart: one row of data each, one client for all.

#include <QString>

struct WebSiteProfile
{
    enum class Auth {
        Password, // user name and password, exchanged for a session token
        Browser,  // authorisation in the browser; the token is kept in the keyring
    };
    enum class Listing {
        None,   // no folders
        Tree,   // every folder below the root at once, full paths
        Albums, // one flat level of albums
    };

    const char* serviceName;
    const char* siteName;
    Auth auth;
    // Browser sites: whether a validation without a usable token authorises
    // in the browser itself (otherwise requestToken prepares it).
    bool browserOnValidate;
    // The parameter holding the application's key (required), and the one
    // holding its secret (optional).
    const char* appKeyParameter;
    const char* appSecretParameter;
    Listing listing;

    static const WebSiteProfile* byServiceName(const QString& serviceName);
};
