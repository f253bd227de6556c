#include "WebSiteProfile.h"

namespace {
using A = WebSiteProfile::Auth;
using L = WebSiteProfile::Listing;
const WebSiteProfile Profiles[] = {
    {"youtube", "YouTube", A::Password, false, "devkey", "", L::None},
    {"facebook", "Facebook", A::Browser, true, "appID", "", L::Albums},
    {"dropboxOAuth", "DropboxOAuth", A::Browser, false, "consumer_key", "consumer_secrete", L::Tree},
    {"picasa", "Picasa", A::Password, false, "devkey", "", L::Albums},
    {"googledrive", "Googledrive", A::Browser, true, "clientID", "clientSecret", L::Tree},
};
}

const WebSiteProfile* WebSiteProfile::byServiceName(const QString& serviceName)
{
    for (const WebSiteProfile& p : Profiles) {
        if (serviceName == QLatin1String(p.serviceName))
            return &p;
    }
    return nullptr;
}
