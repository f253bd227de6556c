/*
 * Paces a recording with a timer and leaves the encoding to a second thread. Each tick() takes the
 * microphone's sound and, when a frame is due, a picture, and queues them; encodeLoop() hands them
 * to the writer in that order. `queueLock` guards the queue with its counter and end flag, `lock`
 * guards the statistics and the capture, and the encoder reports back through atomics. The writer
 * is opened before the encoder thread starts and finished after it is joined.
 */
#include "RecordingWorker.h"

#include "AudioCapture.h"
#include "RecordingFrameSourceIntf.h"
#include "RecordingLog.h"

#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>

#include <vector>

RecordingWorker::RecordingWorker() = default;

// The thread has to be joined before the members it uses go away, and before finish() touches the
// writer.
RecordingWorker::~RecordingWorker()
{
    stopEncoder();
    if (writer.isOpen())
        writer.finish();
}

RecResult RecordingWorker::begin(RecordingFrameSourceIntf* frameSource, const RecordingSetting& newSetting,
                                 std::shared_ptr<AudioCapture> microphone)
{
    source = frameSource;
    setting = newSetting;
    MovWriter::Config config;
    config.path = setting.outputPath();
    config.size = setting.desRect().size();
    config.frameRate = setting.frameRate();
    if (microphone) {
        const QAudioFormat format = microphone->format();
        // A microphone without a usable format gives a movie without sound rather than a refusal.
        config.audio = format.sampleRate() > 0 && format.channelCount() > 0;
        config.sampleRate = format.sampleRate();
        config.channels = format.channelCount();
    }
    const RecResult opened = writer.open(config);
    if (opened != RecordingCode::Ok)
        return opened;
    startEncoder();
    {
        QMutexLocker guard(&lock);
        capture = config.audio ? std::move(microphone) : nullptr;
        stats = {};
        stats.hasAudio = config.audio;
        failure = RecordingCode::Ok;
    }
    mutedFlag = setting.isMute();
    pausedNs = 0;
    // -1 means not paused; otherwise the clock time at which the pause began.
    pauseStartNs = -1;
    nextFrame = 0;
    lastPicture = QImage();
    stopped = false;
    // Made on the first begin() and reused. At 30 frames a second it fires every 500 / 30 = 16 ms;
    // a rate of 0 never gets here, since open() refuses it.
    if (!ticker) {
        ticker = new QTimer(this);
        ticker->setTimerType(Qt::PreciseTimer);
        connect(ticker, &QTimer::timeout, this, &RecordingWorker::tick);
    }
    // Twice a frame time, so that no frame time is missed by a late tick.
    ticker->start(qMax(1, 500 / setting.frameRate()));
    clock.start();
    fileCheck.start();
    // Takes frame 0 at once instead of waiting for the timer.
    tick();
    return RecordingCode::Ok;
}

// Ends an earlier thread first, because assigning to a std::thread that is still joinable
// terminates the program.
void RecordingWorker::startEncoder()
{
    stopEncoder();
    {
        std::lock_guard guard(queueLock);
        queue.clear();
        queuedPictures = 0;
        finishing = false;
    }
    encodeFailure = RecordingCode::Ok;
    movieBytes = writer.bytesWritten();
    encoder = std::thread([this] { encodeLoop(); });
}

// Lets the encoder write what is queued, then ends its thread.
void RecordingWorker::stopEncoder()
{
    if (!encoder.joinable())
        return;
    {
        std::lock_guard guard(queueLock);
        finishing = true;
    }
    queueWake.notify_all();
    encoder.join();
}

