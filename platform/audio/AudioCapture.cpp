/*
 * Buffers samples between a producer and a reader under one mutex. Producers append at the end and
 * readers take from the front; when the limit is passed, the oldest whole frames go, which keeps
 * the channels aligned.
 */
#include "AudioCapture.h"

#include <cstring>

AudioCapture::AudioCapture(const QString& sourceId, const QAudioFormat& format)
    : m_sourceId(sourceId), m_format(format)
{
    // The duration is in microseconds, hence the factor 1000. The limit is at least one frame.
    m_maxBytes = qMax<qint64>(format.bytesForDuration(qint64(MaxBufferedMs) * 1000), format.bytesPerFrame());
}

qint64 AudioCapture::read(char* data, qint64 maxBytes)
{
    QMutexLocker locker(&m_lock);
    // Runs under the lock, so an override must use the Locked variants; appendSamples() would
    // deadlock on the non-recursive mutex.
    produce();
    const int frame = qMax(1, m_format.bytesPerFrame());
    // Rounds down to whole frames: with 4-byte frames, a request for 10 bytes moves at most 8.
    const qint64 bytes = qMin<qint64>(maxBytes, m_buffer.size()) / frame * frame;
    if (bytes <= 0)
        return 0;
    std::memcpy(data, m_buffer.constData(), size_t(bytes));
    m_buffer.remove(0, bytes);
    return bytes;
}

QByteArray AudioCapture::readAll()
{
    QMutexLocker locker(&m_lock);
    produce();
    QByteArray all;
    all.swap(m_buffer);
    return all;
}

qint64 AudioCapture::bytesAvailable()
{
    QMutexLocker locker(&m_lock);
    produce();
    return m_buffer.size();
}

bool AudioCapture::isOpen()
{
    QMutexLocker locker(&m_lock);
    produce();
    return m_open;
}

qint64 AudioCapture::droppedBytes() const
{
    QMutexLocker locker(&m_lock);
    return m_dropped;
}

void AudioCapture::appendSamples(const char* data, qint64 bytes)
{
    QMutexLocker locker(&m_lock);
    appendSamplesLocked(data, bytes);
}

void AudioCapture::appendSamplesLocked(const char* data, qint64 bytes)
{
    if (bytes <= 0)
        return;
    m_buffer.append(data, bytes);
    const qint64 excess = m_buffer.size() - m_maxBytes;
    if (excess > 0) {
        const int frame = qMax(1, m_format.bytesPerFrame());
        // Rounds up to whole frames: an excess of 6 bytes with 4-byte frames drops 8.
        const qint64 drop = (excess + frame - 1) / frame * frame;
        m_buffer.remove(0, drop);
        m_dropped += drop;
    }
}

void AudioCapture::markClosed()
{
    QMutexLocker locker(&m_lock);
    m_open = false;
}
