#pragma once

#include "SyntheticPage.h"
#include "WirelessProtocol.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QTimer>

#include <memory>

class QTcpServer;
class QTcpSocket;
class QUdpSocket;

// Plays wireless cameras on 127.0.0.1 for tests: each camera has a control
// server speaking the control protocol and an MJPEG stream server, and all
// answer one discovery socket. Scripted events (take-over by another
// presenter, renaming, a new address, a broken stream, garbage) are started
// with command().
class WirelessCameraSimulator : public QObject
{
    Q_OBJECT
public:
    struct CameraPlan
    {
        QString id;
        QString name;
        QString password;
        bool heldByOther = false;
        // The address the camera names as the other presenter's computer.
        QString holder = QStringLiteral("192.0.2.10");
        QSize size{640, 480};
        int fps = 10;
        // Where the camera listens: a loopback address and a control port
        // (0: any free port). A camera that is not discoverable answers no
        // discovery and is found only by a search for its address.
        QString host = QStringLiteral("127.0.0.1");
        quint16 controlPort = 0;
        bool discoverable = true;
        // The firmware the camera runs and a newer one it is offered; empty:
        // the field is left out of the greeting.
        QString firmware;
        QString update;
    };

    explicit WirelessCameraSimulator(QObject* parent = nullptr);
    ~WirelessCameraSimulator() override;

    // Parses "id=..,name=..,password=..,owner=free|other,holder=IPv4,size=WxH,
    // fps=N,host=127.x.y.z,control=PORT,discover=yes|no,firmware=V,update=V".
    static bool parsePlan(const QString& text, CameraPlan* plan);

    bool listenDiscovery(quint16 port);
    quint16 discoveryPort() const;
    bool addCamera(const CameraPlan& plan);
    quint16 controlPort(const QString& id) const;
    quint16 streamPort(const QString& id) const;
    QStringList cameraIds() const;

    // "steal ID", "free ID", "press ID" (the power button: hands a camera
    // whose take-over was asked for to the asker), "rename ID NAME",
    // "offer ID VERSION" (a newer firmware offered: EVENT FIRMWARE),
    // "readdress ID", "abort ID", "garbage ID"; misbehaviour that lasts: "halfreply ID" (every reply
    // only half sent), "flood ID" (EVENT lines without end, no replies),
    // "stall ID" (streams stay open, no more pictures), "chatter ID" (junk
    // right after every greeting). Answers an empty string or the reason for
    // refusing.
    QString command(const QString& line);

signals:
    void addressChanged(QString id);
    // A client set a tuning value: `verb` "BITRATE" or "NOISE", `value` as sent.
    void controlReceived(QString id, QString verb, QString value);

private:
    struct Client;
    struct Camera;

    void acceptControl(Camera* camera, QTcpServer* server);
    void acceptStream(Camera* camera);
    void handleLine(Camera* camera, Client* client, const QByteArray& line);
    void sendFrame(Camera* camera);
    void announceOwner(Camera* camera);
    QList<QPair<QByteArray, QString>> ownerFields(const Camera* camera, const Client* client) const;
    static QList<QPair<QByteArray, QString>> firmwareFields(const Camera* camera);
    void dropStreams(Camera* camera);
    void removeClient(Camera* camera, Client* client);
    Camera* find(const QString& id) const;
    void readDiscovery();

    QUdpSocket* m_discovery = nullptr;
    QList<Camera*> m_cameras;
};
