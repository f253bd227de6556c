#pragma once
// Parsing of FTP directory listings (MLSD facts, or Unix-style LIST lines),
// with the names a hostile server could use against us dropped.

#include "SocialListeners.h"

#include <QByteArray>

namespace FtpListing {

// Most entries one listing may hold; a longer answer is a protocol error.
constexpr int MaxEntries = 20000;
// Most bytes of one listing answer.
constexpr qint64 MaxBytes = 8 * 1024 * 1024;

struct Parsed
{
    bool ok = true; // false: malformed or oversized
    QList<SocialRemoteObject> entries;
};

// `folder` is the listed folder's path ("/" or "/A/B"); entry paths are
// built below it. Unacceptable names are left out; with `foldersOnly`, files
// too.
Parsed parseMlsd(const QByteArray& data, const QString& folder, bool foldersOnly);
Parsed parseList(const QByteArray& data, const QString& folder, bool foldersOnly);

}
