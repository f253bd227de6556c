/*
 * Adds holder, MAC address, password and take-over handling to the document camera. Address,
 * connection and disconnection signals all lead to ownerChanged, which recomputes the holder
 * through getOwnerIP and tells listeners only when it differs from m_lastOwner. Name signals are
 * passed on without such a comparison.
 */
#include "KiruWirelessDocCam.h"

#include "CameraConstants.h"
#include "DocCamResult.h"
#include "KiruWDCEventListener.h"
#include "MacAddressText.h"
#include "WirelessCamera.h"

#include <QNetworkInterface>
#include <QtEndian>

#include <cstring>

using namespace DocCamResult;

namespace {
bool isOwnAddress(const QHostAddress& address)
{
    if (address.isLoopback())
        return true;
    const QList<QHostAddress> own = QNetworkInterface::allAddresses();
    return own.contains(address);
}
} // namespace

KiruWirelessDocCam::KiruWirelessDocCam(WirelessCamera* camera)
    : KiruDocCam(camera, true)
{
    connect(camera, &CameraObjectIntf::padlensIPChange, this, &KiruWirelessDocCam::ownerChanged);
    connect(camera, &CameraObjectIntf::cameraConnected, this, &KiruWirelessDocCam::ownerChanged);
    connect(camera, &CameraObjectIntf::cameraDisconnected, this, &KiruWirelessDocCam::ownerChanged);
    connect(camera, &CameraObjectIntf::padlensNameChange, this, &KiruWirelessDocCam::nameChanged);
    // Records the starting holder, so that a first signal without a real change is not reported.
    getOwnerIP(&m_lastOwner);
}

KiruWirelessDocCam::~KiruWirelessDocCam() = default;

WirelessCamera* KiruWirelessDocCam::wirelessCamera() const
{
    // The cast holds because the constructor accepts nothing but a WirelessCamera.
    return static_cast<WirelessCamera*>(cameraObject());
}

int KiruWirelessDocCam::getMacAddress(unsigned char bytes[6]) const
{
    if (!bytes)
        return InvalidArgument;
    const std::optional<MacAddressText::Bytes> mac = MacAddressText::parse(getId());
    if (!mac) {
        std::memset(bytes, 0, 6);
        return Failed;
    }
    std::memcpy(bytes, mac->data(), 6);
    return Ok;
}

unsigned int KiruWirelessDocCam::ownerAddress(int owner, quint32 holderIPv4, bool holderIsLocal)
{
    switch (WirelessProtocol::Owner(owner)) {
    case WirelessProtocol::Owner::Free:
        return OwnerFree;
    case WirelessProtocol::Owner::You:
        return OwnerThisComputer;
    case WirelessProtocol::Owner::Other:
        break;
    }
    // A holder at one of this computer's own addresses counts as this computer even when the
    // camera says Other.
    if (holderIsLocal)
        return OwnerThisComputer;
    // Zero would read as OwnerFree, so a held camera without a usable IPv4 holder gets its own
    // value.
    if (holderIPv4 == 0)
        return OwnerUnknownHolder;
    // On a little-endian machine the bytes are swapped: 0x01020304 becomes 0x04030201.
    return qToBigEndian(holderIPv4);
}

int KiruWirelessDocCam::getOwnerIP(unsigned int* address) const
{
    if (!address)
        return InvalidArgument;
    const WirelessCamera* camera = wirelessCamera();
    const QHostAddress holder = camera->holderAddress();
    bool isIPv4 = false;
    // A holder with no IPv4 form is passed on as 0, which ends as OwnerUnknownHolder if the owner
    // is Other and the address is not local.
    const quint32 ipv4 = holder.isNull() ? 0 : holder.toIPv4Address(&isIPv4);
    *address = ownerAddress(int(camera->owner()), isIPv4 ? ipv4 : 0, !holder.isNull() && isOwnAddress(holder));
    // The address is written even when the answer is Unavailable, which lets ownerChanged ignore
    // the result.
    return isUnavailable() ? Unavailable : Ok;
}

int KiruWirelessDocCam::setPassword(const QString& password)
{
    cameraObject()->setPasscode(password);
    return Ok;
}

int KiruWirelessDocCam::requestTakeOver()
{
    if (isUnavailable())
        return Unavailable;
    // Narrower than the mapping for a stream start: only StartTryLater becomes Busy, while
    // StartOtherAccessPoint and StartNoUsbBandwidth fall to Failed.
    switch (wirelessCamera()->requestTakeOver()) {
    case KiruCamera::StartOk:
        return Ok;
    case KiruCamera::StartPasswordFailed:
        return PasswordRefused;
    case KiruCamera::StartTryLater:
        return Busy;
    default:
        return Failed;
    }
}

int KiruWirelessDocCam::addWDCListener(KiruWDCEventListener* listener)
{
    if (!listener)
        return InvalidArgument;
    if (!m_listeners.contains(listener))
        m_listeners.append(listener);
    return Ok;
}

int KiruWirelessDocCam::removeWDCListener(KiruWDCEventListener* listener)
{
    m_listeners.removeAll(listener);
    return Ok;
}

void KiruWirelessDocCam::ownerChanged()
{
    unsigned int owner = 0;
    getOwnerIP(&owner);
    if (owner == m_lastOwner)
        return;
    // Stored before the callbacks, so a change signalled during one is compared with the new
    // holder.
    m_lastOwner = owner;
    // Iterates over a copy and rechecks membership, so listeners can be removed from within a
    // callback.
    const QList<KiruWDCEventListener*> listeners = m_listeners;
    for (KiruWDCEventListener* listener : listeners)
        if (m_listeners.contains(listener))
            listener->wdcOwnerIPChanged(this, owner);
}

void KiruWirelessDocCam::nameChanged()
{
    // Read once, so every listener called in this round gets the same name.
    const QString name = getName();
    const QList<KiruWDCEventListener*> listeners = m_listeners;
    for (KiruWDCEventListener* listener : listeners)
        if (m_listeners.contains(listener))
            listener->wdcNameChanged(this, name);
}
