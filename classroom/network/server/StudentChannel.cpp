/*
 * Carries one device connection from its first bytes to its end. Bytes from the socket go through
 * m_reader, become packets in m_queue, and are handled one at a time according to m_state, which
 * decides which commands are legal. Handling pauses while a password reply is held or a finished
 * picture is being decoded; sendDelayedReply() and pictureDecoded() start it again. Reading is
 * tied to the queue: a full queue stops it and handling resumes it. The endings found here go
 * through shutdownAndSelfDestruct(), which gives up the reference the channel was built with, so
 * work that comes back later must hold its own.
 */
#include "StudentChannel.h"

#include "ClassCmdServer.h"
#include "ClassProtocol.h"
#include "ModuleLogs.h"

#include <QStringDecoder>
#include <QTcpSocket>
#include <QThreadPool>

#ifdef __GLIBC__
#include <malloc.h>
#endif

using namespace ClassProtocol;

namespace {
constexpr const char* SourceFile = "classCenter/cmdServer/StudentChannel";
constexpr const char* HandleSignature = "void StudentChannel::handleOneMessage(ClassPacket*)";
// Bytes taken from the socket per read; the socket itself buffers at most
// SocketReadBuffer bytes, so a fast sender is held back by TCP.
constexpr qint64 ReadPiece = 16 * 1024;
constexpr qint64 SocketReadBuffer = 64 * 1024;
// How long a closing connection may take to hand over its last bytes.
constexpr int CloseGraceMs = 2000;
} // namespace

// m_budget is declared before m_images in the class, so it is already set when it is passed on
// here; swapping the two members would hand the assembler an empty pointer.
StudentChannel::StudentChannel(ClassCmdServer& server, QTcpSocket* socket)
    : m_server(server)
    , m_socket(socket)
    , m_budget(server.pictureBudget())
    , m_images({server.config().maxStudentImageBytes, server.config().maxDecodedPixels}, m_budget)
{
    // Until closeSocket() takes this parent away again, the socket is deleted together with the
    // channel.
    m_socket->setParent(this);
    m_socket->setReadBufferSize(SocketReadBuffer);
    m_peer = m_socket->peerAddress();
    m_holdTimer.setSingleShot(true);
    m_holdTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_holdTimer, &QTimer::timeout, this, &StudentChannel::sendDelayedReply);
    // Queued, because abort() in sendPacket() emits disconnected() while m_sendLock is held; a
    // direct call would reach shutdownAndSelfDestruct() and lock the same non-recursive mutex
    // again.
    connect(m_socket, &QTcpSocket::disconnected, this, &StudentChannel::socketDisconnected, Qt::QueuedConnection);
    connect(m_socket, &QTcpSocket::readyRead, this, &StudentChannel::readyToRead);
    // Queued as well, so packets are handled from the event loop and not inside the read that
    // delivered them, nor inside this constructor.
    connect(this, &StudentChannel::msgIncomed, this, &StudentChannel::handleMessageQueue, Qt::QueuedConnection);
    // Bytes that came before the connections above raised a readyRead() that nobody heard, so they
    // are fetched by hand.
    readyToRead();
    // A connection that was already gone when it was accepted never says so
    // through disconnected().
    if (m_socket->state() != QAbstractSocket::ConnectedState)
        QMetaObject::invokeMethod(this, &StudentChannel::socketDisconnected, Qt::QueuedConnection);
}

StudentChannel::~StudentChannel() = default;

void StudentChannel::incRef()
{
    QMutexLocker lock(&m_refLock);
    ++m_refCount;
}

// Gives up one reference. The lock is left before deleteLater(), and the deletion itself waits for
// the event loop, so a caller further up the stack can still finish with its members.
void StudentChannel::decRef()
{
    bool doomed = false;
    {
        QMutexLocker lock(&m_refLock);
        doomed = --m_refCount <= 0;
    }
    if (doomed)
        deleteLater();
}

