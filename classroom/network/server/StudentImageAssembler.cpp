#include "StudentImageAssembler.h"

#include "ClassProtocol.h"
#include "JpegFrame.h"
#include "ModuleLogs.h"
#include "StudentPictureBudget.h"

#include <QBuffer>
#include <QImageReader>

#include <cmath>
#include <limits>

namespace {
// A JPEG of one scan is decoded scaled down as it streams, with little
// memory but work for every block of its own size: up to this many times
// the pixel limit (decoded at 1/4 or 1/8).
constexpr qint64 ScaledSourceFactor = 16;
// A JPEG of several scans keeps all its coefficients (about 6 bytes a pixel)
// and goes over all of them for every scan: its own size stays within the
// pixel limit, its scans within this count (honest progressive pictures
// have about ten).
constexpr int MaxJpegScans = 32;
} // namespace

StudentImageAssembler::StudentImageAssembler(Limits limits, std::shared_ptr<StudentPictureBudget> budget)
    : m_limits(limits)
    , m_budget(std::move(budget))
{
}

StudentImageAssembler::~StudentImageAssembler()
{
    drop(m_picture);
    drop(m_headShot);
}

void StudentImageAssembler::drop(SImageCtrlBlk& block)
{
    if (m_budget && block.reserved > 0)
        m_budget->release(block.reserved);
    block = SImageCtrlBlk();
}

int StudentImageAssembler::announce(SImageCtrlBlk& block, quint32 imageId, quint32 size, quint16 chunkSize,
                                    quint16 format)
{
    if (chunkSize == 0 || size == 0 || qint64(size) > m_limits.maxBytes)
        return ClassProtocol::SImgBadAnnouncement;
    // The new picture's share is taken before the old one's is given back,
    // so that a refused announcement leaves the unfinished picture as it was.
    if (m_budget) {
        const qint64 extra = qint64(size) - block.reserved;
        if (extra > 0 && !m_budget->reserve(extra)) {
            _CmdServerLog::log(4, "Student picture of %u bytes refused: the class is busy receiving pictures.",
                               size);
            return ClassProtocol::SImgBusy;
        }
        if (extra < 0)
            m_budget->release(-extra);
    }
    const qint64 reserved = m_budget ? qint64(size) : 0;
    block = SImageCtrlBlk();
    block.reserved = reserved;
    // Within the budget the whole picture is allocated at once: pages are
    // touched only as chunks arrive, and one large block goes back to the
    // system when it is freed, where a buffer grown chunk by chunk leaves
    // the heap fragmented.
    if (m_budget)
        block.data.reserve(qsizetype(size));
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
    block->idleChecks = 0;
    if (!last)
        return result;

    block->active = false;
    result.complete = true;
    result.headShot = block == &m_headShot;
    result.imageId = block->imageId;
    result.format = block->format;
    result.data = std::move(block->data);
    result.reservedBytes = block->reserved;
    block->data = QByteArray();
    block->reserved = 0;
    if (result.headShot) {
        result.faceScale = m_faceScale;
        result.faceLeft = m_faceLeft;
        result.faceTop = m_faceTop;
    }
    return result;
}

int StudentImageAssembler::addIdleCheck(int stallChecks)
{
    int dropped = 0;
    for (SImageCtrlBlk* block : {&m_picture, &m_headShot}) {
        if (!block->active || ++block->idleChecks < stallChecks)
            continue;
        _CmdServerLog::log(3, "Student picture %u stalled after %u of %u chunks, dropped!", block->imageId,
                           block->nextChunk, block->chunkCount);
        drop(*block);
        ++dropped;
    }
    return dropped;
}

StudentImageAssembler::Decoded StudentImageAssembler::decode(const QByteArray& data, const QString& format,
                                                             qint64 maxPixels, qint64 fitPixels)
{
    Decoded decoded;
    QByteArray bytes = data;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const bool jpeg = format == QLatin1String("JPG");
    QImageReader reader(&buffer, format.toLatin1());
    // Only the announced format is tried: a "PNG" that is really a JPEG is
    // refused like any other undecodable picture.
    reader.setDecideFormatFromContent(false);
    // The header tells the size before any pixel is decoded.
    const QSize size = reader.size();
    if (size.isEmpty())
        return decoded;
    decoded.sourceSize = size;
    const auto pixels = [](qint64 w, qint64 h) { return w * h; };
    const qint64 sourcePixels = pixels(size.width(), size.height());
    if (jpeg) {
        const JpegFrame frame = JpegFrame::read(data);
        const qint64 sourceLimit = frame.wholeImage() ? maxPixels : ScaledSourceFactor * maxPixels;
        if (frame.scans > MaxJpegScans || sourcePixels > sourceLimit) {
            _CmdServerLog::log(3, "Student JPEG of %d x %d pixels in %d scans is over the limits, refused!",
                               size.width(), size.height(), frame.scans);
            return decoded;
        }
    }
    if (sourcePixels > maxPixels) {
        int factor = 0;
        if (jpeg) {
            for (const int d : {2, 4, 8}) {
                // libjpeg's output at 1/d, rounded up.
                if (pixels((size.width() + d - 1) / d, (size.height() + d - 1) / d) <= maxPixels) {
                    factor = d;
                    break;
                }
            }
        }
        if (factor == 0) {
            _CmdServerLog::log(3, "Student picture of %d x %d pixels is over the limit of %lld pixels!",
                               size.width(), size.height(), maxPixels);
            return decoded;
        }
        reader.setScaledSize(QSize(std::max(1, size.width() / factor), std::max(1, size.height() / factor)));
    }
    // The largest picture allowed, as 32-bit pixels, and no more.
    const qint64 limitMb = (maxPixels * 4 + (1 << 20) - 1) >> 20;
    reader.setAllocationLimit(int(std::min<qint64>(limitMb, std::numeric_limits<int>::max())));
    decoded.image = reader.read();
    const qint64 have = pixels(decoded.image.width(), decoded.image.height());
    if (fitPixels > 0 && have > fitPixels) {
        const double f = std::sqrt(double(fitPixels) / double(have));
        const QSize fit(std::max(1, int(decoded.image.width() * f)), std::max(1, int(decoded.image.height() * f)));
        decoded.image = decoded.image.scaled(fit, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    return decoded;
}

uint StudentImageAssembler::scaledFaceScale(uint faceScale, int sourceWidth, int decodedWidth)
{
    if (decodedWidth <= 0 || sourceWidth <= decodedWidth)
        return faceScale;
    const quint64 scaled = quint64(faceScale) * quint64(sourceWidth) / quint64(decodedWidth);
    return uint(std::min<quint64>(scaled, std::numeric_limits<uint>::max()));
}
