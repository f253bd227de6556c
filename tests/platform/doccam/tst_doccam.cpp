// The document-camera library over the synthetic backend and the wireless
// camera simulator: reporting, references, picture controls and frame
// hand-over, parameters, ownership and take-over, and the MAC text helper.
#include "CameraVisionControl.h"
#include "DocCamManager.h"
#include "DocCamManagerEventListener.h"
#include "DocCamParametersListener.h"
#include "DocCamResult.h"
#include "DocCamVisionControl.h"
#include "KiruDocCam.h"
#include "KiruWDCEventListener.h"
#include "KiruWirelessDocCam.h"
#include "MacAddressText.h"
#include "QImageFrameGrabber.h"
#include "SyntheticCameraBackend.h"
#include "WirelessCamera.h"
#include "WirelessControlChannel.h"
#include "WirelessProtocol.h"
#include "WirelessSimulatorProcess.h"

#include <QTest>

using namespace DocCamResult;

namespace {

// The wireless test gives these ids to the simulator and puts the same text into its steal, press
// and rename commands, so a command reaches the camera that was described under that id.
const QString FirstId = QStringLiteral("02:4B:00:00:00:01");
const QString SecondId = QStringLiteral("02:4B:00:00:00:02");

// Records each call in order of arrival, so a test can compare whole lists and notice a report
// that came twice. One object serves both interfaces: the manager reports cameras to it, and a
// wireless camera reports owner and name changes once addWDCListener was called. It takes no
// reference on the cameras it stores.
struct Listener : DocCamManagerEventListener, KiruWDCEventListener
{
    QList<KiruDocCam*> detected;
    QList<KiruDocCam*> removed;
    QStringList others;
    QList<unsigned int> owners;
    QStringList names;

    void kiruDocCamDetected(KiruDocCam* camera) override { detected << camera; }
    void kiruDocCamRemoved(KiruDocCam* camera) override
    {
        // A failed check returns from this function before the append, so a camera that is
        // reported as removed while still available also leaves the removed list short.
        QVERIFY(camera->isUnavailable());
        removed << camera;
    }
    void nonKiruCameraDetected(GeneralCamera* camera) override { others << camera->getName(); }
    void wdcOwnerIPChanged(KiruWirelessDocCam*, unsigned int owner) override { owners << owner; }
    void wdcNameChanged(KiruWirelessDocCam*, QString name) override { names << name; }

    // Returns the first detected camera with exactly this name, or null when there is none. With
    // two cameras the tests look them up by name, so they do not depend on the order of detection.
    KiruDocCam* named(const QString& name) const
    {
        for (KiruDocCam* camera : detected)
            if (camera->getName() == name)
                return camera;
        return nullptr;
    }
};

// Keeps what the stream delivers but does not call frameConsumed itself. The test therefore
// decides when the next frame may come.
struct Grabber : QImageFrameGrabber
{
    QList<CameraImage> frames;
    QList<int> aborts;
    void oneFrameFetched(CameraVisionControl*, CameraImage image) override { frames << image; }
    void videoStreamAborted(CameraVisionControl*, int code) override { aborts << code; }
};

// Keeps every report rather than the last state, so that a report without a change would show as
// an extra entry.
struct FreezeListener : DocCamParametersListener
{
    QList<bool> reports;
    void freezeStatusChanged(GeneralCamera*, bool frozen) override { reports << frozen; }
};

} // namespace

// Each camera test begins with startManager, waits with QTRY until the event loop has delivered
// the cameras, and leaves the manager's release to cleanup. Tests that end the manager themselves
// have to clear m_manager.
class TestDocCam : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void macText_data();
    void macText();
    void camerasAreReportedAndReleased();
    void pluggingAtRunTime();
    void controlHandsOverOneFrameAtATime();
    void openAndStartRefusals_data();
    void openAndStartRefusals();
    void highResolutionStart();
    void rotationAndFreeze();
    void wirelessOwnerPasswordAndTakeOver();

private:
    // Sets the environment first, then gets the manager, registers the listener and takes one
    // reference. That reference is the one cleanup gives back.
    DocCamManager* startManager(Listener* listener, const QByteArray& backends, const QByteArray& cameras = {})
    {
        qputenv("KIRU_CAMERA_BACKEND", backends);
        // The environment lasts for the whole process, so this is also written when no cameras are
        // given: the empty default replaces the list an earlier test left.
        qputenv("KIRU_SYNTHETIC_CAMERAS", cameras);
        DocCamManager* manager = DocCamManager::getDocCamManager({});
        manager->registerListener(listener);
        manager->incRef();
        m_manager = manager;
        m_listener = listener;
        return manager;
    }

    // Null means that cleanup has no reference to give back.
    DocCamManager* m_manager = nullptr;
    Listener* m_listener = nullptr;
};

