// The toolbar's camera: which camera shows (the broker's main camera, USB or
// wireless), opening its picture, starting and retrying its stream, following
// cameras that come and go and the broker's changes.
#include "WidgetModeToolBar.h"

#include "DocCamManager.h"
#include "DocCamResult.h"
#include "DocCamVisionControl.h"
#include "KiruDocCam.h"
#include "KiruWirelessDocCam.h"
#include "MacAddressText.h"
#include "WidgetModeDocCamCtrlPanel.h"

namespace {
// Compared with the camera's whole name, so a name that differs in a single letter gets the normal
// stream.
const QString HighResolutionModel = QStringLiteral("KiruVision YK2");
}

QString WidgetModeToolBar::macText(const unsigned char bytes[6])
{
    return MacAddressText::format(bytes);
}

// Stores the broker's source and camera ids first and registers with the manager afterwards,
// because kiruDocCamDetected() and selectOneDocCam() judge each reported camera by these fields.
void WidgetModeToolBar::dataManagerReady()
{
    // 1.
    VelorDataManager::VISION_TYPE kind = VelorDataManager::VISION_DOCCAM;
    QString id;
    m_broker->askForMainVision(kind, id, QString());
    // Every kind other than wireless counts as USB, and its id then names the wanted USB camera.
    if (kind == VelorDataManager::VISION_WIRELESS) {
        m_source = SourceWireless;
        m_wirelessMac = id;
    } else {
        m_source = SourceUsb;
        m_mainUsbId = id;
    }
    // 2.
    QString current;
    // On a result of 0 this address replaces the one taken from the main camera above; on any
    // other result that one stays.
    if (m_broker->getCurrentPadlensMac(current) == 0)
        m_wirelessMac = current;
    // 3. Cameras present now are reported from the event loop.
    if (m_manager && !m_listening) {
        // m_listening keeps a second call from registering again and from taking another reference
        // on the manager.
        m_manager->registerListener(this);
        m_manager->incRef();
        m_listening = true;
    }
    // 4.
    QString lang;
    if (m_broker->getVisionCurrentLang(lang) == 0)
        changeLanguage(lang);
}

// Does nothing while a camera is open, so whoever wants to switch calls unSelectDocCam() first. A
// failed open leaves the fields untouched, and a later call can try again.
void WidgetModeToolBar::selectOneDocCam()
{
    if (m_camera || m_control)
        return;
    KiruDocCam* chosen = nullptr;
    if (m_source == SourceWireless) {
        // 1.
        if (m_wirelessMac.isEmpty()) {
            setCameraStatus(StatusNoWirelessCamera);
            return;
        }
        // The check also hands over the password and may set the status, so it runs for each
        // detected camera; if several match, the last one is taken.
        for (KiruDocCam* camera : std::as_const(m_detected))
            if (checkAndSetupCameraSource(camera))
                chosen = camera;
    } else {
        // 2.
        for (KiruDocCam* camera : std::as_const(m_detected))
            if (!camera->isWireless() && !camera->isUnavailable()
                && (m_mainUsbId.isEmpty() || camera->getId() == m_mainUsbId)) {
                chosen = camera;
                break;
            }
        // The main USB camera is not there: the first usable USB camera stands in. With main "B"
        // and only "A" and "C" detected, "A" opens, and m_openId "A" then differs from m_mainUsbId
        // "B", which lets kiruDocCamDetected() change over when "B" arrives.
        if (!chosen)
            for (KiruDocCam* camera : std::as_const(m_detected))
                if (!camera->isWireless() && !camera->isUnavailable()) {
                    chosen = camera;
                    break;
                }
    }
    if (!chosen)
        return;
    // 3.
    DocCamVisionControl* control = nullptr;
    if (chosen->openVision(KiruDocCam::VisionModeGrabber, chosen->getVideoFormat(), visionContainer, &control) < 0
        || !control)
        return;
    // These fields are set before the stream starts, since a failed start runs unSelectDocCam(),
    // which closes the control through them and clears them again.
    m_camera = chosen;
    m_control = control;
    m_panel->setMainCamera(m_camera, m_control);
    m_selected = true;
    m_openId = m_source == SourceUsb ? m_camera->getId() : QString();
    startVideoStream();
}