// A result of 0 means the socket took the bytes into its buffer, not that the device has them.
// Takes m_sendLock itself, so it must not be called with that lock held.
int StudentChannel::sendPacket(quint16 command, const QByteArray& payload)
{
    QMutexLocker lock(&m_sendLock);
    if (m_shutDown || !m_socket)
        return -1;
    const QByteArray bytes = frame(command, payload);
    if (m_socket->write(bytes) != bytes.size())
        return -1;
    // write() on this socket only buffers, so a device that stops reading shows up as a growing
    // backlog and not as a failed write.
    if (m_socket->bytesToWrite() > m_server.config().maxSendBacklogBytes) {
        _CmdServerLog::log(3, "Student device does not read; %lld bytes unsent, connection dropped!",
                           qint64(m_socket->bytesToWrite()));
        // The disconnection reaches socketDisconnected() through the event
        // loop, which ends the channel.
        m_dropped = true;
        m_socket->abort();
        return -1;
    }
    return 0;
}

void StudentChannel::admireStudent(uint count)
{
    QByteArray payload;
    appendU32(payload, count);
    sendPacket(KIRU_CLASS_CMD_ADMIRE, payload);
}

void StudentChannel::allowStudentPush()
{
    QByteArray payload;
    appendU32(payload, 1);
    sendPacket(KIRU_CLASS_CMD_S_PUSH_PERMISSION, payload);
}

void StudentChannel::disallowStudentPush()
{
    QByteArray payload;
    appendU32(payload, 0);
    sendPacket(KIRU_CLASS_CMD_S_PUSH_PERMISSION, payload);
}

// The first call does the work and m_shutDown turns later ones away, so the decRef() at the end
// runs once, matching the reference from construction.
void StudentChannel::shutdownAndSelfDestruct(bool quiet)
{
    bool checkOutPending = false;
    {
        QMutexLocker lock(&m_sendLock);
        if (m_shutDown)
            return;
        // Set under the send lock before the socket goes, so that sendPacket() refuses from here
        // on.
        m_shutDown = true;
        // A held password reply is given up with the connection; its timer must not fire into a
        // closed channel.
        m_holdTimer.stop();
        if (m_socket)
            closeSocket();
        // A device may send its check-out and close at once, and the disconnection can then arrive
        // while the check-out still waits in the queue. The scan has to come before the queue is
        // cleared.
        for (const ClassPacket& packet : std::as_const(m_queue))
            if (packet.command == KIRU_CLASS_CMD_CHECK_OUT && packet.kind == ClassFrameReader::Kind::Complete)
                checkOutPending = true;
        m_queue.clear();
        m_queuedBytes = 0;
    }
    // The server is called after the send lock is released: its reports
    // reach the class views, whose reactions may send on other channels.
    if (!quiet) {
        // Only an admitted device can check out; before that m_studentId is no admitted id and
        // there is nothing to report.
        if (checkOutPending && m_state == STATE_CHECKED_IN)
            m_server.studentCheckedOut(m_studentId);
        m_server.channelDisconnected(this);
    }
    // Callers may still be running in this object, for instance handleMessageQueue(), which holds
    // a reference of its own for that reason.
    decRef();
}

// Called with m_sendLock held, since it clears the pointer sendPacket() uses. The socket is cut
// loose from the channel and from then on looks after its own deletion, because it may need to
// outlive the channel to send its last bytes.
void StudentChannel::closeSocket()
{
    QTcpSocket* socket = m_socket;
    m_socket = nullptr;
    // Without this the socket's own closing would come back to the channel as a new disconnection
    // or read.
    socket->disconnect(this);
    socket->setParent(nullptr);
    if (m_dropped || socket->state() != QAbstractSocket::ConnectedState) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    // What was written (a last reply) still reaches the device: the socket
    // closes once it is sent, or after a short grace. Unread input is
    // dropped first, so that closing does not reset the connection.
    connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
    // The socket is the timer's context object, so if it closes and is deleted earlier the timer
    // goes with it and the lambda never sees a dead pointer.
    QTimer::singleShot(CloseGraceMs, socket, [socket] {
        socket->abort();
        socket->deleteLater();
    });
    socket->readAll();
    // Closes only after the pending writes are out, unlike abort(), which throws them away.
    socket->disconnectFromHost();
}

