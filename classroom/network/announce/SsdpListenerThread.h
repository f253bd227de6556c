#pragma once
// Receives the SSDP datagrams of the multicast group on one port (1900 or
// 19000) on a thread of its own and hands the searches for the class device
// to the GUI thread. Everything else is dropped here, searches are limited
// per sender, and at most a few wait on the GUI thread at a time, so a flood
// neither grows a queue nor earns replies.
//
// The socket joins the group on every IPv4 interface address; SO_REUSEADDR
// lets other SSDP programs share the port. stop() returns within a poll
// period (200 ms).

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QThread>

#include <atomic>
#include <memory>

#include <netinet/in.h>

class SsdpListenerThread : public QThread
{
    Q_OBJECT
public:
    // Searches answered per sender: a burst of this many, refilled at this
    // many per second.
    static constexpr int SearchesPerSecond = 4;
    // Searches handed to the GUI thread and not yet handled.
    static constexpr int MaxPending = 16;
    static constexpr int PollMs = 200;

    explicit SsdpListenerThread(int port);
    ~SsdpListenerThread() override;

    // Ends the thread and leaves the group; waits for the thread.
    void stop();
    // True when the socket could not be bound; the thread then ends at once.
    bool failed() const { return m_failed; }
    int port() const { return m_port; }

    // The receiver calls this once per handled ssdpPacketReceived.
    void packetHandled() { --*m_pending; }
    // Shared with the receiver, which may outlive this object.
    std::shared_ptr<std::atomic<int>> pendingCounter() const { return m_pending; }

signals:
    // data: the received bytes and one zero byte; senderAddress: dotted text.
    void ssdpPacketReceived(QByteArray data, QByteArray senderAddress, int senderPort);

protected:
    void run() override;

private:
    bool allowSearchFrom(quint32 address, qint64 nowMs);
    void leaveGroupAndClose();

    std::atomic<bool> m_running{true};
    bool m_failed = false;
    int m_socket = -1;
    sockaddr_in m_groupAddress{};
    int m_port = 0;
    QList<in_addr> m_joined;
    std::shared_ptr<std::atomic<int>> m_pending = std::make_shared<std::atomic<int>>(0);

    struct Bucket
    {
        double tokens = SearchesPerSecond;
        qint64 lastMs = 0;
    };
    QHash<quint32, Bucket> m_buckets;
};
