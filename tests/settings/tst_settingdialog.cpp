// The options dialog against the real broker, the synthetic microphones and
// a wireless camera played by the simulator on 127.0.0.1: its form and
// frame, loading and saving the capture and recording pages, and the tuning
// settings that act at once.
#include "BitrateScale.h"
#include "CameraConstants.h"
#include "KiruVisionCameraBase.h"
#include "MicrophoneChooser.h"
#include "NamingPage.h"
#include "SettingsTestSupport.h"
#include "VelorAudioDeviceIntf.h"
#include "VelorDataManager.h"
#include "WirelessCameraHold.h"
#include "WirelessCameraSimulator.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

namespace {
// The simulated camera is created with this id, and bitRateActsAtOnce() expects it as the first
// field of the control messages.
const QString CameraId = QStringLiteral("02:4B:00:00:00:01");
}

// One simulator, one camera base and one broker are set up once and shared by the tests, while
// dialogs are made afresh. Stored settings therefore carry over from test to test, and a test that
// checks a setting stores its starting value first. Changes are followed from the widget to the
// broker and, for bit rate and noise reduction, on to the simulator, whose controlReceived signal
// is spied on.
class TestSettingDialog : public QObject
{
    Q_OBJECT

private:
    // The simulator and the broker are children of this object and die with it. The camera base is
    // acquired instead, and has to be released in cleanupTestCase().
    WirelessCameraSimulator* m_simulator = nullptr;
    KiruVisionCameraBase* m_cameraBase = nullptr;
    VelorDataManager* m_broker = nullptr;
    // The dialogs get a pointer to this recorder. As a member it outlives them, since they are
    // locals of the tests.
    RecordingTts m_tts;

private slots:
    void initTestCase()
    {
        m_simulator = new WirelessCameraSimulator(this);
        // Port 0 lets the system choose a free port, so parallel runs don't collide. The port
        // chosen is read back below with discoveryPort().
        QVERIFY(m_simulator->listenDiscovery(0));
        WirelessCameraSimulator::CameraPlan plan;
        QVERIFY(WirelessCameraSimulator::parsePlan(QStringLiteral("id=%1,name=Room One,owner=free").arg(CameraId),
                                                   &plan));
        QVERIFY(m_simulator->addCamera(plan));
        // The variables can be filled only once the discovery port is known, and they are set
        // before the camera base and the broker are made, so that whatever those read at start
        // finds them.
        qputenv("KIRU_CAMERA_BACKEND", "wireless");
        qputenv("KIRU_WIRELESS_DISCOVERY", QByteArray("127.0.0.1:") + QByteArray::number(m_simulator->discoveryPort()));
        // The second microphone is the one loadsAndSavesCaptureAndRecording() stores as SYN-MIC-2
        // and expects to see as "USB headset". Changing the order or the names breaks that test.
        qputenv("KIRU_SYNTHETIC_AUDIO_INPUTS", "Desk microphone@40;USB headset@80");
        m_cameraBase = acquireKiruVisionCameraBaseImpl(QString());
        // Discovery takes time, so the list is polled for up to ten seconds while events are
        // processed. A failure here makes Qt Test skip the test functions, which rely on the
        // camera being present.
        QTRY_COMPARE_WITH_TIMEOUT(m_cameraBase->getCameraList(KiruCamera::KindWirelessCamera).size(), 1, 10000);
        m_broker = new VelorDataManager(QString(), this);
        QVERIFY(m_broker->isReady());
    }

    void cleanupTestCase()
    {
        // Balances the acquire in initTestCase(). The simulator and the broker still exist at this
        // point.
        m_cameraBase->release();
    }

    // Qt Test calls this before each test function and each data row, so calls.last() can't return
    // a call left by an earlier test.
    void init() { m_tts.calls.clear(); }

