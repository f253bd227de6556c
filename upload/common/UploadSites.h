#pragma once
// The six upload sites as data: number (UploadIntf::SOCIALSITE), the
// layer's service name, the site name jobs and records carry, the
// placeholder account of the sites authorised in the browser, the name the
// windows show, and the application credentials each side of the upload
// sets on the site.

#include <QList>
#include <QString>
#include <utility>

class SocialNetwork;

namespace UploadSites {

struct Site
{
    int number;
    const char* serviceName;
    const char* siteName;
    const char* placeholder; // empty for user/password sites
    const char* title;       // as the windows name it ("Upload to <title>"); a name, never translated
};

// The site of a number; null for 4 and numbers outside the table.
const Site* byNumber(int number);
// The site of a site name, compared exactly; null when none.
const Site* bySiteName(const QString& siteName);
// The site number of a site name; -1 when none.
int numberOf(const QString& siteName);
QString placeholderOf(int number);
// The title of the site a site name stands for; empty when none.
QString titleOf(const QString& siteName);
bool isBrowserSite(int number);

using Parameters = QList<std::pair<QString, QString>>;
// The credentials the upload window gives a site, in order.
Parameters windowParameters(int number);
// The credentials the upload queue gives a site: the photo site takes the
// second developer key and the cloud drive no application id.
Parameters queueParameters(int number);
void apply(SocialNetwork* network, const Parameters& parameters);

}
