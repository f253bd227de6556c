// The broker between real processes: a second client runs in broker_peer.

#include "BrokerIniFormat.h"
#include "BrokerKeys.h"
#include "BrokerStore.h"
#include "VelorDataManager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <memory>

using VDM = VelorDataManager;

namespace {

// Generous: a loaded machine must not fail the test; the benchmark reports
// the real figures.
constexpr int WaitMs = 10000;

qint64 nowMicroseconds()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

QString peerProgram()
{
    return QString::fromLocal8Bit(qgetenv("BROKER_PEER"));
}

// Reads lines of `peer` until one starts with `prefix` (after the arrival
// time that listen lines carry, when `timed`).
QByteArray waitForLine(QProcess& peer, const QByteArray& prefix, bool timed, qint64* arrival = nullptr)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < WaitMs) {
        while (peer.canReadLine()) {
            QByteArray line = peer.readLine().trimmed();
            if (timed) {
                if (arrival)
                    *arrival = line.left(line.indexOf(' ')).toLongLong();
                line = line.mid(line.indexOf(' ') + 1);
            }
            if (line.startsWith(prefix))
                return line;
        }
        peer.waitForReadyRead(100);
    }
    return {};
}

void startPeer(QProcess& peer, const QStringList& arguments)
{
    peer.setProgram(peerProgram());
    peer.setArguments(arguments);
    peer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    peer.start();
    QVERIFY2(peer.waitForStarted(WaitMs), qPrintable(peer.errorString()));
}

} // namespace

class TestBrokerProcesses : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void valueSetHereReachesOtherProcess_data();
    void valueSetHereReachesOtherProcess();
    void valueSetElsewhereReachesThisProcess_data();
    void valueSetElsewhereReachesThisProcess();
    void interleavedWritesLoseNothing();
    void killedWriterLeavesLoadableStore();
    void choicesSurviveBusyWriters();
    void storeReadWhileReplacedKeepsChoices();
    void rereadWhileWritingKeepsOwnChoice();

private:
    std::unique_ptr<QTemporaryDir> m_config;
};

void TestBrokerProcesses::init()
{
    m_config = std::make_unique<QTemporaryDir>();
    QVERIFY(m_config->isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config->path())); // inherited by the peers
}

void TestBrokerProcesses::cleanup()
{
    m_config.reset();
}

void TestBrokerProcesses::valueSetHereReachesOtherProcess_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("language") << "language" << QByteArray("languageSettingChanged zh_TW");
    QTest::newRow("favourites") << "favourites" << QByteArray("favotiteDocCamsChanged 0A-00-00-00-00-01|0A-00-00-00-00-02");
    QTest::newRow("main camera") << "mainVision" << QByteArray("mainVisionChanged 1|0A-00-00-00-00-01");
    // Without a keyring (these tests have none) the other program learns of
    // the new password but has no copy of it: it served the setter's session.
    QTest::newRow("passcode") << "passcode" << QByteArray("visionPasscodeChanged 0A-00-00-00-00-01|");
    QTest::newRow("capture folder") << "captureFolder" << QByteArray("visionMediaSaveFolderChanged 1|/srv/pictures");
    QTest::newRow("flicker") << "flicker" << QByteArray("visionFlickerHzChanged 50");
}

