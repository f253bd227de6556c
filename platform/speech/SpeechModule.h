#pragma once
// The speech module: the code that calls espeak-ng is built into
// lib/kiru/libkiru_speech.so and loaded when the first speech engine is
// made (SuiteModules.h), so that espeak-ng and its audio libraries stay out
// of the programs' start. The module hands the program this table;
// EspeakSynthesizer forwards to it.

#include "SpeechUtterance.h"

#include <QByteArray>
#include <QList>
#include <QLocale>
#include <QString>

#include <vector>

struct SpeechVoice
{
    QString name;
    QByteArray identifier;
    QLocale language;
};

struct SpeechModuleOperations
{
    // Changes whenever the table does; a module of another build is refused.
    static constexpr int CurrentVersion = 1;
    int version = CurrentVersion;
    // Starts espeak-ng once per process and fills `voices` (American English
    // first); answers the sample rate, or 0 when espeak-ng cannot start.
    int (*initialise)(QList<SpeechVoice>* voices) = nullptr;
    // Synthesises the whole utterance with the voice into it, word marks
    // included (`positions`: the QString position of every code point, plus
    // one past the end), and marks it finished. Runs on one thread only.
    void (*synthesize)(SpeechUtterance* utterance, const QByteArray& voice, int wordsPerMinute,
                       const std::vector<int>& positions) = nullptr;
};

namespace SpeechModule {
inline constexpr char Name[] = "speech";
inline constexpr char Entry[] = "kiru_speech_operations";
}
