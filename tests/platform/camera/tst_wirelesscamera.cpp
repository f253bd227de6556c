// The wireless backend against the camera simulator on 127.0.0.1: discovery,
// search by address, passwords, ownership, take-over, renaming, new
// addresses, broken streams, garbage and a simulator that goes away.
#include "CameraConstants.h"
#include "KiruCameraObject.h"
#include "KiruVisionCameraBaseImpl.h"
#include "LogSystem.h"
#include "MemoryLogger.h"
#include "WirelessCamera.h"
#include "WirelessCameraBackend.h"
#include "WirelessCameraSimulator.h"
#include "WirelessControlChannel.h"
#include "WirelessSimulatorProcess.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

using namespace KiruCamera;

namespace {

// The simulator is given these ids in its plans, and the cameras must carry them unchanged, upper
// case included.
const QString FirstId = QStringLiteral("02:4B:00:00:00:01");
const QString SecondId = QStringLiteral("02:4B:00:00:00:02");
// cleanup() searches the log for this text, so it should stay unusual; a common word could turn up
// in an innocent line and fail the test.
const QString Password = QStringLiteral("s3cret-Pass");

using Simulator = WirelessSimulatorProcess;

// Ends the test process with a message when the guarded call has not
// returned within its own deadline: a hang fails instead of stalling the run.
class HangWatch
{
public:
    // The thread starts within the initializer list and keeps the pointer, so the text must
    // outlive the watch. A string literal does.
    HangWatch(int ms, const char* what)
        : m_thread([this, ms, what] {
            std::unique_lock<std::mutex> lock(m_mutex);
            // The condition is tested before waiting and after each wake-up, so neither a finish
            // before the thread got going nor a spurious wake-up is mistaken for a hang. False
            // means the time ran out with m_done still unset.
            if (!m_wake.wait_for(lock, std::chrono::milliseconds(ms), [this] { return m_done; })) {
                // The guarded call blocks the test's own thread, so no test macro could report the
                // hang from there. Writing to stderr and aborting works from this thread.
                std::fprintf(stderr, "FAIL: %s did not return within %d ms\n", what, ms);
                std::abort();
            }
        })
    {
    }
    ~HangWatch()
    {
        {
            // The flag is set under the mutex so that the watching thread cannot miss it between
            // testing the condition and going to sleep.
            std::lock_guard<std::mutex> lock(m_mutex);
            m_done = true;
        }
        m_wake.notify_one();
        // Joined here because the thread uses the mutex and the condition variable, which are
        // destroyed right after this body.
        m_thread.join();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_done = false;
    // Must stay the last member. Members are built in order of declaration, and the thread uses
    // the other three as soon as it starts.
    std::thread m_thread;
};

// Looks through the wireless cameras as they are at this moment and gives null if the id is not
// among them; found() is the variant that waits.
CameraObjectIntf* cameraWithId(KiruVisionCameraBase* base, const QString& id)
{
    for (CameraObjectIntf* c : base->getCameraList(KindWirelessCamera))
        if (c->getCameraId() == id)
            return c;
    return nullptr;
}

} // namespace

// Each test gets fresh simulator cameras from init(), but builds its engine itself through
// engine(), because some need discovery off and some need no engine at all.
class TestWirelessCamera : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void discoveryFindsCameras();
    void searchByAddress_data();
    void searchByAddress();
    void passwordDecidesTheStream();
    void lateAnswerIsTakenByTheNextStart();
    void cameraHeldByAnotherComputer();
    void takeOverByAnotherPresenter();
    void renameAndNewAddress();
    void firmwareOffersAreAnnouncedOnce();
    void missingWirelessChoiceIsAskedOnce();
    void brokenStreamIsReported();
    void garbageEndsOnlyThatCamera();
    void simulatorGoneMidStream();
    void requestEndsAtItsDeadline_data();
    void requestEndsAtItsDeadline();
    void stalledStreamIsReported();
    void chatteringCameraIsDropped();
    void discoveryIsCapped();
    void simulatorShutsDownWithClientsConnected();

private:
    // An engine over the wireless backend, discovering through the simulator.
    KiruVisionCameraBaseImpl* engine(bool discover)
    {
        // The discovery port is chosen at run time and asked of the simulator, so m_sim must have
        // been started before this is called.
        QStringList targets;
        if (discover)
            targets << QStringLiteral("127.0.0.1:%1").arg(m_sim->port(QStringLiteral("port")));
        else
            targets << QStringLiteral("127.0.0.1:9"); // nobody answers there
        // The backend ends up as a child of the engine, where discoveryFindsCameras() looks it up.
        // The pointer kept here is a borrowed one and must not be used after the engine is
        // released.
        m_backend = new WirelessCameraBackend(targets);
        m_engine = new KiruVisionCameraBaseImpl({m_backend});
        return m_engine;
    }
    // The camera once detected; the test fails on the null it gives after 10 s.
    CameraObjectIntf* found(const QString& id)
    {
        // Asking the list again and again, instead of waiting for a signal, also finds a camera
        // that was detected before this call. qWait() keeps the event loop running, without which
        // no answer would be handled.
        QDeadlineTimer deadline(10000);
        while (!cameraWithId(m_engine, id) && !deadline.hasExpired())
            QTest::qWait(10);
        CameraObjectIntf* camera = cameraWithId(m_engine, id);
        // qFatal() ends the whole test process, so callers need not check for null. QVERIFY is no
        // use here, as it returns from its own function without a value.
        if (!camera)
            qFatal("camera %s not found", qPrintable(id));
        return camera;
    }

