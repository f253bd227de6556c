/*
 * Ties a panel to the camera base and the controller. Status words arrive by signal and pass
 * through the virtual updateUIWithActionStatus to the list of registered controls, while commands
 * go the other way through mainCamera(), which is looked up on each call. A derived constructor
 * registers its controls first; applyAnnouncedState then replays what was announced before the
 * panel existed.
 */
#include "DocCamCtrlPanel.h"

#include "KiruVisionCameraBase.h"
#include "PanelResources.h"
#include "VisionMainIntf.h"

#include <memory>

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

void DocCamCtrlPanel::applyAnnouncedState()
{
    if (!m_cameraBase)
        return;
    const KiruVisionCameraBase::AnnouncedState state = m_cameraBase->announcedState();
    if (state.hasMainCamera)
        applyAnnouncedValues(state);
    if (state.statusAnnounced)
        updateUIWithActionStatus(state.actionStatus);
    // Panels size themselves by the status word only while the camera is
    // settled (not tuning, not changing mode); made while it adjusts, the
    // panel takes the word again once it settles, as a panel made earlier
    // took it before.
    if (state.hasMainCamera && !mainCameraSettled()) {
        // The list is shared because the lambda needs connections that exist only after it has
        // been handed to connect. Both stored copies of the lambda see the same list once it is
        // filled.
        auto ends = std::make_shared<QList<QMetaObject::Connection>>();
        const auto whenSettled = [this, ends](bool adjusting) {
            if (adjusting || !mainCameraSettled())
                return;
            // Whichever signal first finds the camera settled ends both connections, so this
            // catch-up happens once.
            for (const QMetaObject::Connection& c : std::as_const(*ends))
                disconnect(c);
            updateUIWithActionStatus(m_cameraBase->announcedState().actionStatus);
        };
        *ends << connect(m_cameraBase, &KiruVisionCameraBase::isTuningParameters, this, whenSettled)
              << connect(m_cameraBase, &KiruVisionCameraBase::docCamModeChanging, this, whenSettled);
    }
}

void DocCamCtrlPanel::addStatusControl(QWidget* control, int bit)
{
    m_statusControls.append({control, bit});
}

void DocCamCtrlPanel::enableByStatus(uint status)
{
    // Status 0x20 has only bit 5 set: controls registered with 5 are enabled, those with 12 or 13
    // are disabled.
    for (const StatusControl& c : m_statusControls)
        c.control->setEnabled(hasBit(status, c.bit));
}

int DocCamCtrlPanel::showByStatus(uint status)
{
    int enabled = 0;
    for (const StatusControl& c : m_statusControls) {
        const bool on = hasBit(status, c.bit);
        c.control->setVisible(on);
        // Visibility does not enter the count. This method leaves the enabled state alone, so
        // enableByStatus must run first with the same word for the count to match it.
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