    void formAndFrame()
    {
        auto dialog = makeDialog(&m_tts);
        // The extra parentheses keep the commas inside the braces from being taken as separators
        // of macro arguments.
        QCOMPARE(tabTexts(dialog->tabWidget), (QStringList{"Image", "Video", "Image process", "Padlens", "Upload"}));
        QCOMPARE(dialog->tabWidget->currentWidget(), dialog->tab);
        // The window is named by the title it shows.
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Corvik2 Options"));
        QCOMPARE(dialog->label->text(), QStringLiteral("Corvik2 Options"));
        QVERIFY(dialog->windowFlags() & Qt::FramelessWindowHint);
        // isVisibleTo() tells whether the label would show once the dialog does. isVisible() would
        // be false here in any case, because the dialog hasn't been shown yet.
        QVERIFY(!dialog->capWarningLab->isVisibleTo(dialog.get()));
        // Fonts grow by two of the form's points, shown at the size they had on a 72-dpi screen.
        QCOMPARE(dialog->label_4->font().pointSize(), 9); // 10 + 2 points at 72 dpi
        QVERIFY(dialog->captureLab->font().bold());
        // The speech page is out of the tabs, yet wired.
        QCOMPARE(dialog->tabWidget->indexOf(dialog->tab_3), -1);
        // click() needs an enabled button, not a visible one, so it works on a page that is in no
        // tab.
        dialog->btnTesterTTS->click();
        QCOMPARE(m_tts.calls.last(), QStringLiteral("speak ") + dialog->lineEdit->text());
        // The wireless camera present is held while the dialog lists it.
        QCOMPARE(dialog->wirelessCameras().cameras().size(), 1);

        // Nothing is compared here: the loop saves one picture per tab, options-0 to options-4,
        // for a person to look at.
        dialog->show();
        for (int i = 0; i < dialog->tabWidget->count(); ++i) {
            dialog->tabWidget->setCurrentIndex(i);
            saveScreenshot(dialog.get(), QStringLiteral("options-%1").arg(i));
        }
    }

    void dragging_data()
    {
        // "where" holds the object name of the widget under the mouse, looked up with findChild().
        // Renaming a widget in the form breaks the row.
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<QString>("where");
        QTest::addColumn<bool>("moves");
        QTest::newRow("left on the background") << Qt::LeftButton << "label" << true;
        QTest::newRow("right button") << Qt::RightButton << "label" << false;
        // A drag in a text field selects text, so it must not take the window along.
        QTest::newRow("left in a text field") << Qt::LeftButton << "visionCaptureName" << false;
    }

