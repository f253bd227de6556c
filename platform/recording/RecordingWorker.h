#pragma once
// The recording engine's thread: takes a picture from the frame source at
// every frame time, samples from the microphone, and writes them. Frame
// numbers follow the clock less the paused time, so a movie plays at the
// speed it was recorded; a frame time that passes without a picture (the
// encoder fell behind) is counted as dropped.

#include "MovWriter.h"
#include "RecordingSetting.h"
#include "VelorRecordingIntf.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QObject>
#include <QTimer>

#include <atomic>
#include <memory>

class AudioCapture;
class RecordingFrameSourceIntf;

class RecordingWorker : public QObject
{
    Q_OBJECT
public:
    // How often the output file is looked for (a removed folder ends the
    // recording: the movie could not be kept).
    static constexpr int FileCheckMs = 1000;

    RecordingWorker();
    ~RecordingWorker() override;

    // Called in the worker's thread (blocking from the engine's).
    RecResult begin(RecordingFrameSourceIntf* source, const RecordingSetting& setting,
                    std::shared_ptr<AudioCapture> capture);
    RecResult end(QString* path);
    void setPaused(bool paused);

    // Any thread.
    void setMuted(bool muted) { mutedFlag = muted; }
    void replaceCapture(std::shared_ptr<AudioCapture> capture);
    VelorRecordingIntf::Statistics statistics() const;

signals:
    // A write failed; the recording waits for end().
    void failed(RecResult code);

private:
    void tick();
    void writeAudio(qint64 activeNs);
    void fail(RecResult code);
    qint64 activeNanoseconds() const;

    RecordingFrameSourceIntf* source = nullptr;
    RecordingSetting setting;
    MovWriter writer;
    QTimer* ticker = nullptr;
    QElapsedTimer clock;
    QElapsedTimer fileCheck;
    qint64 pausedNs = 0;
    qint64 pauseStartNs = -1;
    qint64 nextFrame = 0;
    QImage lastPicture;
    bool stopped = true;
    std::atomic_bool mutedFlag{false};

    mutable QMutex lock; // guards capture and stats
    std::shared_ptr<AudioCapture> capture;
    VelorRecordingIntf::Statistics stats;
    RecResult failure = RecordingCode::Ok;
};