// Qt Test runs this after each test function and each data row, also after a failed one. Rows that
// started no manager go straight to the checks on what is left.
void TestDocCam::cleanup()
{
    if (m_manager) {
        m_manager->unregisterListener(m_listener);
        m_manager->release();
        m_manager = nullptr;
    }
    // Every reference the library handed out has come back: nothing is left.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The count may need further turns of the event loop to fall to zero, hence the waiting
    // compare. The manager must be gone too, so that the next startManager begins with a new one.
    QTRY_COMPARE(GeneralCamera::liveCount(), 0);
    QVERIFY(!DocCamManager::exists());
}

// The accepted rows show that the result has dashes and upper case whatever the input had. The
// refused rows each break a different rule, such as one separator throughout or exactly six pairs.
void TestDocCam::macText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("normalized"); // empty: not a MAC text
    QTest::newRow("dash form") << "0A-0B-0C-0D-0E-0F" << "0A-0B-0C-0D-0E-0F";
    QTest::newRow("camera layer's colon form") << "02:4B:00:00:00:01" << "02-4B-00-00-00-01";
    QTest::newRow("lower case") << "aa-bb-cc-dd-ee-ff" << "AA-BB-CC-DD-EE-FF";
    QTest::newRow("mixed separators") << "0A-0B:0C-0D-0E-0F" << "";
    QTest::newRow("five pairs") << "0A-0B-0C-0D-0E" << "";
    QTest::newRow("not hex") << "0G-0B-0C-0D-0E-0F" << "";
    QTest::newRow("blank inside") << "0A-0B-0C-0D-0E- F" << "";
    QTest::newRow("trailing separator") << "0A-0B-0C-0D-0E-0F-" << "";
    QTest::newRow("empty") << "" << "";
}

void TestDocCam::macText()
{
    QFETCH(QString, text);
    QFETCH(QString, normalized);
    QCOMPARE(MacAddressText::normalized(text), normalized);
    if (!normalized.isEmpty()) {
        QVERIFY(MacAddressText::same(text, normalized));
        const std::optional<MacAddressText::Bytes> bytes = MacAddressText::parse(text);
        QVERIFY(bytes);
        QCOMPARE(MacAddressText::format(*bytes), normalized);
    }
    // For a valid row the first two entries are the same address, so one must remain:
    // "aa-bb-cc-dd-ee-ff" and "AA-BB-CC-DD-EE-FF" become a single upper-case entry. For a refused
    // row the list holds the bad text, an empty string and "junk", and nothing may remain.
    QCOMPARE(MacAddressText::cleanList({text, normalized, QStringLiteral("junk")}),
             normalized.isEmpty() ? QStringList() : QStringList{normalized});
}

void TestDocCam::camerasAreReportedAndReleased()
{
    Listener listener;
    // Entries are separated by semicolons, and each has a kind, a name and its picture sizes. The
    // "doc" entry must arrive as a document camera, the "web" entry through nonKiruCameraDetected.
    DocCamManager* manager = startManager(&listener, "synthetic",
                                          "doc:KiruVision YK2:1024x768|1920x1080;web:Desk Webcam:640x480");
    // Present cameras come from the event loop, never inside registerListener.
    QVERIFY(listener.detected.isEmpty());
    QTRY_COMPARE(listener.detected.size(), 1);
    KiruDocCam* camera = listener.detected.first();
    QCOMPARE(camera->getName(), QStringLiteral("KiruVision YK2"));
    QCOMPARE(camera->getId(), QStringLiteral("SYN-1"));
    QVERIFY(!camera->isWireless());
    QVERIFY(!camera->isUnavailable());
    QVERIFY(camera->getVideoFormat().hasHighResolution());
    // This compare does not wait, so the web camera must have been reported by the time the wait
    // for the document camera ended.
    QCOMPARE(listener.others, QStringList{QStringLiteral("Desk Webcam")});
    QCOMPARE(manager->documentCameras(), QList<KiruDocCam*>{camera});

    // A second listener gets the same cameras; one that leaves before its
    // turn gets none.
    Listener late;
    Listener gone;
    manager->registerListener(&late);
    manager->registerListener(&gone);
    manager->unregisterListener(&gone);
    QTRY_COMPARE(late.detected.size(), 1);
    QVERIFY(gone.detected.isEmpty());
    manager->unregisterListener(&late);

    // A holder that keeps the camera past the manager's end still has a
    // valid, unavailable camera; its release ends it (cleanup checks).
    camera->incRef();
    manager->unregisterListener(&listener);
    // Gives back the reference startManager took while the test still holds its own on the camera,
    // so the camera outlives the manager.
    manager->release();
    // Keeps cleanup from unregistering and releasing a second time.
    m_manager = nullptr;
    QVERIFY(camera->isUnavailable());
    QCOMPARE(camera->zoomIn(), Unavailable);
    camera->release();
}