void StudentChannel::socketDisconnected()
{
    shutdownAndSelfDestruct(false);
}

// Runs on new data, from the constructor and at the end of handleMessageQueue(). It only fills the
// queue and never handles a packet itself.
void StudentChannel::readyToRead()
{
    if (m_shutDown || !m_socket)
        return;
    QList<ClassFrameReader::Frame> frames;
    char piece[ReadPiece];
    // Reading pauses while the handled-later queue is full; handling the
    // queue reads again.
    while (m_queuedBytes < m_server.config().maxQueuedBytes && m_socket->bytesAvailable() > 0) {
        // The queue limit is tested between pieces, so it can be passed by the frames that one
        // piece completes. With 40000 bytes waiting and room in the queue, the reads are 16384,
        // 16384 and 7232 bytes.
        const qint64 got = m_socket->read(piece, sizeof piece);
        if (got <= 0)
            break;
        const ClassFrameReader::Status status = m_reader.feed(piece, got, frames);
        {
            QMutexLocker lock(&m_sendLock);
            for (ClassFrameReader::Frame& f : frames) {
                // The header is counted too, so that frames without payload also fill the queue.
                // The size must be taken before the payload is moved away on the next line, and
                // handleMessageQueue() subtracts the same sum.
                m_queuedBytes += f.payload.size() + HeaderSize;
                m_queue.append(ClassPacket{f.command, std::move(f.payload), f.kind, f.length});
            }
        }
        frames.clear();
        // Frames completed before the oversized one are already queued at this point, but the
        // shutdown clears them unhandled.
        if (status == ClassFrameReader::Status::Oversized) {
            _CmdServerLog::log(2, "Oversized frame before check-in, connection closed!");
            shutdownAndSelfDestruct(false);
            return;
        }
    }
    // One pending signal is enough for any number of frames, since the handler empties the queue.
    // If the channel is paused when it arrives, the packets stay queued until the pause ends.
    if (!m_queue.isEmpty() && !m_handlePosted) {
        m_handlePosted = true;
        emit msgIncomed();
    }
}

// Handles packets until the queue is empty, the channel ends or a handler pauses it. Besides the
// signal, sendDelayedReply() and pictureDecoded() call it to carry on after a pause.
void StudentChannel::handleMessageQueue()
{
    // Cleared first, so that frames read from here on can post the next round.
    m_handlePosted = false;
    // A handler may shut the channel down and so drop the construction reference; this one keeps
    // the object until the loop is left.
    incRef();
    // Both conditions are tested before each packet because the previous one may have changed
    // them.
    while (!m_shutDown && !paused()) {
        ClassPacket packet;
        {
            // The lock covers only the removal. Handlers send replies, and sendPacket() takes the
            // same lock.
            QMutexLocker lock(&m_sendLock);
            if (m_queue.isEmpty())
                break;
            packet = m_queue.takeFirst();
            m_queuedBytes -= packet.payload.size() + HeaderSize;
        }
        handleOneMessage(packet);
    }
    // readyRead() is not repeated for bytes that already sit in the socket, so a connection whose
    // reading stopped at a full queue would stay silent without this call. Frames found here are
    // handled in a new round from the event loop.
    if (!m_shutDown && !paused())
        readyToRead();
    decRef();
}

// For the states before check-in only: m_state is the index into a table of three texts. The line
// passed in comes from the caller, so the log tells which branch refused the command.
void StudentChannel::violation(quint16 command, int line)
{
    static const char* const formats[] = {"Illegal msgID[%04X] at STATE_INIT!", "Illegal msgID[%04X] at STATE_HELLOED!",
                                          "Illegal msgID[%04X] at STATE_PASSWD_CHECKED!"};
    _CmdServerLog::log(2, formats[m_state], unsigned(command));
    _CmdServerLog::log(2, "At %s, %s, line %d", SourceFile, HandleSignature, line);
    shutdownAndSelfDestruct(false);
}

