/*
 * Runs a LocalServer with one handler on its own thread while the test controls it from outside.
 * Requests arrive in Handler::handleRequest(), which logs them and answers from the replies set
 * beforehand; one mutex guards the log, those replies and the start-up flags. startListening() has
 * to return true before send() is used, because the server object exists only while run() is
 * active.
 */
#pragma once
// The recorder program's end of the link, played in the test on a thread of
// its own (a request blocks the page's thread until its reply): records every
// request with its payload bytes, answers with set replies, and sends events
// on demand.

#include "LocalServer.h"
#include "RecorderProtocol.h"
#include "ServerSession.h"
#include "ServiceHandler.h"
#include "ServiceWire.h"

#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QPair>
#include <QThread>
#include <QWaitCondition>

class RecorderTestServer : public QThread
{
public:
    struct Received
    {
        quint16 message = 0;
        QByteArray payload;
    };

    RecorderTestServer() = default;
    // Waiting here keeps the members alive until run() has left its event loop and destroyed the
    // server that uses them.
    ~RecorderTestServer() override
    {
        quit();
        wait();
    }

    // Blocks until run() has tried to listen and returns the outcome. The loop on decided covers
    // spurious wake-ups and a thread that was faster than this wait.
    bool startListening()
    {
        start();
        QMutexLocker guard(&mutex);
        while (!decided)
            condition.wait(&mutex);
        return listening;
    }

    QList<Received> received() const
    {
        QMutexLocker guard(&mutex);
        return log;
    }
    // Takes no lock itself: received() locks the mutex, which is not recursive, and returns a
    // copy.
    QList<quint16> messages() const
    {
        QList<quint16> ids;
        for (const Received& r : received())
            ids << r.message;
        return ids;
    }
    void clear()
    {
        QMutexLocker guard(&mutex);
        log.clear();
    }
    // The reply to the status request: its result code and the status.
    void setStatus(quint32 result, const RecorderProtocol::RecordStatus& status)
    {
        QMutexLocker guard(&mutex);
        statusResult = result;
        statusReply = status;
    }
    // The string the stop of a screen recording answers.
    void setScreenMovie(const QString& path)
    {
        QMutexLocker guard(&mutex);
        screenMovie = path;
    }
    // The broadcast runs on the server's thread, and this returns only when it is done. Calling it
    // from that thread would deadlock.
    void send(quint16 event, const QByteArray& payload)
    {
        QMetaObject::invokeMethod(
            server, [=, this] { server->broadcastEvent(RecorderProtocol::Service, event, payload); },
            Qt::BlockingQueuedConnection);
    }
    int sessions() const { return count.loadRelaxed(); }

protected:
    // Server and handler are created here so that they belong to this thread. The handler is
    // declared first and so outlives the server; service and session counter are connected before
    // listening starts.
    void run() override
    {
        Handler handler(this);
        KiruTrellis::LocalServer local(RecorderProtocol::ServerName);
        local.addService(&handler);
        QObject::connect(&local, &KiruTrellis::LocalServer::sessionCountChanged,
                         [this](int n) { count.storeRelaxed(n); });
        {
            QMutexLocker guard(&mutex);
            server = &local;
            listening = local.listen();
            decided = true;
            condition.wakeAll();
        }
        exec();
        server = nullptr;
    }

private:
    class Handler : public KiruTrellis::ServiceHandler
    {
    public:
        explicit Handler(RecorderTestServer* owner)
            : owner(owner)
        {
        }
        quint16 serviceId() const override { return RecorderProtocol::Service; }
        QList<quint16> versions() const override { return {RecorderProtocol::Version}; }
        bool handleRequest(KiruTrellis::ServerSession*, quint16 message, const QByteArray& payload,
                           quint32* result, QByteArray* reply) override
        {
            // The request is logged before the reply leaves, so once the page's call returns, the
            // test finds it in the log.
            QMutexLocker guard(&owner->mutex);
            owner->log.append({message, payload});
            *result = KiruTrellis::Result::Ok;
            switch (message) {
            case RecorderProtocol::LoadRecordStatus:
                *result = owner->statusResult;
                *reply = RecorderProtocol::encodeStatus(owner->statusReply);
                return true;
            case RecorderProtocol::StopFullScreenRecording:
                *reply = RecorderProtocol::encodeString(owner->screenMovie);
                return true;
            default:
                *reply = RecorderProtocol::encodeInt(0);
                return true;
            }
        }

    private:
        RecorderTestServer* owner;
    };

    mutable QMutex mutex;
    QWaitCondition condition;
    // Separates "not tried yet" from a failed listen(), which also leaves listening false.
    bool decided = false;
    bool listening = false;
    KiruTrellis::LocalServer* server = nullptr;
    QList<Received> log;
    quint32 statusResult = KiruTrellis::Result::Ok;
    RecorderProtocol::RecordStatus statusReply;
    QString screenMovie;
    QAtomicInt count;
};
