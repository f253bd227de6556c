// The live-view page and its stage with the real camera base (no backend)
// and recording stand-ins for the modules around it.
#include "ClickLabel.h"
#include "FirstLayerWidget.h"
#include "KiruVisionCameraBase.h"
#include "LiveviewFakes.h"
#include "MajorControlPanel.h"
#include "ModulePattern.h"
#include "MouseDragDetectionWidget.h"
#include "OverlappedWidget.h"
#include "PipBarPanel.h"
#include "PipWidget.h"
#include "RecordingLauncher.h"
#include "SecondLayerWidget.h"
#include "StagePartsFactory.h"
#include "StagePorts.h"
#include "SuiteVersion.h"
#include "VisionMainWidget.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {
// Features that record the hooks the stage calls.
class RecordingFeatures : public StageFeatures
{
public:
    // Writes into the factory's list without owning it, so the factory must outlive the stage that
    // holds these features.
    explicit RecordingFeatures(OverlappedWidget* stage, QStringList* log)
        : StageFeatures(stage)
        , log(log)
    {
    }
    // Only records the call. The result is fixed, as no speech ever runs in these tests.
    bool stopSpeech() override
    {
        *log << QStringLiteral("stopSpeech");
        return true;
    }
    void resetTts() override { *log << QStringLiteral("resetTts"); }
    // Unlike the two hooks above, this one passes the call on, so the base class still does its
    // own part.
    void endAreaCapture() override
    {
        *log << QStringLiteral("endAreaCapture");
        StageFeatures::endAreaCapture();
    }
    QStringList* log;
};

class RecordingFactory : public StagePartsFactory
{
public:
    // The stage is given the new object; the log stays in the factory, so it can be read after the
    // stage has changed or gone.
    StageFeatures* createFeatures(OverlappedWidget* stage) override { return new RecordingFeatures(stage, &log); }
    QStringList log;
};

// Replaces the normal leave delays so that time-outs come quickly. The tests wait for multiples of
// it: 3 times 30 ms leaves room for a timer that wrongly fires.
constexpr int ShortDelayMs = 30;
}

// Each test gets a new factory, camera, controller and page, but the fakes for annotation, visor,
// spotlight and class are shared instances whose records last for the whole run. Tests therefore
// clear a record or compare counts from before and after.
class StageTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void fitAndOriginalLayout();
    void dragInOriginalSize();
    void quarterTurnSwapsSize();
    void resolutionReportClearsCanvasOnlyOnChange();
    void rowsHideAfterLeaveUnlessPinned();
    void rowsRearmWhileCameraAdjusts();
    void rowsNeverTimeOutWithoutCamera();
    void secondRowStaysWhileTextListOpen();
    void mainBarHidesOnlyInFullScreen();
    void mainBarDisabledWithoutStreamingCamera();
    void mainBarAutoHide();
    void mainBarNarrowLayoutAndVersion();
    void widgetModeStartsMiniband();
    void deleteKeyOnlyOnAnnotationPage_data();
    void deleteKeyOnlyOnAnnotationPage();
    void disconnectResetsAndReconnectRestores();
    void subPanelStandsOnFirstRow();
    void fullScreenLabels();
    void pictureInPicture();
    void pipPadButtons();
    void dragOverlay();
    void visorRestacksUnderSecondRow();
    void firstRowSlidesPages();
    void pagesMadeLateKeepTheirRowsPlaceInTheTabOrder();
    void annotationPageHidesDragOverlay();
    void recreatePageManyTimes();
    void viewGoesBeforeThePage();

private:
    // Tests that need another camera state or factory must set it before this call, as the page
    // takes both up while it is built and connected.
    void makePage(QSize size = QSize(1024, 768));
    OverlappedWidget* stage() const { return page->overlappedWidget; }

    std::unique_ptr<RecordingFactory> factory;
    std::unique_ptr<FakeCamera> camera;
    std::unique_ptr<FakeVisionMain> controller;
    std::unique_ptr<VisionMainWidget> page;
};

void StageTest::init()
{
    factory = std::make_unique<RecordingFactory>();
    StagePartsFactory::setInstance(factory.get());
    camera = std::make_unique<FakeCamera>();
    controller = std::make_unique<FakeVisionMain>();
    // The controller only borrows the camera, so cleanup() frees the controller first.
    controller->cameras[0] = camera.get();
    // Only the annotation record is emptied for each test; the visor and spotlight records still
    // hold calls of earlier tests.
    FakeAnnotation::instance().calls.clear();
}

void StageTest::cleanup()
{
    // Reverse of the order of use: the page points to the controller, the controller to the
    // camera, and the features write into the factory's log.
    page.reset();
    controller.reset();
    camera.reset();
    StagePartsFactory::setInstance(nullptr);
    factory.reset();
}

// Shows the page at the given size and connects the stage by hand. The layout checks need the
// window exposed so that its sizes are real.
void StageTest::makePage(QSize size)
{
    page = std::make_unique<VisionMainWidget>(controller.get(), nullptr);
    page->resize(size);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    stage()->visionConnect(QString());
}

void StageTest::fitAndOriginalLayout()
{
    makePage();
    OverlappedWidget* s = stage();
    const int top = s->barTopHeight();
    const int bottom = s->barBottomHeight();
    QCOMPARE(top, 32);
    QVERIFY(bottom > 0);
    // Fit: the camera's 4:3 picture fitted by the camera library and centred
    // in the picture area below the view bar.
    const int areaH = 768 - top - bottom;
    // If the bottom bar were 64 high, the area would be 1024 by 672 and the picture 896 by 672,
    // which puts its left edge at 64.
    const QSize fitted = QSize(1600, 1200).scaled(1024, areaH, Qt::KeepAspectRatio);
    const QRect fit((1024 - fitted.width()) / 2, top + (areaH - fitted.height()) / 2, fitted.width(),
                    fitted.height());
    QCOMPARE(s->visionRect, fit);
    QCOMPARE(controller->mainView->geometry(), fit);
    // The drawing surface lies inside the camera view, so it starts at 0,0 and shares only the
    // size of the fitted rectangle.
    QCOMPARE(FakeAnnotation::instance().surfaces.last()->geometry(), QRect(QPoint(0, 0), fit.size()));

    // Original size with a small picture: centred, no dragging.
    s->onVisionResolutionChanged(640, 480);
    QSignalSpy mode(controller.get(), &VisionMainIntf::currentDisplayModeChange);
    s->setOriginalMode(true);
    QCOMPARE(mode.count(), 1);
    // Horizontally this is (1024 - 640) / 2 = 192 pixels on either side.
    QCOMPARE(s->visionRect, QRect((1024 - 640) / 2, top + (areaH - 480) / 2, 640, 480));
    QVERIFY(s->dragWidget->isVisible());
    QVERIFY(!s->dragWidget->isDragable());
    // Setting the mode that is already on must not emit the signal again, so the count stays at 1.
    s->setOriginalMode(true);
    QCOMPARE(mode.count(), 1);
    s->setOriginalMode(false);
    // 640 by 480 has the same 4:3 shape as the first picture, so fitting gives the same rectangle
    // as before.
    QCOMPARE(s->visionRect, fit);
    QVERIFY(!s->dragWidget->isVisible());
}

