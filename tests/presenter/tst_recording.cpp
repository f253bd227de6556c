// Camera recording in the presenter: the time label's text, pause and
// restart; the encoded size of each quality; the link to the recorder
// program (payloads byte by byte, the status reply, events and the movies it
// names); and the record page against the real recording engine and a
// recorder program played by the test: start, pause, resume, stop, the
// program's stop request, screen recordings on one and two screens, a
// missing program, a refused start, an engine error, a lost camera, and the
// microphone watch.
#include "DocCamFrameSource.h"
#include "LiveviewFakes.h"
#include "MovieProbe.h"
#include "PlatformUtils.h"
#include "PresenterFakes.h"
#include "RecordCtrlBase.h"
#include "RecorderTestServer.h"
#include "RecordingLauncher.h"
#include "RecordingPrompt.h"
#include "TimerBase.h"
#include "VelorDataManager.h"
#include "VelorRecorder.h"
#include "VelorRecorderConnector.h"
#include "VelorRecordingIntf.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using RecorderProtocol::RecordStatus;

namespace {
QStringList opened;
// Takes the place of the system's file opener once initTestCase() installs it. It logs the path
// and reports success, so a test can check which movies were opened, and how often, without a
// viewer starting. The list is shared by the whole file, which is why init() empties it.
bool recordOpen(const QString& path)
{
    opened << path;
    return true;
}

// Takes ints so that a list can mix characters with values above 127, such as 0xA0, which a braced
// list of char would reject as narrowing. Each value is cut to its low byte.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}
}

// Qt Test runs init() and cleanup() around each data row as well as each plain test, so no row
// sees the folder, settings or page of another. Tests of the link alone build their own server and
// connector; tests of the page call makePage(), which fills the remaining members.
class RecordingTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void timeLabel_data();
    void timeLabel();
    void timeLabelPausedAndResumed();
    void encodedSize_data();
    void encodedSize();

    void requestsAndTheirPayloads();
    void statusReply();
    void eventsFromTheProgram_data();
    void eventsFromTheProgram();
    void moviesTheProgramNames();
    void launchUnderWayStartsNothingTwice();

    void pageRecordsPausesAndStops();
    void programStopRequestSendsThePath_data();
    void programStopRequestSendsThePath();
    void statusAtConnection_data();
    void statusAtConnection();
    void recordingOfAnotherProgram();
    void screenRecordingRequests();
    void missingProgramRefusesScreenRecordingOnly();
    void recorderStartsAfterTheCameraOrWhenAsked_data();
    void recorderStartsAfterTheCameraOrWhenAsked();
    void refusedStartIsUndone();
    void engineErrorStopsOnceInTheGuiThread();
    void lostCameraEndsTheRecordingOnce();
    void noMicrophoneMutesAndDisablesSound();

private:
    void makePage(bool withServer = true, RecordCtrlBase::Services extra = {});
    void setRecording(const QString& folder, int quality, bool openAfter);

    std::unique_ptr<QTemporaryDir> scratch;
    std::unique_ptr<FakeCamera> camera;
    std::unique_ptr<FakeVisionMain> controller;
    std::unique_ptr<RecordingCameraBase> base;
    std::unique_ptr<RecordingPrompt> prompt;
    std::unique_ptr<RecorderTestServer> server;
    std::unique_ptr<VelorDataManager> broker;
    std::unique_ptr<QWidget> livePage;
    std::unique_ptr<RecordCtrlBase> page;
    QString folder;
};

void RecordingTest::initTestCase()
{
    setFileOpener(&recordOpen);
}

void RecordingTest::init()
{
    scratch = std::make_unique<QTemporaryDir>();
    folder = scratch->filePath(QStringLiteral("Videos"));
    camera = std::make_unique<FakeCamera>(QStringLiteral("Main"), QSize(640, 480));
    controller = std::make_unique<FakeVisionMain>();
    // The controller holds a bare pointer, so the camera has to outlive it; cleanup() releases
    // them in that order.
    controller->cameras[VisionMainIntf::MainCamera] = camera.get();
    base = std::make_unique<RecordingCameraBase>();
    prompt = std::make_unique<RecordingPrompt>();
    broker = std::make_unique<VelorDataManager>(QString());
    // The settings broker becomes ready some time after it is made. The wait keeps the event loop
    // running until then, before the first setting is written below.
    QTRY_VERIFY(broker->isReady());
    // The defaults the page tests build on: quality 2, which for the 640x480 camera keeps the
    // picture at 640x480, and no opening afterwards, so that opened stays empty unless a test asks
    // for it. The folder is not created here.
    setRecording(folder, 2, false);
    opened.clear();
}

void RecordingTest::cleanup()
{
    // The page goes first because it was given bare pointers to the controller, the camera base
    // and the live page. The scratch folder goes last, since settings and movies point into it
    // until then.
    page.reset();
    livePage.reset();
    server.reset();
    broker.reset();
    prompt.reset();
    base.reset();
    controller.reset();
    camera.reset();
    scratch.reset();
}

