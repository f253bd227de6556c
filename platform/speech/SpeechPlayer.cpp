/*
 * Feeds an utterance's audio to an output on timer ticks and turns the output's played time into
 * word and end reports. start() sets up the output and timer, tick() feeds and reports, and
 * finish() tears down before the end is reported. m_utterance doubles as the playing flag: tick(),
 * pause() and resume() do nothing while it is null.
 */
#include "SpeechPlayer.h"
#include "SpeechAudioOutput.h"
#include "SpeechUtterance.h"

SpeechPlayer::SpeechPlayer(WordReport onWord, EndReport onEnd)
    : m_onWord(std::move(onWord)), m_onEnd(std::move(onEnd)), m_timer(new QTimer(this))
{
    m_timer->setInterval(TickMs);
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &SpeechPlayer::tick);
}

SpeechPlayer::~SpeechPlayer() = default;

void SpeechPlayer::start(std::shared_ptr<SpeechUtterance> utterance, const QAudioDevice& device)
{
    // Drops the previous utterance without an end report. It leaves m_nextWord alone, hence the
    // reset below.
    stop();
    m_utterance = std::move(utterance);
    m_nextWord = 0;
    m_paused = false;
    QAudioFormat format;
    format.setSampleRate(m_utterance->sampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    m_output = SpeechAudioOutput::createDevice(device, format);
    if (!m_output)
        m_output = SpeechAudioOutput::createSilent();
    m_timer->start();
    tick();
}

void SpeechPlayer::pause()
{
    if (!m_utterance || m_paused)
        return;
    // Account for the time played up to now before the clock stops.
    m_output->feed(*m_utterance);
    m_output->suspend();
    // The timer keeps running; this flag is what makes tick() return early.
    m_paused = true;
}

void SpeechPlayer::resume()
{
    if (!m_utterance || !m_paused)
        return;
    m_output->resume();
    m_paused = false;
}

void SpeechPlayer::stop()
{
    m_timer->stop();
    m_output.reset();
    m_utterance.reset();
    m_paused = false;
}

void SpeechPlayer::tick()
{
    if (!m_utterance || m_paused)
        return;
    SpeechUtterance& utterance = *m_utterance;
    m_output->feed(utterance);
    if (m_output->failed()) {
        // The device went away: go on silently from where it was.
        m_output = SpeechAudioOutput::createSilent(m_output->playedUs());
        m_output->feed(utterance);
    }
    const qint64 played = m_output->playedUs();
    const int words = utterance.wordCount();
    // With words at 0, 300000 and 650000 us and 320000 us played, the first two are reported and
    // m_nextWord stops at 2.
    while (m_nextWord < words) {
        const SpeechUtterance::WordMark mark = utterance.word(m_nextWord);
        if (mark.audioUs > played)
            break;
        ++m_nextWord;
        m_onWord(utterance.generation, mark.index);
    }
    if (utterance.finished() && (utterance.failed() || m_output->drained(utterance))) {
        // Words whose audio the device has taken are reported before the end.
        const bool failed = utterance.failed();
        // The count is read again, since synthesis may have added words after `words` was taken. A
        // failed speech skips them.
        for (; !failed && m_nextWord < utterance.wordCount(); ++m_nextWord)
            m_onWord(utterance.generation, utterance.word(m_nextWord).index);
        finish(failed);
    }
}

void SpeechPlayer::finish(bool failed)
{
    // Copied first, because stop() lets go of the utterance.
    const quint64 generation = m_utterance->generation;
    stop();
    m_onEnd(generation, failed);
}
