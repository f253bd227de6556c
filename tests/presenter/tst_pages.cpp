// The presenter's pages on their own, with a camera base and a speech
// engine that record what they are asked: the capture page's buttons and
// its width for the camera's status, the continuous-capture popup (labels,
// limits, the high-quality floor, start, stop, the end of a series), the
// progress label, the text-to-speech page against the engine's play states,
// the effect popup, and the teaching-tools page with the real spotlight and
// visor modules.
#include "BulgeEffectOptions.h"
#include "CapCtrlContinue.h"
#include "CaptureBaseCtrl.h"
#include "GlassEffectOptions.h"
#include "LiveviewFakes.h"
#include "PresenterFakes.h"
#include "RecordingPrompt.h"
#include "SpotlightWidget.h"
#include "TTSBaseCtrl.h"
#include "TTSCtrlOptions.h"
#include "TeachToolCtrlBase.h"
#include "TimeLapseStatus.h"
#include "VelorDataManager.h"
#include "VisorWidget.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {
// The pages read both bits from the one status word that actionStatusChanged carries, so Offered |
// Running stands for both at once and 0 for neither.
constexpr uint Offered = CaptureBaseCtrl::HqOfferedBit;
constexpr uint Running = CaptureBaseCtrl::HqRunningBit;
}

// Each test builds its page as a local on top of the fakes below. The page takes plain pointers to
// the controller and the base, and it is gone at the end of the test function, before cleanup()
// deletes them.
class PagesTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    // Qt Test pairs this with the test of the same name by the _data suffix and runs that test
    // once for each row.
    void captureWidthForStatus_data();
    void captureWidthForStatus();
    void captureRequestsLeaveAreaModeOnce();

    void continuousLabelsAndLimits();
    void continuousHighQualityFloor();
    void continuousStartAndStop();
    void continuousEndsWithoutStopCall();
    void progressLabel();

    void speechPlayFollowsEngineState_data();
    void speechPlayFollowsEngineState();
    void speechIconsAndEffectButton();
    void speechAreaAndWholePicture();
    void speechWithoutEngineDoesNothing();
    void effectDefaultsRangesAndPages();

    void teachingToolsAreExclusive();
    void teachingToolsFollowCloseAndCamera();

private:
    // The fixture owns the camera; the controller's table is only given its address. The camera
    // therefore has to outlive the controller.
    std::unique_ptr<FakeCamera> camera;
    std::unique_ptr<FakeVisionMain> controller;
    std::unique_ptr<RecordingCameraBase> base;
    std::unique_ptr<RecordingPrompt> prompt;
};

// Runs before each test and before each data row, so every one starts with new fakes and an empty
// list of recorded calls. Comparisons of the whole list rely on that.
void PagesTest::init()
{
    camera = std::make_unique<FakeCamera>(QStringLiteral("Main"));
    controller = std::make_unique<FakeVisionMain>();
    controller->cameras[VisionMainIntf::MainCamera] = camera.get();
    base = std::make_unique<RecordingCameraBase>();
    prompt = std::make_unique<RecordingPrompt>();
}

void PagesTest::cleanup()
{
    // Taken down in the reverse order of init(): the camera goes last because the controller's
    // table still points to it.
    prompt.reset();
    base.reset();
    controller.reset();
    camera.reset();
}

// Expected state of the high-quality button and the page after one status report. With a usable
// main camera the offered bit decides whether the button shows, and so the width: 179 with it, 134
// without. The running bit only disables it.
void PagesTest::captureWidthForStatus_data()
{
    QTest::addColumn<uint>("status");
    QTest::addColumn<bool>("withCamera");
    QTest::addColumn<bool>("adjusting");
    QTest::addColumn<bool>("hqShown");
    QTest::addColumn<bool>("hqEnabled");
    QTest::addColumn<int>("width");
    QTest::newRow("no offer: hidden, enabled, 134") << 0u << true << false << false << true << 134;
    QTest::newRow("offered and running: shown, disabled, 179") << (Offered | Running) << true << false << true << false
                                                               << 179;
    QTest::newRow("offered: shown, enabled, 179") << Offered << true << false << true << true << 179;
    // The complement sets every bit except the two, and must give the same result as the row with
    // status 0.
    QTest::newRow("other bits do not count") << ~(Offered | Running) << true << false << false << true << 134;
    // Status 0 would hide the button if there were a main camera. Without one, the button stays
    // shown and the width stays 179, as built; only the enabled state follows the status.
    QTest::newRow("no main camera: only enabled state") << 0u << false << false << true << true << 179;
    QTest::newRow("no main camera, running: disabled") << Running << false << false << true << false << 179;
    // Same status as the first row, but the adjusting camera keeps the button from being hidden,
    // so the width stays 179 instead of falling to 134.
    QTest::newRow("camera adjusting: only enabled state") << 0u << true << true << true << true << 179;
}