    Simulator* m_sim = nullptr;
    KiruVisionCameraBaseImpl* m_engine = nullptr;
    WirelessCameraBackend* m_backend = nullptr;
    // One logger serves all tests in turn, so cleanup() has to empty it or lines of one test would
    // count in the next.
    MemoryLogger m_log;
};

void TestWirelessCamera::init()
{
    // These cases want the camera's answer within the call, however busy the
    // machine; the late-answer case sets its own wait.
    WirelessCamera::setStreamReplyWait(WirelessControlChannel::ReplyTimeoutMs);
    // The log is running before the simulator and the engine exist, so the password check in
    // cleanup() also covers what is written while cameras are being found.
    LogSystem::getSysLogSystem()->setLogger(&m_log);
    LogSystem::getSysLogSystem()->setLogLevel(7);
    LogSystem::getSysLogSystem()->startLog();
    m_sim = new Simulator;
    // A plan is a comma-separated list of settings for one camera. The first needs a password and
    // is free, the second needs none but is already held by somebody else.
    QVERIFY(m_sim->startAndRecord({QStringLiteral("id=%1,name=Room One,password=%2,fps=15").arg(FirstId, Password),
                                   QStringLiteral("id=%1,name=Room Two,owner=other").arg(SecondId)}));
}

void TestWirelessCamera::cleanup()
{
    // Tests that use the control channel alone build no engine. Where there is one it goes before
    // the simulator, so that its cameras do not first see their connections break.
    if (m_engine)
        m_engine->release();
    // Reset so that a following test without an engine does not release the same one again.
    m_engine = nullptr;
    delete m_sim;
    m_sim = nullptr;
    // Printed before the checks and the clear() below, while the lines are still there.
    if (QTest::currentTestFailed())
        qInfo().noquote() << "camera log:\n" << m_log.lines().join(QLatin1Char('\n'));
    // No password may reach the log, whatever the test did.
    for (const QString& line : m_log.lines())
        QVERIFY2(!line.contains(Password), qPrintable(line));
    LogSystem::getSysLogSystem()->stopLog();
    // The log system is shared by the whole process and would otherwise keep a pointer to a member
    // of this object.
    LogSystem::getSysLogSystem()->setLogger(nullptr);
    m_log.clear();
}

void TestWirelessCamera::discoveryFindsCameras()
{
    KiruVisionCameraBaseImpl* base = engine(true);
    // Connected after the engine is built, yet nothing is missed: answers are handled in the event
    // loop, which first runs in the wait below.
    QSignalSpy detected(base, &KiruVisionCameraBase::cameraDetected);
    QTRY_COMPARE_WITH_TIMEOUT(base->getCameraList(KindWirelessCamera).size(), 2, 10000);
    QCOMPARE(detected.size(), 2);
    CameraObjectIntf* first = cameraWithId(base, FirstId);
    QVERIFY(first);
    QCOMPARE(first->getCameraType(), int(KindWirelessCamera));
    QCOMPARE(first->getCameraName(), QStringLiteral("Room One"));
    // The password does not show in the status. A free camera counts as one that may stream, and
    // the password is judged when a stream is started.
    QCOMPARE(first->getOwnStatus(), int(OwnMayStream));
    QCOMPARE(first->getConnectStatus(), int(ConnectFree));
    QCOMPARE(cameraWithId(base, SecondId)->getCameraName(), QStringLiteral("Room Two"));

    // A second discovery round adds nothing.
    qobject_cast<WirelessCameraBackend*>(base->findChild<WirelessCameraBackend*>())->discover();
    // That nothing happens cannot be waited for, so a fixed time is given in which a second
    // detection would have shown up.
    QTest::qWait(300);
    QCOMPARE(detected.size(), 2);
}