void StageTest::dragInOriginalSize()
{
    makePage();
    OverlappedWidget* s = stage();
    s->onVisionResolutionChanged(1920, 1080);
    s->setOriginalMode(true);
    const int top = s->barTopHeight();
    const int areaH = 768 - top - s->barBottomHeight();
    // A picture larger than the area starts at its top-left corner and is not centred; this is the
    // zero drag offset.
    QCOMPARE(s->visionRect, QRect(0, top, 1920, 1080));
    QVERIFY(s->dragWidget->isDragable());

    // The drag overlay reports screen pixels; the picture follows, clamped.
    emit s->dragWidget->mouseDrag(QPoint(-2000, -2000));
    // The offset stops where the picture's far edge meets the area's: 1024 - 1920 = -896 across,
    // although the drag asked for -2000.
    QCOMPARE(QPoint(s->dragOffsetX, s->dragOffsetY), QPoint(1024 - 1920, areaH - 1080));
    QCOMPARE(s->visionRect.topLeft(), QPoint(1024 - 1920, top + areaH - 1080));
    // The visible part is given in the pixels of the size passed in. 3840 is twice 1920, so the
    // left edge is 2 * 896 = 1792 and the width 2048.
    QCOMPARE(s->getOrigianlSizeBaseVisionRect(QSize(3840, 2160)),
             QRect(2 * (1920 - 1024), 2 * (1080 - areaH), 2 * 1024, 2 * areaH));

    // A drag in fit mode changes nothing.
    s->setOriginalMode(false);
    const QRect fit = s->visionRect;
    // Called directly because the overlay is hidden in fit mode and could not report a drag.
    s->dragVisionPosition(QPoint(40, 40));
    QCOMPARE(s->visionRect, fit);
}

void StageTest::quarterTurnSwapsSize()
{
    makePage();
    OverlappedWidget* s = stage();
    s->onVisionResolutionChanged(1920, 1080);
    s->setOriginalMode(true);
    s->setCanvasRotation(90);
    // Turns of 90 and 270 degrees swap width and height, while 180 keeps them; the canvas is told
    // to turn with the picture.
    QVERIFY(s->quarterTurn);
    QCOMPARE(s->visionRect.size(), QSize(1080, 1920));
    QVERIFY(FakeAnnotation::instance().calls.contains(QStringLiteral("rotate 90")));
    s->setCanvasRotation(180);
    QCOMPARE(s->visionRect.size(), QSize(1920, 1080));
    s->setCanvasRotation(270);
    QCOMPARE(s->visionRect.size(), QSize(1080, 1920));
    // A disconnect forgets the turn.
    s->visionDisconnect(QString());
    QVERIFY(!s->quarterTurn);
}

void StageTest::resolutionReportClearsCanvasOnlyOnChange()
{
    makePage();
    OverlappedWidget* s = stage();
    auto& calls = FakeAnnotation::instance().calls;
    s->onVisionResolutionChanged(1920, 1080);
    QCOMPARE(calls.count(QStringLiteral("clearAll 1 0")), 1);
    // Taken after the first report, because the visor's record also holds calls from earlier
    // tests.
    const int visorResets = FakeVisor::instance().calls.count();
    s->onVisionResolutionChanged(1920, 1080);
    // Clearing on a repeated report would wipe the user's drawing although the picture has not
    // changed.
    QCOMPARE(calls.count(QStringLiteral("clearAll 1 0")), 1);
    QCOMPARE(FakeVisor::instance().calls.count(), visorResets);
    s->onVisionResolutionChanged(1280, 720);
    QCOMPARE(calls.count(QStringLiteral("clearAll 1 0")), 2);
    QCOMPARE(FakeVisor::instance().calls.count(), visorResets + 1);
    // Only a lower bound, since the spotlight's record is not emptied between tests.
    QCOMPARE(FakeSpotlight::instance().calls.count(QStringLiteral("reset")) > 0, true);
}

void StageTest::rowsHideAfterLeaveUnlessPinned()
{
    makePage();
    OverlappedWidget* s = stage();
    // The delays are shortened before a row opens, because opening it is what starts its timer.
    s->firstLayer->setLeaveDelay(ShortDelayMs);
    s->secondLayer->setLeaveDelay(ShortDelayMs);
    QSignalSpy autoHidden(s, &OverlappedWidget::autoHidePanelWidget);
    QSignalSpy timedOut(s->firstLayer, &FirstLayerWidget::mouseLeaveTimeOut);

    s->majorControlPanel->btnAnnotation->click();
    QVERIFY(s->firstLayer->isVisible());
    QVERIFY(!s->firstLayer->isLeaveTimedOut());
    // The first row times out; the second row has not timed out yet (never
    // opened), so the rows stay until it has.
    QVERIFY(timedOut.wait());
    // A row that has timed out is not hidden yet: the first row waits here until the second has
    // timed out too.
    QVERIFY(s->firstLayer->isLeaveTimedOut());
    // Opening the second row gives it a timer of its own; when that runs out, both rows may go.
    s->showSubAnnoColor();
    QTRY_VERIFY(!s->secondLayer->isVisible());
    QTRY_VERIFY(!s->firstLayer->isVisible());
    QVERIFY(autoHidden.count() >= 1);
    // The bar's page button was unchecked with it.
    QVERIFY(!s->majorControlPanel->btnAnnotation->isChecked());

    // Pinned: no timer runs at all.
    s->firstLayer->btnPin->setChecked(true);
    s->majorControlPanel->btnControl->click();
    QVERIFY(s->firstLayer->isVisible());
    // The pin keeps the timer from starting at all, so there is no late time-out to ignore.
    QVERIFY(!s->firstLayer->isLeaveTimerRunning());
    QTest::qWait(3 * ShortDelayMs);
    QVERIFY(s->firstLayer->isVisible());
}