// For a wireless camera this is more than a test: a match that may be used leaves with its
// password set, and one held by another computer leaves its status on the picture area.
bool WidgetModeToolBar::checkAndSetupCameraSource(KiruDocCam* camera)
{
    if (m_source == SourceUsb)
        return !camera->isWireless();
    if (!camera->isWireless() || camera->isUnavailable())
        return false;
    // The cast relies on the isWireless() check above.
    auto* wireless = static_cast<KiruWirelessDocCam*>(camera);
    unsigned char bytes[6] = {};
    wireless->getMacAddress(bytes);
    // Compared by their bytes: the broker may hold the ":" form.
    if (!MacAddressText::same(macText(bytes), m_wirelessMac))
        return false;
    unsigned int owner = DocCamResult::OwnerFree;
    wireless->getOwnerIP(&owner);
    if (owner != DocCamResult::OwnerFree && owner != DocCamResult::OwnerThisComputer) {
        setCameraStatus(StatusHeldElsewhere);
        return false;
    }
    QString passcode;
    m_broker->getWifiVisionPasscode(m_wirelessMac, passcode);
    if (!passcode.isEmpty())
        wireless->setPassword(passcode);
    return true;
}

// Either ends with a running stream or with the camera given up again through unSelectDocCam(). A
// refused password waits for wifiPasswordChanged(); other failures ask for a later try.
void WidgetModeToolBar::startVideoStream()
{
    if (m_streaming || !m_camera)
        return;
    // 1.
    if (m_control)
        m_control->prepare();
    // 2.
    int result = DocCamResult::Failed;
    if (m_control) {
        // Both must hold: the broker's setting and the model's name.
        if (m_broker->getVisionIsHighResolution() && m_camera->getName() == HighResolutionModel)
            result = m_control->startHighResolutionStreaming(0);
        else
            result = m_control->startStreaming();
    }
    if (result >= 0) {
        // 3.
        m_streaming = true;
        setCameraStatus(StatusNone);
        visionContainer->setStreaming(true);
        docCamConnectedChangedUI(m_camera->getId());
        // A camera left frozen would show a still picture, so the freeze is lifted once the stream
        // runs.
        bool frozen = false;
        if (m_camera->getFreeze(&frozen) == 0 && frozen)
            m_camera->setFreeze(false);
        // The flag pairs each registration with the one removal in unSelectDocCam().
        if (!m_panelListening) {
            m_camera->registerParametersListener(m_panel);
            m_panelListening = true;
        }
        return;
    }
    // 4.
    unSelectDocCam();
    if (result == DocCamResult::PasswordRefused) {
        // The next try comes with a new password for this camera.
        setCameraStatus(StatusPasswordRefused);
        return;
    }
    if (result == DocCamResult::Busy)
        setCameraStatus(StatusBusy);
    // Emitted after unSelectDocCam(), which stops the retry timer; the other way round a timer
    // started by this signal could be stopped at once.
    emit triggerTimerInNormalThread();
}

void WidgetModeToolBar::stopVideoStream()
{
    if (!m_streaming)
        return;
    m_streaming = false;
    if (m_control)
        m_control->stopStreaming();
}

// Gives up the camera but not its reference: that belongs to the entry in m_detected and is
// released in kiruDocCamRemoved().
void WidgetModeToolBar::unSelectDocCam()
{
    // 1.
    m_retryTimer.stop();
    // 2.
    if (m_camera) {
        if (m_panelListening)
            m_camera->unregisterParametersListener(m_panel);
        m_panelListening = false;
        m_camera = nullptr;
    }
    // 3.
    m_selected = false;
    m_openId.clear();
    // 4.
    if (m_control) {
        visionContainer->clearFrame();
        // The member is cleared before close(), so a call that comes back here meanwhile finds no
        // control and does not close it twice.
        DocCamVisionControl* control = m_control;
        m_control = nullptr;
        control->close();
    }
    // 5. Without a camera the area says so (rather than a black picture).
    m_panel->setMainCamera(nullptr, nullptr);
    m_streaming = false;
    visionContainer->setStreaming(false);
    docCamDisconnectedChagnedUI();
}

