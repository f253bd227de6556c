// The camera-source controller against cameras whose answers the test sets:
// choice of the main camera, retries, start failures, passwords, take-over,
// promotion on removal, search by address.

#include "VisionMainImpl.h"

#include "CameraConstants.h"
#include "ImageComparsionIntf.h"
#include "KiruCameraObject.h"
#include "KiruVisionCameraBase.h"
#include "KiruVisionCameraBaseImpl.h"
#include "LiveviewFakes.h"
#include "MemorySecretStore.h"
#include "ModulePattern.h"
#include "PadlensSettingFile.h"
#include "RecordingPrompt.h"
#include "SyntheticCameraBackend.h"
#include "VelorDataManager.h"
#include "WifiConnectionDialog.h"

#include <QDir>
#include <QQueue>
#include <QSignalSpy>
#include <QTest>

using namespace KiruCamera;

// ---- a camera whose answers the test decides ----------------------------------

class ScriptedCamera : public KiruCameraObject
{
public:
    ScriptedCamera(int kind, const QString& id)
        : KiruCameraObject(kind, id, QStringLiteral("Scripted ") + id)
    {
        incRef(); // the test's hold
    }

    QQueue<int> results;     // answers of the next starts; then `fallback`
    // Given once the queue is empty, so a test that wants the same answer for each start sets just
    // this.
    int fallback = StartOk;
    QString password;        // when set, a start with another passcode fails
    int own = OwnMayStream;
    int connect = -1;        // -1: the usual answer
    int starts = 0;

protected:
    // Counts the start first, so refused ones show up in starts too. A wrong passcode returns
    // before the queue is touched, so a scripted answer is not used up by a refusal.
    int openStream() override
    {
        ++starts;
        if (!password.isEmpty() && passcode() != password) {
            // The signal goes out while the start is still running, before its result is returned.
            // A listener connected directly therefore hears of the refusal inside the camera's own
            // call.
            emit wirelessCameraPasswordFailed(getCameraId());
            return StartPasswordFailed;
        }
        return results.isEmpty() ? fallback : results.dequeue();
    }
    void closeStream() override {}
    int ownStatus() const override { return own; }
    // A value of zero or more replaces the base class's answer; a negative one lets the base class
    // decide.
    int connectStatus() const override { return connect >= 0 ? connect : KiruCameraObject::connectStatus(); }
};

// Runs each case against a freshly acquired controller and camera base, while the broker and
// keyring live through the whole run. A test stores its settings first, calls start(), then plugs
// in cameras and checks which slot they take and how often they were started. Settings that init()
// does not reset, such as passcodes, must be cleared by the test that wrote them.
class TestVisionMainImpl : public QObject
{
    Q_OBJECT

    MemorySecretStore m_keyring; // the desktop keyring of these tests
    VisionMainImpl* m_controller = nullptr;
    KiruVisionCameraBase* m_base = nullptr;
    // Members are built in the order declared and destroyed in reverse, so the keyring exists
    // before the broker and outlives it.
    VelorDataManager m_broker{QString()};
    QList<ScriptedCamera*> m_cameras;

