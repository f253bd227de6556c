#include "JpegFrame.h"

namespace {

quint16 be16(const QByteArray& data, qsizetype at)
{
    return quint16((quint8(data[at]) << 8) | quint8(data[at + 1]));
}

bool isFrameMarker(quint8 marker)
{
    // SOF0..SOF15 without DHT (C4), JPG (C8) and DAC (CC).
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

} // namespace

JpegFrame JpegFrame::read(const QByteArray& data)
{
    JpegFrame frame;
    const qsizetype n = data.size();
    if (n < 4 || quint8(data[0]) != 0xFF || quint8(data[1]) != 0xD8)
        return frame;
    qsizetype at = 2;
    while (at + 1 < n) {
        if (quint8(data[at]) != 0xFF) {
            ++at; // not a marker: garbage between segments, as decoders skip it
            continue;
        }
        const quint8 marker = quint8(data[at + 1]);
        if (marker == 0xFF) {
            ++at; // fill byte
            continue;
        }
        at += 2;
        if (marker == 0xD9)
            break;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8))
            continue; // no length
        if (at + 2 > n)
            break;
        const qsizetype length = be16(data, at);
        if (length < 2 || at + length > n)
            break;
        if (isFrameMarker(marker) && length >= 8 && !frame.valid) {
            frame.valid = true;
            frame.size = QSize(be16(data, at + 5), be16(data, at + 3));
            frame.progressive = marker == 0xC2 || marker == 0xC6 || marker == 0xCA || marker == 0xCE;
        }
        at += length;
        if (marker != 0xDA)
            continue;
        ++frame.scans;
        // The entropy-coded data runs to the next marker that is neither a
        // stuffed zero nor a restart marker.
        while (at + 1 < n) {
            if (quint8(data[at]) == 0xFF) {
                const quint8 next = quint8(data[at + 1]);
                if (next != 0x00 && !(next >= 0xD0 && next <= 0xD7) && next != 0xFF)
                    break;
            }
            ++at;
        }
    }
    return frame;
}
