#pragma once

#include "RecorderProtocol.h"
#include "ScreenTypes.h"
#include "ServiceHandler.h"

#include <QElapsedTimer>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QTimer>

#include <memory>

class PipeWireStream;
class PortalScreenCast;
class ScreenFrameSource;
class VelorDataManager;
class VelorRecordingIntf;

namespace KiruTrellis {
class LocalServer;
}

// The recorder program's service (0x8003): keeps the state of the camera
// recording that Corvik2 reports (start, pause, resume, stop) with its
// elapsed time, makes screen recordings on request, answers the record
// status, and tells every connected program of each change. On a Wayland
// session the screen comes from the desktop portal's screen cast: the movie
// starts with the cast's first picture, and a cast that cannot start is told
// (ScreenRecordingFailed) with nothing written.
class RecorderService : public QObject, public KiruTrellis::ServiceHandler
{
    Q_OBJECT
public:
    // Screens are grabbed this often for a screen recording.
    static constexpr int ScreenFrameRate = 15;
    // A screen cast whose first picture has not come by then has failed.
    static constexpr int FirstCastFrameMs = 10000;
    // Another wait for the first picture (tests).
    void setFirstCastFrameWait(int ms) { firstCastFrame.setInterval(ms); }

    // `backend`: how the screen is read (the session's by default).
    explicit RecorderService(KiruTrellis::LocalServer* server, QObject* parent = nullptr);
    RecorderService(KiruTrellis::LocalServer* server, ScreenBackend backend, QObject* parent = nullptr);
    ~RecorderService() override;

    quint16 serviceId() const override { return RecorderProtocol::Service; }
    QList<quint16> versions() const override { return {RecorderProtocol::Version}; }
    bool handleRequest(KiruTrellis::ServerSession* session, quint16 message, const QByteArray& payload,
                       quint32* result, QByteArray* reply) override;

    bool isBusy() const { return screenRecording() || visionRecording; }
    // A screen cast is being opened (the portal's dialog may be showing).
    bool castPending() const { return cast != nullptr && !screenSource; }
    bool screenRecording() const;
    RecorderProtocol::RecordStatus status() const;
    // Ends a screen recording still running (the program is closing).
    void finishAll();

signals:
    // Something started or stopped; the program's idle end is re-armed.
    void busyChanged(bool busy);
    // An event sent to every connected program (also without a server).
    void announced(quint16 event, const QByteArray& payload);

private:
    int startScreenRecording(const QRect& area);
    QString stopScreenRecording();
    void announce(quint16 event, const QByteArray& payload);
    void screenRecordingFailed(long code);
    struct PendingMovie
    {
        QString path;
        int quality = 0;
        QString microphone;
    };
    bool startEngine(const QRect& sourceArea, const PendingMovie& movie);
    void beginScreenCast(const PendingMovie& movie);
    void castOpened(int fd, quint32 node, QSize size);
    void castStarted();
    void castFailed(ScreenError error, const QString& detail);
    void endCast();

    KiruTrellis::LocalServer* server;
    std::unique_ptr<VelorDataManager> broker;
    VelorRecordingIntf* engine;
    std::unique_ptr<ScreenFrameSource> screenSource;
    ScreenBackend backend;
    std::unique_ptr<PortalScreenCast> cast;
    std::unique_ptr<PipeWireStream> castStream;
    PendingMovie castMovie;
    QTimer firstCastFrame;
    bool visionRecording = false;
    bool visionPaused = false;
    QElapsedTimer visionClock;
    qint64 visionPausedMs = 0;
    qint64 visionPauseStart = -1;
};
