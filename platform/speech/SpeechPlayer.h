#pragma once

#include <QAudioDevice>
#include <QAudioFormat>
#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

class SpeechAudioOutput;
class SpeechUtterance;

// Plays utterances on the playback thread and reports, at the pace of the
// audio, each word as it comes and the end. Commands arrive in call order;
// a new start replaces whatever plays.
class SpeechPlayer : public QObject
{
    Q_OBJECT

public:
    // Called on the playback thread; the engine forwards them to its own.
    using WordReport = std::function<void(quint64 generation, int index)>;
    using EndReport = std::function<void(quint64 generation, bool failed)>;

    SpeechPlayer(WordReport onWord, EndReport onEnd);
    ~SpeechPlayer() override;

    // Plays on `device`, or silently when it is null or cannot be opened.
    void start(std::shared_ptr<SpeechUtterance> utterance, const QAudioDevice& device);
    void pause();
    void resume();
    void stop();

private:
    void tick();
    void finish(bool failed);

    static constexpr int TickMs = 10;

    WordReport m_onWord;
    EndReport m_onEnd;
    QTimer* m_timer; // a child, so it moves to the playback thread with us
    std::shared_ptr<SpeechUtterance> m_utterance;
    std::unique_ptr<SpeechAudioOutput> m_output;
    int m_nextWord = 0;
    bool m_paused = false;
};
