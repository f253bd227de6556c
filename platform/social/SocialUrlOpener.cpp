/*
 * Checks an address against the browser rule before passing it to the installed opener or, when
 * there is none, to the desktop, so a test's opener sees the same refusals.
 */
#include "SocialUrlOpener.h"

#include <QDesktopServices>

namespace {
SocialUrlOpener::Opener& installed()
{
    static SocialUrlOpener::Opener opener;
    return opener;
}

bool isLoopbackHost(const QString& host)
{
    return host == QLatin1String("127.0.0.1") || host == QLatin1String("::1")
        || host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0;
}
}

namespace SocialUrlOpener {

bool isSafeBrowserUrl(const QUrl& url)
{
    // User info is refused because text before an @ can make an address look like another host.
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("https") || (scheme == QLatin1String("http") && isLoopbackHost(url.host()));
}

bool open(const QUrl& url)
{
    if (!isSafeBrowserUrl(url))
        return false;
    if (installed())
        return installed()(url);
    return QDesktopServices::openUrl(url);
}

void setOpener(Opener opener)
{
    installed() = std::move(opener);
}

}