void TestDocCam::pluggingAtRunTime()
{
    Listener listener;
    startManager(&listener, "synthetic", "doc:First Camera:640x480");
    // Plugged before the present cameras have been reported: each camera is
    // reported once.
    const QString id = SyntheticCameraBackend::plug(QStringLiteral("doc:Second Camera:640x480"));
    QTRY_COMPARE(listener.detected.size(), 2);
    // One more round of events gives a duplicate report the chance to arrive before the count is
    // checked again.
    QCoreApplication::processEvents();
    QCOMPARE(listener.detected.size(), 2);
    QVERIFY(listener.detected.at(0) != listener.detected.at(1));
    KiruDocCam* second = listener.named(QStringLiteral("Second Camera"));
    QVERIFY(second);
    QCOMPARE(second->getId(), id);
    // The id returned by plug is the one the camera reports, and it is also the handle for
    // unplugging.
    QVERIFY(SyntheticCameraBackend::unplug(id));
    QTRY_COMPARE(listener.removed, QList<KiruDocCam*>{second});
}

void TestDocCam::controlHandsOverOneFrameAtATime()
{
    Listener listener;
    startManager(&listener, "synthetic", "doc:Desk Camera:640x480@30");
    QTRY_COMPARE(listener.detected.size(), 1);
    KiruDocCam* camera = listener.detected.first();
    Grabber grabber;
    DocCamVisionControl* control = nullptr;
    QCOMPARE(camera->openVision(KiruDocCam::VisionModeGrabber, camera->getVideoFormat(), &grabber, &control), Ok);
    QVERIFY(control);
    QCOMPARE(control->prepare(), Ok);
    QCOMPARE(control->startStreaming(), Ok);
    QTRY_COMPARE(grabber.frames.size(), 1);
    QCOMPARE(grabber.frames.first().getQImage().size(), QSize(640, 480));
    // Without frameConsumed nothing more comes, however many frames pass.
    QTest::qWait(200);
    QCOMPARE(grabber.frames.size(), 1);
    control->frameConsumed();
    QTRY_COMPARE(grabber.frames.size(), 2);
    // Serials must grow but need not follow each other directly, since frames that passed while
    // the receiver was busy are not handed over.
    QVERIFY(grabber.frames.at(1).serial() > grabber.frames.at(0).serial());

    // The camera leaves while streaming: one abort, then nothing.
    const qsizetype before = grabber.frames.size();
    QVERIFY(SyntheticCameraBackend::unplug(camera->getId()));
    QTRY_COMPARE(grabber.aborts, QList<int>{StreamCameraRemoved});
    control->frameConsumed();
    QTest::qWait(100);
    QCOMPARE(grabber.frames.size(), before);
    // The control stays usable as an object after its camera has left: a new start is refused with
    // a result code, and close still succeeds.
    QCOMPARE(control->start(), Unavailable);
    QCOMPARE(control->close(), Ok);
}

void TestDocCam::openAndStartRefusals_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("withGrabber");
    QTest::addColumn<bool>("openTwice");
    QTest::addColumn<int>("expected");
    QTest::newRow("grabber mode") << 2 << true << false << Ok;
    QTest::newRow("another mode") << 1 << true << false << InvalidArgument;
    QTest::newRow("no receiver") << 2 << false << false << InvalidArgument;
    // Both opens have valid arguments, so the refusal can come only from the first control still
    // being open.
    QTest::newRow("second open of one camera") << 2 << true << true << Busy;
}

void TestDocCam::openAndStartRefusals()
{
    QFETCH(int, mode);
    QFETCH(bool, withGrabber);
    QFETCH(bool, openTwice);
    QFETCH(int, expected);
    Listener listener;
    startManager(&listener, "synthetic", "doc:Desk Camera:640x480");
    QTRY_COMPARE(listener.detected.size(), 1);
    KiruDocCam* camera = listener.detected.first();
    Grabber grabber;
    DocCamVisionControl* first = nullptr;
    if (openTwice)
        QCOMPARE(camera->openVision(2, {}, &grabber, &first), Ok);
    DocCamVisionControl* control = nullptr;
    QCOMPARE(camera->openVision(mode, {}, withGrabber ? &grabber : nullptr, &control), expected);
    // A refused open must leave the caller's pointer null, and a successful one must set it. The
    // close below relies on this.
    QCOMPARE(control != nullptr, expected == Ok);
    if (control)
        control->close();
    if (first) {
        // Closing the first control must be enough to free the camera; the refused second open may
        // not have left it marked as in use.
        first->close();
        // Once closed, the camera opens again.
        QCOMPARE(camera->openVision(2, {}, &grabber, &control), Ok);
        control->close();
    }
}