void TestWirelessCamera::searchByAddress_data()
{
    QTest::addColumn<QString>("address"); // %1: the first camera's control port
    QTest::addColumn<bool>("found");
    QTest::newRow("address and port") << "127.0.0.1:%1" << true;
    QTest::newRow("nobody listening") << "127.0.0.1:1" << false;
    QTest::newRow("not an address") << "not-an-address" << false;
    // Ports end at 65535, so this has to be refused when the text is read. Like the other failures
    // it still gives one result signal.
    QTest::newRow("bad port") << "127.0.0.1:99999" << false;
}

void TestWirelessCamera::searchByAddress()
{
    QFETCH(QString, address);
    QFETCH(bool, found);
    // With discovery aimed at a dead port, a camera that turns up can have come only from the
    // search.
    KiruVisionCameraBaseImpl* base = engine(false);
    QSignalSpy result(base, &KiruVisionCameraBase::searchByIpResult);
    QSignalSpy detected(base, &KiruVisionCameraBase::cameraDetected);
    // The port is not known when the table is built, so it is filled in here. Rows without the
    // placeholder are passed as they are, since arg() warns when it finds nothing to replace.
    base->searchCameraByIp(address.contains(QLatin1String("%1")) ? address.arg(m_sim->port(QStringLiteral("control"), FirstId))
                                                                 : address);
    QTRY_COMPARE_WITH_TIMEOUT(result.size(), 1, 10000);
    QCOMPARE(result[0][0].toBool(), found);
    // The answer names the camera that answered.
    QCOMPARE(result[0][1].toString(), found ? FirstId : QString());
    // Checked without waiting: by the time the result is announced, the camera must already have
    // been detected.
    QCOMPARE(detected.size(), found ? 1 : 0);
    if (found) {
        QCOMPARE(detected[0][0].value<CameraObjectIntf*>()->getCameraId(), FirstId);
        // Searched again while known: found, named, not detected twice.
        base->searchCameraByIp(address.arg(m_sim->port(QStringLiteral("control"), FirstId)));
        QTRY_COMPARE_WITH_TIMEOUT(result.size(), 2, 10000);
        QCOMPARE(result[1][1].toString(), FirstId);
        QCOMPARE(detected.size(), 1);
    }
}

void TestWirelessCamera::passwordDecidesTheStream()
{
    engine(true);
    CameraObjectIntf* camera = found(FirstId);
    QSignalSpy failed(camera, &CameraObjectIntf::wirelessCameraPasswordFailed);
    // Listens on the engine, not the camera, so it also shows that the engine passes the camera's
    // signal on.
    QSignalSpy connected(m_engine, &KiruVisionCameraBase::cameraConnected);

    camera->setPasscode(QStringLiteral("wrong"));
    // The refusal is returned by the call itself because init() allows the full reply time. With a
    // shorter wait the answer would be StartTryLater.
    QCOMPARE(camera->startStreaming(), int(StartPasswordFailed));
    QCOMPARE(failed.size(), 1);
    QCOMPARE(failed[0][0].toString(), FirstId);
    QVERIFY(!camera->isOccupied());

    camera->setPasscode(Password);
    QCOMPARE(camera->startStreaming(), int(StartOk));
    QVERIFY(camera->isOccupied());
    // The refused start must not count as a connection, so the total is 1 and not 2.
    QTRY_COMPARE_WITH_TIMEOUT(connected.size(), 1, 10000);
    QImage frame;
    QCOMPARE(camera->getCurrentImage(frame), 0);
    QCOMPARE(frame.size(), QSize(640, 480));
    QCOMPARE(camera->getConnectStatus(), int(ConnectConnected));
    camera->setBitrate(1300234); // answered in order, nothing breaks
    camera->enableTextModeNoiseReduction();

    camera->stopStreaming();
    QCOMPARE(camera->getConnectStatus(), int(ConnectFree));
    // No setPasscode() in between: stopping ends the stream but must keep the passcode that
    // worked.
    QCOMPARE(camera->startStreaming(), int(StartOk)); // again, same password
}

