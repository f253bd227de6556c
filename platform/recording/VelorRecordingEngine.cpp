/*
 * Runs one recording at a time from the engine's thread and hands the real work to a worker that
 * lives in a second thread. Start, stop, pause and resume cross over as blocking calls, so each
 * returns with the worker's answer known; mute and statistics go straight to the worker. Errors
 * come back queued and are passed on only while a recording runs. The microphone is opened here,
 * shared with the worker, and looked at by a timer between start and stop.
 */
#include "VelorRecordingEngine.h"

#include "AudioCapture.h"
#include "RecordingLog.h"
#include "RecordingSetting.h"
#include "RecordingWorker.h"
#include "VelorAudioDeviceIntf.h"

#include <QCoreApplication>

VelorRecordingIntf* VelorRecordingIntf::create()
{
    return new VelorRecordingEngine;
}

VelorRecordingEngine::VelorRecordingEngine()
    : worker(new RecordingWorker)
{
    registerRecResultType();
    thread.setObjectName(QStringLiteral("recording"));
    // The worker has no parent, as moveToThread() requires; it is deleted in its own thread once
    // that thread finishes.
    worker->moveToThread(&thread);
    connect(&thread, &QThread::finished, worker, &QObject::deleteLater);
    // Errors are the worker's; they reach this thread queued, once per
    // recording.
    connect(worker, &RecordingWorker::failed, this, [this](RecResult code) {
        // A queued error can arrive after stopRecording() has returned; it is dropped here, as is
        // a second one for the same recording.
        if (!recording || errorReported)
            return;
        errorReported = true;
        emit error(code);
    }, Qt::QueuedConnection);
    thread.start();
    microphoneWatch.setInterval(MicrophoneWatchMs);
    connect(&microphoneWatch, &QTimer::timeout, this, &VelorRecordingEngine::watchMicrophone);
}

VelorRecordingEngine::~VelorRecordingEngine()
{
    // The order matters: stopRecording() needs the worker's event loop still running, so it comes
    // before quit(), and the audio service is let go only when the thread has ended.
    if (recording) {
        QString unused;
        stopRecording(unused);
    }
    thread.quit();
    thread.wait();
    if (audio)
        audio->release();
}

void VelorRecordingEngine::release()
{
    delete this;
}

VelorAudioDeviceIntf* VelorRecordingEngine::audioService() const
{
    // Asked for when first needed: the sound system is reached then, not
    // while the program starts.
    if (!audio && QCoreApplication::instance())
        audio = acquireAudioDeviceImpl();
    return audio;
}

int VelorRecordingEngine::audioDeviceCount() const
{
    VelorAudioDeviceIntf* service = audioService();
    return service ? int(service->getAudioSources().size()) : 0;
}

// With nothing set, the inputs are counted once and the answer is kept; later calls return it
// until setAudioEnable() puts another in its place.
bool VelorRecordingEngine::isAudioEnable() const
{
    if (!audioEnabled)
        audioEnabled = audioDeviceCount() > 0;
    return *audioEnabled;
}

std::shared_ptr<AudioCapture> VelorRecordingEngine::openMicrophone()
{
    // The count is asked for even when sound is enabled: setAudioEnable(true) says nothing about
    // inputs, and a count above 0 also proves that `audio` is not null for the call below.
    if (!isAudioEnable() || audioDeviceCount() == 0)
        return nullptr;
    return std::shared_ptr<AudioCapture>(audio->openCapture(microphoneId).release());
}

RecResult VelorRecordingEngine::startRecording(RecordingFrameSourceIntf* source, RecordingSetting* setting)
{
    if (recording)
        return RecordingCode::Busy;
    if (!setting || setting->outputPath().isEmpty() || setting->desRect().isEmpty())
        return RecordingCode::BadSetting;
    // A copy, so that the caller's setting is not needed after this call.
    RecordingSetting s = *setting;
    muted = s.isMute();
    microphoneId = s.inAudioSource();
    microphone = openMicrophone();
    RecResult result = RecordingCode::Ok;
    // The lambda may capture locals by reference because this thread waits until it has run.
    // Called from the worker's own thread, a blocking call would deadlock.
    QMetaObject::invokeMethod(
        worker, [&] { result = worker->begin(source, s, microphone); }, Qt::BlockingQueuedConnection);
    if (result != RecordingCode::Ok) {
        microphone.reset();
        _RecordingLog::log(2, "recording of \"%s\" refused: %ld", qPrintable(s.outputPath()), result);
        return result;
    }
    recording = true;
    paused = false;
    errorReported = false;
    microphoneWatch.start();
    return RecordingCode::Ok;
}

RecResult VelorRecordingEngine::stopRecording(QString& path)
{
    // Stopping when nothing records is no error: Ok, with an empty path.
    if (!recording) {
        path.clear();
        return RecordingCode::Ok;
    }
    microphoneWatch.stop();
    RecResult result = RecordingCode::Ok;
    QString written;
    QMetaObject::invokeMethod(
        worker, [&] { result = worker->end(&written); }, Qt::BlockingQueuedConnection);
    path = written;
    // The engine gives up its share of the capture only after end() has returned.
    microphone.reset();
    recording = false;
    paused = false;
    return result;
}

void VelorRecordingEngine::pauseRecording()
{
    if (!recording || paused)
        return;
    paused = true;
    QMetaObject::invokeMethod(worker, [this] { worker->setPaused(true); }, Qt::BlockingQueuedConnection);
}

void VelorRecordingEngine::resumeRecording()
{
    if (!recording || !paused)
        return;
    paused = false;
    QMetaObject::invokeMethod(worker, [this] { worker->setPaused(false); }, Qt::BlockingQueuedConnection);
}

void VelorRecordingEngine::setMute(bool on)
{
    muted = on;
    // No queued call is needed: the worker keeps this in an atomic flag.
    worker->setMuted(on);
}

void VelorRecordingEngine::setAudioEnable(bool enabled)
{
    audioEnabled = enabled;
}

VelorRecordingIntf::Statistics VelorRecordingEngine::statistics() const
{
    return worker->statistics();
}

void VelorRecordingEngine::watchMicrophone()
{
    // The recording's microphone went: the next one present takes over (the
    // audio service gives the first input for an identifier that is gone).
    if (!recording || !microphone || microphone->isOpen())
        return;
    // With no microphone to be had, the closed one stays in place and the next tick, a second
    // later, tries again.
    if (std::shared_ptr<AudioCapture> next = openMicrophone()) {
        microphone = next;
        worker->replaceCapture(next);
    }
}
