#pragma once
// Announces the open class on the local network: an alive notice at open
// and every 25 s, a byebye notice at close (and before the next class's
// alive), and a reply to every search for the class device. One process-wide
// announcer, acquired by the class centre.
//
// Sending sockets: one per class address (ClassInterfaces), each with its
// multicast interface set. Two SsdpListenerThreads (ports 1900 and 19000)
// pass the searches to the GUI thread.

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QTimer>

class QUdpSocket;
class SsdpListenerThread;

class UPnPClassServer : public QObject
{
    Q_OBJECT
public:
    static constexpr int AliveIntervalMs = 25000;

    // The announcer; created by the first call, one reference per call.
    static UPnPClassServer* aquireUPnPClassServer();
    // Drops one reference; the last deletes the announcer (which withdraws
    // an announced class).
    void release();

    // Starts announcing a class (withdrawing the one announced before).
    void openClass(QString subject, QString teacherName);
    // Stops announcing; sends the byebye notices. Nothing when idle.
    void closeClass();

    bool isAnnouncing() const { return !m_sockets.isEmpty(); }
    // The repeat period of the alive notice (tests shorten it).
    void setAliveIntervalMs(int ms) { m_aliveTimer.setInterval(ms); }
    // The listener threads of the announced class (tests time their stop).
    QList<SsdpListenerThread*> listeners() const;

private slots:
    void ssdpHandler(QByteArray data, QByteArray senderAddress, int senderPort);
    void sendAlive();
    void sendByeBye();

private:
    UPnPClassServer();
    ~UPnPClassServer() override;
    void send(const QByteArray& datagram);
    SsdpListenerThread* startListener(int port);

    SsdpListenerThread* m_listener1900 = nullptr;
    SsdpListenerThread* m_listener19000 = nullptr;
    QList<QUdpSocket*> m_sockets;
    QTimer m_aliveTimer;
    QByteArray m_alive;
    QByteArray m_byebye;
    QByteArray m_reply;

    static UPnPClassServer* instUPnPClassServer;
    static int refCount;
    static QMutex dataMutex;
};
