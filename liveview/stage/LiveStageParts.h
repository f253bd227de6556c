#pragma once

#include "StagePartsFactory.h"

class VisionMainImpl;

// The real parts that plug into the stage: the live view's own camera
// control bar, image-adjustment menu, eight camera adjustment pages and
// live-view bar, and the annotation subsystem's live tool bar and style
// popups. Installed by the page the controller makes
// (VisionMainWidget(VisionMainImpl*, QWidget*)), so that tests of the stage
// that make pages with a stand-in controller keep the ports' stand-ins.
class LiveStagePartsFactory : public StagePartsFactory
{
public:
    explicit LiveStagePartsFactory(VisionMainImpl* controller);

    // Installs one factory for `controller` unless another factory is in
    // force already (a program's or a test's own).
    static void installFor(VisionMainImpl* controller);

    QWidget* createCameraControlBar(QWidget* parent) override;
    QWidget* createImageAdjustMenu(QWidget* parent) override;
    QWidget* createAdjustmentPanel(int index, QWidget* parent) override;
    StageAnnotationBar* createAnnotationBar(QWidget* parent) override;
    StageStylePanel* createStylePanel(int index, QWidget* parent) override;
    StageViewBar* createViewBar(VisionMainIntf* controller, OverlappedWidget* stage) override;
    void updatePanelString(QWidget* panel) override;

private:
    VisionMainImpl* controller;
};
