#pragma once

#include "SpeechModule.h"

#include <QList>
#include <QLocale>
#include <QObject>
#include <QString>

#include <memory>
#include <vector>

class SpeechUtterance;

// espeak-ng behind the speech engine, reached through the speech module
// (SpeechModule.h) loaded by the first initialise(). initialise() runs once
// per process before the synthesis thread starts; synthesize() then runs
// only on that thread, as espeak-ng is one global state.
class EspeakSynthesizer : public QObject
{
    Q_OBJECT

public:
    using Voice = SpeechVoice;

    // Sample rate of the synthesised audio, or 0 when espeak-ng (or the
    // module) cannot start.
    static int initialise();
    // The voices by number: 0 is American English, then espeak-ng's list.
    static const QList<Voice>& voices();

    // Speech rate in words per minute for a speed from -10 to 10.
    static int wordsPerMinute(int speed);
    // QString position of every code point of `text` (plus one past the
    // end): espeak-ng counts positions in code points.
    static std::vector<int> utf16Positions(const QString& text);

    using QObject::QObject;

    // Synthesises the whole utterance into it, word marks included, and
    // marks it finished (failed when espeak-ng refused). Stops early when
    // the utterance is cancelled.
    void synthesize(std::shared_ptr<SpeechUtterance> utterance, int voice, int speed);
};