// Runs on the encoder thread. It returns only when `finishing` is set and the queue is empty, so
// everything queued before stopEncoder() is still handled. Encoding happens outside `queueLock`,
// so a slow picture does not hold up tick().
void RecordingWorker::encodeLoop()
{
    for (;;) {
        Queued next;
        {
            std::unique_lock guard(queueLock);
            queueWake.wait(guard, [this] { return finishing || !queue.empty(); });
            if (queue.empty())
                return;
            next = std::move(queue.front());
            queue.pop_front();
            if (!next.sound)
                --queuedPictures;
        }
        // Keeps emptying the queue after a failure, so the first error stays in place and the
        // thread can still end.
        if (encodeFailure.load() != RecordingCode::Ok)
            continue; // the recording has failed: what waits is let go
        // An empty array stands for silence and is passed as null.
        const RecResult rc = next.sound
            ? writer.writeAudio(next.samples.isEmpty() ? nullptr : reinterpret_cast<const qint16*>(next.samples.constData()),
                                next.sampleFrames)
            : writer.writeVideo(next.picture, next.index);
        movieBytes = writer.bytesWritten();
        if (rc != RecordingCode::Ok) {
            encodeFailure = rc;
            continue;
        }
        if (!next.sound) {
            QMutexLocker guard(&lock);
            ++stats.framesWritten;
        }
    }
}

// Sound is queued without a limit, unlike pictures, since a lost piece would shift all that
// follows. Empty `samples` with a positive `frames` means silence.
void RecordingWorker::enqueueSound(QByteArray samples, qint64 frames)
{
    if (frames <= 0)
        return;
    {
        std::lock_guard guard(queueLock);
        Queued sound;
        sound.sound = true;
        sound.samples = std::move(samples);
        sound.sampleFrames = frames;
        queue.push_back(std::move(sound));
    }
    queueWake.notify_one();
}

// Recording time without the pauses, a running one included: at 10 s on the clock, with 2 s paused
// earlier and a pause begun at 9 s, it is 7 s. It stands still during a pause.
qint64 RecordingWorker::activeNanoseconds() const
{
    const qint64 now = clock.nsecsElapsed();
    const qint64 paused = pausedNs + (pauseStartNs >= 0 ? now - pauseStartNs : 0);
    return now - paused;
}

// Asking for the state already in force changes nothing, so a repeated call does not restart the
// pause.
void RecordingWorker::setPaused(bool paused)
{
    if (stopped)
        return;
    const qint64 now = clock.nsecsElapsed();
    if (paused && pauseStartNs < 0) {
        pauseStartNs = now;
    } else if (!paused && pauseStartNs >= 0) {
        pausedNs += now - pauseStartNs;
        pauseStartNs = -1;
    }
}

// Ignored for a movie opened without sound, because its tracks are fixed by then. The new
// microphone must deliver the channel count and rate the movie was opened with.
void RecordingWorker::replaceCapture(std::shared_ptr<AudioCapture> microphone)
{
    QMutexLocker guard(&lock);
    if (stats.hasAudio)
        capture = std::move(microphone);
}

VelorRecordingIntf::Statistics RecordingWorker::statistics() const
{
    QMutexLocker guard(&lock);
    return stats;
}

// Only the first failure counts. `stopped` is set before the signal goes out, so later ticks do
// nothing; the file stays open until end().
void RecordingWorker::fail(RecResult code)
{
    if (stopped)
        return;
    stopped = true;
    ticker->stop();
    {
        QMutexLocker guard(&lock);
        failure = code;
    }
    _RecordingLog::log(2, "recording stopped by error %ld", code);
    emit failed(code);
}

void RecordingWorker::writeAudio(qint64 activeNs)
{
    std::shared_ptr<AudioCapture> microphone;
    bool hasAudio = false;
    {
        QMutexLocker guard(&lock);
        // The copied pointer keeps the capture alive if replaceCapture() swaps it meanwhile.
        microphone = capture;
        hasAudio = stats.hasAudio;
    }
    if (!hasAudio)
        return;
    const int channels = qMax(1, microphone ? microphone->format().channelCount() : 1);
    const int rate = microphone ? microphone->format().sampleRate() : 48000;
    const bool paused = pauseStartNs >= 0;
    QByteArray taken;
    // Read even during a pause, so that old sound does not turn up after it.
    if (microphone)
        taken = microphone->readAll();
    if (paused)
        return; // what was said during the pause is not kept
    qint64 written = 0;
    {
        QMutexLocker guard(&lock);
        written = stats.audioSamplesWritten;
    }
    const qint64 frameBytes = qint64(channels) * qint64(sizeof(qint16));
    // Whole frames only: 4096 bytes of two-channel sound make 1024 frames of 4 bytes.
    qint64 frames = taken.size() / frameBytes;
    if (microphone && microphone->isOpen()) {
        taken.truncate(qsizetype(frames * frameBytes));
        // Muting drops the samples but keeps their count, so the sound track stays as long as it
        // would have been.
        enqueueSound(mutedFlag ? QByteArray() : std::move(taken), frames);
    } else {
        // No microphone any more: silence keeps the sound with the pictures.
        const qint64 due = activeNs * rate / 1000000000;
        // Fills up to the present: after 2 s at 48000 a second 96000 frames are due, so with 95000
        // written 1000 follow.
        frames = qMax<qint64>(0, due - written);
        enqueueSound(QByteArray(), frames);
    }
    QMutexLocker guard(&lock);
    stats.audioSamplesWritten += frames;
}

