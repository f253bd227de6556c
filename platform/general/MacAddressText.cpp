/*
 * Converts MAC text to six bytes and back. The comparing and cleaning functions all go through
 * parse, so letter case and the choice of separator make no difference between valid texts.
 */
#include "MacAddressText.h"

namespace MacAddressText {

namespace {
int hexValue(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}
} // namespace

std::optional<Bytes> parse(const QString& text)
{
    // Six pairs and five separators make 17 characters; this check also keeps every index below in
    // range.
    if (text.size() != 17)
        return std::nullopt;
    const QChar separator = text.at(2);
    if (separator != QLatin1Char('-') && separator != QLatin1Char(':'))
        return std::nullopt;
    Bytes bytes{};
    for (int i = 0; i < 6; ++i) {
        // Pair i starts at i * 3, so the last pair sits at 15 and 16 and has no separator after
        // it.
        const int high = hexValue(text.at(i * 3));
        const int low = hexValue(text.at(i * 3 + 1));
        if (high < 0 || low < 0)
            return std::nullopt;
        if (i < 5 && text.at(i * 3 + 2) != separator)
            return std::nullopt;
        bytes[size_t(i)] = static_cast<unsigned char>(high * 16 + low);
    }
    return bytes;
}

QString format(const unsigned char* bytes)
{
    if (!bytes)
        return {};
    QString text;
    text.reserve(17);
    for (int i = 0; i < 6; ++i) {
        if (i)
            text += QLatin1Char('-');
        // The padding keeps two digits per byte: 10 becomes "0a", then "0A".
        text += QStringLiteral("%1").arg(uint(bytes[i]), 2, 16, QLatin1Char('0')).toUpper();
    }
    return text;
}

QString format(const Bytes& bytes)
{
    return format(bytes.data());
}

QString normalized(const QString& text)
{
    const std::optional<Bytes> bytes = parse(text);
    return bytes ? format(*bytes) : QString();
}

bool same(const QString& a, const QString& b)
{
    const std::optional<Bytes> x = parse(a);
    const std::optional<Bytes> y = parse(b);
    // If just one text parses, the plain comparison below answers false.
    if (x && y)
        return *x == *y;
    return a == b;
}

QStringList cleanList(const QStringList& list)
{
    QStringList clean;
    for (const QString& entry : list) {
        // Normalizing before the duplicate test makes two spellings of one address count as one
        // entry.
        const QString text = normalized(entry);
        if (!text.isEmpty() && !clean.contains(text))
            clean.append(text);
    }
    return clean;
}

qsizetype indexOf(const QStringList& list, const QString& text)
{
    for (qsizetype i = 0; i < list.size(); ++i)
        if (same(list.at(i), text))
            return i;
    return -1;
}

} // namespace MacAddressText