void TestBrokerProcesses::valueSetHereReachesOtherProcess()
{
    QFETCH(QString, what);
    QFETCH(QByteArray, line);
    VDM dm {QString()};
    QProcess peer;
    startPeer(peer, {QStringLiteral("listen")});
    QCOMPARE(waitForLine(peer, "ready", false), QByteArray("ready"));

    const QByteArray signalName = line.left(line.indexOf(' '));
    QSignalSpy own(&dm, ("2" + signalName + (what == QLatin1String("language") ? "(QString)"
                                             : what == QLatin1String("favourites") ? "(QList<QString>)"
                                             : what == QLatin1String("mainVision") ? "(VelorDataManager::VISION_TYPE,QString)"
                                             : what == QLatin1String("passcode") ? "(QString,QString)"
                                             : what == QLatin1String("captureFolder") ? "(VelorDataManager::MEDIA_TYPE,QString)"
                                                                                      : "(int)"))
                             .constData());
    QVERIFY(own.isValid());

    const qint64 start = nowMicroseconds();
    int result = -1;
    if (what == QLatin1String("language"))
        result = dm.setVisionCurrentLang(QStringLiteral("zh_TW"));
    else if (what == QLatin1String("favourites"))
        result = dm.setFavotiteDocCams({QStringLiteral("0A-00-00-00-00-01"), QStringLiteral("0A-00-00-00-00-02")});
    else if (what == QLatin1String("mainVision"))
        result = dm.setMainVision(VDM::VISION_WIRELESS, QStringLiteral("0A-00-00-00-00-01"));
    else if (what == QLatin1String("passcode"))
        result = dm.setWifiVisionPasscode(QStringLiteral("0A-00-00-00-00-01"), QStringLiteral("s3cret"));
    else if (what == QLatin1String("captureFolder"))
        result = dm.setVisionCaptureData(QStringLiteral("C"), QStringLiteral("/srv/pictures"), true, false, QStringLiteral("jpg"), 0);
    else
        result = dm.setVisionFlickerHz(50);
    QCOMPARE(result, int(VDM::Ok));

    qint64 arrival = 0;
    QCOMPARE(waitForLine(peer, signalName, true, &arrival), line);
    QTRY_COMPARE(own.count(), 1);
    // Reported, not asserted: bench_platform_broker measures it properly.
    qInfo("arrived in the other process after %.1f ms", (arrival - start) / 1000.0);
    peer.kill();
    peer.waitForFinished(WaitMs);
}

void TestBrokerProcesses::valueSetElsewhereReachesThisProcess_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<QVariantList>("arguments");
    QTest::newRow("language") << "language" << "ja_JP" << QByteArray(SIGNAL(languageSettingChanged(QString)))
                              << QVariantList {QStringLiteral("ja_JP")};
    QTest::newRow("favourites") << "favourites" << "A,B" << QByteArray(SIGNAL(favotiteDocCamsChanged(QList<QString>)))
                                << QVariantList {QStringList {QStringLiteral("A"), QStringLiteral("B")}};
    QTest::newRow("main camera") << "mainVision" << "0A-00-00-00-00-09"
                                 << QByteArray(SIGNAL(mainVisionChanged(VelorDataManager::VISION_TYPE,QString)))
                                 << QVariantList {1, QStringLiteral("0A-00-00-00-00-09")};
    QTest::newRow("passcode") << "passcode" << "0A-00-00-00-00-09=pw" << QByteArray(SIGNAL(visionPasscodeChanged(QString,QString)))
                              << QVariantList {QStringLiteral("0A-00-00-00-00-09"), QString()};
    QTest::newRow("flicker") << "flicker" << "50" << QByteArray(SIGNAL(visionFlickerHzChanged(int))) << QVariantList {50};
}

void TestBrokerProcesses::valueSetElsewhereReachesThisProcess()
{
    QFETCH(QString, what);
    QFETCH(QString, value);
    QFETCH(QByteArray, signal);
    QFETCH(QVariantList, arguments);
    VDM dm {QString()};
    QSignalSpy spy(&dm, signal.constData());
    QVERIFY(spy.isValid());

    QProcess peer;
    startPeer(peer, {QStringLiteral("set"), what, value});
    QVERIFY(peer.waitForFinished(WaitMs));
    QCOMPARE(peer.exitCode(), 0);

    QVERIFY(spy.wait(WaitMs));
    QCOMPARE(spy.count(), 1);
    const QVariantList got = spy.first();
    QCOMPARE(got.size(), arguments.size());
    for (int i = 0; i < got.size(); ++i) {
        if (got[i].metaType() == arguments[i].metaType())
            QCOMPARE(got[i], arguments[i]);
        else
            QCOMPARE(got[i].toInt(), arguments[i].toInt()); // enumerations
    }
}

