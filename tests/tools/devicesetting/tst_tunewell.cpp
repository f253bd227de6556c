// Tunewell's window: its frame, what Apply, OK and Cancel store, a broker
// that becomes ready late, and closing while a wireless connection is under
// way.
#include "DeviceSettingTestSupport.h"
#include "RecordingPrompt.h"
#include "Tunewell.h"
#include "WirelessCamera.h"
#include "WirelessControlChannel.h"
#include "WirelessSimulatorProcess.h"

#include <QPointer>
#include <QRadioButton>
#include <QTest>

using VDM = VelorDataManager;

// Qt Test calls init() before and cleanup() after every data row, so each of the three rows of
// buttonsStore() starts from a reset broker and is checked for leftover camera references on its
// own.
class TestTunewell : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowFrame();
    void buttonsStore_data();
    void buttonsStore();
    void brokerReadyLate();
    void closingWaitsForTheConnection();
};

void TestTunewell::init()
{
    resetBroker();
    chooseCameras("synthetic", "doc:Desk Camera:640x480@5");
}

void TestTunewell::cleanup()
{
    // This runs after the test function has returned, so windows held on its stack or in a
    // unique_ptr are already destroyed when the references are counted.
    QVERIFY2(noCameraLeft(), "a camera reference was not given back");
}

void TestTunewell::windowFrame()
{
    Tunewell window;
    // A child widget's isVisible() is false until its window is shown. Without show() the two
    // checks for hidden buttons would pass whatever the window does.
    window.show();
    QCOMPARE(window.windowTitle(), QStringLiteral("Device Manager"));
    QCOMPARE(window.size(), QSize(780, 488));
    QCOMPARE(window.stackedWidget->currentIndex(), 0);
    QCOMPARE(window.stackedWidget->currentWidget(), window.cameraPage());
    // No pen set: the camera page's button alone.
    QVERIFY(window.btnDocCamSetting->isVisible() && window.btnDocCamSetting->isChecked());
    QVERIFY(!window.btnDeviceI->isVisible());
    QVERIFY(!window.btnDeviceII->isVisible());
    QTRY_COMPARE(window.cameraPage()->usbCamTable->rowCount(), 1);
    // The mark is awaited separately from the row, so the test does not depend on both appearing
    // at the same moment.
    QTRY_COMPARE(markedRows(window.cameraPage()->usbCamTable), QStringList{QStringLiteral("Desk Camera")});
    saveScreenshot(&window, QStringLiteral("tunewell-usb"));
    window.close();
}

void TestTunewell::buttonsStore_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<bool>("closes");
    QTest::newRow("Apply") << "Apply" << true << false;
    QTest::newRow("OK") << "OK" << true << true;
    QTest::newRow("Cancel") << "Cancel" << false << true;
}

void TestTunewell::buttonsStore()
{
    QFETCH(QString, button);
    QFETCH(bool, stored);
    QFETCH(bool, closes);
    QPointer<Tunewell> window = new Tunewell;
    // With this attribute closing also deletes, so the QPointer turning null is how the test sees
    // that the window closed.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    DocCamSetting* page = window->cameraPage();
    // The choices on screen differ from the stored ones (60 Hz, 1920 x 1080).
    page->lowFlickerButton->setChecked(true);
    page->resolutionSelector->setCurrentIndex(1);
    // The button is found by its label. Qt deletes a window closed this way through deleteLater(),
    // so the loop may go on reading the other buttons after OK or Cancel was clicked.
    for (QPushButton* b : {window->btnApply, window->btnOk, window->btnCancel})
        if (b->text() == button)
            b->click();
    VDM broker;
    // For Apply and OK the broker must now hold 50 Hz and no high resolution. For Cancel it must
    // still hold 60 Hz and high resolution, although the page showed the other choices.
    QCOMPARE(broker.getVisionFlickerHz(), stored ? 50 : 60);
    QCOMPARE(broker.getVisionIsHighResolution(), !stored);
    if (closes) {
        // The deferred deletion needs the event loop, which QTRY_VERIFY runs while it waits.
        QTRY_VERIFY(!window);
    } else {
        // After Apply the window stays usable with all three buttons enabled. Nothing closes it in
        // this row, so the test deletes it itself.
        QVERIFY(window->btnOk->isEnabled() && window->btnApply->isEnabled() && window->btnCancel->isEnabled());
        delete window;
    }
}

void TestTunewell::brokerReadyLate()
{
    // Readiness is held before the window is built, so its page starts without a ready broker.
    VDM::holdReadiness();
    auto window = std::make_unique<Tunewell>();
    window->cameraPage()->lowFlickerButton->setChecked(true);
    window->btnApply->click(); // no client yet: nothing is stored
    QCOMPARE(window->cameraPage()->usbCamTable->rowCount(), 0);
    VDM::releaseReadiness();
    // Still 60: the click made before readiness was dropped, not queued and stored once the broker
    // became ready.
    QCOMPARE(VDM().getVisionFlickerHz(), 60);
    // Ready now: the page shows the stored choice and gets its cameras.
    QVERIFY(window->cameraPage()->highFlickerButton->isChecked());
    QTRY_COMPARE(window->cameraPage()->usbCamTable->rowCount(), 1);
    window->close();
}

void TestTunewell::closingWaitsForTheConnection()
{
    RecordingPrompt prompt;
    WirelessCamera::setStreamReplyWait(WirelessControlChannel::ReplyTimeoutMs);
    WirelessSimulatorProcess sim;
    QVERIFY(sim.startAndRecord({QStringLiteral("id=02:4B:00:00:00:01,name=Room One")}));
    QVERIFY(sim.command(QStringLiteral("halfreply 02:4B:00:00:00:01"))); // never answers a request
    // Discovery is pointed at the simulator's port on the loopback interface before the window
    // exists, so the search for cameras finds Room One there.
    qputenv("KIRU_WIRELESS_DISCOVERY", "127.0.0.1:" + QByteArray::number(sim.port(QStringLiteral("port"))));
    chooseCameras("wireless");
    QPointer<Tunewell> window = new Tunewell;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    DocCamSetting* page = window->cameraPage();
    page->setTimings(1500, 150, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(page->padlensTable->rowCount(), 1, 10000);
    QVERIFY(clickConnect(page->padlensTable, QStringLiteral("Room One")));
    window->btnCancel->click();
    // Waiting with the event loop running lets a wrongly started close finish. The QPointer would
    // then be null, and the next check would catch it.
    QTest::qWait(300);
    QVERIFY2(window && window->isVisible(), "the window closed during the connection");
    // The attempt ends with its time-out; the window closes within a second.
    QTRY_VERIFY_WITH_TIMEOUT(!window, 5000);
    // The failed attempt is still reported, and just once, although Cancel was clicked while it
    // was running.
    QCOMPARE(prompt.asked.size(), 1);
    QCOMPARE(prompt.asked.first().message.text, QStringLiteral("Connection failed"));
    qunsetenv("KIRU_WIRELESS_DISCOVERY");
}

QTEST_MAIN(TestTunewell)
#include "tst_tunewell.moc"
