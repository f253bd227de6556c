// The camera page over synthetic cameras plugged at run time and the
// wireless camera simulator: marking and storing the main camera, removals,
// resolution and flicker, the source selector and saving, wireless
// passwords, take-over, time-out, filters and favourites, and a broker
// client in another process that sees the choice.
#include "DeviceSettingTestSupport.h"
#include "DocCamResult.h"
#include "KiruWirelessDocCam.h"
#include "MemorySecretStore.h"
#include "camera/MyFavoriteCheckBox.h"
#include "RecordingLauncher.h"
#include "RecordingPrompt.h"
#include "StealTipDialog.h"
#include "WifiConnectionDialog.h"
#include "WirelessCamera.h"
#include "WirelessControlChannel.h"
#include "WirelessSimulatorProcess.h"

#include <QProcess>
#include <QRadioButton>
#include <QTest>
#include <QTranslator>

#include <functional>
#include <memory>

using VDM = VelorDataManager;

namespace {

const QString RoomOne = QStringLiteral("02:4B:00:00:00:01");
const QString RoomTwo = QStringLiteral("02:4B:00:00:00:02");
const QString RoomOneMac = QStringLiteral("02-4B-00-00-00-01");
const QString RoomTwoMac = QStringLiteral("02-4B-00-00-00-02");

// A prompt that runs a hook inside its first message box, as a library
// callback arriving while a box is open would.
class HookPrompt : public RecordingPrompt
{
public:
    std::function<void()> hook;
    QMessageBox::StandardButton showMessage(QWidget* parent, const Message& message) override
    {
        if (auto once = std::exchange(hook, nullptr))
            once();
        return RecordingPrompt::showMessage(parent, message);
    }
};

struct Page
{
    VDM broker;
    DocCamSetting page;

    Page()
    {
        page.setTimings(/*connect timeout*/ 1500, /*retry*/ 150, /*wait to suggest*/ 400);
        page.resize(640, 431);
        page.setDataManager(&broker);
    }
    ~Page() { page.stopDocCamManager(); }

    QStringList texts(QMessageBox::Icon icon, const RecordingPrompt& prompt) const
    {
        QStringList found;
        for (const auto& asked : prompt.asked)
            if (asked.message.icon == icon)
                found << asked.message.text;
        return found;
    }
};

QString plug(const QString& name)
{
    return SyntheticCameraBackend::plug(QStringLiteral("doc:%1:640x480@5").arg(name));
}

} // namespace

class TestDocCamSetting : public QObject
{
    Q_OBJECT
    // The desktop keyring of these tests: the page's passwords are kept.
    MemorySecretStore m_keyring;

private slots:
    void init();
    void cleanup();

    void markingTheStoredUsbCamera_data();
    void markingTheStoredUsbCamera();
    void connectButtonStoresAtOnce();
    void connectedMarkFollowsTheLanguage();
    void removalMarksAnotherWithoutStoring();
    void resolutionOptionFollowsTheModel();
    void flickerValues_data();
    void flickerValues();
    void selectorShowsAndSaveApplies_data();
    void selectorShowsAndSaveApplies();
    void removalsWhileABoxIsOpen();
    void wirelessConnectAsksForThePassword();
    void takeOverOfACameraHeldElsewhere();
    void silentCameraFailsAfterTheTimeout();
    void filtersAndFavourites();
    void brokerClientInAnotherProcessSeesTheChoice();

private:
    bool startSimulator(const QStringList& cameras)
    {
        m_sim = std::make_unique<WirelessSimulatorProcess>();
        if (!m_sim->startAndRecord(cameras))
            return false;
        qputenv("KIRU_WIRELESS_DISCOVERY", "127.0.0.1:" + QByteArray::number(m_sim->port(QStringLiteral("port"))));
        return true;
    }

    std::unique_ptr<WirelessSimulatorProcess> m_sim;
};

