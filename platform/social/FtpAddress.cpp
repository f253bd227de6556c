/*
 * Checks and takes apart what names an FTP server and the paths on it. parse() turns server text
 * into host, port and TLS flag, from which baseUrl() builds the front of a URL. The FtpPath
 * functions split a path into checked segments and join segments, percent-encoded, into the part
 * that follows.
 */
#include "FtpAddress.h"

#include <QRegularExpression>
#include <QUrl>

namespace {
bool hasControl(const QString& text)
{
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            return true;
    }
    return false;
}
}

QString FtpAddress::baseUrl() const
{
    return QStringLiteral("ftp://%1:%2").arg(host).arg(port);
}

FtpAddress FtpAddress::parse(const QString& server)
{
    QString text = server;
    FtpAddress address;
    if (text.startsWith(QLatin1String("ftps://"), Qt::CaseInsensitive)) {
        address.tlsRequired = true;
        text = text.mid(7);
    } else if (text.startsWith(QLatin1String("ftp://"), Qt::CaseInsensitive)) {
        text = text.mid(6);
    } else if (text.contains(QLatin1String("://"))) {
        return {};
    }
    // Only one slash is dropped; "host//" keeps one and is refused below.
    if (text.endsWith(QLatin1Char('/')))
        text.chop(1);
    if (text.isEmpty() || hasControl(text) || text.contains(QLatin1Char('@')) || text.contains(QLatin1Char('/'))
        || text.contains(QLatin1Char('\\')) || text.contains(QLatin1Char(' ')))
        return {};

    QString host = text;
    QString portText;
    // Brackets keep the colons of an IPv6 address apart from the one before the port: "[::1]:2121"
    // gives host "[::1]" and port text "2121".
    if (text.startsWith(QLatin1Char('['))) {
        const int close = text.indexOf(QLatin1Char(']'));
        if (close < 0)
            return {};
        host = text.left(close + 1);
        const QString rest = text.mid(close + 1);
        if (!rest.isEmpty()) {
            if (!rest.startsWith(QLatin1Char(':')))
                return {};
            portText = rest.mid(1);
        }
        static const QRegularExpression v6(QStringLiteral("^\\[[0-9A-Fa-f:.]+\\]$"));
        if (!v6.match(host).hasMatch())
            return {};
    } else {
        const int colon = text.lastIndexOf(QLatin1Char(':'));
        if (colon >= 0) {
            host = text.left(colon);
            portText = text.mid(colon + 1);
        }
        // Colons are not allowed here, so an IPv6 address without brackets fails: "fe80::1" leaves
        // the host "fe80:".
        static const QRegularExpression name(QStringLiteral("^[A-Za-z0-9]([A-Za-z0-9.-]*[A-Za-z0-9])?$"));
        if (!name.match(host).hasMatch())
            return {};
    }
    int port = 21;
    // Null means no port was given and 21 stays; "host:" gives an empty but non-null text, which
    // toInt() rejects.
    if (!portText.isNull()) {
        bool ok = false;
        port = portText.toInt(&ok);
        // toInt() would accept a leading plus sign, so it is refused separately.
        if (!ok || port < 1 || port > 65535 || portText.startsWith(QLatin1Char('+')))
            return {};
    }
    address.host = host;
    address.port = port;
    return address;
}

namespace FtpPath {

bool split(const QString& path, QStringList* segments)
{
    // Collected apart, so the caller's list is untouched on failure. "/a//b/" gives "a" and "b";
    // an empty path gives no segments and still succeeds.
    QStringList out;
    for (const QString& part : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (part == QLatin1String(".") || part == QLatin1String("..") || hasControl(part)
            || part.contains(QLatin1Char('\\')))
            return false;
        out.append(part);
    }
    if (segments)
        *segments = out;
    return true;
}

QString urlPath(const QStringList& segments, bool folder)
{
    QStringList encoded;
    for (const QString& s : segments)
        encoded.append(QString::fromLatin1(QUrl::toPercentEncoding(s)));
    // "my files" and "a" as a folder give "my%20files/a/". Without segments the path stays empty,
    // with no slash even for a folder.
    QString path = encoded.join(QLatin1Char('/'));
    if (folder && !path.isEmpty())
        path.append(QLatin1Char('/'));
    return path;
}

bool isAcceptableName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !hasControl(name);
}

}
