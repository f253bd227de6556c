#include "StudentImageAssembler.h"

#include "ClassProtocol.h"
#include "ModuleLogs.h"

#include <QBuffer>
#include <QImageReader>

int StudentImageAssembler::announce(SImageCtrlBlk& block, quint32 imageId, quint32 size, quint16 chunkSize,
                                    quint16 format)
{
    if (chunkSize == 0 || size == 0 || qint64(size) > m_limits.maxBytes)
        return ClassProtocol::SImgBadAnnouncement;
    block = SImageCtrlBlk();
    block.active = true;
    block.imageId = imageId;
    block.size = size;
    block.chunkSize = chunkSize;
    block.chunkCount = quint32((quint64(size) + chunkSize - 1) / chunkSize);
    block.nextChunk = 0;
    block.format = format == 0 ? QStringLiteral("JPG") : QStringLiteral("PNG");
    return 0;
}

int StudentImageAssembler::announcePicture(quint32 imageId, quint32 size, quint16 chunkSize, quint16 format)
{
    if (chunkSize == 0)
        _CmdServerLog::log(3, "Got KIRU_CLASS_CMD_S_IMG_PUSH_INDICATION with chunk size equals to 0!");
    else if (size == 0 || qint64(size) > m_limits.maxBytes)
        _CmdServerLog::log(3, "Refused KIRU_CLASS_CMD_S_IMG_PUSH_INDICATION of %u bytes!", size);
    return announce(m_picture, imageId, size, chunkSize, format);
}

int StudentImageAssembler::announceHeadShot(quint32 imageId, quint32 size, quint32 faceScale, quint16 chunkSize,
                                            quint16 format, quint16 faceLeft, quint16 faceTop)
{
    if (chunkSize == 0) {
        _CmdServerLog::log(3, "Got KIRU_CLASS_CMD_HEAD_IMG_PUSH_INDICATION with chunk size equals to 0!");
    } else if (size == 0 || qint64(size) > m_limits.maxBytes || faceScale == 0) {
        _CmdServerLog::log(3, "Refused KIRU_CLASS_CMD_HEAD_IMG_PUSH_INDICATION of %u bytes, face scale %u!", size,
                           faceScale);
        return ClassProtocol::SImgBadAnnouncement;
    }
    const int result = announce(m_headShot, imageId, size, chunkSize, format);
    if (result == 0) {
        m_faceScale = faceScale;
        m_faceLeft = faceLeft;
        m_faceTop = faceTop;
    }
    return result;
}

StudentImageAssembler::ChunkResult StudentImageAssembler::addChunk(quint32 imageId, quint32 index, const char* data,
                                                                   qsizetype length)
{
    ChunkResult result;
    SImageCtrlBlk* block = nullptr;
    if (m_picture.active && m_picture.imageId == imageId)
        block = &m_picture;
    else if (m_headShot.active && m_headShot.imageId == imageId)
        block = &m_headShot;
    if (!block) {
        result.error = ClassProtocol::SImgUnknownImage;
        return result;
    }
    if (index != block->nextChunk) {
        _CmdServerLog::log(3, "Out of chunk index for KIRU_CLASS_CMD_S_IMG_CHUNK, expect [%u], got [%u]!",
                           block->nextChunk, index);
        result.error = ClassProtocol::SImgOutOfOrder;
        return result;
    }
    const quint64 offset = quint64(index) * block->chunkSize;
    const bool last = index + 1 == block->chunkCount;
    const quint64 expected = last ? quint64(block->size) - offset : quint64(block->chunkSize);
    if (length < 0 || quint64(length) != expected) {
        _CmdServerLog::log(3,
                           "Illegal chunk size for KIRU_CLASS_CMD_S_IMG_CHUNK, size = %u, maxChunkSize = %u, "
                           "chunkNdx = %u, got chunkSize = %lld!",
                           block->size, unsigned(block->chunkSize), index, qint64(length));
        result.error = ClassProtocol::SImgBadChunkLength;
        return result;
    }
    // Chunks arrive in order, so the data so far ends exactly at this
    // chunk's offset; the sum stays within the announced size.
    if (quint64(block->data.size()) != offset || offset + quint64(length) > block->size) {
        result.error = ClassProtocol::SImgBadChunkLength;
        return result;
    }
    block->data.append(data, length);
    ++block->nextChunk;
    if (!last)
        return result;

    block->active = false;
    result.complete = true;
    result.headShot = block == &m_headShot;
    result.imageId = block->imageId;
    result.format = block->format;
    result.data = std::move(block->data);
    block->data = QByteArray();
    if (result.headShot) {
        result.faceScale = m_faceScale;
        result.faceLeft = m_faceLeft;
        result.faceTop = m_faceTop;
    }
    return result;
}

QImage StudentImageAssembler::decode(const QByteArray& data, const QString& format, int allocationLimitMb)
{
    QByteArray bytes = data;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format.toLatin1());
    // Only the announced format is tried: a "PNG" that is really a JPEG is
    // refused like any other undecodable picture.
    reader.setDecideFormatFromContent(false);
    reader.setAllocationLimit(allocationLimitMb);
    return reader.read();
}
