// Fuzz target for what a student device's bytes reach first: the frame
// reader, then the payload parsers a checked-in device can drive (picture
// reassembly, the password proof). Byte 0 of the input chooses the piece
// size and whether the connection counts as checked in; the rest is the
// stream. Invariants are checked with abort(), so both libFuzzer and the
// seeded run stop on a violation.
#include "ClassFrameReader.h"
#include "ClassProtocol.h"
#include "PasswordProof.h"
#include "StudentImageAssembler.h"

#include <cstdint>
#include <cstdlib>

using namespace ClassProtocol;

namespace {
void require(bool condition)
{
    if (!condition)
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const int piece = 1 + (data[0] >> 1);
    ClassFrameReader reader;
    reader.setCheckedIn(data[0] & 1);
    // A small cap keeps the decoder's work per input small.
    StudentImageAssembler images({64 * 1024, 1024 * 1024});
    const char* stream = reinterpret_cast<const char*>(data + 1);
    const qint64 length = qint64(size) - 1;
    QList<ClassFrameReader::Frame> frames;
    for (qint64 at = 0; at < length; at += piece) {
        const qint64 n = std::min<qint64>(piece, length - at);
        frames.clear();
        const auto status = reader.feed(stream + at, n, frames);
        require(reader.bufferedBytes() <= ChunkMinPayload + 65535);
        for (const ClassFrameReader::Frame& f : frames) {
            const qint64 cap = payloadCap(f.command);
            switch (f.kind) {
            case ClassFrameReader::Kind::Complete:
                require(cap >= 0 && f.payload.size() == qint64(f.length) && f.payload.size() <= cap);
                break;
            case ClassFrameReader::Kind::Unknown:
                require(cap < 0 && f.payload.isEmpty());
                continue;
            case ClassFrameReader::Kind::Oversized:
                require(cap >= 0 && qint64(f.length) > cap && f.payload.isEmpty());
                continue;
            }
            const QByteArray& p = f.payload;
            if (f.command == KIRU_CLASS_CMD_S_IMG_PUSH_INDICATION && p.size() >= ImageIndicationMinPayload) {
                images.announcePicture(readU32(p, 0), readU32(p, 4), readU16(p, 8), readU16(p, 10));
            } else if (f.command == KIRU_CLASS_CMD_HEAD_IMG_PUSH_INDICATION && p.size() >= HeadIndicationMinPayload) {
                images.announceHeadShot(readU32(p, 0), readU32(p, 4), readU32(p, 8), readU16(p, 12), readU16(p, 14),
                                        readU16(p, 16), readU16(p, 18));
            } else if (f.command == KIRU_CLASS_CMD_S_IMG_CHUNK && p.size() >= ChunkMinPayload) {
                const auto result = images.addChunk(readU32(p, 0), readU16(p, 4), p.constData() + ChunkMinPayload,
                                                    quint16(p.size() - ChunkMinPayload));
                require(result.error <= 0 && result.error >= SImgBadAnnouncement);
                if (result.complete)
                    StudentImageAssembler::decode(result.data, result.format, images.limits().maxDecodedPixels);
            } else if (f.command == KIRU_CLASS_CMD_PASSWORD_CHECK) {
                PasswordProof::verify(QByteArray("tulip"), p);
            }
            for (const SImageCtrlBlk* block : {&images.picture(), &images.headShot()})
                require(!block->active || quint64(block->data.size()) <= block->size);
        }
        if (status == ClassFrameReader::Status::Oversized) {
            require(!(data[0] & 1));
            break;
        }
    }
    return 0;
}
