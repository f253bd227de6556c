#pragma once

#include "CameraBackend.h"

#include <QDeadlineTimer>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QPair>
#include <QTimer>

class QUdpSocket;
class WirelessCamera;
class WirelessControlChannel;

// Wireless cameras: found by a discovery datagram (sent at start and every
// DiscoveryIntervalMs to the broadcast address, or to the targets of
// KIRU_WIRELESS_DISCOVERY) and by address (searchByAddress). A camera is
// reported once its control channel has greeted us; cameras are told apart
// by their ids.
class WirelessCameraBackend : public CameraBackend
{
    Q_OBJECT
public:
    static constexpr int DiscoveryIntervalMs = 10000;
    // Cameras kept (and control connections open, probes included) in all,
    // and at one address: one machine answering with a thousand cameras
    // must not take every file descriptor. The rest is ignored.
    static constexpr int MaxCameras = 64;
    static constexpr int MaxCamerasPerAddress = 16;
    // A camera dropped because it greets and then breaks the protocol is not
    // probed again from discovery answers for this long.
    static constexpr int QuarantineMs = 5 * 60 * 1000;

    // `targets` "host:port" entries; empty: from the environment, else the
    // broadcast address on the discovery port.
    explicit WirelessCameraBackend(const QStringList& targets = {}, QObject* parent = nullptr);
    ~WirelessCameraBackend() override;

    QString backendName() const override { return QStringLiteral("wireless"); }
    void start() override;
    bool searchByAddress(const QString& address) override;
    void discover();

private:
    void readDatagrams();
    // Opens a control channel; `searching` answers searchFinished when done.
    void probe(const QString& host, quint16 port, bool searching);
    void adoptProbe(WirelessControlChannel* channel, bool searching);
    WirelessCamera* findCamera(const QString& id) const;
    bool isKnownAddress(const QString& host, quint16 port) const;
    // Whether one more connection may be opened to `host`; logs once when not.
    bool hasRoomFor(const QString& host);
    bool isQuarantined(const QString& host, quint16 port);
    void dropCamera(WirelessCamera* camera);

    QList<QPair<QHostAddress, quint16>> m_targets;
    QUdpSocket* m_udp = nullptr;
    QTimer m_discoveryTimer;
    QList<WirelessCamera*> m_cameras;
    QList<WirelessControlChannel*> m_probes;
    QHash<QString, QDeadlineTimer> m_quarantine; // "host:port"
    bool m_toldFull = false;
};