// Before check-in each state accepts only its own commands, and anything else ends the connection.
// After check-in an unknown command is merely logged, and the connection stays.
void StudentChannel::handleOneMessage(const ClassPacket& packet)
{
    const quint16 command = packet.command;
    const bool unknown = packet.kind == ClassFrameReader::Kind::Unknown;
    switch (m_state) {
    case STATE_INIT:
        if (command != KIRU_CLASS_CMD_HELLO || unknown)
            return violation(command, __LINE__);
        // The reply with the refusal has already been written, and the shutdown lets it reach the
        // device before the socket closes.
        if (handleHello(packet) < 0)
            return shutdownAndSelfDestruct(false);
        // A class without a password skips STATE_HELLOED, so check-in is the next step at once.
        m_state = m_server.classPassword().isEmpty() ? STATE_PASSWD_CHECKED : STATE_HELLOED;
        return;
    case STATE_HELLOED:
        if (command != KIRU_CLASS_CMD_PASSWORD_CHECK || unknown)
            return violation(command, __LINE__);
        handlePasswdChk(packet);
        return;
    case STATE_PASSWD_CHECKED:
        if (command == KIRU_CLASS_CMD_CHECK_IN && !unknown) {
            // A refused check-in leaves the state as it is, so the device may try again on the
            // same connection, for instance with another id.
            if (handleCheckIn(packet) >= 0) {
                m_state = STATE_CHECKED_IN;
                // Switched at admission and not when the bytes arrive: whatever was read before
                // this point went through the reader in its earlier mode.
                m_reader.setCheckedIn(true);
            }
            return;
        }
        // A repeated check, or one sent to a class without a password, is answered like the first.
        // Even a refusal does not take the state back.
        if (command == KIRU_CLASS_CMD_PASSWORD_CHECK && !unknown) {
            handlePasswdChk(packet);
            return;
        }
        return violation(command, __LINE__);
    default:
        break;
    }

    // Anything from an admitted device counts as a sign of life, including frames that are skipped
    // or unknown below.
    m_idleTicks = 0;
    if (packet.kind == ClassFrameReader::Kind::Oversized) {
        _CmdServerLog::log(3, "Message ID 0x%04X of %u bytes is over its limit, skipped!", unsigned(command),
                           packet.length);
        return;
    }
    switch (command) {
    case KIRU_CLASS_CMD_CHECK_OUT:
        // The check-out is reported before the shutdown reports the end of the channel.
        m_server.studentCheckedOut(m_studentId);
        shutdownAndSelfDestruct(false);
        return;
    case KIRU_CLASS_CMD_PING:
        return handleSPing(packet);
    case KIRU_CLASS_CMD_FETCH_T_IMG_CHUNK:
        return handleGetTPushChunk(packet);
    case KIRU_CLASS_CMD_CHK_LAST_T_IMG_ID:
        return handleChkLastTeacherImgId();
    case KIRU_CLASS_CMD_T_IMG_RESEND_REQUEST:
        m_server.resendTeacherPushImg(this);
        return;
    case KIRU_CLASS_CMD_S_IMG_PUSH_INDICATION:
        return handleSImagePushIndication(packet);
    case KIRU_CLASS_CMD_HEAD_IMG_PUSH_INDICATION:
        return handleHeadImagePushIndication(packet);
    case KIRU_CLASS_CMD_S_IMG_CHUNK:
        return handleSImageChunk(packet);
    default:
        // Hello, password check and check-in again after check-in are
        // unknown here as well.
        _CmdServerLog::log(3, "Unknown message ID 0x%04X!", unsigned(command));
        return;
    }
}

