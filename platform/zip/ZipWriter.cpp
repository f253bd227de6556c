#include "ZipWriter.h"

#include <QFile>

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

int Writer::openEntry(const QString& name, int level)
{
    if (!m_handle)
        return ZIP_PARAMERROR;
    const QByteArray latin1 = name.toLatin1();
    return zipOpenNewFileInZip3(m_handle, latin1.constData(), nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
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
