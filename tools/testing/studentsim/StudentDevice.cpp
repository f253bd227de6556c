/*
 * Drives a simulated student over two sockets: a TCP connection for commands and a UDP socket for
 * multicast picture data. Once connected, each reply triggers the next handshake step, with the
 * stage field recording how far it got. Incoming TCP bytes gather in an inbox, are cut into
 * frames, recorded, acted on and then signalled. Picture chunks from both sockets end in one
 * shared assembly, which holds a single picture at a time and moves to the finished list when no
 * chunk is missing. Nothing here blocks except the wait helpers, so a running event loop is
 * needed.
 */
#include "StudentDevice.h"

#include "ClassProtocol.h"
#include "PasswordProof.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHash>
#include <QRandomGenerator>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QTcpSocket>
#include <QUdpSocket>

#include <cstring>

using namespace ClassProtocol;

StudentDevice::StudentDevice(Plan plan, QObject* parent) : QObject(parent), m_plan(std::move(plan))
{
    // Setting the lowest bit keeps the seed from being zero, and hashing the id gives devices
    // their own drop patterns.
    m_rngState = qHash(m_plan.studentId) | 1u;
    m_pingTimer.setInterval(m_plan.pingIntervalMs);
    connect(&m_pingTimer, &QTimer::timeout, this, [this] { ping(); });
}

StudentDevice::~StudentDevice() = default;

bool StudentDevice::isConnected() const
{
    return m_socket && m_socket->state() == QAbstractSocket::ConnectedState;
}

void StudentDevice::connectTo(const QHostAddress& host, quint16 port)
{
    // Destroying a connected socket can still emit disconnected, whose handler sets Closed, so the
    // stage is set after the delete. The inbox is emptied too, or half a frame from the old
    // connection would be read as the start of the new stream. Recorded frames and pictures
    // survive a reconnect.
    delete m_socket;
    m_socket = new QTcpSocket(this);
    m_inbox.clear();
    m_stage = Stage::Connecting;
    connect(m_socket, &QTcpSocket::readyRead, this, &StudentDevice::readFrames);
    connect(m_socket, &QTcpSocket::bytesWritten, this, &StudentDevice::pumpPushes);
    m_pushes.clear();
    connect(m_socket, &QTcpSocket::disconnected, this, [this] {
        m_stage = Stage::Closed;
        m_pingTimer.stop();
        emit closed();
    });
    // The multicast group is joined before hello, so the device is already listening when the
    // teacher first learns of it. The signal also precedes hello, which lets a slot put its own
    // bytes first on the wire.
    connect(m_socket, &QTcpSocket::connected, this, [this] {
        if (!m_plan.multicastInterface.isEmpty())
            joinMulticast();
        emit connectedToTeacher();
        if (m_plan.autoHandshake)
            hello();
    });
    m_socket->connectToHost(host, port);
}

void StudentDevice::disconnectNow()
{
    // abort() discards bytes not yet written, so a frame queued just before may not leave. The
    // stage becomes Closed even if no connection was ever made, but closed() comes only from the
    // socket's own disconnected signal.
    m_pingTimer.stop();
    if (m_socket)
        m_socket->abort();
    m_stage = Stage::Closed;
}

void StudentDevice::sendRaw(const QByteArray& bytes)
{
    if (!m_socket)
        return;
    if (!m_plan.splitBytes) {
        m_socket->write(bytes);
        return;
    }
    // Flushing after each byte stops Qt from gathering them into one write; TCP may still join
    // them on the way.
    for (char byte : bytes) {
        m_socket->write(&byte, 1);
        m_socket->flush();
    }
}

void StudentDevice::sendFrame(quint16 code, const QByteArray& payload)
{
    sendRaw(frame(code, payload));
}

void StudentDevice::hello()
{
    // The versions follow one another as 32-bit numbers with no count in front; an empty list
    // gives an empty payload.
    QByteArray payload;
    for (quint32 version : std::as_const(m_plan.versions))
        appendU32(payload, version);
    sendFrame(KIRU_CLASS_CMD_HELLO, payload);
}

void StudentDevice::passwordCheck(QByteArray nonce, QByteArray proof)
{
    // resize() leaves the new bytes unset, so the nonce is filled as 32-bit words: 32 bytes take 8
    // words. This must come before the proof, which is computed over the nonce.
    if (nonce.isEmpty()) {
        nonce.resize(NonceSize);
        QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(nonce.data()), NonceSize / 4);
    }
    if (proof.isEmpty())
        proof = PasswordProof::make(m_plan.password, nonce);
    m_stage = Stage::Proving;
    sendFrame(KIRU_CLASS_CMD_PASSWORD_CHECK, nonce + proof);
}

