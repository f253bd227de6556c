#include "LiveStageParts.h"

#include "DocCamCtrlBase.h"
#include "DocCamCtrlBrightness.h"
#include "DocCamCtrlContrast.h"
#include "DocCamCtrlEffect.h"
#include "DocCamCtrlExposure.h"
#include "DocCamCtrlImgAdjustPanel.h"
#include "DocCamCtrlManualFocus.h"
#include "DocCamCtrlMisc.h"
#include "DocCamCtrlStraighten.h"
#include "DocCamCtrlWhiteBalance.h"
#include "LiveAnnotationPanels.h"
#include "SecondLayerWidget.h"
#include "ViewerBarPanel.h"
#include "VisionMainImpl.h"
#include "VisionMainWidget.h"

LiveStagePartsFactory::LiveStagePartsFactory(VisionMainImpl* visionController)
    : controller(visionController)
{
}

void LiveStagePartsFactory::installFor(VisionMainImpl* visionController)
{
    // The controller is the process's one live-view module; the factory
    // lives as long as the process.
    static LiveStagePartsFactory* factory = nullptr;
    static StagePartsFactory* const defaultFactory = StagePartsFactory::instance();
    if (StagePartsFactory::instance() != defaultFactory && StagePartsFactory::instance() != factory)
        return;
    if (!factory || factory->controller != visionController) {
        delete factory;
        factory = kiru_presenter_stage_parts ? kiru_presenter_stage_parts(visionController)
                                             : new LiveStagePartsFactory(visionController);
    }
    StagePartsFactory::setInstance(factory);
}

namespace {
// A panel may be made after the camera connected: it starts from what the
// camera base has announced so far.
DocCamCtrlPanel* withAnnouncedState(DocCamCtrlPanel* panel)
{
    panel->applyAnnouncedState();
    return panel;
}

DocCamCtrlPanel* newAdjustmentPage(int index, QWidget* parent, VisionMainImpl* controller)
{
    switch (SecondLayerWidget::WIDGET_INDEX(index)) {
    case SecondLayerWidget::Brightness: return new DocCamCtrlBrightness(parent, controller);
    case SecondLayerWidget::Contrast: return new DocCamCtrlContrast(parent, controller);
    case SecondLayerWidget::Effect: return new DocCamCtrlEffect(parent, controller);
    case SecondLayerWidget::ManualFocus: return new DocCamCtrlManualFocus(parent, controller);
    case SecondLayerWidget::Misc: return new DocCamCtrlMisc(parent, controller);
    case SecondLayerWidget::WhiteBalance: return new DocCamCtrlWhiteBalance(parent, controller);
    case SecondLayerWidget::Exposure: return new DocCamCtrlExposure(parent, controller);
    case SecondLayerWidget::Straighten: return new DocCamCtrlStraighten(parent, controller);
    default: break;
    }
    return nullptr;
}
}

QWidget* LiveStagePartsFactory::createCameraControlBar(QWidget* parent)
{
    return withAnnouncedState(new DocCamCtrlBase(parent, controller));
}

QWidget* LiveStagePartsFactory::createImageAdjustMenu(QWidget* parent)
{
    return withAnnouncedState(new DocCamCtrlImgAdjustPanel(parent, controller));
}

QWidget* LiveStagePartsFactory::createAdjustmentPanel(int index, QWidget* parent)
{
    if (DocCamCtrlPanel* page = newAdjustmentPage(index, parent, controller))
        return withAnnouncedState(page);
    return StagePartsFactory::createAdjustmentPanel(index, parent);
}

StageAnnotationBar* LiveStagePartsFactory::createAnnotationBar(QWidget* parent)
{
    return new LiveAnnotationBar(parent);
}

StageStylePanel* LiveStagePartsFactory::createStylePanel(int index, QWidget* parent)
{
    return new LiveStylePanel(index, parent);
}

StageViewBar* LiveStagePartsFactory::createViewBar(VisionMainIntf*, OverlappedWidget* stage)
{
    return new ViewerBarPanel(controller, stage);
}

void LiveStagePartsFactory::updatePanelString(QWidget* panel)
{
    if (auto* p = qobject_cast<DocCamCtrlPanel*>(panel))
        p->updateString();
    else
        StagePartsFactory::updatePanelString(panel);
}

// The page the controller makes: the live view's own panels plug in first.
VisionMainWidget::VisionMainWidget(VisionMainImpl* visionController, QWidget* parent)
    : VisionMainWidget(
          (LiveStagePartsFactory::installFor(visionController), static_cast<VisionMainIntf*>(visionController)),
          parent)
{
}
