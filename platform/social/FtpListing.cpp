/*
 * Turns the raw bytes of one directory answer into remote entries. Both parsers refuse an answer
 * over the byte limit, cut it into lines, refuse too many lines and then make at most one entry
 * from each line. They differ on a line they can't read: the MLSD parser fails the whole listing,
 * the LIST parser skips the line. The folder is passed in because the lines hold bare names.
 */
#include "FtpListing.h"

#include "FtpAddress.h"

#include <QRegularExpression>
#include <QTimeZone>

namespace {
// The check keeps the root from giving a double slash: "/" and "a" make "/a", "/A/B" and "c" make
// "/A/B/c".
QString childPath(const QString& folder, const QString& name)
{
    QString base = folder;
    if (!base.endsWith(QLatin1Char('/')))
        base.append(QLatin1Char('/'));
    return base + name;
}

// Takes both line endings and drops blank lines, so the empty piece after the final newline is not
// counted as an entry.
QList<QByteArray> lines(const QByteArray& data)
{
    QList<QByteArray> out;
    for (QByteArray line : data.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (!line.isEmpty())
            out.append(line);
    }
    return out;
}
}

namespace FtpListing {

Parsed parseMlsd(const QByteArray& data, const QString& folder, bool foldersOnly)
{
    Parsed parsed;
    if (data.size() > MaxBytes) {
        parsed.ok = false;
        return parsed;
    }
    const QList<QByteArray> all = lines(data);
    if (all.size() > MaxEntries) {
        parsed.ok = false;
        return parsed;
    }
    for (const QByteArray& line : all) {
        // "fact=value;fact=value; name": the name follows the first blank.
        const int blank = line.indexOf(' ');
        if (blank < 0) {
            parsed.ok = false;
            return parsed;
        }
        // Only the first blank separates, so "type=file;size=5; a b.txt" keeps the name "a b.txt".
        const QString name = QString::fromUtf8(line.mid(blank + 1));
        QString type;
        qint64 size = 0;
        QDateTime modified;
        for (const QByteArray& fact : line.left(blank).split(';')) {
            const int eq = fact.indexOf('=');
            if (eq < 0)
                continue;
            // Fact names match in any letter case. A size that is no number becomes 0, and a
            // time's fraction after the 14th digit is cut off.
            const QByteArray key = fact.left(eq).toLower();
            const QByteArray value = fact.mid(eq + 1);
            if (key == "type")
                type = QString::fromLatin1(value).toLower();
            else if (key == "size")
                size = value.toLongLong();
            else if (key == "modify")
                modified = QDateTime::fromString(QString::fromLatin1(value.left(14)), QStringLiteral("yyyyMMddHHmmss"));
        }
        if (type == QLatin1String("cdir") || type == QLatin1String("pdir") || !FtpPath::isAcceptableName(name))
            continue;
        const bool isFolder = type == QLatin1String("dir");
        if (foldersOnly && !isFolder)
            continue;
        if (!isFolder && type != QLatin1String("file"))
            continue; // links and devices are neither shown nor sent to
        SocialRemoteObject entry;
        entry.name = name;
        entry.path = childPath(folder, name);
        // The path serves as the id because FtpNetwork::download splits the id it gets as a path.
        entry.id = entry.path;
        entry.size = isFolder ? 0 : size;
        entry.isFolder = isFolder ? 1 : 0;
        if (modified.isValid()) {
            // MLSD times are in UTC; this relabels the parsed digits without shifting them.
            modified.setTimeSpec(Qt::UTC);
            entry.modified = modified;
        }
        parsed.entries.append(entry);
    }
    return parsed;
}

Parsed parseList(const QByteArray& data, const QString& folder, bool foldersOnly)
{
    Parsed parsed;
    if (data.size() > MaxBytes) {
        parsed.ok = false;
        return parsed;
    }
    const QList<QByteArray> all = lines(data);
    if (all.size() > MaxEntries) {
        parsed.ok = false;
        return parsed;
    }
    // drwxr-xr-x 1 owner group 4096 Jan 01 12:00 name
    static const QRegularExpression unix(QStringLiteral(
        "^([dlbcps-])[rwxsStT-]{9}\\S*\\s+\\d+\\s+\\S+\\s+\\S+\\s+(\\d+)\\s+\\S+\\s+\\S+\\s+\\S+\\s(.+)$"));
    for (const QByteArray& line : all) {
        if (line.startsWith("total "))
            continue;
        // For "-rw-r--r-- 1 owner group 512 Jan 01 12:00 my file" the groups are "-", "512" and
        // "my file". The date is matched but not read, so entries from here get no modified time.
        const QRegularExpressionMatch m = unix.match(QString::fromUtf8(line));
        if (!m.hasMatch())
            continue;
        const QChar kind = m.captured(1).at(0);
        const QString name = m.captured(3);
        const bool isFolder = kind == QLatin1Char('d');
        if (!FtpPath::isAcceptableName(name) || (!isFolder && kind != QLatin1Char('-')))
            continue;
        if (foldersOnly && !isFolder)
            continue;
        SocialRemoteObject entry;
        entry.name = name;
        entry.path = childPath(folder, name);
        entry.id = entry.path;
        entry.size = isFolder ? 0 : m.captured(2).toLongLong();
        entry.isFolder = isFolder ? 1 : 0;
        parsed.entries.append(entry);
    }
    return parsed;
}

}
