// Both modes in Corvik2's real main window with the real live view and three
// synthetic cameras: the live view's mode tabs reach both screens and the
// host follows their start and end signals and full-screen requests; the
// whiteboard stops the cameras it should, from either mode; live panes pass
// zoom, turn and focus to their cameras; removing the main pane of a
// three-camera comparison moves the sub camera into it.
#include "AnnotationBase.h"
#include "CompositeWidget.h"
#include "ComparsionView.h"
#include "ComparsionVisionItem.h"
#include "ImageComparsionIntf.h"
#include "ImageComparsionWidget.h"
#include "InsidePanel.h"
#include "KiruCameraObject.h"
#include "KiruVision.h"
#include "KiruVisionCameraBase.h"
#include "RecordingPrompt.h"
#include "UpperPanel.h"
#include "VelorDataManager.h"
#include "ViewerBarPanel.h"
#include "VisionMainIntf.h"
#include "WbUpperPanel.h"
#include "WhiteboardUIIntf.h"
#include "WhiteboardWidget.h"

#include <QApplication>
#include <QTest>

#include <memory>

namespace {
VisionMainIntf::CameraPriority role(int r)
{
    return VisionMainIntf::CameraPriority(r);
}
}

class TestLive : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void tabsReachBothScreens();
    void whiteboardStopsTheRightCameras();
    void livePanesDriveTheirCameras();

private:
    void openWindow();
    // The mode screens, placed when their modes first start.
    void findScreens();
    CameraObjectIntf* camera(int r) const { return controller->getCameraObject(role(r)); }

    std::unique_ptr<RecordingPrompt> prompt;
    std::unique_ptr<KiruVision> window;
    VisionMainIntf* controller = nullptr;
    ImageComparsionWidget* comparison = nullptr;
    WhiteboardWidget* whiteboard = nullptr;
};

void TestLive::initTestCase()
{
    // Set before the first acquisition of the camera base.
    qputenv("KIRU_SYNTHETIC_CAMERAS", "doc:Desk Camera:640x480@10;doc:Lab Camera:640x480@10;web:Small Camera:320x240@10");
    QApplication::setApplicationName(QStringLiteral("Corvik2"));
    VelorDataManager broker;
    QTRY_VERIFY(broker.isReady());
    QCOMPARE(broker.setIsOpenCheck4UpdateWhenOpenAP(false), 0);
}

void TestLive::init()
{
    prompt = std::make_unique<RecordingPrompt>();
}

void TestLive::cleanup()
{
    if (controller)
        controller->release();
    controller = nullptr;
    window.reset();
    prompt.reset();
}

void TestLive::openWindow()
{
    window = std::make_unique<KiruVision>();
    window->resize(1280, 800);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    controller = acquireVisionMainImpl();
    QTRY_VERIFY_WITH_TIMEOUT(camera(0) && camera(0)->isOccupied(), 15000);
    comparison = nullptr;
    whiteboard = nullptr;
    QVERIFY2(!window->findChild<ImageComparsionWidget*>() && !window->findChild<WhiteboardWidget*>(),
             "the mode screens wait for their first start");
}

void TestLive::findScreens()
{
    comparison = window->findChild<ImageComparsionWidget*>();
    whiteboard = window->findChild<WhiteboardWidget*>();
}

void TestLive::tabsReachBothScreens()
{
    openWindow();
    CompositeWidget* host = window->host();
    QWidget* live = host->currentPage();

    window->findChild<ViewerBarPanel*>()->btnSideBySide->click();
    findScreens();
    QVERIFY(comparison);
    QCOMPARE(host->currentPage(), comparison->parentWidget());
    QVERIFY(comparison->isImageComparsionStart());
    QTRY_VERIFY(comparison->getHasVision(1));
    QCOMPARE(comparison->layoutArea()->getImageNum(), 2);

    // Full screen asked by the screen goes through the host and back.
    comparison->topBar()->btnFullScreen->click();
    QVERIFY(host->isFullScreenMode());
    QVERIFY(comparison->isFullScreenMode());
    comparison->showUpperCtrl();
    comparison->topBar()->btnFullScreen->click();
    QVERIFY(!host->isFullScreenMode() && !comparison->isFullScreenMode());

    comparison->topBar()->btnWhiteboard->click();
    findScreens();
    QVERIFY(whiteboard);
    QCOMPARE(host->currentPage(), whiteboard->parentWidget());
    QVERIFY(whiteboard->isWhiteboardStart() && !comparison->isImageComparsionStart());
    whiteboard->topBar()->btnFullScreen->click();
    QVERIFY(host->isFullScreenMode() && whiteboard->isFullScreenMode());
    whiteboard->showUpperCtrl();
    whiteboard->topBar()->btnFullScreen->click();
    QVERIFY(!host->isFullScreenMode());

    whiteboard->topBar()->btnSideBySide->click();
    QCOMPARE(host->currentPage(), comparison->parentWidget());
    comparison->topBar()->btnStandard->click();
    QCOMPARE(host->currentPage(), live);
    QVERIFY(!comparison->isImageComparsionStart());
    QTRY_VERIFY(camera(0) && camera(0)->isOccupied());

    window->findChild<ViewerBarPanel*>()->btnWhiteboard->click();
    QCOMPARE(host->currentPage(), whiteboard->parentWidget());
    whiteboard->topBar()->btnStandard->click();
    QCOMPARE(host->currentPage(), live);
    QVERIFY2(prompt->asked.isEmpty(), "no message on the way");
}

