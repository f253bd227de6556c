/*
 * Lets the user pick one of three colour effects and keeps the buttons in step with the effect the
 * camera reports. Clicks send a KiruCamera constant to the main camera; the colour-effect signal
 * and the announced state both run through updateColorEffectChange, which maps the constant back
 * to a button.
 */
#include "DocCamCtrlEffect.h"

#include "CameraConstants.h"
#include "CameraObjectIntf.h"
#include "KiruVisionCameraBase.h"
#include "ui_DocCamCtrlEffect.h"

DocCamCtrlEffect::DocCamCtrlEffect(QWidget* parent, VisionMainIntf* controller)
    : DocCamCtrlPage(parent, controller)
    , ui(new Ui::DocCamCtrlEffect)
{
    ui->setupUi(this);
    // Each effect has its own status bit, so a camera can offer some of them without the others.
    // The bits do not follow the order of the lines: negative is 17, black and white 16.
    addStatusControl(ui->btnColor, 15);
    addStatusControl(ui->btnNegative, 17);
    addStatusControl(ui->btnBlackWhite, 16);
    connect(ui->btnColor, &QToolButton::clicked, this, &DocCamCtrlEffect::clickColor);
    connect(ui->btnNegative, &QToolButton::clicked, this, &DocCamCtrlEffect::clickNegative);
    connect(ui->btnBlackWhite, &QToolButton::clicked, this, &DocCamCtrlEffect::clickBlackWhite);
    connect(cameraBase(), &KiruVisionCameraBase::colorEffectValueChanged, this,
            &DocCamCtrlEffect::updateColorEffectChange);
}

DocCamCtrlEffect::~DocCamCtrlEffect()
{
    delete ui;
}

void DocCamCtrlEffect::updateString()
{
    ui->retranslateUi(this);
}

void DocCamCtrlEffect::clickColor()
{
    sendToMainCamera([](CameraObjectIntf* c) { c->setColorEffect(KiruCamera::EffectColor); });
}

void DocCamCtrlEffect::clickNegative()
{
    sendToMainCamera([](CameraObjectIntf* c) { c->setColorEffect(KiruCamera::EffectNegative); });
}

void DocCamCtrlEffect::clickBlackWhite()
{
    sendToMainCamera([](CameraObjectIntf* c) { c->setColorEffect(KiruCamera::EffectBlackWhite); });
}

void DocCamCtrlEffect::updateColorEffectChange(int effect)
{
    // Only setChecked is used, which does not trigger the click slots, so showing a reported
    // effect sends no command.
    switch (effect) {
    case KiruCamera::EffectColor:
        ui->btnColor->setChecked(true);
        break;
    case KiruCamera::EffectNegative:
        ui->btnNegative->setChecked(true);
        break;
    case KiruCamera::EffectBlackWhite:
        ui->btnBlackWhite->setChecked(true);
        break;
    default:
        break;
    }
}

void DocCamCtrlEffect::applyAnnouncedValues(const KiruVisionCameraBase::AnnouncedState& state)
{
    updateColorEffectChange(state.colorEffect);
}
