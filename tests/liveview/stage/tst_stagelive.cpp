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

#include "CameraConstants.h"
#include "KiruVisionCameraBase.h"

#include <QAbstractButton>
#include <QLabel>
#include <QtTest>

namespace {
// Rows of the first panel row's pages: the widget ids, and the menu the
// camera control bar opens.
constexpr int ImageAdjustMenu = 100;
}

class StageLiveTest : public QObject
{
    Q_OBJECT
private slots:
    void controllerPageCarriesLivePanels();
    void controllerRecreatesPages();
    void panelMadeLateShowsWhatOneMadeAtStartShows_data();
    void panelMadeLateShowsWhatOneMadeAtStartShows();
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
    // The text popup's Font and Size labels are dark on the light row.
    QAbstractButton* text = annotationBar->button(QStringLiteral("btnText"));
    QVERIFY(text);
    text->click();
    QTRY_COMPARE(stage->secondLayer->currentPanelWidget(),
                 stage->secondLayer->getWidget(SecondLayerWidget::AnnoText));
    const QImage row2 = stage->secondLayer->grab().toImage();
    for (const char* name : {"labelFont", "labelSize"}) {
        auto* label = stage->secondLayer->findChild<QLabel*>(QLatin1String(name));
        QVERIFY2(label && label->isVisible(), name);
        const QRect r(label->mapTo(stage->secondLayer, QPoint(0, 0)), label->size());
        int dark = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                dark += qGray(row2.pixel(x, y)) < 90;
        QVERIFY2(dark > 10, qPrintable(QStringLiteral("%1 is not dark: %2 dark pixels").arg(name).arg(dark)));
    }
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

void StageLiveTest::panelMadeLateShowsWhatOneMadeAtStartShows_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("index");
    QTest::newRow("camera control bar") << 1 << int(FirstLayerWidget::CameraControls);
    QTest::newRow("image adjustment menu") << 1 << ImageAdjustMenu;
    QTest::newRow("brightness") << 2 << int(SecondLayerWidget::Brightness);
    QTest::newRow("contrast") << 2 << int(SecondLayerWidget::Contrast);
    QTest::newRow("colour effect") << 2 << int(SecondLayerWidget::Effect);
    QTest::newRow("manual focus") << 2 << int(SecondLayerWidget::ManualFocus);
    QTest::newRow("camera mode") << 2 << int(SecondLayerWidget::Misc);
    QTest::newRow("white balance") << 2 << int(SecondLayerWidget::WhiteBalance);
    QTest::newRow("exposure") << 2 << int(SecondLayerWidget::Exposure);
    QTest::newRow("straighten") << 2 << int(SecondLayerWidget::Straighten);
    QTest::newRow("annotation colour") << 2 << int(SecondLayerWidget::AnnoColor);
    QTest::newRow("annotation line style") << 2 << int(SecondLayerWidget::AnnoLineStyle);
}

