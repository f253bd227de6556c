// Miniband's toolbar with synthetic cameras plugged at run time (offscreen),
// the recorder played by the test, and the program started as a teacher
// starts it.
#include "DocCamManager.h"
#include "DocCamResult.h"
#include "GeneralCamera.h"
#include "KiruDocCam.h"
#include "LocalConnector.h"
#include "RecorderProtocol.h"
#include "RecorderTestServer.h"
#include "RecordingPrompt.h"
#include "SuitePaths.h"
#include "SyntheticCameraBackend.h"
#include "VelorRecorderConnector.h"
#include "VelorCheck4ProjectIntf.h"
#include "VelorDataManager.h"
#include "VisionWidget.h"
#include "WirelessCamera.h"
#include "WirelessControlChannel.h"
#include "WirelessSimulatorProcess.h"
#include "WidgetModeDocCamCtrlPanel.h"
#include "WidgetModeToolBar.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Answers every folder check with Refused and every free space check with Ok, so a capture that
// fails under it can only have failed on folder access. Tests put it in place through
// setVelorCheck4ProjectOverride().
class RefusingChecker : public VelorCheck4ProjectIntf
{
public:
    // Empty because the test keeps the checker on its stack: a release() that deleted it would
    // free memory that was never allocated with new.
    void release() override {}
    int checkFolderAccess(const QString&, bool, int*) override { return Refused; }
    int checkFreeSpace(const QString&, qint64, int*, bool) override { return Ok; }
};

// Near black counts as black: each channel may reach 15, so a small rounding in scaling or
// painting does not fail the test. Alpha is not looked at.
bool isBlack(QRgb pixel)
{
    return qRed(pixel) < 16 && qGreen(pixel) < 16 && qBlue(pixel) < 16;
}

}

// QTest calls init() before and cleanup() after each test function and each data row, so every row
// starts with a new folder, a new desktop picture and no toolbar. The toolbar's grab service
// points back into this object, so the toolbar must not outlive it.
class TestToolbar : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> scratch;
    std::unique_ptr<WidgetModeToolBar> toolbar;
    QImage desktop;

    QString captures() const { return scratch->filePath(QStringLiteral("captures")); }

    // Stores the camera choice and the capture folder through a broker that lives only for this
    // call; a toolbar made later finds them through its own connection. A failed wait returns from
    // this helper alone, and the calling test goes on.
    void setBroker(VelorDataManager::VISION_TYPE type, const QString& mainId)
    {
        VelorDataManager broker;
        QTRY_VERIFY(broker.isReady());
        broker.setMainVision(type, mainId);
        broker.setVisionCaptureData(QStringLiteral("Capture"), captures(), true, false, QStringLiteral("png"), 0);
    }

    // With no recorder given, the program path names a file that does not exist in the scratch
    // folder, so no real recorder can be started by accident. An empty screen list leaves the
    // toolbar's own way of finding screens in place.
    WidgetModeToolBar* makeToolbar(const QString& recorder = QString(), QList<QRect> screens = {})
    {
        WidgetModeServices services;
        services.recorderProgram =
            recorder.isEmpty() ? scratch->filePath(QStringLiteral("no-recorder-here")) : recorder;
        if (!screens.isEmpty())
            services.screens = [screens] { return screens; };
        // The picture is read when the toolbar grabs, not when it is built, so a test can change
        // desktop under a living toolbar.
        services.grabDesktop = [this] { return desktop; };
        // The new toolbar is built before the assignment destroys the old one. A test that needs
        // the old one gone first has to call toolbar.reset() itself.
        toolbar = std::make_unique<WidgetModeToolBar>(nullptr, services);
        toolbar->show();
        // 311 high is the 50 of the button strip plus 261 for the picture; the pixel and panel
        // positions in the tests rest on this size.
        toolbar->resize(350, 311);
        return toolbar.get();
    }

    // The cast is unchecked and holds only as long as the toolbar's vision container is a
    // VisionWidget.
    VisionWidget* picture() const { return static_cast<VisionWidget*>(toolbar->getVisionContainer()); }

    // Not the opposite of toolsDisabled(): with one button enabled and two disabled both answer
    // false, so a half switched toolbar passes neither check.
    bool toolsEnabled() const
    {
        return toolbar->docCamBtn->isEnabled() && toolbar->captureBtn->isEnabled()
            && toolbar->recordingBtn->isEnabled();
    }
    // The tool tips of the buttons that show, each checked to lie inside
    // the toolbar's window (nothing shown past its edge, or the screen's).
    QStringList shownButtons() const
    {
        QStringList shown;
        for (QAbstractButton* button : toolbar->findChildren<QAbstractButton*>()) {
            // Asks whether the button would show if the toolbar does, so a hidden parent between
            // the two also counts as hidden.
            if (!button->isVisibleTo(toolbar.get()))
                continue;
            const QRect place(button->mapTo(toolbar.get(), QPoint(0, 0)), button->size());
            // The whole button must fit, not just its corner. A button still visible at x 406 in
            // the 350 wide toolbar would replace the list with one line naming it and its x, which
            // then appears in the failed comparison.
            if (!toolbar->rect().contains(place))
                return {QStringLiteral("%1 outside the toolbar at x %2").arg(button->toolTip()).arg(place.x())};
            shown << (button == toolbar->docCamBtn ? QStringLiteral("camera") : button->toolTip());
        }
        // Makes the result independent of the order in which the children were created. Capitals
        // sort before small letters, so "camera" comes after "Zoom reset".
        shown.sort();
        return shown;
    }
    bool toolsDisabled() const
    {
        return !toolbar->docCamBtn->isEnabled() && !toolbar->captureBtn->isEnabled()
            && !toolbar->recordingBtn->isEnabled();
    }

