/*
 * Looks up quoted values in a line-based text file, and compares or checks version strings and
 * codes. The functions share no changing state, and each lookup reads the file afresh.
 */
#include "DescriptionFile.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

namespace DescriptionFile {

QString value(const QString& file, const QString& key, int n)
{
    QFile in(file);
    if (key.isEmpty() || !in.open(QIODevice::ReadOnly))
        return NotFound;
    int seen = 0;
    while (!in.atEnd()) {
        QByteArray raw = in.readLine();
        if (raw.endsWith('\n'))
            raw.chop(1);
        if (raw.endsWith('\r'))
            raw.chop(1);
        const QString line = QString::fromUtf8(raw);
        // Matches a prefix at the very start of the line, so the key "Ver" also finds "Version".
        if (!line.startsWith(key))
            continue;
        // Counts matches from zero: n = 1 skips the first and takes the second.
        if (seen++ < n)
            continue;
        const qsizetype open = line.indexOf(QLatin1Char('"'));
        const qsizetype close = open < 0 ? -1 : line.indexOf(QLatin1Char('"'), open + 1);
        // A chosen line without two quotes ends the search; later matches are not tried.
        if (close < 0)
            return NotFound;
        return line.mid(open + 1, close - open - 1);
    }
    return NotFound;
}

namespace {
qint64 field(const QStringList& fields, int index)
{
    if (index >= fields.size())
        return 0;
    const QString& text = fields.at(index);
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
    }
    bool ok = false;
    const qint64 number = text.toLongLong(&ok, 10);
    return ok ? number : 0;
}
}

bool isOlderVersion(const QString& local, const QString& remote)
{
    const QStringList mine = local.split(QLatin1Char('.'));
    const QStringList theirs = remote.split(QLatin1Char('.'));
    for (int i = 0; i < 4; ++i) {
        // Fields compare as numbers, so 1.9 is older than 1.10. Anything past the fourth field is
        // ignored.
        const qint64 a = field(mine, i);
        const qint64 b = field(theirs, i);
        if (a != b)
            return a < b;
    }
    return false;
}

bool isPlainCode(const QString& code)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9_-]*$"));
    return plain.match(code).hasMatch();
}

bool isStrictVersion(const QString& version)
{
    // Exactly four fields are required: "1.2.0" fails here although isOlderVersion() accepts it.
    static const QRegularExpression strict(QStringLiteral("^[0-9]{1,9}(\\.[0-9]{1,9}){3}$"));
    return strict.match(version).hasMatch();
}

}