void StageTest::rowsRearmWhileCameraAdjusts()
{
    makePage();
    OverlappedWidget* s = stage();
    s->firstLayer->setLeaveDelay(ShortDelayMs);
    QSignalSpy timedOut(s->firstLayer, &FirstLayerWidget::mouseLeaveTimeOut);
    // Set before the row opens, so that the first expiry already finds the camera adjusting.
    camera->adjusting = true;
    s->majorControlPanel->btnControl->click();
    // Six delays are time for several expiries, each of which must start the timer again and emit
    // nothing.
    QTest::qWait(6 * ShortDelayMs);
    QCOMPARE(timedOut.count(), 0);
    QVERIFY(s->firstLayer->isLeaveTimerRunning());
    QVERIFY(!s->firstLayer->isLeaveTimedOut());
    camera->adjusting = false;
    // Once the camera has settled, the next expiry of the running timer is the one that counts.
    QVERIFY(timedOut.wait());
    QVERIFY(s->firstLayer->isLeaveTimedOut());
}

void StageTest::rowsNeverTimeOutWithoutCamera()
{
    // Taken away before the page is made, so the stage never sees a camera.
    controller->cameras[0] = nullptr;
    makePage();
    OverlappedWidget* s = stage();
    s->firstLayer->setLeaveDelay(ShortDelayMs);
    QSignalSpy timedOut(s->firstLayer, &FirstLayerWidget::mouseLeaveTimeOut);
    s->showHideWidget(OverlappedWidget::Capture, true);
    // The timer does run out, but it is neither started again nor reported, so the row stays open
    // for good.
    QTRY_VERIFY(!s->firstLayer->isLeaveTimerRunning());
    QCOMPARE(timedOut.count(), 0);
    QVERIFY(!s->firstLayer->isLeaveTimedOut());
}

namespace {
// A text style panel whose list counts as open until the test changes the flag.
class OpenListTextPanel : public StageStylePanel
{
public:
    using StageStylePanel::StageStylePanel;
    bool isListOpen() const override { return open; }
    bool open = true;
};
class OpenListFactory : public RecordingFactory
{
public:
    StageStylePanel* createStylePanel(int index, QWidget* parent) override
    {
        // Only the text panel is replaced; the other indexes still get the recording factory's
        // panels.
        if (index == SecondLayerWidget::AnnoText)
            return textPanel = new OpenListTextPanel(parent, {QStringLiteral("fontComboBox")});
        return RecordingFactory::createStylePanel(index, parent);
    }
    // Borrowed for switching the flag. The panel belongs to its parent and goes with the page.
    OpenListTextPanel* textPanel = nullptr;
};
}

void StageTest::secondRowStaysWhileTextListOpen()
{
    auto openList = std::make_unique<OpenListFactory>();
    // Installed before makePage(), so the text panel that the second row makes comes from this
    // factory.
    StagePartsFactory::setInstance(openList.get());
    makePage();
    OverlappedWidget* s = stage();
    s->secondLayer->setLeaveDelay(ShortDelayMs);
    QSignalSpy timedOut(s->secondLayer, &SecondLayerWidget::mouseLeaveTimeOut);
    s->showHideWidget(OverlappedWidget::Annotation, true);
    s->showSubAnnoText();
    QTest::qWait(5 * ShortDelayMs);
    // Five delays pass without a signal because the open list holds the time-out back.
    QCOMPARE(timedOut.count(), 0);
    openList->textPanel->open = false;
    QVERIFY(timedOut.wait());
    QVERIFY(s->secondLayer->isLeaveTimedOut());
    // The page goes before the local factory, whose log its features write to, and the usual
    // factory is put back for cleanup().
    page.reset();
    StagePartsFactory::setInstance(factory.get());
}

void StageTest::mainBarHidesOnlyInFullScreen()
{
    makePage();
    OverlappedWidget* s = stage();
    MajorControlPanel* bar = s->majorControlPanel;
    s->firstLayer->setLeaveDelay(ShortDelayMs);
    s->secondLayer->setLeaveDelay(ShortDelayMs);
    bar->setLeaveDelay(ShortDelayMs);

    // Windowed: the rows hide after their time-outs, the bar stays.
    s->showHideWidget(OverlappedWidget::CameraControls, true);
    // The second row is opened too, because the rows go only when both have timed out.
    s->showSubBrightness();
    QTRY_VERIFY(!s->firstLayer->isVisible());
    // Called by hand to show that the request leaves the bar alone while the page is windowed.
    s->autoHideMajorControlPanelDetected();
    QVERIFY(bar->isVisible());
    QVERIFY(!bar->isAutoHide());

    // Full screen: the bar becomes auto-hiding and goes with the rows once all
    // three have timed out.
    s->setFullScreenMode(true);
    QVERIFY(bar->isAutoHide());
    // Entering full screen hides the bar at once here because the rows are closed; pinned rows
    // would keep it, as fullScreenLabels() shows.
    QVERIFY(!bar->isVisible());
    s->showMajorControlPanel();
    s->showHideWidget(OverlappedWidget::CameraControls, true);
    s->showSubBrightness();
    QSignalSpy barTimedOut(bar, &MajorControlPanel::mouseLeaveTimeOut);
    // The pointer is not really over the bar, so the leave event that starts its timer is sent by
    // hand.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(bar, &leave);
    QVERIFY(barTimedOut.wait());
    QCOMPARE(barTimedOut.count(), 1);
    QTRY_VERIFY(!bar->isVisible());
    QVERIFY(!s->firstLayer->isVisible());
    QVERIFY(!s->secondLayer->isVisible());

    // Leaving full screen brings the bar back and ends its auto-hiding.
    s->setFullScreenMode(false);
    QVERIFY(bar->isVisible());
    QVERIFY(!bar->isAutoHide());
    // The bar must end up ready to hide, so that a later switch to full screen is not held back by
    // an old timer state.
    QVERIFY(bar->isHideReady());
}