void TestDocCamSetting::init()
{
    // Stream answers within the call, however busy the machine.
    WirelessCamera::setStreamReplyWait(WirelessControlChannel::ReplyTimeoutMs);
    resetBroker();
    chooseCameras("synthetic");
}

void TestDocCamSetting::cleanup()
{
    m_sim.reset();
    qunsetenv("KIRU_WIRELESS_DISCOVERY");
    QVERIFY2(noCameraLeft(), "a camera reference was not given back");
}

void TestDocCamSetting::markingTheStoredUsbCamera_data()
{
    QTest::addColumn<int>("storedType");
    QTest::addColumn<QString>("storedId");
    QTest::addColumn<QStringList>("plugged"); // in order; ids SYN-1, SYN-2, ...
    QTest::addColumn<QStringList>("marked");
    QTest::addColumn<QString>("storedAfterWait");
    QTest::newRow("stored camera arrives after another") << 0 << "SYN-2" << QStringList{"B", "A"} << QStringList{"A"} << "SYN-2";
    QTest::newRow("stored camera stays away") << 0 << "SYN-2" << QStringList{"B"} << QStringList{"B"} << "SYN-1";
    QTest::newRow("nothing stored: the first arrival") << 0 << "" << QStringList{"B", "A"} << QStringList{"B"} << "SYN-1";
    QTest::newRow("main camera is wireless") << 1 << RoomOneMac << QStringList{"B"} << QStringList{} << RoomOneMac;
}

void TestDocCamSetting::markingTheStoredUsbCamera()
{
    QFETCH(int, storedType);
    QFETCH(QString, storedId);
    QFETCH(QStringList, plugged);
    QFETCH(QStringList, marked);
    QFETCH(QString, storedAfterWait);
    resetBroker(storedId, VDM::VISION_TYPE(storedType));
    Page p;
    for (const QString& name : plugged) {
        QVERIFY(!plug(name).isEmpty());
        QTRY_COMPARE(p.page.usbCamTable->rowCount(), plugged.indexOf(name) + 1);
        QTest::qWait(20); // the queued marking runs before the next arrival
    }
    QTRY_COMPARE(markedRows(p.page.usbCamTable), marked);
    // Nothing is stored until the suggestion time has passed, if at all.
    QString id;
    QCOMPARE(int(storedMain(&id)), storedType);
    QCOMPARE(id, storedId);
    QTest::qWait(600);
    QCOMPARE(markedRows(p.page.usbCamTable), marked);
    storedMain(&id);
    QCOMPARE(id, storedAfterWait);
}

void TestDocCamSetting::connectButtonStoresAtOnce()
{
    Page p;
    plug(QStringLiteral("B"));
    plug(QStringLiteral("A"));
    QTRY_COMPARE(markedRows(p.page.usbCamTable), QStringList{QStringLiteral("B")});
    QVERIFY(clickConnect(p.page.usbCamTable, QStringLiteral("A")));
    QString id;
    QCOMPARE(storedMain(&id), VDM::VISION_DOCCAM); // at once, no Apply
    QCOMPARE(id, QStringLiteral("SYN-2"));
    const RowLook a = rowLook(p.page.usbCamTable, rowOf(p.page.usbCamTable, QStringLiteral("A")));
    const RowLook b = rowLook(p.page.usbCamTable, rowOf(p.page.usbCamTable, QStringLiteral("B")));
    QVERIFY(a.checkIcon && !a.connectButton);
    QCOMPARE(a.status, QStringLiteral("Connected"));
    QVERIFY(!b.checkIcon && b.connectButton);
    QCOMPARE(b.status, QString());
}

