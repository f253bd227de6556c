/*
 * Keeps one constant row of data per web site and finds a row by its service name. The api and
 * listing columns pick the protocol and the folder shape, the remaining ones describe the sign-in.
 * The result points into the static table, so it stays valid for the whole run and must not be
 * deleted.
 */
#include "WebSiteProfile.h"

namespace {
using A = WebSiteProfile::Api;
using L = WebSiteProfile::Listing;
// Shared by the youtube, picasa and googledrive rows, which ask for different scopes.
constexpr const char* GoogleAuthorize = "https://accounts.google.com/o/oauth2/v2/auth";
constexpr const char* GoogleToken = "https://oauth2.googleapis.com/token";
// The values are positional and follow the member order of WebSiteProfile; most are plain strings,
// so two swapped columns would still compile.
const WebSiteProfile Profiles[] = {
    {"youtube", "YouTube", A::YouTube, L::None, true, "clientID", "clientSecret", "driveClientId",
     "driveClientSecret", GoogleAuthorize, GoogleToken, "https://www.googleapis.com/auth/youtube.upload"},
    {"facebook", "Facebook", A::Facebook, L::Albums, true, "appID", "", "socialAppId", "",
     "https://www.facebook.com/v19.0/dialog/oauth", "https://graph.facebook.com/v19.0/oauth/access_token",
     "pages_show_list,pages_read_engagement,pages_manage_posts"},
    {"dropboxOAuth", "DropboxOAuth", A::Dropbox, L::Tree, false, "consumer_key", "", "storageConsumerKey", "",
     "https://www.dropbox.com/oauth2/authorize", "https://api.dropboxapi.com/oauth2/token",
     "account_info.read files.metadata.read files.content.read files.content.write"},
    {"picasa", "Picasa", A::Photos, L::Albums, true, "clientID", "clientSecret", "driveClientId",
     "driveClientSecret", GoogleAuthorize, GoogleToken,
     "https://www.googleapis.com/auth/photoslibrary.appendonly "
     "https://www.googleapis.com/auth/photoslibrary.readonly.appcreateddata"},
    {"googledrive", "Googledrive", A::Drive, L::Tree, true, "clientID", "clientSecret", "driveClientId",
     "driveClientSecret", GoogleAuthorize, GoogleToken, "https://www.googleapis.com/auth/drive.file"},
};
}

const WebSiteProfile* WebSiteProfile::byServiceName(const QString& serviceName)
{
    // The comparison is exact and case-sensitive: "picasa" finds its row, "Picasa" gives null.
    for (const WebSiteProfile& p : Profiles) {
        if (serviceName == QLatin1String(p.serviceName))
            return &p;
    }
    return nullptr;
}