void TestWirelessCamera::lateAnswerIsTakenByTheNextStart()
{
    engine(true);
    CameraObjectIntf* camera = found(FirstId);
    QSignalSpy failed(camera, &CameraObjectIntf::wirelessCameraPasswordFailed);
    // No wait at all: every answer comes after startStreaming returned.
    WirelessCamera::setStreamReplyWait(0);
    // Starts again, as the controller's retries do, until the answer is there.
    const auto startWhenAnswered = [camera] {
        int result = StartTryLater;
        const QDeadlineTimer deadline(10000);
        while (result == StartTryLater && !deadline.hasExpired()) {
            // The reply is read while the event loop runs here. Calling startStreaming() in a
            // tight loop would not let it in.
            QTest::qWait(10);
            result = camera->startStreaming();
        }
        return result;
    };

    camera->setPasscode(QStringLiteral("wrong"));
    QCOMPARE(camera->startStreaming(), int(StartTryLater));
    // A start repeated while the answer is outstanding must not send a second request, or the
    // refusal would be reported twice and the count of 1 below would fail.
    QCOMPARE(camera->startStreaming(), int(StartTryLater)); // asked once, still waiting
    // The refusal arrives in the event loop and is the next start's answer.
    QCOMPARE(startWhenAnswered(), int(StartPasswordFailed));
    QCOMPARE(failed.size(), 1);
    QVERIFY(!camera->isOccupied());

    camera->setPasscode(Password);
    QCOMPARE(camera->startStreaming(), int(StartTryLater));
    QCOMPARE(startWhenAnswered(), int(StartOk));
    QVERIFY(camera->isOccupied());
    QImage frame;
    // StartOk means the camera granted the stream; the first picture arrives some time later.
    QTRY_COMPARE_WITH_TIMEOUT(camera->getCurrentImage(frame), 0, 10000);
    camera->stopStreaming();

    // A grant that arrives while nobody waits is the next start's, at once.
    QCOMPARE(camera->startStreaming(), int(StartTryLater));
    // Lets the event loop take in the grant while no start is being called. The answer has to be
    // kept until the start below asks for it.
    QTest::qWait(200);
    WirelessCamera::setStreamReplyWait(WirelessControlChannel::ReplyTimeoutMs);
    QCOMPARE(camera->startStreaming(), int(StartOk));
    QVERIFY(camera->isOccupied());
}

void TestWirelessCamera::cameraHeldByAnotherComputer()
{
    engine(true);
    CameraObjectIntf* camera = found(SecondId);
    // The owner in the plan makes the camera visible but not usable, and a start is refused with
    // StartFailed, not with the password answer.
    QCOMPARE(camera->getOwnStatus(), int(OwnHeldByOther));
    QCOMPARE(camera->getConnectStatus(), int(ConnectOccupied));
    QCOMPARE(camera->startStreaming(), int(StartFailed));

    // This signal reports more than a new address: here it tells that the camera has become free,
    // and the status is already up to date when it is seen.
    QSignalSpy changed(camera, &CameraObjectIntf::padlensIPChange);
    QVERIFY(m_sim->command(QStringLiteral("free ") + SecondId));
    QTRY_COMPARE(changed.size(), 1);
    QCOMPARE(camera->getOwnStatus(), int(OwnMayStream));
    QCOMPARE(camera->startStreaming(), int(StartOk));
}

