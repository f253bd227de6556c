/*
 * Finds wireless cameras and keeps the list of those in use. Discovery datagrams go out on a
 * timer, and answers that pass the filters in readDatagrams() lead to probe(), as does a search by
 * address. A probe is a control channel that waits in m_probes for its greeting; adoptProbe() then
 * wraps it in a WirelessCamera, takes a reference and announces it. dropCamera() undoes this when
 * the camera reports itself gone, and may put its address in quarantine, which holds off discovery
 * but not a search.
 */
#include "WirelessCameraBackend.h"

#include "CameraConstants.h"
#include "CameraLog.h"
#include "WirelessCamera.h"
#include "WirelessControlChannel.h"
#include "WirelessProtocol.h"

#include <QNetworkDatagram>
#include <QUdpSocket>

using namespace WirelessProtocol;

// The argument comes before the environment variable, and that before broadcast. Broadcast depends
// on the list being empty: if entries were given but none could be parsed, they are logged and no
// datagram is sent.
WirelessCameraBackend::WirelessCameraBackend(const QStringList& targets, QObject* parent)
    : CameraBackend(parent)
{
    QStringList list = targets;
    if (list.isEmpty())
        list = qEnvironmentVariable(KiruCamera::WirelessDiscoveryEnvVar).split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString& t : std::as_const(list)) {
        QString host;
        quint16 port = 0;
        if (parseAddress(t, &host, &port, DiscoveryPort))
            m_targets.append({QHostAddress(host), port});
        else
            _CameraLog::log(3, "wireless discovery target not understood: %s", qUtf8Printable(t));
    }
    if (list.isEmpty())
        m_targets.append({QHostAddress::Broadcast, DiscoveryPort});
    m_discoveryTimer.setInterval(DiscoveryIntervalMs);
    connect(&m_discoveryTimer, &QTimer::timeout, this, &WirelessCameraBackend::discover);
}

// Signals are cut before the release so that a camera on its way out does not call into this
// object. release() gives back the hold taken in adoptProbe().
WirelessCameraBackend::~WirelessCameraBackend()
{
    for (WirelessCamera* camera : std::as_const(m_cameras)) {
        camera->disconnect(this);
        camera->release();
    }
}

// Port 0 lets the system pick a free port, to which the cameras answer. Without the socket the
// timer stays off, but searchByAddress() still works, since a probe uses a connection of its own.
void WirelessCameraBackend::start()
{
    m_udp = new QUdpSocket(this);
    if (!m_udp->bind(QHostAddress::AnyIPv4, 0)) {
        _CameraLog::log(3, "wireless discovery unavailable: %s", qUtf8Printable(m_udp->errorString()));
        return;
    }
    connect(m_udp, &QUdpSocket::readyRead, this, &WirelessCameraBackend::readDatagrams);
    discover();
    m_discoveryTimer.start();
}

// Does nothing before start() has made the socket.
void WirelessCameraBackend::discover()
{
    if (!m_udp)
        return;
    for (const auto& target : std::as_const(m_targets))
        m_udp->writeDatagram(QByteArray(DiscoverRequest), target.first, target.second);
}

// Takes the port from the answer but the host from the datagram's sender, so an answer cannot
// point to another machine.
void WirelessCameraBackend::readDatagrams()
{
    while (m_udp->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = m_udp->receiveDatagram(MaxLineLength);
        QByteArray data = datagram.data();
        if (data.endsWith('\n'))
            data.chop(1);
        const std::optional<Message> m = parse(data);
        bool ok = false;
        // `ok` stays false without a message, so the test below refuses that case too.
        const uint port = m ? m->field("port").toUInt(&ok) : 0;
        if (!m || m->verb != DiscoverAnswerVerb || m->words != QList<QByteArray>{"1"} || !ok || port == 0
            || port > 65535)
            continue; // not an answer of ours: ignored
        // An IPv4 address in its IPv6-mapped form is turned into plain IPv4, because hosts are
        // compared as strings in isKnownAddress() and in the quarantine keys.
        QHostAddress sender = datagram.senderAddress();
        bool v4 = false;
        const quint32 ip4 = sender.toIPv4Address(&v4);
        if (v4)
            sender = QHostAddress(ip4);
        const QString host = sender.toString();
        // hasRoomFor() comes last because it logs: cameras already kept answer each discovery
        // round and must not cause the message about a full list.
        if (!isKnownAddress(host, quint16(port)) && !isQuarantined(host, quint16(port)) && hasRoomFor(host))
            probe(host, quint16(port), false);
    }
}

// The result comes through searchFinished, also for an address that cannot be parsed; the zero
// timer delivers that one after this call has returned. Known addresses, quarantine and room are
// not checked here: a camera found twice is recognised by its id in adoptProbe().
bool WirelessCameraBackend::searchByAddress(const QString& address)
{
    QString host;
    quint16 port = 0;
    if (!parseAddress(address, &host, &port, DefaultControlPort)) {
        QTimer::singleShot(0, this, [this] { emit searchFinished(false, QString()); });
        return true;
    }
    probe(host, port, true);
    return true;
}

