/*
 * Checks sample conversion, level reports, input changes and sample streams using synthetic inputs
 * in place of real microphones. Inputs are described as "name@level", and a level comes back as
 * the peak from 0 to 100, so a number in the text can be compared with a number reported. Most
 * tests build their own service around a parsed list, while those of the shared service take their
 * inputs from an environment variable set before the first test. Reports arrive through the event
 * loop, so the tests wait for signals with a time limit.
 */
#include "AudioSamples.h"
#include "SyntheticAudioCapture.h"
#include "SyntheticAudioInputs.h"
#include "VelorAudioDeviceImpl.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <cstring>

// Lets the sample format travel in a QVariant, which the test data columns and QFETCH need.
Q_DECLARE_METATYPE(QAudioFormat::SampleFormat)

namespace {

// An upper limit of twenty report intervals. The wait ends at the first report, so only a missing
// one costs the full time.
constexpr int ReportWaitMs = 20 * VelorAudioDeviceIntf::LevelReportIntervalMs;

// Lays the values out in memory as a device buffer would hold them, in the machine's own byte
// order. The uninitialized array is completely overwritten by the copy.
template <typename T>
QByteArray bytesOf(std::initializer_list<T> values)
{
    QByteArray bytes(qsizetype(values.size() * sizeof(T)), Qt::Uninitialized);
    std::memcpy(bytes.data(), values.begin(), size_t(bytes.size()));
    return bytes;
}

// Two bytes make one sample, so an odd byte at the end is dropped.
QList<qint16> samplesOf(const QByteArray& int16)
{
    QList<qint16> samples(int16.size() / 2);
    // An empty list has no storage: memcpy must not be given its null pointer.
    if (!samples.isEmpty())
        std::memcpy(samples.data(), int16.constData(), size_t(samples.size() * 2));
    return samples;
}

// The next level report, or -1 when none comes.
int nextLevel(VelorAudioDeviceIntf* audio)
{
    // The spy is made at the call, so reports sent earlier do not count and a change of input just
    // before is judged by what follows it.
    QSignalSpy spy(audio, &VelorAudioDeviceIntf::audioLevelReported);
    if (!spy.wait(ReportWaitMs))
        return -1;
    return int(spy.first().first().toUInt());
}

}

class TestAudio : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void conversionAndPeak_data();
    void conversionAndPeak();
    void environmentDescribesInputs();
    void levelsFollowTheChosenInput();
    void unpluggedInputFallsBackToFirst();
    void stopEndsTheReports();
    void sampleStream();
    void noInputAtAll();
    void sharedServiceLivesWhileHeld();
};

void TestAudio::initTestCase()
{
    // Two usable entries, one without a name, one with a level above 100.
    qputenv("KIRU_SYNTHETIC_AUDIO_INPUTS", "Desk microphone@40;USB headset@80;@5;Broken@200");
}

void TestAudio::conversionAndPeak_data()
{
    QTest::addColumn<QAudioFormat::SampleFormat>("format");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QList<qint16>>("expected");
    QTest::addColumn<uint>("peak");

    QTest::newRow("int16 passes unchanged")
        << QAudioFormat::Int16 << bytesOf<qint16>({0, 16384, -32767}) << QList<qint16>{0, 16384, -32767} << 100u;
    QTest::newRow("-32768 counts as full scale")
        << QAudioFormat::Int16 << bytesOf<qint16>({-32768}) << QList<qint16>{-32768} << 100u;
    // Each value is moved down by 128 and multiplied by 256: 192 gives 64 * 256 = 16384, and 0
    // gives -32768.
    QTest::newRow("unsigned 8 bit centred on 128")
        << QAudioFormat::UInt8 << bytesOf<quint8>({128, 192, 0}) << QList<qint16>{0, 16384, -32768} << 100u;
    // 1 << 29 shifted right by 16 bits is 8192, a quarter of 32768, hence the peak of 25.
    QTest::newRow("int32 keeps the high half")
        << QAudioFormat::Int32 << bytesOf<qint32>({0, 1 << 29}) << QList<qint16>{0, 8192} << 25u;
    // 2.0 is held at 32767 instead of wrapping to a negative sample, and NaN becomes 0. The
    // clamped sample alone brings the peak to 100.
    QTest::newRow("float clamps and drops NaN")
        << QAudioFormat::Float << bytesOf<float>({0.5f, 2.0f, std::nanf("")})
        << QList<qint16>{16384, 32767, 0} << 100u;
    QTest::newRow("half scale float")
        << QAudioFormat::Float << bytesOf<float>({0.5f, -0.25f}) << QList<qint16>{16384, -8192} << 50u;
    QTest::newRow("silence") << QAudioFormat::Int16 << bytesOf<qint16>({0, 0}) << QList<qint16>{0, 0} << 0u;
    QTest::newRow("nothing") << QAudioFormat::Int16 << QByteArray() << QList<qint16>{} << 0u;
}