void TestWirelessCamera::takeOverByAnotherPresenter()
{
    engine(true);
    CameraObjectIntf* camera = found(FirstId);
    camera->setPasscode(Password);
    QCOMPARE(camera->startStreaming(), int(StartOk));
    QTRY_VERIFY_WITH_TIMEOUT(camera->isConnected(), 10000);
    // The spies are set up once the stream is running, so they count what the take-over causes and
    // nothing from the start.
    QSignalSpy stolen(camera, &CameraObjectIntf::wifiCameraIsStealed);
    QSignalSpy disconnected(camera, &CameraObjectIntf::cameraDisconnected);

    QVERIFY(m_sim->command(QStringLiteral("steal ") + FirstId));
    QTRY_COMPARE(stolen.size(), 1);
    QCOMPARE(stolen[0][0].toString(), FirstId);
    // No second wait: losing the camera and the disconnection must be reported in the same go.
    QCOMPARE(disconnected.size(), 1);
    QVERIFY(!camera->isOccupied());
    QCOMPARE(camera->getOwnStatus(), int(OwnHeldByOther));
    QCOMPARE(camera->getConnectStatus(), int(ConnectOccupied));
}

void TestWirelessCamera::renameAndNewAddress()
{
    engine(true);
    CameraObjectIntf* camera = found(FirstId);
    QSignalSpy renamed(camera, &CameraObjectIntf::padlensNameChange);
    QSignalSpy moved(camera, &CameraObjectIntf::padlensIPChange);
    QSignalSpy removed(m_engine, &KiruVisionCameraBase::cameraRemoved);

    // The new name contains a blank, so the rest of the command after the id is the name.
    QVERIFY(m_sim->command(QStringLiteral("rename %1 Library Desk").arg(FirstId)));
    QTRY_COMPARE(renamed.size(), 1);
    QCOMPARE(camera->getCameraName(), QStringLiteral("Library Desk"));

    QVERIFY(m_sim->command(QStringLiteral("readdress ") + FirstId));
    QTRY_COMPARE(moved.size(), 1);
    // Reached again at the new address: streaming works, nothing was removed.
    camera->setPasscode(Password);
    // The macro calls startStreaming() again until it succeeds, as the first tries may fall into
    // the reconnection. It may also call it once more afterwards, so starting a camera that
    // already streams has to answer StartOk too.
    QTRY_COMPARE_WITH_TIMEOUT(camera->startStreaming(), int(StartOk), 10000);
    QCOMPARE(removed.size(), 0);
}

// A newer firmware offered, in the greeting or later as an event, is
// announced once a run for each camera and version.
void TestWirelessCamera::firmwareOffersAreAnnouncedOnce()
{
    // The simulator from init() offers no firmware, so it is replaced. This has to happen before
    // engine() is called, which reads the discovery port of the running simulator.
    delete m_sim;
    m_sim = new Simulator;
    // The first camera runs 2.0 and greets with an offer of 2.1. The second already runs 2.1 and
    // offers nothing, so one announcement is due.
    QVERIFY(m_sim->startAndRecord({QStringLiteral("id=%1,name=Room One,firmware=2.0,update=2.1").arg(FirstId),
                                   QStringLiteral("id=%1,name=Room Two,firmware=2.1").arg(SecondId)}));
    KiruVisionCameraBaseImpl* base = engine(true);
    QSignalSpy offered(base, &KiruVisionCameraBase::newWDCFwAvailable);
    // The firmware versions are asked of WirelessCamera itself, so the general camera pointer is
    // cast and checked before use.
    auto* first = dynamic_cast<WirelessCamera*>(found(FirstId));
    auto* second = dynamic_cast<WirelessCamera*>(found(SecondId));
    QVERIFY(first && second);
    QTRY_COMPARE(offered.size(), 1);
    QCOMPARE(first->firmwareVersion(), QStringLiteral("2.0"));
    QCOMPARE(first->offeredFirmware(), QStringLiteral("2.1"));
    QCOMPARE(second->firmwareVersion(), QStringLiteral("2.1"));
    QVERIFY(second->offeredFirmware().isEmpty());

    // Greeting again at a new address with the same offer: nothing new.
    QSignalSpy moved(first, &CameraObjectIntf::padlensIPChange);
    QVERIFY(m_sim->command(QStringLiteral("readdress ") + FirstId));
    QTRY_COMPARE(moved.size(), 1);
    // The change of address is seen first; this leaves time for a repeated announcement that would
    // wrongly raise the count.
    QTest::qWait(300);
    QCOMPARE(offered.size(), 1);

    // Offers made while connected; the same one twice counts once.
    QVERIFY(m_sim->command(QStringLiteral("offer %1 2.2").arg(SecondId)));
    // The count goes 1 for 2.1 on the first camera, 2 for 2.2 on the second, still 2 for the same
    // offer repeated, and 3 for 2.3 on the first.
    QTRY_COMPARE(offered.size(), 2);
    QCOMPARE(second->offeredFirmware(), QStringLiteral("2.2"));
    QVERIFY(m_sim->command(QStringLiteral("offer %1 2.2").arg(SecondId)));
    QVERIFY(m_sim->command(QStringLiteral("offer %1 2.3").arg(FirstId)));
    QTRY_COMPARE(offered.size(), 3);
    QTest::qWait(300);
    QCOMPARE(offered.size(), 3);
}