// Writes the settings through the broker, where 0 means accepted. Tests that need other values
// call it before makePage(). A failed comparison leaves just this helper, not the calling test.
void RecordingTest::setRecording(const QString& where, int quality, bool openAfter)
{
    QCOMPARE(broker->setVisionRecordData(QStringLiteral("Video"), where, VelorDataManager::RECORD_QUALITY(quality),
                                         openAfter, 0, QString(), 0),
             0);
}

// Builds the page on the fakes from init(). The server has to listen before the page exists so
// that the page's link finds it. With withServer false a test either has set up its own server
// beforehand or wants none.
void RecordingTest::makePage(bool withServer, RecordCtrlBase::Services services)
{
    if (withServer) {
        server = std::make_unique<RecorderTestServer>();
        QVERIFY(server->startListening());
    }
    livePage = std::make_unique<QWidget>();
    services.controller = controller.get();
    services.cameraBase = base.get();
    // A path with no file behind it keeps a real recorder from being started: without a server the
    // link ends in LaunchFailed. A path given by the caller is kept.
    if (services.recorderProgram.isEmpty())
        services.recorderProgram = scratch->filePath(QStringLiteral("no-recorder-here"));
    page = std::make_unique<RecordCtrlBase>(nullptr, livePage.get(), services);
    if (withServer)
        QTRY_COMPARE(page->connector()->state(), int(KiruTrellis::LocalConnector::Connected));
    // Checked without a wait, so the camera has to be usable as soon as the page is made, even
    // when no recorder is connected.
    QVERIFY(page->isCameraUsable());
}

// --- time label ---------------------------------------------------------------

void RecordingTest::timeLabel_data()
{
    QTest::addColumn<QList<int>>("start");
    QTest::addColumn<qint64>("elapsedMs");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("nextTickMs");
    // 3723 s is 1 * 3600 + 2 * 60 + 3. Minutes and seconds get two digits, hours are not padded.
    // The tick falls exactly on a second, so the next one is a full 1000 ms away.
    QTest::newRow("one hour, two minutes, three seconds") << QList<int>{0, 0, 0} << qint64(3723000)
                                                          << QStringLiteral(" 1:02:03") << 1000;
    QTest::newRow("59:59") << QList<int>{0, 0, 0} << qint64(3599000) << QStringLiteral(" 0:59:59") << 1000;
    QTest::newRow("one second later") << QList<int>{0, 0, 0} << qint64(3600000) << QStringLiteral(" 1:00:00")
                                      << 1000;
    // Hours neither wrap at 24 nor stop at two digits: 360000 s / 3600 = 100.
    QTest::newRow("100 hours") << QList<int>{0, 0, 0} << qint64(360000000) << QStringLiteral(" 100:00:00") << 1000;
    // The start values are added to the measured time: 90 s + 1 s = 91 s, shown as 0:01:31. This
    // is how a recording that was already running is taken over.
    QTest::newRow("restored at 0:01:30") << QList<int>{0, 1, 30} << qint64(1000) << QStringLiteral(" 0:01:31")
                                         << 1000;
    // Timers fire a little early or late: the tick shows the second it was
    // aimed at and aims the next one at the next whole second.
    QTest::newRow("tick 40 ms early") << QList<int>{0, 0, 0} << qint64(2960) << QStringLiteral(" 0:00:03") << 1040;
    // Second 3 has been reached and the next aim is 4000 ms: 4000 - 3030 = 970. The early row
    // above aims at the same point: 4000 - 2960 = 1040.
    QTest::newRow("tick 30 ms late") << QList<int>{0, 0, 0} << qint64(3030) << QStringLiteral(" 0:00:03") << 970;
    // 59950 ms counts as 60 s, and the carry into the minutes has to follow that rounding, or the
    // label would show 0:00:60. The next aim is 61000 ms, 1050 ms away.
    QTest::newRow("early at the minute") << QList<int>{0, 0, 0} << qint64(59950) << QStringLiteral(" 0:01:00")
                                         << 1050;
    // 400 ms before the third second is too far off to be a tick that came early, so the time is
    // cut to 2 s and the next tick aims at 3000 ms.
    QTest::newRow("between two seconds") << QList<int>{0, 0, 0} << qint64(2600) << QStringLiteral(" 0:00:02")
                                         << 400;
}

void RecordingTest::timeLabel()
{
    QFETCH(QList<int>, start);
    QFETCH(qint64, elapsedMs);
    QFETCH(QString, text);
    QFETCH(int, nextTickMs);
    // The label reads this variable through the lambda, so the test moves time by hand and calls
    // updateTime() itself instead of waiting. Starting at 5000 rather than 0 shows that time is
    // measured from startRecTimer(), not from the clock's zero.
    qint64 clock = 5000;
    TimerBase label(nullptr);
    label.setClock([&clock] { return clock; });
    QVERIFY(label.isHidden());
    label.startRecTimer(start[0], start[1], start[2]);
    QVERIFY(!label.isHidden());
    QVERIFY(label.isCounting());
    // Shown from the start, before the first tick.
    QCOMPARE(label.shownText(), TimerBase::format(start[0], start[1], start[2]));
    QCOMPARE(label.tickIntervalMs(), 1000);
    clock += elapsedMs;
    label.updateTime();
    QCOMPARE(label.shownText(), text);
    QCOMPARE(label.tickIntervalMs(), nextTickMs);
}

