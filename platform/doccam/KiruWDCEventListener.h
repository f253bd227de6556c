#pragma once

#include <QString>

class KiruWirelessDocCam;

// What a wireless camera reports to its listeners (addWDCListener), in the
// GUI thread. Every operation does nothing unless overridden.
class KiruWDCEventListener
{
public:
    virtual ~KiruWDCEventListener() = default;

    // Firmware upgrades are not offered by this library; never reported.
    virtual void fwUpgradeProgressUpdated(KiruWirelessDocCam*, unsigned int) {}
    virtual void fwUpgradeFailed(KiruWirelessDocCam*, int) {}
    // The camera's display name changed.
    virtual void wdcNameChanged(KiruWirelessDocCam*, QString) {}
    // The computer that holds the camera changed (see getOwnerIP).
    virtual void wdcOwnerIPChanged(KiruWirelessDocCam*, unsigned int) {}
};
