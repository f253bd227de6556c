/*
 * Plays an utterance while it is still being synthesised, either into a QAudioSink or against a
 * clock that makes no sound. Each feed() takes up whatever audio has arrived since the last one,
 * so the caller has to keep calling it until drained() holds. Both outputs report progress in
 * microseconds, and feed() does nothing while they are suspended.
 */
#include "SpeechAudioOutput.h"
#include "SpeechUtterance.h"

#include <QAudioSink>

std::unique_ptr<SpeechAudioOutput> SpeechAudioOutput::createDevice(const QAudioDevice& device, const QAudioFormat& format)
{
    if (device.isNull())
        return nullptr;
    auto output = std::make_unique<DeviceAudioOutput>(device, format);
    if (!output->start())
        return nullptr;
    return output;
}

std::unique_ptr<SpeechAudioOutput> SpeechAudioOutput::createSilent(qint64 startUs)
{
    return std::make_unique<SilentAudioOutput>(startUs);
}

SilentAudioOutput::SilentAudioOutput(qint64 startUs) : m_playedUs(startUs)
{
    m_clock.start();
}

void SilentAudioOutput::feed(const SpeechUtterance& utterance)
{
    if (m_suspended)
        return;
    const qint64 nowUs = m_clock.nsecsElapsed() / 1000;
    const qint64 passedUs = nowUs - m_lastUs;
    // Moves on even when no audio is waiting, so a stall is not made up for later.
    m_lastUs = nowUs;
    // With 900 ms played, 200 ms passed and 1000 ms synthesised, the result is 1000 ms. The qMax
    // keeps the position from falling back when startUs lies beyond the audio so far.
    m_playedUs = qMax(m_playedUs, qMin(utterance.audioUs(), m_playedUs + passedUs));
}

bool SilentAudioOutput::drained(const SpeechUtterance& utterance) const
{
    return m_playedUs >= utterance.audioUs();
}

void SilentAudioOutput::suspend()
{
    m_suspended = true;
}

void SilentAudioOutput::resume()
{
    // Time spent paused is not played time.
    m_lastUs = m_clock.nsecsElapsed() / 1000;
    m_suspended = false;
}

DeviceAudioOutput::DeviceAudioOutput(const QAudioDevice& device, const QAudioFormat& format)
    : m_sink(std::make_unique<QAudioSink>(device, format))
{
}

DeviceAudioOutput::~DeviceAudioOutput()
{
    m_sink->stop();
}

bool DeviceAudioOutput::start()
{
    m_io = m_sink->start();
    return m_io && !failed();
}

void DeviceAudioOutput::feed(const SpeechUtterance& utterance)
{
    if (m_sink->state() == QAudio::SuspendedState)
        return;
    const qint64 available = utterance.audioBytes();
    while (m_written < available) {
        const qint64 room = m_sink->bytesFree();
        // A full sink buffer ends the loop; m_written remembers how far it got and the next feed()
        // continues there.
        if (room <= 0)
            break;
        const QByteArray chunk = utterance.audio(m_written, qMin(room, available - m_written));
        const qint64 taken = m_io->write(chunk);
        if (taken <= 0)
            break;
        m_written += taken;
    }
}

qint64 DeviceAudioOutput::playedUs() const
{
    return m_sink->processedUSecs();
}

bool DeviceAudioOutput::drained(const SpeechUtterance& utterance) const
{
    if (m_written < utterance.audioBytes())
        return false;
    // The sink also turns idle when it merely runs dry, so idle counts as the end only after all
    // bytes so far are written.
    return m_sink->state() == QAudio::IdleState || playedUs() >= utterance.bytesToUs(m_written);
}

void DeviceAudioOutput::suspend()
{
    m_sink->suspend();
}

void DeviceAudioOutput::resume()
{
    m_sink->resume();
}

bool DeviceAudioOutput::failed() const
{
    const QAudio::Error error = m_sink->error();
    // An underrun is left out on purpose: it passes once more audio is fed.
    return error == QAudio::OpenError || error == QAudio::IOError || error == QAudio::FatalError;
}