void TestAudio::conversionAndPeak()
{
    QFETCH(QAudioFormat::SampleFormat, format);
    QFETCH(QByteArray, input);
    QFETCH(QList<qint16>, expected);
    QFETCH(uint, peak);

    QAudioFormat audioFormat;
    audioFormat.setSampleRate(48000);
    audioFormat.setChannelCount(1);
    audioFormat.setSampleFormat(format);
    const QByteArray converted = AudioSamples::toInt16(input, audioFormat);
    QCOMPARE(samplesOf(converted), expected);
    // The peak is taken from the converted bytes, so a wrong conversion can fail both comparisons.
    QCOMPARE(AudioSamples::peakLevel(converted), peak);
}

void TestAudio::environmentDescribesInputs()
{
    VelorAudioDeviceIntf* audio = acquireAudioDeviceImpl();
    QVERIFY(audio);
    const QList<QString> ids = audio->getAudioSources();
    // The two unusable entries are left out and get no id.
    QCOMPARE(ids, (QList<QString>{QStringLiteral("SYN-MIC-1"), QStringLiteral("SYN-MIC-2")}));
    QString name = QStringLiteral("untouched");
    QVERIFY(audio->getAudioSourceName(ids.at(1), name));
    QCOMPARE(name, QStringLiteral("USB headset"));
    // An unknown id returns false and leaves the caller's string alone, so it still holds the name
    // from the lookup before.
    QVERIFY(!audio->getAudioSourceName(QStringLiteral("SYN-MIC-9"), name));
    QCOMPARE(name, QStringLiteral("USB headset"));
    audio->release();
}

void TestAudio::levelsFollowTheChosenInput()
{
    VelorAudioDeviceImpl audio(new SyntheticAudioInputs(SyntheticAudioInputs::parse(QStringLiteral("A@40;B@80"))));
    audio.setAudioSource(QStringLiteral("SYN-MIC-2"));
    audio.startLevelReport();
    QCOMPARE(nextLevel(&audio), 80);

    // The reports are not restarted: a change of input takes effect while they run.
    audio.setAudioSource(QStringLiteral("SYN-MIC-1"));
    QCOMPARE(nextLevel(&audio), 40);

    // An input that is not there stands for the first one.
    audio.setAudioSource(QStringLiteral("SYN-MIC-7"));
    QCOMPARE(nextLevel(&audio), 40);
    audio.setAudioSource(QStringLiteral("SYN-MIC-2"));
    QCOMPARE(nextLevel(&audio), 80);
}

void TestAudio::unpluggedInputFallsBackToFirst()
{
    VelorAudioDeviceImpl audio(new SyntheticAudioInputs(SyntheticAudioInputs::parse(QStringLiteral("Desk@30"))));
    QSignalSpy changes(&audio, &VelorAudioDeviceIntf::audioSourcesChanged);

    // plug is static, yet the service already built sees the new input and signals the full list
    // of ids. takeFirst empties the spy, so the later count of 1 belongs to the unplugging alone.
    const QString lapel = SyntheticAudioInputs::plug(QStringLiteral("Lapel@70"));
    QCOMPARE(lapel, QStringLiteral("SYN-MIC-2"));
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes.takeFirst().first().value<QList<QString>>(), (QList<QString>{QStringLiteral("SYN-MIC-1"), lapel}));

    audio.setAudioSource(lapel);
    audio.startLevelReport();
    QCOMPARE(nextLevel(&audio), 70);

    QVERIFY(SyntheticAudioInputs::unplug(lapel));
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes.takeFirst().first().value<QList<QString>>(), QList<QString>{QStringLiteral("SYN-MIC-1")});
    QCOMPARE(nextLevel(&audio), 30);
    QVERIFY(!SyntheticAudioInputs::unplug(lapel));
    QCOMPARE(audio.audioSource(), lapel); // the choice stands for when it returns
}

