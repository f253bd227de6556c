// Synthesis speed against real time, and how closely the silent output keeps
// the pace of the audio: wall time of a whole speech against its audio length,
// and the lateness of each word report against its place in the audio.
#include "EspeakSynthesizer.h"
#include "SpeechUtterance.h"
#include "VelorTTSIntf.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

const QString Text = QStringLiteral(
    "Read aloud takes the picture of the camera, finds the words and their places on the page, "
    "and speaks them one after another while each word is marked on the picture as it is heard.");

}

int main(int argc, char** argv)
{
    qputenv("KIRU_SPEECH_AUDIO", "silent");
    QCoreApplication app(argc, argv);
    const int sampleRate = EspeakSynthesizer::initialise();
    if (sampleRate <= 0) {
        std::printf("no synthesiser\n");
        return 1;
    }

    for (const int speed : {-10, 0, 10}) {
        // Synthesis alone, on this thread.
        auto utterance = std::make_shared<SpeechUtterance>(1, Text, sampleRate);
        EspeakSynthesizer synthesizer;
        QElapsedTimer clock;
        clock.start();
        synthesizer.synthesize(utterance, 0, speed);
        const qint64 synthesisMs = clock.elapsed();
        const qint64 audioMs = utterance->audioUs() / 1000;
        std::printf("speed %3d: %d words, audio %6lld ms, synthesis %5lld ms (%.1fx real time)\n", speed,
                    utterance->wordCount(), static_cast<long long>(audioMs), static_cast<long long>(synthesisMs),
                    synthesisMs > 0 ? double(audioMs) / double(synthesisMs) : 0.0);

        // The whole speech through the engine with the silent output.
        VelorTTSIntf* engine = acquireTTSImpl();
        engine->setSpeed(speed);
        QList<qint64> arrivals;
        QEventLoop loop;
        const auto word = QObject::connect(engine, &VelorTTSIntf::willSpeakIndexInString, &loop,
                                           [&](int) { arrivals << clock.elapsed(); });
        const auto end = QObject::connect(engine, &VelorTTSIntf::speechEnded, &loop, &QEventLoop::quit);
        clock.restart();
        engine->speak(Text);
        loop.exec();
        const qint64 wallMs = clock.elapsed();
        QObject::disconnect(word);
        QObject::disconnect(end);
        qint64 worst = 0;
        qint64 sum = 0;
        const int count = int(std::min<qsizetype>(arrivals.size(), utterance->wordCount()));
        for (int i = 0; i < count; ++i) {
            const qint64 late = arrivals.at(i) - utterance->word(i).audioUs / 1000;
            worst = std::max(worst, std::abs(late));
            sum += late;
        }
        std::printf("           silent speech %6lld ms (%.3f of the audio), word reports late by %.1f ms on "
                    "average, %lld ms at worst\n",
                    static_cast<long long>(wallMs), audioMs > 0 ? double(wallMs) / double(audioMs) : 0.0,
                    count > 0 ? double(sum) / count : 0.0, static_cast<long long>(worst));
    }
    return 0;
}
