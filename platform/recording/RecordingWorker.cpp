#include "RecordingWorker.h"

#include "AudioCapture.h"
#include "RecordingFrameSourceIntf.h"
#include "RecordingLog.h"

#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>

#include <vector>

RecordingWorker::RecordingWorker() = default;

RecordingWorker::~RecordingWorker()
{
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
        config.audio = format.sampleRate() > 0 && format.channelCount() > 0;
        config.sampleRate = format.sampleRate();
        config.channels = format.channelCount();
    }
    const RecResult opened = writer.open(config);
    if (opened != RecordingCode::Ok)
        return opened;
    {
        QMutexLocker guard(&lock);
        capture = config.audio ? std::move(microphone) : nullptr;
        stats = {};
        stats.hasAudio = config.audio;
        failure = RecordingCode::Ok;
    }
    mutedFlag = setting.isMute();
    pausedNs = 0;
    pauseStartNs = -1;
    nextFrame = 0;
    lastPicture = QImage();
    stopped = false;
    if (!ticker) {
        ticker = new QTimer(this);
        ticker->setTimerType(Qt::PreciseTimer);
        connect(ticker, &QTimer::timeout, this, &RecordingWorker::tick);
    }
    // Twice a frame time, so that no frame time is missed by a late tick.
    ticker->start(qMax(1, 500 / setting.frameRate()));
    clock.start();
    fileCheck.start();
    tick();
    return RecordingCode::Ok;
}

qint64 RecordingWorker::activeNanoseconds() const
{
    const qint64 now = clock.nsecsElapsed();
    const qint64 paused = pausedNs + (pauseStartNs >= 0 ? now - pauseStartNs : 0);
    return now - paused;
}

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
        microphone = capture;
        hasAudio = stats.hasAudio;
    }
    if (!hasAudio)
        return;
    const int channels = qMax(1, microphone ? microphone->format().channelCount() : 1);
    const int rate = microphone ? microphone->format().sampleRate() : 48000;
    const bool paused = pauseStartNs >= 0;
    QByteArray taken;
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
    qint64 frames = taken.size() / frameBytes;
    RecResult rc = RecordingCode::Ok;
    if (microphone && microphone->isOpen()) {
        rc = writer.writeAudio(mutedFlag ? nullptr : reinterpret_cast<const qint16*>(taken.constData()), frames);
    } else {
        // No microphone any more: silence keeps the sound with the pictures.
        const qint64 due = activeNs * rate / 1000000000;
        frames = qMax<qint64>(0, due - written);
        rc = writer.writeAudio(nullptr, frames);
    }
    {
        QMutexLocker guard(&lock);
        stats.audioSamplesWritten += frames;
    }
    if (rc != RecordingCode::Ok)
        fail(rc);
}

void RecordingWorker::tick()
{
    if (stopped)
        return;
    const qint64 activeNs = activeNanoseconds();
    writeAudio(activeNs);
    if (stopped)
        return;
    if (pauseStartNs < 0) {
        const qint64 due = activeNs * setting.frameRate() / 1000000000;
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
            const RecResult rc = writer.writeVideo(picture, due);
            {
                QMutexLocker guard(&lock);
                stats.framesDropped += due - nextFrame;
                ++stats.framesWritten;
            }
            nextFrame = due + 1;
            if (rc != RecordingCode::Ok) {
                fail(rc);
                return;
            }
        }
    }
    if (writer.bytesWritten() > RecordingCode::MaxMovieBytes) {
        fail(RecordingCode::MaximumSize);
        return;
    }
    if (fileCheck.elapsed() >= FileCheckMs) {
        fileCheck.restart();
        const QFileInfo file(setting.outputPath());
        if (!file.exists())
            fail(file.absoluteDir().exists() ? RecordingCode::AccessDenied : RecordingCode::FolderMissing);
    }
}

RecResult RecordingWorker::end(QString* path)
{
    if (ticker)
        ticker->stop();
    const bool wasOpen = writer.isOpen();
    if (!stopped)
        writeAudio(activeNanoseconds());
    stopped = true;
    const RecResult finished = writer.finish();
    if (path)
        *path = wasOpen ? setting.outputPath() : QString();
    QMutexLocker guard(&lock);
    capture.reset();
    source = nullptr;
    return failure != RecordingCode::Ok ? failure : finished;
}
