/*
 * Listens for SSDP traffic on two multicast ports, sends datagrams of its own and keeps what it
 * hears for later questions. listen() comes first, since send() does nothing without the search
 * socket. All three sockets feed drain, which parses, stores and signals each message.
 */
#include "SsdpProbe.h"

#include "SsdpDatagrams.h"

#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QUdpSocket>

SsdpProbe::SsdpProbe(const QString& interfaceName, QObject* parent) : QObject(parent), m_interface(interfaceName) {}

SsdpProbe::~SsdpProbe() = default;

bool SsdpProbe::listen()
{
    const QHostAddress group(QString::fromLatin1(Ssdp::MulticastGroup));
    const QNetworkInterface interface = QNetworkInterface::interfaceFromName(m_interface);
    auto open = [&](quint16 port) -> QUdpSocket* {
        auto* socket = new QUdpSocket(this);
        // Sharing the address lets other programs on this machine use the same port.
        if (!socket->bind(QHostAddress(QHostAddress::AnyIPv4), port,
                          QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint)
            || !socket->joinMulticastGroup(group, interface))
            return nullptr;
        connect(socket, &QUdpSocket::readyRead, this, [this, socket, port] { drain(socket, port); });
        return socket;
    };
    m_1900 = open(Ssdp::Port);
    m_19000 = open(Ssdp::SecondPort);
    m_search = new QUdpSocket(this);
    // Port 0 lets the system pick a free one. Searches leave from this socket, so replies sent to
    // their source port arrive here.
    if (!m_search->bind(QHostAddress(QHostAddress::AnyIPv4), 0))
        return false;
    m_search->setMulticastInterface(interface);
    connect(m_search, &QUdpSocket::readyRead, this, [this] { drain(m_search, m_search->localPort()); });
    return m_1900 && m_19000;
}

void SsdpProbe::send(const QByteArray& datagram, quint16 port)
{
    if (m_search)
        m_search->writeDatagram(datagram, QHostAddress(QString::fromLatin1(Ssdp::MulticastGroup)), port);
}

QByteArray SsdpProbe::search(const QByteArray& target, const QByteArray& method)
{
    // An empty target searches for Ssdp::urn().
    return method + " * HTTP/1.1\r\nHOST: 239.255.255.250:1900\r\nMAN: \"ssdp:discover\"\r\nMX: 1\r\nST: "
        + (target.isEmpty() ? Ssdp::urn() : target) + "\r\n\r\n";
}

SsdpProbe::Message SsdpProbe::parse(const QByteArray& datagram, quint16 port)
{
    Message message;
    message.port = port;
    message.raw = datagram;
    // Tests are case-sensitive and need the space after the colon: "NTS:ssdp:alive" becomes
    // "other".
    if (datagram.startsWith("HTTP/1.1 200 OK"))
        message.kind = QStringLiteral("reply");
    else if (datagram.contains("NTS: ssdp:alive"))
        message.kind = QStringLiteral("alive");
    else if (datagram.contains("NTS: ssdp:byebye"))
        message.kind = QStringLiteral("byebye");
    else
        message.kind = QStringLiteral("other");
    const QByteArray header = Ssdp::classHeaderName() + ": ";
    for (const QByteArray& line : datagram.split('\n')) {
        if (line.startsWith(header)) {
            // Splitting at '\n' leaves a '\r', which trimmed() removes. The first matching line
            // wins; without one, classText keeps its default.
            message.classText = Ssdp::decodeClassText(line.mid(header.size()).trimmed());
            break;
        }
    }
    return message;
}

QList<SsdpProbe::Message> SsdpProbe::messagesOf(const QString& kind) const
{
    QList<Message> result;
    for (const Message& m : m_messages)
        if (m.kind == kind)
            result << m;
    return result;
}

void SsdpProbe::drain(QUdpSocket* socket, quint16 port)
{
    // Read until empty, as QUdpSocket does not signal readyRead again while a datagram is left
    // waiting.
    while (socket->hasPendingDatagrams()) {
        const Message message = parse(socket->receiveDatagram().data(), port);
        // The probe's own searches come back through the group: not news.
        if (message.raw.startsWith("M-SEARCH") || message.raw.startsWith("m-search"))
            continue;
        m_messages.append(message);
        emit received(message);
    }
}