void PagesTest::captureWidthForStatus()
{
    QFETCH(uint, status);
    QFETCH(bool, withCamera);
    QFETCH(bool, adjusting);
    QFETCH(bool, hqShown);
    QFETCH(bool, hqEnabled);
    QFETCH(int, width);
    // Done before the page is built, so it never sees a main camera. The fixture still owns the
    // object, and cleanup() deletes it as usual.
    if (!withCamera)
        controller->cameras[VisionMainIntf::MainCamera] = nullptr;
    camera->adjusting = adjusting;
    CaptureBaseCtrl page(nullptr, controller.get(), base.get());
    // The page starts wide, with no status received. A row that expects 134 thus proves that the
    // report narrowed it, and a row that expects 179 that it did not.
    QCOMPARE(page.width(), 179);
    emit base->actionStatusChanged(status);
    // The page is never shown, so isVisible() would be false in every row. isHidden() reports what
    // was set on the button itself.
    QCOMPARE(!page.btnHqCapture->isHidden(), hqShown);
    QCOMPARE(page.btnHqCapture->isEnabled(), hqEnabled);
    QCOMPARE(page.width(), width);
    QCOMPARE(page.height(), 44);
}

void PagesTest::captureRequestsLeaveAreaModeOnce()
{
    VelorDataManager broker{QString()};
    QTRY_VERIFY(broker.isReady());
    // A name different from the one expected below, so that the later comparison cannot pass on
    // this value.
    broker.setCurHqCaptureAp(QStringLiteral("Miniband"));
    CaptureBaseCtrl page(nullptr, controller.get(), base.get());
    // The count goes up by exactly one with each of the three requests: 1, 2, 3.
    QSignalSpy leave(&page, &StageCapturePage::switchToNonAreaCapture);
    QVERIFY(!page.btnCapture->accessibleName().isEmpty());

    page.btnCapture->click();
    QCOMPARE(base->calls, QStringList{QStringLiteral("captureImage")});
    QCOMPARE(leave.size(), 1);
    // No status has been reported yet, so the button is still enabled as built. On a disabled
    // button click() would do nothing and no call would be recorded.
    page.btnHqCapture->click();
    QCOMPARE(base->calls.last(), QStringLiteral("captureHQImage"));
    QCOMPARE(leave.size(), 2);
    // The stage keeps only high-quality pictures this program asked for.
    QTRY_COMPARE(broker.getLastHqCaptureAp(), QStringLiteral("Corvik"));
    page.doPushImage();
    QCOMPARE(base->calls.last(), QStringLiteral("getPushImage"));
    QCOMPARE(leave.size(), 3);
}

