#pragma once

#include "AudioCapture.h"

#include <QElapsedTimer>

#include <atomic>
#include <memory>

// The sample stream of a synthetic input: a 440 Hz tone whose peak is the
// input's level, made at the pace of a real input (the samples of the time
// passed since the last read), so a recording gets a continuous track.
class SyntheticAudioCapture final : public AudioCapture
{
public:
    static constexpr int SampleRate = 48000;
    static constexpr double ToneHz = 440.0;

    // `plugged` turns false when the input is unplugged; from then on the
    // stream makes no more samples and reports itself closed.
    SyntheticAudioCapture(const QString& sourceId, uint levelPercent,
                          std::shared_ptr<const std::atomic<bool>> plugged);

    static QAudioFormat streamFormat();

protected:
    void produce() override;

private:
    QElapsedTimer m_clock;
    qint64 m_framesMade = 0;
    double m_amplitude = 0.0;
    std::shared_ptr<const std::atomic<bool>> m_plugged;
};
