/*
 * Speaks short texts through the one shared speech engine and compares its reports (status
 * changes, word positions and an end reason) with the expected sequence. The speaking tests put a
 * Recorder on the engine before they call speak(), then run the event loop until the wanted entry
 * turns up in its log. The engine outlives the single tests, so init() sets its voice and speed
 * and cleanup() stops it. initTestCase() has to run before the first real acquire. The last two
 * tests check static conversions of EspeakSynthesizer without any speech.
 */
#include "EspeakSynthesizer.h"
#include "VelorTTSIntf.h"

#include <QCoreApplication>
#include <QTest>
#include <QThread>

namespace {

// Generous: a whole sentence is spoken in real time before the end comes.
constexpr int SpeechTimeoutMs = 30000;

// Positions of `words` in `text`, each searched after the one before.
QList<int> positionsOf(const QString& text, const QStringList& words)
{
    // The search goes on behind the previous match, so a repeated word gets its own later
    // position. The row with the wide character gives 0, 8 and 13, since that character takes up
    // positions 5 and 6. A word that is not in the text leaves -1 in the list.
    QList<int> positions;
    qsizetype from = 0;
    for (const QString& word : words) {
        from = text.indexOf(word, from);
        positions << int(from);
        from += word.size();
    }
    return positions;
}

// Records everything the engine reports, in arrival order, and the thread
// each report arrived in.
class Recorder : public QObject
{
public:
    explicit Recorder(VelorTTSIntf* engine)
    {
        // With this as the context object, the lambda runs in the recorder's thread, and the
        // connection ends with the recorder. A late report therefore cannot reach a local Recorder
        // that is already gone.
        connect(engine, &VelorTTSIntf::actionStatusChanged, this, [this](uint status) {
            note(QStringLiteral("status %1").arg(status));
        });
        connect(engine, &VelorTTSIntf::speechEnded, this, [this](int reason) {
            note(QStringLiteral("ended %1").arg(reason));
        });
        connect(engine, &VelorTTSIntf::willSpeakIndexInString, this, [this](int index) {
            // The index is kept apart for exact comparison; the log gets a bare "word", enough to
            // check its order among the status and end entries.
            words << index;
            note(QStringLiteral("word"));
        });
    }
    void note(const QString& what)
    {
        events << what;
        if (QThread::currentThread() != thread())
            wrongThread = true;
    }
    QStringList events;
    QList<int> words;
    bool wrongThread = false;
};

}

class TestSpeech : public QObject
{
    Q_OBJECT

private:
    VelorTTSIntf* m_engine = nullptr;

    // Waits until the engine is idle again (it ends every speech with this).
    static bool waitForEnd(Recorder& recorder)
    {
        // This searches the whole log, so a recorder that has already seen one end returns at
        // once. A second speech needs a new Recorder or a different entry to wait for. The result
        // is false when SpeechTimeoutMs runs out.
        return QTest::qWaitFor([&] { return recorder.events.contains(QStringLiteral("status 1")); }, SpeechTimeoutMs);
    }

private slots:
    // Before anything acquires the shared engine: the null backend.
    void initTestCase()
    {
        qputenv("KIRU_SPEECH_BACKEND", "none");
        QVERIFY(!acquireTTSImpl());
        // Removed again because init() expects a real engine from the same call.
        qunsetenv("KIRU_SPEECH_BACKEND");
    }

    void init()
    {
        m_engine = acquireTTSImpl();
        QVERIFY(m_engine);
        // A second acquire must hand out the same object, as the tests share one engine.
        QCOMPARE(acquireTTSImpl(), m_engine);
        m_engine->setVoice(0);
        // The top speed, 325 words per minute by speedToRate_data(), keeps the spoken tests short.
        m_engine->setSpeed(10);
    }

    void cleanup()
    {
        // The pointer is still null when the first init() failed to get an engine.
        if (m_engine)
            m_engine->stop();
        // Let the reports of that stop pass before the next test listens.
        QCoreApplication::processEvents();
    }

