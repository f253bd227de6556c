#pragma once

#include "ui_VisionMainWidget.h"

#include <QWidget>

class KiruVisionCameraBase;
class VisionMainIntf;

// The live-view page: holds one stage (overlappedWidget), which fills it,
// builds the stage's contents and gives the live view's tool buttons their
// look. Made by the live-view controller, which passes itself.
class VisionMainWidget : public QWidget, public Ui_VisionMainWidget
{
    Q_OBJECT
public:
    VisionMainWidget(VisionMainIntf* controller, QWidget* parent);
    ~VisionMainWidget() override;

    void updateString();

private:
    VisionMainIntf* controller = nullptr;
    KiruVisionCameraBase* cameraBase = nullptr;
};
