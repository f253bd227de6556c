#pragma once
// The pictures and head shots one student pushes: announcements, chunks in
// order, the finished bytes handed out for decoding. A picture and a head
// shot may be under way at once; a chunk is matched first against the
// picture, then against the head shot. Results use the refusal codes of
// 0x9014 (ClassProtocol::SImg...); refusals leave the blocks as they were.
//
// With a class-wide budget, an announcement takes its announced size from
// the budget (or is refused busy); a finished picture hands its share to
// the ChunkResult, whose owner gives it back once the picture is handled;
// a dropped or replaced picture gives its share back at once.

#include "SImageCtrlBlk.h"

#include <QImage>

#include <memory>

class StudentPictureBudget;

class StudentImageAssembler
{
public:
    struct Limits
    {
        // Largest announced size accepted.
        qint64 maxBytes = 32LL * 1024 * 1024;
        // Largest picture decoded, in pixels (decode()).
        qint64 maxDecodedPixels = 4096LL * 4096;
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
        // Budget bytes the picture still holds (complete only): to be given
        // back to the budget once the picture has been handled.
        qint64 reservedBytes = 0;
    };

    struct Decoded
    {
        // Null when the bytes do not decode, or the picture is over the
        // pixel limit and cannot be decoded smaller.
        QImage image;
        // The picture's own size; image is smaller when it was decoded
        // scaled down.
        QSize sourceSize;
    };

    explicit StudentImageAssembler(Limits limits, std::shared_ptr<StudentPictureBudget> budget = nullptr);
    ~StudentImageAssembler();
    StudentImageAssembler(const StudentImageAssembler&) = delete;
    StudentImageAssembler& operator=(const StudentImageAssembler&) = delete;

    // 0, or SImgBadAnnouncement for chunk size 0, size 0 or a size over the
    // cap, or SImgBusy when the class-wide budget has no room for the size
    // (the unfinished picture of its kind, if any, is then kept). An
    // accepted announcement replaces the unfinished one of its kind.
    int announcePicture(quint32 imageId, quint32 size, quint16 chunkSize, quint16 format);
    // As announcePicture; a face scale of 0 is refused as well (the face
    // could not be cut out of such a picture).
    int announceHeadShot(quint32 imageId, quint32 size, quint32 faceScale, quint16 chunkSize, quint16 format,
                         quint16 faceLeft, quint16 faceTop);

    ChunkResult addChunk(quint32 imageId, quint32 index, const char* data, qsizetype length);

    // One alive check: an unfinished picture or head shot that has had no
    // chunk for `stallChecks` checks is dropped (its share of the budget
    // given back). Answers how many were dropped.
    int addIdleCheck(int stallChecks);

    // Decodes a finished picture in its announced format only ("JPG" or
    // "PNG") into at most `maxPixels` pixels: a larger JPEG is decoded at
    // 1/2, 1/4 or 1/8 of its size (libjpeg's scaled decoding, which never
    // holds the full size), the largest of them within the limit; any
    // other picture over the limit does not decode. Safe on any thread.
    // A positive `fitPixels` then scales the decoded picture down, keeping
    // its aspect, until it has at most that many pixels (head shots: the
    // profile photo needs no more).
    static Decoded decode(const QByteArray& data, const QString& format, qint64 maxPixels, qint64 fitPixels = 0);
    // The face scale that keeps a head shot's face window on the same face
    // when the picture was decoded at `decoded` instead of `source` width.
    static uint scaledFaceScale(uint faceScale, int sourceWidth, int decodedWidth);

    const Limits& limits() const { return m_limits; }
    const SImageCtrlBlk& picture() const { return m_picture; }
    const SImageCtrlBlk& headShot() const { return m_headShot; }

private:
    int announce(SImageCtrlBlk& block, quint32 imageId, quint32 size, quint16 chunkSize, quint16 format);
    // Drops the block, giving its share back.
    void drop(SImageCtrlBlk& block);

    Limits m_limits;
    std::shared_ptr<StudentPictureBudget> m_budget;
    SImageCtrlBlk m_picture;
    SImageCtrlBlk m_headShot;
    quint32 m_faceScale = 0;
    quint16 m_faceLeft = 0;
    quint16 m_faceTop = 0;
};