void TestLive::whiteboardStopsTheRightCameras()
{
    openWindow();
    KiruVisionCameraBase* base = acquireKiruVisionCameraBaseImpl(QString());
    const QList<CameraObjectIntf*> all = base->getCameraList(3);
    base->release();
    QCOMPARE(all.size(), 3);
    CameraObjectIntf* main = camera(0);
    QList<CameraObjectIntf*> others;
    for (CameraObjectIntf* c : all) {
        if (c != main)
            others << c;
    }
    // From the live view: main and picture-in-picture stop, the third runs.
    controller->connectAndSetCamera(others.at(0), VisionMainIntf::SubCamera);
    controller->connectAndSetCamera(others.at(1), VisionMainIntf::ThirdCamera);
    QTRY_VERIFY(others.at(0)->isOccupied() && others.at(1)->isOccupied());
    window->findChild<ViewerBarPanel*>()->btnWhiteboard->click();
    findScreens();
    QVERIFY(whiteboard);
    QVERIFY(!camera(0) && !camera(1));
    QCOMPARE(camera(2), others.at(1));
    QTRY_VERIFY(!main->isOccupied() && !others.at(0)->isOccupied());
    QVERIFY(others.at(1)->isOccupied());

    // Back in the live view the held main camera returns.
    whiteboard->topBar()->btnStandard->click();
    QTRY_COMPARE(camera(0), main);

    // From the comparison: every camera stops.
    window->findChild<ViewerBarPanel*>()->btnSideBySide->click();
    findScreens();
    QVERIFY(comparison);
    comparison->updateVisionItemNum(3);
    QTRY_VERIFY(camera(0) && camera(1) && camera(2));
    comparison->topBar()->btnWhiteboard->click();
    QVERIFY(!camera(0) && !camera(1) && !camera(2));
    whiteboard->goToDocCamMode();
}

void TestLive::livePanesDriveTheirCameras()
{
    openWindow();
    window->findChild<ViewerBarPanel*>()->btnSideBySide->click();
    findScreens();
    QVERIFY(comparison);
    comparison->updateVisionItemNum(3);
    QTRY_VERIFY(camera(0) && camera(1) && camera(2));
    ComparsionView* view = comparison->layoutArea();
    QCOMPARE(view->getImageNum(), 3);

    for (int r = 0; r < 3; ++r) {
        ComparsionVisionItem* pane = view->livePane(r);
        CameraObjectIntf* cam = camera(r);
        QCOMPARE(pane->camera(), cam);
        QCOMPARE(pane->nameLabel()->text(), cam->getCameraName());
        const bool web = cam->getCameraType() == 2;
        QCOMPARE(pane->controlPanel()->btnAutoFocus->isHidden(), web || !cam->isAutoFocusSupported());
        auto* object = dynamic_cast<KiruCameraObject*>(cam);
        QVERIFY(object);
        // A pane's buttons stay disabled while its camera connects, which
        // takes a while on a loaded machine: click only once it has.
        QTRY_VERIFY2(!controller->isConnecting(role(r)) && pane->controlPanel()->btnZoomIn->isEnabled(),
                     qPrintable(cam->getCameraName()));
        const double zoom = cam->getZoomRatio();
        pane->controlPanel()->btnZoomIn->click();
        if (!web) // web cameras have no zoom of their own
            QVERIFY2(cam->getZoomRatio() > zoom, qPrintable(cam->getCameraName()));
        QVERIFY(pane->controlPanel()->btnRotate->isEnabled());
        pane->controlPanel()->btnRotate->click();
        QCOMPARE(object->rotation(), 90);
        pane->controlPanel()->btnAntiRotate->click();
        QCOMPARE(object->rotation(), 0);
        pane->controlPanel()->btnResetZoom->click();
        QCOMPARE(cam->getZoomRatio(), 1.0);
    }

    // Removing the main pane: the sub camera becomes the main pane's picture.
    CameraObjectIntf* formerSub = camera(1);
    CameraObjectIntf* formerThird = camera(2);
    view->setCurrentClickIndex(view->recordedPosition(0));
    view->livePane(0)->controlPanel()->btnRemove->click();
    QCOMPARE(view->getImageNum(), 2);
    QCOMPARE(camera(0), formerSub);
    QCOMPARE(view->livePane(0)->camera(), formerSub);
    QCOMPARE(view->livePane(0)->nameLabel()->text(), formerSub->getCameraName());
    QCOMPARE(view->livePane(1)->camera(), formerThird);
    QVERIFY(!comparison->getHasVision(2));
    comparison->backClicked();
}

QTEST_MAIN(TestLive)
#include "tst_live.moc"