void RecordingWorker::tick()
{
    if (stopped)
        return;
    // The encoder thread only stores its error; it is reported from here, on the timer's side.
    if (const RecResult encoded = encodeFailure.load(); encoded != RecordingCode::Ok) {
        fail(encoded);
        return;
    }
    const qint64 activeNs = activeNanoseconds();
    writeAudio(activeNs);
    if (stopped)
        return;
    if (pauseStartNs < 0) {
        const qint64 due = activeNs * setting.frameRate() / 1000000000;
        // The timer runs faster than the frame rate, so many ticks find the current frame already
        // taken.
        if (due >= nextFrame) {
            QImage picture = source ? source->getFrame() : QImage();
            if (picture.isNull())
                picture = lastPicture;
            if (picture.isNull()) {
                // Nothing from the source yet: black, so the movie keeps time.
                picture = QImage(setting.desRect().size(), QImage::Format_RGB32);
                picture.fill(Qt::black);
            }
            lastPicture = picture;
            bool queued = false;
            {
                std::lock_guard guard(queueLock);
                // When the encoder falls behind, new pictures are dropped here instead of filling
                // the memory.
                if (queuedPictures < MaxQueuedFrames) {
                    Queued frame;
                    frame.picture = picture;
                    // The index comes from the clock, not from a count, so dropped frames do not
                    // speed the movie up.
                    frame.index = due;
                    queue.push_back(std::move(frame));
                    ++queuedPictures;
                    queued = true;
                }
            }
            if (queued)
                queueWake.notify_one();
            {
                QMutexLocker guard(&lock);
                // With frame 10 expected and 12 due, 10 and 11 count as dropped, and 12 as well if
                // the queue was full.
                stats.framesDropped += due - nextFrame + (queued ? 0 : 1);
            }
            nextFrame = due + 1;
        }
    }
    if (movieBytes.load() > RecordingCode::MaxMovieBytes) {
        fail(RecordingCode::MaximumSize);
        return;
    }
    // A file deleted while open can still be written without an error, so its presence is checked
    // from time to time.
    if (fileCheck.elapsed() >= FileCheckMs) {
        fileCheck.restart();
        const QFileInfo file(setting.outputPath());
        if (!file.exists())
            fail(file.absoluteDir().exists() ? RecordingCode::AccessDenied : RecordingCode::FolderMissing);
    }
}

// Queues the last sound, lets the encoder write out the queue, and only then finishes the file. An
// error of the recording takes precedence over one from finishing. `path` is filled even after a
// failure, and left empty if no movie was open.
RecResult RecordingWorker::end(QString* path)
{
    if (ticker)
        ticker->stop();
    const bool wasOpen = writer.isOpen();
    if (!stopped)
        writeAudio(activeNanoseconds());
    stopped = true;
    stopEncoder();
    // Picks up an error the encoder met after the last tick.
    if (failure == RecordingCode::Ok && encodeFailure.load() != RecordingCode::Ok) {
        QMutexLocker guard(&lock);
        failure = encodeFailure.load();
    }
    const RecResult finished = writer.finish();
    if (path)
        *path = wasOpen ? setting.outputPath() : QString();
    QMutexLocker guard(&lock);
    capture.reset();
    source = nullptr;
    return failure != RecordingCode::Ok ? failure : finished;
}
