/*
 * Judges a whole name in a fixed order, blank first, then forbidden characters, then length; the
 * first rule that matches gives the verdict, which messageType turns into a popup type.
 */
#include "FileNameRules.h"

#include "MEPopupMessageCenter.h"

namespace FileNameRules {

const QList<QChar>& prohibitedCharacters()
{
    static const QList<QChar> characters = {QLatin1Char('\\'), QLatin1Char('/'), QLatin1Char('*'),
                                            QLatin1Char(':'),  QLatin1Char('?'), QLatin1Char('"'),
                                            QLatin1Char('<'),  QLatin1Char('>'), QLatin1Char('|')};
    return characters;
}

Verdict check(const QString& name)
{
    if (name.trimmed().isEmpty())
        return Verdict::Blank;
    if (name.startsWith(QLatin1Char('.')) || name.contains(QChar(0)))
        return Verdict::Forbidden;
    for (QChar c : prohibitedCharacters()) {
        if (name.contains(c))
            return Verdict::Forbidden;
    }
    // The limit counts bytes, not characters: 128 letters of two bytes each make 256 and are too
    // long, while 127 make 254 and pass.
    if (name.toUtf8().size() > MaxNameBytes)
        return Verdict::TooLong;
    return Verdict::Accepted;
}

int messageType(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Forbidden: return MEPopupMessageCenter::ForbiddenCharacters;
    case Verdict::TooLong: return MEPopupMessageCenter::NameTooLong;
    case Verdict::Accepted:
    case Verdict::Blank: break;
    }
    return -1;
}

}