private slots:
    void init()
    {
        scratch = std::make_unique<QTemporaryDir>();
        // One flat colour, so any pixel of a saved capture can be compared with the same pixel
        // here.
        desktop = QImage(320, 200, QImage::Format_RGB32);
        desktop.fill(QColor(10, 160, 90));
        setBroker(VelorDataManager::VISION_DOCCAM, QString());
    }

    void cleanup()
    {
        // The toolbar goes first, so that unplugging the cameras below does not make it switch to
        // another one while the test is being torn down.
        toolbar.reset();
        // Tries SYN-1 to SYN-19 whether plugged or not, which also clears up after a test that
        // stopped early. A camera with a higher number would stay plugged for the next test.
        for (int id = 1; id < 20; ++id)
            SyntheticCameraBackend::unplug(QStringLiteral("SYN-%1").arg(id));
        // Objects given to deleteLater() are destroyed here and now; the next line counts them as
        // still alive otherwise.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTRY_VERIFY(GeneralCamera::liveCount() == 0 && !DocCamManager::exists());
        setVelorCheck4ProjectOverride(nullptr);
    }

    void noCameraLeavesOnlyShowHideAndClose()
    {
        makeToolbar();
        // Nothing is expected to happen, so there is no condition to wait for. The pause gives a
        // camera started by mistake the time to show itself.
        QTest::qWait(100);
        QVERIFY(toolsDisabled());
        QVERIFY(toolbar->showHideBtn->isEnabled());
        QVERIFY(toolbar->closeBtn->isEnabled());
        QVERIFY(!picture()->isStreaming());
        QVERIFY(toolbar->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(toolbar->windowFlags() & Qt::FramelessWindowHint);
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        // Top right corner of the usable area. The sum uses left plus width because QRect::right()
        // is one less: an area 800 wide starting at 0 gives x 450.
        QCOMPARE(toolbar->pos(), QPoint(available.left() + available.width() - 350, available.top()));
    }

    void cameraPicturePaintedAndTakenAtOnceWhenReplaced()
    {
        makeToolbar();
        const QString first = SyntheticCameraBackend::plug(QStringLiteral("doc:Desk:640x480"));
        QVERIFY(!first.isEmpty());
        QTRY_VERIFY(toolbar->isStreaming());
        QVERIFY(toolsEnabled());
        // Streaming can be reported before a picture has reached the widget, so the grab waits for
        // a painted frame.
        QTRY_VERIFY(picture()->paintedFrames() > 0);
        // 4:3 in 350 x 261: 348 wide, a black column at each side.
        const QImage shot = picture()->grab().toImage();
        // The picture leaves 350 - 348 = 2 columns, one at each side, so x 0 is the black column
        // and x 175 lies in the middle of the picture.
        QVERIFY(isBlack(shot.pixel(0, 130)));
        QVERIFY(!isBlack(shot.pixel(175, 130)));

        // A second camera must not push out the one in use. After the pause the name still has to
        // be Desk.
        const QString second = SyntheticCameraBackend::plug(QStringLiteral("doc:Side:800x600"));
        QTest::qWait(100);
        QCOMPARE(toolbar->cameraInUse()->getName(), QStringLiteral("Desk"));
        // Panel shown while the camera in use goes: the panel leaves, and the
        // other camera is taken at once.
        toolbar->docCamBtn->click();
        QVERIFY(toolbar->labelBack->isVisible());
        QVERIFY(SyntheticCameraBackend::unplug(first));
        // For a moment there may be no camera at all, so the pointer is tested before its name is
        // read.
        QTRY_VERIFY(toolbar->cameraInUse() && toolbar->cameraInUse()->getName() == QLatin1String("Side"));
        QTRY_VERIFY(toolbar->isStreaming());
        QVERIFY(!toolbar->docCamBtn->isChecked());
        QVERIFY(!toolbar->labelBack->isVisible());
        // Parked one toolbar width to the left of the window, where no part of the panel can be
        // seen.
        QCOMPARE(toolbar->controlPanel()->pos(), QPoint(-350, 0));

        QVERIFY(SyntheticCameraBackend::unplug(second));
        QTRY_VERIFY(!toolbar->cameraInUse());
        QVERIFY(toolsDisabled());
        QVERIFY(!picture()->isStreaming());
    }

    void panelSlidesInAndDrivesTheCamera()
    {
        makeToolbar();
        QVERIFY(!SyntheticCameraBackend::plug(QStringLiteral("doc:Desk:640x480")).isEmpty());
        QTRY_VERIFY(toolbar->isStreaming());
        // Kept from before the panel opens, so that closing it can be checked against the real
        // starting place.
        const QPoint toolsPlace = toolbar->recordingBtn->pos();
        const QStringList tools{QStringLiteral("Capture"), QStringLiteral("Close"), QStringLiteral("Record"),
                                QStringLiteral("Show/Hide vision"), QStringLiteral("camera")};
        QCOMPARE(shownButtons(), tools);
        toolbar->docCamBtn->click();
        // The opened panel starts to the right of the camera button, which stays at x 10 and so
        // can still be clicked to close it. The record and close buttons move to 406 and 644, both
        // beyond the 350 wide window.
        QCOMPARE(toolbar->controlPanel()->pos(), QPoint(56, 0));
        QCOMPARE(toolbar->recordingBtn->pos(), QPoint(406, 7));
        QCOMPARE(toolbar->closeBtn->pos(), QPoint(644, 7));
        QCOMPARE(toolbar->docCamBtn->pos(), QPoint(10, 7));
        // The tool buttons moved out of the strip are out of sight: hidden,
        // not shown past the toolbar's right edge.
        QCOMPARE(shownButtons(),
                 (QStringList{QStringLiteral("Auto focus"), QStringLiteral("Pause"), QStringLiteral("Rotate"),
                              QStringLiteral("Zoom in"), QStringLiteral("Zoom out"), QStringLiteral("Zoom reset"),
                              QStringLiteral("camera")}));

        WidgetModeDocCamCtrlPanel* panel = toolbar->controlPanel();
        KiruDocCam* camera = toolbar->cameraInUse();
        QList<int> seen;
        // Each click turns the picture by 90 degrees and the fourth wraps from 270 to 0. Since
        // degrees starts at -1, a call that reports Ok without writing an angle would show up in
        // the list.
        for (int i = 0; i < 4; ++i) {
            panel->form()->rotateBtn->click();
            int degrees = -1;
            QCOMPARE(camera->getRotation(&degrees), DocCamResult::Ok);
            seen << degrees;
        }
        QCOMPARE(seen, (QList<int>{90, 180, 270, 0}));

        panel->form()->pauseBtn->click();
        // The panel's flag is waited for, since it need not change within the click. Then the
        // button and the camera itself are asked, so the three cannot drift apart unnoticed.
        QTRY_VERIFY(panel->isFrozen());
        QVERIFY(panel->form()->pauseBtn->isChecked());
        bool frozen = false;
        QCOMPARE(camera->getFreeze(&frozen), DocCamResult::Ok);
        QVERIFY(frozen);
        panel->form()->pauseBtn->click();
        QTRY_VERIFY(!panel->isFrozen());
        QVERIFY(!panel->form()->pauseBtn->isChecked());
        // Another camera's report leaves button and flag alone.
        panel->freezeStatusChanged(nullptr, true);
        QVERIFY(!panel->isFrozen());

        toolbar->docCamBtn->click();
        QCOMPARE(toolbar->recordingBtn->pos(), toolsPlace);
        QCOMPARE(panel->pos(), QPoint(-350, 0));
        QCOMPARE(shownButtons(), tools);
    }

    void panelWithoutCameraDoesNothing()
    {
        // Used on its own, with no toolbar to hand it a camera. A click toggles a checkable button
        // by itself, so an unchecked pause button afterwards means the panel has put it back.
        WidgetModeDocCamCtrlPanel panel;
        panel.form()->pauseBtn->click();
        QVERIFY(!panel.form()->pauseBtn->isChecked());
        panel.form()->rotateBtn->click();
        panel.form()->zoomInBtn->click();
        QVERIFY(!panel.isFrozen());
    }

    void showHideAnimatesToItsSizes()
    {
        makeToolbar();
        toolbar->showHideBtn->click();
        QVERIFY(toolbar->showHideBtn->isChecked());
        // The size changes step by step, so the end size is waited for. 50 is the button strip
        // alone; opening again adds the 261 of the picture.
        QTRY_COMPARE(toolbar->size(), QSize(350, 50));
        toolbar->showHideBtn->click();
        QTRY_COMPARE(toolbar->size(), QSize(350, 311));
    }

    void wirelessSourceWithoutCameraWaits()
    {
        // The source is set to wireless with no camera chosen, before the toolbar is made. The USB
        // camera plugged next must then be left alone, and with no chosen camera there is nothing
        // to retry.
        setBroker(VelorDataManager::VISION_WIRELESS, QString());
        makeToolbar();
        QVERIFY(!SyntheticCameraBackend::plug(QStringLiteral("doc:Desk:640x480")).isEmpty());
        QTest::qWait(200);
        QVERIFY(!toolbar->cameraInUse());
        QVERIFY(!toolbar->retryPending());
        QCOMPARE(toolbar->cameraStatus(), int(WidgetModeToolBar::StatusNoWirelessCamera));
        // The teacher picks the USB camera in Tunewell: it shows.
        VelorDataManager broker;
        QTRY_VERIFY(broker.isReady());
        broker.setMainVision(VelorDataManager::VISION_DOCCAM, QString());
        // The camera was plugged all along; only the stored choice changed, through another broker
        // object. The living toolbar has to hear of that change and start the camera without being
        // made again.
        QTRY_VERIFY(toolbar->isStreaming());
    }

    // Both rows run with a wrong password stored. The second therefore also shows that a camera
    // held by another computer is reported as held, not as refusing the password.
    void wirelessCamera_data()
    {
        QTest::addColumn<QString>("plan");
        QTest::addColumn<int>("status");
        QTest::newRow("password refused") << "owner=free" << int(WidgetModeToolBar::StatusPasswordRefused);
        QTest::newRow("held by another computer") << "owner=other" << int(WidgetModeToolBar::StatusHeldElsewhere);
    }
    void wirelessCamera()
    {
        QFETCH(QString, plan);
        QFETCH(int, status);
        // The same address as in the simulator's plan, which writes it with colons and small
        // letters; the broker's keys use dashes.
        const QString mac = QStringLiteral("02-4B-00-00-00-01");
        WirelessCamera::setStreamReplyWait(WirelessControlChannel::ReplyTimeoutMs);
        WirelessSimulatorProcess simulator;
        QVERIFY(simulator.startAndRecord({QStringLiteral("id=02:4B:00:00:00:01,name=Room One,password=pw1,") + plan}));
        qputenv("KIRU_CAMERA_BACKEND", "wireless");
        // Discovery is sent to the simulator on this computer. Both variables have to be set
        // before the toolbar is made.
        qputenv("KIRU_WIRELESS_DISCOVERY", "127.0.0.1:" + QByteArray::number(simulator.port(QStringLiteral("port"))));
        // The environment belongs to the whole process. The guard also runs when a check fails and
        // returns early, so later tests get the synthetic cameras back.
        const auto restore = qScopeGuard([] {
            qputenv("KIRU_CAMERA_BACKEND", "synthetic");
            qunsetenv("KIRU_WIRELESS_DISCOVERY");
        });
        setBroker(VelorDataManager::VISION_WIRELESS, mac);
        VelorDataManager broker;
        QTRY_VERIFY(broker.isReady());
        broker.setWifiVisionPasscode(mac, QStringLiteral("wrong"));
        makeToolbar();
        QTRY_COMPARE_WITH_TIMEOUT(toolbar->cameraStatus(), status, 15000);
        QVERIFY(!toolbar->isStreaming());
        // A refusal is final until something changes: the toolbar must not keep knocking with the
        // same password.
        QVERIFY(!toolbar->retryPending());
        QVERIFY(!picture()->notice().isEmpty());
        // Only the refused password can be cured from here; a new password would not free a camera
        // that another computer holds.
        if (status != WidgetModeToolBar::StatusPasswordRefused)
            return;
        // The right password, stored by Tunewell: one new attempt, and it shows.
        broker.setWifiVisionPasscode(mac, QStringLiteral("pw1"));
        QTRY_VERIFY_WITH_TIMEOUT(toolbar->isStreaming(), 15000);
        QCOMPARE(toolbar->cameraStatus(), int(WidgetModeToolBar::StatusNone));
        // The toolbar goes before the password is cleared, so it does not see one more password
        // change. Clearing keeps the stored password from reaching later tests.
        toolbar.reset();
        broker.setWifiVisionPasscode(mac, QString());
    }

    void captureSavesCopiesAndRefuses()
    {
        // Collects the messages the toolbar would show, so the test can count and read them
        // without a dialog waiting for a click.
        RecordingPrompt prompt;
        makeToolbar();
        QVERIFY(!SyntheticCameraBackend::plug(QStringLiteral("doc:Desk:640x480")).isEmpty());
        QTRY_VERIFY(toolbar->captureBtn->isEnabled());
        toolbar->captureBtn->click();
        const QStringList saved = QDir(captures()).entryList({QStringLiteral("Capture*.png")}, QDir::Files);
        QCOMPARE(saved.size(), 1);
        QFile file(QDir(captures()).filePath(saved.first()));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The first four bytes of a PNG file are 0x89 and the letters PNG. This proves the format
        // by content, where the file name would prove only the ending.
        QVERIFY(file.read(4) == QByteArray("\x89PNG", 4));
        QCOMPARE(QImage(file.fileName()).pixel(5, 5), desktop.pixel(5, 5));
        QCOMPARE(QGuiApplication::clipboard()->image().size(), desktop.size());
        QVERIFY(prompt.asked.isEmpty());

        // A folder that cannot be written: told, nothing saved.
        RefusingChecker refusing;
        // Set before the next toolbar is built, because a toolbar keeps the checker it has found.
        // The first toolbar would go on with the old one.
        setVelorCheck4ProjectOverride(&refusing);
        toolbar.reset();
        makeToolbar();
        QVERIFY(!SyntheticCameraBackend::plug(QStringLiteral("doc:Desk:640x480")).isEmpty());
        QTRY_VERIFY(toolbar->captureBtn->isEnabled());
        toolbar->captureBtn->click();
        QCOMPARE(prompt.asked.size(), 1);
        QCOMPARE(prompt.asked.first().message.text,
                 QStringLiteral("Cannot save image because destination directory cannot be accessed."));
        // Still the one file from the first capture.
        QCOMPARE(QDir(captures()).entryList(QDir::Files).size(), 1);

        // A grab that comes back empty is never saved as a blank picture.
        setVelorCheck4ProjectOverride(nullptr);
        // The toolbar's grab now returns a null image, with no need to make a new toolbar.
        desktop = QImage();
        toolbar->captureBtn->click();
        QCOMPARE(prompt.asked.size(), 2);
        // The toolbar still holds the refusing checker, yet the message is about the picture: an
        // empty grab is reported ahead of any folder trouble.
        QVERIFY(prompt.asked.last().message.text.contains(QStringLiteral("could not be captured")));
        QCOMPARE(QDir(captures()).entryList(QDir::Files).size(), 1);
        toolbar.reset(); // it holds the refusing checker
    }

    // With one screen the request is for the full screen and carries no area. With two, the area
    // of the screen under the toolbar goes along. At x 1090 the toolbar ends at 1090 + 350 = 1440,
    // so its last column, 1439, still lies on the first screen.
    void recordingRequests_data()
    {
        QTest::addColumn<QList<QRect>>("screens");
        QTest::addColumn<QPoint>("place");
        QTest::addColumn<quint16>("request");
        QTest::addColumn<QByteArray>("payload");
        const QRect left(0, 0, 1440, 900);
        const QRect right(1440, 0, 1920, 1080);
        QTest::newRow("one screen") << QList<QRect>{left} << QPoint(100, 0)
                                    << quint16(RecorderProtocol::StartFullScreenRecording) << QByteArray();
        QTest::newRow("two screens, toolbar on the first")
            << QList<QRect>{left, right} << QPoint(1090, 0) << quint16(RecorderProtocol::StartMultiScreenRecording)
            << RecorderProtocol::encodeScreenArea(0, 0, 1440, 900);
        QTest::newRow("two screens, toolbar on the second")
            << QList<QRect>{left, right} << QPoint(2000, 100) << quint16(RecorderProtocol::StartMultiScreenRecording)
            << RecorderProtocol::encodeScreenArea(1440, 0, 1920, 1080);
    }
    void recordingRequests()
    {
        QFETCH(QList<QRect>, screens);
        QFETCH(QPoint, place);
        QFETCH(quint16, request);
        QFETCH(QByteArray, payload);
        RecorderTestServer recorder;
        QVERIFY(recorder.startListening());
        // The server listens before the toolbar exists, and the program path leads nowhere, so the
        // link can only be to this test's server.
        makeToolbar(scratch->filePath(QStringLiteral("no-recorder-here")), screens);
        QTRY_COMPARE(toolbar->recorderLink()->state(), int(KiruTrellis::LocalConnector::Connected));
        QVERIFY(!SyntheticCameraBackend::plug(QStringLiteral("doc:Desk:640x480")).isEmpty());
        QTRY_VERIFY(toolbar->recordingBtn->isEnabled());
        toolbar->move(place);
        // The place decides which screen is recorded, so it must have settled before the click.
        QTRY_COMPARE(toolbar->pos(), place);

        toolbar->recordingBtn->click();
        QVERIFY(toolbar->recordingBtn->isChecked());
        // Compares the whole list: one click sends one request and nothing beside it.
        QCOMPARE(recorder.messages(), QList<quint16>{request});
        QCOMPARE(recorder.received().first().payload, payload);
        toolbar->recordingBtn->click();
        QVERIFY(!toolbar->recordingBtn->isChecked());
        // The stop request is the same for both kinds of start, and its payload is an encoded
        // empty string, not an empty payload.
        QCOMPARE(recorder.messages().last(), quint16(RecorderProtocol::StopFullScreenRecording));
        QCOMPARE(recorder.received().last().payload, RecorderProtocol::encodeString(QString()));
    }

    void recorderFollowedAndStoppedOnClose()
    {
        RecorderTestServer recorder;
        QVERIFY(recorder.startListening());
        makeToolbar(scratch->filePath(QStringLiteral("no-recorder-here")), {QRect(0, 0, 800, 600)});
        QTRY_COMPARE(toolbar->recorderLink()->state(), int(KiruTrellis::LocalConnector::Connected));
        QVERIFY(!SyntheticCameraBackend::plug(QStringLiteral("doc:Desk:640x480")).isEmpty());
        QTRY_VERIFY(toolbar->recordingBtn->isEnabled());
        toolbar->recordingBtn->click();
        QVERIFY(toolbar->recordingBtn->isChecked());
        // The recorder ends the recording by itself: the button follows.
        recorder.send(RecorderProtocol::ScreenRecordingStatus, RecorderProtocol::encodeBool(false));
        // The status comes over the connection, so the button changes some time after send()
        // returns. The next click must then start a recording again; a button left checked would
        // send a stop.
        QTRY_VERIFY(!toolbar->recordingBtn->isChecked());
        toolbar->recordingBtn->click();
        QVERIFY(toolbar->recordingBtn->isChecked());
        // Forgets the start requests, so the last check sees only what closing sends.
        recorder.clear();
        toolbar->close();
        // Checked without waiting: the stop request has to be with the recorder by the time
        // close() returns, since a program that is ending may have no event loop left to send it.
        QCOMPARE(recorder.messages(), QList<quint16>{RecorderProtocol::StopFullScreenRecording});
    }

    void unreachableRecorderLeavesRecordUnchecked()
    {
        makeToolbar(QString(), {QRect(0, 0, 800, 600)});
        QVERIFY(!SyntheticCameraBackend::plug(QStringLiteral("doc:Desk:640x480")).isEmpty());
        QTRY_VERIFY(toolbar->recordingBtn->isEnabled());
        // The click checks the button by itself. As nothing answers and no program can be started,
        // it must be unchecked again before click() returns.
        toolbar->recordingBtn->click();
        QVERIFY(!toolbar->recordingBtn->isChecked());
    }

    void programStartsOnceAndKeepsItsLogs()
    {
        const QString logs = SuitePaths::logFolder();
        // Starts from an empty log folder, so every file found at the end was made below or by the
        // program.
        QDir(logs).removeRecursively();
        QVERIFY(QDir().mkpath(logs));
        const auto make = [&](const QString& name, int daysOld) {
            QFile file(QDir(logs).filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.close();
            // setFileTime() needs an open file. The file was closed once to create it, and nothing
            // is written after reopening, so the set time stays.
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(QDateTime::currentDateTime().addDays(-daysOld), QFileDevice::FileModificationTime));
        };
        // The limit lies between these two: 31 days goes, 30 days stays. The third is older than
        // both but carries another program's name, so it must stay as well.
        make(QStringLiteral("Miniband-250101-001.log"), 31);
        make(QStringLiteral("Miniband-250102-001.log"), 30);
        make(QStringLiteral("Corvik2-250101-001.log"), 40);

        QProcess first;
        first.start(QStringLiteral(MINIBAND_PATH), {});
        QVERIFY(first.waitForStarted());
        // The lock file shows that the first program has claimed its place. Started earlier, the
        // second could win the race and keep running.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(SuitePaths::lockFilePath(QStringLiteral("Miniband"))), 20000);
        QProcess second;
        second.start(QStringLiteral(MINIBAND_PATH), {});
        QVERIFY(second.waitForFinished(20000));
        // Finding another one running is an ordinary end, not an error, and it must not disturb
        // the first.
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(first.state(), QProcess::Running);
        first.terminate();
        QVERIFY(first.waitForFinished(10000));
        // Exit code 0 after terminate() means the program shut itself down in the normal way.
        QCOMPARE(first.exitCode(), 0);

        QStringList names = QDir(logs).entryList(QDir::Files);
        QVERIFY(!names.contains(QStringLiteral("Miniband-250101-001.log")));
        QVERIFY(names.contains(QStringLiteral("Miniband-250102-001.log")));
        QVERIFY(names.contains(QStringLiteral("Corvik2-250101-001.log")));
        // Its own log of this run.
        names.removeAll(QStringLiteral("Miniband-250102-001.log"));
        // The 31 day file is already known to be gone and the 30 day file is taken off the list,
        // so any Miniband log left was written by this run.
        QVERIFY(names.filter(QStringLiteral("Miniband-")).size() >= 1);
    }
};

QTEST_MAIN(TestToolbar)
#include "tst_toolbar.moc"