    // Creates a camera without announcing it, so its answers can be set before plug() makes the
    // controller react. The list lets cleanup() give back the reference taken in the constructor.
    ScriptedCamera* camera(int kind, const QString& id)
    {
        auto c = new ScriptedCamera(kind, id);
        m_cameras.append(c);
        return c;
    }
    // Raises the camera base's own signal in place of real detection. Tests check the outcome on
    // the next line, so the controller has to react before this returns. It needs start() first,
    // as m_base is null until then.
    void plug(ScriptedCamera* c) { emit m_base->cameraDetected(c); }
    void unplug(ScriptedCamera* c) { emit m_base->cameraRemoved(c); }
    // Kept apart from init() so that a test can store a main camera, a passcode or a settings file
    // beforehand and see what the controller makes of it when it comes up.
    void start()
    {
        m_controller = static_cast<VisionMainImpl*>(acquireVisionMainImpl());
        m_base = acquireKiruVisionCameraBaseImpl(QString());
    }
    QString storedMainId()
    {
        VelorDataManager::VISION_TYPE type{};
        QString id;
        m_broker.askForMainVision(type, id);
        return id;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_broker.isReady());
        // Set once, before the first controller exists. The fixed waits of 30 to 60 ms in the
        // tests below count on this timing.
        VisionMainImpl::setTimingForTesting(5, 50);
    }

    void init()
    {
        // The broker outlives each test, so a main camera stored by the last one would decide the
        // choice in the next. A document camera without an id is the neutral state: the first one
        // plugged in may take the main slot.
        m_broker.setMainVision(VelorDataManager::VISION_DOCCAM, QString());
        // Removes the address list written by the search test, so later starts do not search for
        // its cameras. When there is no such file, the call just returns false.
        QFile::remove(PadlensSettingFile().path());
    }

    // Runs after failed tests as well, hence the null checks. The base and controller go first and
    // the cameras after them, so the test's hold keeps each camera alive while the controller lets
    // go of it.
    void cleanup()
    {
        if (m_base)
            m_base->release();
        if (m_controller)
            m_controller->release();
        m_base = nullptr;
        m_controller = nullptr;
        // A leftover instance would be handed to the next test along with its slots and retry
        // counts.
        QVERIFY(!ModuleInstance<VisionMainImpl>::instance());
        for (ScriptedCamera* c : std::as_const(m_cameras))
            c->release();
        m_cameras.clear();
        // Objects passed to deleteLater() wait for the event loop; this deletes them now, so they
        // do not reach into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void firstDocumentCameraBecomesMainAndIsStored()
    {
        start();
        QVERIFY(!m_controller->getCameraObject(VisionMainIntf::MainCamera));
        ScriptedCamera* web = camera(KindWebCamera, QStringLiteral("WEB"));
        plug(web);
        // A web camera does not fill the empty main slot by itself, though it is counted among the
        // three cameras at the end.
        QVERIFY(!m_controller->getCameraObject(VisionMainIntf::MainCamera));
        ScriptedCamera* doc = camera(KindDocumentCamera, QStringLiteral("DOC-1"));
        plug(doc);
        QCOMPARE(m_controller->getCameraObject(VisionMainIntf::MainCamera), doc);
        QCOMPARE(storedMainId(), QStringLiteral("DOC-1"));
        QVERIFY(doc->isOccupied());
        // A second document camera does not take the place of the first.
        plug(camera(KindDocumentCamera, QStringLiteral("DOC-2")));
        QCOMPARE(m_controller->getCameraObject(VisionMainIntf::MainCamera), doc);
        QCOMPARE(m_controller->getNumberOfCameras(), 3);
    }

    void storedWirelessMainKeepsDocumentCamerasOut()
    {
        // Must come before start(), so that the controller finds a wireless camera already chosen
        // when the document camera appears.
        m_broker.setMainVision(VelorDataManager::VISION_WIRELESS, QStringLiteral("AA-BB-CC-DD-EE-FF"));
        start();
        plug(camera(KindDocumentCamera, QStringLiteral("DOC-1")));
        QVERIFY(!m_controller->getCameraObject(VisionMainIntf::MainCamera));
        ScriptedCamera* wireless = camera(KindWirelessCamera, QStringLiteral("AA-BB-CC-DD-EE-FF"));
        plug(wireless);
        QCOMPARE(m_controller->getCameraObject(VisionMainIntf::MainCamera), wireless);
    }

    // A wireless main camera without an id shows nothing: the camera base
    // is told to ask for a choice, until one is stored.
    void wirelessMainWithoutIdAsksForAChoice()
    {
        m_broker.setMainVision(VelorDataManager::VISION_WIRELESS, QString());
        start();
        auto* base = static_cast<KiruVisionCameraBaseImpl*>(m_base);
        QVERIFY(base->wirelessChoicePending());
        m_broker.setMainVision(VelorDataManager::VISION_WIRELESS, QStringLiteral("AA-BB-CC-DD-EE-FF"));
        // The change in the broker reaches the camera base with a delay, so the state is polled
        // here and after the next two changes.
        QTRY_VERIFY(!base->wirelessChoicePending());
        m_broker.setMainVision(VelorDataManager::VISION_WIRELESS, QString());
        QTRY_VERIFY(base->wirelessChoicePending());
        // This clears the pending choice although the id is empty too: an id is asked for with the
        // wireless type, not with a document camera.
        m_broker.setMainVision(VelorDataManager::VISION_DOCCAM, QString());
        QTRY_VERIFY(!base->wirelessChoicePending());
    }

    void syntheticCamerasAreFoundAtStart()
    {
        start();
        // Goes through the synthetic backend and real detection instead of plug(), so the camera
        // turns up some time later and the checks have to poll. The returned id is what the
        // controller must report and store.
        const QString id = SyntheticCameraBackend::plug(QStringLiteral("doc:Synthetic Doc:640x480"));
        QVERIFY(!id.isEmpty());
        QTRY_VERIFY(m_controller->getCameraObject(VisionMainIntf::MainCamera));
        QCOMPARE(m_controller->getCameraObject(VisionMainIntf::MainCamera)->getCameraId(), id);
        QCOMPARE(storedMainId(), id);
        QVERIFY(SyntheticCameraBackend::unplug(id));
        QTRY_VERIFY(!m_controller->getCameraObject(VisionMainIntf::MainCamera));
    }

    void tryLaterIsRetriedThenReportedOnce()
    {
        RecordingPrompt prompt;
        start();
        ScriptedCamera* c = camera(KindWirelessCamera, QStringLiteral("W1"));
        c->fallback = StartTryLater;
        plug(c);
        // Plugging in does not put a wireless camera in a slot unless it is the stored main one,
        // so the test places it by hand.
        m_controller->connectAndSetCamera(c, VisionMainIntf::MainCamera);
        QCOMPARE(c->starts, 1);
        QTRY_COMPARE(prompt.asked.size(), 1);
        QCOMPARE(prompt.asked.at(0).message.text, QStringLiteral("Connection failed"));
        // The first start is not counted as a retry: with a limit of 4, say, the camera would see
        // 5 starts before the single message.
        QCOMPARE(c->starts, 1 + VisionMainImpl::RetryLimit);
        QVERIFY(!m_controller->isConnecting(VisionMainIntf::MainCamera));
        // Gives a stray retry time to happen; the count must stay where it was when the message
        // came.
        QTest::qWait(50);
        QCOMPARE(c->starts, 1 + VisionMainImpl::RetryLimit);
    }

    void busyCameraEndsRetriesSilently()
    {
        RecordingPrompt prompt;
        start();
        ScriptedCamera* c = camera(KindWirelessCamera, QStringLiteral("W1"));
        c->fallback = StartTryLater;
        plug(c);
        m_controller->connectAndSetCamera(c, VisionMainIntf::MainCamera);
        // Three starts mean the first one plus at least two retries, so the camera turns busy in
        // the middle of the series.
        QTRY_VERIFY(c->starts >= 3);
        c->connect = ConnectOccupied;
        QTRY_VERIFY(!m_controller->isConnecting(VisionMainIntf::MainCamera));
        const int starts = c->starts;
        QTest::qWait(50);
        QCOMPARE(c->starts, starts);
        // The count goes back to zero, so a later attempt has its full number of retries, and the
        // user sees no message.
        QCOMPARE(m_controller->retryCount(VisionMainIntf::MainCamera), 0);
        QVERIFY(prompt.asked.isEmpty());
    }

    void startFailures_data()
    {
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("stillConnecting");
        QTest::newRow("usb bandwidth") << int(StartNoUsbBandwidth) << QStringLiteral("Usb bandwidth is not sufficient at the moment.") << false;
        QTest::newRow("failed") << int(StartFailed) << QString() << false;
        QTest::newRow("other access point") << int(StartOtherAccessPoint) << QString() << true;
        // A code with no meaning to the controller is handled like the other access point row: no
        // message, no retry, and the slot still counts as connecting.
        QTest::newRow("unknown") << 12 << QString() << true;
    }
    void startFailures()
    {
        QFETCH(int, result);
        QFETCH(QString, message);
        QFETCH(bool, stillConnecting);
        RecordingPrompt prompt;
        start();
        ScriptedCamera* c = camera(KindDocumentCamera, QStringLiteral("DOC"));
        c->fallback = result;
        // A document camera takes the empty main slot at once, so its failing start has already
        // happened when this returns.
        plug(c);
        QCOMPARE(m_controller->getCameraObject(VisionMainIntf::MainCamera), c);
        QCOMPARE(m_controller->isConnecting(VisionMainIntf::MainCamera), stillConnecting);
        QTest::qWait(30);
        QCOMPARE(c->starts, 1); // nothing is retried
        if (message.isEmpty()) {
            QVERIFY(prompt.asked.isEmpty());
        } else {
            QCOMPARE(prompt.asked.size(), 1);
            QCOMPARE(prompt.asked.at(0).message.text, message);
        }
    }

    void refusedPasswordIsAskedOnceAndGoesToTheCamera()
    {
        RecordingPrompt prompt;
        // The answer is queued ahead, as the question comes up while the event loop runs and the
        // test cannot step in then.
        prompt.textAnswers.enqueue(QStringLiteral("s3cret"));
        start();
        ScriptedCamera* c = camera(KindWirelessCamera, QStringLiteral("W1"));
        c->password = QStringLiteral("s3cret");
        plug(c);
        m_controller->connectAndSetCamera(c, VisionMainIntf::MainCamera);
        QCOMPARE(m_controller->lastStreamResult(VisionMainIntf::MainCamera), int(StartPasswordFailed));
        QVERIFY(prompt.asked.isEmpty()); // asked from the event loop, not inside the camera's call
        QTRY_COMPARE(prompt.asked.size(), 1);
        QCOMPARE(prompt.asked.at(0).label,
                 QStringLiteral("This Padlens asks for a password.\nPlease enter the access password for this Padlens:"));
        QCOMPARE(prompt.asked.at(0).message.title, QStringLiteral("Enter Padlens access password"));
        // One refused start and one with the typed password.
        QCOMPARE(c->starts, 2);
        QVERIFY(c->isOccupied());
        QCOMPARE(m_controller->lastStreamResult(VisionMainIntf::MainCamera), int(StartOk));
        // Taken by the camera, so kept as its password for the next start.
        QString stored;
        m_broker.getWifiVisionPasscode(QStringLiteral("W1"), stored);
        QCOMPARE(stored, QStringLiteral("s3cret"));
        // init() does not clear passcodes, and other tests use the id W1 as well.
        m_broker.setWifiVisionPasscode(QStringLiteral("W1"), QString());
    }

    // The camera chosen earlier opens at start with its stored password.
    void storedPasswordOpensTheCameraAtStart()
    {
        RecordingPrompt prompt;
        m_broker.setWifiVisionPasscode(QStringLiteral("02-4B-00-00-00-01"), QStringLiteral("s3cret"));
        m_broker.setMainVision(VelorDataManager::VISION_WIRELESS, QStringLiteral("02-4B-00-00-00-01"));
        start();
        // The passcode and main camera were stored under the id with dashes, while the camera
        // reports it with colons. Both must be taken as the same camera.
        ScriptedCamera* c = camera(KindWirelessCamera, QStringLiteral("02:4B:00:00:00:01"));
        c->password = QStringLiteral("s3cret");
        plug(c);
        QCOMPARE(m_controller->getCameraObject(VisionMainIntf::MainCamera), c);
        QVERIFY(c->isOccupied());
        QCOMPARE(c->starts, 1);
        // A question would be asked from the event loop, so it gets a chance to run before the
        // test claims there was none.
        QCoreApplication::processEvents();
        QVERIFY(prompt.asked.isEmpty());
        m_broker.setWifiVisionPasscode(QStringLiteral("02-4B-00-00-00-01"), QString());
    }

    // The stored camera refuses at start: the teacher is asked, with the
    // reason, until a password is taken or the question is cancelled.
    void refusalAtStartAsksWithItsReason_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QStringList>("reasons");
        QTest::addColumn<bool>("streams");
        const QString missing = QStringLiteral("This Padlens asks for a password.");
        const QString refused = QStringLiteral("The password was refused.");
        // With no answer queued the prompt acts as if the user cancelled, so one question is asked
        // and the camera stays stopped.
        QTest::newRow("none stored, cancelled") << QString() << QStringList() << QStringList {missing} << false;
        QTest::newRow("stored one refused, cancelled") << QStringLiteral("old") << QStringList() << QStringList {refused} << false;
        // No stored password gives the first reason, "wrong" is refused and gives the second, and
        // "x" is taken: two questions, then a stream.
        QTest::newRow("none stored, a wrong one typed, then the right one")
            << QString() << QStringList {QStringLiteral("wrong"), QStringLiteral("x")} << QStringList {missing, refused}
            << true;
    }
    void refusalAtStartAsksWithItsReason()
    {
        QFETCH(QString, stored);
        QFETCH(QStringList, answers);
        QFETCH(QStringList, reasons);
        QFETCH(bool, streams);
        RecordingPrompt prompt;
        for (const QString& answer : answers)
            prompt.textAnswers.enqueue(answer);
        m_broker.setWifiVisionPasscode(QStringLiteral("W1"), stored);
        m_broker.setMainVision(VelorDataManager::VISION_WIRELESS, QStringLiteral("W1"));
        start();
        ScriptedCamera* c = camera(KindWirelessCamera, QStringLiteral("W1"));
        c->password = QStringLiteral("x");
        plug(c);
        QCOMPARE(m_controller->getCameraObject(VisionMainIntf::MainCamera), c);
        QTRY_COMPARE(prompt.asked.size(), reasons.size());
        QTRY_COMPARE(c->isOccupied(), streams);
        QCoreApplication::processEvents();
        // Checked again after the event loop ran, since a further question after the cancel or the
        // accepted password would come from there.
        QCOMPARE(prompt.asked.size(), reasons.size());
        for (int i = 0; i < reasons.size(); ++i)
            QCOMPARE(prompt.asked.at(i).label.section(QLatin1Char('\n'), 0, 0), reasons.at(i));
        if (!streams)
            QVERIFY(!m_controller->isConnecting(VisionMainIntf::MainCamera));
        m_broker.setWifiVisionPasscode(QStringLiteral("W1"), QString());
    }

    void cancelledTakeOverForgetsTheCamera()
    {
        start();
        ScriptedCamera* c = camera(KindWirelessCamera, QStringLiteral("W1"));
        c->own = OwnHeldByOther;
        plug(c);
        QSignalSpy pip(m_controller, &VisionMainIntf::showPipMode);
        m_controller->connectAndSetCamera(c, VisionMainIntf::SubCamera);
        // While another user holds the camera it is not started at all; the dialog comes up
        // instead.
        QCOMPARE(c->starts, 0);
        WifiConnectionDialog* box = m_controller->connectionDialog();
        QTRY_VERIFY(box->isVisible());
        QVERIFY(box->stealTipDialog()->isVisible());
        box->stealTipDialog()->btnClose->click();
        QVERIFY(!box->isVisible());
        // Cancelling also switches off the small picture, as the camera meant for the sub slot
        // will not show.
        QVERIFY(!pip.isEmpty() && pip.first().first().toBool() == false);
        QVERIFY(!m_controller->isConnecting(VisionMainIntf::SubCamera));
        // Free again later: the teacher gave up on it, so it stays stopped.
        c->own = OwnMayStream;
        // The same signal starts a camera that is still being waited for, as the next test shows,
        // so zero starts here proves the request was dropped.
        emit c->padlensIPChange(c->getCameraId());
        QCOMPARE(c->starts, 0);
    }

    void takeOverEndsWhenTheCameraIsFree()
    {
        start();
        ScriptedCamera* c = camera(KindWirelessCamera, QStringLiteral("W1"));
        c->own = OwnHeldByOther;
        plug(c);
        m_controller->connectAndSetCamera(c, VisionMainIntf::SubCamera);
        WifiConnectionDialog* box = m_controller->connectionDialog();
        QTRY_VERIFY(box->isVisible());
        c->own = OwnMayStream;
        // Changing own tells nobody; this signal makes the controller look at the status again.
        // The dialog closes and the camera starts before the emit returns.
        emit c->padlensIPChange(c->getCameraId());
        QVERIFY(!box->isVisible());
        QCOMPARE(c->starts, 1);
        QVERIFY(c->isOccupied());
    }

    void removedMainIsReplacedByStreamingSubDocumentCamera()
    {
        start();
        ScriptedCamera* a = camera(KindDocumentCamera, QStringLiteral("DOC-A"));
        ScriptedCamera* b = camera(KindDocumentCamera, QStringLiteral("DOC-B"));
        plug(a);
        plug(b);
        // The first camera plugged in already holds the main slot, so the second one can go to the
        // sub slot and both stream.
        m_controller->connectAndSetCamera(b, VisionMainIntf::SubCamera);
        m_controller->connectAndSetCamera(a, VisionMainIntf::MainCamera);
        QCOMPARE(m_controller->getCameraObject(VisionMainIntf::SubCamera), b);
        QVERIFY(b->isOccupied());
        // Created after both cameras are placed, so it counts just the signal caused by the
        // promotion.
        QSignalSpy reconnected(m_controller, &VisionMainIntf::cameraReConnected);
        unplug(a);
        QCOMPARE(m_controller->getCameraObject(VisionMainIntf::MainCamera), b);
        // The camera moves to the main slot rather than being shown in both.
        QVERIFY(!m_controller->getCameraObject(VisionMainIntf::SubCamera));
        QCOMPARE(reconnected.size(), 1);
        QCOMPARE(reconnected.first().first().toString(), QStringLiteral("DOC-B"));
    }

    void newCameraInASlotStartsWithACleanRecord()
    {
        RecordingPrompt prompt;
        start();
        ScriptedCamera* a = camera(KindWirelessCamera, QStringLiteral("W1"));
        a->fallback = StartTryLater;
        ScriptedCamera* b = camera(KindWirelessCamera, QStringLiteral("W2"));
        b->password = QStringLiteral("pw");
        plug(a);
        plug(b);
        // Leaves a password failure as the last result of the slot, which the next camera then
        // takes over.
        m_controller->connectAndSetCamera(b, VisionMainIntf::ThirdCamera);
        QCOMPARE(m_controller->lastStreamResult(VisionMainIntf::ThirdCamera), int(StartPasswordFailed));
        m_controller->connectAndSetCamera(a, VisionMainIntf::ThirdCamera);
        // The password failure of the previous camera does not stop this one's retries.
        QTRY_VERIFY(a->starts >= 3);
    }

    void storedCamerasAreSearchedByAddress_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<int>("searches");
        // The first entry carries a port and is not a plain address, so two of the three are
        // searched.
        QTest::newRow("three") << QByteArray("[FavoritePadlens]\nTotal=3\n[Padlens_1]\nIP=127.0.0.1:1\n[Padlens_2]\nIP=127.0.0.2\n[Padlens_3]\nIP=127.0.0.3\n") << 2;
        // Total is far beyond the three sections present, and the searches must end with those
        // three.
        QTest::newRow("huge total") << QByteArray("[FavoritePadlens]\nTotal=2000000000\n[Padlens_1]\nIP=127.0.0.1\n[Padlens_2]\nIP=127.0.0.2\n[Padlens_3]\nIP=127.0.0.3\n") << 3;
    }
    void storedCamerasAreSearchedByAddress()
    {
        QFETCH(QByteArray, ini);
        QFETCH(int, searches);
        const QString path = PadlensSettingFile().path();
        // The settings directory may not exist yet, and QFile does not create missing directories
        // when opening a file.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(ini);
        // Closing writes out the buffered text, so the controller finds the complete list at
        // start.
        file.close();
        start();
        QSignalSpy results(m_base, &KiruVisionCameraBase::searchByIpResult);
        QTRY_COMPARE(results.size(), searches);
        // Leaves time for a surplus search to report before the count is compared again.
        QTest::qWait(60);
        QCOMPARE(results.size(), searches);
    }
};

// The take-over tests show and click real dialogs, so this needs a full GUI application, unlike
// the settings file test.
QTEST_MAIN(TestVisionMainImpl)
#include "tst_visionmainimpl.moc"
