#include "YouTubeLimits.h"

#include <QFileInfo>

namespace {
QString withoutBrackets(QString text)
{
    text.remove(QLatin1Char('<'));
    text.remove(QLatin1Char('>'));
    return text;
}

QString plain(const QString& text)
{
    return withoutBrackets(text).trimmed();
}

// The first `limit` characters (code points: a pair of surrogates is one).
QString leftCharacters(const QString& text, int limit, bool* cut)
{
    int characters = 0;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i).isLowSurrogate() && i > 0 && text.at(i - 1).isHighSurrogate())
            continue;
        if (++characters > limit) {
            *cut = true;
            return text.left(i);
        }
    }
    return text;
}

// The longest start of `text` that is at most `limit` bytes of UTF-8,
// never halving a character.
QString leftBytes(const QString& text, int limit, bool* cut)
{
    QByteArray utf8 = text.toUtf8();
    if (utf8.size() <= limit)
        return text;
    *cut = true;
    int end = limit;
    while (end > 0 && (uchar(utf8.at(end)) & 0xC0) == 0x80)
        --end; // back to the first byte of the character that does not fit
    return QString::fromUtf8(utf8.left(end));
}

int tagCharacters(const QString& tag)
{
    int characters = int(tag.toUcs4().size());
    if (tag.contains(QLatin1Char(' ')))
        characters += 2; // the service quotes it
    return characters;
}
}

namespace YouTubeLimits {

YouTubeText fit(const QString& title, const QString& description, const QStringList& keywords,
                const QString& fileName)
{
    YouTubeText out;
    QString name = plain(title);
    if (name.isEmpty())
        name = plain(QFileInfo(fileName).completeBaseName());
    if (name.isEmpty())
        name = plain(fileName);
    out.title = leftCharacters(name, MaxTitleCharacters, &out.shortened);
    out.description = leftBytes(withoutBrackets(description), MaxDescriptionBytes, &out.shortened);
    int used = 0;
    for (const QString& keyword : keywords) {
        for (const QString& part : keyword.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const QString tag = plain(part);
            if (tag.isEmpty())
                continue;
            const int cost = tagCharacters(tag) + (out.tags.isEmpty() ? 0 : 1); // the comma before it
            if (used + cost > MaxTagCharacters) {
                out.shortened = true;
                continue;
            }
            used += cost;
            out.tags.append(tag);
        }
    }
    return out;
}

}
