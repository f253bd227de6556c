/*
 * Keeps the slider and the camera's deskew angle in step without an echo. A user's move goes to
 * the camera as a command; the camera's report is stored in m_lastAngle and then moves the slider.
 * Bit 5 of the status word enables both controls.
 */
#include "DocCamCtrlStraighten.h"

#include "CameraObjectIntf.h"
#include "KiruVisionCameraBase.h"
#include "ui_DocCamCtrlStraighten.h"

DocCamCtrlStraighten::DocCamCtrlStraighten(QWidget* parent, VisionMainIntf* controller)
    : DocCamCtrlPage(parent, controller)
    , ui(new Ui::DocCamCtrlStraighten)
{
    ui->setupUi(this);
    addStatusControl(ui->angleSlider, 5);
    addStatusControl(ui->btnReset, 5);
    connect(ui->angleSlider, &QSlider::valueChanged, this, &DocCamCtrlStraighten::angleValueChange);
    connect(ui->btnReset, &QPushButton::clicked, this, &DocCamCtrlStraighten::resetDeskweDegree);
    connect(cameraBase(), &KiruVisionCameraBase::deskweDegreeChanged, this,
            &DocCamCtrlStraighten::updateDeskweDegree);

    if (CameraObjectIntf* camera = mainCamera()) {
        // Only a successful query replaces the angle; a failure keeps 0.
        int angle = m_lastAngle;
        if (camera->getDeskewDegree(angle) >= 0) {
            m_lastAngle = angle;
            ui->angleSlider->setValue(angle);
        }
    }
}

DocCamCtrlStraighten::~DocCamCtrlStraighten()
{
    delete ui;
}

void DocCamCtrlStraighten::updateString()
{
    ui->retranslateUi(this);
}

void DocCamCtrlStraighten::angleValueChange(int value)
{
    // Every value the slider passes while dragged is sent, except the one
    // the camera reported last (that is the slider following the camera).
    if (value == m_lastAngle)
        return;
    sendToMainCamera([value](CameraObjectIntf* c) { c->setDeskewDegree(value); });
}

void DocCamCtrlStraighten::resetDeskweDegree()
{
    // The slider is not touched here; it moves to 0 when the camera reports the new angle.
    sendToMainCamera([](CameraObjectIntf* c) { c->setDeskewDegree(0); });
}

void DocCamCtrlStraighten::updateDeskweDegree(int degrees)
{
    // Store before moving the slider, because setValue emits valueChanged at once. With 0 stored
    // and 7 reported, angleValueChange(7) finds 7 in m_lastAngle and returns; in the other order
    // it would send 7 back to the camera.
    m_lastAngle = degrees;
    ui->angleSlider->setValue(degrees);
}

void DocCamCtrlStraighten::applyAnnouncedValues(const KiruVisionCameraBase::AnnouncedState& state)
{
    updateDeskweDegree(state.deskewDegrees);
}
