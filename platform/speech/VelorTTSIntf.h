#pragma once
// The shared speech engine (espeak-ng underneath): speaks a text and reports,
// word by word, the position in that text of the word about to be heard.
// Audio goes to the default output device; without one the engine plays
// silently in real time, so word reports keep the pace of the speech.
//
// Threading: operations may be called from any thread and take effect at
// once (speak() after stop() is accepted). Synthesis and playback run on the
// engine's own threads; every signal is delivered through the event loop of
// the thread the engine lives in (the one that first acquired it), so
// receivers in that thread are called queued, in the order of the events.

#include <QLocale>
#include <QObject>
#include <QString>

class VelorTTSIntf : public QObject
{
    Q_OBJECT

public:
    // Bits of actionStatusChanged(uint): the engine's play state.
    enum ActionStatus : uint {
        StatusIdle = 1,     // can speak
        StatusSpeaking = 4, // speaking: pause() pauses
        StatusPaused = 8,   // paused: resume() resumes
    };

    // Results of speak().
    enum SpeakResult {
        SpeakAccepted = 0,
        // Another speech is speaking or paused; stop() it first.
        SpeakBusy = -1000,
        // The text holds nothing to say (empty or only blanks).
        SpeakNothingToSay = -1,
    };

    // Argument of speechEnded(int).
    enum EndReason {
        EndFinished = 0, // the whole text was spoken
        EndStopped = 1,  // stop() ended it
        EndFailed = 2,   // synthesis or playback failed midway
    };

    // Voice numbers count from 0; out-of-range numbers choose voice 0, an
    // English voice. Speeds run from -10 (slow) over 0 (normal) to 10 (fast);
    // values beyond are taken as the nearest end. Both apply to the next speak().
    virtual void setVoice(int voice) = 0;
    virtual void setSpeed(int speed) = 0;
    // Starts speaking `text`; see SpeakResult.
    virtual int speak(const QString& text) = 0;
    // Ends any speech at once (nothing when idle).
    virtual void stop() = 0;
    // Pauses a speech that is speaking; resumes a paused one. Otherwise nothing.
    virtual void pause() = 0;
    virtual void resume() = 0;
    // The language of the current voice.
    virtual QLocale getLanguage() const = 0;

signals:
    // The play state changed (one of ActionStatus).
    void actionStatusChanged(uint status);
    // The speech ended (EndReason); actionStatusChanged(StatusIdle) follows.
    void speechEnded(int reason);
    // The word starting at `index` (a QString position in the text given to
    // speak()) is about to be heard. Indexes of one speech only grow.
    void willSpeakIndexInString(int index);

protected:
    using QObject::QObject;
};

// The one shared speech engine of the process, created on first use in the
// calling thread, kept until the application object is destroyed; callers do
// not release it. Null without an application object, when the synthesiser
// cannot start, or when the environment variable KIRU_SPEECH_BACKEND is
// "none". KIRU_SPEECH_AUDIO set to "silent" forces the silent output even
// where a device exists.
VelorTTSIntf* acquireTTSImpl();