void StageTest::mainBarDisabledWithoutStreamingCamera()
{
    // The bar looks at the camera when the page connects, so the flag is cleared before that.
    camera->occupied = false;
    makePage();
    MajorControlPanel* bar = stage()->majorControlPanel;
    const QList<QToolButton*> pages = {bar->btnControl, bar->btnAnnotation, bar->btnRecord, bar->btnCapture,
                                       bar->btnTeachTool};
    for (QToolButton* b : pages)
        QVERIFY(!b->isEnabled());
    // Widget mode does not need a picture, so its button stays usable without a streaming camera.
    QVERIFY(bar->btnWidgetMode->isEnabled());

    camera->occupied = true;
    // Changing the flag alone updates nothing; the bar reads the camera again when it is told of a
    // connection.
    bar->visionConnect(QString());
    for (QToolButton* b : pages)
        QVERIFY(b->isEnabled());
    bar->btnRecord->click();
    QVERIFY(bar->btnRecord->isChecked());

    // A disconnect disables and unchecks, but closes no page itself.
    stage()->showHideWidget(OverlappedWidget::Recording, true);
    bar->visionDisConnect(QString());
    for (QToolButton* b : pages) {
        QVERIFY(!b->isEnabled());
        QVERIFY(!b->isChecked());
    }
}

void StageTest::mainBarAutoHide()
{
    makePage();
    MajorControlPanel* bar = stage()->majorControlPanel;
    bar->setLeaveDelay(ShortDelayMs);
    QSignalSpy timedOut(bar, &MajorControlPanel::mouseLeaveTimeOut);
    QEvent leave(QEvent::Leave);
    // Leave and enter events are built once and sent repeatedly, so the test does not depend on
    // where the real pointer is.
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));

    // Auto-hide off: leaving starts nothing.
    QApplication::sendEvent(bar, &leave);
    QTest::qWait(3 * ShortDelayMs);
    QCOMPARE(timedOut.count(), 0);

    bar->setIsAutoHide(true);
    // Back within the delay: no signal, not ready to hide.
    QApplication::sendEvent(bar, &leave);
    QApplication::sendEvent(bar, &enter);
    QTest::qWait(3 * ShortDelayMs);
    QCOMPARE(timedOut.count(), 0);
    // An entered bar is in use, so it must not hide even though its timer was stopped in time.
    QVERIFY(!bar->isHideReady());

    // While the camera adjusts the timer restarts instead.
    camera->adjusting = true;
    QApplication::sendEvent(bar, &leave);
    QTest::qWait(4 * ShortDelayMs);
    QCOMPARE(timedOut.count(), 0);
    camera->adjusting = false;
    QVERIFY(timedOut.wait());
    QTest::qWait(3 * ShortDelayMs);
    // The timer fires once and is not started again: three more delays add no second signal.
    QCOMPARE(timedOut.count(), 1);
    QVERIFY(bar->isHideReady());

    // Switching auto-hide off with a timer running makes it ready again.
    QApplication::sendEvent(bar, &enter);
    QApplication::sendEvent(bar, &leave);
    bar->setIsAutoHide(false);
    QVERIFY(bar->isHideReady());
    QTest::qWait(3 * ShortDelayMs);
    // The count is still 1, so the timer that was running when auto-hide went off was stopped as
    // well.
    QCOMPARE(timedOut.count(), 1);
}

void StageTest::mainBarNarrowLayoutAndVersion()
{
    makePage();
    MajorControlPanel* bar = stage()->majorControlPanel;
    QCOMPARE(bar->labelVersion->text(), QStringLiteral("V" SUITE_VERSION_STRING));
    // Five widths of 78 and four gaps of 7: 390 + 28 = 418 pixels.
    QCOMPARE(bar->widget->width(), 5 * 78 + 4 * 7);
    // Refreshing the bar's texts must not overwrite the version.
    bar->updateString();
    QCOMPARE(bar->labelVersion->text(), QStringLiteral("V" SUITE_VERSION_STRING));
    // The whole version shows, in the label's own font (not cut to "V2.5.2039.").
    QVERIFY2(bar->labelVersion->width() >= bar->labelVersion->sizeHint().width(),
             qPrintable(QStringLiteral("%1 px for a text of %2 px").arg(bar->labelVersion->width())
                            .arg(bar->labelVersion->sizeHint().width())));

    // The width at which everything just fits: a spare 20 pixels, both borders, the button group
    // and the version label.
    const int needed = 20 + bar->leftBorder->width() + bar->widget->width() + bar->rightBorder->width()
                       + bar->labelVersion->width();
    // One pixel too few is enough to hide the logo, the version and the widget mode button
    // together.
    bar->resize(needed - 1, bar->height());
    QVERIFY(bar->labelLogo->isHidden());
    QVERIFY(bar->labelVersion->isHidden());
    QVERIFY(bar->btnWidgetMode->isHidden());
    bar->resize(needed + 200, bar->height());
    QVERIFY(!bar->labelLogo->isHidden());
    QVERIFY(!bar->btnWidgetMode->isHidden());
    // Widening the bar must also move the items on the right: the border sits at the right edge
    // and the version directly to its left.
    QCOMPARE(bar->rightBorder->x(), needed + 200 - bar->rightBorder->width());
    QCOMPARE(bar->labelVersion->x(), needed + 200 - bar->labelVersion->width() - bar->rightBorder->width());
    QCOMPARE(bar->btnWidgetMode->x(), bar->labelLogo->x() - 80);
}

void StageTest::widgetModeStartsMiniband()
{
    // Created before the click, so that the start is recorded in its list of calls.
    RecordingLauncher launcher;
    makePage();
    stage()->majorControlPanel->btnWidgetMode->click();
    QCOMPARE(launcher.calls.size(), 1);
    // Only the end is compared because the folder in front of the program name depends on where
    // the test runs.
    QVERIFY(launcher.calls.first().first.endsWith(QStringLiteral("miniband")));
    QVERIFY(launcher.calls.first().second.isEmpty());
}

