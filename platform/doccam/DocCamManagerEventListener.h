#pragma once

#include "GeneralCamera.h"

class KiruDocCam;
class KiruWirelessDongle;

// What the camera manager reports to a registered listener, in the GUI
// thread. A camera handed to a callback is valid for the call; keep it
// longer only with a reference (incRef). Every operation does nothing unless
// overridden.
class DocCamManagerEventListener
{
public:
    virtual ~DocCamManagerEventListener() = default;

    // A document camera (USB or wireless) arrived, or was present when the
    // listener registered.
    virtual void kiruDocCamDetected(KiruDocCam*) {}
    // The camera left the system; isUnavailable() answers true from now on.
    virtual void kiruDocCamRemoved(KiruDocCam*) {}
    // Other cameras (web cameras).
    virtual void nonKiruCameraDetected(GeneralCamera*) {}
    virtual void nonKiruCameraRemoved(GeneralCamera*) {}
    // Not reported by this library: it keeps no preferred camera and no
    // open status of its own.
    virtual void preferredKiruDocCamChanged(KiruDocCam*) {}
    virtual void preferredNonKiruCameraChanged(GeneralCamera*) {}
    virtual void cameraOpenStatusChanged(GeneralCamera*, GeneralCamera::OpenStatus) {}
    // Wireless dongles: wireless cameras are reached over the computer's own
    // network on this platform, so none is ever reported.
    virtual void wirelessDongleInserted(KiruWirelessDongle*) {}
    virtual void wirelessDongleRemoved(KiruWirelessDongle*) {}
    // Answer to a search for a wireless camera by address.
    virtual void searchPadlensByIpResult(bool) {}
};
