// The recorder helper program under a private Xvfb, driven through the same
// link Corvik2 uses: a few seconds of the screen recorded to a movie that
// plays (read back with libavformat) and is named to the client, a
// recording of one area of the screen, and the camera recording's state kept
// for every client (status, pause, the time label's stop).
#include "MovieProbe.h"
#include "PlatformUtils.h"
#include "Prerequisite.h"
#include "RecorderProtocol.h"
#include "ServiceAddress.h"
#include "VelorDataManager.h"
#include "VelorRecorderConnector.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {
// Paths handed to the file opener in this process. Both stops that make a movie clear it first, so
// first() is the movie just finished and not an earlier one.
QStringList opened;
// Stands in for the desktop's opener: it notes the path and reports success without launching a
// viewer.
bool recordOpen(const QString& path)
{
    opened << path;
    return true;
}
}

// Qt Test runs the slots in declaration order, and both tests share one helper process and one
// link. Each test therefore has to end with its recording stopped, or the next start could be
// refused.
class RecorderHelperTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void screenRecordingsToPlayableMovies();
    void cameraRecordingStateForEveryClient();

private:
    QProcess xvfb;
    QProcess helper;
    std::unique_ptr<QTemporaryDir> scratch;
    std::unique_ptr<VelorRecorderConnector> link;
    QString folder;
};

void RecorderHelperTest::initTestCase()
{
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
        SUITE_SKIP_MISSING("Xvfb is not installed (scripts/deps.sh)");
    setFileOpener(&recordOpen);
    scratch = std::make_unique<QTemporaryDir>();
    folder = scratch->filePath(QStringLiteral("Screen recordings"));
    // The folder and quality are stored before the helper starts; the screen test checks that its
    // movie lands in this folder.
    VelorDataManager broker{QString()};
    QTRY_VERIFY(broker.isReady());
    QCOMPARE(broker.setVisionRecordData(QStringLiteral("Screen"), folder, VelorDataManager::RECORD_QUALITY_LOW, false,
                                        0, QString(), 0),
             0);

    // Xvfb picks a free display and writes its number.
    xvfb.start(QStringLiteral("Xvfb"), {"-displayfd", "1", "-screen", "0", "800x600x24", "-nolisten", "tcp"});
    QVERIFY(xvfb.waitForStarted());
    // Waits for a whole line, since readLine() on a partial one could cut the display number
    // short.
    QTRY_VERIFY_WITH_TIMEOUT(xvfb.canReadLine(), 10000);
    const QString display = QString::fromLatin1(xvfb.readLine()).trimmed();
    QVERIFY(!display.isEmpty());

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // X display names start with a colon, so a printed 99 becomes ":99".
    env.insert(QStringLiteral("DISPLAY"), QLatin1Char(':') + display);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("KIRU_AUDIO_BACKEND"), QStringLiteral("none"));
    helper.setProcessEnvironment(env);
    helper.start(QStringLiteral(VELORRECORDER_PATH), {});
    QVERIFY(helper.waitForStarted());
    // A started process is not yet a listening one, so the link waits until the socket's path
    // exists.
    const QString socket = KiruTrellis::socketPathFor(RecorderProtocol::ServerName);
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(socket), 10000);

    link = std::make_unique<VelorRecorderConnector>(QStringLiteral(VELORRECORDER_PATH));
    QSignalSpy ready(link.get(), &VelorRecorderConnector::serverReady);
    link->launchServer();
    // wait() counts only signals that arrive after it is called, so serverReady has to come
    // through the event loop and not from inside launchServer().
    QVERIFY(ready.wait(5000));
}

void RecorderHelperTest::cleanupTestCase()
{
    // The client disconnects first, then the helper ends, and the X server it draws on goes last.
    // The state checks cover a setup that ended before a process was started.
    link.reset();
    if (helper.state() != QProcess::NotRunning) {
        helper.terminate();
        QVERIFY(helper.waitForFinished(10000));
        QCOMPARE(helper.exitCode(), 0);
    }
    if (xvfb.state() != QProcess::NotRunning) {
        xvfb.terminate();
        xvfb.waitForFinished(5000);
    }
}

