/*
 * Sends exposure steps and the automatic-exposure choice to the main camera, and keeps the Auto
 * box equal to what the camera reports.
 */
#include "DocCamCtrlExposure.h"

#include "CameraObjectIntf.h"
#include "KiruVisionCameraBase.h"
#include "ui_DocCamCtrlExposure.h"

DocCamCtrlExposure::DocCamCtrlExposure(QWidget* parent, VisionMainIntf* controller)
    : DocCamCtrlPage(parent, controller)
    , ui(new Ui::DocCamCtrlExposure)
{
    ui->setupUi(this);
    addStatusControl(ui->btnIncrease, 11);
    addStatusControl(ui->btnDecrease, 11);
    addStatusControl(ui->checkAuto, 10);
    connect(ui->btnIncrease, &QToolButton::clicked, this, &DocCamCtrlExposure::clickIncrease);
    connect(ui->btnDecrease, &QToolButton::clicked, this, &DocCamCtrlExposure::clickDecrease);
    // The clicked signal fires for user clicks and not for setChecked, so getAutoExposure can
    // update the box without sending a command. Its argument is the state after the click.
    connect(ui->checkAuto, &QCheckBox::clicked, this, &DocCamCtrlExposure::setAutoExposure);
    connect(cameraBase(), &KiruVisionCameraBase::autoExposureValueChanged, this,
            &DocCamCtrlExposure::getAutoExposure);
    // Fills the box at creation, before a change signal has arrived. Without a main camera it
    // keeps the state set by the form.
    if (CameraObjectIntf* camera = mainCamera())
        ui->checkAuto->setChecked(camera->isAutoExposure());
}

DocCamCtrlExposure::~DocCamCtrlExposure()
{
    delete ui;
}

void DocCamCtrlExposure::updateString()
{
    ui->retranslateUi(this);
}

void DocCamCtrlExposure::clickIncrease() { sendToMainCamera([](CameraObjectIntf* c) { c->increaseExposure(); }); }
void DocCamCtrlExposure::clickDecrease() { sendToMainCamera([](CameraObjectIntf* c) { c->decreaseExposure(); }); }

void DocCamCtrlExposure::setAutoExposure(bool on)
{
    sendToMainCamera([on](CameraObjectIntf* c) { c->setAutoExposure(on); });
}

// Despite its name, this writes the reported state into the box and returns nothing.
void DocCamCtrlExposure::getAutoExposure(bool on)
{
    ui->checkAuto->setChecked(on);
}

void DocCamCtrlExposure::applyAnnouncedValues(const KiruVisionCameraBase::AnnouncedState& state)
{
    getAutoExposure(state.autoExposure);
}
