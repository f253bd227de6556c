/*
 * Turns calls from any thread into work queued to a synthesis and a playback thread, and hands
 * their reports back as signals. speak() creates one utterance that both threads share: the
 * synthesizer fills it while the player reads it, and the player's callbacks return through
 * deliverWord() and deliverEnd(). Status, voice, speed, generation and the current utterance are
 * guarded by m_mutex. The generation number ties a report to its speech, so late ones can be
 * recognised. acquireTTSImpl() creates the single engine, and a post routine destroys it.
 */
#include "VelorTTSImpl.h"
#include "EspeakSynthesizer.h"
#include "SpeechPlayer.h"
#include "SpeechUtterance.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QPointer>

VelorTTSImpl::VelorTTSImpl(int sampleRate, bool silent) : m_sampleRate(sampleRate), m_silent(silent)
{
    m_synthesisThread.setObjectName(QStringLiteral("speech synthesis"));
    m_playbackThread.setObjectName(QStringLiteral("speech playback"));

    m_synthesizer = new EspeakSynthesizer;
    m_synthesizer->moveToThread(&m_synthesisThread);
    // Neither worker has a parent, as moveToThread() demands, so the end of its thread is what
    // deletes it.
    connect(&m_synthesisThread, &QThread::finished, m_synthesizer, &QObject::deleteLater);

    QPointer<VelorTTSImpl> self(this);
    auto onWord = [self](quint64 generation, int index) {
        if (self)
            QMetaObject::invokeMethod(self, [self, generation, index] { self->deliverWord(generation, index); },
                                      Qt::QueuedConnection);
    };
    auto onEnd = [self](quint64 generation, bool failed) {
        if (self)
            QMetaObject::invokeMethod(self, [self, generation, failed] { self->deliverEnd(generation, failed); },
                                      Qt::QueuedConnection);
    };
    m_player = new SpeechPlayer(onWord, onEnd);
    m_player->moveToThread(&m_playbackThread);
    connect(&m_playbackThread, &QThread::finished, m_player, &QObject::deleteLater);

    m_synthesisThread.start();
    m_playbackThread.start();
}

VelorTTSImpl::~VelorTTSImpl()
{
    {
        QMutexLocker lock(&m_mutex);
        ++m_generation;
        // The flag lets a running synthesis end early; without it, wait() below could last for the
        // rest of the text.
        if (m_current)
            m_current->cancelled = true;
        m_current.reset();
    }
    m_synthesisThread.quit();
    m_playbackThread.quit();
    m_synthesisThread.wait();
    m_playbackThread.wait();
}

void VelorTTSImpl::setVoice(int voice)
{
    QMutexLocker lock(&m_mutex);
    m_voice = voice;
}

void VelorTTSImpl::setSpeed(int speed)
{
    QMutexLocker lock(&m_mutex);
    m_speed = speed;
}

int VelorTTSImpl::speak(const QString& text)
{
    std::shared_ptr<SpeechUtterance> utterance;
    int voice = 0;
    int speed = 0;
    {
        // Test and claim share one lock, so two threads calling at once cannot both be accepted. A
        // busy engine answers SpeakBusy even for blank text.
        QMutexLocker lock(&m_mutex);
        if (m_status != StatusIdle)
            return SpeakBusy;
        if (text.trimmed().isEmpty())
            return SpeakNothingToSay;
        m_status = StatusSpeaking;
        // The utterance carries the new m_generation. If speech 5 is stopped, the number becomes
        // 6, a queued word of 5 is dropped, and the next speech gets 7.
        utterance = std::make_shared<SpeechUtterance>(++m_generation, text, m_sampleRate);
        m_current = utterance;
        voice = m_voice;
        speed = m_speed;
    }
    // Posted in this order so that the state report precedes any word.
    postStatus(StatusSpeaking);
    EspeakSynthesizer* synthesizer = m_synthesizer;
    // The lambda holds its own reference, so the utterance outlives a stop() that resets
    // m_current.
    QMetaObject::invokeMethod(m_synthesizer, [synthesizer, utterance, voice, speed] {
        synthesizer->synthesize(utterance, voice, speed);
    }, Qt::QueuedConnection);
    // The default device of the moment: one plugged in since the last speech
    // is used, one gone is not.
    const QAudioDevice device = m_silent ? QAudioDevice() : QMediaDevices::defaultAudioOutput();
    SpeechPlayer* player = m_player;
    QMetaObject::invokeMethod(m_player, [player, utterance, device] { player->start(utterance, device); },
                              Qt::QueuedConnection);
    return SpeakAccepted;
}

