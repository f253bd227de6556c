/*
 * Runs the second panel row: it makes a pop-up panel on first request, shows one at a time and
 * reports when the pointer has stayed away. setWidgetIndex swaps the visible panel and starts the
 * leave timer; entering the row or a panel stops it, leaving restarts it, and timerEvent emits
 * mouseLeaveTimeOut or arms it again. makePanel gives a new style panel the annotation bar and
 * last tool known so far, so setAnnoBase may come before or after the panel is made.
 */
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
    // Only a controller acquired here is released in the destructor; one passed in remains the
    // caller's.
    if (!visionMain) {
        visionMain = acquireVisionMainImpl();
        ownsVisionMain = true;
    }

    // The factory outlives the rows made while it is in force.
    factory = StagePartsFactory::instance();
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

QWidget* SecondLayerWidget::getWidget(WIDGET_INDEX index)
{
    if (index < Brightness || index > TtsOptions)
        return nullptr;
    // The flag is set before the call and stays set when the factory returns null, so a panel that
    // cannot be made is not asked for again, and a nested request during the making does not build
    // a second one.
    if (!made[index]) {
        made[index] = true;
        panels[index] = makePanel(index);
    }
    return panels[index];
}

QWidget* SecondLayerWidget::madeWidget(WIDGET_INDEX index) const
{
    if (index < Brightness || index > TtsOptions)
        return nullptr;
    return panels[index];
}

// The tests rely on the order of WIDGET_INDEX: index 9 fails the first, passes the second (up to
// 11) and gets a style panel. A new enum value must fit these ranges, and the last branch takes
// whatever remains.
QWidget* SecondLayerWidget::makePanel(int index)
{
    QWidget* panel = nullptr;
    if (index <= Straighten) {
        panel = factory->createAdjustmentPanel(index, this);
    } else if (index <= AnnoLineStyle) {
        StageStylePanel* style = factory->createStylePanel(index, this);
        if (style && annotationBar) {
            style->setFirstLayerWidget(annotationBar);
            if (announcedTool >= 0)
                style->followAnnouncedTool(announcedTool);
        }
        panel = style;
    } else if (index == ContCapture) {
        StageContCapturePanel* contCapture = factory->createContCapturePanel(this);
        if (cameraBase && contCapture) {
            connect(cameraBase, &KiruVisionCameraBase::timeLapseImageCaptureAborted, contCapture,
                    &StageContCapturePanel::endTimeLapseImageCapture);
            connect(cameraBase, &KiruVisionCameraBase::timeLapseHQImageCaptureAborted, contCapture,
                    &StageContCapturePanel::endTimeLapseImageCapture);
        }
        panel = contCapture;
    } else {
        panel = factory->createTtsOptionsPanel(this);
    }
    if (!panel)
        return nullptr;
    // An explicitly hidden child does not appear along with its parent, so the panel waits for
    // setWidgetIndex.
    panel->hide();
    StagePanels::placeInRowFocusChain(this, panel);
    if (auto* p = qobject_cast<BaseBehaviorPanel*>(panel)) {
        connect(p, &BaseBehaviorPanel::enterPanel, this, &SecondLayerWidget::enterPanel);
        connect(p, &BaseBehaviorPanel::leavePanel, this, &SecondLayerWidget::leavePanel);
    }
    return panel;
}

StageStylePanel* SecondLayerWidget::stylePanel(int index)
{
    return qobject_cast<StageStylePanel*>(getWidget(WIDGET_INDEX(index)));
}

void SecondLayerWidget::setAnnoBase(StageAnnotationBar* toolBar)
{
    annotationBar = toolBar;
    announcedTool = -1;
    // Reads the array directly, so no panel is made just to be told about the bar; later ones
    // learn of it in makePanel.
    for (int i = AnnoColor; i <= AnnoLineStyle; ++i) {
        if (auto* p = qobject_cast<StageStylePanel*>(panels[i]))
            p->setFirstLayerWidget(toolBar);
    }
    if (toolBar)
        connect(toolBar, &StageAnnotationBar::changeAnnoTool, this, [this, toolBar](int tool) {
            // Earlier bars stay connected, so an announcement from one that has been replaced is
            // dropped here.
            if (toolBar == annotationBar)
                announcedTool = tool;
        });
}

void SecondLayerWidget::updateString()
{
    // Panels made later are made in the language then in force.
    for (QWidget* panel : panels)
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
    // When the index yields no panel, currentPanel keeps its old value and the former panel is
    // shown again below.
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
    // Qt timers repeat, so this one is stopped first to act as a single shot. Without a camera
    // nothing is emitted, and timing resumes only at the next leave or setWidgetIndex.
    stopLeaveTimer();
    CameraObjectIntf* camera = visionMain ? visionMain->getCameraObject(VisionMainIntf::MainCamera) : nullptr;
    if (!camera)
        return;
    // Taken from the array, not through getWidget, so a timeout never makes the text panel.
    auto* text = qobject_cast<StageStylePanel*>(panels[AnnoText]);
    const bool listOpen = text && text->isListOpen();
    if (!listOpen && !camera->isAdjusting()) {
        leaveTimedOut = true;
        emit mouseLeaveTimeOut();
    } else {
        leaveTimedOut = false;
        // Still busy, so the check is repeated after another full delay, every 3 seconds by
        // default.
        leaveTimerId = startTimer(leaveDelayMs);
    }
}

// Our meta-objects are compiled with this file, so that a user of these
// classes does not link the meta-objects of the whole library.
#include "moc_SecondLayerWidget.cpp"
