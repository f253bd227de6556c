#pragma once
// The command server's port, addresses, clock and limits. The defaults are
// the program's; tests shorten the clock or drive it by hand.

#include "ClassProtocol.h"

#include <QHostAddress>
#include <QList>

struct ClassServerConfig
{
    quint16 port = ClassProtocol::DefaultPort;
    // Addresses to listen on; empty means every IPv4 address.
    QList<QHostAddress> listenAddresses;

    // The alive check's period. 0 starts no timer: the owner calls
    // ClassCmdServer::checkAlive() itself (tests do, instead of sleeping).
    int aliveIntervalMs = 1000;
    // Checks without a message after which a checked-in student is dropped.
    int silentChecksToDrop = 20;
    // Checks after which a connection that has not checked in is closed.
    int checkInDeadlineChecks = 30;

    // Connections not yet checked in, in all and from one address. At the
    // cap the oldest waiting connection makes room for the new one, so a
    // flood cannot keep a real device out for long nor exhaust descriptors.
    int maxWaiting = 256;
    int maxWaitingPerAddress = 128;

    // Largest student picture or head shot announced, in bytes.
    qint64 maxStudentImageBytes = 32LL * 1024 * 1024;
    // Decoder allocation limit for a student picture, in MiB.
    int decodeAllocationLimitMb = 256;

    // Password refusals (per connection or per address) after which every
    // password reply to them waits refusalDelayMs.
    int refusalsBeforeDelay = 3;
    int refusalDelayMs = 2000;

    // Bytes waiting to be sent to one device before it is dropped (a device
    // that stops reading must not hold memory or stall the others).
    qint64 maxSendBacklogBytes = 8LL * 1024 * 1024;
    // Received frames held for handling per connection; reading pauses above.
    qint64 maxQueuedBytes = 256 * 1024;

    // The program's configuration: KIRU_CLASS_PORT, KIRU_CLASS_INTERFACES.
    static ClassServerConfig fromEnvironment();
};