void StageTest::deleteKeyOnlyOnAnnotationPage_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("selectTool");
    QTest::addColumn<int>("deletes");
    QTest::newRow("annotation page, select tool") << int(OverlappedWidget::Annotation) << true << 1;
    QTest::newRow("annotation page, drawing tool") << int(OverlappedWidget::Annotation) << false << 0;
    // The select tool was chosen before the page changed, so this row shows that the tool alone
    // does not let the key delete.
    QTest::newRow("capture page after selecting") << int(OverlappedWidget::Capture) << true << 0;
    QTest::newRow("camera controls page after selecting") << int(OverlappedWidget::CameraControls) << true << 0;
}

void StageTest::deleteKeyOnlyOnAnnotationPage()
{
    QFETCH(int, page);
    QFETCH(bool, selectTool);
    QFETCH(int, deletes);
    makePage();
    OverlappedWidget* s = stage();
    // The annotation page is opened first in each row, as the tool buttons sit on it; the page
    // under test follows afterwards.
    s->showHideWidget(OverlappedWidget::Annotation, true);
    StageAnnotationBar* bar = s->firstLayer->annotationCtrl;
    bar->button(selectTool ? QStringLiteral("btnSelect") : QStringLiteral("btnFreehand"))->click();
    s->showHideWidget(OverlappedWidget::widgetID(page), true);
    // Cleared after the clicks and the page change, so only what the key press causes is counted.
    FakeAnnotation::instance().calls.clear();
    QTest::keyClick(s, Qt::Key_Delete);
    QCOMPARE(FakeAnnotation::instance().calls.count(QStringLiteral("deleteGraphic")), deletes);
}

void StageTest::disconnectResetsAndReconnectRestores()
{
    makePage();
    OverlappedWidget* s = stage();
    s->onVisionResolutionChanged(1920, 1080);
    s->setOriginalMode(true);
    s->showHideWidget(OverlappedWidget::Annotation, true);
    s->showSubAnnoColor();
    QVERIFY(s->firstLayer->isVisible());
    QVERIFY(s->secondLayer->isVisible());
    // Both records are emptied here, so the entries checked below can come only from the
    // disconnect.
    factory->log.clear();
    FakeAnnotation::instance().calls.clear();

    s->visionDisconnect(QStringLiteral("any camera"));
    QVERIFY(!s->firstLayer->isVisible());
    QVERIFY(!s->secondLayer->isVisible());
    QVERIFY(!s->visionReady);
    // The canvas loses its drawing but keeps its undo history.
    QVERIFY(FakeAnnotation::instance().calls.contains(QStringLiteral("clearAll 0 1")));
    QVERIFY(FakeAnnotation::instance().calls.contains(QStringLiteral("none")));
    QVERIFY(factory->log.contains(QStringLiteral("stopSpeech")));
    QVERIFY(factory->log.contains(QStringLiteral("endAreaCapture")));
    QCOMPARE(s->firstLayer->ttsCtrl->speechText(), QString());
    // Without a picture the layout falls back to fitting; nothing to drag.
    QVERIFY(!s->dragWidget->isDragable());
    // The chosen mode is remembered although the layout falls back to fitting, and this lets the
    // reconnect restore it.
    QVERIFY(s->isCurrentOriginalMode());

    s->visionConnect(QStringLiteral("any camera"));
    QVERIFY(s->visionReady);
    // No new resolution was reported, so the stage must have kept 1920 by 1080 from before the
    // disconnect.
    QCOMPARE(s->visionRect, QRect(0, s->barTopHeight(), 1920, 1080));
    QVERIFY(s->dragWidget->isDragable());
}

void StageTest::subPanelStandsOnFirstRow()
{
    makePage();
    OverlappedWidget* s = stage();
    s->showHideWidget(OverlappedWidget::Annotation, true);
    // The page slides in, so the button's position is final only when the page has reached 0,0.
    QTRY_COMPARE(s->firstLayer->annotationCtrl->pos(), QPoint(0, 0));
    QAbstractButton* color = s->firstLayer->annotationCtrl->button(QStringLiteral("btnColor"));
    color->click();
    QVERIFY(s->secondLayer->isVisible());
    QCOMPARE(s->secondLayer->currentPanelWidget(), s->secondLayer->getWidget(SecondLayerWidget::AnnoColor));
    // The panel's left edge lines up with the button that opened it, and its bottom edge touches
    // the top of the first row.
    QCOMPARE(s->secondLayer->x(), color->x());
    QCOMPARE(s->secondLayer->y() + s->secondLayer->height(), s->firstLayer->y());
    // An index without a panel gives null, so callers have to check the result.
    QCOMPARE(s->secondLayer->getWidget(SecondLayerWidget::WIDGET_INDEX(14)), nullptr);
    QVERIFY(s->secondLayer->getWidget(SecondLayerWidget::TtsOptions));
    // A drawing tool closes the style panel.
    s->firstLayer->annotationCtrl->button(QStringLiteral("btnLine"))->click();
    QVERIFY(!s->secondLayer->isVisible());
}

void StageTest::fullScreenLabels()
{
    makePage();
    OverlappedWidget* s = stage();
    // Pinned rows stay in full screen; the view bar hides either way.
    s->showHideWidget(OverlappedWidget::CameraControls, true);
    s->firstLayer->btnPin->setChecked(true);
    s->setFullScreenMode(true);
    QVERIFY(s->majorControlPanel->isVisible());
    QVERIFY(s->firstLayer->isVisible());
    QVERIFY(!s->viewerBarPanel->isVisible());
    // The hidden view bar gives up its space, so the picture area starts at the top of the stage.
    QCOMPARE(s->barTopHeight(), 0);

    // The flag decides which label full screen shows: the one for leaving it, or the one that
    // opens the view bar.
    s->enableViewPanel(false);
    QVERIFY(s->leaveFullScreenLabel->isVisible());
    QVERIFY(!s->openTopLabel->isVisible());
    QSignalSpy leave(controller.get(), &VisionMainIntf::requestLeaveFullScreenMode);
    QTest::mouseClick(s->leaveFullScreenLabel, Qt::LeftButton);
    // The label only asks the controller to leave full screen; the stage changes when
    // setFullScreenMode(false) is called further down.
    QCOMPARE(leave.count(), 1);
    s->enableViewPanel(true);
    QVERIFY(!s->leaveFullScreenLabel->isVisible());
    QVERIFY(s->openTopLabel->isVisible());

    // The view bar comes back from the top label and goes when left.
    s->showViewBarPanel();
    QVERIFY(s->viewerBarPanel->isVisible());
    // Shortened before the leave call, which starts this timer.
    s->viewBarHideTimer.setInterval(ShortDelayMs);
    s->mouseLeaveViewBarPanel();
    QTRY_VERIFY(!s->viewerBarPanel->isVisible());

    s->setFullScreenMode(false);
    QVERIFY(s->viewerBarPanel->isVisible());
    QVERIFY(!s->leaveFullScreenLabel->isVisible());
}

