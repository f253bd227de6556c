#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The MAC text of a wireless camera. The camera layer names a wireless camera
// by six upper-case hex pairs joined by ":"; the device-setting tool and
// Miniband write six pairs joined by "-" into the shared settings. Both name
// one camera: wherever ids meet in the shared settings (favourites,
// passwords, the current wireless camera, the main camera id of a wireless
// camera) they are compared by their six bytes through this helper.
namespace MacAddressText {

using Bytes = std::array<unsigned char, 6>;

// Six hex pairs, any case, joined all by "-" or all by ":"; nullopt for
// anything else (blanks, five pairs, mixed separators).
std::optional<Bytes> parse(const QString& text);
// "0A-0B-0C-0D-0E-0F": upper case, "-" between the pairs.
QString format(const unsigned char* bytes);
QString format(const Bytes& bytes);
// The "-" form of `text`; empty when it is no MAC text.
QString normalized(const QString& text);
// True when both name the same six bytes; texts that are no MAC text are
// compared as they are.
bool same(const QString& a, const QString& b);
// The valid entries of `list` in the "-" form, each once, in order; the
// others are dropped (so that only valid values are written back).
QStringList cleanList(const QStringList& list);
// Index of the first entry of `list` that is the same() as `text`; -1 if none.
qsizetype indexOf(const QStringList& list, const QString& text);
inline bool contains(const QStringList& list, const QString& text) { return indexOf(list, text) >= 0; }

} // namespace MacAddressText
