#pragma once
// Text form of the broker's store: an INI file with one section and one
// "key=value" line per setting, each value a JSON literal ("text", 60, true,
// ["a","b"], {"mac":"code"}) so that any text survives the round trip.

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QVariantMap>

namespace BrokerIniFormat {

struct Contents {
    // Settings whose value parsed.
    QVariantMap values;
    // Lines whose value did not parse, kept verbatim (value text by key) so
    // that rewriting the store loses nothing a person typed.
    QMap<QString, QByteArray> unparsed;
};

struct ParseResult {
    bool ok = false;
    QString error; // why the text is not a store; empty when ok
    Contents contents;
};

// Largest store accepted; anything bigger is not ours.
inline constexpr qint64 MaxStoreBytes = 4 * 1024 * 1024;

// Reads store text. Fails on bytes that are not UTF-8, NUL bytes, and lines
// that are neither blank, a comment (";" or "#"), a "[section]" nor
// "key=value". A later line of the same key wins.
ParseResult parse(const QByteArray& text);

// Writes `contents`: the broker's known keys first in their table order,
// then any other key in name order.
QByteArray serialise(const Contents& contents);

}
