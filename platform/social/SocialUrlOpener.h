#pragma once
// Opening addresses in the user's browser, behind one seam tests replace (a
// test's opener plays the browser). Only https addresses, and http ones on
// the loopback interface, are ever opened.

#include <QUrl>

#include <functional>

namespace SocialUrlOpener {
using Opener = std::function<bool(const QUrl&)>;

// https, or http to 127.0.0.1, ::1 or localhost.
bool isSafeBrowserUrl(const QUrl& url);
// Opens `url` when it is safe; false otherwise or when the opener fails.
bool open(const QUrl& url);
// Installs `opener`; an empty one restores the desktop's browser.
void setOpener(Opener opener);
}
