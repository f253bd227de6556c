#pragma once

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QString>

#include <atomic>

// One text being spoken, shared by the synthesis thread (which appends audio
// and word marks) and the playback thread (which reads them). The audio is
// 16-bit mono at `sampleRate`.
class SpeechUtterance
{
public:
    struct WordMark
    {
        qint64 audioUs = 0; // where in the audio the word starts
        int index = 0;      // QString position of the word in `text`
    };

    SpeechUtterance(quint64 generation, QString text, int sampleRate)
        : generation(generation), text(std::move(text)), sampleRate(sampleRate)
    {
    }

    const quint64 generation;
    const QString text;
    const int sampleRate;
    // Set by stop(): synthesis ends at its next chunk.
    std::atomic<bool> cancelled{false};

    void appendAudio(const char* data, qint64 bytes)
    {
        QMutexLocker lock(&m_mutex);
        m_audio.append(data, bytes);
    }
    void appendWord(const WordMark& mark)
    {
        QMutexLocker lock(&m_mutex);
        m_words.append(mark);
    }
    void finish(bool failed)
    {
        QMutexLocker lock(&m_mutex);
        m_finished = true;
        m_failed = failed;
    }

    qint64 audioBytes() const
    {
        QMutexLocker lock(&m_mutex);
        return m_audio.size();
    }
    QByteArray audio(qint64 from, qint64 bytes) const
    {
        QMutexLocker lock(&m_mutex);
        return m_audio.mid(from, bytes);
    }
    qint64 bytesToUs(qint64 bytes) const { return bytes / 2 * 1000000 / sampleRate; }
    qint64 audioUs() const { return bytesToUs(audioBytes()); }

    int wordCount() const
    {
        QMutexLocker lock(&m_mutex);
        return int(m_words.size());
    }
    WordMark word(int i) const
    {
        QMutexLocker lock(&m_mutex);
        return m_words.at(i);
    }
    bool finished() const
    {
        QMutexLocker lock(&m_mutex);
        return m_finished;
    }
    bool failed() const
    {
        QMutexLocker lock(&m_mutex);
        return m_failed;
    }

private:
    mutable QMutex m_mutex;
    QByteArray m_audio;
    QList<WordMark> m_words;
    bool m_finished = false;
    bool m_failed = false;
};