void WidgetModeToolBar::setCameraSourceType(int source)
{
    if (source == m_source)
        return;
    m_source = source;
    if (m_selected) {
        // The stream is stopped first: unSelectDocCam() clears m_streaming and m_control, and
        // stopVideoStream() would then return without stopping anything.
        stopVideoStream();
        unSelectDocCam();
    }
    setCameraStatus(StatusNone);
    selectOneDocCam();
}

// While USB is the source the new address is only remembered; setCameraSourceType() uses it when
// the source changes.
void WidgetModeToolBar::currentWifiCameraChanged(const QString& mac)
{
    if (MacAddressText::same(mac, m_wirelessMac))
        return;
    m_wirelessMac = mac;
    if (m_source != SourceWireless)
        return;
    if (m_selected) {
        stopVideoStream();
        unSelectDocCam();
    }
    selectOneDocCam();
}

void WidgetModeToolBar::curMainVisionChanged(VelorDataManager::VISION_TYPE type, QString id)
{
    int source = SourceUsb;
    if (type == VelorDataManager::VISION_WIRELESS) {
        currentWifiCameraChanged(id);
        source = SourceWireless;
    } else {
        m_mainUsbId = id;
    }
    // A new main camera within USB is handled here. With "A" open and "B" named, the ids differ,
    // "A" is closed and a new choice made; setCameraSourceType() below then finds the source
    // unchanged and returns.
    if (m_source == SourceUsb && m_mainUsbId != m_openId) {
        unSelectDocCam();
        selectOneDocCam();
    }
    setCameraSourceType(source);
}

void WidgetModeToolBar::wifiPasswordChanged(QString mac, QString)
{
    // One new attempt: the password is read again from the broker.
    if (m_source == SourceWireless && MacAddressText::same(mac, m_wirelessMac)
        && m_cameraStatus == StatusPasswordRefused)
        selectOneDocCam();
}

void WidgetModeToolBar::timerInNormalThread()
{
    m_retryTimer.start();
}

void WidgetModeToolBar::kiruDocCamDetected(KiruDocCam* camera)
{
    // One reference for each entry in the list, so the pointer stays usable until the camera is
    // reported as removed.
    camera->incRef();
    m_detected.append(camera);
    // With a retry pending the camera is only noted; the next choice finds it in the list.
    if (m_retryTimer.isActive())
        return;
    // The main camera chosen in Tunewell was plugged in while another USB
    // camera shows: the teacher expects the main one.
    if (m_source == SourceUsb && m_selected && !camera->isWireless() && !m_mainUsbId.isEmpty()
        && camera->getId() == m_mainUsbId && m_openId != m_mainUsbId) {
        stopVideoStream();
        unSelectDocCam();
    }
    if (!m_selected)
        selectOneDocCam();
}

void WidgetModeToolBar::kiruDocCamRemoved(KiruDocCam* camera)
{
    const bool inUse = camera == m_camera;
    // The picture is closed while the list still holds its reference, and the camera is released
    // after that.
    if (inUse)
        unSelectDocCam();
    // A camera reported twice has two entries and two references, so it is released twice.
    const int entries = int(m_detected.removeAll(camera));
    for (int i = 0; i < entries; ++i)
        camera->release();
    if (inUse && !m_detected.isEmpty())
        selectOneDocCam();
}

// A status without a text, such as StatusNone, empties the notice on the picture area.
void WidgetModeToolBar::setCameraStatus(int status)
{
    m_cameraStatus = status;
    QString notice;
    switch (status) {
    case StatusBusy: notice = tr("The camera is busy. Trying again..."); break;
    case StatusPasswordRefused:
        notice = tr("The wireless camera refused its password. Enter it in Tunewell.");
        break;
    case StatusNoWirelessCamera: notice = tr("No wireless camera is chosen."); break;
    case StatusHeldElsewhere: notice = tr("The wireless camera is used by another computer."); break;
    default: break;
    }
    visionContainer->setNotice(notice);
}