void RecordingTest::timeLabelPausedAndResumed()
{
    // Resumed in the middle of a second, the next tick comes at its end.
    qint64 clock = 0;
    TimerBase label(nullptr);
    label.setClock([&clock] { return clock; });
    label.startRecTimer(0, 0, 0);
    clock = 2000;
    label.updateTime();
    clock = 2600;
    label.pauseTimer(true);
    QVERIFY(!label.isCounting());
    QCOMPARE(label.shownText(), QStringLiteral(" 0:00:02"));
    // The 6400 ms spent paused must not count. The recording stands at 2600 ms, so on resuming 400
    // ms are left to the third second, and at clock 9400 the label has counted 2600 + 400 = 3000
    // ms.
    clock = 9000;
    label.pauseTimer(false);
    QCOMPARE(label.tickIntervalMs(), 400);
    clock = 9400;
    label.updateTime();
    QCOMPARE(label.shownText(), QStringLiteral(" 0:00:03"));
}

void RecordingTest::encodedSize_data()
{
    QTest::addColumn<QSize>("source");
    QTest::addColumn<int>("quality");
    QTest::addColumn<QSize>("encoded");
    // The quality picks the width, 1024, 800 or 640, and the height follows from the source's
    // shape: 1024 * 1080 / 1920 = 576.
    QTest::newRow("1080p high") << QSize(1920, 1080) << 0 << QSize(1024, 576);
    QTest::newRow("1080p medium") << QSize(1920, 1080) << 1 << QSize(800, 450);
    QTest::newRow("1080p low") << QSize(1920, 1080) << 2 << QSize(640, 360);
    QTest::newRow("XGA low") << QSize(1024, 768) << 2 << QSize(640, 480);
    // 1024 * 1023 / 1280 = 818.4; the fraction is dropped, and 818 is already even.
    QTest::newRow("818.4 truncated") << QSize(1280, 1023) << 0 << QSize(1024, 818);
    // 1024 * 1022 / 1280 = 817.6, cut to 817 and then raised to the next even number, 818.
    QTest::newRow("817 made even") << QSize(1280, 1022) << 0 << QSize(1024, 818);
    // A source without a size has no shape to scale by and would divide by zero, so the height
    // comes from 4:3: 1024 * 3 / 4 = 768.
    QTest::newRow("no size: 4:3") << QSize(0, 0) << 0 << QSize(1024, 768);
}

void RecordingTest::encodedSize()
{
    QFETCH(QSize, source);
    QFETCH(int, quality);
    QFETCH(QSize, encoded);
    QCOMPARE(VelorRecorder::encodedSize(QRect(QPoint(0, 0), source), quality), encoded);
}

// --- the link -------------------------------------------------------------------

void RecordingTest::requestsAndTheirPayloads()
{
    RecorderTestServer recorder;
    QVERIFY(recorder.startListening());
    // No file exists at this path, so the link can become ready just by connecting to the server
    // that is already listening.
    VelorRecorderConnector link(scratch->filePath(QStringLiteral("absent")));
    // The spy has to be in place before launchServer(), or a signal sent during that call would be
    // missed.
    QSignalSpy ready(&link, &VelorRecorderConnector::serverReady);
    link.launchServer();
    QVERIFY(ready.wait(3000));

    QCOMPARE(link.startFullScreenRecording(), 0);
    QCOMPARE(link.startMultiScreenRecording(1440, 0, 1920, 1080), 0);
    QCOMPARE(link.startVisionRecording(), 0);
    QCOMPARE(link.pauseRecording(), 0);
    QCOMPARE(link.resumeRecording(), 0);
    QCOMPARE(link.stopRecording(QStringLiteral("/v/a.mov")), 0);
    // In QDataStream's format a null string is written with the length 0xFFFFFFFF. This call
    // passes a null string, so the connector has to turn it into an empty one before sending; the
    // last check below looks at the bytes.
    QCOMPARE(link.stopRecording(QString()), 0);
    const QList<RecorderTestServer::Received> got = recorder.received();
    // The list is read without a wait, so each request must have reached the recorder by the time
    // its call returned. The size is checked first because the at() calls below need seven
    // entries.
    QCOMPARE(got.size(), 7);
    QCOMPARE(got.at(0).message, quint16(0x6000));
    QVERIFY(got.at(0).payload.isEmpty());
    // The integers in the payload that follows take four bytes each, high byte first: 1440 is
    // 0x05A0, 1920 is 0x0780 and 1080 is 0x0438.
    QCOMPARE(got.at(1).message, quint16(0x6007));
    // QString "test" (length 8 in bytes, UTF-16 big-endian), then four ints.
    QCOMPARE(got.at(1).payload, bytes({0, 0, 0, 8, 0, 't', 0, 'e', 0, 's', 0, 't', 0, 0, 0x05, 0xA0, 0, 0, 0, 0, 0, 0,
                                       0x07, 0x80, 0, 0, 0x04, 0x38}));
    QCOMPARE(got.at(2).message, quint16(0x6100));
    QCOMPARE(got.at(3).message, quint16(0x6102));
    QCOMPARE(got.at(4).message, quint16(0x6103));
    QCOMPARE(got.at(5).message, quint16(0x6101));
    // Eight characters at two bytes each give the length 16; the length counts bytes, not
    // characters.
    QCOMPARE(got.at(5).payload, bytes({0, 0, 0, 16, 0, '/', 0, 'v', 0, '/', 0, 'a', 0, '.', 0, 'm', 0, 'o', 0, 'v'}));
    // An empty path is an empty string, not a null one.
    QCOMPARE(got.at(6).payload, bytes({0, 0, 0, 0}));
}