void StageTest::pictureInPicture()
{
    FakeCamera sub(QStringLiteral("Sub"));
    // The second camera is set before the page is made and has to be the one the inset then uses.
    controller->cameras[1] = &sub;
    makePage();
    OverlappedWidget* s = stage();
    s->showPipMode(true);
    QVERIFY(s->pipShown);
    QVERIFY(s->pipWidget->isVisible());
    QVERIFY(s->pipBar->isVisible());
    QCOMPARE(s->pipCamera, &sub);
    // The canvas and the area overlay are raised above the inset.
    const QObjectList order = s->cameraView->children();
    QVERIFY(order.indexOf(s->pipWidget) < order.indexOf(FakeAnnotation::instance().surfaces.last().data()));
    QVERIFY(order.indexOf(FakeAnnotation::instance().surfaces.last().data()) < order.indexOf(s->areaCapture));

    const QSize inset = PipGeometry::pipSize(s->visionRect.size(), false);
    // The inset lies inside the camera view, so its top-right corner is counted from the view's
    // own origin.
    QCOMPARE(s->pipWidget->getPipViewGeometry(),
             QRect(QPoint(s->visionRect.width() - inset.width(), 0), inset));
    // The pad is a child of the stage, so the picture's offset is added. QRect::right() is the
    // last pixel inside, hence the + 1.
    QCOMPARE(s->pipBar->geometry(), QRect(QPoint(s->visionRect.right() + 1 - inset.width(), s->visionRect.y()), inset));

    // While drawing the pad is out of the way; with the select tool it shows.
    s->showHideWidget(OverlappedWidget::Annotation, true);
    s->firstLayer->annotationCtrl->button(QStringLiteral("btnFreehand"))->click();
    QVERIFY(!s->pipBar->isVisible());
    s->firstLayer->annotationCtrl->button(QStringLiteral("btnSelect"))->click();
    QVERIFY(s->pipBar->isVisible());

    // Closing the inset while a camera is connecting is blocked, so the close button is greyed out
    // until the state clears.
    controller->setConnecting(true);
    s->updateConnectStatus();
    QVERIFY(!s->pipBar->closeBtn->isEnabled());
    controller->setConnecting(false);
    s->updateConnectStatus();

    // The main camera's removal leaves the inset alone; the sub camera's ends it.
    s->visionRemoved(VisionMainIntf::MainCamera);
    QVERIFY(s->pipShown);
    s->visionRemoved(VisionMainIntf::SubCamera);
    QVERIFY(!s->pipShown);
    QVERIFY(!s->pipWidget->isVisible());
    // Just one entry: the main camera's removal stopped nothing, and the sub camera's stopped that
    // camera once.
    QCOMPARE(controller->stopped, QList<int>{VisionMainIntf::SubCamera});

    s->showPipMode(true);
    s->pipBar->closeBtn->click();
    QVERIFY(!s->pipShown);
    // The close button stops the sub camera as well, which adds the second entry.
    QCOMPARE(controller->stopped.size(), 2);
}

void StageTest::pipPadButtons()
{
    makePage();
    OverlappedWidget* s = stage();
    s->showPipMode(true);
    PipWidget* pip = s->pipWidget;
    PipBarPanel* pad = s->pipBar;
    // Shows the pad's buttons as the pointer would, so the clicks below can prove whether they get
    // hidden.
    pad->showPipToolbar();
    // The corner it already occupies: the buttons stay.
    pad->topRightBtn->click();
    QVERIFY(!pad->topLeftBtn->isHidden());
    // Another corner: hidden until the pointer comes back.
    pad->bottomLeftBtn->click();
    QCOMPARE(pip->corner(), PipGeometry::Corner::BottomLeft);
    QVERIFY(pad->topLeftBtn->isHidden());
    const QSize inset = pip->currentPipSize();
    // Bottom left in the view's own coordinates: x is 0 and y is the picture's height less the
    // inset's.
    QCOMPARE(pip->getPipViewGeometry().topLeft(), QPoint(0, s->visionRect.height() - inset.height()));

    // With the first row pinned over the picture's foot, the inset and its
    // pad sit on the row, not under it; unpinned, the corner again.
    s->majorControlPanel->btnControl->click();
    s->firstLayer->btnPin->setChecked(true);
    QVERIFY(s->firstLayer->isVisible());
    const QRect row = s->firstLayer->geometry();
    // The row's geometry is in stage coordinates and the inset's in view coordinates, so the inset
    // is moved by the picture's origin before comparing.
    const QRect inStage = pip->getPipViewGeometry().translated(s->visionRect.topLeft());
    // A check of the test's own set-up: if the row did not reach over the picture, the inset would
    // have no reason to move.
    QVERIFY2(s->visionRect.bottom() >= row.top(), "the row does not cover the picture in this layout");
    QCOMPARE(inStage.bottom() + 1, row.top());
    QCOMPARE(pad->geometry(), inStage);
    s->firstLayer->btnPin->setChecked(false);
    // Without the pin the row no longer pushes the inset up, and it returns to the corner at once.
    QCOMPARE(pip->getPipViewGeometry().topLeft(), QPoint(0, s->visionRect.height() - inset.height()));

    // Enlarge and reduce at a bottom corner: the buttons stay visible.
    pad->showPipToolbar();
    pad->fullScreenBtn->click();
    QVERIFY(pip->isEnlarged());
    QCOMPARE(pip->currentPipSize(), PipGeometry::pipSize(s->visionRect.size(), true));
    QCOMPARE(pad->toolTip(), QStringLiteral("Reduce"));
    pad->fullScreenBtn->click();
    QVERIFY(!pip->isEnlarged());
    QVERIFY(!pad->topLeftBtn->isHidden());
    QCOMPARE(pad->toolTip(), QStringLiteral("Enlarge"));
    // Reducing at a top corner hides them.
    pad->topLeftBtn->click();
    // Moving to another corner hid the buttons, so they are shown again before the size changes.
    pad->showPipToolbar();
    pad->fullScreenBtn->click();
    // The first click enlarges and this one reduces; only after both are the buttons expected to
    // be hidden.
    pad->fullScreenBtn->click();
    QVERIFY(pad->topLeftBtn->isHidden());
}

