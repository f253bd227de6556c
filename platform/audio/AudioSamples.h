#pragma once
// Sample arithmetic shared by the streams and the level meter.

#include <QAudioFormat>
#include <QByteArray>

namespace AudioSamples {

// `format` with 16-bit signed samples, rate and channels kept.
QAudioFormat int16Format(const QAudioFormat& format);

// Converts interleaved samples of `format` (unsigned 8, signed 16 or 32 bit,
// float) to signed 16 bit. An incomplete trailing frame is dropped; an
// unknown sample format gives an empty array.
QByteArray toInt16(const QByteArray& data, const QAudioFormat& format);

// Peak level of 16-bit signed samples as a percentage of full scale,
// 0 to 100, rounded to the nearest whole number. Empty input gives 0.
uint peakLevel(const char* int16Data, qint64 bytes);
inline uint peakLevel(const QByteArray& int16Data)
{
    return peakLevel(int16Data.constData(), int16Data.size());
}

}
