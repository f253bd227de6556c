#pragma once

#include "KiruDocCam.h"

class KiruWDCEventListener;
class WirelessCamera;

// A wireless document camera. Its MAC address is the camera's id in bytes;
// the computer that holds it is reported as an IPv4 address in network byte
// order (DocCamResult::OwnerFree, OwnerThisComputer, another computer's
// address, or OwnerUnknownHolder when the camera does not name it).
class KiruWirelessDocCam : public KiruDocCam
{
    Q_OBJECT
public:
    // Writes the six address bytes; Failed (bytes zeroed) when the camera's
    // id is no MAC text.
    int getMacAddress(unsigned char bytes[6]) const;
    int getOwnerIP(unsigned int* address) const;
    // The access password for the next stream start or take-over; kept in
    // memory only and never logged.
    int setPassword(const QString& password);
    // Asks the computer that holds the camera to hand it over. Ok: asked;
    // the camera reports OwnerFree once the presenter there has let go.
    // PasswordRefused, Busy (no connection now) or Failed otherwise.
    int requestTakeOver();

    int addWDCListener(KiruWDCEventListener* listener);
    int removeWDCListener(KiruWDCEventListener* listener);

    // The owner address for an ownership word of the camera layer; public
    // for tests. `holderIsLocal` says whether the named holder is one of
    // this computer's own addresses.
    static unsigned int ownerAddress(int owner, quint32 holderIPv4, bool holderIsLocal);

private:
    friend class DocCamManager;
    explicit KiruWirelessDocCam(WirelessCamera* camera);
    ~KiruWirelessDocCam() override;

    WirelessCamera* wirelessCamera() const;
    void ownerChanged();
    void nameChanged();

    QList<KiruWDCEventListener*> m_listeners;
    unsigned int m_lastOwner = 0;
};