void PagesTest::continuousLabelsAndLimits()
{
    CapCtrlContinue popup(nullptr, controller.get(), base.get());
    // 400 px: the HQ box keeps its word whole in every language at the larger
    // desktop fonts too.
    QCOMPARE(popup.size(), QSize(400, 88));
    // The two sliders line up, and the HQ box stays right of the interval's unit.
    popup.show();
    // Child positions are compared only once the window is up, when the layouts have placed the
    // sliders and labels.
    QVERIFY(QTest::qWaitForWindowExposed(&popup));
    // mapTo() gives both positions in the popup's coordinates, so they can be compared even if the
    // sliders have different parents.
    QCOMPARE(popup.sliderInterval->mapTo(&popup, QPoint()).x(), popup.sliderTotalTime->mapTo(&popup, QPoint()).x());
    // The mapped point is the label's right end, one past its last pixel column. The box may touch
    // it but not overlap it.
    QVERIFY(popup.hqCheckBox->x() >= popup.unitInterval->mapTo(&popup, QPoint(popup.unitInterval->width(), 0)).x());
    popup.hide();
    // Number and unit are separate labels, joined here to check them as one. Both sliders start at
    // 0, which means 5 seconds and 1 minute.
    QCOMPARE(popup.textInterval->text() + popup.unitInterval->text(), QStringLiteral("5Sec"));
    QCOMPARE(popup.textTotleTime->text() + popup.unitTotleTime->text(), QStringLiteral("1Min"));
    // The sliders hold positions in a list of steps, not seconds: 0 to 19 for the total time. For
    // the interval, position 0 is 5 s, 1 is 10 s, 2 is 15 s and 4 is 30 s.
    QCOMPARE(popup.sliderTotalTime->maximum(), 19);
    // 1 minute allows intervals up to 30 s.
    QCOMPARE(popup.sliderInterval->maximum(), 4);

    // The total time has to go first. A slider cuts a value to its maximum, so with the limit
    // still at 4, setting the interval to 19 would end at 4.
    popup.sliderTotalTime->setValue(19);
    QCOMPARE(popup.sliderInterval->maximum(), 19);
    popup.sliderInterval->setValue(19);
    QCOMPARE(popup.textInterval->text() + popup.unitInterval->text(), QStringLiteral("6Hour"));
    QCOMPARE(popup.textTotleTime->text() + popup.unitTotleTime->text(), QStringLiteral("72Hour"));
    // A shorter total time pulls the interval down with the slider's end.
    popup.sliderTotalTime->setValue(11);
    // 120 minutes are 7200 s and allow intervals up to half of that, 3600 s, just as 1 minute
    // allowed 30 s. The 6 hours chosen before are cut to 1 hour.
    QCOMPARE(popup.intervalSeconds(), 3600);
    QCOMPARE(popup.textTotleTime->text() + popup.unitTotleTime->text(), QStringLiteral("120Min"));
    // Setting the texts again must use the interval after the cut, so it reads 1Hour and not the
    // earlier 6Hour.
    popup.updateString();
    QCOMPARE(popup.textInterval->text() + popup.unitInterval->text(), QStringLiteral("1Hour"));
}

void PagesTest::continuousHighQualityFloor()
{
    CapCtrlContinue popup(nullptr, controller.get(), base.get());
    emit base->actionStatusChanged(Offered);
    QVERIFY(!popup.hqCheckBox->isHidden());
    // Position 4 is 30 s, well above the floor. Ticking the box still moves the interval to 15 s,
    // so it goes to the floor and is not merely kept from falling below it.
    popup.sliderInterval->setValue(4);
    popup.hqCheckBox->setChecked(true);
    QCOMPARE(popup.intervalSeconds(), 15);
    QCOMPARE(popup.sliderInterval->minimum(), 2);
    // The slider's minimum is now 2, so 0 is raised to 2 and the interval stays at 15 s.
    popup.sliderInterval->setValue(0);
    QCOMPARE(popup.intervalSeconds(), 15);
    // A high-quality picture in progress holds back a high-quality series.
    emit base->actionStatusChanged(Offered | Running);
    QVERIFY(!popup.btnStartStop->isEnabled());
    emit base->actionStatusChanged(Offered);
    QVERIFY(popup.btnStartStop->isEnabled());
    // A camera without high quality hides the box and lifts the floor.
    emit base->actionStatusChanged(0);
    QVERIFY(popup.hqCheckBox->isHidden());
    QCOMPARE(popup.sliderInterval->minimum(), 0);
    emit base->actionStatusChanged(Offered);
    // With high quality offered again, unticking the box must end at the first step, 5 s, with the
    // whole range open.
    popup.hqCheckBox->setChecked(false);
    QCOMPARE(popup.intervalSeconds(), 5);
    QCOMPARE(popup.sliderInterval->minimum(), 0);
}

