#pragma once
// FTP server texts and remote paths, checked before anything reaches libcurl.

#include <QString>
#include <QStringList>

struct FtpAddress
{
    QString host;      // a host name, IPv4 address or bracketed IPv6 address
    int port = 21;
    bool tlsRequired = false; // "ftps://": the session must be encrypted

    bool isValid() const { return !host.isEmpty(); }
    // "ftp://host:port" without credentials, for links and logs.
    QString baseUrl() const;

    // Accepts host[:port] with an optional "ftp://" or "ftps://" and an
    // optional trailing "/". Refuses (invalid result) empty text, other
    // schemes, user information ("@"), paths, blanks, control characters and
    // ports outside 1..65535.
    static FtpAddress parse(const QString& server);
};

namespace FtpPath {
// The segments of a remote path: "/" separated, empty segments dropped.
// Refuses (false) a segment of ".", "..", or one holding a control
// character or a backslash.
bool split(const QString& path, QStringList* segments);
// The URL path below the login folder ("/" is the login home): each segment
// percent-encoded, joined by "/", with a trailing "/" when `folder`.
QString urlPath(const QStringList& segments, bool folder);
// Whether a name from a listing may be shown: not empty, not "." or "..",
// no "/" and no control character.
bool isAcceptableName(const QString& name);
}