// The connected row's status is a text of the page's language: it changes
// with the language and still marks the row once shown in another one.
void TestDocCamSetting::connectedMarkFollowsTheLanguage()
{
    Page p;
    plug(QStringLiteral("B"));
    plug(QStringLiteral("A"));
    QTRY_COMPARE(markedRows(p.page.usbCamTable), QStringList{QStringLiteral("B")});
    QTranslator russian;
    QVERIFY(russian.load(QStringLiteral(TUNEWELL_QM_RU)));
    QCoreApplication::installTranslator(&russian);
    p.page.changeLanguage();
    const QString connected = QStringLiteral("Подключена");
    QCOMPARE(rowLook(p.page.usbCamTable, rowOf(p.page.usbCamTable, QStringLiteral("B"))).status, connected);

    QVERIFY(clickConnect(p.page.usbCamTable, QStringLiteral("A")));
    QCOMPARE(rowLook(p.page.usbCamTable, rowOf(p.page.usbCamTable, QStringLiteral("A"))).status, connected);
    QCOMPARE(rowLook(p.page.usbCamTable, rowOf(p.page.usbCamTable, QStringLiteral("B"))).status, QString());

    QCoreApplication::removeTranslator(&russian);
    p.page.changeLanguage();
    QCOMPARE(rowLook(p.page.usbCamTable, rowOf(p.page.usbCamTable, QStringLiteral("A"))).status,
             QStringLiteral("Connected"));
    QCOMPARE(rowLook(p.page.usbCamTable, rowOf(p.page.usbCamTable, QStringLiteral("B"))).status, QString());
}

void TestDocCamSetting::removalMarksAnotherWithoutStoring()
{
    resetBroker(QStringLiteral("SYN-2"));
    Page p;
    plug(QStringLiteral("B"));
    const QString a = plug(QStringLiteral("A"));
    const QString c = plug(QStringLiteral("C"));
    QTRY_COMPARE(markedRows(p.page.usbCamTable), QStringList{QStringLiteral("A")});
    QVERIFY(SyntheticCameraBackend::unplug(a));
    // The stored camera is gone: the first remaining camera is marked.
    QTRY_COMPARE(markedRows(p.page.usbCamTable), QStringList{QStringLiteral("B")});
    QString id;
    storedMain(&id);
    QCOMPARE(id, QStringLiteral("SYN-2"));
    QVERIFY(SyntheticCameraBackend::unplug(QStringLiteral("SYN-1")));
    QVERIFY(SyntheticCameraBackend::unplug(c));
    QTRY_COMPARE(p.page.usbCamTable->rowCount(), 0);
    // A camera plugged now is marked again: nothing is left marked behind.
    plug(QStringLiteral("D"));
    QTRY_COMPARE(markedRows(p.page.usbCamTable), QStringList{QStringLiteral("D")});
}

void TestDocCamSetting::resolutionOptionFollowsTheModel()
{
    VDM().setVisionIsHighResolution(false);
    Page p;
    QVERIFY(!p.page.resolutionWidget->isVisibleTo(&p.page));
    QCOMPARE(p.page.resolutionSelector->currentIndex(), 1);
    const QString yk2 = SyntheticCameraBackend::plug(QStringLiteral("doc:KiruVision YK2:1024x768|1920x1080"));
    QTRY_VERIFY(p.page.resolutionWidget->isVisibleTo(&p.page));
    QVERIFY(SyntheticCameraBackend::unplug(yk2));
    QTRY_VERIFY(!p.page.resolutionWidget->isVisibleTo(&p.page));
    // Saved whether shown or not.
    p.page.resolutionSelector->setCurrentIndex(0);
    p.page.save();
    QVERIFY(p.broker.getVisionIsHighResolution());
}

void TestDocCamSetting::flickerValues_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("fiftyAtStart");
    QTest::addColumn<int>("signalled");
    QTest::addColumn<bool>("fiftyAfterSignal");
    QTest::newRow("50") << 50 << true << 60 << false;
    QTest::newRow("60") << 60 << false << 50 << true;
    QTest::newRow("55 stored, 55 signalled") << 55 << false << 55 << true;
    QTest::newRow("0 stored, 70 signalled") << 0 << false << 70 << true;
}

