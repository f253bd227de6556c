/*
 * Keeps three ready-made datagrams for the open class and sends them through one socket per local
 * address. openClass() builds the datagrams, starts the listeners, opens the sockets and sends the
 * first alive; closeClass() takes this down in an order that still lets the byebye out. Searches
 * arrive from the listener threads as queued calls, so sockets and datagrams are touched on this
 * object's thread and need no lock. The static mutex guards only the instance pointer and its
 * reference count.
 */
#include "UPnPClassServer.h"

#include "ClassInterfaces.h"
#include "ClassText.h"
#include "ModuleLogs.h"
#include "SsdpDatagrams.h"
#include "SsdpListenerThread.h"

#include <QUdpSocket>

UPnPClassServer* UPnPClassServer::instUPnPClassServer = nullptr;
int UPnPClassServer::refCount = 0;
QMutex UPnPClassServer::dataMutex;

UPnPClassServer* UPnPClassServer::aquireUPnPClassServer()
{
    QMutexLocker lock(&dataMutex);
    if (!instUPnPClassServer)
        instUPnPClassServer = new UPnPClassServer();
    ++refCount;
    return instUPnPClassServer;
}

void UPnPClassServer::release()
{
    UPnPClassServer* doomed = nullptr;
    {
        QMutexLocker lock(&dataMutex);
        // The instance is detached under the lock but deleted after it is released, because the
        // destructor waits for the listener threads. An acquire arriving in between creates a
        // fresh announcer.
        if (--refCount <= 0) {
            // Resetting to 0 keeps an extra release from leaving a negative count, which would
            // upset the next acquire.
            refCount = 0;
            doomed = instUPnPClassServer;
            instUPnPClassServer = nullptr;
        }
    }
    delete doomed;
}

UPnPClassServer::UPnPClassServer()
{
    m_aliveTimer.setInterval(AliveIntervalMs);
    connect(&m_aliveTimer, &QTimer::timeout, this, &UPnPClassServer::sendAlive);
}

UPnPClassServer::~UPnPClassServer()
{
    closeClass();
}

QList<SsdpListenerThread*> UPnPClassServer::listeners() const
{
    QList<SsdpListenerThread*> result;
    for (SsdpListenerThread* listener : {m_listener1900, m_listener19000})
        if (listener)
            result << listener;
    return result;
}

SsdpListenerThread* UPnPClassServer::startListener(int port)
{
    auto* listener = new SsdpListenerThread(port);
    // The lambda keeps its own share of the counter, since a queued call can still run after the
    // listener has been deleted.
    const auto pending = listener->pendingCounter();
    // The signal is emitted on the listener's thread; the queued connection moves the handler to
    // this object's thread. Each delivered search lowers the counter once, even if it is not
    // answered, or the listener would stay at its limit.
    connect(listener, &SsdpListenerThread::ssdpPacketReceived, this,
            [this, pending](QByteArray data, QByteArray senderAddress, int senderPort) {
                --*pending;
                ssdpHandler(data, senderAddress, senderPort);
            },
            Qt::QueuedConnection);
    listener->start();
    return listener;
}

void UPnPClassServer::openClass(QString subject, QString teacherName)
{
    // Must come first: the code below overwrites the listener pointers and appends to m_sockets,
    // so an earlier class has to be gone.
    closeClass();
    _UPnPClassLog::log(4, "open class:%s", qUtf8Printable(subject));
    const QByteArray encoded = Ssdp::encodedClassText(ClassText::make(subject, teacherName));
    m_alive = Ssdp::SSDP_ALIVE + encoded + Ssdp::SSDP_FOOTER;
    m_byebye = Ssdp::SSDP_BYEBYE + encoded + Ssdp::SSDP_FOOTER;
    m_reply = Ssdp::SSDP_REPLY + encoded + Ssdp::SSDP_FOOTER;
    // The reply is already built when the listeners start, and they start before the first alive,
    // so a search prompted by that notice can be answered.
    m_listener1900 = startListener(Ssdp::Port);
    m_listener19000 = startListener(Ssdp::SecondPort);
    for (const ClassInterfaces::SendAddress& entry : ClassInterfaces::multicastAddresses()) {
        auto* socket = new QUdpSocket(this);
        // Listed before the bind, so closeClass() also disposes of a socket whose bind failed.
        m_sockets.append(socket);
        if (!socket->bind(entry.address, 0)) {
            _UPnPClassLog::log(4, "bind ssdpSocket fail: %s (%s)", qPrintable(socket->errorString()),
                               qPrintable(entry.address.toString()));
            continue;
        }
        // Without this the routing table would choose the outgoing interface, and notices from
        // several sockets could all leave through the same one.
        socket->setMulticastInterface(entry.interface);
    }
    // The timer first fires after a full interval, so the opening notice is sent by hand.
    sendAlive();
    m_aliveTimer.start();
}

void UPnPClassServer::closeClass()
{
    for (SsdpListenerThread** listener : {&m_listener1900, &m_listener19000}) {
        // After a close both pointers are null, which makes a repeated call skip the listeners.
        if (!*listener)
            continue;
        (*listener)->disconnect();
        (*listener)->stop();
        delete *listener;
        *listener = nullptr;
    }
    m_aliveTimer.stop();
    // Sent while m_sockets is still filled and after the timer has stopped, so no alive follows
    // it. When idle the list is empty and nothing goes out.
    sendByeBye();
    for (QUdpSocket* socket : std::as_const(m_sockets)) {
        socket->disconnect();
        socket->close();
        socket->deleteLater();
    }
    m_sockets.clear();
    // A search still queued from a listener finds nothing to answer.
    m_reply.clear();
}

void UPnPClassServer::send(const QByteArray& datagram)
{
    const QHostAddress group(QString::fromLatin1(Ssdp::MulticastGroup));
    for (QUdpSocket* socket : std::as_const(m_sockets)) {
        socket->writeDatagram(datagram, group, Ssdp::Port);
        socket->writeDatagram(datagram, group, Ssdp::SecondPort);
    }
}

void UPnPClassServer::sendAlive()
{
    send(m_alive);
}

void UPnPClassServer::sendByeBye()
{
    send(m_byebye);
}

void UPnPClassServer::ssdpHandler(QByteArray data, QByteArray senderAddress, int senderPort)
{
    // An empty reply marks the idle state. When one class directly replaces another, a search
    // queued from the old listener is answered with the new class's reply.
    if (m_reply.isEmpty() || !Ssdp::isClassSearch(data))
        return;
    const qsizetype end = senderAddress.indexOf('\0');
    const QHostAddress sender(QString::fromLatin1(end < 0 ? senderAddress : senderAddress.left(end)));
    if (sender.isNull() || senderPort <= 0 || senderPort > 65535)
        return;
    QUdpSocket socket;
    // The answer goes straight to the address and port the search came from, not to the group.
    socket.writeDatagram(m_reply, sender, quint16(senderPort));
}
