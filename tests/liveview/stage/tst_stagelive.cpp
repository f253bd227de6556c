// The live-view page as the controller makes it: the real controller with
// the synthetic camera, and the live view's own camera pages in the rows.
#include "DocCamCtrlBase.h"
#include "DocCamCtrlBrightness.h"
#include "DocCamCtrlImgAdjustPanel.h"
#include "FirstLayerWidget.h"
#include "LiveAnnotationPanels.h"
#include "LiveviewFakes.h"
#include "MajorControlPanel.h"
#include "OverlappedWidget.h"
#include "SecondLayerWidget.h"
#include "StagePartsFactory.h"
#include "StagePorts.h"
#include "ViewerBarPanel.h"
#include "VisionMainImpl.h"
#include "VisionMainWidget.h"

#include <QAbstractButton>
#include <QtTest>

class StageLiveTest : public QObject
{
    Q_OBJECT
private slots:
    void controllerPageCarriesLivePanels();
    void controllerRecreatesPages();
};

void StageLiveTest::controllerPageCarriesLivePanels()
{
    VisionMainIntf* controller = acquireVisionMainImpl();
    QWidget host;
    host.resize(1024, 768);
    QWidget* page = controller->allocateVisionMainWidget(&host);
    QVERIFY(page);
    page->resize(1024, 768);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    OverlappedWidget* stage = static_cast<VisionMainWidget*>(page)->overlappedWidget;

    // The controller's page gets the live view's own camera pages.
    FirstLayerWidget* row = stage->firstLayer;
    QVERIFY(qobject_cast<DocCamCtrlBase*>(row->docCamCtrlBase));
    QVERIFY(qobject_cast<DocCamCtrlImgAdjustPanel*>(row->imgAdjustPanel));
    QVERIFY(qobject_cast<DocCamCtrlBrightness*>(stage->secondLayer->getWidget(SecondLayerWidget::Brightness)));
    QVERIFY(qobject_cast<ViewerBarPanel*>(stage->viewerBarPanel));
    // And the annotation subsystem's tool bar and popups.
    auto* annotationBar = qobject_cast<LiveAnnotationBar*>(row->annotationCtrl);
    QVERIFY(annotationBar);
    QVERIFY(annotationBar->toolBar());
    QVERIFY(qobject_cast<LiveStylePanel*>(stage->secondLayer->getWidget(SecondLayerWidget::AnnoText)));

    // The synthetic camera becomes the main camera and streams: the page is
    // usable and its picture is the main camera's view.
    QTRY_VERIFY(controller->getCameraObject(VisionMainIntf::MainCamera));
    QTRY_VERIFY(stage->majorControlPanel->btnControl->isEnabled());
    QTRY_VERIFY(stage->visionReady);
    QCOMPARE(stage->cameraView.data(), controller->getCameraVisionWidget(VisionMainIntf::MainCamera));

    // The camera control bar's image-adjustment button slides its menu in.
    stage->majorControlPanel->btnControl->click();
    QAbstractButton* adjust = StagePanels::button(row->docCamCtrlBase, QStringLiteral("btnImageAdjust"));
    QVERIFY(adjust);
    adjust->click();
    QTRY_COMPARE(row->imgAdjustPanel->pos(), QPoint(0, 0));
    stage->updateString();

    // The annotation page: its colour button opens the colour popup on the
    // first row; Delete with the select tool deletes the selection.
    stage->majorControlPanel->btnAnnotation->click();
    QTRY_COMPARE(annotationBar->pos(), QPoint(0, 0));
    QAbstractButton* color = annotationBar->button(QStringLiteral("btnColor"));
    QVERIFY(color);
    color->click();
    QVERIFY(stage->secondLayer->isVisible());
    QCOMPARE(stage->secondLayer->currentPanelWidget(),
             stage->secondLayer->getWidget(SecondLayerWidget::AnnoColor));
    QCOMPARE(stage->secondLayer->x(), color->mapTo(annotationBar, QPoint(0, 0)).x());
    annotationBar->button(QStringLiteral("btnSelect"))->click();
    QCOMPARE(annotationBar->currentTool(), int(StageAnnotationBar::SelectTool));
    FakeAnnotation::instance().calls.clear();
    QTest::keyClick(stage, Qt::Key_Delete);
    QCOMPARE(FakeAnnotation::instance().calls.count(QStringLiteral("deleteGraphic")), 1);

    controller->releaseVisionMainWidget(page);
    controller->release();
}

void StageLiveTest::controllerRecreatesPages()
{
    VisionMainIntf* controller = acquireVisionMainImpl();
    QTRY_VERIFY(controller->getCameraObject(VisionMainIntf::MainCamera));
    QPointer<QWidget> view = controller->getCameraVisionWidget(VisionMainIntf::MainCamera);
    QVERIFY(view);
    QWidget host;
    host.resize(800, 600);
    host.show();
    for (int i = 0; i < 100; ++i) {
        QWidget* page = controller->allocateVisionMainWidget(&host);
        page->resize(800, 600);
        auto* stage = static_cast<VisionMainWidget*>(page)->overlappedWidget;
        QCOMPARE(stage->cameraView.data(), view.data());
        stage->showHideWidget(OverlappedWidget::Annotation, true);
        controller->releaseVisionMainWidget(page);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The controller's view outlives every page and comes back empty.
        QVERIFY(view);
        QVERIFY(view->parentWidget() != stage);
        QVERIFY(view->findChildren<QWidget*>().isEmpty());
    }
    controller->release();
}

QTEST_MAIN(StageLiveTest)
#include "tst_stagelive.moc"