void TestAudio::stopEndsTheReports()
{
    VelorAudioDeviceImpl audio(new SyntheticAudioInputs(SyntheticAudioInputs::parse(QStringLiteral("Desk@30"))));
    audio.startLevelReport();
    // A report must have arrived before the stop, or the silence afterwards would prove nothing.
    QVERIFY(nextLevel(&audio) >= 0);
    audio.stopLevelReport();
    QVERIFY(!audio.isLevelReportRunning());
    QSignalSpy reports(&audio, &VelorAudioDeviceIntf::audioLevelReported);
    // Three intervals without a report are enough to show that no further one is due.
    QVERIFY(!reports.wait(3 * VelorAudioDeviceIntf::LevelReportIntervalMs));
}

void TestAudio::sampleStream()
{
    VelorAudioDeviceImpl audio(new SyntheticAudioInputs(SyntheticAudioInputs::parse(QStringLiteral("A@25;B@60"))));
    std::unique_ptr<AudioCapture> stream = audio.openCapture(QStringLiteral("SYN-MIC-2"));
    QVERIFY(stream);
    QCOMPARE(stream->sourceId(), QStringLiteral("SYN-MIC-2"));
    QCOMPARE(stream->format().sampleFormat(), QAudioFormat::Int16);
    QCOMPARE(stream->format().sampleRate(), SyntheticAudioCapture::SampleRate);

    // A tenth of a second of audio arrives at the pace of a real input.
    const qint64 tenth = stream->format().bytesForDuration(100000);
    // bytesForDuration takes microseconds, so 100000 is a tenth of a second. The limit of five
    // seconds leaves room for a slow machine.
    QTRY_VERIFY_WITH_TIMEOUT(stream->bytesAvailable() >= tenth, 5000);
    char odd[3];
    // A frame is one 2 byte sample here, so a request for 3 bytes gets 2. Those 2 bytes are
    // subtracted from the amount expected below.
    QCOMPARE(stream->read(odd, 3), qint64(2)); // whole frames only
    const QByteArray audioData = stream->readAll();
    QVERIFY(audioData.size() >= tenth - 2);
    QCOMPARE(AudioSamples::peakLevel(audioData), 60u);

    // Unplugged: the stream closes; an empty id opens the first input.
    QVERIFY(SyntheticAudioInputs::unplug(QStringLiteral("SYN-MIC-2")));
    QVERIFY(!stream->isOpen());
    // Audio still waiting in the stream is given up when the input goes away, so nothing can be
    // read after the close.
    QCOMPARE(stream->bytesAvailable(), qint64(0));
    std::unique_ptr<AudioCapture> first = audio.openCapture(QString());
    QVERIFY(first);
    QCOMPARE(first->sourceId(), QStringLiteral("SYN-MIC-1"));
}

void TestAudio::noInputAtAll()
{
    // No backend and a backend without inputs must behave alike. The casts give both entries the
    // same type, which the braced list needs.
    for (AudioInputBackend* backend : {static_cast<AudioInputBackend*>(nullptr),
                                       static_cast<AudioInputBackend*>(new SyntheticAudioInputs({}))}) {
        VelorAudioDeviceImpl audio(backend);
        QVERIFY(audio.getAudioSources().isEmpty());
        QVERIFY(!audio.openCapture(QString()));
        audio.setAudioSource(QString());
        audio.startLevelReport();
        // Reports keep coming with level 0; nextLevel would give -1 if they had stopped.
        QCOMPARE(nextLevel(&audio), 0);
        audio.stopLevelReport();
    }
}

void TestAudio::sharedServiceLivesWhileHeld()
{
    VelorAudioDeviceIntf* first = acquireAudioDeviceImpl();
    VelorAudioDeviceIntf* second = acquireAudioDeviceImpl();
    QCOMPARE(first, second);
    QPointer<VelorAudioDeviceIntf> watch(first);
    // The first release leaves the object alive for the second holder. The last one destroys it at
    // once, since the pointer is checked without a return to the event loop.
    first->release();
    QVERIFY(watch);
    second->release();
    QVERIFY(!watch);
}

// No widgets are used, so a core application without a display is enough for the event loop.
QTEST_GUILESS_MAIN(TestAudio)
#include "tst_audio.moc"