// The main camera is to be a wireless one and none is named: asked for once
// a wireless camera is present, and again only after a choice was made.
void TestWirelessCamera::missingWirelessChoiceIsAskedOnce()
{
    KiruVisionCameraBaseImpl* base = engine(true);
    QSignalSpy asked(base, &KiruVisionCameraBase::haveNoUserPreferPadlens);
    // Set before a camera has been found, so the question has to be held back until one is there.
    base->setWirelessChoicePending(true);
    found(FirstId);
    found(SecondId);
    // Two cameras have been found by now, but the question belongs to the missing choice and not
    // to each camera.
    QCOMPARE(asked.size(), 1);
    // Setting the same state again is no change and must not ask again; it takes the step through
    // false below to allow that.
    base->setWirelessChoicePending(true);
    QCOMPARE(asked.size(), 1);
    base->setWirelessChoicePending(false); // a camera was chosen
    base->setWirelessChoicePending(true);  // and "none" again
    QCOMPARE(asked.size(), 2);

    // Without a wireless camera present nothing is asked.
    KiruVisionCameraBaseImpl quiet({});
    QSignalSpy silent(&quiet, &KiruVisionCameraBase::haveNoUserPreferPadlens);
    quiet.setWirelessChoicePending(true);
    QCOMPARE(silent.size(), 0);
}

void TestWirelessCamera::brokenStreamIsReported()
{
    engine(true);
    CameraObjectIntf* camera = found(FirstId);
    camera->setPasscode(Password);
    QCOMPARE(camera->startStreaming(), int(StartOk));
    QTRY_VERIFY_WITH_TIMEOUT(camera->isConnected(), 10000);
    QSignalSpy aborted(camera, &CameraObjectIntf::cameraStreamingAborted);
    QVERIFY(m_sim->command(QStringLiteral("abort ") + FirstId));
    QTRY_COMPARE_WITH_TIMEOUT(aborted.size(), 1, 10000);
    QVERIFY(!camera->isOccupied());
    // With null the call just tells whether there is a picture: -1 for none, 0 when there is one.
    // The last frame of a broken stream must not be handed out.
    QCOMPARE(camera->getCurrentImage(nullptr), -1);
}

void TestWirelessCamera::garbageEndsOnlyThatCamera()
{
    engine(true);
    found(FirstId);
    found(SecondId);
    QSignalSpy removed(m_engine, &KiruVisionCameraBase::cameraRemoved);
    QVERIFY(m_sim->command(QStringLiteral("garbage ") + SecondId));
    // The connection is dropped; the camera answers the reconnection with a
    // greeting again, so it stays or comes back, and the other is untouched.
    QTest::qWait(500);
    // The pointer is fetched anew after the wait instead of keeping the one from found(), since
    // the removal of cameras is what is being tested.
    QVERIFY(cameraWithId(m_engine, FirstId));
    CameraObjectIntf* first = cameraWithId(m_engine, FirstId);
    first->setPasscode(Password);
    QCOMPARE(first->startStreaming(), int(StartOk));
    // An empty list passes as well: the second camera may have stayed. What must not appear here
    // is the first one.
    for (const auto& args : removed)
        QCOMPARE(args[0].value<CameraObjectIntf*>()->getCameraId(), SecondId);
    // Shows that the bad data really was received and rejected; without this the test would pass
    // even if nothing had been sent.
    QVERIFY(m_log.lines().join(QLatin1Char('\n')).contains(QLatin1String("malformed line")));
}