void TestDocCam::highResolutionStart()
{
    Listener listener;
    startManager(&listener, "synthetic", "doc:KiruVision YK2:1024x768|1920x1080;doc:Plain Camera:800x600");
    QTRY_COMPARE(listener.detected.size(), 2);
    Grabber grabber;
    DocCamVisionControl* control = nullptr;
    KiruDocCam* yk2 = listener.named(QStringLiteral("KiruVision YK2"));
    QCOMPARE(yk2->openVision(2, yk2->getVideoFormat(), &grabber, &control), Ok);
    QCOMPARE(control->startHighResolutionStreaming(0), Ok);
    QTRY_VERIFY(!grabber.frames.isEmpty());
    // Of the two sizes in the description, 1024x768 and 1920x1080, the high-resolution start must
    // deliver the larger one.
    QCOMPARE(grabber.frames.last().getQImage().size(), QSize(1920, 1080));
    control->close();

    KiruDocCam* plain = listener.named(QStringLiteral("Plain Camera"));
    QVERIFY(!plain->getVideoFormat().hasHighResolution());
    QCOMPARE(plain->openVision(2, plain->getVideoFormat(), &grabber, &control), Ok);
    // The refusal must not spoil the control: the same one then starts normally, without being
    // closed and opened again.
    QCOMPARE(control->startHighResolutionStreaming(0), NotSupported);
    QCOMPARE(control->startStreaming(), Ok);
    control->close();
}

void TestDocCam::rotationAndFreeze()
{
    Listener listener;
    startManager(&listener, "synthetic", "doc:Desk Camera:640x480");
    QTRY_COMPARE(listener.detected.size(), 1);
    KiruDocCam* camera = listener.detected.first();
    struct Step { int set; int expected; int result; };
    // Multiples of 90 are brought into the range 0 to 270: 450 - 360 = 90, and -90 + 360 = 270.
    // The order matters for the last step, where 45 is refused and the 270 from the step before
    // must remain.
    const Step steps[] = {{90, 90, Ok}, {270, 270, Ok}, {360, 0, Ok}, {450, 90, Ok}, {-90, 270, Ok}, {45, 270, InvalidArgument}};
    for (const Step& step : steps) {
        QCOMPARE(camera->setRotation(step.set), step.result);
        // No step expects -1, so a getter that returns Ok without writing the value fails the
        // compare.
        int degrees = -1;
        QCOMPARE(camera->getRotation(&degrees), Ok);
        QCOMPARE(degrees, step.expected);
    }
    QCOMPARE(camera->getRotation(nullptr), InvalidArgument);

    FreezeListener parameters;
    QCOMPARE(camera->registerParametersListener(&parameters), Ok);
    Grabber grabber;
    DocCamVisionControl* control = nullptr;
    QCOMPARE(camera->openVision(2, {}, &grabber, &control), Ok);
    // Freeze is set through the control but read and cleared through the camera, so both must work
    // on the same state.
    QCOMPARE(control->freeze(true), Ok);
    QCOMPARE(control->freeze(true), Ok); // no change, no report
    bool frozen = false;
    QCOMPARE(camera->getFreeze(&frozen), Ok);
    QVERIFY(frozen);
    QCOMPARE(camera->setFreeze(false), Ok);
    QCOMPARE(parameters.reports, (QList<bool>{true, false}));
    camera->unregisterParametersListener(&parameters);
    // This is a real change from false to true, which would be reported if the listener were still
    // registered.
    QCOMPARE(camera->setFreeze(true), Ok);
    QCOMPARE(parameters.reports.size(), 2);
    control->close();
}

