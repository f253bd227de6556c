/*
 * Builds the image-adjustment bar and registers its nine buttons, leaving status handling and
 * width to DocCamCtrlBar.
 */
#include "DocCamCtrlImgAdjustPanel.h"

#include "ui_DocCamCtrlImgAdjustPanel.h"

DocCamCtrlImgAdjustPanel::DocCamCtrlImgAdjustPanel(QWidget* parent, VisionMainIntf* controller)
    : DocCamCtrlBar(parent, controller)
    , ui(new Ui::DocCamCtrlImgAdjustPanel)
{
    ui->setupUi(this);
    // Bit 26 also governs btnImageAdjust in DocCamCtrlBase, so the return button follows the same
    // availability.
    addButton(ui->btnReturn, 26);
    addButton(ui->btnBrightness, 8);
    addButton(ui->btnContrast, 9);
    addButton(ui->btnWhiteBalance, 12);
    addButton(ui->btnManualFocus, 14);
    addButton(ui->btnExposure, 10);
    addButton(ui->btnStraighten, 5);
    addButton(ui->btnEffect, 15);
    addButton(ui->btnMisc, 19);
}

DocCamCtrlImgAdjustPanel::~DocCamCtrlImgAdjustPanel()
{
    delete ui;
}

void DocCamCtrlImgAdjustPanel::updateString()
{
    ui->retranslateUi(this);
}
