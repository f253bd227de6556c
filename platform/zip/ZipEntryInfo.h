#pragma once
// What the central directory of a zip archive says about one entry.

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace KiruZip {

struct EntryInfo
{
    // The name as stored (the bytes, unchanged) and read as Latin-1, the
    // encoding the suite writes its names in.
    QByteArray rawName;
    QString name;
    quint64 compressedSize = 0;
    quint64 uncompressedSize = 0;
    quint32 crc = 0;
    quint32 flags = 0;
    quint32 method = 0;
    // "Version made by": the high byte names the host whose attributes
    // externalAttributes carries (3: Unix, mode in the high 16 bits).
    quint32 madeBy = 0;
    quint32 externalAttributes = 0;
    // The entry's date in local time; invalid when it holds none (zero).
    QDateTime modified;

    // A name ending in "/": a folder entry, which carries no data.
    bool isDirectory() const;
    // General purpose bit 0: the data is encrypted.
    bool isEncrypted() const;
    // A Unix symbolic link.
    bool isSymlink() const;
    // Anything a Unix host stored that is neither a plain file nor a folder:
    // links, devices, pipes, sockets.
    bool isSpecial() const;
};

} // namespace KiruZip
