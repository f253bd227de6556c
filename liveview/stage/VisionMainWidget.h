#pragma once

#include "ui_VisionMainWidget.h"

#include <QWidget>

class KiruVisionCameraBase;
class VisionMainIntf;
class VisionMainImpl;

// The live-view page: holds one stage (overlappedWidget), which fills it,
// builds the stage's contents and gives the live view's tool buttons their
// look. Made by the live-view controller, which passes itself.
class VisionMainWidget : public QWidget, public Ui_VisionMainWidget
{
    Q_OBJECT
public:
    // The page of the live-view controller, with the live view's own camera
    // pages and view bar (LiveStageParts.cpp).
    VisionMainWidget(VisionMainImpl* controller, QWidget* parent);
    // A page on any controller, with the parts of the factory in force.
    VisionMainWidget(VisionMainIntf* controller, QWidget* parent);
    ~VisionMainWidget() override;

    void updateString();

private:
    VisionMainIntf* controller = nullptr;
    KiruVisionCameraBase* cameraBase = nullptr;
};
