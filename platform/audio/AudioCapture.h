#pragma once
// The sample stream of one audio input, as a recording reads it: 16-bit
// signed interleaved samples at the rate and channel count that format()
// gives. Samples are buffered from the moment the stream is opened; read()
// takes them out in order. Reading is safe from any thread.

#include <QAudioFormat>
#include <QByteArray>
#include <QMutex>
#include <QString>

class AudioCapture
{
public:
    // A reader that falls this far behind loses the oldest samples
    // (counted in droppedBytes()) rather than growing without bound.
    static constexpr int MaxBufferedMs = 10000;

    virtual ~AudioCapture() = default;
    AudioCapture(const AudioCapture&) = delete;
    AudioCapture& operator=(const AudioCapture&) = delete;

    QAudioFormat format() const { return m_format; }
    QString sourceId() const { return m_sourceId; }

    // Moves up to `maxBytes` (whole sample frames) into `data`; answers the
    // number of bytes moved, 0 when nothing is buffered.
    qint64 read(char* data, qint64 maxBytes);
    QByteArray readAll();
    qint64 bytesAvailable();
    // False once the input went away or failed; what was buffered before can
    // still be read.
    bool isOpen();
    qint64 droppedBytes() const;

protected:
    AudioCapture(const QString& sourceId, const QAudioFormat& format);

    // Called with the buffer lock held before every read, for streams that
    // make their samples when asked (the synthetic input).
    virtual void produce() {}
    // Adds samples in format(); called by the stream's producer.
    void appendSamples(const char* data, qint64 bytes);
    void appendSamplesLocked(const char* data, qint64 bytes);
    void markClosed();
    void markClosedLocked() { m_open = false; }
    bool isOpenLocked() const { return m_open; }

    mutable QMutex m_lock;

private:
    QString m_sourceId;
    QAudioFormat m_format;
    QByteArray m_buffer;
    qint64 m_maxBytes = 0;
    qint64 m_dropped = 0;
    bool m_open = true;
};
