#pragma once

#include "VelorTTSIntf.h"

#include <QMutex>
#include <QThread>

#include <memory>

class EspeakSynthesizer;
class SpeechPlayer;
class SpeechUtterance;

// The espeak-ng speech engine: synthesis on one thread, playback on another,
// state kept here under a mutex so that calls act at once from any thread.
class VelorTTSImpl final : public VelorTTSIntf
{
    Q_OBJECT

public:
    // `sampleRate` from EspeakSynthesizer::initialise(); `silent` never looks
    // for an audio device.
    VelorTTSImpl(int sampleRate, bool silent);
    ~VelorTTSImpl() override;

    void setVoice(int voice) override;
    void setSpeed(int speed) override;
    int speak(const QString& text) override;
    void stop() override;
    void pause() override;
    void resume() override;
    QLocale getLanguage() const override;

private:
    // In this object's thread, for reports of the playback thread: reports
    // of a speech that has since been stopped or replaced are dropped.
    void deliverWord(quint64 generation, int index);
    void deliverEnd(quint64 generation, bool failed);
    void postStatus(uint status);
    void postEnd(int reason);

    const int m_sampleRate;
    const bool m_silent;
    mutable QMutex m_mutex;
    int m_voice = 0;
    int m_speed = 0;
    uint m_status = StatusIdle;
    quint64 m_generation = 0;
    std::shared_ptr<SpeechUtterance> m_current;

    QThread m_synthesisThread;
    QThread m_playbackThread;
    EspeakSynthesizer* m_synthesizer = nullptr; // lives in m_synthesisThread
    SpeechPlayer* m_player = nullptr;           // lives in m_playbackThread
};