// Probes count as known, otherwise a second answer arriving before the greeting would open a
// second connection.
bool WirelessCameraBackend::isKnownAddress(const QString& host, quint16 port) const
{
    for (WirelessCamera* camera : m_cameras)
        if (camera->host() == host && camera->controlPort() == port)
            return true;
    for (WirelessControlChannel* channel : m_probes)
        if (channel->host() == host && channel->port() == port)
            return true;
    return false;
}

// Example: 60 cameras and 4 probes make 64, which is not below MaxCameras, so there is no room.
// With 15 connections at `host` and space overall, a sixteenth is let in. One flag serves all
// hosts; it is cleared by the next check that finds room, after which the message can appear
// again.
bool WirelessCameraBackend::hasRoomFor(const QString& host)
{
    int atHost = 0;
    for (WirelessCamera* camera : std::as_const(m_cameras))
        atHost += camera->host() == host;
    for (WirelessControlChannel* channel : std::as_const(m_probes))
        atHost += channel->host() == host;
    const bool room = m_cameras.size() + m_probes.size() < MaxCameras && atHost < MaxCamerasPerAddress;
    if (room) {
        m_toldFull = false;
    } else if (!m_toldFull) {
        m_toldFull = true;
        _CameraLog::log(3, "wireless cameras: %d kept, %d at %s; further answers are ignored",
                        int(m_cameras.size()), atHost, qUtf8Printable(host));
    }
    return room;
}

// Expired entries are removed when they are asked for. The key must be built just as in
// dropCamera().
bool WirelessCameraBackend::isQuarantined(const QString& host, quint16 port)
{
    const QString key = host + QLatin1Char(':') + QString::number(port);
    const auto it = m_quarantine.constFind(key);
    if (it == m_quarantine.constEnd())
        return false;
    if (!it->hasExpired())
        return true;
    m_quarantine.remove(key);
    return false;
}

WirelessCamera* WirelessCameraBackend::findCamera(const QString& id) const
{
    for (WirelessCamera* camera : m_cameras)
        if (camera->getCameraId() == id)
            return camera;
    return nullptr;
}

// The channel is listed before it connects, so the limits count it at once. It leaves the list by
// its greeting or by closing.
void WirelessCameraBackend::probe(const QString& host, quint16 port, bool searching)
{
    auto* channel = new WirelessControlChannel(this);
    m_probes.append(channel);
    connect(channel, &WirelessControlChannel::helloReceived, this,
            [this, channel, searching] { adoptProbe(channel, searching); });
    connect(channel, &WirelessControlChannel::closed, this, [this, channel, searching] {
        m_probes.removeAll(channel);
        channel->deleteLater();
        if (searching)
            emit searchFinished(false, QString());
    });
    channel->connectTo(host, port);
}

void WirelessCameraBackend::adoptProbe(WirelessControlChannel* channel, bool searching)
{
    m_probes.removeAll(channel);
    // From here on the channel's end is no longer the probe's business: the handler in probe()
    // would delete a channel that the camera owns and report the search a second time.
    channel->disconnect(this);
    const QString id = channel->hello().field("id");
    if (findCamera(id)) {
        channel->deleteLater(); // known already (found twice)
        if (searching)
            emit searchFinished(true, id);
        return;
    }
    // Searches skip hasRoomFor(), so the total is checked again before a camera is made.
    if (m_cameras.size() >= MaxCameras) {
        channel->deleteLater();
        if (searching)
            emit searchFinished(false, QString());
        return;
    }
    auto* camera = new WirelessCamera(channel);
    camera->incRef(); // the backend's own hold
    m_cameras.append(camera);
    connect(camera, &WirelessCamera::gone, this, &WirelessCameraBackend::dropCamera);
    connect(camera, &WirelessCamera::firmwareOffered, this, &CameraBackend::firmwareOffered);
    // The camera is listed and connected before it is announced, and a search is answered after
    // that, so its listener can already find the camera.
    emit cameraAppeared(camera);
    // An offer in the greeting came before the connection above.
    if (!camera->offeredFirmware().isEmpty())
        emit firmwareOffered(camera->getCameraId(), camera->offeredFirmware());
    if (searching)
        emit searchFinished(true, id);
}

// A camera no longer in the list is ignored, so a repeated gone() does not release it twice.
void WirelessCameraBackend::dropCamera(WirelessCamera* camera)
{
    if (!m_cameras.removeAll(camera))
        return;
    camera->disconnect(this);
    if (camera->misbehaving()) {
        m_quarantine.insert(camera->host() + QLatin1Char(':') + QString::number(camera->controlPort()),
                            QDeadlineTimer(QuarantineMs));
        _CameraLog::log(3, "wireless camera at %s:%u greets and then breaks the protocol; ignored for a while",
                        qUtf8Printable(camera->host()), unsigned(camera->controlPort()));
    }
    // Listeners get the pointer while the backend's reference still holds the camera.
    emit cameraVanished(camera);
    camera->release();
}