void PagesTest::continuousStartAndStop()
{
    CapCtrlContinue popup(nullptr, controller.get(), base.get());
    // Position 1 is 2 minutes for the total and 10 s for the interval. The base is asked in
    // seconds, total first: start 120 10.
    popup.sliderTotalTime->setValue(1);
    popup.sliderInterval->setValue(1);
    popup.btnStartStop->click();
    QCOMPARE(base->calls, QStringList{QStringLiteral("start 120 10")});
    // The settings are locked while a series runs, so the popup cannot show other values than
    // those the series was started with.
    for (QWidget* w : {static_cast<QWidget*>(popup.sliderInterval), static_cast<QWidget*>(popup.sliderTotalTime),
                       static_cast<QWidget*>(popup.hqCheckBox)})
        QVERIFY(!w->isEnabled());
    // The same button stops the series, and the settings can be changed again.
    popup.btnStartStop->click();
    QCOMPARE(base->calls.last(), QStringLiteral("stop"));
    QVERIFY(popup.sliderInterval->isEnabled() && popup.hqCheckBox->isEnabled());

    // High quality during a camera recording: warned, then started.
    emit base->actionStatusChanged(Offered);
    // Ticking the box moves the interval from 10 s to the floor of 15 s, hence startHQ 120 15
    // below.
    popup.hqCheckBox->setChecked(true);
    // Sets the fake base recording, the condition for the warning. The recording is not ended in
    // this test, so it still runs when the ordinary series starts at the end.
    base->beginVisionRecording();
    popup.btnStartStop->click();
    QCOMPARE(base->calls.last(), QStringLiteral("startHQ 120 15"));
    QCOMPARE(prompt->asked.size(), 1);
    QCOMPARE(prompt->asked.first().message.text,
             QStringLiteral("Warning: The recording will pause for a split second each time the HQ capture feature "
                            "is triggered\ncapture is started."));
    QVERIFY(popup.isHqSeriesRunning());
    // The stop has to match the kind of series: one begun with startHQ is ended with stopHQ, not
    // with stop.
    popup.btnStartStop->click();
    QCOMPARE(base->calls.last(), QStringLiteral("stopHQ"));

    // The box ticked on a camera without high quality: an ordinary series,
    // without the high-quality floor.
    emit base->actionStatusChanged(0);
    popup.btnStartStop->click();
    // The interval has dropped from 15 s to 5 s along with the floor. The count of prompts stays
    // at 1, although a recording is running, because an ordinary series does not ask.
    QCOMPARE(base->calls.last(), QStringLiteral("start 120 5"));
    QCOMPARE(prompt->asked.size(), 1);
}

void PagesTest::continuousEndsWithoutStopCall()
{
    CapCtrlContinue popup(nullptr, controller.get(), base.get());
    popup.btnStartStop->click();
    // The camera base ended the series (done, camera lost, save refused).
    popup.endTimeLapseImageCapture();
    QVERIFY(!popup.btnStartStop->isChecked());
    QVERIFY(popup.sliderInterval->isEnabled() && popup.sliderTotalTime->isEnabled() && popup.hqCheckBox->isEnabled());
    // Ending once more with no series running must change nothing and ask nothing of the base.
    popup.endTimeLapseImageCapture();
    // Comparing the whole list shows that no stop was sent: the base ended the series itself, so
    // the popup only resets its controls. The start carries the defaults, 1 minute and 5 s.
    QCOMPARE(base->calls, QStringList{QStringLiteral("start 60 5")});
}

void PagesTest::progressLabel()
{
    TimeLapseStatus status(nullptr);
    QSignalSpy resized(&status, &StageTimeLapseStatus::sizeChanged);
    status.updateProgress(3, 10);
    QVERIFY(!status.isHidden());
    QCOMPARE(status.progressText(), QStringLiteral("3/10"));
    QCOMPARE(status.width(), 48);
    QCOMPARE(resized.size(), 1);
    status.updateProgress(4, 10);
    // 4/10 needs the same width as 3/10, so no second size signal is sent.
    QCOMPARE(resized.size(), 1);
    // A count above the total is dropped, not cut down to it: the label keeps 4/10 and does not
    // become 10/10.
    status.updateProgress(12, 10);
    QCOMPARE(status.progressText(), QStringLiteral("4/10"));
    status.hideProgress();
    QVERIFY(status.isHidden());
    // Hiding also clears the counts, so nothing of the old series is left for the next one.
    QCOMPARE(status.progressText(), QStringLiteral("0/0"));
}