void StageTest::dragOverlay()
{
    QWidget host;
    host.resize(300, 300);
    // Owned by the host widget, which removes it at the end of the test.
    auto* overlay = new MouseDragDetectionWidget(&host);
    overlay->setGeometry(50, 50, 200, 200);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QSignalSpy drags(overlay, &MouseDragDetectionWidget::mouseDrag);

    overlay->setIsDragable(true);
    QCOMPARE(overlay->cursor().shape(), Qt::OpenHandCursor);
    // A right press starts nothing; a move without a left press emits nothing.
    QTest::mousePress(overlay, Qt::RightButton, {}, QPoint(10, 10));
    QTest::mouseMove(overlay, QPoint(20, 20));
    QCOMPARE(drags.count(), 0);
    QTest::mouseRelease(overlay, Qt::RightButton, {}, QPoint(20, 20));

    QTest::mousePress(overlay, Qt::LeftButton, {}, QPoint(100, 100));
    QCOMPARE(overlay->cursor().shape(), Qt::ClosedHandCursor);
    QTest::mouseMove(overlay, QPoint(104, 97));
    QTest::mouseMove(overlay, QPoint(110, 95));
    QPoint sum;
    // The moves are 4,-3 and 6,-2, which add up to 10,-5. Had each signal given the distance from
    // the press, the sum would be 14,-8.
    for (const QList<QVariant>& d : std::as_const(drags))
        sum += d.at(0).toPoint();
    QCOMPARE(drags.count(), 2);
    QCOMPARE(sum, QPoint(10, -5));

    // Forbidding dragging ends the drag at once.
    overlay->setIsDragable(false);
    // The left button is still down here, so the end of the drag comes from the switch and not
    // from a release.
    QVERIFY(!overlay->isDragging());
    QTest::mouseMove(overlay, QPoint(130, 130));
    QCOMPARE(drags.count(), 2);
    // Released so that no button is left held for the tests that follow.
    QTest::mouseRelease(overlay, Qt::LeftButton, {}, QPoint(130, 130));
}

void StageTest::visorRestacksUnderSecondRow()
{
    makePage();
    OverlappedWidget* s = stage();
    // Showing the visor changes the stacking, and the stage has to put the other layers back in
    // order around it.
    FakeVisor::instance().showVisorWidget(s->visorWidget);
    const QObjectList order = s->children();
    const int second = order.indexOf(s->secondLayer);
    // From the back to the front the five neighbours must be the camera view, the visor, the
    // spotlight, the first row and the second row, with nothing in between.
    QCOMPARE(order.indexOf(s->firstLayer), second - 1);
    QCOMPARE(order.indexOf(s->spotlightWidget), second - 2);
    QCOMPARE(order.indexOf(s->visorWidget), second - 3);
    QCOMPARE(order.indexOf(s->cameraView.data()), second - 4);
}

void StageTest::firstRowSlidesPages()
{
    makePage();
    OverlappedWidget* s = stage();
    FirstLayerWidget* row = s->firstLayer;
    s->showHideWidget(OverlappedWidget::CameraControls, true);
    // Opening a page slides it in, so its position is polled until it has arrived.
    QTRY_COMPARE(row->docCamCtrlBase->pos(), QPoint(0, 0));
    QCOMPARE(row->currentPageWidget(), row->docCamCtrlBase.get());
    QVERIFY(row->docCamCtrlBase->isVisible());
    // The page on show again: no animation.
    row->iniWidget(FirstLayerWidget::CameraControls);
    // Also shows that the finished slide left no animation object behind in the row.
    QVERIFY(row->findChildren<QAbstractAnimation*>().isEmpty());

    // The image-adjustment button slides its menu in and the bar out.
    StagePanels::button(row->docCamCtrlBase, QStringLiteral("btnImageAdjust"))->click();
    QTRY_COMPARE(row->imgAdjustPanel->pos(), QPoint(0, 0));
    QVERIFY(row->imgAdjustPanel->isVisible());
    // The bar ends up exactly one row width to the left, just outside the visible part.
    QTRY_COMPARE(row->docCamCtrlBase->pos(), QPoint(-row->width(), 0));
    s->showSubBrightness();
    QVERIFY(s->secondLayer->isVisible());
    // Return slides back and closes the second row.
    StagePanels::button(row->imgAdjustPanel, QStringLiteral("btnReturn"))->click();
    // The second row closes with the click itself, while the slide back still takes time.
    QVERIFY(!s->secondLayer->isVisible());
    QTRY_COMPARE(row->docCamCtrlBase->pos(), QPoint(0, 0));
    QCOMPARE(row->currentPageWidget(), row->docCamCtrlBase.get());
}

namespace {
// The widgets Tab reaches, in the window's focus chain from `window`.
QList<QWidget*> tabChain(QWidget* window)
{
    QList<QWidget*> chain;
    // The focus chain is a ring, so the walk ends when it is back at the window.
    for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain()) {
        // Widgets that take focus only by click, or not at all, are in the chain too but are
        // skipped by Tab.
        if (w->focusPolicy() & Qt::TabFocus)
            chain << w;
    }
    return chain;
}

// The row's widgets in the chain: in one run, the first at `first`.
void checkRun(const QList<QWidget*>& chain, QWidget* row, QWidget* first)
{
    QList<int> at;
    for (int i = 0; i < chain.size(); ++i) {
        if (row->isAncestorOf(chain.at(i)))
            at << i;
    }
    // Must come first: first() and last() below may not be called on an empty list.
    QVERIFY(!at.isEmpty());
    // The positions grow, so they form one run when their span equals their count: 4, 5, 6 spans 3
    // for 3 entries, while 4, 6, 7 spans 4.
    QCOMPARE(at.last() - at.first() + 1, at.size());
    QCOMPARE(chain.at(at.first()), first);
}