void TestDocCamSetting::flickerValues()
{
    QFETCH(int, stored);
    QFETCH(bool, fiftyAtStart);
    QFETCH(int, signalled);
    QFETCH(bool, fiftyAfterSignal);
    VDM().setVisionFlickerHz(stored);
    Page p;
    QCOMPARE(p.page.lowFlickerButton->isChecked(), fiftyAtStart);
    QCOMPARE(p.page.highFlickerButton->isChecked(), !fiftyAtStart);
    p.page.wifiFlickerChanged(signalled);
    QCOMPARE(p.page.lowFlickerButton->isChecked(), fiftyAfterSignal);
    p.page.save();
    QCOMPARE(VDM().getVisionFlickerHz(), fiftyAfterSignal ? 50 : 60);
}

void TestDocCamSetting::selectorShowsAndSaveApplies_data()
{
    QTest::addColumn<QString>("chosenBefore"); // the wireless camera chosen in an earlier session
    QTest::newRow("no wireless camera ever chosen") << QString();
    QTest::newRow("a wireless camera chosen before") << RoomOneMac;
}

void TestDocCamSetting::selectorShowsAndSaveApplies()
{
    QFETCH(QString, chosenBefore);
    if (!chosenBefore.isEmpty()) {
        // Chosen once, then the USB camera again: the broker keeps the MAC.
        VDM().setMainVision(VDM::VISION_WIRELESS, chosenBefore);
        VDM().setMainVision(VDM::VISION_DOCCAM, QString());
    }
    Page p;
    plug(QStringLiteral("B"));
    QTRY_COMPARE(markedRows(p.page.usbCamTable), QStringList{QStringLiteral("B")});
    QVERIFY(p.page.usbCamWidget->isVisibleTo(&p.page));
    QVERIFY(!p.page.wifiSettingFrame->isVisibleTo(&p.page));
    // The anti-flicker choice is beside the connection type, for either kind.
    QVERIFY(p.page.lowFlickerButton->isVisibleTo(&p.page));
    QVERIFY(p.page.highFlickerButton->isVisibleTo(&p.page));

    p.page.connectionSelector_2->setCurrentIndex(1);
    QVERIFY(p.page.wifiSettingFrame->isVisibleTo(&p.page));
    QVERIFY(p.page.lowFlickerButton->isVisibleTo(&p.page));
    QVERIFY(!p.page.usbCamWidget->isVisibleTo(&p.page));
    QVERIFY(p.page.msgNoWifiCam->isVisibleTo(&p.page));
    p.page.connectionSelector_2->setCurrentIndex(0);
    QString id;
    QCOMPARE(storedMain(&id), VDM::VISION_DOCCAM); // switching stores nothing
    QCOMPARE(markedRows(p.page.usbCamTable), QStringList{QStringLiteral("B")});

    // The flicker changed with the wireless list shown and saved. With a wireless
    // camera chosen before, that camera becomes the main one and the USB
    // mark goes; with none, the USB camera stays the main camera (never
    // "a wireless camera without an id"). Saving again changes nothing.
    QString usbBefore;
    storedMain(&usbBefore);
    p.page.connectionSelector_2->setCurrentIndex(1);
    p.page.lowFlickerButton->click();
    for (int save = 0; save < 2; ++save) {
        p.page.save();
        QCOMPARE(VDM().getVisionFlickerHz(), 50);
        if (chosenBefore.isEmpty()) {
            QCOMPARE(storedMain(&id), VDM::VISION_DOCCAM);
            QCOMPARE(id, usbBefore);
            QCOMPARE(markedRows(p.page.usbCamTable), QStringList{QStringLiteral("B")});
        } else {
            QCOMPARE(storedMain(&id), VDM::VISION_WIRELESS);
            QCOMPARE(id, chosenBefore);
            QCOMPARE(markedRows(p.page.usbCamTable), QStringList());
        }
        QCOMPARE(p.page.connectionSelector_2->currentIndex(), 1);
    }
}

