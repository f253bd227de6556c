/*
 * Sends one of nine contrast steps to the main camera and mirrors the step the camera reports.
 * Unlike the brightness page, no scaling takes place: the position of a button in m_levels is
 * itself the value, both when sending and when checking a button. Reports arrive through the
 * contrast signal or through the announced state, and both end in updateContrastValue.
 */
#include "DocCamCtrlContrast.h"

#include "CameraObjectIntf.h"
#include "KiruVisionCameraBase.h"
#include "ui_DocCamCtrlContrast.h"

DocCamCtrlContrast::DocCamCtrlContrast(QWidget* parent, VisionMainIntf* controller)
    : DocCamCtrlPage(parent, controller)
    , ui(new Ui::DocCamCtrlContrast)
{
    ui->setupUi(this);
    // The order here defines the meaning of a report: value 0 checks btnCon1 and value 8 checks
    // btnCon9. Moving an entry would make the shown level differ from the one its click sends.
    m_levels = {ui->btnCon1, ui->btnCon2, ui->btnCon3, ui->btnCon4, ui->btnCon5,
                ui->btnCon6, ui->btnCon7, ui->btnCon8, ui->btnCon9};
    for (QToolButton* button : std::as_const(m_levels))
        addStatusControl(button, 9);
    connect(ui->btnCon1, &QToolButton::clicked, this, &DocCamCtrlContrast::clickContrast1);
    connect(ui->btnCon2, &QToolButton::clicked, this, &DocCamCtrlContrast::clickContrast2);
    connect(ui->btnCon3, &QToolButton::clicked, this, &DocCamCtrlContrast::clickContrast3);
    connect(ui->btnCon4, &QToolButton::clicked, this, &DocCamCtrlContrast::clickContrast4);
    connect(ui->btnCon5, &QToolButton::clicked, this, &DocCamCtrlContrast::clickContrast5);
    connect(ui->btnCon6, &QToolButton::clicked, this, &DocCamCtrlContrast::clickContrast6);
    connect(ui->btnCon7, &QToolButton::clicked, this, &DocCamCtrlContrast::clickContrast7);
    connect(ui->btnCon8, &QToolButton::clicked, this, &DocCamCtrlContrast::clickContrast8);
    connect(ui->btnCon9, &QToolButton::clicked, this, &DocCamCtrlContrast::clickContrast9);
    // Checking a button from a report emits no clicked signal, so the exchange ends here instead
    // of echoing the value to the camera.
    connect(cameraBase(), &KiruVisionCameraBase::contrastValueChanged, this,
            &DocCamCtrlContrast::updateContrastValue);
}

DocCamCtrlContrast::~DocCamCtrlContrast()
{
    delete ui;
}

void DocCamCtrlContrast::updateString()
{
    ui->retranslateUi(this);
}

void DocCamCtrlContrast::sendLevel(int index)
{
    sendToMainCamera([index](CameraObjectIntf* c) { c->setContrast(index); }); // 0 .. 8, 4 neutral
}

void DocCamCtrlContrast::clickContrast1() { sendLevel(0); }
void DocCamCtrlContrast::clickContrast2() { sendLevel(1); }
void DocCamCtrlContrast::clickContrast3() { sendLevel(2); }
void DocCamCtrlContrast::clickContrast4() { sendLevel(3); }
void DocCamCtrlContrast::clickContrast5() { sendLevel(4); }
void DocCamCtrlContrast::clickContrast6() { sendLevel(5); }
void DocCamCtrlContrast::clickContrast7() { sendLevel(6); }
void DocCamCtrlContrast::clickContrast8() { sendLevel(7); }
void DocCamCtrlContrast::clickContrast9() { sendLevel(8); }

void DocCamCtrlContrast::updateContrastValue(unsigned int value)
{
    // A report of 9 or more leaves the checked button as it was. The bound also keeps the
    // conversion to int lossless.
    if (value < unsigned(m_levels.size()))
        m_levels.at(int(value))->setChecked(true);
}

void DocCamCtrlContrast::applyAnnouncedValues(const KiruVisionCameraBase::AnnouncedState& state)
{
    updateContrastValue(state.contrast);
}
