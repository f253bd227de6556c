#pragma once
// The recording engine's thread: takes a picture from the frame source at
// every frame time, samples from the microphone, and writes them. Frame
// numbers follow the clock less the paused time, so a movie plays at the
// speed it was recorded. Pictures wait in a short queue for a thread of
// their own that scales and encodes them (the sound goes the same way, in
// order), so a slow frame (the first key frame, a busy computer) does not
// hold up the taking of the next; a frame
// time that passes without a picture taken, or whose picture finds the
// queue full (the encoder fell behind), is counted as dropped.

#include "MovWriter.h"
#include "RecordingSetting.h"
#include "VelorRecordingIntf.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QObject>
#include <QTimer>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

class AudioCapture;
class RecordingFrameSourceIntf;

class RecordingWorker : public QObject
{
    Q_OBJECT
public:
    // How often the output file is looked for (a removed folder ends the
    // recording: the movie could not be kept).
    static constexpr int FileCheckMs = 1000;
    // Pictures that may wait for the encoder (half a second at 30 frames a
    // second).
    static constexpr size_t MaxQueuedFrames = 15;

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
    void startEncoder();
    void stopEncoder();
    void encodeLoop();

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

    // The encoder thread and the pictures waiting for it.
    // A picture, or sound (samples; none: silence) for the same writer.
    struct Queued
    {
        QImage picture;
        qint64 index = 0;
        bool sound = false;
        QByteArray samples;
        qint64 sampleFrames = 0;
    };
    void enqueueSound(QByteArray samples, qint64 frames);
    std::thread encoder;
    std::mutex queueLock;
    std::condition_variable queueWake;
    std::deque<Queued> queue;
    size_t queuedPictures = 0;
    bool finishing = false;
    // The first error of the encoder thread; the worker's tick reports it.
    std::atomic<RecResult> encodeFailure{0};
    // The movie's size so far, as the encoder thread last saw it.
    std::atomic<qint64> movieBytes{0};

    mutable QMutex lock; // guards capture and stats
    std::shared_ptr<AudioCapture> capture;
    VelorRecordingIntf::Statistics stats;
    RecResult failure = RecordingCode::Ok;
};