// One press of play for each engine state, given as the raw number: 1 idle, 4 speaking, 8 paused,
// 0 before any report. The calls column is the full list expected, so an empty one means the
// engine is not asked at all.
void PagesTest::speechPlayFollowsEngineState_data()
{
    QTest::addColumn<uint>("state");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("nothing reported yet") << 0u << QStringLiteral("Read me") << QStringList();
    QTest::newRow("idle speaks from the start") << 1u << QStringLiteral("Read me")
                                                << QStringList{QStringLiteral("speak Read me")};
    QTest::newRow("idle without text") << 1u << QString() << QStringList();
    QTest::newRow("speaking pauses") << 4u << QStringLiteral("Read me") << QStringList{QStringLiteral("pause")};
    QTest::newRow("paused resumes") << 8u << QStringLiteral("Read me") << QStringList{QStringLiteral("resume")};
}

void PagesTest::speechPlayFollowsEngineState()
{
    QFETCH(uint, state);
    QFETCH(QString, text);
    QFETCH(QStringList, calls);
    RecordingSpeech engine;
    TTSBaseCtrl page(nullptr);
    // The page gets a function that returns the engine, not the engine itself. The engine is
    // declared before the page and so outlives it.
    page.setSpeechEngineSource([&engine] { return &engine; });
    QVERIFY(!page.btnSwitchPlay->isEnabled());
    page.setSpeechText(text);
    QCOMPARE(page.btnSwitchPlay->isEnabled(), !text.isEmpty());
    // The recording engine reports no states here, so the test plays that part and hands the state
    // to the page.
    page.ttsStatusChanged(state);
    // Invoked by name instead of by a click. In the row without text the button is disabled and a
    // click would do nothing, so the page's own check would not be reached.
    QMetaObject::invokeMethod(&page, "togglePlayPause");
    QCOMPARE(engine.calls, calls);
}

void PagesTest::speechIconsAndEffectButton()
{
    TTSBaseCtrl page(nullptr);
    QSignalSpy hideOptions(&page, &StageSpeechPage::hideTTSOption);
    page.ttsStatusChanged(VelorTTSIntf::StatusSpeaking);
    QCOMPARE(page.playIconName(), QLatin1String(TTSBaseCtrl::PauseIcon));
    QVERIFY(!page.btnOptions->isEnabled());
    QCOMPARE(hideOptions.size(), 1);
    page.ttsStatusChanged(VelorTTSIntf::StatusPaused);
    QCOMPARE(page.playIconName(), QLatin1String(TTSBaseCtrl::PlayIcon));
    // Pausing asks for the options to be hidden again, which makes two signals. The return to idle
    // further down adds none.
    QCOMPARE(hideOptions.size(), 2);
    // The end of a paused speech returns the page to idle.
    page.ttsSpeechEnded(VelorTTSIntf::EndStopped);
    QCOMPARE(page.playState(), uint(VelorTTSIntf::StatusIdle));
    page.ttsStatusChanged(VelorTTSIntf::StatusIdle);
    QVERIFY(page.btnOptions->isEnabled());
    QCOMPARE(hideOptions.size(), 2);

    QSignalSpy showOptions(&page, &StageSpeechPage::showTTSOption);
    // The button works here only because the page is idle again; it was disabled while speaking.
    page.btnOptions->click();
    QCOMPARE(showOptions.size(), 1);
    QCOMPARE(showOptions.first().first().value<QWidget*>(), static_cast<QWidget*>(page.btnOptions));
}

