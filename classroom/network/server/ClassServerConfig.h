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
    // Class-wide budget for student pictures: the announced bytes of every
    // picture being received or waiting for its decode, across all devices.
    // An announcement past it is answered busy (SImgBusy) and nothing of it
    // is kept; the device announces again later.
    qint64 studentPictureBudgetBytes = 128LL * 1024 * 1024;
    // Pictures decoded at once across the class, each into at most
    // maxDecodedPixels 32-bit pixels (larger JPEGs decode scaled down,
    // larger PNGs are refused as undecodable). A decoded picture holds its
    // slot until the class centre has handled (saved) it.
    int maxConcurrentDecodes = 2;
    qint64 maxDecodedPixels = 4096LL * 4096;
    // A head shot becomes a profile photo (shown at 120 x 110): it is
    // scaled down to at most this many pixels on the decoding thread, so
    // that the head shots waiting to be stored hold little memory.
    qint64 maxHeadShotPixels = 1024LL * 1024;
    // Alive checks without a chunk after which an unfinished picture is
    // dropped, so that a device that stops sending gives its share back.
    int pictureStallChecks = 15;

    // The most that student pictures hold at once: the budget and the
    // decodes' pixels.
    qint64 pictureMemoryBound() const
    {
        return studentPictureBudgetBytes + qint64(maxConcurrentDecodes) * maxDecodedPixels * 4;
    }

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
