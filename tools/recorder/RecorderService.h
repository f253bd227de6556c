#pragma once

#include "RecorderProtocol.h"
#include "ServiceHandler.h"

#include <QElapsedTimer>
#include <QObject>
#include <QRect>

#include <memory>

class ScreenFrameSource;
class VelorDataManager;
class VelorRecordingIntf;

namespace KiruTrellis {
class LocalServer;
}

// The recorder program's service (0x8003): keeps the state of the camera
// recording that Corvik2 reports (start, pause, resume, stop) with its
// elapsed time, makes screen recordings on request, answers the record
// status, and tells every connected program of each change.
class RecorderService : public QObject, public KiruTrellis::ServiceHandler
{
    Q_OBJECT
public:
    // Screens are grabbed this often for a screen recording.
    static constexpr int ScreenFrameRate = 15;

    explicit RecorderService(KiruTrellis::LocalServer* server, QObject* parent = nullptr);
    ~RecorderService() override;

    quint16 serviceId() const override { return RecorderProtocol::Service; }
    QList<quint16> versions() const override { return {RecorderProtocol::Version}; }
    bool handleRequest(KiruTrellis::ServerSession* session, quint16 message, const QByteArray& payload,
                       quint32* result, QByteArray* reply) override;

    bool isBusy() const { return screenRecording() || visionRecording; }
    bool screenRecording() const;
    RecorderProtocol::RecordStatus status() const;
    // Ends a screen recording still running (the program is closing).
    void finishAll();

signals:
    // Something started or stopped; the program's idle end is re-armed.
    void busyChanged(bool busy);

private:
    int startScreenRecording(const QRect& area);
    QString stopScreenRecording();
    void announce(quint16 event, const QByteArray& payload);
    void screenRecordingFailed(long code);

    KiruTrellis::LocalServer* server;
    std::unique_ptr<VelorDataManager> broker;
    VelorRecordingIntf* engine;
    std::unique_ptr<ScreenFrameSource> screenSource;
    bool visionRecording = false;
    bool visionPaused = false;
    QElapsedTimer visionClock;
    qint64 visionPausedMs = 0;
    qint64 visionPauseStart = -1;
};