void RecordingTest::statusReply()
{
    RecorderTestServer recorder;
    QVERIFY(recorder.startListening());
    VelorRecorderConnector link(scratch->filePath(QStringLiteral("absent")));
    link.launchServer();
    QTRY_COMPARE(link.state(), int(KiruTrellis::LocalConnector::Connected));
    RecordStatus status;
    status.busyTwo = true;
    status.paused = true;
    status.hours = 1;
    status.minutes = 2;
    status.seconds = 3;
    status.visionRecording = true;
    // The outputs start with values the reply does not hold, f as true and the times as 7, so that
    // an output left alone can be told from one that was written.
    bool a = false, b = false, p = false, f = true, running = false;
    int h = 7, m = 7, s = 7;
    // With a result other than Ok the call returns false and must leave the caller's variables as
    // they were, although the reply carries a full status. The same status is then sent again with
    // Ok and has to arrive field by field.
    recorder.setStatus(0xA021, status);
    QVERIFY(!link.loadRecStatus(a, b, p, f, h, m, s, running));
    QCOMPARE(QList<int>({h, m, s}), QList<int>({7, 7, 7}));
    QVERIFY(f && !running);
    recorder.setStatus(KiruTrellis::Result::Ok, status);
    QVERIFY(link.loadRecStatus(a, b, p, f, h, m, s, running));
    QVERIFY(!a && b && p && !f && running);
    QCOMPARE(QList<int>({h, m, s}), QList<int>({1, 2, 3}));
}

void RecordingTest::eventsFromTheProgram_data()
{
    QTest::addColumn<int>("event");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QString>("expected");
    using namespace RecorderProtocol;
    QTest::newRow("screen recording on") << int(ScreenRecordingStatus) << encodeBool(true)
                                         << QStringLiteral("screen start");
    QTest::newRow("screen recording off") << int(ScreenRecordingStatus) << encodeBool(false)
                                          << QStringLiteral("screen stop");
    QTest::newRow("recording status") << int(RecordingStatus) << encodeBool(true) << QStringLiteral("status 1");
    // The event carries whether the timer still runs, so true produces no signal and false stops
    // the label. An empty expected text means that no signal may come.
    QTest::newRow("timer still running") << int(StoppedTimer) << encodeBool(true) << QString();
    QTest::newRow("timer stopped") << int(StoppedTimer) << encodeBool(false) << QStringLiteral("stop timer");
    QTest::newRow("stop request, empty") << int(StopRecordingRequest) << QByteArray() << QStringLiteral("stop");
    QTest::newRow("pause request") << int(PauseRecordingRequest) << encodeBool(true) << QStringLiteral("pause 1");
    QTest::newRow("pause status") << int(PauseStatus) << encodeBool(false) << QStringLiteral("paused 0");
    QTest::newRow("screen recording failed") << int(ScreenRecordingFailed) << encodeInt(FailureCancelled)
                                             << QStringLiteral("failed 2");
    // An event without a handler has to be dropped without upsetting the link: the marker sent
    // after it must still arrive.
    QTest::newRow("unknown event") << 0x7087 << encodeBool(true) << QString();
    // A missing value must not be read as false, which would report a recording that ended; the
    // event is ignored instead.
    QTest::newRow("bool event without its value") << int(RecordingStatus) << QByteArray() << QString();
}

