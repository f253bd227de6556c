#pragma once
// The teacher's side of one student device's connection: reads frames,
// handles them one by one by the connection state, answers on the same
// socket, reassembles the pictures the student pushes and reports
// admissions, check-outs, pictures and its own end to the command server.
//
// Lifetime: reference counted (1 at construction). The server brackets
// every call it makes outside its own lock with incRef()/decRef(); the
// channel is deleted later, on the event loop, when the count reaches 0.
// Everything runs on the GUI thread.

#include "ClassFrameReader.h"
#include "StudentImageAssembler.h"
#include "StudentPictureBudget.h"

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QTimer>

class ClassCmdServer;
class QTcpSocket;

// One received command.
struct ClassPacket
{
    quint16 command = 0;
    QByteArray payload;
    ClassFrameReader::Kind kind = ClassFrameReader::Kind::Complete;
    quint32 length = 0;
};

class StudentChannel : public QObject
{
    Q_OBJECT
public:
    // Takes ownership of the socket and reads what has already arrived.
    StudentChannel(ClassCmdServer& server, QTcpSocket* socket);
    ~StudentChannel() override;

    void incRef();
    void decRef();

    // Writes one frame; 0, or -1 when the socket refused the bytes. A device
    // whose unsent bytes pass the server's backlog limit is disconnected.
    int sendPacket(quint16 command, const QByteArray& payload = QByteArray());
    void admireStudent(uint count);
    void allowStudentPush();
    void disallowStudentPush();

    // Ends the channel: closes the socket, drops unhandled packets (a
    // check-out among them is still reported unless quiet) and, unless
    // quiet, tells the server. Later calls do nothing.
    void shutdownAndSelfDestruct(bool quiet);

    int state() const { return m_state; }
    // The admitted id, lower-cased; empty before check-in.
    QString studentId() const { return m_studentId; }
    QHostAddress peerAddress() const { return m_peer; }
    bool isShutDown() const { return m_shutDown; }

    // Alive checks since the last message (checked in) or since the
    // connection came (not checked in); the server counts them. While the
    // channel waits for its picture's decode it reads nothing, so the wait
    // does not count: the device is not silent, the class is busy.
    int addIdleTick() { return m_decoding ? m_idleTicks : ++m_idleTicks; }
    int addWaitTick() { return ++m_waitTicks; }
    // One alive check for the unfinished pictures (stalled ones are
    // dropped); not while the channel waits for a decode.
    void addPictureIdleCheck(int stallChecks);

signals:
    void msgIncomed();

private slots:
    void socketDisconnected();
    void readyToRead();
    void handleMessageQueue();

private:
    void handleOneMessage(const ClassPacket& packet);
    void violation(quint16 command, int line);
    int handleHello(const ClassPacket& packet);
    int handlePasswdChk(const ClassPacket& packet);
    int handleCheckIn(const ClassPacket& packet);
    void handleSPing(const ClassPacket& packet);
    void handleGetTPushChunk(const ClassPacket& packet);
    void handleChkLastTeacherImgId();
    void handleSImagePushIndication(const ClassPacket& packet);
    void handleHeadImagePushIndication(const ClassPacket& packet);
    void handleSImageChunk(const ClassPacket& packet);
    void _respSImgError(int error, uint imageId, ushort chunk);
    void sendDelayedReply();
    void closeSocket();
    // A finished picture waits for a decode slot of the class, decodes on a
    // worker thread and comes back here; the shared pieces are dropped as
    // soon as they are no longer needed.
    struct DecodeJob
    {
        StudentImageAssembler::ChunkResult result;
        StudentImageAssembler::Decoded decoded;
    };
    void startDecode(const std::shared_ptr<DecodeJob>& job);
    void pictureDecoded(const std::shared_ptr<DecodeJob>& job);
    // Handling waits for a held reply or a picture being decoded.
    bool paused() const { return m_holdTimer.isActive() || m_decoding; }

    // Guards socket writes and the message queue.
    QMutex m_sendLock;
    ClassCmdServer& m_server;
    QTcpSocket* m_socket = nullptr;
    QHostAddress m_peer;
    ClassFrameReader m_reader;
    QList<ClassPacket> m_queue;
    qint64 m_queuedBytes = 0;
    bool m_handlePosted = false;
    int m_state = 0;
    QString m_studentId;
    int m_idleTicks = 0;
    int m_waitTicks = 0;
    int m_passwordRefusals = 0;
    bool m_shutDown = false;
    // The device stopped reading: its connection is cut, not closed politely.
    bool m_dropped = false;

    // A password reply held back after repeated refusals; handling of the
    // queue waits with it so that replies keep their order.
    QTimer m_holdTimer;
    quint16 m_heldCommand = 0;
    QByteArray m_heldReply;
    // A finished picture is decoded on a worker thread; the channel handles
    // nothing else meanwhile, so replies and reports keep their order.
    bool m_decoding = false;

    // Guards the reference count and the reassembly blocks.
    QMutex m_refLock;
    int m_refCount = 1;
    // Shared with the server and every channel; outlives them all while a
    // decode still runs.
    std::shared_ptr<StudentPictureBudget> m_budget;
    StudentImageAssembler m_images;
};
