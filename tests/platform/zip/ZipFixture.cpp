/*
 * Writes zip archives through minizip and falsifies what an entry asks for. Plain entries are left
 * to minizip, which compresses them and works out size and CRC. Entries with a claimed size or a
 * wrong CRC are handed over as raw bytes, deflated here if need be, and write() supplies the
 * header values itself. Other method numbers go in last, because markMethod() edits the finished
 * file on disk.
 */
#include "ZipFixture.h"

#include <QFile>

#include <zip.h>
#include <zlib.h>

namespace ZipFixture {

namespace {

// Negative window bits give bare deflate data without the zlib header and checksum, the form a zip
// entry holds. deflateBound() needs the initialised stream and makes the buffer large enough for a
// single Z_FINISH call.
QByteArray rawDeflate(const QByteArray& data)
{
    z_stream stream{};
    deflateInit2(&stream, 5, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    QByteArray out(int(deflateBound(&stream, uLong(data.size()))), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    deflate(&stream, Z_FINISH);
    out.truncate(int(stream.total_out));
    deflateEnd(&stream);
    return out;
}

// Sets the method field of the local and central headers of `name`.
bool markMethod(const QString& path, const QByteArray& name, int method)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    QByteArray bytes = file.readAll();
    bool found = false;
    // Changes the headers of one signature whose name matches, so entries sharing a name are all
    // changed. The positions are byte offsets from the signature, and the fields are
    // little-endian: method 12 becomes 0x0c 0x00.
    auto patch = [&](const QByteArray& signature, int methodAt, int nameLengthAt, int nameAt) {
        for (qsizetype at = bytes.indexOf(signature); at >= 0; at = bytes.indexOf(signature, at + 4)) {
            const int length = uchar(bytes.at(at + nameLengthAt)) | (uchar(bytes.at(at + nameLengthAt + 1)) << 8);
            if (bytes.mid(at + nameAt, length) != name)
                continue;
            bytes[at + methodAt] = char(method & 0xff);
            bytes[at + methodAt + 1] = char((method >> 8) & 0xff);
            found = true;
        }
    };
    patch(QByteArray("PK\x03\x04"), 8, 26, 30);
    patch(QByteArray("PK\x01\x02"), 10, 28, 46);
    file.seek(0);
    return found && file.write(bytes) == bytes.size();
}

} // namespace

Entry file(const QByteArray& name, const QByteArray& data)
{
    Entry entry;
    entry.name = name;
    entry.data = data;
    return entry;
}

bool write(const QString& path, const QList<Entry>& entries)
{
    zipFile zip = zipOpen(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    if (!zip)
        return false;
    bool ok = true;
    QList<QPair<QByteArray, int>> otherMethods;
    for (const Entry& entry : entries) {
        zip_fileinfo info{};
        uLong madeBy = 0;
        if (entry.unixMode != 0) {
            // The Unix mode belongs in the upper 16 bits: 0120777 becomes 0xa1ff0000. The 3 in the
            // high byte of madeBy marks the host as Unix.
            info.external_fa = uLong(entry.unixMode) << 16;
            madeBy = 3 << 8;
        }
        const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(entry.data.constData()), uInt(entry.data.size()));
        const bool raw = entry.claimedSize >= 0 || entry.badCrc;
        const int method = entry.method == 8 ? 8 : 0;
        if (method != entry.method)
            otherMethods.append({entry.name, entry.method});
        int result = zipOpenNewFileInZip4(zip, entry.name.constData(), &info, nullptr, 0, nullptr, 0, nullptr,
                                          method, 5, raw ? 1 : 0, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY,
                                          entry.encrypted ? "secret" : nullptr, crc, madeBy, 0);
        // A name holding NUL bytes: minizip copies strlen() bytes, so such
        // names are made by patching the file afterwards (not needed yet).
        if (result != ZIP_OK) {
            ok = false;
            break;
        }
        if (raw) {
            const QByteArray body = method == 8 ? rawDeflate(entry.data) : entry.data;
            result = zipWriteInFileInZip(zip, body.constData(), unsigned(body.size()));
            // The XOR flips some bits whatever the CRC is, so the stored value differs from the
            // real one.
            const uLong size = entry.claimedSize >= 0 ? uLong(entry.claimedSize) : uLong(entry.data.size());
            if (result == ZIP_OK)
                result = zipCloseFileInZipRaw(zip, size, entry.badCrc ? crc ^ 0x5a5a5a5au : crc);
        } else {
            if (!entry.data.isEmpty())
                result = zipWriteInFileInZip(zip, entry.data.constData(), unsigned(entry.data.size()));
            if (result == ZIP_OK)
                result = zipCloseFileInZip(zip);
        }
        if (result != ZIP_OK) {
            ok = false;
            break;
        }
    }
    // zipClose() stands first so that it also runs after a failed entry. It writes the central
    // directory, which markMethod() needs on disk; after a failure no patching is done.
    ok = zipClose(zip, nullptr) == ZIP_OK && ok;
    for (const auto& [name, method] : otherMethods)
        ok = ok && markMethod(path, name, method);
    return ok;
}

bool truncate(const QString& path, qint64 bytes)
{
    QFile file(path);
    return file.resize(bytes);
}

} // namespace ZipFixture
