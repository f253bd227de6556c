#pragma once

#include "StagePartsFactory.h"

class VisionMainImpl;

// The parts of the live view's own library that plug into the stage: the
// camera control bar, the image-adjustment menu and the eight camera
// adjustment pages. Installed by the page the controller makes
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
    void updatePanelString(QWidget* panel) override;

private:
    VisionMainImpl* controller;
};
