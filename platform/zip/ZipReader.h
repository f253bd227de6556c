#pragma once
// Reads a zip archive through minizip (unzOpen, unzGetGlobalInfo,
// unzGoToFirstFile, unzGoToNextFile, unzGetCurrentFileInfo,
// unzOpenCurrentFile, unzReadCurrentFile, unzCloseCurrentFile, unzClose).
// Results are minizip's codes (0 success, negative errors) unless said
// otherwise. After open() the reader stands on the first entry.

#include "ZipEntryInfo.h"

#include <QString>

namespace KiruZip {

class Reader
{
public:
    Reader() = default;
    ~Reader();
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    // minizip's code for "no further entry" (UNZ_END_OF_LIST_OF_FILE).
    static constexpr int EndOfList = -100;
    // minizip's code for a CRC that does not match the data (UNZ_CRCERROR).
    static constexpr int CrcError = -105;
    // A code of ours: the file is not a readable zip archive.
    static constexpr int CannotOpen = -1000;

    int open(const QString& path);
    bool isOpen() const { return m_handle != nullptr; }
    int close();

    // The number of entries the central directory declares.
    int globalInfo(quint64& entries);
    int goToFirst();
    // EndOfList after the last entry.
    int goToNext();
    // The current entry's information; the whole name is read, however long.
    int currentInfo(EntryInfo& info);

    int openCurrent();
    // Bytes read (0 at the end of the entry) or a negative code.
    int readCurrent(char* buffer, unsigned int length);
    // Ends reading the entry; CrcError when all of it was read and its CRC
    // does not match.
    int closeCurrent();

private:
    void* m_handle = nullptr;
};

} // namespace KiruZip