    void dragging()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(QString, where);
        QFETCH(bool, moves);
        auto dialog = makeDialog(&m_tts);
        dialog->move(100, 100);
        dialog->show();
        // The window system may still place the window while showing it, so the start position is
        // read after this wait.
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        auto* target = dialog->findChild<QWidget*>(where);
        QVERIFY(target);
        const QPoint start = dialog->pos();
        const QPoint press = target->rect().center();
        QTest::mousePress(target, button, {}, press);
        // Built by hand so that the move reports the button as held and carries a global position
        // matching the local one, 40 right and 30 down from the press. sendEvent() delivers it
        // before returning, so the window has reacted by the time of the release.
        QMouseEvent move(QEvent::MouseMove, QPointF(press + QPoint(40, 30)),
                         QPointF(target->mapToGlobal(press + QPoint(40, 30))), button, button, {});
        QApplication::sendEvent(target, &move);
        QTest::mouseRelease(target, button, {}, press + QPoint(40, 30));
        // Tests whether the window moved, not how far.
        QCOMPARE(dialog->pos() != start, moves);
    }

    void loadsAndSavesCaptureAndRecording()
    {
        QTemporaryDir dir;
        // Saving is off and the viewer on, so two boxes loaded the wrong way round would be
        // noticed.
        m_broker->setVisionCaptureData(QStringLiteral("Pic"), dir.filePath(QStringLiteral("pictures")), false, true,
                                       QStringLiteral("png"), 1);
        m_broker->setVisionRecordData(QStringLiteral("Rec"), dir.filePath(QStringLiteral("videos")),
                                      VelorDataManager::RECORD_QUALITY_LOW, true, 2, QStringLiteral("SYN-MIC-2"), 7);
        auto dialog = makeDialog(&m_tts);
        QVERIFY(dialog->isLoaded());
        QCOMPARE(dialog->visionCaptureName->text(), QStringLiteral("Pic"));
        QCOMPARE(dialog->visionCapturePath->text(), dir.filePath(QStringLiteral("pictures")));
        QVERIFY(!dialog->isVisionCaptureSave->isChecked());
        QVERIFY(dialog->isVisionCaptureViewer->isChecked());
        // The format list runs jpg, tiff, png, bmp from index 0, as this test and storedFormat()
        // show together.
        QCOMPARE(dialog->imageFileFormat->currentIndex(), 2);
        QCOMPARE(dialog->comboBoxImageSuffixStr->currentIndex(), 1);
        QCOMPARE(dialog->visionRecordName->text(), QStringLiteral("Rec"));
        // Low quality sits at index 2 and medium, chosen further down, at index 1. The position in
        // the list is what these checks pin, not the value of the enum.
        QCOMPARE(dialog->visionRecordQuality->currentIndex(), 2);
        QVERIFY(dialog->isVisionVideoViewer->isChecked());
        QCOMPARE(dialog->comboBoxVideoSuffixStr->currentIndex(), 2);
        // The broker stores the microphone's id, while the box shows its name.
        QCOMPARE(dialog->comboBoxMicName->currentText(), QStringLiteral("USB headset"));

        dialog->visionCaptureName->setText(QStringLiteral("Board"));
        dialog->imageFileFormat->setCurrentIndex(3);
        dialog->isVisionCaptureSave->setChecked(true);
        dialog->comboBoxImageSuffixStr->setCurrentIndex(0);
        dialog->visionRecordPath->clear(); // an empty field keeps the stored folder
        dialog->visionRecordQuality->setCurrentIndex(1);
        // Taken before OK is pressed, so it reflects the edited form and not yet the stored
        // settings.
        const QString example = dialog->labelCaptureExample->text();
        dialog->btnSave->click();

        QString prefix, folder, format;
        // The start values differ from the expected results, true, true and 0, so a getter that
        // left them untouched would fail the checks.
        bool alwaysSave = false, openViewer = false;
        int style = -1;
        m_broker->getVisionCaptureData(prefix, folder, alwaysSave, openViewer, format, style);
        QCOMPARE(prefix, QStringLiteral("Board"));
        QCOMPARE(folder, dir.filePath(QStringLiteral("pictures")));
        QVERIFY(alwaysSave);
        QVERIFY(openViewer);
        QCOMPARE(format, QStringLiteral("bmp"));
        QCOMPARE(style, 0);
        // The example is the name the broker gives the next capture.
        const QString next = m_broker->getCurVisionCaptureName();
        // The clock may have moved on between the example and this name, so the last ten
        // characters, which include ".bmp", are left out of the comparison.
        QCOMPARE(next.left(next.size() - 10), example.left(example.size() - 10)); // but the seconds
        QCOMPARE(next.right(4), QStringLiteral(".bmp"));

        VelorDataManager::RECORD_QUALITY quality;
        bool openPlayer = false;
        QString microphone;
        int extra = 0;
        // The prefix, folder and style variables are reused and overwritten here, so the capture
        // checks have to come before this call.
        m_broker->getVisionRecordData(prefix, folder, quality, openPlayer, style, microphone, extra);
        QCOMPARE(prefix, QStringLiteral("Rec"));
        QCOMPARE(folder, dir.filePath(QStringLiteral("videos")));
        QCOMPARE(quality, VelorDataManager::RECORD_QUALITY_MEDIUM);
        // The microphone and the extra value 7 weren't touched in the dialog. OK writes the whole
        // record, so both have to pass through it unharmed.
        QCOMPARE(microphone, QStringLiteral("SYN-MIC-2"));
        QCOMPARE(extra, 7);
    }

    void storedFormat_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("saved");
        QTest::newRow("png") << "png" << 2 << "png";
        // Stored formats match regardless of case and by alias, and OK writes the list's own
        // spelling: "Jpeg" selects index 0 and is saved as "jpg".
        QTest::newRow("Jpeg") << "Jpeg" << 0 << "jpg";
        QTest::newRow("TIFF") << "TIFF" << 1 << "tiff";
        // A format missing from the list falls back to the first item, so pressing OK replaces
        // "gif" with "jpg".
        QTest::newRow("unknown gif") << "gif" << 0 << "jpg";
    }

    void storedFormat()
    {
        QFETCH(QString, stored);
        QFETCH(int, index);
        QFETCH(QString, saved);
        m_broker->setVisionCaptureData(QStringLiteral("Pic"), QDir::homePath(), true, false, stored, 0);
        auto dialog = makeDialog(&m_tts);
        QCOMPARE(dialog->imageFileFormat->currentIndex(), index);
        // OK is pressed without an edit, so a difference between stored and saved comes from
        // loading alone.
        dialog->btnSave->click();
        QString prefix, folder, format;
        bool a = false, b = false;
        int style = 0;
        m_broker->getVisionCaptureData(prefix, folder, a, b, format, style);
        QCOMPARE(format, saved);
    }

    void refusedCharactersInAStoredPrefixAreNotStoredBack()
    {
        // The colon and the slash are dropped, not replaced, which turns "a:b/c" into "abc".
        m_broker->setVisionCaptureData(QStringLiteral("a:b/c"), QDir::homePath(), true, false, QStringLiteral("jpg"), 0);
        auto dialog = makeDialog(&m_tts);
        QCOMPARE(dialog->visionCaptureName->text(), QStringLiteral("abc"));
        dialog->btnSave->click();
        QString prefix, folder, format;
        bool a = false, b = false;
        int style = 0;
        m_broker->getVisionCaptureData(prefix, folder, a, b, format, style);
        QCOMPARE(prefix, QStringLiteral("abc"));
    }

    void okBeforeTheBrokerIsReadyWritesNothing()
    {
        m_broker->setVisionCaptureData(QStringLiteral("Kept"), QDir::homePath(), true, false, QStringLiteral("png"), 2);
        // A dialog made from here on can't load, so its fields hold form defaults. If OK wrote
        // them, "Kept" and "png" would be lost.
        VelorDataManager::holdReadiness();
        auto dialog = makeDialog(&m_tts);
        QVERIFY(!dialog->isLoaded());
        dialog->btnSave->click();
        // The dialog has to be gone before readiness returns, or it could still load and no longer
        // test the unloaded case.
        dialog.reset();
        VelorDataManager::releaseReadiness();
        QString prefix, folder, format;
        bool a = false, b = false;
        int style = 0;
        m_broker->getVisionCaptureData(prefix, folder, a, b, format, style);
        QCOMPARE(prefix, QStringLiteral("Kept"));
        QCOMPARE(format, QStringLiteral("png"));
    }

    void storedBitRate_data()
    {
        QTest::addColumn<qint64>("stored");
        QTest::addColumn<int>("position");
        // Position p stands for p * 335544 + 167772. A stored rate goes back by subtracting
        // 167772, dividing by 335544 and rounding down: 1300234 leaves 1132462, which is 3.37
        // steps, so position 3.
        QTest::newRow("the default 1300234") << qint64(1300234) << 3;
        // One below the rate of position 0. The result is held at 0 and doesn't turn negative.
        QTest::newRow("167771") << qint64(167771) << 0;
        QTest::newRow("167772") << qint64(167772) << 0;
        QTest::newRow("503316") << qint64(503316) << 1;
        // One bit per second short of position 4 still gives 3, so the division rounds down and
        // not to the nearest.
        QTest::newRow("position 4, one below") << qint64(4 * 335544 + 167772 - 1) << 3;
        QTest::newRow("position 4") << qint64(4 * 335544 + 167772) << 4;
        // The slider ends at 13, so higher rates are shown there.
        QTest::newRow("computed 14 held at 13") << qint64(14 * 335544 + 167772) << 13;
        QTest::newRow("5033165") << qint64(5033165) << 13;
    }

    void storedBitRate()
    {
        QFETCH(qint64, stored);
        QFETCH(int, position);
        m_broker->setVisionWDCBitrate(unsigned(stored));
        auto dialog = makeDialog(&m_tts);
        QCOMPARE(dialog->horizontalSliderBitRate->value(), position);
        // Loading writes nothing back.
        unsigned rate = 0;
        m_broker->getVisionWDCBitrate(&rate);
        // Position 3 itself stands for 1174404, so a slider that wrote back while loading would
        // change the stored 1300234.
        QCOMPARE(qint64(rate), stored);
    }

    void bitRateActsAtOnce()
    {
        m_broker->setVisionWDCBitrate(BitrateScale::rateForPosition(4));
        // Spying starts before the dialog exists, so a message sent while it loads would come
        // first in the list and fail the checks below.
        QSignalSpy sent(m_simulator, &WirelessCameraSimulator::controlReceived);
        auto dialog = makeDialog(&m_tts);
        dialog->show();
        QCOMPARE(dialog->horizontalSliderBitRate->value(), 4);
        // For 5 the rate is 1845492 and for 6 it is 2181036. The start is 4, so both calls really
        // change the slider, which emits no valueChanged for an equal value.
        for (int position : {5, 6}) {
            dialog->horizontalSliderBitRate->setValue(position);
            unsigned rate = 0;
            m_broker->getVisionWDCBitrate(&rate);
            QCOMPARE(rate, unsigned(position * 335544 + 167772));
            // The broker has the rate at once, but the message reaches the simulator later,
            // through the event loop.
            QTRY_VERIFY(!sent.isEmpty());
            // Taking the message out empties the list, so the next round waits for its own
            // message.
            const QList<QVariant> message = sent.takeFirst();
            QCOMPARE(message.at(0).toString(), CameraId);
            QCOMPARE(message.at(1).toString(), QStringLiteral("BITRATE"));
            QCOMPARE(message.at(2).toString(), QString::number(position * 335544 + 167772));
        }
        // The tip shows the rate applied: 2181036 bit/s are 2.08 binary megabits.
        QCOMPARE(QToolTip::text(), QStringLiteral("2.08 mbps"));
        // This is the rate at the slider's end: 13 * 335544 + 167772 = 4529844, and divided by
        // 1048576 that is 4.32.
        QCOMPARE(dialog->label_44->text(), QStringLiteral("4.32 mbps"));
        dialog->btnClose->click();
        unsigned rate = 0;
        m_broker->getVisionWDCBitrate(&rate);
        QCOMPARE(rate, BitrateScale::rateForPosition(6)); // Cancel takes nothing back
    }

    void lateBrokerPushesNothing()
    {
        // The rate is chosen between two positions on purpose: position 2 stands for 838860, so a
        // write from the slider during the late load would show as a changed value.
        m_broker->setVisionWDCBitrate(1000000); // position 2, not a slider rate
        m_broker->setVisionCaptureData(QStringLiteral("Late"), QDir::homePath(), true, false, QStringLiteral("bmp"), 1);
        QSignalSpy sent(m_simulator, &WirelessCameraSimulator::controlReceived);
        VelorDataManager::holdReadiness();
        auto dialog = makeDialog(&m_tts);
        QVERIFY(!dialog->isLoaded());
        QCOMPARE(dialog->horizontalSliderBitRate->value(), 4); // the form's default meanwhile
        VelorDataManager::releaseReadiness();
        // The dialog loads by itself after the release, but not necessarily within that call,
        // hence the wait.
        QTRY_VERIFY(dialog->isLoaded());
        QCOMPARE(dialog->horizontalSliderBitRate->value(), 2);
        QCOMPARE(dialog->visionCaptureName->text(), QStringLiteral("Late"));
        QCOMPARE(dialog->imageFileFormat->currentIndex(), 3);
        unsigned rate = 0;
        m_broker->getVisionWDCBitrate(&rate);
        QCOMPARE(rate, 1000000u);
        // The user's own moves still act, and they are the first thing the
        // camera hears (one connection, in order: a push by the load would
        // have come first).
        dialog->horizontalSliderBitRate->setValue(3);
        QTRY_VERIFY(!sent.isEmpty());
        // Position 3 gives 1174404. A push from the load would have carried position 2's rate or
        // the stored 1000000 instead.
        QCOMPARE(sent.first().at(2).toString(), QString::number(BitrateScale::rateForPosition(3)));
    }

    void noiseReductionActsAtOnce()
    {
        // With the setting off at the start, the first click turns it on and the second off, in
        // step with the loop values.
        m_broker->setVisionTextModeNoiseReduction(false);
        QSignalSpy sent(m_simulator, &WirelessCameraSimulator::controlReceived);
        auto dialog = makeDialog(&m_tts);
        dialog->show();
        for (const bool on : {true, false}) {
            dialog->noiseReductionCheckBox->click();
            // Starts as the opposite of the expected value, so the check fails if the getter
            // doesn't write it.
            bool stored = !on;
            m_broker->getVisionTextModeNoiseReduction(stored);
            QCOMPARE(stored, on);
            // Waits for exactly one message. takeFirst() below empties the list again, so the
            // second round counts from zero.
            QTRY_COMPARE(sent.size(), 1);
            QCOMPARE(sent.first().at(1).toString(), QStringLiteral("NOISE"));
            QCOMPARE(sent.takeFirst().at(2).toString(), on ? QStringLiteral("1") : QStringLiteral("0"));
        }
    }

    void autoAdjustAndFlicker_data()
    {
        QTest::addColumn<int>("mask");
        QTest::addColumn<QList<bool>>("boxes"); // straighten, white balance, exposure, contrast
        QTest::addColumn<int>("hertz");
        QTest::addColumn<bool>("low");
        QTest::addColumn<int>("savedHertz");
        // The mask has one bit per box in the column's order: 1, 2, 4 and 8. 5 is 1 + 4, so
        // straighten and exposure are ticked.
        QTest::newRow("5 at 50 Hz") << 5 << QList<bool>{true, false, true, false} << 50 << true << 50;
        // 16 lies outside the four bits: no box is ticked, and OK saves 0.
        QTest::newRow("16 at 60 Hz") << 16 << QList<bool>{false, false, false, false} << 60 << false << 60;
        // There are just two buttons, so 55 appears as 60 and is saved as 60 even if the user
        // changes nothing.
        QTest::newRow("15, 55 Hz shows 60") << 15 << QList<bool>{true, true, true, true} << 55 << false << 60;
    }

    void autoAdjustAndFlicker()
    {
        QFETCH(int, mask);
        QFETCH(QList<bool>, boxes);
        QFETCH(int, hertz);
        QFETCH(bool, low);
        QFETCH(int, savedHertz);
        m_broker->setVisionAutoAdjSettings(mask);
        m_broker->setVisionFlickerHz(hertz);
        auto dialog = makeDialog(&m_tts);
        const QList<bool> shown{dialog->straightenCheckBox->isChecked(), dialog->wbCheckBox->isChecked(),
                                dialog->exposureCheckBox->isChecked(), dialog->contrastCheckBox->isChecked()};
        QCOMPARE(shown, boxes);
        QCOMPARE(dialog->lowFlickerButton->isChecked(), low);
        QCOMPARE(dialog->highFlickerButton->isChecked(), !low);
        dialog->btnSave->click();
        // The mask is rebuilt from the four boxes, so higher bits don't survive a save: 16 & 15 is
        // 0.
        QCOMPARE(m_broker->getVisionAutoAdjSettings(), mask & 15);
        QCOMPARE(m_broker->getVisionFlickerHz(), savedHertz);
    }

    void flickerFollowsOtherPrograms()
    {
        m_broker->setVisionFlickerHz(60);
        auto dialog = makeDialog(&m_tts);
        QVERIFY(dialog->highFlickerButton->isChecked());
        // A second broker object plays the other program. The dialog isn't told directly and has
        // to pick up the change through its own broker.
        VelorDataManager other;
        other.setVisionFlickerHz(50);
        // The change arrives through the event loop, so the button is polled.
        QTRY_VERIFY(dialog->lowFlickerButton->isChecked());
        dialog->contrastCheckBox->setChecked(true);
        dialog->straightenCheckBox->setChecked(false);
        dialog->btnSave->click();
        // OK writes the flicker setting along with the edited boxes. A dialog still showing the 60
        // it loaded would undo the other program's 50.
        QCOMPARE(m_broker->getVisionFlickerHz(), 50);
    }
};

// The dialogs are widgets and need a QApplication, which this macro creates. The guiless variant
// wouldn't do here.
QTEST_MAIN(TestSettingDialog)
#include "tst_settingdialog.moc"
