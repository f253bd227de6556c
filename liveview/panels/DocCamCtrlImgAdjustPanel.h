#pragma once
// The image-adjustment menu of the first panel row. Its buttons carry no
// action of their own: the first row connects ui->btnReturn, the live-view
// stage connects the eight page buttons.

#include "DocCamCtrlBar.h"

namespace Ui {
class DocCamCtrlImgAdjustPanel;
}

class DocCamCtrlImgAdjustPanel : public DocCamCtrlBar
{
    Q_OBJECT
public:
    explicit DocCamCtrlImgAdjustPanel(QWidget* parent = nullptr, VisionMainIntf* controller = nullptr);
    ~DocCamCtrlImgAdjustPanel() override;

    void updateString() override;

    Ui::DocCamCtrlImgAdjustPanel* ui;
};