void RecorderHelperTest::screenRecordingsToPlayableMovies()
{
    QSignalSpy screenStart(link.get(), &VelorRecorderConnector::triggerScreenRecordingStart);
    QSignalSpy screenStop(link.get(), &VelorRecorderConnector::triggerScreenRecordingStop);
    QSignalSpy status(link.get(), &VelorRecorderConnector::triggerRecordStatusChanged);
    QCOMPARE(link->startFullScreenRecording(), 0);
    QElapsedTimer clock;
    clock.start();
    QTRY_COMPARE(screenStart.size(), 1);
    QTRY_COMPARE(status.size(), 1);
    QCOMPARE(status.first().first().toBool(), true);
    // A second start while one records is refused.
    QVERIFY(link->startFullScreenRecording() != 0);
    QTest::qWait(2500);
    opened.clear();
    // The movie's length must lie between the times just before and just after the stop call, with
    // half a second of slack. With 2.6 s and 2.8 s, anything between 2.1 s and 3.3 s passes.
    const double before = clock.elapsed() / 1000.0;
    QCOMPARE(link->stopFullScreenRecording(QString()), 0);
    const double after = clock.elapsed() / 1000.0;
    QTRY_COMPARE(screenStop.size(), 1);
    QCOMPARE(opened.size(), 1);
    const MovieInfo whole = probeMovie(opened.first());
    QVERIFY(whole.opened);
    QCOMPARE(whole.videoCodec, QStringLiteral("h264"));
    // The 800x600 screen scaled to a width of 640 keeps its shape: 600 * 640 / 800 = 480.
    QCOMPARE(whole.size, QSize(640, 480));
    QVERIFY2(whole.seconds > before - 0.5 && whole.seconds < after + 0.5,
             qPrintable(QStringLiteral("%1 s, recorded %2 to %3 s").arg(whole.seconds).arg(before).arg(after)));
    QCOMPARE(whole.decodeErrors, 0);
    QVERIFY(QFileInfo(opened.first()).absolutePath() == QDir(folder).absolutePath());

    // One area of the screen (a screen of several).
    QCOMPARE(link->startMultiScreenRecording(0, 0, 400, 200), 0);
    QTest::qWait(1000);
    opened.clear();
    link->stopFullScreenRecording(QString());
    // No event loop runs between the stop and this check, so the path has to reach the opener
    // before the stop call returns.
    QCOMPARE(opened.size(), 1);
    const MovieInfo part = probeMovie(opened.first());
    // The recorded area sets the shape, not the screen: 400x200 at a width of 640 gives a height
    // of 200 * 640 / 400 = 320.
    QCOMPARE(part.size, QSize(640, 320));
    QCOMPARE(part.decodeErrors, 0);
    // Nothing recording: the stop names no movie.
    opened.clear();
    QCOMPARE(link->stopFullScreenRecording(QString()), 0);
    QVERIFY(opened.isEmpty());
}

// Commands go out on the shared link while signals and state are read on a second client, so a
// pass shows that the helper keeps the state and tells clients that did not ask.
void RecorderHelperTest::cameraRecordingStateForEveryClient()
{
    VelorRecorderConnector other(QStringLiteral(VELORRECORDER_PATH));
    QSignalSpy otherReady(&other, &VelorRecorderConnector::serverReady);
    other.launchServer();
    QVERIFY(otherReady.wait(5000));
    QSignalSpy status(&other, &VelorRecorderConnector::triggerRecordStatusChanged);
    QSignalSpy paused(&other, &VelorRecorderConnector::triggerPauseStatusChanged);
    QSignalSpy timerStop(&other, &VelorRecorderConnector::triggerStopTimer);

    QCOMPARE(link->startVisionRecording(), 0);
    QTRY_COMPARE(status.size(), 1);
    QCOMPARE(status.last().first().toBool(), true);
    // Just over a second, so that the whole seconds read below have reached at least 1.
    QTest::qWait(1100);
    // The start values are the opposite of what is expected, so an output that loadRecStatus()
    // leaves unwritten fails the checks on it.
    bool busyOne = true, busyTwo = true, isPaused = true, fourth = true, running = false;
    int h = -1, m = -1, s = -1;
    QVERIFY(other.loadRecStatus(busyOne, busyTwo, isPaused, fourth, h, m, s, running));
    QVERIFY(running && !isPaused && !busyOne && !busyTwo);
    QCOMPARE(h, 0);
    QCOMPARE(m, 0);
    QVERIFY(s >= 1);
    link->pauseRecording();
    QTRY_COMPARE(paused.size(), 1);
    QVERIFY(paused.first().first().toBool());
    QVERIFY(other.loadRecStatus(busyOne, busyTwo, isPaused, fourth, h, m, s, running));
    QVERIFY(isPaused);
    link->resumeRecording();
    link->stopRecording(QString());
    QTRY_COMPARE(timerStop.size(), 1);
    // One change for the start and one for the stop; pausing and resuming must not add to this
    // count.
    QTRY_COMPARE(status.size(), 2);
    QCOMPARE(status.last().first().toBool(), false);
    QVERIFY(other.loadRecStatus(busyOne, busyTwo, isPaused, fourth, h, m, s, running));
    QVERIFY(!running);
}

QTEST_MAIN(RecorderHelperTest)
#include "tst_recorderhelper.moc"