void RecordingTest::eventsFromTheProgram()
{
    QFETCH(int, event);
    QFETCH(QByteArray, payload);
    QFETCH(QString, expected);
    RecorderTestServer recorder;
    QVERIFY(recorder.startListening());
    VelorRecorderConnector link(scratch->filePath(QStringLiteral("absent")));
    link.launchServer();
    QTRY_COMPARE(link.state(), int(KiruTrellis::LocalConnector::Connected));
    // Each signal adds a text of its own, with its argument where it has one. Comparing the whole
    // list at the end therefore catches a wrong signal, a wrong value and a signal too many.
    QStringList seen;
    connect(&link, &VelorRecorderConnector::triggerScreenRecordingStart, this, [&] { seen << "screen start"; });
    connect(&link, &VelorRecorderConnector::triggerScreenRecordingStop, this, [&] { seen << "screen stop"; });
    connect(&link, &VelorRecorderConnector::triggerRecordStatusChanged, this,
            [&](bool on) { seen << QStringLiteral("status %1").arg(on); });
    connect(&link, &VelorRecorderConnector::triggerStopTimer, this, [&] { seen << "stop timer"; });
    connect(&link, &VelorRecorderConnector::stopRecRequest, this, [&] { seen << "stop"; });
    connect(&link, &VelorRecorderConnector::pauseRecRequest, this,
            [&](bool on) { seen << QStringLiteral("pause %1").arg(on); });
    connect(&link, &VelorRecorderConnector::triggerPauseStatusChanged, this,
            [&](bool on) { seen << QStringLiteral("paused %1").arg(on); });
    connect(&link, &VelorRecorderConnector::triggerScreenRecordingFailed, this,
            [&](int reason) { seen << QStringLiteral("failed %1").arg(reason); });
    recorder.send(quint16(event), payload);
    // A marker event behind it tells when the first has been handled.
    recorder.send(RecorderProtocol::PauseStatus, RecorderProtocol::encodeBool(true));
    // This relies on events being handled in the order they were sent. The marker's text, "paused
    // 1", differs from what each row expects, the pause row giving "paused 0", so removing it
    // cannot hide a result.
    QTRY_VERIFY(seen.contains(QStringLiteral("paused 1")));
    seen.removeAll(QStringLiteral("paused 1"));
    QCOMPARE(seen, expected.isEmpty() ? QStringList() : QStringList{expected});
}

void RecordingTest::moviesTheProgramNames()
{
    RecorderTestServer recorder;
    QVERIFY(recorder.startListening());
    VelorRecorderConnector link(scratch->filePath(QStringLiteral("absent")));
    link.launchServer();
    QTRY_COMPARE(link.state(), int(KiruTrellis::LocalConnector::Connected));
    // The file stays empty: whether a movie is opened depends on its name and on its being there,
    // not on its contents.
    const QString movie = scratch->filePath(QStringLiteral("screen.mov"));
    QFile file(movie);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const QString notMovie = scratch->filePath(QStringLiteral("script.sh"));
    QFile other(notMovie);
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.close();

    recorder.setScreenMovie(QString());
    QCOMPARE(link.stopFullScreenRecording(QString()), 0);
    QVERIFY(opened.isEmpty());
    // Three names that must not be opened: an existing file that is no movie, a movie that does
    // not exist, and a relative path. Each comes by both routes, in the reply to the stop request
    // and in an OpenUrl event.
    for (const QString& named : {notMovie, scratch->filePath(QStringLiteral("gone.mov")), QStringLiteral("rel.mov")}) {
        recorder.setScreenMovie(named);
        link.stopFullScreenRecording(QString());
        recorder.send(RecorderProtocol::OpenUrl, RecorderProtocol::encodeString(named));
    }
    recorder.setScreenMovie(movie);
    link.stopFullScreenRecording(QString());
    // Checked without a wait, because the stop call handles the reply before it returns. The two
    // refused groups must have left nothing in the list.
    QCOMPARE(opened, QStringList{movie});
    recorder.send(RecorderProtocol::OpenUrl, RecorderProtocol::encodeString(movie));
    QTRY_COMPARE(opened.size(), 2);

    // A second link leaves the shared dispatch table as it was.
    VelorRecorderConnector second{QString()};
    // The eight are the seven kinds of event in the rows of eventsFromTheProgram_data() and
    // OpenUrl. A table that grew with each new link would show more.
    QCOMPARE(VelorRecorderProxy::handledEvents().size(), 8);
}

void RecordingTest::launchUnderWayStartsNothingTwice()
{
    RecordingLauncher launcher;
    const QString program = scratch->filePath(QStringLiteral("velorrecorder"));
    QFile file(program);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // With an executable file at the path the link goes to Launching and stays there, since no
    // server ever answers. A path without a file would end in LaunchFailed, and the second call
    // would then not meet a launch under way.
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    VelorRecorderConnector link(program);
    link.launchServer();
    link.launchServer();
    QCOMPARE(launcher.calls.size(), 1);
    QCOMPARE(link.state(), int(KiruTrellis::LocalConnector::Launching));
}

// --- the record page ------------------------------------------------------------

