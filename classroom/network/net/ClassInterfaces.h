#pragma once
// Where the class is served: the TCP port and the IPv4 addresses used for
// listening, for the multicast push and for the announcement.
//
// KIRU_CLASS_PORT sets the TCP port (default 3669). KIRU_CLASS_INTERFACES
// limits the class to a comma list of interface names ("lo", "eth0") or
// IPv4 addresses; without it the class listens on every IPv4 address and
// sends from every interface that is up, running and multicast-capable.
// Addresses come from the interface list, never from the host name (which
// resolves to 127.0.1.1 on Debian).

#include <QHostAddress>
#include <QList>
#include <QNetworkInterface>
#include <QString>

namespace ClassInterfaces {

struct SendAddress
{
    QNetworkInterface interface;
    QHostAddress address;
};

// The TCP port of the class command server.
quint16 port();
// Addresses to listen on; empty means every IPv4 address.
QList<QHostAddress> listenAddresses();
// One entry per IPv4 address multicast datagrams are sent from.
QList<SendAddress> multicastAddresses();

// The IPv4 addresses students can reach the class on, for the teacher to
// read out: the listening addresses when KIRU_CLASS_INTERFACES narrows
// them, else every address of the interfaces that are up and running but
// loopback. Never the host name's resolution (127.0.1.1 on Debian).
QList<QHostAddress> teacherAddresses();

// The same, from an explicit KIRU_CLASS_INTERFACES value (empty: default).
QList<QHostAddress> listenAddresses(const QString& selection);
QList<SendAddress> multicastAddresses(const QString& selection);
QList<QHostAddress> teacherAddresses(const QString& selection);

} // namespace ClassInterfaces