void VelorTTSImpl::stop()
{
    {
        QMutexLocker lock(&m_mutex);
        if (m_status == StatusIdle)
            return;
        // Idle from here on, so a speak() right after is accepted before the player has handled
        // its stop.
        m_status = StatusIdle;
        ++m_generation;
        if (m_current)
            m_current->cancelled = true;
        m_current.reset();
    }
    SpeechPlayer* player = m_player;
    QMetaObject::invokeMethod(m_player, [player] { player->stop(); }, Qt::QueuedConnection);
    // The player reports no end when it is stopped, so the engine does it here.
    postEnd(EndStopped);
}

void VelorTTSImpl::pause()
{
    {
        QMutexLocker lock(&m_mutex);
        if (m_status != StatusSpeaking)
            return;
        m_status = StatusPaused;
    }
    SpeechPlayer* player = m_player;
    QMetaObject::invokeMethod(m_player, [player] { player->pause(); }, Qt::QueuedConnection);
    postStatus(StatusPaused);
}

void VelorTTSImpl::resume()
{
    {
        QMutexLocker lock(&m_mutex);
        if (m_status != StatusPaused)
            return;
        m_status = StatusSpeaking;
    }
    SpeechPlayer* player = m_player;
    QMetaObject::invokeMethod(m_player, [player] { player->resume(); }, Qt::QueuedConnection);
    postStatus(StatusSpeaking);
}

QLocale VelorTTSImpl::getLanguage() const
{
    int voice = 0;
    {
        QMutexLocker lock(&m_mutex);
        voice = m_voice;
    }
    const QList<EspeakSynthesizer::Voice>& voices = EspeakSynthesizer::voices();
    // setVoice() stores numbers unchecked, so the range is tested here: -1 or voices.size() gives
    // voice 0.
    return voices.at(voice >= 0 && voice < voices.size() ? voice : 0).language;
}

void VelorTTSImpl::deliverWord(quint64 generation, int index)
{
    {
        QMutexLocker lock(&m_mutex);
        if (generation != m_generation || m_status == StatusIdle)
            return;
    }
    // Emitted with the mutex released: a directly connected slot may call stop() or speak(), which
    // lock it again, and QMutex is not recursive.
    emit willSpeakIndexInString(index);
}

void VelorTTSImpl::deliverEnd(quint64 generation, bool failed)
{
    {
        QMutexLocker lock(&m_mutex);
        if (generation != m_generation || m_status == StatusIdle)
            return;
        // Set before the signals, so a slot on speechEnded can call speak() at once; its speaking
        // status is queued and arrives after the idle one below.
        m_status = StatusIdle;
        m_current.reset();
    }
    emit speechEnded(failed ? EndFailed : EndFinished);
    emit actionStatusChanged(StatusIdle);
}

void VelorTTSImpl::postStatus(uint status)
{
    QMetaObject::invokeMethod(this, [this, status] { emit actionStatusChanged(status); }, Qt::QueuedConnection);
}

void VelorTTSImpl::postEnd(int reason)
{
    QMetaObject::invokeMethod(this, [this, reason] {
        emit speechEnded(reason);
        emit actionStatusChanged(StatusIdle);
    }, Qt::QueuedConnection);
}

namespace {

VelorTTSImpl* g_engine = nullptr;
QMutex g_engineMutex;

// Runs from the application object's destructor: the engine's threads and
// audio sink end while Qt is still whole.
void destroyEngine()
{
    QMutexLocker lock(&g_engineMutex);
    delete g_engine;
    g_engine = nullptr;
}

bool wantsSilence()
{
    return qEnvironmentVariable("KIRU_SPEECH_AUDIO").compare(QLatin1String("silent"), Qt::CaseInsensitive) == 0;
}

}

VelorTTSIntf* acquireTTSImpl()
{
    QMutexLocker lock(&g_engineMutex);
    if (g_engine)
        return g_engine;
    if (!QCoreApplication::instance())
        return nullptr;
    if (qEnvironmentVariable("KIRU_SPEECH_BACKEND").compare(QLatin1String("none"), Qt::CaseInsensitive) == 0)
        return nullptr;
    // Zero or less means no engine; g_engine stays null, so a later call tries again.
    const int sampleRate = EspeakSynthesizer::initialise();
    if (sampleRate <= 0)
        return nullptr;
    g_engine = new VelorTTSImpl(sampleRate, wantsSilence());
    qAddPostRoutine(destroyEngine);
    return g_engine;
}
