#pragma once
// Builds zip archives for tests, hostile ones included: links, devices,
// encrypted entries, sizes that lie, wrong CRCs, any name at all.

#include <QByteArray>
#include <QList>
#include <QString>

namespace ZipFixture {

struct Entry
{
    QByteArray name;
    QByteArray data;
    // Non-zero: the entry is marked as made on Unix with this mode
    // (0120777 a link, 0020644 a character device, 0100644 a plain file).
    quint32 unixMode = 0;
    // Written encrypted with a password.
    bool encrypted = false;
    // Declared uncompressed size (>= 0: the data is stored compressed as it
    // is and the header says this size instead).
    qint64 claimedSize = -1;
    // The header's CRC does not match the data.
    bool badCrc = false;
    // 0 stored, 8 deflated; anything else is written stored and then marked
    // with that method in its headers.
    int method = 8;
};

// Writes a new archive; false when minizip refused something.
bool write(const QString& path, const QList<Entry>& entries);

// Convenience: one plain deflated entry per name -> data pair.
Entry file(const QByteArray& name, const QByteArray& data);

// Cuts the file to `bytes`.
bool truncate(const QString& path, qint64 bytes);

} // namespace ZipFixture
