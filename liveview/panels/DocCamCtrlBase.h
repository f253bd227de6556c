#pragma once
// The camera control bar of the first panel row: pause, auto focus, auto
// adjust, zoom in/out/reset, rotate right/left and the image-adjustment
// button (which the first row connects to swap in DocCamCtrlImgAdjustPanel).

#include "DocCamCtrlBar.h"

namespace Ui {
class DocCamCtrlBase;
}

class DocCamCtrlBase : public DocCamCtrlBar
{
    Q_OBJECT
public:
    explicit DocCamCtrlBase(QWidget* parent = nullptr, VisionMainIntf* controller = nullptr);
    ~DocCamCtrlBase() override;

    void updateString() override;

    // The form; hosts connect ui->btnImageAdjust.
    Ui::DocCamCtrlBase* ui;

public slots:
    void clickFreeze();
    void clickAutoFocus();
    void clickZoomIn();
    void clickZoomOut();
    void clickZoomReset();
    void clickRotate();
    void clickCounterRotate();
    void clickAutoAdjustment();
};
