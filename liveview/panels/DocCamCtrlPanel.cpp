#include "DocCamCtrlPanel.h"

#include "KiruVisionCameraBase.h"
#include "PanelResources.h"
#include "VisionMainIntf.h"

DocCamCtrlPanel::DocCamCtrlPanel(QWidget* parent, VisionMainIntf* controller)
    : BaseBehaviorPanel(parent)
    , m_cameraBase(acquireKiruVisionCameraBaseImpl(QString()))
    , m_controller(controller)
{
    initPanelResources();
    if (!m_controller) {
        m_controller = acquireVisionMainImpl();
        m_ownsController = true;
    }
    // The slot is virtual: the status word reaches the most derived panel.
    connect(m_cameraBase, &KiruVisionCameraBase::actionStatusChanged, this,
            &DocCamCtrlPanel::updateUIWithActionStatus);
}

DocCamCtrlPanel::~DocCamCtrlPanel()
{
    if (m_cameraBase)
        m_cameraBase->release();
    if (m_controller && m_ownsController)
        m_controller->release();
}

void DocCamCtrlPanel::updateUIWithActionStatus(uint status)
{
    enableByStatus(status);
}

void DocCamCtrlPanel::addStatusControl(QWidget* control, int bit)
{
    m_statusControls.append({control, bit});
}

void DocCamCtrlPanel::enableByStatus(uint status)
{
    for (const StatusControl& c : m_statusControls)
        c.control->setEnabled(hasBit(status, c.bit));
}

int DocCamCtrlPanel::showByStatus(uint status)
{
    int enabled = 0;
    for (const StatusControl& c : m_statusControls) {
        const bool on = hasBit(status, c.bit);
        c.control->setVisible(on);
        if (c.control->isEnabled())
            ++enabled;
    }
    return enabled;
}

CameraObjectIntf* DocCamCtrlPanel::mainCamera() const
{
    return m_controller ? m_controller->getCameraObject(VisionMainIntf::MainCamera) : nullptr;
}

bool DocCamCtrlPanel::mainCameraSettled() const
{
    CameraObjectIntf* camera = mainCamera();
    return camera && !camera->isAdjusting();
}