// The rows make a page or panel when it is first asked for. One made after
// the camera connected and settings changed shows what one made with its
// row and fed by the signals since shows.
void StageLiveTest::panelMadeLateShowsWhatOneMadeAtStartShows()
{
    QFETCH(int, row);
    QFETCH(int, index);
    FakeAnnotation::instance().highlighterColor = QColor();
    FakeAnnotation::instance().highlighterWidth = 1;

    VisionMainIntf* controller = acquireVisionMainImpl();
    KiruVisionCameraBase* base = acquireKiruVisionCameraBaseImpl(QString());
    QWidget host;
    host.resize(1024, 768);
    QWidget* page = controller->allocateVisionMainWidget(&host);
    OverlappedWidget* stage = static_cast<VisionMainWidget*>(page)->overlappedWidget;
    stage->showHideWidget(OverlappedWidget::Annotation, true);
    StageAnnotationBar* bar = stage->firstLayer->annotationCtrl;
    // The camera base lives on between rows: its main camera is taken away
    // while the early panel is made, and its return announces everything.
    QTRY_VERIFY(controller->getCameraObject(VisionMainIntf::MainCamera));
    CameraObjectIntf* camera = controller->getCameraObject(VisionMainIntf::MainCamera);
    base->setMainCamera(nullptr);
    QVERIFY(!base->announcedState().hasMainCamera);

    // Two rows of each kind beside the stage's: one asked for the panel at
    // once, one later.
    auto earlySecond = std::make_unique<SecondLayerWidget>(nullptr, controller);
    auto lateSecond = std::make_unique<SecondLayerWidget>(nullptr, controller);
    auto earlyFirst = std::make_unique<FirstLayerWidget>(earlySecond.get(), nullptr, page, controller);
    auto lateFirst = std::make_unique<FirstLayerWidget>(lateSecond.get(), nullptr, page, controller);
    earlySecond->setAnnoBase(bar);
    lateSecond->setAnnoBase(bar);
    const auto panelOf = [row, index](FirstLayerWidget* first, SecondLayerWidget* second) -> QWidget* {
        if (row == 2)
            return second->getWidget(SecondLayerWidget::WIDGET_INDEX(index));
        return index == ImageAdjustMenu ? first->imgAdjustPanel.get() : first->docCamCtrlBase.get();
    };
    const auto madeOf = [row, index](FirstLayerWidget* first, SecondLayerWidget* second) -> QWidget* {
        if (row == 2)
            return second->madeWidget(SecondLayerWidget::WIDGET_INDEX(index));
        return index == ImageAdjustMenu ? first->imgAdjustPanel.madeOrNull() : first->docCamCtrlBase.madeOrNull();
    };
    QWidget* earlyPanel = panelOf(earlyFirst.get(), earlySecond.get());
    QVERIFY(earlyPanel);
    QVERIFY(!madeOf(lateFirst.get(), lateSecond.get()));
    const QStringList atStart = panelShownState(earlyPanel);

    base->setMainCamera(camera);
    QVERIFY(base->announcedState().hasMainCamera);
    camera->setBrightness(30);
    camera->setContrast(2);
    camera->setColorEffect(KiruCamera::EffectNegative);
    camera->setDocCamMode(KiruCamera::ModeMacro);
    camera->setAutoWhiteBalance(false);
    camera->setWhiteBalanceLevel(CameraObjectIntf::LEVEL_3);
    camera->setAutoExposure(false);
    camera->setDeskewDegree(7);
    FakeAnnotation::instance().highlighterColor = QColor(Qt::blue);
    FakeAnnotation::instance().highlighterWidth = 6;
    StagePanels::button(bar, QStringLiteral("btnHightLighter"))->click();
    QTRY_COMPARE(base->announcedState().brightness, 30);
    QTRY_COMPARE(base->announcedState().contrast, 2u);
    QTRY_COMPARE(base->announcedState().colorEffect, int(KiruCamera::EffectNegative));
    QTRY_COMPARE(base->announcedState().docCamMode, int(KiruCamera::ModeMacro));
    QTRY_VERIFY(!base->announcedState().autoWhiteBalance);
    QTRY_COMPARE(base->announcedState().whiteBalanceLevel, CameraObjectIntf::LEVEL_3);
    QTRY_VERIFY(!base->announcedState().autoExposure);
    QTRY_COMPARE(base->announcedState().deskewDegrees, 7);
    QVERIFY2(panelShownState(earlyPanel) != atStart, "the changes must show on the panel made at start");

    QWidget* latePanel = panelOf(lateFirst.get(), lateSecond.get());
    QVERIFY(latePanel);
    QCOMPARE(panelOf(lateFirst.get(), lateSecond.get()), latePanel);
    // Once the camera has settled after the changes.
    QTRY_COMPARE(panelShownState(latePanel), panelShownState(earlyPanel));

    earlyFirst.reset();
    lateFirst.reset();
    earlySecond.reset();
    lateSecond.reset();
    controller->releaseVisionMainWidget(page);
    base->release();
    controller->release();
}

QTEST_MAIN(StageLiveTest)
#include "tst_stagelive.moc"
