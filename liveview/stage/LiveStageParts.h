#pragma once

#include "StagePartsFactory.h"

class VisionMainImpl;

// The real parts that plug into the stage: the live view's own camera
// control bar, image-adjustment menu, eight camera adjustment pages and
// live-view bar, and the annotation subsystem's live tool bar and style
// popups. Installed by the page the controller makes
// (VisionMainWidget(VisionMainImpl*, QWidget*)), so that tests of the stage
// that make pages with a stand-in controller keep the ports' stand-ins.
//
// A program that links the presenter tools gets their factory instead, a
// subclass of this one that adds the capture, speech and teaching-tools
// pages: installFor() finds it through kiru_presenter_stage_parts, a weak
// reference, so the live view never depends on the presenter library.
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

protected:
    VisionMainImpl* liveController() const { return controller; }

private:
    VisionMainImpl* controller;
};

// Made by the presenter library when it is linked in (see above); null
// otherwise.
extern "C" LiveStagePartsFactory* kiru_presenter_stage_parts(VisionMainImpl* controller) __attribute__((weak));