void PagesTest::speechAreaAndWholePicture()
{
    TTSBaseCtrl page(nullptr);
    QSignalSpy area(&page, &StageSpeechPage::areaTTS);
    QSignalSpy whole(&page, &StageSpeechPage::fullVisionTTS);
    page.btnAreaTTS->click();
    QVERIFY(page.btnAreaTTS->isChecked());
    QCOMPARE(area.size(), 1);
    // The whole-picture button also takes the page out of area mode by unchecking the other
    // button.
    page.btnFullTTS->click();
    QVERIFY(!page.btnAreaTTS->isChecked());
    QCOMPARE(whole.size(), 1);
}

void PagesTest::speechWithoutEngineDoesNothing()
{
    TTSBaseCtrl page(nullptr);
    page.setSpeechEngineSource([] { return static_cast<VelorTTSIntf*>(nullptr); });
    page.setSpeechText(QStringLiteral("text"));
    // Idle with a text is the state in which play would speak, so the press really gets as far as
    // needing the engine. The missing engine must leave the state unchanged and raise no prompt.
    page.ttsStatusChanged(VelorTTSIntf::StatusIdle);
    QMetaObject::invokeMethod(&page, "togglePlayPause");
    QCOMPARE(page.playState(), uint(VelorTTSIntf::StatusIdle));
    QVERIFY(prompt->asked.isEmpty());
}

void PagesTest::effectDefaultsRangesAndPages()
{
    TTSCtrlOptions options(nullptr);
    QCOMPARE(options.comboBox->count(), 2);
    QCOMPARE(options.getEffect(), 0);
    QColor colour;
    uint opacity = 0;
    // The argument types choose the overload: a colour and a number read the glass page, a number
    // and a flag the bulge page, whichever page is showing.
    options.getSettings(colour, opacity);
    QCOMPARE(colour, QColor(42, 127, 213));
    QCOMPARE(opacity, 25u);
    uint scale = 0;
    // Starts as true so that the false checked below must have been written by the call.
    bool invert = true;
    options.getSettings(scale, invert);
    QCOMPARE(scale, 20u);
    QVERIFY(!invert);

    GlassEffectOptions* glass = options.glassPage();
    BulgeEffectOptions* bulge = options.bulgePage();
    QCOMPARE(glass->sliderOpacity->minimum(), 10);
    QCOMPARE(glass->sliderOpacity->maximum(), 40);
    QCOMPARE(bulge->sliderScale->minimum(), 10);
    QCOMPARE(bulge->sliderScale->maximum(), 35);

    // Each page keeps its settings across a switch.
    glass->btnColor1->click();
    glass->sliderOpacity->setValue(40);
    options.comboBox->setCurrentIndex(1);
    QCOMPARE(options.getEffect(), 1);
    QCOMPARE(options.stackedWidget->currentWidget(), static_cast<QWidget*>(bulge));
    bulge->checkBox->setChecked(true);
    bulge->sliderScale->setValue(35);
    options.comboBox->setCurrentIndex(0);
    options.getSettings(colour, opacity);
    QCOMPARE(colour, QColor(255, 0, 0));
    QCOMPARE(opacity, 40u);
    // The bulge settings are read while the glass page is in front, which shows that they do not
    // depend on the current page.
    options.getSettings(scale, invert);
    QCOMPARE(scale, 35u);
    QVERIFY(invert);

    // No colour checked (the buttons never allow it): blue.
    for (QToolButton* b : {glass->btnColor1, glass->btnColor2, glass->btnColor3, glass->btnColor4}) {
        // Qt does not let the checked button of an auto-exclusive group be unchecked, so this has
        // to be switched off first.
        b->setAutoExclusive(false);
        b->setChecked(false);
    }
    options.getSettings(colour, opacity);
    QCOMPARE(colour, GlassEffectOptions::Colors[2]);
    options.updateString();
    QCOMPARE(options.comboBox->itemText(1), QStringLiteral("Bulge"));
}