// The payload is a list of 32-bit versions the device can speak, and one match is enough. A rest
// of fewer than 4 bytes is ignored: 10 bytes give the versions at 0 and 4. An empty list is
// refused. The reply goes out in either case, so a refused device still learns the server's
// version.
int StudentChannel::handleHello(const ClassPacket& packet)
{
    int result = -1;
    for (qsizetype at = 0; at + 4 <= packet.payload.size(); at += 4)
        if (readU32(packet.payload, at) == ProtocolVersion)
            result = int(ProtocolVersion);
    QByteArray reply;
    appendI32(reply, result);
    appendI32(reply, int(ProtocolVersion));
    appendU32(reply, m_server.classPassword().isEmpty() ? 0 : 1);
    reply.append(m_server.classText());
    reply.append('\0');
    sendPacket(KIRU_CLASS_CMD_HELLO_REPLY, reply);
    return result == int(ProtocolVersion) ? 0 : -1;
}

// Judges the proof and answers now or after the verdict's delay. A class without a password
// accepts without looking at the payload.
int StudentChannel::handlePasswdChk(const ClassPacket& packet)
{
    int result = 0;
    int delayMs = 0;
    if (!m_server.classPassword().isEmpty()) {
        // A short payload is only logged here; it still goes on to checkPassword(), which gives
        // the verdict.
        if (packet.payload.size() < PasswordCheckSize)
            _CmdServerLog::log(3, "The length for KIRU_CLASS_CMD_PASSWORD_CHECK packet is too short (lenghth = %d)!",
                               int(packet.payload.size()));
        // The refusal count lives in the channel because it belongs to this connection and has to
        // last from one check to the next.
        const PasswordGuard::Verdict verdict = m_server.checkPassword(packet.payload, m_peer, m_passwordRefusals);
        result = verdict.result;
        delayMs = verdict.delayMs;
    }
    // Changes before a held reply is sent. That is not visible to the device, as no further packet
    // is handled until the reply is out.
    if (result >= 0 && m_state == STATE_HELLOED)
        m_state = STATE_PASSWD_CHECKED;
    QByteArray reply;
    appendI32(reply, result);
    if (delayMs <= 0) {
        sendPacket(KIRU_CLASS_CMD_PASSWORD_CHECK_REPLY, reply);
    } else {
        // The same bytes, later; nothing else is handled meanwhile.
        m_heldCommand = KIRU_CLASS_CMD_PASSWORD_CHECK_REPLY;
        m_heldReply = reply;
        // The running timer makes paused() true, which stops the queue after this packet. One held
        // reply is therefore enough: a second check cannot be handled before this one is answered.
        m_holdTimer.start(delayMs);
    }
    return result;
}

// The single-shot timer is no longer active when it fires, so paused() is false again unless a
// decode runs, and the queue can move on.
void StudentChannel::sendDelayedReply()
{
    if (m_shutDown)
        return;
    sendPacket(m_heldCommand, m_heldReply);
    m_heldReply.clear();
    // Signals that arrived during the delay found the channel paused and did nothing, so the
    // waiting packets need this call.
    handleMessageQueue();
}

