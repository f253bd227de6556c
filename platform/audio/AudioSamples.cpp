/*
 * Converts raw audio to 16-bit samples and measures loudness as a percentage of full scale.
 * Samples are copied out with memcpy, so the input needs no particular alignment.
 */
#include "AudioSamples.h"


#include <algorithm>
#include <cmath>
#include <cstring>

namespace AudioSamples {

QAudioFormat int16Format(const QAudioFormat& format)
{
    QAudioFormat converted = format;
    converted.setSampleFormat(QAudioFormat::Int16);
    return converted;
}

QByteArray toInt16(const QByteArray& data, const QAudioFormat& format)
{
    const int frame = format.bytesPerFrame();
    if (frame <= 0)
        return {};
    // An incomplete frame at the end is left out.
    const qint64 frames = data.size() / frame;
    const qint64 samples = frames * format.channelCount();
    const char* in = data.constData();
    QByteArray out(samples * qint64(sizeof(qint16)), Qt::Uninitialized);
    auto* dst = reinterpret_cast<qint16*>(out.data());

    switch (format.sampleFormat()) {
    case QAudioFormat::Int16:
        std::memcpy(dst, in, size_t(out.size()));
        break;
    case QAudioFormat::UInt8:
        // Unsigned bytes are centred on 128: 0 becomes -32768, 128 becomes 0 and 255 becomes
        // 32512.
        for (qint64 i = 0; i < samples; ++i)
            dst[i] = qint16((int(quint8(in[i])) - 128) * 256);
        break;
    case QAudioFormat::Int32:
        for (qint64 i = 0; i < samples; ++i) {
            qint32 v;
            std::memcpy(&v, in + i * 4, 4);
            // Keeps the upper 16 bits and discards the rest without rounding.
            dst[i] = qint16(v >> 16);
        }
        break;
    case QAudioFormat::Float:
        for (qint64 i = 0; i < samples; ++i) {
            float v;
            std::memcpy(&v, in + i * 4, 4);
            // NaN would pass through clamp() and give lround() no defined result, so it becomes
            // silence, as infinities do.
            if (!std::isfinite(v))
                v = 0.0f;
            // 0.5 gives 16384, and -1.0 gives -32767, so both directions scale alike.
            dst[i] = qint16(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
        }
        break;
    default:
        return {};
    }
    return out;
}

uint peakLevel(const char* int16Data, qint64 bytes)
{
    const qint64 samples = bytes / qint64(sizeof(qint16));
    int peak = 0;
    for (qint64 i = 0; i < samples; ++i) {
        qint16 v;
        std::memcpy(&v, int16Data + i * 2, 2);
        // -32768 has no positive twin; it counts as full scale.
        peak = std::max(peak, std::min(32767, std::abs(int(v))));
    }
    // A peak of 16384 gives 50; empty input gives 0.
    return uint(std::lround(peak * 100.0 / 32767.0));
}

}