void StudentDevice::checkIn(const QByteArray& idBytes)
{
    // The id goes out as raw bytes with a closing NUL, so a caller can send bytes that are not
    // valid UTF-8.
    QByteArray payload;
    appendU32(payload, 0);
    payload.append(idBytes);
    payload.append('\0');
    m_stage = Stage::CheckingIn;
    sendFrame(KIRU_CLASS_CMD_CHECK_IN, payload);
}

void StudentDevice::checkIn()
{
    checkIn(m_plan.studentId.toUtf8());
}

void StudentDevice::ping(const QByteArray& payload)
{
    sendFrame(KIRU_CLASS_CMD_PING, payload);
}

void StudentDevice::checkOut()
{
    // Stopping the timer first keeps pings from following the check-out. The stage stays as it was
    // until the socket closes.
    m_pingTimer.stop();
    sendFrame(KIRU_CLASS_CMD_CHECK_OUT);
}

void StudentDevice::announcePicture(quint32 imageId, quint32 size, quint16 chunkSize, quint16 format)
{
    QByteArray payload;
    appendU32(payload, imageId);
    appendU32(payload, size);
    appendU16(payload, chunkSize);
    appendU16(payload, format);
    sendFrame(KIRU_CLASS_CMD_S_IMG_PUSH_INDICATION, payload);
}

void StudentDevice::announceHeadShot(quint32 imageId, quint32 size, quint32 faceScale, quint16 chunkSize,
                                     quint16 format, quint16 faceLeft, quint16 faceTop)
{
    QByteArray payload;
    appendU32(payload, imageId);
    appendU32(payload, size);
    appendU32(payload, faceScale);
    appendU16(payload, chunkSize);
    appendU16(payload, format);
    appendU16(payload, faceLeft);
    appendU16(payload, faceTop);
    sendFrame(KIRU_CLASS_CMD_HEAD_IMG_PUSH_INDICATION, payload);
}

void StudentDevice::sendChunk(quint32 imageId, quint16 index, const QByteArray& bytes)
{
    QByteArray payload;
    appendU32(payload, imageId);
    appendU16(payload, index);
    payload.append(bytes);
    sendFrame(KIRU_CLASS_CMD_S_IMG_CHUNK, payload);
}

void StudentDevice::pushPicture(quint32 imageId, const QByteArray& bytes, quint16 chunkSize, quint16 format,
                                quint32 faceScale, quint16 faceLeft, quint16 faceTop)
{
    // The announcement goes out at once, even when earlier paced pictures still have chunks
    // queued, so it can overtake them. Chunks carry the image id, which tells the pictures apart.
    if (faceScale != 0)
        announceHeadShot(imageId, quint32(bytes.size()), faceScale, chunkSize, format, faceLeft, faceTop);
    else
        announcePicture(imageId, quint32(bytes.size()), chunkSize, format);
    if (m_plan.pacedPushes) {
        m_pushes.append({imageId, bytes, chunkSize, 0});
        pumpPushes();
        return;
    }
    quint16 index = 0;
    // chunkSize must be above zero, as it is the step. With 10000 bytes and 4096 per chunk, the
    // offsets are 0, 4096 and 8192, and mid() cuts the last chunk to 1808 bytes.
    for (qsizetype at = 0; at < bytes.size(); at += chunkSize)
        sendChunk(imageId, index++, bytes.mid(at, chunkSize));
}

void StudentDevice::pumpPushes()
{
    // About four chunks of 64 KiB in flight per device.
    constexpr qint64 Window = 256 * 1024;
    // Runs once per push and again on every bytesWritten, so sending resumes as the socket drains.
    // The buffer is checked before each chunk, so it can exceed the window by up to one frame.
    // Pictures are sent strictly in the order queued.
    while (m_socket && !m_pushes.isEmpty() && m_socket->bytesToWrite() < Window) {
        PendingPush& push = m_pushes.first();
        const qsizetype at = qsizetype(push.next) * push.chunkSize;
        sendChunk(push.imageId, push.next, push.bytes.mid(at, push.chunkSize));
        ++push.next;
        if (at + push.chunkSize >= push.bytes.size()) {
            // The id is copied out because push refers to the list element that the next line
            // removes.
            const quint32 sent = push.imageId;
            m_pushes.removeFirst();
            emit pushSent(sent);
        }
    }
}

QList<quint16> StudentDevice::receivedCodes() const
{
    QList<quint16> codes;
    for (const Frame& f : m_received)
        codes << f.code;
    return codes;
}

int StudentDevice::countOf(quint16 code) const
{
    int n = 0;
    for (const Frame& f : m_received)
        n += f.code == code;
    return n;
}

