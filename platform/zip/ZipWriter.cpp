#include "ZipWriter.h"

#include <QFile>

#include <algorithm>

#include <zip.h>

namespace KiruZip {

Writer::~Writer()
{
    abandon();
}

int Writer::open(const QString& path)
{
    abandon();
    {
        // Made here so that the archive is the user's alone from its first
        // byte; minizip then truncates and writes the file in place.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            return CannotCreate;
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    m_handle = zipOpen(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    return m_handle ? ZIP_OK : CannotCreate;
}

int Writer::openEntry(const QString& name, int level, const QDateTime& modified)
{
    if (!m_handle)
        return ZIP_PARAMERROR;
    // The zip date has two-second steps from 1980 to 2107, in local time.
    static const QDateTime earliest(QDate(1980, 1, 1), QTime(0, 0));
    static const QDateTime latest(QDate(2107, 12, 31), QTime(23, 59, 58));
    const QDateTime when = std::clamp(modified.isValid() ? modified.toLocalTime() : QDateTime::currentDateTime(),
                                      earliest, latest);
    zip_fileinfo info{};
    info.tmz_date.tm_sec = uInt(when.time().second());
    info.tmz_date.tm_min = uInt(when.time().minute());
    info.tmz_date.tm_hour = uInt(when.time().hour());
    info.tmz_date.tm_mday = uInt(when.date().day());
    info.tmz_date.tm_mon = uInt(when.date().month() - 1);
    info.tmz_date.tm_year = uInt(when.date().year());
    const QByteArray latin1 = name.toLatin1();
    return zipOpenNewFileInZip3(m_handle, latin1.constData(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                level, 0, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, nullptr, 0);
}

int Writer::write(const char* data, unsigned int length)
{
    if (!m_handle)
        return ZIP_PARAMERROR;
    return zipWriteInFileInZip(m_handle, data, length);
}

int Writer::closeEntry()
{
    if (!m_handle)
        return ZIP_PARAMERROR;
    return zipCloseFileInZip(m_handle);
}

int Writer::close()
{
    if (!m_handle)
        return ZIP_PARAMERROR;
    const int result = zipClose(m_handle, nullptr);
    m_handle = nullptr;
    return result;
}

void Writer::abandon()
{
    if (!m_handle)
        return;
    // minizip frees a handle only through zipClose, which finishes the
    // file; the caller removes an abandoned archive.
    zipCloseFileInZip(m_handle);
    zipClose(m_handle, nullptr);
    m_handle = nullptr;
}

} // namespace KiruZip
