// The speech module's side (SpeechModule.h): every call into espeak-ng.
#include "SpeechModule.h"

#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

#include <QLoggingCategory>

#include <string>

namespace {

Q_LOGGING_CATEGORY(lcSpeech, "kiru.platform.speech")

const QByteArray FirstVoiceLanguage = QByteArrayLiteral("en-us");

// State of one synthesize() call, kept on its stack and reached by the callback through t_current.
// It borrows both pointers, so it must not outlive that call.
struct Synthesis
{
    SpeechUtterance* utterance = nullptr;
    const std::vector<int>* positions = nullptr;
    int lastPosition = 0;
};

// espeak-ng calls back on the synthesis thread, inside espeak_ng_Synthesize.
thread_local Synthesis* t_current = nullptr;

// Copies each block of samples and its word marks into the current utterance. Returning 1 makes
// espeak-ng stop, 0 lets it go on; cancellation therefore takes effect at the next block.
int onSynthesised(short* wav, int samples, espeak_EVENT* events)
{
    Synthesis* synthesis = t_current;
    if (!synthesis)
        return 1;
    if (synthesis->utterance->cancelled)
        return 1; // abort
    // Samples are 16-bit, hence two bytes each.
    if (wav && samples > 0)
        synthesis->utterance->appendAudio(reinterpret_cast<const char*>(wav), qint64(samples) * 2);
    for (espeak_EVENT* event = events; event && event->type != espeakEVENT_LIST_TERMINATED; ++event) {
        if (event->type != espeakEVENT_WORD)
            continue;
        // espeak-ng counts from 1; it also ends some texts with an empty
        // word pointing back into the text, which is no word to speak.
        const int position = event->text_position - 1;
        // The last entry of `positions` is the end of the text, so valid positions stop at size -
        // 2: "Hi you" has 7 entries and its words sit at 0 and 3. After the word at 3,
        // lastPosition is 4, and an event pointing to 3 or earlier is dropped, which keeps the
        // marks in rising order without duplicates.
        if (event->length <= 0 || position < synthesis->lastPosition || position < 0
            || position >= int(synthesis->positions->size()) - 1)
            continue;
        synthesis->lastPosition = position + 1;
        SpeechUtterance::WordMark mark;
        // audio_position is in milliseconds, the mark in microseconds.
        mark.audioUs = qint64(event->audio_position) * 1000;
        mark.index = synthesis->positions->at(size_t(position));
        synthesis->utterance->appendWord(mark);
    }
    return 0;
}

QLocale localeOf(const char* languages)
{
    // `languages` is a list of (priority byte, name, NUL); the first counts.
    if (!languages || !languages[0])
        return QLocale::c();
    // Skips the priority byte, then keeps language and a two-letter region: "en-us" gives en_US,
    // while "en-029" gives plain "en" because its second part has three characters.
    const QList<QByteArray> parts = QByteArray(languages + 1).split('-');
    QString name = QString::fromLatin1(parts.value(0));
    if (parts.size() > 1 && parts.at(1).size() == 2)
        name += QLatin1Char('_') + QString::fromLatin1(parts.at(1)).toUpper();
    return QLocale(name);
}

int initialise(QList<SpeechVoice>* voices)
{
    espeak_ng_InitializePath(nullptr);
    espeak_ng_ERROR_CONTEXT context = nullptr;
    if (espeak_ng_Initialize(&context) != ENS_OK) {
        espeak_ng_ClearErrorContext(&context);
        qCWarning(lcSpeech, "espeak-ng could not be initialised");
        return 0;
    }
    // In synchronous mode the callbacks run inside espeak_ng_Synthesize, which is what lets
    // synthesize() keep its state on the stack and finish the utterance right after the call.
    if (espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr) != ENS_OK) {
        qCWarning(lcSpeech, "espeak-ng output could not be initialised");
        return 0;
    }
    espeak_SetSynthCallback(onSynthesised);

    QList<SpeechVoice> list;
    int first = -1;
    for (const espeak_VOICE** voice = espeak_ListVoices(nullptr); voice && *voice; ++voice) {
        SpeechVoice entry{QString::fromUtf8((*voice)->name), QByteArray((*voice)->identifier),
                          localeOf((*voice)->languages)};
        if (first < 0 && (*voice)->languages && QByteArray((*voice)->languages + 1) == FirstVoiceLanguage)
            first = int(list.size());
        list << entry;
    }
    if (list.isEmpty()) {
        qCWarning(lcSpeech, "espeak-ng has no voices");
        return 0;
    }
    // 0 means the preferred voice already leads and -1 that it was not found; espeak-ng's order
    // stays in both cases.
    if (first > 0)
        list.move(first, 0);
    *voices = list;
    return espeak_ng_GetSampleRate();
}

// Every path ends in finish(), so whoever waits for the utterance is released even when the voice
// is refused.
void synthesize(SpeechUtterance* utterance, const QByteArray& voice, int wordsPerMinute,
                const std::vector<int>& positions)
{
    if (espeak_SetVoiceByName(voice.constData()) != EE_OK) {
        qCWarning(lcSpeech, "voice %s refused", voice.constData());
        utterance->finish(true);
        return;
    }
    espeak_SetParameter(espeakRATE, wordsPerMinute, 0);

    // wchar_t is UTF-32 here, so espeak-ng's positions are code points.
    const std::wstring wide = utterance->text.toStdWString();
    Synthesis synthesis;
    synthesis.utterance = utterance;
    synthesis.positions = &positions;
    t_current = &synthesis;
    // The size is in bytes and includes the terminating zero: "Hi" passes 3 * 4 = 12.
    const espeak_ng_STATUS status = espeak_ng_Synthesize(wide.c_str(), (wide.size() + 1) * sizeof(wchar_t), 0,
                                                         POS_CHARACTER, 0, espeakCHARS_WCHAR, nullptr, nullptr);
    t_current = nullptr;
    // A cancelled run may end with an error status, which is not reported as a failure.
    const bool failed = status != ENS_OK && !utterance->cancelled;
    if (failed)
        qCWarning(lcSpeech, "synthesis failed: %d", int(status));
    utterance->finish(failed);
}

const SpeechModuleOperations operations{SpeechModuleOperations::CurrentVersion, initialise, synthesize};

}

// C linkage keeps the symbol name unmangled, so it can be looked up by the string in
// SpeechModule::Entry; the two must stay equal.
extern "C" __attribute__((visibility("default"))) const SpeechModuleOperations* kiru_speech_operations()
{
    return &operations;
}