void RecordingTest::pageRecordsPausesAndStops()
{
    makePage();
    QSignalSpy started(page.get(), &StageRecordPage::recordingStarted);
    QSignalSpy timerStarts(page.get(), &StageRecordPage::startRecTimer);
    QSignalSpy timerPauses(page.get(), &StageRecordPage::pauseTimer);
    // Drops what was exchanged while connecting, such as the status query, so that the message
    // lists below begin with the click.
    server->clear();
    page->btnRecordStop->click();
    QVERIFY(page->btnRecordStop->isChecked());
    QCOMPARE(page->btnRecordStop->toolTip(), QStringLiteral("Stop"));
    QCOMPARE(started.size(), 1);
    QVERIFY(base->isRecording());
    QVERIFY(page->recorder()->isRecording());
    QVERIFY(page->frameSource()->isVisionEnabled());
    QCOMPARE(server->messages(), QList<quint16>{0x6100});
    // The program confirms: the time label starts and pause can be used.
    server->send(RecorderProtocol::RecordingStatus, RecorderProtocol::encodeBool(true));
    QTRY_COMPARE(timerStarts.size(), 1);
    QVERIFY(page->btnPause->isEnabled());

    // About half a second is recorded before the pause and another half after it. The movie must
    // be longer than 0.5 s, which takes both parts, so a resume that did not record would show.
    QTest::qWait(500);
    page->btnPause->click();
    QCOMPARE(timerPauses.last().first().toBool(), true);
    page->btnPause->click();
    QCOMPARE(timerPauses.last().first().toBool(), false);
    QTest::qWait(500);
    page->btnRecordStop->click();
    QVERIFY(!page->btnRecordStop->isChecked());
    QCOMPARE(page->btnRecordStop->toolTip(), QStringLiteral("Record"));
    QVERIFY(!base->isRecording());
    QVERIFY(!page->frameSource()->isVisionEnabled());
    // One message for each click, in order: start, pause, resume, stop. The whole list is
    // compared, so a repeated or extra request fails too.
    QCOMPARE(server->messages(), (QList<quint16>{0x6100, 0x6102, 0x6103, 0x6101}));
    // A user's stop names no path; the movie is on disk all the same.
    QCOMPARE(server->received().last().payload, RecorderProtocol::encodeString(QString()));
    const QStringList movies = QDir(folder).entryList({QStringLiteral("*.mov")}, QDir::Files);
    // Pausing must not split the recording: both parts end up in one file.
    QCOMPARE(movies.size(), 1);
    const MovieInfo movie = probeMovie(QDir(folder).filePath(movies.first()));
    QCOMPARE(movie.size, QSize(640, 480));
    QVERIFY2(movie.seconds > 0.5, qPrintable(QString::number(movie.seconds)));
    QCOMPARE(movie.decodeErrors, 0);
    QVERIFY(opened.isEmpty());
}

void RecordingTest::programStopRequestSendsThePath_data()
{
    QTest::addColumn<bool>("openAfter");
    QTest::newRow("open after recording") << true;
    QTest::newRow("not opened") << false;
}

void RecordingTest::programStopRequestSendsThePath()
{
    QFETCH(bool, openAfter);
    setRecording(folder, 2, openAfter);
    makePage();
    page->btnRecordStop->click();
    QVERIFY(page->recorder()->isRecording());
    server->clear();
    server->send(RecorderProtocol::StopRecordingRequest, QByteArray());
    QTRY_VERIFY(!page->recorder()->isRecording());
    QVERIFY(!page->btnRecordStop->isChecked());
    QVERIFY(!base->isRecording());
    // The program asked for the stop itself, yet it still has to be told once that the recording
    // has ended.
    QTRY_COMPARE(server->messages(), QList<quint16>{0x6101});
    QString sent;
    RecorderProtocol::decodeString(server->received().first().payload, &sent);
    // With the setting on, the page opens the movie once and names the same path to the program.
    // With it off, nothing is opened and the path sent is empty, although the recording was saved.
    if (openAfter) {
        QVERIFY(sent.endsWith(QLatin1String(".mov")));
        QCOMPARE(opened, QStringList{sent});
    } else {
        QVERIFY(sent.isEmpty());
        QVERIFY(opened.isEmpty());
    }
}

void RecordingTest::statusAtConnection_data()
{
    QTest::addColumn<bool>("busy");
    QTest::addColumn<bool>("running");
    QTest::addColumn<bool>("recordChecked");
    QTest::addColumn<bool>("recordEnabled");
    QTest::addColumn<bool>("pauseEnabled");
    QTest::addColumn<bool>("soundEnabled");
    QTest::newRow("nothing running") << false << false << false << true << false << true;
    QTest::newRow("a camera recording running") << false << true << true << true << true << true;
    QTest::newRow("the program is busy") << true << false << false << false << false << false;
}

void RecordingTest::statusAtConnection()
{
    QFETCH(bool, busy);
    QFETCH(bool, running);
    QFETCH(bool, recordChecked);
    QFETCH(bool, recordEnabled);
    QFETCH(bool, pauseEnabled);
    QFETCH(bool, soundEnabled);
    // The server is made here and not by makePage(), because the status has to be in place before
    // the page connects and asks for it.
    server = std::make_unique<RecorderTestServer>();
    RecordStatus status;
    status.busyOne = busy;
    status.visionRecording = running;
    status.paused = running;
    status.minutes = 4;
    server->setStatus(KiruTrellis::Result::Ok, status);
    QVERIFY(server->startListening());
    makePage(false);
    QTRY_COMPARE(page->connector()->state(), int(KiruTrellis::LocalConnector::Connected));
    QTRY_VERIFY(server->messages().contains(0x3001));
    // The query reaching the server does not mean its reply has been applied, so the first button
    // is waited for. The others are set from the same reply and are compared directly.
    QTRY_COMPARE(page->btnRecordStop->isChecked(), recordChecked);
    QCOMPARE(page->btnRecordStop->isEnabled(), recordEnabled);
    QCOMPARE(page->btnPause->isEnabled(), pauseEnabled);
    QCOMPARE(page->btnSound->isEnabled(), soundEnabled);
    QCOMPARE(page->btnPause->isChecked(), running);
    bool recording = false, paused = false;
    int h = 0, m = 0, s = 0;
    page->getVisionRecordingStatus(recording, paused, h, m, s);
    QCOMPARE(recording, running);
    // The minutes come through in each row, even when no recording runs: the page hands on the
    // times of the status as they are.
    QCOMPARE(m, 4);
}

