/*
 * Turns raw multicast traffic into a short stream of queued search requests. The constructor does
 * all socket setup on the creating thread: open, bind, then join the group once per IPv4 address.
 * After that run() works alone on the new thread, filtering datagrams in a fixed order before it
 * emits a signal. The owner's thread and the worker share only the running flag and the pending
 * counter, both atomic; the socket is closed after the worker has ended.
 */
#include "SsdpListenerThread.h"

#include "ModuleLogs.h"
#include "SsdpDatagrams.h"

#include <QElapsedTimer>

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

SsdpListenerThread::SsdpListenerThread(int port) : m_port(port)
{
    setObjectName(QStringLiteral("corvik2::SsdpListenerThread::%1").arg(port));
    m_socket = ::socket(PF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (m_socket < 0)
        _UPnPClassLog::log(4, "socket(PF_INET, SOCK_DGRAM, 0) error:%d.", errno);
    const int one = 1;
    if (::setsockopt(m_socket, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one) < 0)
        _UPnPClassLog::log(4, "setsockopt SOL_SOCKET SO_REUSEADDR error:%d.", errno);
    m_groupAddress.sin_family = AF_INET;
    m_groupAddress.sin_port = htons(quint16(port));
    ::inet_pton(AF_INET, Ssdp::MulticastGroup, &m_groupAddress.sin_addr);
    // Binding to the group address instead of the wildcard address makes Linux deliver only
    // datagrams sent to the group, so unicast traffic to this port does not arrive here.
    if (::bind(m_socket, reinterpret_cast<const sockaddr*>(&m_groupAddress), sizeof m_groupAddress) < 0) {
        _UPnPClassLog::log(1, "bind socket error:%d., port:%d", errno, port);
        // run() returns at once on this flag. The descriptor stays open until stop() closes it.
        m_failed = true;
        return;
    }
    ifaddrs* interfaces = nullptr;
    if (::getifaddrs(&interfaces) < 0) {
        _UPnPClassLog::log(2, "getifaddrs() failed: %s", std::strerror(errno));
        return;
    }
    for (ifaddrs* it = interfaces; it; it = it->ifa_next) {
        if (!it->ifa_addr || it->ifa_addr->sa_family != AF_INET)
            continue;
        char host[1025];
        const int rc = ::getnameinfo(it->ifa_addr, sizeof(sockaddr_in), host, sizeof host, nullptr, 0, NI_NUMERICHOST);
        if (rc != 0) {
            _UPnPClassLog::log(2, "getnameinfo() failed: %s", ::gai_strerror(rc));
            continue;
        }
        ip_mreq membership{};
        membership.imr_multiaddr = m_groupAddress.sin_addr;
        membership.imr_interface = reinterpret_cast<const sockaddr_in*>(it->ifa_addr)->sin_addr;
        // A failed join is logged and skipped, because the other interfaces can still receive. A
        // second address on the same interface fails this way, since the group is already joined
        // there.
        if (::setsockopt(m_socket, IPPROTO_IP, IP_ADD_MEMBERSHIP, &membership, sizeof membership) < 0) {
            _UPnPClassLog::log(4, "setsockopt IP_ADD_MEMBERSHIP error:%d.", errno);
            continue;
        }
        m_joined.append(membership.imr_interface);
    }
    ::freeifaddrs(interfaces);
}

SsdpListenerThread::~SsdpListenerThread()
{
    stop();
}

void SsdpListenerThread::stop()
{
    m_running = false;
    // The worker uses m_socket without a lock, so it must have ended before the descriptor is
    // closed. Otherwise the number could be reused for another file while run() still polls it.
    wait();
    leaveGroupAndClose();
}

void SsdpListenerThread::leaveGroupAndClose()
{
    if (m_socket < 0)
        return;
    // Only addresses whose join succeeded are in the list, so each drop matches one earlier join.
    for (const in_addr& address : std::as_const(m_joined)) {
        ip_mreq membership{};
        membership.imr_multiaddr = m_groupAddress.sin_addr;
        membership.imr_interface = address;
        if (::setsockopt(m_socket, IPPROTO_IP, IP_DROP_MEMBERSHIP, &membership, sizeof membership) < 0)
            _UPnPClassLog::log(4, "setsockopt IP_DROP_MEMBERSHIP error:%d.\n", errno);
    }
    m_joined.clear();
    ::close(m_socket);
    // The value -1 turns a second call into a no-op: the destructor calls stop() again after an
    // explicit stop().
    m_socket = -1;
}

bool SsdpListenerThread::allowSearchFrom(quint32 address, qint64 nowMs)
{
    // Forget the senders when too many gather (a sweep of forged sources).
    if (m_buckets.size() > 1024)
        m_buckets.clear();
    auto it = m_buckets.find(address);
    if (it == m_buckets.end())
        it = m_buckets.insert(address, Bucket{double(SearchesPerSecond), nowMs});
    // Token bucket: a new sender starts with 4 tokens, so four searches in the same millisecond
    // pass and the fifth is refused. From 0 tokens, 250 ms later 250 * 4 / 1000 = 1 token is back
    // and one search passes. The minimum keeps a long silence from saving up more than 4.
    it->tokens = std::min<double>(SearchesPerSecond, it->tokens + (nowMs - it->lastMs) * SearchesPerSecond / 1000.0);
    it->lastMs = nowMs;
    if (it->tokens < 1.0)
        return false;
    it->tokens -= 1.0;
    return true;
}

void SsdpListenerThread::run()
{
    if (m_failed || m_socket < 0)
        return;
    QElapsedTimer clock;
    clock.start();
    char buffer[Ssdp::DatagramMax];
    while (m_running) {
        pollfd waiting{m_socket, POLLIN, 0};
        // The timeout bounds how long a cleared m_running goes unnoticed when no datagram arrives.
        const int ready = ::poll(&waiting, 1, PollMs);
        if (ready <= 0 || !(waiting.revents & POLLIN))
            continue;
        sockaddr_in from{};
        socklen_t fromLength = sizeof from;
        // A datagram reported by poll() can be gone by the time it is read, for example after a
        // bad checksum. A blocking read would then hang the thread and with it stop().
        const ssize_t got = ::recvfrom(m_socket, buffer, sizeof buffer, MSG_DONTWAIT,
                                       reinterpret_cast<sockaddr*>(&from), &fromLength);
        if (got < 0) {
            if (m_running && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
                _UPnPClassLog::log(4, "recvfrom() error:%d.", errno);
            continue;
        }
        if (got == 0 || from.sin_family != AF_INET)
            continue;
        QByteArray data(buffer, qsizetype(got));
        data.append('\0');
        // The order matters: only real class searches reach the limiter, so other traffic neither
        // takes a token nor adds a bucket.
        if (!Ssdp::isClassSearch(data) || !allowSearchFrom(ntohl(from.sin_addr.s_addr), clock.elapsed()))
            continue;
        if (m_pending->load() >= MaxPending)
            continue;
        // Counted before the signal is emitted, because the receiver may handle it and subtract
        // before emit returns. With 15 pending this one becomes the 16th, and the next is dropped
        // until one is handled.
        ++*m_pending;
        char text[INET_ADDRSTRLEN] = {};
        ::inet_ntop(AF_INET, &from.sin_addr, text, sizeof text);
        emit ssdpPacketReceived(data, QByteArray(text), int(ntohs(from.sin_port)));
    }
}
