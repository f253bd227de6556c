/*
 * Wraps one minizip handle, which open() obtains and close() gives back; without it the other
 * calls answer UNZ_PARAMERROR. The handle holds the position in the archive, so currentInfo() and
 * openCurrent() concern the entry last moved to, and reading belongs between openCurrent() and
 * closeCurrent().
 */
#include "ZipReader.h"

#include <QFile>

#include <unzip.h>

// The header states these codes as plain numbers; a difference from minizip's stops the build.
static_assert(KiruZip::Reader::EndOfList == UNZ_END_OF_LIST_OF_FILE);
static_assert(KiruZip::Reader::CrcError == UNZ_CRCERROR);

namespace KiruZip {

Reader::~Reader()
{
    close();
}

int Reader::open(const QString& path)
{
    close();
    m_handle = unzOpen(QFile::encodeName(path).constData());
    return m_handle ? UNZ_OK : CannotOpen;
}

int Reader::close()
{
    if (!m_handle)
        return UNZ_OK;
    const int result = unzClose(m_handle);
    // Cleared even when closing failed, so that the destructor does not close the handle twice.
    m_handle = nullptr;
    return result;
}

int Reader::globalInfo(quint64& entries)
{
    if (!m_handle)
        return UNZ_PARAMERROR;
    unz_global_info info{};
    const int result = unzGetGlobalInfo(m_handle, &info);
    // On failure entries keeps the caller's value.
    if (result == UNZ_OK)
        entries = info.number_entry;
    return result;
}

int Reader::goToFirst()
{
    return m_handle ? unzGoToFirstFile(m_handle) : UNZ_PARAMERROR;
}

int Reader::goToNext()
{
    return m_handle ? unzGoToNextFile(m_handle) : UNZ_PARAMERROR;
}

int Reader::currentInfo(EntryInfo& out)
{
    if (!m_handle)
        return UNZ_PARAMERROR;
    unz_file_info info{};
    // The first call fetches only the sizes, to learn how large the name buffer must be.
    int result = unzGetCurrentFileInfo(m_handle, &info, nullptr, 0, nullptr, 0, nullptr, 0);
    if (result != UNZ_OK)
        return result;
    // The name field holds at most 65535 bytes; read all of it, so that a
    // long name is seen as what it is rather than cut to a harmless one.
    QByteArray name(int(info.size_filename) + 1, '\0');
    result = unzGetCurrentFileInfo(m_handle, &info, name.data(), uLong(name.size()), nullptr, 0, nullptr, 0);
    if (result != UNZ_OK)
        return result;
    // Cuts off the extra byte kept for the terminator: a 5-byte name is read into 6 bytes. Cutting
    // by length also keeps zero bytes inside a name visible to later checks.
    name.truncate(int(info.size_filename));
    out.rawName = name;
    out.name = QString::fromLatin1(name);
    out.compressedSize = info.compressed_size;
    out.uncompressedSize = info.uncompressed_size;
    out.crc = quint32(info.crc);
    out.flags = quint32(info.flag);
    out.method = quint32(info.compression_method);
    out.madeBy = quint32(info.version);
    out.externalAttributes = quint32(info.external_fa);
    // minizip counts months from 0, so 2 is March, and gives the year in full.
    const tm_unz& t = info.tmu_date;
    // A date of zero reads as month -1, day 0: an invalid date.
    const QDate day(int(t.tm_year), int(t.tm_mon) + 1, int(t.tm_mday));
    out.modified = day.isValid() ? QDateTime(day, QTime(int(t.tm_hour), int(t.tm_min), int(t.tm_sec))) : QDateTime();
    return UNZ_OK;
}

int Reader::openCurrent()
{
    return m_handle ? unzOpenCurrentFile(m_handle) : UNZ_PARAMERROR;
}

int Reader::readCurrent(char* buffer, unsigned int length)
{
    return m_handle ? unzReadCurrentFile(m_handle, buffer, length) : UNZ_PARAMERROR;
}

int Reader::closeCurrent()
{
    return m_handle ? unzCloseCurrentFile(m_handle) : UNZ_PARAMERROR;
}

} // namespace KiruZip