void RecordingTest::recordingOfAnotherProgram()
{
    makePage();
    QSignalSpy timerStarts(page.get(), &StageRecordPage::startRecTimer);
    // The page has not been clicked, so this recording belongs to someone else. Record and sound
    // are locked and the time label stays off, whereas in pageRecordsPausesAndStops() the same
    // event starts the label.
    server->send(RecorderProtocol::RecordingStatus, RecorderProtocol::encodeBool(true));
    QTRY_VERIFY(!page->btnRecordStop->isEnabled());
    QVERIFY(!page->btnSound->isEnabled());
    QCOMPARE(timerStarts.size(), 0);
    server->send(RecorderProtocol::ScreenRecordingStatus, RecorderProtocol::encodeBool(true));
    QTRY_VERIFY(!page->btnPause->isEnabled());
    server->send(RecorderProtocol::RecordingStatus, RecorderProtocol::encodeBool(false));
    QTRY_VERIFY(page->btnRecordStop->isEnabled());
    QVERIFY(page->btnSound->isEnabled());
}

void RecordingTest::screenRecordingRequests()
{
    QList<QRect> screens = {QRect(0, 0, 1440, 900)};
    RecordCtrlBase::Services services;
    // The list is captured by reference, so assigning to screens later changes what the page sees
    // without a new page.
    services.screens = [&screens] { return screens; };
    makePage(true, services);
    page->move(100, 100);
    server->clear();
    page->startFullScreenRecording();
    QCOMPARE(server->messages(), QList<quint16>{0x6000});

    // Two screens: the one that holds the page's centre.
    screens = {QRect(0, 0, 1440, 900), QRect(1440, 0, 1920, 1080)};
    server->clear();
    page->startFullScreenRecording();
    QCOMPARE(server->messages(), QList<quint16>{0x6007});
    QCOMPARE(server->received().first().payload, RecorderProtocol::encodeScreenArea(0, 0, 1440, 900));
    // The left edge at 1500 is past the first screen's 1440 columns, so the centre lies on the
    // second screen and its area is sent, offset included.
    page->move(1500, 100);
    server->clear();
    page->startFullScreenRecording();
    QCOMPARE(server->received().first().payload, RecorderProtocol::encodeScreenArea(1440, 0, 1920, 1080));
    // The centre is on neither screen, so there is no area to record and no request goes out.
    page->move(-5000, -5000);
    server->clear();
    page->startFullScreenRecording();
    QVERIFY(server->messages().isEmpty());

    // While a recording of the program runs, the request stops it.
    page->btnRecordStop->setEnabled(false);
    page->startFullScreenRecording();
    QCOMPARE(server->messages(), QList<quint16>{0x6001});
    QCOMPARE(server->received().first().payload, RecorderProtocol::encodeString(QString()));
    QVERIFY(prompt->asked.isEmpty());
}

void RecordingTest::missingProgramRefusesScreenRecordingOnly()
{
    RecordingLauncher launcher;
    makePage(false);
    QTRY_COMPARE(page->connector()->state(), int(KiruTrellis::LocalConnector::LaunchFailed));
    page->startFullScreenRecording();
    QCOMPARE(prompt->asked.size(), 1);
    QVERIFY(prompt->asked.first().message.text.contains(scratch->filePath(QStringLiteral("no-recorder-here"))));
    // The camera recording goes on without the program, its time label too.
    QSignalSpy timerStarts(page.get(), &StageRecordPage::startRecTimer);
    QSignalSpy timerStops(page.get(), &StageRecordPage::stopTimer);
    page->btnRecordStop->click();
    QVERIFY(page->recorder()->isRecording());
    // Counted right after the click: with no program to confirm the start, the page has to start
    // the label itself instead of waiting for an event.
    QCOMPARE(timerStarts.size(), 1);
    QTest::qWait(300);
    page->btnRecordStop->click();
    QVERIFY(!page->recorder()->isRecording());
    QCOMPARE(timerStops.size(), 1);
    QCOMPARE(QDir(folder).entryList({QStringLiteral("*.mov")}, QDir::Files).size(), 1);
}

// The page does not start the recorder program while it is made (the first
// picture comes first), but soon after the camera is usable, and at once
// when something needs it; never twice.
void RecordingTest::recorderStartsAfterTheCameraOrWhenAsked_data()
{
    QTest::addColumn<QString>("request");
    QTest::newRow("nothing asked") << QString();
    QTest::newRow("screen recording") << QStringLiteral("screen");
    QTest::newRow("camera recording") << QStringLiteral("camera");
}

