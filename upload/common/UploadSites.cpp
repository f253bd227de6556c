/*
 * Answers questions about the upload sites from one constant table and hands out the application
 * credentials for each. byNumber and bySiteName search the table, and the smaller lookups build on
 * them and turn a missing site into -1, an empty string or false. windowParameters and
 * queueParameters build a list of names and values, which apply then sets on a network object.
 */
#include "UploadSites.h"

#include "SocialNetwork.h"
#include "SocialServiceConfig.h"

namespace UploadSites {

namespace {
// Sites are found by their number field, not by their position: number 5 stands at index 4.
// Pointers to these entries stay valid for the whole run.
const Site Sites[] = {
    {0, "youtube", "YouTube", "", "YouTube"},
    {1, "facebook", "Facebook", "facebook-account", "Facebook"},
    {2, "dropboxOAuth", "DropboxOAuth", "fake-account", "Dropbox"},
    {3, "picasa", "Picasa", "", "Google Photos"},
    {5, "ftp", "Ftp", "", "Ftp"},
    {6, "googledrive", "Googledrive", "googledrive-account", "Google Drive"},
};

QString credential(const char* name)
{
    return SocialServiceConfig::credential(name);
}

const QString AppName = QStringLiteral("Kiru Velor Zadoz");
// Only carried for the layer's sake: the browser authorisation always
// returns to the loopback listener.
const QString OutOfBandRedirect = QStringLiteral("urn:ietf:wg:oauth:2.0:oob");
}

const Site* byNumber(int number)
{
    for (const Site& site : Sites) {
        if (site.number == number)
            return &site;
    }
    return nullptr;
}

const Site* bySiteName(const QString& siteName)
{
    for (const Site& site : Sites) {
        // The case counts. "dropboxOAuth", the service name, does not match the site name
        // "DropboxOAuth", so passing the wrong one of the two finds nothing.
        if (siteName == QLatin1String(site.siteName))
            return &site;
    }
    return nullptr;
}

int numberOf(const QString& siteName)
{
    const Site* site = bySiteName(siteName);
    return site ? site->number : -1;
}

QString placeholderOf(int number)
{
    const Site* site = byNumber(number);
    return site ? QString::fromLatin1(site->placeholder) : QString();
}

QString titleOf(const QString& siteName)
{
    const Site* site = bySiteName(siteName);
    return site ? QString::fromLatin1(site->title) : QString();
}

bool isBrowserSite(int number)
{
    // Rests on the placeholder column alone: site 2 has "fake-account" and gives true, site 0 has
    // an empty one and gives false, as does an unknown number. Giving a password site a
    // placeholder would turn it into a browser site.
    return !placeholderOf(number).isEmpty();
}

Parameters windowParameters(int number)
{
    using namespace SocialServiceConfig;
    switch (number) {
    // Sites 0 and 3 share one developer key here; the queue replaces it for site 3.
    case 0:
    case 3:
        return {{QStringLiteral("devkey"), credential(VideoDeveloperKey)}};
    case 1:
        return {{QStringLiteral("appID"), credential(SocialAppId)}};
    case 2:
        return {{QStringLiteral("consumer_key"), credential(StorageConsumerKey)},
                {QStringLiteral("consumer_secrete"), credential(StorageConsumerSecret)},
                {QStringLiteral("app_name"), AppName}};
    case 6:
        return {{QStringLiteral("appID"), credential(DriveAppId)},
                {QStringLiteral("clientID"), credential(DriveClientId)},
                {QStringLiteral("clientSecret"), credential(DriveClientSecret)},
                {QStringLiteral("redirectURI"), OutOfBandRedirect}};
    // Site 5 ends up here as well: it has no application credentials, and apply does nothing with
    // an empty list.
    default:
        return {};
    }
}

Parameters queueParameters(int number)
{
    using namespace SocialServiceConfig;
    switch (number) {
    case 3:
        return {{QStringLiteral("devkey"), credential(VideoDeveloperKey2)}};
    case 6:
        return {{QStringLiteral("clientID"), credential(DriveClientId)},
                {QStringLiteral("clientSecret"), credential(DriveClientSecret)},
                {QStringLiteral("redirectURI"), OutOfBandRedirect}};
    // Sites 0, 1 and 2 get the same credentials from the window and the queue, so a change to
    // theirs in windowParameters reaches both.
    default:
        return windowParameters(number);
    }
}

void apply(SocialNetwork* network, const Parameters& parameters)
{
    if (!network)
        return;
    // Set in list order. A null network is accepted above and leaves nothing to do.
    for (const auto& [name, value] : parameters) {
        // An empty credential leaves what an installation or test set up.
        if (!value.isEmpty())
            network->setParameter(name, value);
    }
}

}
