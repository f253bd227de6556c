/*
 * Turns a position in the window into one in the file at each read, and clips the read at the
 * window's end.
 */
#include "FileSlice.h"

#include <QFile>

FileSlice::FileSlice(QFile* file, qint64 offset, qint64 length, QObject* parent)
    : QIODevice(parent), m_file(file), m_offset(offset), m_length(length)
{
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

bool FileSlice::seek(qint64 pos)
{
    if (pos < 0 || pos > m_length)
        return false;
    return QIODevice::seek(pos);
}

qint64 FileSlice::readData(char* data, qint64 maxSize)
{
    // With offset 100, length 50 and position 30, a read starts at file byte 130 and gets at most
    // 20.
    const qint64 left = m_length - pos();
    if (left <= 0)
        return 0; // end of the slice, not an error
    if (!m_file->seek(m_offset + pos()))
        return -1;
    return m_file->read(data, qMin(maxSize, left));
}