// Admits the device under the id in its payload. The order of the messages is fixed: the check-in
// reply, the push permission, any praise, and only then the report to the server.
int StudentChannel::handleCheckIn(const ClassPacket& packet)
{
    const QByteArray& payload = packet.payload;
    int result = -1;
    QString id;
    if (payload.size() < CheckInMinPayload) {
        _CmdServerLog::log(3, "The length for KIRU_CLASS_CMD_CHECK_IN packet is too short (lenghth = %d)!",
                           int(payload.size()));
    } else {
        // The id starts behind the fixed part and ends at the first zero byte, or at the end of
        // the payload if there is none.
        qsizetype end = payload.indexOf('\0', CheckInMinPayload);
        if (end < 0)
            end = payload.size();
        const QByteArray raw = payload.mid(CheckInMinPayload, end - CheckInMinPayload);
        QStringDecoder decoder(QStringDecoder::Utf8);
        const QString text = decoder.decode(raw);
        // The limit counts the raw UTF-8 bytes, not the characters: an id of 10 two-byte letters
        // counts as 20.
        if (raw.size() > MaxStudentIdBytes || decoder.hasError())
            _CmdServerLog::log(3, "Check-in with a student id of %d bytes that is too long or not UTF-8!",
                               int(raw.size()));
        else if (!text.isEmpty())
            id = text.toLower();
        // An unreadable or empty id keeps the result at -1 but leaves `id` empty, and that is how
        // the code below tells it from an id the server refused.
        if (!id.isEmpty())
            result = m_server.reserveStudentCheckIn(id, this);
    }
    // The device gets its own payload back with the first 4 bytes replaced by the result. A
    // payload of 3 bytes cannot hold the result, so its reply is just the 4 result bytes.
    QByteArray reply = payload;
    if (reply.size() < 4)
        reply = QByteArray(4, '\0');
    const QByteArray resultBytes = [&] {
        QByteArray b;
        appendI32(b, result);
        return b;
    }();
    reply.replace(0, 4, resultBytes);
    sendPacket(KIRU_CLASS_CMD_CHECK_IN_REPLY, reply);
    // -1 for a readable id: not a member (or the server is closing, which
    // the server does not report).
    if (result == -1 && !id.isEmpty())
        m_server.studentRefused(id);
    if (result < 0)
        return result;

    // Set only once the server has accepted the id; the picture handlers and the shutdown rely on
    // it.
    m_studentId = id;
    QByteArray permission;
    // Both the class-wide flag and the refusal list decide, as they do for
    // the announcements this permission is about.
    appendU32(permission, m_server.studentsMayPush() && m_server.checkStudentPush(id) ? 1 : 0);
    sendPacket(KIRU_CLASS_CMD_S_PUSH_PERMISSION, permission);
    if (const uint praised = m_server.praiseCount(id); praised != 0)
        admireStudent(praised);
    m_server.studentCheckedIn(id);
    return result;
}

void StudentChannel::handleSPing(const ClassPacket& packet)
{
    // As with the other short packets of an admitted device, there is a log line but no answer,
    // and the connection goes on.
    if (packet.payload.size() < PingMinPayload) {
        _CmdServerLog::log(3, "The length for KIRU_CLASS_CMD_PING packet is too short (lenghth = %d)!",
                           int(packet.payload.size()));
        return;
    }
    sendPacket(KIRU_CLASS_CMD_PING_REPLY, packet.payload);
}

// The request holds the picture id at byte 0 and the chunk number at byte 4. A refusal repeats
// both behind the error code, so the device can tell which request failed.
void StudentChannel::handleGetTPushChunk(const ClassPacket& packet)
{
    if (packet.payload.size() < FetchMinPayload) {
        _CmdServerLog::log(3, "The length for KIRU_CLASS_CMD_FETCH_T_IMG_CHUNK packet is too short (lenghth = %d)!",
                           int(packet.payload.size()));
        return;
    }
    const quint32 imageId = readU32(packet.payload, 0);
    const quint16 chunk = readU16(packet.payload, 4);
    QByteArray out;
    const int result = m_server.getChunkPayload(imageId, chunk, out);
    if (result == 0) {
        sendPacket(KIRU_CLASS_CMD_T_IMG_CHUNK_DATA, out);
        return;
    }
    QByteArray refusal;
    appendI32(refusal, result);
    appendU32(refusal, imageId);
    appendU16(refusal, chunk);
    sendPacket(KIRU_CLASS_CMD_T_IMG_CHUNK_ERROR, refusal);
}

void StudentChannel::handleChkLastTeacherImgId()
{
    const ClassCmdServer::TeacherImageInfo info = m_server.currentTeacherImage();
    QByteArray reply;
    // Size 0 stands for no current picture. Both replies are 16 bytes long: the code and 12 zero
    // bytes here, or 4 + 4 + 4 + 2 + 2 below.
    if (info.size == 0) {
        appendI32(reply, -1);
        reply.append(QByteArray(12, '\0'));
    } else {
        appendI32(reply, 0);
        appendU32(reply, info.imageId);
        appendU32(reply, info.size);
        appendU16(reply, TeacherChunkSize);
        appendU16(reply, info.format);
    }
    sendPacket(KIRU_CLASS_CMD_CHK_LAST_T_IMG_ID_REPLY, reply);
}