void PagesTest::teachingToolsAreExclusive()
{
    QWidget stage;
    stage.resize(800, 600);
    SpotlightIntf* spotlight = acquireSpotlightImpl();
    VisorIntf* visor = acquireVisorImpl();
    QWidget* spot = spotlight->allocateSpotlightWidget(&stage);
    QWidget* sheet = visor->allocateVisorWidget(&stage);
    // A new child counts as not hidden even when its parent was never shown. Hiding both first
    // makes the later isHidden() checks mean something.
    spotlight->hideSpotlightWidget(spot);
    visor->hideVisorWidget(sheet);
    {
        // The inner block ends the page while the overlays and their modules still exist, since
        // the page works on both until then.
        TeachToolCtrlBase page(nullptr, controller.get(), base.get());
        QCOMPARE(page.width(), 134);
        QSignalSpy shown(spotlight, &SpotlightIntf::spotlightWidgetShowed);
        // Nothing to switch before the stage hands the overlays over.
        page.btnSpotlight->click();
        QCOMPARE(shown.size(), 0);
        // The click found no overlay to switch, so the button must not be left checked.
        QVERIFY(!page.btnSpotlight->isChecked());

        page.setVisorAndSpotlight(sheet, spot);
        auto* spotWidget = qobject_cast<SpotlightWidget*>(spot);
        // Makes the cover transparent beforehand, so the opacity of 1.0 checked below proves that
        // switching on resets it.
        spotWidget->transparentAction()->trigger();
        page.btnSpotlight->click();
        QVERIFY(!spot->isHidden());
        QVERIFY(page.btnSpotlight->isChecked() && page.isSpotlightShown());
        // Switched on fresh: opaque, the default hole at the next paint.
        QCOMPARE(spotWidget->model().opacity, 1.0);
        // The stage is never shown, so no paint has settled the hole yet and the flag is still
        // set.
        QVERIFY(spotWidget->model().needsInit);

        page.btnVisor->click();
        QVERIFY(spot->isHidden());
        QVERIFY(!sheet->isHidden());
        QVERIFY(!page.btnSpotlight->isChecked());
        QVERIFY(page.btnVisor->isChecked());
        QVERIFY(qobject_cast<VisorWidget*>(sheet)->model().needsInit);

        // A click on the tool already in use turns it off and does not bring the other one back.
        page.btnVisor->click();
        QVERIFY(sheet->isHidden() && spot->isHidden());
        QVERIFY(!page.btnVisor->isChecked() && !page.btnSpotlight->isChecked());
    }
    // Overlays go back to their modules first, and only then are the uses of the modules given up.
    // The stage, their parent, is still alive at this point.
    spotlight->releaseSpotlightWidget(spot);
    visor->releaseVisorWidget(sheet);
    spotlight->release();
    visor->release();
}

void PagesTest::teachingToolsFollowCloseAndCamera()
{
    QWidget stage;
    stage.resize(800, 600);
    SpotlightIntf* spotlight = acquireSpotlightImpl();
    VisorIntf* visor = acquireVisorImpl();
    QWidget* spot = spotlight->allocateSpotlightWidget(&stage);
    QWidget* sheet = visor->allocateVisorWidget(&stage);
    spotlight->hideSpotlightWidget(spot);
    visor->hideVisorWidget(sheet);
    {
        TeachToolCtrlBase page(nullptr, controller.get(), base.get());
        page.setVisorAndSpotlight(sheet, spot);
        page.btnSpotlight->click();
        // Closed from its own button: the check mark follows.
        qobject_cast<SpotlightWidget*>(spot)->closeButton()->click();
        QVERIFY(spot->isHidden());
        QVERIFY(!page.btnSpotlight->isChecked());

        page.btnVisor->click();
        // A different camera's loss must leave the visor alone; only the main camera's id, sent
        // next, closes it and clears the check mark.
        emit base->cameraDisconnected(QStringLiteral("another-camera"));
        QVERIFY(!sheet->isHidden());
        QVERIFY(page.btnVisor->isChecked());
        emit base->cameraDisconnected(camera->getCameraId());
        QVERIFY(sheet->isHidden());
        QVERIFY(!page.btnVisor->isChecked());
    }
    spotlight->releaseSpotlightWidget(spot);
    visor->releaseVisorWidget(sheet);
    spotlight->release();
    visor->release();
}

// Supplies a main() with the QApplication that widgets need. The moc output is included after it
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(PagesTest)
#include "tst_pages.moc"