void TestBrokerProcesses::interleavedWritesLoseNothing()
{
    constexpr int Writes = 500;
    QProcess a;
    QProcess b;
    startPeer(a, {QStringLiteral("writes"), QStringLiteral("A"), QString::number(Writes)});
    startPeer(b, {QStringLiteral("writes"), QStringLiteral("B"), QString::number(Writes)});
    QCOMPARE(waitForLine(a, "ready", false), QByteArray("ready"));
    QCOMPARE(waitForLine(b, "ready", false), QByteArray("ready"));
    a.write("go\n");
    b.write("go\n");
    QVERIFY(a.waitForFinished(120000));
    QVERIFY(b.waitForFinished(120000));
    QCOMPARE(a.exitCode(), 0);
    QCOMPARE(b.exitCode(), 0);

    VDM dm {QString()};
    // The passwords themselves went to no keyring; each one's stamp is an
    // entry of one map in the file, which neither writer may have lost.
    QFile file(VDM::storePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QVariantMap stamps
        = BrokerIniFormat::parse(file.readAll()).contents.values.value(QStringLiteral("wifiVisionPasscodeStamps")).toMap();
    int missing = 0;
    for (const QString& tag : {QStringLiteral("A"), QStringLiteral("B")}) {
        for (int i = 0; i < Writes; i += 2) {
            if (stamps.value(QStringLiteral("%1-%2").arg(tag).arg(i)).toString().isEmpty())
                ++missing;
        }
    }
    QCOMPARE(missing, 0);
    QCOMPARE(dm.getVisionAutoAdjSettings(), Writes - 1);
    unsigned bitrate = 0;
    dm.getVisionWDCBitrate(&bitrate);
    QCOMPARE(bitrate, unsigned(Writes - 1));
}

void TestBrokerProcesses::killedWriterLeavesLoadableStore()
{
    const QString path = VDM::storePath();
    for (int round = 0; round < 5; ++round) {
        QProcess writer;
        startPeer(writer, {QStringLiteral("churn")});
        // Let it write a while, a different number of times each round.
        const int target = 10 + round * 7;
        int last = 0;
        QElapsedTimer clock;
        clock.start();
        while (last < target && clock.elapsed() < WaitMs) {
            if (!writer.canReadLine())
                writer.waitForReadyRead(100);
            while (writer.canReadLine())
                last = writer.readLine().trimmed().toInt();
        }
        QVERIFY(last >= target);
        writer.kill(); // SIGKILL: no clean-up of any kind
        QVERIFY(writer.waitForFinished(WaitMs));
        // Lines written before the kill.
        while (writer.canReadLine())
            last = writer.readLine().trimmed().toInt();

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const BrokerIniFormat::ParseResult parsed = BrokerIniFormat::parse(file.readAll());
        QVERIFY2(parsed.ok, qPrintable(parsed.error));

        VDM dm {QString()};
        const int stored = dm.getVisionAutoAdjSettings();
        QVERIFY2(stored == last || stored == last + 1,
                 qPrintable(QStringLiteral("stored %1, last reported %2").arg(stored).arg(last)));
        const QFileInfo store(path);
        QVERIFY(store.dir().entryList({store.fileName() + QStringLiteral(".corrupt-*")}).isEmpty());
        // A lock the killed writer may have held does not block the others.
        QCOMPARE(dm.setVisionFlickerHz(50 + round), int(VDM::Ok));
    }
}

void TestBrokerProcesses::choicesSurviveBusyWriters()
{
    // Two programs write settings without pause; the teacher switches the
    // language a hundred times meanwhile. Every choice is taken at once and
    // is what a program started afterwards reads.
    QProcess first, second;
    startPeer(first, {QStringLiteral("churn")});
    startPeer(second, {QStringLiteral("churn")});
    QVERIFY(!waitForLine(first, "1", false).isEmpty());
    QVERIFY(!waitForLine(second, "1", false).isEmpty());

    auto readByNewProgram = [] {
        QProcess reader;
        startPeer(reader, {QStringLiteral("get"), QStringLiteral("language")});
        reader.waitForFinished(WaitMs);
        return reader.readAllStandardOutput().trimmed();
    };
    const QStringList codes = {QStringLiteral("zh_TW"), QStringLiteral("ja_JP"), QStringLiteral("ru_RU"),
                               QStringLiteral("en_US")};
    {
        VDM dm {QString()};
        for (int i = 0; i < 100; ++i) {
            const QString code = codes.at(i % codes.size());
            QCOMPARE(dm.setVisionCurrentLang(code), int(VDM::Ok));
            QString now;
            dm.getVisionCurrentLang(now);
            QCOMPARE(now, code);
            if (i % 10 == 9) {
                QVERIFY(dm.flush());
                QCOMPARE(readByNewProgram(), code.toUtf8());
            }
        }
        // The last choice is written when the program ends, busy store or not.
    }
    QCOMPARE(readByNewProgram(), codes.at(99 % codes.size()).toUtf8());
    first.kill();
    second.kill();
    first.waitForFinished(WaitMs);
    second.waitForFinished(WaitMs);
}

void TestBrokerProcesses::storeReadWhileReplacedKeepsChoices()
{
    // A program that reads the store while others replace it (at its start,
    // or when told of a change) must read what is stored, never the
    // defaults: the lookup of a file being replaced can land on the old file
    // just as its last link goes. One read in a few thousand meets that
    // moment; this many find it within seconds.
    const QString path = VDM::storePath();
    {
        VDM dm {QString()};
        QCOMPARE(dm.setVisionCurrentLang(QStringLiteral("ru_RU")), int(VDM::Ok));
        QVERIFY(dm.flush());
    }
    QVERIFY(BrokerKeys::systemLanguage() != QLatin1String("ru_RU"));
    QProcess first, second;
    startPeer(first, {QStringLiteral("churn")});
    startPeer(second, {QStringLiteral("churn")});
    QVERIFY(!waitForLine(first, "1", false).isEmpty());
    QVERIFY(!waitForLine(second, "1", false).isEmpty());
    BrokerStore store(path);
    for (int read = 0; read < 30000; ++read) {
        store.reload();
        const QString language = store.value(QString::fromLatin1(BrokerKeys::Language)).toString();
        if (language != QLatin1String("ru_RU"))
            QFAIL(qPrintable(QStringLiteral("read %1 answered %2").arg(read).arg(language)));
    }
    first.kill();
    second.kill();
    first.waitForFinished(WaitMs);
    second.waitForFinished(WaitMs);
}

void TestBrokerProcesses::rereadWhileWritingKeepsOwnChoice()
{
    // The program reads the store again (another program changed it) while
    // its own writer replaces it: what it read may be older than its own
    // choice, which must still be what it answers.
    BrokerStore store(VDM::storePath());
    const QString key = QString::fromLatin1(BrokerKeys::Language);
    const QStringList codes = {QStringLiteral("zh_TW"), QStringLiteral("ja_JP"), QStringLiteral("ru_RU"),
                               QStringLiteral("en_US")};
    for (int i = 0; i < 2000; ++i) {
        const QString code = codes.at(i % codes.size());
        QVERIFY(store.write({{key, code}}));
        bool written = false;
        do {
            written = store.flush(0);
            store.reload();
            const QString now = store.value(key).toString();
            if (now != code)
                QFAIL(qPrintable(QStringLiteral("choice %1 %2 read back as %3").arg(i).arg(code, now)));
        } while (!written);
    }
}

QTEST_GUILESS_MAIN(TestBrokerProcesses)
#include "tst_broker_processes.moc"
