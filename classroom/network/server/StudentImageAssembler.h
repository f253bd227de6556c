#pragma once
// The pictures and head shots one student pushes: announcements, chunks in
// order, the finished bytes handed out for decoding. A picture and a head
// shot may be under way at once; a chunk is matched first against the
// picture, then against the head shot. Results use the refusal codes of
// 0x9014 (ClassProtocol::SImg...); refusals leave the blocks as they were.

#include "SImageCtrlBlk.h"

#include <QImage>

class StudentImageAssembler
{
public:
    struct Limits
    {
        // Largest announced size accepted.
        qint64 maxBytes = 32LL * 1024 * 1024;
        // Decoder allocation limit, MiB.
        int allocationLimitMb = 256;
    };

    struct ChunkResult
    {
        // 0 accepted, or a refusal code.
        int error = 0;
        // The last chunk came: the picture's bytes are in `data`, to be
        // decoded as `format`; its block is no longer active.
        bool complete = false;
        bool headShot = false;
        quint32 imageId = 0;
        QByteArray data;
        QString format;
        uint faceScale = 0;
        uint faceLeft = 0;
        uint faceTop = 0;
    };

    explicit StudentImageAssembler(Limits limits) : m_limits(limits) {}

    // 0, or SImgBadAnnouncement for chunk size 0, size 0 or a size over the
    // cap. An accepted announcement replaces the unfinished one of its kind.
    int announcePicture(quint32 imageId, quint32 size, quint16 chunkSize, quint16 format);
    // As announcePicture; a face scale of 0 is refused as well (the face
    // could not be cut out of such a picture).
    int announceHeadShot(quint32 imageId, quint32 size, quint32 faceScale, quint16 chunkSize, quint16 format,
                         quint16 faceLeft, quint16 faceTop);

    ChunkResult addChunk(quint32 imageId, quint32 index, const char* data, qsizetype length);

    // Decodes a finished picture in its announced format only ("JPG" or
    // "PNG"), within the allocation limit; a null image when it does not
    // decode. Safe on any thread.
    static QImage decode(const QByteArray& data, const QString& format, int allocationLimitMb);

    const Limits& limits() const { return m_limits; }
    const SImageCtrlBlk& picture() const { return m_picture; }
    const SImageCtrlBlk& headShot() const { return m_headShot; }

private:
    int announce(SImageCtrlBlk& block, quint32 imageId, quint32 size, quint16 chunkSize, quint16 format);

    Limits m_limits;
    SImageCtrlBlk m_picture;
    SImageCtrlBlk m_headShot;
    quint32 m_faceScale = 0;
    quint16 m_faceLeft = 0;
    quint16 m_faceTop = 0;
};