void TestWirelessCamera::simulatorGoneMidStream()
{
    engine(true);
    CameraObjectIntf* camera = found(FirstId);
    camera->setPasscode(Password);
    QCOMPARE(camera->startStreaming(), int(StartOk));
    QTRY_VERIFY_WITH_TIMEOUT(camera->isConnected(), 10000);
    // Holds the camera beyond its removal from the engine, so that the pointer can still be
    // compared and released at the end.
    camera->incRef();
    QSignalSpy aborted(camera, &CameraObjectIntf::cameraStreamingAborted);
    QSignalSpy removed(m_engine, &KiruVisionCameraBase::cameraRemoved);

    m_sim->kill();
    QTRY_COMPARE_WITH_TIMEOUT(aborted.size(), 1, 10000);
    // Both cameras lived in the killed process, so both have to go, the idle one too. The longer
    // time leaves room for attempts to reconnect before a camera is given up.
    QTRY_VERIFY_WITH_TIMEOUT(removed.size() == 2, 15000);
    bool sawFirst = false;
    for (const auto& args : removed)
        sawFirst |= args[0].value<CameraObjectIntf*>() == camera;
    QVERIFY(sawFirst);
    QVERIFY(m_engine->getCameraList(KindAllCameras).isEmpty());
    // Gives back the reference taken above; without it the camera would stay alive after the
    // engine.
    camera->release();
}


void TestWirelessCamera::requestEndsAtItsDeadline_data()
{
    QTest::addColumn<QString>("misbehaviour");
    // In both rows something does arrive, but not the full reply. A timeout that started afresh
    // with each piece of data would never end in the second row, so the limit has to cover the
    // whole request.
    QTest::newRow("reply split and never finished") << QStringLiteral("halfreply");
    QTest::newRow("events without end, no reply") << QStringLiteral("flood");
}

void TestWirelessCamera::requestEndsAtItsDeadline()
{
    QFETCH(QString, misbehaviour);
    // The channel is used directly, without engine or camera, so that the time measured is that of
    // request() alone.
    WirelessControlChannel channel;
    QSignalSpy greeted(&channel, &WirelessControlChannel::helloReceived);
    channel.connectTo(QStringLiteral("127.0.0.1"), m_sim->port(QStringLiteral("control"), FirstId));
    QTRY_COMPARE_WITH_TIMEOUT(greeted.size(), 1, 10000);
    QVERIFY(m_sim->command(misbehaviour + QLatin1Char(' ') + FirstId));
    // Let the flood reach us before the request.
    if (misbehaviour == QLatin1String("flood")) {
        // Waiting for a first event makes sure the flood is under way; otherwise the request might
        // be over before it began.
        QSignalSpy events(&channel, &WirelessControlChannel::eventReceived);
        QTRY_VERIFY_WITH_TIMEOUT(events.size() > 0, 10000);
    }
    // A hundred times the 300 ms given to the request, so a slow machine does not set it off.
    // Declared after the channel, it is destroyed first, which ends the watch before the channel
    // is torn down.
    const HangWatch watch(30000, "WirelessControlChannel::request");
    QVERIFY(!channel.request("PING", {}, 300));
}

void TestWirelessCamera::stalledStreamIsReported()
{
    engine(true);
    CameraObjectIntf* camera = found(FirstId);
    camera->setPasscode(Password);
    QCOMPARE(camera->startStreaming(), int(StartOk));
    QTRY_VERIFY_WITH_TIMEOUT(camera->isConnected(), 10000);
    // Being connected is not enough here. A picture must have been seen, so that the abort below
    // is due to pictures that stopped and not to a stream that never began.
    QTRY_VERIFY_WITH_TIMEOUT(camera->getCurrentImage(nullptr) == 0, 10000); // pictures flow
    QSignalSpy aborted(camera, &CameraObjectIntf::cameraStreamingAborted);
    QVERIFY(m_sim->command(QStringLiteral("stall ") + FirstId));
    // The time limit is longer than for a broken stream, as silence is recognised only after
    // waiting for a while.
    QTRY_COMPARE_WITH_TIMEOUT(aborted.size(), 1, 15000);
    QVERIFY(!camera->isOccupied());
}