void TestDocCamSetting::removalsWhileABoxIsOpen()
{
    HookPrompt prompt;
    chooseCameras("synthetic,wireless");
    QVERIFY(startSimulator({QStringLiteral("id=%1,name=Room One").arg(RoomOne)}));
    m_sim->command(QStringLiteral("halfreply %1").arg(RoomOne)); // its connection never completes
    Page p;
    plug(QStringLiteral("B"));
    QTRY_COMPARE_WITH_TIMEOUT(p.page.padlensTable->rowCount(), 1, 10000);
    QTRY_COMPARE(p.page.usbCamTable->rowCount(), 1);
    const QList<KiruDocCam*> cameras = DocCamManager::getDocCamManager()->documentCameras();
    KiruDocCam* usb = cameras.first()->isWireless() ? cameras.last() : cameras.first();
    KiruDocCam* wireless = cameras.first()->isWireless() ? cameras.first() : cameras.last();
    p.page.connectionSelector_2->setCurrentIndex(1);
    QVERIFY(clickConnect(p.page.padlensTable, QStringLiteral("Room One")));
    // The requested camera goes away; while its warning is open the USB
    // camera goes too. Each is handled once, one after the other.
    prompt.hook = [&] {
        QCOMPARE(p.page.usbCamTable->rowCount(), 1);
        p.page.kiruDocCamRemoved(usb);
        QCOMPARE(p.page.usbCamTable->rowCount(), 1); // waits for the first
    };
    p.page.kiruDocCamRemoved(wireless);
    QCOMPARE(p.texts(QMessageBox::Warning, prompt), QStringList{QStringLiteral("Connection failed")});
    QCOMPARE(p.page.padlensTable->rowCount(), 0);
    QCOMPARE(p.page.usbCamTable->rowCount(), 0);
    QVERIFY(!p.page.isStillProcessing());
    // The same removal reported again changes nothing.
    p.page.kiruDocCamRemoved(usb);
    QCOMPARE(prompt.asked.size(), 1);
}

