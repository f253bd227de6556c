#pragma once

#include "DocCamVideoFormat.h"
#include "GeneralCamera.h"

#include <QList>
#include <QPointer>

class DocCamParametersListener;
class DocCamVisionControl;
class QImageFrameGrabber;

// A document camera, USB or wireless (then it is a KiruWirelessDocCam).
// Operations answer DocCamResult codes; after the camera left the system
// (isUnavailable) they answer DocCamResult::Unavailable.
class KiruDocCam : public GeneralCamera
{
    Q_OBJECT
public:
    // openVision's one mode: the pictures go to a QImageFrameGrabber.
    static constexpr int VisionModeGrabber = 2;

    bool isWireless() const { return m_wireless; }
    bool isUnavailable() const { return m_unavailable; }
    DocCamVideoFormat getVideoFormat() const;

    // Opens the camera's picture for `grabber` (not owned; it must outlive
    // the control). The control is written to `*control` and belongs to the
    // caller until its close(). One control per camera at a time: a second
    // open answers Busy.
    int openVision(int mode, const DocCamVideoFormat& format, QImageFrameGrabber* grabber,
                   DocCamVisionControl** control);

    int zoomIn();
    int zoomOut();
    int zoomReset();
    // Degrees, 0, 90, 180 or 270. setRotation takes any multiple of 90
    // (modulo 360, so 360 is 0); other values answer InvalidArgument.
    int getRotation(int* degrees) const;
    int setRotation(int degrees);
    int setMirror(bool mirrored);
    int autoFocus();
    int getFreeze(bool* frozen) const;
    // Freezes or lets go of the picture; a change is reported to the
    // parameter listeners.
    int setFreeze(bool frozen);

    int registerParametersListener(DocCamParametersListener* listener);
    int unregisterParametersListener(DocCamParametersListener* listener);

    // Library side: the manager marks a camera that left the system; an open
    // control reports StreamCameraRemoved.
    void markUnavailable();

protected:
    KiruDocCam(KiruCameraObject* camera, bool wireless);
    ~KiruDocCam() override;

private:
    friend class DocCamManager;
    friend class DocCamVisionControl;
    void controlClosed(DocCamVisionControl* control);

    const bool m_wireless;
    bool m_unavailable = false;
    QList<DocCamParametersListener*> m_parameterListeners;
    QPointer<DocCamVisionControl> m_control;
};
