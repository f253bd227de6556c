/*
 * Sends near and far focus commands to the main camera. It connects to no camera signal and shows
 * no reported value, so the status word is its only input from the camera.
 */
#include "DocCamCtrlManualFocus.h"

#include "CameraObjectIntf.h"
#include "ui_DocCamCtrlManualFocus.h"

DocCamCtrlManualFocus::DocCamCtrlManualFocus(QWidget* parent, VisionMainIntf* controller)
    : DocCamCtrlPage(parent, controller)
    , ui(new Ui::DocCamCtrlManualFocus)
{
    ui->setupUi(this);
    // One bit covers both directions, so near and far are enabled together.
    addStatusControl(ui->btnNear, 14);
    addStatusControl(ui->btnFar, 14);
    connect(ui->btnNear, &QToolButton::clicked, this, &DocCamCtrlManualFocus::clickNear);
    connect(ui->btnFar, &QToolButton::clicked, this, &DocCamCtrlManualFocus::clickFar);
}

DocCamCtrlManualFocus::~DocCamCtrlManualFocus()
{
    delete ui;
}

void DocCamCtrlManualFocus::updateString()
{
    ui->retranslateUi(this);
}

void DocCamCtrlManualFocus::clickNear() { sendToMainCamera([](CameraObjectIntf* c) { c->focusNear(); }); }
void DocCamCtrlManualFocus::clickFar() { sendToMainCamera([](CameraObjectIntf* c) { c->focusFar(); }); }
