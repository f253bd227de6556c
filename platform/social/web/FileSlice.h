#pragma once
// A read-only window [offset, offset + length) of an open file, as a device
// of its own: what a resumed upload or one part of an upload session sends.
// Several slices may read the same file; each seeks before it reads.

#include <QIODevice>

class QFile;

class FileSlice : public QIODevice
{
public:
    // `file` must stay open while the slice is used.
    FileSlice(QFile* file, qint64 offset, qint64 length, QObject* parent = nullptr);
    bool isSequential() const override { return false; }
    qint64 size() const override { return m_length; }
    bool seek(qint64 pos) override;
    bool atEnd() const override { return pos() >= m_length; }
    // Only before the first byte went. Qt's HTTP stack silently sends a
    // request again from its start when a connection drops; for a resumable
    // upload that would send acknowledged bytes twice, so a started slice
    // refuses, the request fails, and the upload asks the service where it
    // stands.
    bool reset() override { return pos() == 0; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QFile* m_file;
    qint64 m_offset;
    qint64 m_length;
};