void TestWirelessCamera::chatteringCameraIsDropped()
{
    engine(true);
    found(FirstId);
    CameraObjectIntf* chatterer = found(SecondId);
    QSignalSpy removed(m_engine, &KiruVisionCameraBase::cameraRemoved);
    QVERIFY(m_sim->command(QStringLiteral("chatter ") + SecondId));
    // Each reconnection greets and breaks the protocol at once: after the
    // attempts the camera is gone, not reconnected for ever.
    QTRY_COMPARE_WITH_TIMEOUT(removed.size(), 1, 20000);
    // Compared by address and not by id, to make sure that the object removed is the one found
    // before.
    QCOMPARE(removed[0][0].value<CameraObjectIntf*>(), chatterer);
    QVERIFY(cameraWithId(m_engine, FirstId));
    QTRY_VERIFY_WITH_TIMEOUT(m_log.lines().join(QLatin1Char('\n')).contains(QLatin1String("ignored for a while")), 5000);
    // Its discovery answers are ignored now.
    QSignalSpy detected(m_engine, &KiruVisionCameraBase::cameraDetected);
    // Asks for answers explicitly instead of waiting for the next round, and the wait after it
    // gives the ignored camera time to reappear if it could.
    m_backend->discover();
    QTest::qWait(300);
    QCOMPARE(detected.size(), 0);
    QVERIFY(!cameraWithId(m_engine, SecondId));
}

void TestWirelessCamera::discoveryIsCapped()
{
    // One machine answering for more cameras than one address may hold.
    delete m_sim;
    m_sim = new Simulator;
    QStringList plans;
    // Taken from the constant, so the test still goes over the limit when the limit is changed.
    const int many = WirelessCameraBackend::MaxCamerasPerAddress + 8;
    // The number becomes the last two hexadecimal digits of the id: 10 gives 0a, then 0A, and the
    // plan reads id=02:4B:00:00:01:0A,name=Cam 0A. One arg() fills both places. Two digits suffice
    // up to 256 cameras.
    for (int i = 0; i < many; ++i)
        plans << QStringLiteral("id=02:4B:00:00:01:%1,name=Cam %1")
                     .arg(QStringLiteral("%1").arg(i, 2, 16, QLatin1Char('0')).toUpper());
    QVERIFY(m_sim->startAndRecord(plans));
    engine(true);
    // The message proves that answers beyond the limit have come in. Without it the count below
    // could fit merely because the rest were still on their way.
    QTRY_VERIFY_WITH_TIMEOUT(m_log.lines().join(QLatin1Char('\n')).contains(QLatin1String("further answers are ignored")),
                             10000);
    QTRY_COMPARE_WITH_TIMEOUT(m_engine->getCameraList(KindWirelessCamera).size(),
                              qsizetype(WirelessCameraBackend::MaxCamerasPerAddress), 10000);
    // A later discovery round adds none and logs nothing more.
    const qsizetype told = m_log.lines().filter(QLatin1String("further answers are ignored")).size();
    m_backend->discover();
    QTest::qWait(300);
    QCOMPARE(m_engine->getCameraList(KindWirelessCamera).size(), qsizetype(WirelessCameraBackend::MaxCamerasPerAddress));
    QCOMPARE(m_log.lines().filter(QLatin1String("further answers are ignored")).size(), told);
}

void TestWirelessCamera::simulatorShutsDownWithClientsConnected()
{
    // Deleting the simulator with connections open must not run its
    // disconnect handling on freed cameras (AddressSanitizer reported it).
    auto* sim = new WirelessCameraSimulator;
    // This simulator runs inside the test process, unlike the one from init(), so that its
    // destructor is executed and checked here.
    WirelessCameraSimulator::CameraPlan plan;
    QVERIFY(WirelessCameraSimulator::parsePlan(QStringLiteral("id=%1,name=In Process").arg(FirstId), &plan));
    QVERIFY(sim->addCamera(plan));
    WirelessControlChannel channel;
    QSignalSpy greeted(&channel, &WirelessControlChannel::helloReceived);
    channel.connectTo(QStringLiteral("127.0.0.1"), sim->controlPort(FirstId));
    // The greeting proves that the connection is fully open, which is the state the deletion has
    // to cope with.
    QTRY_COMPARE_WITH_TIMEOUT(greeted.size(), 1, 10000);
    QSignalSpy closed(&channel, &WirelessControlChannel::closed);
    delete sim;
    // The client must also notice the end, and once only, although the other side vanished without
    // a request.
    QTRY_COMPARE_WITH_TIMEOUT(closed.size(), 1, 10000);
}

QTEST_MAIN(TestWirelessCamera)
#include "tst_wirelesscamera.moc"