void TestDocCamSetting::wirelessConnectAsksForThePassword()
{
    RecordingPrompt prompt;
    prompt.textAnswers << QStringLiteral("wrong") << QStringLiteral("pw1");
    chooseCameras("wireless");
    QVERIFY(startSimulator({QStringLiteral("id=%1,name=Room One,password=pw1").arg(RoomOne),
                            QStringLiteral("id=%1,name=KiruVision YK2").arg(RoomTwo)}));
    Page p;
    QTRY_COMPARE_WITH_TIMEOUT(p.page.padlensTable->rowCount(), 2, 10000);
    // A wireless camera of the resolution model counts for the option.
    QVERIFY(p.page.resolutionWidget->isVisibleTo(&p.page));
    p.page.connectionSelector_2->setCurrentIndex(1);
    QCOMPARE(rowLook(p.page.padlensTable, 0).status, QStringLiteral("Free"));

    QVERIFY(clickConnect(p.page.padlensTable, QStringLiteral("Room One")));
    // Main camera and favourite are stored at once, before the connection.
    QString id;
    QCOMPARE(storedMain(&id), VDM::VISION_WIRELESS);
    QCOMPARE(id, RoomOneMac);
    QCOMPARE(p.broker.getFavotiteDocCams(), QList<QString>{RoomOneMac});
    QVERIFY(p.page.isStillProcessing());

    QTRY_COMPARE_WITH_TIMEOUT(p.texts(QMessageBox::Information, prompt), QStringList{QStringLiteral("Connection successful")},
                              10000);
    QCOMPARE(prompt.asked.first().message.title, QStringLiteral("Enter Padlens access password"));
    // The first question says that the camera asks; the second that the
    // typed password was refused.
    QCOMPARE(prompt.asked.at(0).label,
             QStringLiteral("This Padlens asks for a password.\nPlease enter your access password for this Padlens:"));
    QCOMPARE(prompt.asked.at(1).label,
             QStringLiteral("The password was refused.\nPlease enter your access password for this Padlens:"));
    QCOMPARE(prompt.asked.size(), 3); // two passwords, one success
    QString stored;
    p.broker.getWifiVisionPasscode(RoomOneMac, stored);
    QCOMPARE(stored, QStringLiteral("pw1"));
    const int row = rowOf(p.page.padlensTable, QStringLiteral("Room One"));
    QTRY_VERIFY(rowLook(p.page.padlensTable, row).checkIcon);
    QCOMPARE(rowLook(p.page.padlensTable, row).status, QStringLiteral("Connected"));
    QVERIFY(!rowLook(p.page.padlensTable, row).connectButton);
    QVERIFY(!p.page.isStillProcessing());

    // The camera this computer holds stays a favourite under the mouse.
    auto* box = qobject_cast<DeviceSetting::MyFavoriteCheckBox*>(p.page.padlensTable->cellWidget(row, 4));
    QVERIFY(box && box->isChecked());
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
    QVERIFY(box->isChecked());
    QCOMPARE(prompt.asked.last().message.text,
             QStringLiteral("Room One is being used, so you can not remove it from My Padlens."));
    // A free camera's box unticks normally.
    auto* other = qobject_cast<DeviceSetting::MyFavoriteCheckBox*>(
        p.page.padlensTable->cellWidget(rowOf(p.page.padlensTable, QStringLiteral("KiruVision YK2")), 4));
    other->setChecked(true);
    QTest::mouseClick(other, Qt::LeftButton, {}, QPoint(5, other->height() / 2));
    QVERIFY(!other->isChecked());
}