// Starts the reassembly of a picture. Success is not answered; the device hears only of errors.
void StudentChannel::handleSImagePushIndication(const ClassPacket& packet)
{
    const QByteArray& p = packet.payload;
    if (p.size() < ImageIndicationMinPayload) {
        _CmdServerLog::log(3,
                           "The length for KIRU_CLASS_CMD_S_IMG_PUSH_INDICATION packet is too short (lenghth = %d)!",
                           int(p.size()));
        return;
    }
    const quint32 imageId = readU32(p, 0);
    // Asked again for each announcement, because the permission sent at check-in may have changed
    // since.
    if (!m_server.studentsMayPush() || !m_server.checkStudentPush(m_studentId))
        return _respSImgError(SImgPushForbidden, imageId, 0xFFFF);
    int result = 0;
    {
        // The lock covers the reassembly blocks only and is released before an error is sent.
        QMutexLocker lock(&m_refLock);
        result = m_images.announcePicture(imageId, readU32(p, 4), readU16(p, 8), readU16(p, 10));
    }
    if (result < 0)
        _respSImgError(result, imageId, 0xFFFF);
}

// Takes the same path as a pushed picture but with the face's scale and position, and without
// asking for the push permission. The assembler keeps head shots in a block of their own, so one
// can be under way beside a picture.
void StudentChannel::handleHeadImagePushIndication(const ClassPacket& packet)
{
    const QByteArray& p = packet.payload;
    if (p.size() < HeadIndicationMinPayload) {
        _CmdServerLog::log(
            3, "The length for KIRU_CLASS_CMD_HEAD_IMG_PUSH_INDICATION packet is too short (lenghth = %d)!",
            int(p.size()));
        return;
    }
    const quint32 imageId = readU32(p, 0);
    int result = 0;
    {
        QMutexLocker lock(&m_refLock);
        result = m_images.announceHeadShot(imageId, readU32(p, 4), readU32(p, 8), readU16(p, 12), readU16(p, 14),
                                           readU16(p, 16), readU16(p, 18));
    }
    if (result < 0)
        _respSImgError(result, imageId, 0xFFFF);
}

void StudentChannel::handleSImageChunk(const ClassPacket& packet)
{
    const QByteArray& p = packet.payload;
    if (p.size() < ChunkMinPayload) {
        _CmdServerLog::log(3, "The length for KIRU_CLASS_CMD_S_IMG_CHUNK packet is too short (lenghth = %d)!",
                           int(p.size()));
        return;
    }
    const quint32 imageId = readU32(p, 0);
    const quint16 index = readU16(p, 4);
    const quint16 length = quint16(p.size() - ChunkMinPayload);
    StudentImageAssembler::ChunkResult result;
    {
        QMutexLocker lock(&m_refLock);
        result = m_images.addChunk(imageId, index, p.constData() + ChunkMinPayload, length);
    }
    // A refused chunk changes nothing in the block. If chunk 3 is due and 5 arrives, the device
    // gets an error, and chunk 3 is still accepted afterwards.
    if (result.error < 0)
        return _respSImgError(result.error, imageId, 0xFFFF);
    if (!result.complete)
        return;
    // The reference keeps the channel alive until the result is back; the
    // channel handles nothing else meanwhile.
    incRef();
    // Makes paused() true, so the loop in handleMessageQueue() stops after this packet until
    // pictureDecoded() clears it.
    m_decoding = true;
    auto job = std::make_shared<DecodeJob>();
    // The job now carries the picture's share of the budget as well; the assembler has let go of
    // it, so pictureDecoded() must return it.
    job->result = std::move(result);
    m_budget->queueDecode([this, job] { startDecode(job); });
}

