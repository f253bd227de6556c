#pragma once

#include <QAudioDevice>
#include <QAudioFormat>
#include <QElapsedTimer>

#include <memory>

class QAudioSink;
class QIODevice;
class SpeechUtterance;

// Where the speech audio goes: a device, or nowhere at the pace of a device.
// Lives in the playback thread; feed() is called on every tick.
class SpeechAudioOutput
{
public:
    virtual ~SpeechAudioOutput() = default;

    // Hands the output as much of the utterance's audio as it takes now.
    virtual void feed(const SpeechUtterance& utterance) = 0;
    // Microseconds of audio played since the start.
    virtual qint64 playedUs() const = 0;
    // True once everything fed has been played.
    virtual bool drained(const SpeechUtterance& utterance) const = 0;
    virtual void suspend() = 0;
    virtual void resume() = 0;
    // True when the device gave up; the caller goes on silently.
    virtual bool failed() const = 0;

    // The device output when `device` is usable, else null.
    static std::unique_ptr<SpeechAudioOutput> createDevice(const QAudioDevice& device, const QAudioFormat& format);
    // Plays nothing, in real time, from `startUs` on.
    static std::unique_ptr<SpeechAudioOutput> createSilent(qint64 startUs = 0);
};

// Consumes audio at the rate a device would: time passes only while audio is
// there to play, so a synthesis that falls behind stalls it like an underrun.
class SilentAudioOutput final : public SpeechAudioOutput
{
public:
    explicit SilentAudioOutput(qint64 startUs);
    void feed(const SpeechUtterance& utterance) override;
    qint64 playedUs() const override { return m_playedUs; }
    bool drained(const SpeechUtterance& utterance) const override;
    void suspend() override;
    void resume() override;
    bool failed() const override { return false; }

private:
    QElapsedTimer m_clock;
    qint64 m_lastUs = 0;
    qint64 m_playedUs = 0;
    bool m_suspended = false;
};

class DeviceAudioOutput final : public SpeechAudioOutput
{
public:
    DeviceAudioOutput(const QAudioDevice& device, const QAudioFormat& format);
    ~DeviceAudioOutput() override;
    bool start();
    void feed(const SpeechUtterance& utterance) override;
    qint64 playedUs() const override;
    bool drained(const SpeechUtterance& utterance) const override;
    void suspend() override;
    void resume() override;
    bool failed() const override;

private:
    std::unique_ptr<QAudioSink> m_sink;
    QIODevice* m_io = nullptr;
    qint64 m_written = 0;
};