void RecordingTest::recorderStartsAfterTheCameraOrWhenAsked()
{
    QFETCH(QString, request);
    RecordingLauncher launcher;
    makePage(false);
    QCOMPARE(page->connector()->state(), int(KiruTrellis::LocalConnector::NotConnected));
    if (request == QLatin1String("screen"))
        page->startFullScreenRecording();
    else if (request == QLatin1String("camera"))
        page->btnRecordStop->click();
    // A request launches the program within the call itself, so the failure is visible without a
    // wait. In the row that asks for nothing, the state changes later, when the delay after the
    // camera has passed.
    if (!request.isEmpty())
        QCOMPARE(page->connector()->state(), int(KiruTrellis::LocalConnector::LaunchFailed));
    QTRY_COMPARE(page->connector()->state(), int(KiruTrellis::LocalConnector::LaunchFailed));
    // The delay passing starts nothing again.
    page->connector()->setState(KiruTrellis::LocalConnector::NotConnected);
    // The state was set back by hand, so a second launch would show as LaunchFailed again. The
    // wait runs 200 ms past the page's own delay to let a leftover timer fire.
    QTest::qWait(RecordCtrlBase::RecorderLaunchAfterCameraMs + 200);
    QCOMPARE(page->connector()->state(), int(KiruTrellis::LocalConnector::NotConnected));
    // The camera row leaves a recording running, which is ended before cleanup(). The check
    // matters because in the other rows the same click would start one.
    if (page->recorder()->isRecording())
        page->btnRecordStop->click();
}

void RecordingTest::refusedStartIsUndone()
{
    // The recording folder is a file: the engine refuses.
    QFile blocker(folder);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    makePage();
    server->clear();
    page->btnRecordStop->click();
    QVERIFY(!page->btnRecordStop->isChecked());
    QVERIFY(!page->recorder()->isRecording());
    QVERIFY(!base->isRecording());
    QVERIFY(!page->frameSource()->isVisionEnabled());
    // The program is told of the start before the engine is tried, so a refusal has to be followed
    // by a stop message, or the program would go on believing that a recording runs.
    QCOMPARE(server->messages(), (QList<quint16>{0x6100, 0x6101}));
    QCOMPARE(prompt->asked.size(), 1);
    QCOMPARE(prompt->asked.first().message.text, QStringLiteral("The directory does not exist."));
}

void RecordingTest::engineErrorStopsOnceInTheGuiThread()
{
    makePage();
    int stops = 0;
    bool inGuiThread = false;
    connect(page->recorder(), &VelorRecorder::stopRecRequest, this, [&] {
        ++stops;
        inGuiThread = QThread::currentThread() == qApp->thread();
    });
    page->btnRecordStop->click();
    QVERIFY(page->recorder()->isRecording());
    QTest::qWait(300);
    // The recording is already under way when its folder disappears, so the engine has to notice
    // by itself. The wait below gives it up to five seconds.
    QVERIFY(QDir(folder).removeRecursively());
    QTRY_VERIFY_WITH_TIMEOUT(!page->recorder()->isRecording(), 5000);
    QCOMPARE(stops, 1);
    QVERIFY(inGuiThread);
    QVERIFY(!page->btnRecordStop->isChecked());
    QVERIFY(!base->isRecording());
    QCOMPARE(prompt->asked.size(), 1);
    QCOMPARE(prompt->asked.first().message.text, QStringLiteral("The directory does not exist."));
    // Leaves time for the error to be reported again; a second report must not bring up a second
    // message.
    QTest::qWait(1200);
    QCOMPARE(prompt->asked.size(), 1);
}

void RecordingTest::lostCameraEndsTheRecordingOnce()
{
    makePage();
    page->btnRecordStop->click();
    QVERIFY(page->recorder()->isRecording());
    // The camera disconnecting alone leaves the recording running.
    emit base->cameraDisconnected(camera->getCameraId());
    QVERIFY(page->recorder()->isRecording());
    server->clear();
    // The page is told through a signal of the camera base and ends its recording before this call
    // returns, so the checks below need no wait.
    base->stopRecording(); // the camera base ends it: visionRecordAborted()
    QVERIFY(!page->recorder()->isRecording());
    QCOMPARE(server->messages(), QList<quint16>{0x6101});
    QCOMPARE(prompt->asked.size(), 1);
    // The signal comes again after the recording has ended. The page has to ignore it, or the user
    // would get the same message twice.
    emit base->visionRecordAborted();
    QCOMPARE(prompt->asked.size(), 1);
}

void RecordingTest::noMicrophoneMutesAndDisablesSound()
{
    makePage();
    QVERIFY(page->btnSound->isEnabled());
    // Sound starts out usable and is switched off later by the microphone watch, hence the wait. A
    // checked button means muted, and the recorder has to agree with it.
    QTRY_VERIFY_WITH_TIMEOUT(!page->btnSound->isEnabled(), 2500);
    QVERIFY(page->btnSound->isChecked());
    QVERIFY(page->recorder()->isMute());
}

// Supplies main() with the application object that widgets and timers need. The moc output is
// included below because a class with Q_OBJECT is defined in this source file rather than in a
// header.
QTEST_MAIN(RecordingTest)
#include "tst_recording.moc"