StudentDevice::Frame StudentDevice::last(quint16 code) const
{
    // Searches from the newest frame backwards, so the first match is the latest.
    for (qsizetype k = m_received.size() - 1; k >= 0; --k)
        if (m_received[k].code == code)
            return m_received[k];
    return {0xFFFF, {}};
}

bool StudentDevice::waitUntil(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    // The condition is tested before the clock, so one that already holds succeeds even with a
    // zero timeout. Each pass runs a nested event loop for about 5 ms, in which sockets, timers
    // and slots keep working.
    while (!done()) {
        if (clock.elapsed() >= timeoutMs)
            return false;
        QEventLoop loop;
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

bool StudentDevice::waitForCount(quint16 code, int count, int timeoutMs)
{
    // Frames recorded earlier count too; call clearReceived() first to wait for new ones.
    return waitUntil([&] { return countOf(code) >= count; }, timeoutMs);
}

bool StudentDevice::waitForClose(int timeoutMs)
{
    return waitUntil([&] { return m_stage == Stage::Closed; }, timeoutMs);
}

void StudentDevice::readFrames()
{
    // Applies only after admission, so the handshake still completes. Unread bytes stay in the
    // socket.
    if (m_plan.stopReading && m_stage == Stage::Admitted)
        return;
    m_inbox.append(m_socket->readAll());
    // The teacher's frames are small except pictures' chunks; the device
    // trusts its teacher's lengths, as a real device would.
    while (m_inbox.size() >= HeaderSize) {
        const quint32 length = readU32(m_inbox, 0);
        // The length covers the payload alone. Adding in 64 bits keeps a length near 4 GiB from
        // wrapping to a small sum. An incomplete frame stays in the inbox until more bytes arrive.
        if (quint64(m_inbox.size()) < HeaderSize + quint64(length))
            return;
        Frame f{readU16(m_inbox, 4), m_inbox.mid(HeaderSize, qsizetype(length))};
        // The frame leaves the inbox before anything acts on it, so a slot that runs an event loop
        // and re-enters here cannot see it twice. It is also recorded before handle(), so slots on
        // admitted() can already find the reply with last().
        m_inbox.remove(0, HeaderSize + qsizetype(length));
        m_received.append(f);
        handle(f);
        emit frameReceived(f.code, f.payload);
    }
}

void StudentDevice::handle(const Frame& f)
{
    switch (f.code) {
    case KIRU_CLASS_CMD_HELLO_REPLY:
        if (f.payload.size() >= 12) {
            m_classHasPassword = readU32(f.payload, 8) != 0;
            // Keeps the text up to the first NUL: "Art" followed by NUL and padding gives "Art".
            m_classText = QString::fromUtf8(f.payload.mid(12)).section(QChar(0), 0, 0);
        }
        m_stage = Stage::Helloed;
        // A short reply or another version ends the automatic handshake here, with the stage left
        // at Helloed.
        if (!m_plan.autoHandshake || f.payload.size() < 12 || readI32(f.payload, 0) != int(ProtocolVersion))
            return;
        if (m_classHasPassword)
            passwordCheck();
        else
            checkIn();
        return;
    case KIRU_CLASS_CMD_PASSWORD_CHECK_REPLY:
        if (m_plan.autoHandshake && f.payload.size() >= 4 && readI32(f.payload, 0) == 0)
            checkIn();
        return;
    case KIRU_CLASS_CMD_CHECK_IN_REPLY:
        // A payload too short to hold a result is reported through refused() as -99. After a
        // refusal the stage remains CheckingIn.
        m_checkInResult = f.payload.size() >= 4 ? readI32(f.payload, 0) : -99;
        if (m_checkInResult == 0) {
            m_stage = Stage::Admitted;
            if (m_plan.pingIntervalMs > 0)
                m_pingTimer.start();
            emit admitted();
        } else {
            emit refused(m_checkInResult);
        }
        return;
    case KIRU_CLASS_CMD_T_IMG_PUSH_INDICATION:
        if (f.payload.size() >= 12) {
            const quint32 id = readU32(f.payload, 0);
            // Datagrams may have begun this picture before the indication arrived over TCP;
            // starting it again would throw away the chunks already stored.
            if (id != m_assembly.imageId)
                startPicture(id, readU32(f.payload, 4));
            if (m_plan.resendOnIndication)
                sendFrame(KIRU_CLASS_CMD_T_IMG_RESEND_REQUEST);
        }
        return;
    case KIRU_CLASS_CMD_T_IMG_PUSH_DONE:
        if (f.payload.size() >= 4 && readU32(f.payload, 0) == m_assembly.imageId && m_plan.fetchMissing)
            fetchMissing();
        return;
    case KIRU_CLASS_CMD_T_IMG_CHUNK_DATA:
        if (f.payload.size() >= 6)
            storeChunk(readU32(f.payload, 0), readU16(f.payload, 4), f.payload.constData() + 6, f.payload.size() - 6,
                       true);
        return;
    default:
        return;
    }
}

void StudentDevice::joinMulticast()
{
    delete m_multicast;
    m_multicast = new QUdpSocket(this);
    // Sharing the address lets many devices on one machine bind the same port. If binding fails,
    // the device goes on without multicast and relies on fetching over TCP.
    if (!m_multicast->bind(QHostAddress(QHostAddress::AnyIPv4), MulticastPort,
                           QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint))
        return;
    m_multicast->joinMulticastGroup(QHostAddress(QString::fromLatin1(MulticastGroup)),
                                    QNetworkInterface::interfaceFromName(m_plan.multicastInterface));
    connect(m_multicast, &QUdpSocket::readyRead, this, &StudentDevice::readDatagrams);
}

void StudentDevice::readDatagrams()
{
    while (m_multicast->hasPendingDatagrams()) {
        const QByteArray d = m_multicast->receiveDatagram().data();
        ++m_datagramsSeen;
        // A small seeded generator per device, so drops repeat run to run.
        m_rngState = m_rngState * 1103515245u + 12345u;
        // Uses bits 8 to 23, since the lowest bits of such a generator repeat quickly. The value
        // lies in 0 to just under 1: a ratio of 0.25 drops values below 16384, and 1 drops every
        // datagram.
        if (m_plan.dropRatio > 0 && double((m_rngState >> 8) & 0xFFFF) / 65536.0 < m_plan.dropRatio)
            continue;
        if (d.size() < DatagramHeadSize)
            continue;
        const quint32 id = readU32(d, 0);
        const quint16 length = readU16(d, 8);
        // The stated length must match exactly, and this is checked before a new id can replace
        // the picture under way.
        if (d.size() != DatagramHeadSize + length)
            continue;
        if (id != m_assembly.imageId)
            startPicture(id, readU32(d, 4));
        storeChunk(id, readU16(d, 10), d.constData() + DatagramHeadSize, length, false);
    }
}

void StudentDevice::startPicture(quint32 imageId, quint32 size)
{
    m_assembly = Assembly();
    m_assembly.imageId = imageId;
    m_assembly.size = size;
    m_assembly.bytes = QByteArray(qsizetype(size), '\0');
    m_assembly.have = QList<bool>(qsizetype(teacherChunkCount(size)), false);
    m_assembly.missing = int(m_assembly.have.size());
}

void StudentDevice::storeChunk(quint32 imageId, quint16 index, const char* data, qsizetype length, bool viaFetch)
{
    // A chunk for another picture, past the end or already held is ignored, so a copy arriving by
    // both routes counts once, for the route that came first.
    if (imageId != m_assembly.imageId || index >= m_assembly.have.size() || m_assembly.have[index])
        return;
    const qsizetype offset = qsizetype(index) * TeacherChunkSize;
    // Every chunk is full size except possibly the last, which holds the remainder. This also
    // keeps the copy below inside the buffer.
    if (length != std::min<qsizetype>(TeacherChunkSize, qsizetype(m_assembly.size) - offset))
        return;
    std::memcpy(m_assembly.bytes.data() + offset, data, size_t(length));
    m_assembly.have[index] = true;
    --m_assembly.missing;
    ++(viaFetch ? m_assembly.viaFetch : m_assembly.viaMulticast);
    completeIfWhole();
}

void StudentDevice::fetchMissing()
{
    // Sends one request per gap, and nothing when the picture is whole. The answers come back
    // through handle() as fetched chunks.
    for (qsizetype k = 0; k < m_assembly.have.size(); ++k) {
        if (m_assembly.have[k])
            continue;
        QByteArray payload;
        appendU32(payload, m_assembly.imageId);
        appendU16(payload, quint16(k));
        sendFrame(KIRU_CLASS_CMD_FETCH_T_IMG_CHUNK, payload);
    }
}

void StudentDevice::completeIfWhole()
{
    if (m_assembly.complete || m_assembly.missing > 0)
        return;
    m_assembly.complete = true;
    // The picture is appended before the signal because slots read it as the last entry of
    // teacherPictures().
    m_pictures.append({m_assembly.imageId, m_assembly.bytes, m_assembly.viaMulticast, m_assembly.viaFetch});
    emit teacherPictureComplete(m_assembly.imageId);
}