void TestDocCam::wirelessOwnerPasswordAndTakeOver()
{
    WirelessCamera::setStreamReplyWait(WirelessControlChannel::ReplyTimeoutMs);
    WirelessSimulatorProcess sim;
    // Each text describes one camera as key=value pairs. The first has a password and no owner;
    // the second starts out held by another presenter at the given address.
    QVERIFY(sim.startAndRecord({QStringLiteral("id=%1,name=Room One,password=pw1").arg(FirstId),
                                QStringLiteral("id=%1,name=Room Two,owner=other,holder=192.0.2.44").arg(SecondId)}));
    // The port is known only once the simulator runs, and the variable has to be set before the
    // manager is started below.
    qputenv("KIRU_WIRELESS_DISCOVERY", QByteArray("127.0.0.1:") + QByteArray::number(sim.port(QStringLiteral("port"))));
    Listener listener;
    startManager(&listener, "wireless");
    QTRY_COMPARE_WITH_TIMEOUT(listener.detected.size(), 2, 10000);
    auto* first = qobject_cast<KiruWirelessDocCam*>(listener.named(QStringLiteral("Room One")));
    auto* second = qobject_cast<KiruWirelessDocCam*>(listener.named(QStringLiteral("Room Two")));
    // The cast gives null both for a name that was not found and for a camera that is not
    // wireless, so this one check covers both.
    QVERIFY(first && second);
    QVERIFY(first->isWireless());
    unsigned char bytes[6] = {};
    QCOMPARE(second->getMacAddress(bytes), Ok);
    QCOMPARE(MacAddressText::format(bytes), QStringLiteral("02-4B-00-00-00-02"));

    unsigned int owner = 1;
    QCOMPARE(first->getOwnerIP(&owner), Ok);
    QCOMPARE(owner, OwnerFree);
    QCOMPARE(second->getOwnerIP(&owner), Ok);
    // The address bytes are C0, 00, 02 and 2C in memory order. Read as a number on a little-endian
    // machine, the first byte is the lowest, which gives 0x2C0200C0.
    QCOMPARE(owner, 0x2C0200C0u); // 192.0.2.44 in network byte order

    // A wrong password, then the right one: the stream opens and this
    // computer holds the camera.
    first->addWDCListener(&listener);
    Grabber grabber;
    DocCamVisionControl* control = nullptr;
    // Opening succeeds before a password is set; the password is judged at start. After a refusal
    // the same control can start again with the right one.
    QCOMPARE(first->openVision(2, first->getVideoFormat(), &grabber, &control), Ok);
    first->setPassword(QStringLiteral("wrong"));
    QCOMPARE(control->start(), PasswordRefused);
    first->setPassword(QStringLiteral("pw1"));
    QCOMPARE(control->start(), Ok);
    QTRY_VERIFY_WITH_TIMEOUT(!grabber.frames.isEmpty(), 10000);
    QCOMPARE(first->getOwnerIP(&owner), Ok);
    QCOMPARE(owner, OwnerThisComputer);
    QTRY_VERIFY(listener.owners.contains(OwnerThisComputer));

    // Another presenter takes it: the stream aborts once, with the take-over
    // code or, when the broken stream is noticed before the camera's notice,
    // the lost-stream code (callers reconnect on both).
    QVERIFY(sim.command(QStringLiteral("steal %1").arg(FirstId)));
    QTRY_COMPARE_WITH_TIMEOUT(grabber.aborts.size(), 1, 10000);
    control->close();
    QVERIFY(grabber.aborts.first() == StreamTakenOver || grabber.aborts.first() == StreamLost);
    // Checked again after close, which must not add an abort of its own.
    QCOMPARE(grabber.aborts.size(), 1);

    // Taking a camera over: the password decides, then the presenter there
    // presses the power button and the camera reports itself free.
    listener.owners.clear();
    // The listener does not note which camera an owner report came from. The list was emptied
    // above so that the OwnerFree awaited here cannot be an earlier entry.
    second->addWDCListener(&listener);
    QCOMPARE(second->requestTakeOver(), Ok);
    QVERIFY(sim.command(QStringLiteral("press %1").arg(SecondId)));
    QTRY_VERIFY_WITH_TIMEOUT(listener.owners.contains(OwnerFree), 10000);
    QVERIFY(sim.command(QStringLiteral("rename %1 <b>Room</b> Two").arg(SecondId)));
    // The name must arrive exactly as sent, markup characters included, and be reported once.
    QTRY_COMPARE_WITH_TIMEOUT(listener.names, QStringList{QStringLiteral("<b>Room</b> Two")}, 10000);
    first->removeWDCListener(&listener);
    second->removeWDCListener(&listener);

    first->setPassword(QStringLiteral("wrong"));
    QVERIFY(sim.command(QStringLiteral("steal %1").arg(FirstId)));
    // The steal has put the first camera in another presenter's hands again, so the wrong password
    // is what decides this request.
    QCOMPARE(first->requestTakeOver(), PasswordRefused);
    // Later tests in this process must not inherit the simulator's address.
    qunsetenv("KIRU_WIRELESS_DISCOVERY");
}

QTEST_MAIN(TestDocCam)
#include "tst_doccam.moc"