void TestDocCamSetting::takeOverOfACameraHeldElsewhere()
{
    RecordingPrompt prompt;
    chooseCameras("wireless");
    QVERIFY(startSimulator({QStringLiteral("id=%1,name=Room Two,owner=other").arg(RoomTwo)}));
    Page p;
    QTRY_COMPARE_WITH_TIMEOUT(p.page.padlensTable->rowCount(), 1, 10000);
    QCOMPARE(rowLook(p.page.padlensTable, 0).status, QStringLiteral("Occupied"));
    QCOMPARE(p.page.padlensTable->item(0, 2)->foreground().color(), QColor(Qt::red));
    auto* box = p.page.findChild<WifiConnectionDialog*>();
    QVERIFY(clickConnect(p.page.padlensTable, QStringLiteral("Room Two")));
    // The camera took the request: the tip asks for its power button.
    QVERIFY(box->isStealTipStarted());
    QVERIFY(box->stealTipDialog()->isVisible());
    QTest::qWait(400); // attempts meanwhile find the camera held
    QCOMPARE(rowLook(p.page.padlensTable, 0).status, QStringLiteral("Occupied"));
    QVERIFY(m_sim->command(QStringLiteral("press %1").arg(RoomTwo)));
    QTRY_VERIFY_WITH_TIMEOUT(!box->isStealTipStarted(), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(rowLook(p.page.padlensTable, 0).status, QStringLiteral("Connected"), 10000);
    QTRY_COMPARE(p.texts(QMessageBox::Information, prompt), QStringList{QStringLiteral("Connection successful")});
}

void TestDocCamSetting::silentCameraFailsAfterTheTimeout()
{
    RecordingPrompt prompt;
    chooseCameras("wireless");
    QVERIFY(startSimulator({QStringLiteral("id=%1,name=Room One").arg(RoomOne)}));
    Page p;
    QTRY_COMPARE_WITH_TIMEOUT(p.page.padlensTable->rowCount(), 1, 10000);
    QVERIFY(m_sim->command(QStringLiteral("halfreply %1").arg(RoomOne)));
    auto* box = p.page.findChild<WifiConnectionDialog*>();
    QVERIFY(clickConnect(p.page.padlensTable, QStringLiteral("Room One")));
    QVERIFY(box->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(p.texts(QMessageBox::Warning, prompt), QStringList{QStringLiteral("Connection failed")},
                              10000);
    QVERIFY(!box->isVisible());
    QVERIFY(!p.page.isStillProcessing());
    QCOMPARE(rowLook(p.page.padlensTable, 0).status, QStringLiteral("Free"));
}

void TestDocCamSetting::filtersAndFavourites()
{
    // Favourites as another program may have written them: the camera
    // layer's ":" form and a broken entry.
    VDM().setFavotiteDocCams({RoomTwo, QStringLiteral("not a MAC")});
    chooseCameras("wireless");
    QVERIFY(startSimulator({QStringLiteral("id=%1,name=<b>Room</b> One").arg(RoomOne),
                            QStringLiteral("id=%1,name=Room Two").arg(RoomTwo)}));
    Page p;
    p.page.connectionSelector_2->setCurrentIndex(2);
    QTRY_COMPARE_WITH_TIMEOUT(p.page.padlensTable->rowCount(), 2, 10000);
    const int one = rowOf(p.page.padlensTable, QStringLiteral("<b>Room</b> One")); // plain text
    const int two = rowOf(p.page.padlensTable, QStringLiteral("Room Two"));
    QVERIFY(one >= 0 && two >= 0);
    QVERIFY(p.page.padlensTable->isRowHidden(one));
    QVERIFY(!p.page.padlensTable->isRowHidden(two));
    p.page.connectionSelector_2->setCurrentIndex(1);
    QVERIFY(!p.page.padlensTable->isRowHidden(one));

    // Ticking and unticking change the boxes; save folds them in and writes
    // only valid texts in the "-" form.
    qobject_cast<QCheckBox*>(p.page.padlensTable->cellWidget(one, 4))->setChecked(true);
    qobject_cast<QCheckBox*>(p.page.padlensTable->cellWidget(two, 4))->setChecked(false);
    QCOMPARE(p.broker.getFavotiteDocCams().size(), 2); // not yet
    p.page.save();
    QCOMPARE(p.broker.getFavotiteDocCams(), QList<QString>{RoomOneMac});

    // Favourites changed elsewhere reach the boxes and the filter.
    p.broker.setFavotiteDocCams({RoomTwoMac});
    QTRY_VERIFY(qobject_cast<QCheckBox*>(p.page.padlensTable->cellWidget(two, 4))->isChecked());
    QVERIFY(!qobject_cast<QCheckBox*>(p.page.padlensTable->cellWidget(one, 4))->isChecked());
    saveScreenshot(&p.page, QStringLiteral("camera-page-wireless"));
}

void TestDocCamSetting::brokerClientInAnotherProcessSeesTheChoice()
{
    QProcess peer;
    peer.start(QStringLiteral(BROKER_PEER), {QStringLiteral("listen")});
    QVERIFY(peer.waitForStarted());
    QVERIFY(peer.waitForReadyRead(10000));
    QCOMPARE(peer.readLine().trimmed(), QByteArray("ready"));
    Page p;
    plug(QStringLiteral("B"));
    plug(QStringLiteral("A"));
    QTRY_COMPARE(p.page.usbCamTable->rowCount(), 2);
    QVERIFY(clickConnect(p.page.usbCamTable, QStringLiteral("A")));
    QByteArray seen;
    QVERIFY(QTest::qWaitFor([&] {
        peer.waitForReadyRead(50);
        seen += peer.readAll();
        return seen.contains("mainVisionChanged 0|SYN-2");
    }, 10000));
    peer.kill();
    peer.waitForFinished();
}

QTEST_MAIN(TestDocCamSetting)
#include "tst_doccamsetting.moc"