// Called by the budget when a decode slot is free. Whichever way it goes, pictureDecoded() must
// follow once, since the share, the slot and the reference are given back there.
void StudentChannel::startDecode(const std::shared_ptr<DecodeJob>& job)
{
    if (m_shutDown) {
        // Gone while it waited: nothing to decode. Ended on the event loop,
        // not inside the budget's own call.
        QMetaObject::invokeMethod(this, [this, job] { pictureDecoded(job); }, Qt::QueuedConnection);
        return;
    }
    // The limits are read here, before the worker starts, so that the worker handles only the job
    // and plain numbers. A fitPixels of 0 means no further shrinking, which is the case for
    // pictures other than head shots.
    const qint64 maxPixels = m_images.limits().maxDecodedPixels;
    const qint64 fitPixels = job->result.headShot ? m_server.config().maxHeadShotPixels : 0;
    QThreadPool::globalInstance()->start([this, job, maxPixels, fitPixels] {
        job->decoded = StudentImageAssembler::decode(job->result.data, job->result.format, maxPixels, fitPixels);
        // Frees the encoded bytes on the worker, before the result waits its turn in the event
        // loop.
        job->result.data = QByteArray();
        QMetaObject::invokeMethod(this, [this, job] { pictureDecoded(job); }, Qt::QueuedConnection);
    });
}

// Reports the picture if the channel still lives, then settles its accounts in any case. Skipping
// that part after a shutdown would keep budget and slot from the rest of the class.
void StudentChannel::pictureDecoded(const std::shared_ptr<DecodeJob>& job)
{
    m_decoding = false;
    const StudentImageAssembler::ChunkResult& result = job->result;
    if (!m_shutDown) {
        const QImage& image = job->decoded.image;
        // A null image stands for all refusals of decode(), such as an unreadable header or too
        // many pixels.
        if (image.isNull()) {
            _CmdServerLog::log(3, "Cannot decode image data sucessfully, student image ID = %u!", result.imageId);
            _respSImgError(ClassProtocol::SImgUndecodable, result.imageId, 0xFFFF);
        } else if (result.headShot) {
            // The scale grows as the picture shrinks: a scale of 100 for a source 4000 pixels
            // wide, decoded to 1000, becomes 400.
            const uint faceScale = StudentImageAssembler::scaledFaceScale(
                result.faceScale, job->decoded.sourceSize.width(), image.width());
            m_server.studentHeadImgReceived(m_studentId, image, faceScale, result.faceLeft, result.faceTop);
        } else {
            m_server.studentPushImgReceived(m_studentId, image);
        }
    }
    // The picture has been handed on (the class view saves it at once):
    // its share and its slot go to the next picture.
    job->decoded = StudentImageAssembler::Decoded();
    m_budget->release(result.reservedBytes);
    m_budget->decodeFinished();
#ifdef __GLIBC__
    // The last picture of a burst is handled: what the pictures freed goes
    // back to the system, so that the teacher's memory returns to its level
    // before the burst (glibc keeps freed heap memory otherwise).
    if (m_budget->reservedBytes() == 0 && m_budget->runningDecodes() == 0)
        malloc_trim(0);
#endif
    // Tested anew, as the reports above call into the server and the channel may have ended
    // meanwhile.
    if (!m_shutDown)
        handleMessageQueue();
    // Gives back the reference taken in handleSImageChunk().
    decRef();
}

void StudentChannel::addPictureIdleCheck(int stallChecks)
{
    // No chunk is handled during a decode, so another unfinished picture would age through no
    // fault of the device.
    if (m_decoding)
        return;
    QMutexLocker lock(&m_refLock);
    // The device is not told of a dropped picture; it learns of it when its next chunk is answered
    // with SImgUnknownImage.
    m_images.addIdleCheck(stallChecks);
}

// Callers pass 0xFFFF as the chunk, even for a refused chunk, so the error refers to the picture
// as a whole.
void StudentChannel::_respSImgError(int error, uint imageId, ushort chunk)
{
    QByteArray payload;
    appendI32(payload, error);
    appendU32(payload, imageId);
    appendU16(payload, chunk);
    sendPacket(KIRU_CLASS_CMD_S_IMG_ERROR, payload);
}
