#include "SecondLayerWidget.h"

#include "CameraObjectIntf.h"
#include "KiruVisionCameraBase.h"
#include "StagePartsFactory.h"
#include "StagePorts.h"
#include "VisionMainIntf.h"
#include "ui_SecondLayerWidget.h"

#include <QTimerEvent>

SecondLayerWidget::SecondLayerWidget(QWidget* parent, VisionMainIntf* controller)
    : QWidget(parent)
    , form(new Ui::SecondLayerWidget)
{
    form->setupUi(this);
    cameraBase = acquireKiruVisionCameraBaseImpl(QString());
    visionMain = controller;
    if (!visionMain) {
        visionMain = acquireVisionMainImpl();
        ownsVisionMain = true;
    }

    StagePartsFactory* factory = StagePartsFactory::instance();
    for (int i = Brightness; i <= Straighten; ++i)
        panels << factory->createAdjustmentPanel(i, this);
    for (int i = AnnoColor; i <= AnnoLineStyle; ++i)
        panels << factory->createStylePanel(i, this);
    StageContCapturePanel* contCapture = factory->createContCapturePanel(this);
    panels << contCapture;
    panels << factory->createTtsOptionsPanel(this);
    for (QWidget* panel : std::as_const(panels)) {
        if (panel)
            panel->hide();
    }

    if (cameraBase && contCapture) {
        connect(cameraBase, &KiruVisionCameraBase::timeLapseImageCaptureAborted, contCapture,
                &StageContCapturePanel::endTimeLapseImageCapture);
        connect(cameraBase, &KiruVisionCameraBase::timeLapseHQImageCaptureAborted, contCapture,
                &StageContCapturePanel::endTimeLapseImageCapture);
    }
    for (QWidget* panel : std::as_const(panels)) {
        if (auto* p = qobject_cast<BaseBehaviorPanel*>(panel)) {
            connect(p, &BaseBehaviorPanel::enterPanel, this, &SecondLayerWidget::enterPanel);
            connect(p, &BaseBehaviorPanel::leavePanel, this, &SecondLayerWidget::leavePanel);
        }
    }
}

SecondLayerWidget::~SecondLayerWidget()
{
    stopLeaveTimer();
    if (cameraBase)
        cameraBase->release();
    if (visionMain && ownsVisionMain)
        visionMain->release();
    delete form;
}

QWidget* SecondLayerWidget::getWidget(WIDGET_INDEX index) const
{
    if (index < Brightness || index > TtsOptions)
        return nullptr;
    return panels.value(index);
}

StageStylePanel* SecondLayerWidget::stylePanel(int index) const
{
    return qobject_cast<StageStylePanel*>(panels.value(index));
}

void SecondLayerWidget::setAnnoBase(StageAnnotationBar* toolBar)
{
    for (int i = AnnoColor; i <= AnnoLineStyle; ++i) {
        if (StageStylePanel* p = stylePanel(i))
            p->setFirstLayerWidget(toolBar);
    }
}

void SecondLayerWidget::updateString()
{
    for (QWidget* panel : std::as_const(panels))
        StagePanels::updateString(panel);
}

void SecondLayerWidget::stopLeaveTimer()
{
    if (leaveTimerId) {
        killTimer(leaveTimerId);
        leaveTimerId = 0;
    }
}

void SecondLayerWidget::restartLeaveTimer()
{
    stopLeaveTimer();
    leaveTimerId = startTimer(leaveDelayMs);
}

void SecondLayerWidget::setWidgetIndex(WIDGET_INDEX index)
{
    restartLeaveTimer();
    leaveTimedOut = false;
    if (currentPanel)
        currentPanel->hide();
    if (QWidget* panel = getWidget(index)) {
        if (index == AnnoShape) {
            if (StageStylePanel* p = stylePanel(AnnoShape))
                p->setDefaultShape();
        }
        currentPanel = panel;
        if (index == AnnoText) {
            if (StageStylePanel* p = stylePanel(AnnoText))
                p->syncFontComboBox();
        }
    }
    if (currentPanel) {
        resize(currentPanel->size());
        currentPanel->show();
        currentPanel->setGeometry(0, 0, currentPanel->width(), currentPanel->height());
    }
}

void SecondLayerWidget::enterPanel()
{
    stopLeaveTimer();
    leaveTimedOut = false;
}

void SecondLayerWidget::leavePanel()
{
    // The first row's pin does not count here.
    restartLeaveTimer();
}

void SecondLayerWidget::enterEvent(QEnterEvent*)
{
    enterPanel();
}

void SecondLayerWidget::leaveEvent(QEvent*)
{
    leavePanel();
}

void SecondLayerWidget::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != leaveTimerId || leaveTimerId == 0)
        return;
    stopLeaveTimer();
    CameraObjectIntf* camera = visionMain ? visionMain->getCameraObject(VisionMainIntf::MainCamera) : nullptr;
    if (!camera)
        return;
    StageStylePanel* text = stylePanel(AnnoText);
    const bool listOpen = text && text->isListOpen();
    if (!listOpen && !camera->isAdjusting()) {
        leaveTimedOut = true;
        emit mouseLeaveTimeOut();
    } else {
        leaveTimedOut = false;
        leaveTimerId = startTimer(leaveDelayMs);
    }
}

// Our meta-objects are compiled with this file, so that a user of these
// classes does not link the meta-objects of the whole library.
#include "moc_SecondLayerWidget.cpp"
