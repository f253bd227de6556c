/*
 * Loads the speech module once, keeps its function table, voices and sample rate in process-wide
 * variables, and translates each request into the terms of that table. A voice number becomes an
 * identifier, a speed becomes words per minute, and the text gets a map from code points to
 * QString positions. initialise() must have succeeded before synthesize() is called, since it
 * fills the voice list.
 */
#include "EspeakSynthesizer.h"
#include "SpeechUtterance.h"

#include "SuiteModules.h"

#include <QLoggingCategory>
#include <QMutex>

namespace {

Q_LOGGING_CATEGORY(lcSpeech, "kiru.platform.speech")

constexpr int NormalWordsPerMinute = 175;
constexpr double FasterPerStep = 15.0; // speed 10: 325 words per minute
constexpr double SlowerPerStep = 7.5;  // speed -10: 100 words per minute
constexpr int SpeedLimit = 10;

const SpeechModuleOperations* g_module = nullptr;
QList<EspeakSynthesizer::Voice> g_voices;
int g_sampleRate = 0;
QMutex g_initMutex;

}

int EspeakSynthesizer::initialise()
{
    QMutexLocker lock(&g_initMutex);
    // Only success is remembered: after a failure the rate stays 0 and the next call tries again,
    // reusing a module already loaded.
    if (g_sampleRate > 0)
        return g_sampleRate;
    if (!g_module) {
        const auto loaded = SuiteModules::loadTable<SpeechModuleOperations>(SpeechModule::Name, SpeechModule::Entry);
        if (!loaded.table) {
            qCWarning(lcSpeech, "no speech: %s", qPrintable(loaded.error));
            return 0;
        }
        g_module = loaded.table;
    }
    QList<Voice> voices;
    const int sampleRate = g_module->initialise(&voices);
    if (sampleRate <= 0)
        return 0;
    g_voices = voices;
    g_sampleRate = sampleRate;
    return g_sampleRate;
}

const QList<EspeakSynthesizer::Voice>& EspeakSynthesizer::voices()
{
    return g_voices;
}

int EspeakSynthesizer::wordsPerMinute(int speed)
{
    speed = qBound(-SpeedLimit, speed, SpeedLimit);
    const double step = speed >= 0 ? FasterPerStep : SlowerPerStep;
    // The cast drops the fraction: speed 3 gives 220, speed -3 gives 152 from 152.5.
    return int(NormalWordsPerMinute + speed * step);
}

std::vector<int> EspeakSynthesizer::utf16Positions(const QString& text)
{
    std::vector<int> positions;
    positions.reserve(size_t(text.size()) + 1);
    for (int i = 0; i < text.size(); ++i) {
        positions.push_back(i);
        // A surrogate pair is one code point but two QString units, so "a", an emoji and "b" give
        // 0, 1, 3, 4. An unpaired surrogate keeps an entry of its own.
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
    }
    positions.push_back(int(text.size()));
    return positions;
}

void EspeakSynthesizer::synthesize(std::shared_ptr<SpeechUtterance> utterance, int voice, int speed)
{
    if (utterance->cancelled || !g_module) {
        // Cancelled finishes as not failed, a missing module as failed.
        utterance->finish(!utterance->cancelled);
        return;
    }
    const QList<Voice>& list = voices();
    const Voice& chosen = list.at(voice >= 0 && voice < list.size() ? voice : 0);
    g_module->synthesize(utterance.get(), chosen.identifier, wordsPerMinute(speed),
                         utf16Positions(utterance->text));
}
