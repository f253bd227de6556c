#pragma once
// Writes a new zip archive through minizip (zipOpen, zipOpenNewFileInZip3,
// zipWriteInFileInZip, zipCloseFileInZip, zipClose). Results are minizip's
// codes (0 success, negative errors) unless said otherwise.

#include <QDateTime>
#include <QString>

namespace KiruZip {

class Writer
{
public:
    Writer() = default;
    ~Writer();
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    // A code of ours beside minizip's: the archive file could not be created.
    static constexpr int CannotCreate = -1000;

    // Creates the archive at `path` (mode 0600, replacing a file there) and
    // opens it for writing.
    int open(const QString& path);
    bool isOpen() const { return m_handle != nullptr; }

    // Opens a new entry: the name is written in Latin-1, dated `modified`
    // (local time, as zip tools show it; the present moment when invalid,
    // 1980-01-01 for anything earlier, which the format cannot hold), with
    // attributes 0 and without extra fields or comment; deflated at `level`
    // as a raw stream with the CRC written by minizip.
    int openEntry(const QString& name, int level, const QDateTime& modified = QDateTime());
    int write(const char* data, unsigned int length);
    int closeEntry();

    // Finishes the archive without a global comment. After a failure the
    // handle is gone all the same.
    int close();
    // Drops an unfinished archive; the caller removes its file.
    void abandon();

private:
    void* m_handle = nullptr;
};

} // namespace KiruZip