// Stand-ins whose buttons Tab reaches (the real panels have lists and
// sliders that it does).
class FocusableFactory : public RecordingFactory
{
public:
    QWidget* createImageAdjustMenu(QWidget* parent) override
    {
        return focusable(RecordingFactory::createImageAdjustMenu(parent));
    }
    QWidget* createAdjustmentPanel(int index, QWidget* parent) override
    {
        return focusable(RecordingFactory::createAdjustmentPanel(index, parent));
    }

private:
    // Changes the buttons at any depth below the panel and returns the same panel, so ownership
    // stays as the base factory set it.
    static QWidget* focusable(QWidget* panel)
    {
        for (QAbstractButton* b : panel->findChildren<QAbstractButton*>())
            b->setFocusPolicy(Qt::TabFocus);
        return panel;
    }
};
}

// Pages and panels are made when first shown, after the rest of the window:
// they still come in the tab order where their row stands.
void StageTest::pagesMadeLateKeepTheirRowsPlaceInTheTabOrder()
{
    // Lives on the stack, so the page that uses it is reset at the end of the test before this
    // object goes.
    FocusableFactory focusable;
    StagePartsFactory::setInstance(&focusable);
    makePage();
    OverlappedWidget* s = stage();
    FirstLayerWidget* row = s->firstLayer;
    // Made after the stage but before the late panels. Qt puts new widgets at the end of the focus
    // chain, so without reordering those panels would come after this button.
    auto* after = new QPushButton(QStringLiteral("after the stage"), page.get());
    // These lookups do not create anything; the ordinary getters would make the panels and spoil
    // the test.
    QVERIFY(!row->imgAdjustPanel.madeOrNull());
    QVERIFY(!s->secondLayer->madeWidget(SecondLayerWidget::Brightness));

    s->showHideWidget(OverlappedWidget::CameraControls, true);
    StagePanels::button(row->docCamCtrlBase, QStringLiteral("btnImageAdjust"))->click();
    s->showSubBrightness();
    QWidget* brightness = s->secondLayer->madeWidget(SecondLayerWidget::Brightness);
    QVERIFY(brightness);
    const QList<QWidget*> chain = tabChain(page.get());
    checkRun(chain, row, StagePanels::button(row->imgAdjustPanel, QStringLiteral("btnReturn")));
    checkRun(chain, s->secondLayer, StagePanels::button(brightness, QStringLiteral("btnDefault")));
    // The button outside the stage is still last, so none of the late panels ended up behind it.
    QCOMPARE(chain.last(), after);
    page.reset();
    StagePartsFactory::setInstance(factory.get());
}

void StageTest::annotationPageHidesDragOverlay()
{
    makePage();
    OverlappedWidget* s = stage();
    s->onVisionResolutionChanged(1920, 1080);
    s->setOriginalMode(true);
    QVERIFY(s->dragWidget->isVisible());
    s->showHideWidget(OverlappedWidget::Annotation, true);
    QVERIFY(!s->dragWidget->isVisible());
    // Switching the display mode on the annotation page keeps it hidden.
    s->setOriginalMode(false);
    s->setOriginalMode(true);
    QVERIFY(!s->dragWidget->isVisible());
    s->showHideWidget(OverlappedWidget::Recording, true);
    QVERIFY(s->dragWidget->isVisible());
    // Leaving the annotation page also sets the canvas to no tool, and this is the last call it
    // gets.
    QCOMPARE(FakeAnnotation::instance().calls.last(), QStringLiteral("none"));
}

void StageTest::recreatePageManyTimes()
{
    // The fakes are shared by the whole run, so their use counts are compared with these starting
    // values and not with zero.
    const int visorUses = FakeVisor::instance().uses;
    const int classUses = FakeClass::instance().uses;
    const int comparisonUses = ModuleInstance<FakeComparsion>::useCount();
    QPointer<QWidget> view;
    for (int i = 0; i < 100; ++i) {
        // The width changes from 640 to 739 over the rounds, so the view is laid out anew each
        // time.
        makePage(QSize(640 + i, 480));
        if (!view)
            view = controller->mainView;
        // The controller owns the view and lends the same one to each page in turn.
        QCOMPARE(controller->mainView.data(), view.data());
        QCOMPARE(view->parentWidget(), stage());
        stage()->showHideWidget(OverlappedWidget::Annotation, true);
        // Even rounds end with the inset shown and odd ones without it, so both states are torn
        // down.
        stage()->showPipMode(i % 2 == 0);
        page.reset();
        // The view survives each page, alone and empty again.
        QVERIFY(view);
        // A view left as a child of the stage would have been deleted together with the page.
        QCOMPARE(view->parentWidget(), nullptr);
        QVERIFY(view->children().isEmpty());
    }
    // Each page made a drawing surface, and all of them must be gone after the last round.
    QCOMPARE(FakeAnnotation::instance().liveSurfaces(), 0);
    QCOMPARE(FakeVisor::instance().uses, visorUses);
    QCOMPARE(FakeClass::instance().uses, classUses);
    QCOMPARE(ModuleInstance<FakeComparsion>::useCount(), comparisonUses);
    // The controller frees the view once, through the camera library.
    controller.reset();
    // Polled, because the view may be deleted only once the event loop runs.
    QTRY_VERIFY(!view);
}

void StageTest::viewGoesBeforeThePage()
{
    makePage();
    // The inset is shown so that the view has one more child to take along when it is freed.
    stage()->showPipMode(true);
    // The controller frees its view while the page still shows it: the
    // overlays inside go with it and the page ends cleanly afterwards.
    QPointer<QWidget> view = controller->mainView;
    KiruVisionCameraBase* base = acquireKiruVisionCameraBaseImpl(QString());
    base->releaseCameraView(view);
    // Gives back only the use acquired above.
    base->release();
    QTRY_VERIFY(!view);
    // These pointers turn null when their widget is deleted, and the stage has to check them
    // before each use.
    QVERIFY(!stage()->pipWidget);
    QVERIFY(!stage()->dragWidget);
    // The size, inset and disconnect calls all normally reach into the camera view; here they must
    // do without it.
    stage()->syncChildrenSizes();
    stage()->showPipMode(false);
    stage()->visionDisconnect(QString());
    page.reset();
    QCOMPARE(FakeAnnotation::instance().liveSurfaces(), 0);
}

// The test class is declared in this source file, so its generated moc code has to be included
// below.
QTEST_MAIN(StageTest)
#include "tst_stage.moc"
