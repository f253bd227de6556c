#include "SyntheticAudioCapture.h"

#include <QVarLengthArray>

#include <cmath>
#include <numbers>

SyntheticAudioCapture::SyntheticAudioCapture(const QString& sourceId, uint levelPercent,
                                             std::shared_ptr<const std::atomic<bool>> plugged)
    : AudioCapture(sourceId, streamFormat()),
      m_amplitude(32767.0 * qMin(levelPercent, 100u) / 100.0), m_plugged(std::move(plugged))
{
    m_clock.start();
}

QAudioFormat SyntheticAudioCapture::streamFormat()
{
    QAudioFormat format;
    format.setSampleRate(SampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

void SyntheticAudioCapture::produce()
{
    if (!isOpenLocked())
        return;
    if (!m_plugged->load()) {
        markClosedLocked();
        return;
    }
    const qint64 due = m_clock.nsecsElapsed() * SampleRate / 1000000000;
    // Never more than the buffer holds: the oldest would be dropped anyway.
    const qint64 frames = qMin<qint64>(due - m_framesMade, qint64(SampleRate) * MaxBufferedMs / 1000);
    if (frames <= 0)
        return;
    QVarLengthArray<qint16, 4800> samples(frames);
    const double step = 2.0 * std::numbers::pi * ToneHz / SampleRate;
    // A second holds a whole number of periods of the tone, so the phase
    // repeats every SampleRate samples: counting modulo that keeps the
    // argument small and the tone exact over hours.
    for (qint64 i = 0; i < frames; ++i) {
        const qint64 n = (m_framesMade + i) % SampleRate;
        samples[i] = qint16(std::lround(m_amplitude * std::sin(step * double(n))));
    }
    m_framesMade = due;
    appendSamplesLocked(reinterpret_cast<const char*>(samples.constData()), frames * qint64(sizeof(qint16)));
}