    void speaksWordsInOrder_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("plain sentence")
            << QStringLiteral("The teacher reads every word aloud")
            << QStringList{"The", "teacher", "reads", "every", "word", "aloud"};
        // Punctuation and line breaks make no word of their own but still count in the positions:
        // 0, 7, 14, 19, 24, 31 and 35.
        QTest::newRow("punctuation and lines")
            << QStringLiteral("Hello, class.\nOpen your books\n\nnow please")
            << QStringList{"Hello", "class", "Open", "your", "books", "now", "please"};
        // A character outside the 16-bit range counts twice in a QString.
        QTest::newRow("accents and a wide character")
            << QStringLiteral("Caf\u00e9 \U0001D11E menu today")
            << QStringList{QStringLiteral("Caf\u00e9"), "menu", "today"};
    }
    void speaksWordsInOrder()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, words);
        Recorder recorder(m_engine);
        QCOMPARE(m_engine->speak(text), int(VelorTTSIntf::SpeakAccepted));
        // Reports come through the event loop, never from inside the call.
        QVERIFY(recorder.events.isEmpty());
        QVERIFY(waitForEnd(recorder));
        QCOMPARE(recorder.words, positionsOf(text, words));
        QCOMPARE(recorder.events.first(), QStringLiteral("status 4"));
        // The end reason comes before the idle status, so it is already in the log when
        // waitForEnd() returns.
        QCOMPARE(recorder.events.mid(recorder.events.size() - 2),
                 (QStringList{QStringLiteral("ended 0"), QStringLiteral("status 1")}));
        QVERIFY(!recorder.wrongThread);
    }

    void refusedSpeech()
    {
        Recorder recorder(m_engine);
        QCOMPARE(m_engine->speak(QString()), int(VelorTTSIntf::SpeakNothingToSay));
        QCOMPARE(m_engine->speak(QStringLiteral(" \n\t ")), int(VelorTTSIntf::SpeakNothingToSay));
        // Pause and resume of an idle engine do nothing.
        m_engine->pause();
        m_engine->resume();
        m_engine->stop();
        QCoreApplication::processEvents();
        QVERIFY(recorder.events.isEmpty());

        // No event loop runs between these calls, so the engine must count as busy from the moment
        // speak() accepts a text, and stay busy while paused. cleanup() stops the speech that is
        // left over.
        QCOMPARE(m_engine->speak(QStringLiteral("First speech of two")), int(VelorTTSIntf::SpeakAccepted));
        QCOMPARE(m_engine->speak(QStringLiteral("Second speech")), int(VelorTTSIntf::SpeakBusy));
        m_engine->pause();
        QCOMPARE(m_engine->speak(QStringLiteral("Second speech")), int(VelorTTSIntf::SpeakBusy));
    }

    void pauseHoldsTheWordsBack()
    {
        const QString text = QStringLiteral("One two three four five six seven eight nine ten eleven twelve");
        Recorder recorder(m_engine);
        QCOMPARE(m_engine->speak(text), int(VelorTTSIntf::SpeakAccepted));
        QTRY_VERIFY_WITH_TIMEOUT(!recorder.words.isEmpty(), SpeechTimeoutMs);
        m_engine->pause();
        QTRY_VERIFY(recorder.events.contains(QStringLiteral("status 8")));
        // The count is taken once the pause is confirmed. The wait below keeps the event loop
        // running, so a word that slipped through would be recorded and change it.
        const int heard = int(recorder.words.size());
        QVERIFY2(heard < 12, "the speech ended before it could be paused");
        QTest::qWait(400);
        QCOMPARE(int(recorder.words.size()), heard);
        // A second pause changes nothing.
        m_engine->pause();
        m_engine->resume();
        QVERIFY(waitForEnd(recorder));
        // The full list shows that no word was lost or repeated across the pause. Status 4 is due
        // twice, at the start and at the resume, and status 8 once, since the second pause()
        // reports nothing.
        QCOMPARE(recorder.words, positionsOf(text, text.split(QLatin1Char(' '))));
        QCOMPARE(recorder.events.count(QStringLiteral("status 8")), 1);
        QCOMPARE(recorder.events.count(QStringLiteral("status 4")), 2);
        QVERIFY(recorder.events.contains(QStringLiteral("ended 0")));
    }

    void stopThenSpeakAgain_data()
    {
        QTest::addColumn<bool>("pauseFirst");
        QTest::newRow("stop while speaking") << false;
        QTest::newRow("stop while paused") << true;
    }
    void stopThenSpeakAgain()
    {
        QFETCH(bool, pauseFirst);
        Recorder recorder(m_engine);
        QCOMPARE(m_engine->speak(QStringLiteral("This long sentence is stopped before the end comes near")),
                 int(VelorTTSIntf::SpeakAccepted));
        QTRY_VERIFY_WITH_TIMEOUT(!recorder.words.isEmpty(), SpeechTimeoutMs);
        if (pauseFirst)
            m_engine->pause();
        m_engine->stop();
        // Read before the event loop runs again, so a word report still queued when stop()
        // returned would raise the count later and fail the comparison below.
        const int heard = int(recorder.words.size());
        QVERIFY(waitForEnd(recorder));
        QVERIFY(recorder.events.contains(QStringLiteral("ended 1")));
        QVERIFY(!recorder.events.contains(QStringLiteral("ended 0")));
        // Nothing of the stopped speech arrives after stop() returned.
        QTest::qWait(200);
        QCOMPARE(int(recorder.words.size()), heard);

        // The engine accepts the next text at once after stop().
        const QString again = QStringLiteral("Speaking again works");
        // The first recorder already holds a "status 1", which would end the wait before this
        // speech is over.
        Recorder second(m_engine);
        QCOMPARE(m_engine->speak(again), int(VelorTTSIntf::SpeakAccepted));
        QVERIFY(waitForEnd(second));
        QCOMPARE(second.words, positionsOf(again, again.split(QLatin1Char(' '))));
        QVERIFY(second.events.contains(QStringLiteral("ended 0")));
    }

    // stop() and speak() right after each other, as a caller does before
    // every new reading: only the new speech is heard.
    void stopAndSpeakAtOnce()
    {
        Recorder recorder(m_engine);
        QCOMPARE(m_engine->speak(QStringLiteral("Old words that nobody hears")), int(VelorTTSIntf::SpeakAccepted));
        m_engine->stop();
        const QString fresh = QStringLiteral("Fresh words only");
        QCOMPARE(m_engine->speak(fresh), int(VelorTTSIntf::SpeakAccepted));
        // Waiting for "status 1" would stop at the end of the first speech; "ended 0" can only
        // come from the second, which runs to its end.
        QVERIFY(QTest::qWaitFor([&] { return recorder.events.contains(QStringLiteral("ended 0")); }, SpeechTimeoutMs));
        QCOMPARE(recorder.words, positionsOf(fresh, fresh.split(QLatin1Char(' '))));
        QCOMPARE(recorder.events.first(), QStringLiteral("status 4"));
        // The stopped speech still reports its start and its end, in full and before the new
        // start, with no word in between.
        QCOMPARE(recorder.events.mid(1, 3),
                 (QStringList{QStringLiteral("ended 1"), QStringLiteral("status 1"), QStringLiteral("status 4")}));
    }

    void voiceLanguage()
    {
        QCOMPARE(m_engine->getLanguage().language(), QLocale::English);
        QCOMPARE(m_engine->getLanguage().territory(), QLocale::UnitedStates);
        // A voice number beyond either end of the list must still give an English voice.
        m_engine->setVoice(100000);
        QCOMPARE(m_engine->getLanguage().language(), QLocale::English);
        m_engine->setVoice(-3);
        QCOMPARE(m_engine->getLanguage().language(), QLocale::English);

        const QList<EspeakSynthesizer::Voice>& voices = EspeakSynthesizer::voices();
        int german = -1;
        for (int i = 0; i < voices.size() && german < 0; ++i) {
            if (voices.at(i).language.language() == QLocale::German)
                german = i;
        }
        // Index 0 is the English voice that init() chose, so a German one has to come later; -1
        // means that none was found.
        QVERIFY(german > 0);
        m_engine->setVoice(german);
        QCOMPARE(m_engine->getLanguage().language(), QLocale::German);

        // The chosen voice speaks.
        const QString text = QStringLiteral("Guten Morgen Klasse");
        Recorder recorder(m_engine);
        QCOMPARE(m_engine->speak(text), int(VelorTTSIntf::SpeakAccepted));
        QVERIFY(waitForEnd(recorder));
        QCOMPARE(recorder.words, positionsOf(text, text.split(QLatin1Char(' '))));
    }

    void speedToRate_data()
    {
        QTest::addColumn<int>("speed");
        QTest::addColumn<int>("wordsPerMinute");
        // The scale is not symmetric: ten steps up add 150 words per minute to 175, ten steps down
        // take off 75. Speeds outside -10 to 10 give the same rate as the nearest end.
        QTest::newRow("slowest") << -10 << 100;
        QTest::newRow("normal") << 0 << 175;
        QTest::newRow("fastest") << 10 << 325;
        QTest::newRow("beyond fast") << 50 << 325;
        QTest::newRow("beyond slow") << -50 << 100;
    }
    void speedToRate()
    {
        QFETCH(int, speed);
        QFETCH(int, wordsPerMinute);
        QCOMPARE(EspeakSynthesizer::wordsPerMinute(speed), wordsPerMinute);
    }

    void codePointPositions()
    {
        const std::vector<int> positions = EspeakSynthesizer::utf16Positions(QStringLiteral("a\U0001D11Eb"));
        // There is one entry for each character and a last one for the end of the text. The wide
        // character starts at 1 and takes two units, so "b" is at 3 and the end at 4.
        QCOMPARE(positions, (std::vector<int>{0, 1, 3, 4}));
    }
};

QTEST_GUILESS_MAIN(TestSpeech)
#include "tst_speech.moc"
