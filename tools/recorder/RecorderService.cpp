/*
 * Answers the recorder's requests and keeps two recordings apart: the camera recording, of which
 * only state and elapsed time are held here, and the screen recording, which the engine writes. A
 * screen request goes through startScreenRecording. Direct grabs reach startEngine at once, while
 * the portal way runs beginScreenCast, castOpened and castStarted before startEngine gets its
 * first picture. Endings meet in stopScreenRecording and endCast, which release the engine's
 * source and the cast in a fixed order. Changes of state are told through announce, and
 * busyChanged follows each start or stop.
 */
#include "RecorderService.h"

#include "CaptureFile.h"
#include "LocalServer.h"
#include "ModuleLog.h"
#include "PipeWireStream.h"
#include "PortalRequest.h"
#include "PortalScreenCast.h"
#include "RecordingSetting.h"
#include "ScreenFrameSource.h"
#include "ServiceWire.h"
#include "VelorDataManager.h"
#include "VelorRecordingIntf.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

using namespace RecorderProtocol;

namespace {
// Gives ModuleLog the name under which this service's lines are logged.
struct RecorderLogTag
{
    static constexpr const char* name = "VelorRecorder/service";
};
using _RecorderLog = ModuleLog<RecorderLogTag>;
// These travel in the reply's payload. A refused start is still a request answered with
// Result::Ok, while BadPayload is kept for payloads that cannot be used.
constexpr int StartedOk = 0;
constexpr int StartRefused = 1;
}

RecorderService::RecorderService(KiruTrellis::LocalServer* localServer, QObject* parent)
    : RecorderService(localServer, currentScreenBackend(), parent)
{
}

RecorderService::RecorderService(KiruTrellis::LocalServer* localServer, ScreenBackend screenBackend,
                                 QObject* parent)
    : QObject(parent)
    , server(localServer)
    , broker(std::make_unique<VelorDataManager>(QString()))
    , engine(VelorRecordingIntf::create())
    , backend(screenBackend)
{
    // An engine error takes the same way out as a stop request, so the source and the cast are let
    // go then too.
    connect(engine, &VelorRecordingIntf::error, this, &RecorderService::screenRecordingFailed);
    firstCastFrame.setSingleShot(true);
    firstCastFrame.setInterval(FirstCastFrameMs);
    connect(&firstCastFrame, &QTimer::timeout, this, [this] {
        // A stream the compositor agreed a format on did open: its pictures
        // are what never came (seen with KWin on a machine without a GPU).
        if (castStream && castStream->formatAgreed())
            castFailed(ScreenError::NoFrame, QStringLiteral("the stream opened but no picture came through it"));
        else
            castFailed(ScreenError::NoPipeWire, QStringLiteral("the screen cast's stream never opened"));
    });
}

RecorderService::~RecorderService()
{
    // The recording must end before the engine is released, as stopScreenRecording still calls the
    // engine. It also announces, so the server, which is not owned, must outlive this service.
    finishAll();
    engine->release();
}

bool RecorderService::screenRecording() const
{
    // A cast counts from the moment the portal is asked, before the engine runs. This keeps a
    // second start from replacing a cast whose dialog is still open.
    return engine->isRecording() || cast != nullptr;
}

RecordStatus RecorderService::status() const
{
    RecordStatus s;
    s.busyOne = screenRecording();
    s.paused = visionPaused;
    s.visionRecording = visionRecording;
    if (visionRecording) {
        const qint64 now = visionClock.elapsed();
        // A pause still running is counted up to now, so the time stands still while paused. With
        // now at 3,800,000 ms and 75,000 ms paused, total is 3725 seconds: 1 hour, 2 minutes, 5
        // seconds.
        const qint64 paused = visionPausedMs + (visionPauseStart >= 0 ? now - visionPauseStart : 0);
        const qint64 total = qMax<qint64>(0, now - paused) / 1000;
        s.hours = int(total / 3600);
        s.minutes = int(total / 60 % 60);
        s.seconds = int(total % 60);
    }
    return s;
}

void RecorderService::announce(quint16 event, const QByteArray& payload)
{
    // The signal goes out even when there is no server to broadcast through.
    emit announced(event, payload);
    if (server)
        server->broadcastEvent(Service, event, payload);
}

bool RecorderService::handleRequest(KiruTrellis::ServerSession*, quint16 message, const QByteArray& payload,
                                    quint32* result, QByteArray* reply)
{
    *result = KiruTrellis::Result::Ok;
    switch (message) {
    case LoadRecordStatus:
        *reply = encodeStatus(status());
        return true;
    case StartFullScreenRecording: {
        // Without a primary screen the start is refused.
        const QScreen* screen = QGuiApplication::primaryScreen();
        *reply = encodeInt(screen ? startScreenRecording(screen->geometry()) : StartRefused);
        return true;
    }
    case StartMultiScreenRecording: {
        int x = 0, y = 0, w = 0, h = 0;
        // An area without width or height counts as a bad payload and never reaches
        // startScreenRecording.
        if (!decodeScreenArea(payload, &x, &y, &w, &h) || w <= 0 || h <= 0) {
            *result = KiruTrellis::Result::BadPayload;
            return true;
        }
        *reply = encodeInt(startScreenRecording(QRect(x, y, w, h)));
        return true;
    }
    case StopFullScreenRecording:
        *reply = encodeString(stopScreenRecording());
        return true;
    case StartVisionRecording:
        // A start while already recording begins the time again from zero. A visionPauseStart of
        // -1 means that no pause is running.
        visionRecording = true;
        visionPaused = false;
        visionPausedMs = 0;
        visionPauseStart = -1;
        visionClock.start();
        announce(RecordingStatus, encodeBool(true));
        emit busyChanged(isBusy());
        *reply = encodeInt(StartedOk);
        return true;
    case StopVisionRecording: {
        QString path;
        // A payload that cannot be decoded leaves the recording as it was.
        if (!decodeString(payload, &path)) {
            *result = KiruTrellis::Result::BadPayload;
            return true;
        }
        // Remembered before the flags are cleared, so that a stop with nothing running answers Ok
        // without announcing an end.
        const bool was = visionRecording;
        visionRecording = false;
        visionPaused = false;
        if (was) {
            announce(RecordingStatus, encodeBool(false));
            announce(StoppedTimer, encodeBool(false));
        }
        emit busyChanged(isBusy());
        *reply = encodeInt(StartedOk);
        return true;
    }
    case PauseVisionRecording:
    case ResumeVisionRecording: {
        const bool pause = message == PauseVisionRecording;
        // Only a real change counts: a repeated pause would otherwise move visionPauseStart
        // forward and lose the time already paused.
        if (visionRecording && pause != visionPaused) {
            const qint64 now = visionClock.elapsed();
            if (pause)
                visionPauseStart = now;
            else if (visionPauseStart >= 0) {
                // A pause at 10,000 ms resumed at 14,000 ms adds 4,000 ms, which status() takes
                // off the elapsed time.
                visionPausedMs += now - visionPauseStart;
                visionPauseStart = -1;
            }
            visionPaused = pause;
            announce(PauseStatus, encodeBool(pause));
        }
        *reply = encodeInt(StartedOk);
        return true;
    }
    default:
        // False marks a message this service does not know; no reply is written.
        return false;
    }
}

int RecorderService::startScreenRecording(const QRect& area)
{
    // Checked before any setting is read, since a running recording owns screenSource and
    // castMovie.
    if (screenRecording() || area.isEmpty())
        return StartRefused;
    QString prefix;
    QString folder;
    VelorDataManager::RECORD_QUALITY quality = VelorDataManager::RECORD_QUALITY_HIGH;
    bool openAfter = false;
    int suffixStyle = 0;
    QString microphone;
    int extra = 0;
    broker->getVisionRecordData(prefix, folder, quality, openAfter, suffixStyle, microphone, extra);
    if (folder.isEmpty())
        return StartRefused;
    if (!QFileInfo::exists(folder))
        QDir().mkpath(folder);
    const QString name = CaptureFile::captureFileName(broker->getCurVisionRecordName(QStringLiteral("mov")));
    const QString wanted = QDir(folder).filePath(name.isEmpty() ? QStringLiteral("Screen.mov") : name);
    QString path = wanted;
    // A file already there is not written over: numbered candidates are tried, from 1 up to 9999,
    // until a free name is found.
    for (int n = 1; QFileInfo::exists(path) && n < 10000; ++n)
        path = CaptureFile::uniqueCandidate(wanted, n);

    const PendingMovie movie{path, int(quality), microphone};
    if (backend == ScreenBackend::Portal) {
        // The portal casts the whole screen it was told (or the teacher
        // chose); the movie starts with its first picture.
        beginScreenCast(movie);
        // Here Ok means only that the portal is being asked. The outcome comes later, as events.
        return StartedOk;
    }
    // The source is started first, so that a picture has been tried for before the engine asks for
    // one. If the engine refuses, startEngine drops the source again.
    screenSource = std::make_unique<ScreenFrameSource>(area, ScreenFrameRate);
    screenSource->start();
    if (!startEngine(area, movie))
        return StartRefused;
    return StartedOk;
}

// Needs screenSource to be set. On refusal it resets the source and announces nothing, leaving any
// cast for the caller to end.
bool RecorderService::startEngine(const QRect& sourceArea, const PendingMovie& movie)
{
    RecordingSetting setting;
    // The frames hold just the recorded area, so its place on the desktop is dropped: 800x600 at
    // 1920,0 becomes 800x600 at 0,0. The encoded size below is worked out from this rectangle, so
    // it has to be set first.
    setting.setSrcRect(QRect(QPoint(0, 0), sourceArea.size()));
    setting.setDesRect(QRect(QPoint(0, 0), RecordingSetting::encodedSizeFor(setting.sourceRect(), movie.quality)));
    setting.setOutputPath(movie.path);
    setting.setInAudioSource(movie.microphone);
    setting.setFrameRate(ScreenFrameRate);
    // With no audio device found, the movie is made without sound.
    setting.setMute(engine->audioDeviceCount() == 0);
    const RecResult started = engine->startRecording(screenSource.get(), &setting);
    if (started != RecordingCode::Ok) {
        _RecorderLog::log(2, "screen recording refused: %ld", started);
        screenSource.reset();
        return false;
    }
    _RecorderLog::log(4, "screen recording of %dx%d at %d,%d started", sourceArea.width(), sourceArea.height(),
                      sourceArea.x(), sourceArea.y());
    announce(ScreenRecordingStatus, encodeBool(true));
    announce(RecordingStatus, encodeBool(true));
    emit busyChanged(true);
    return true;
}

void RecorderService::beginScreenCast(const PendingMovie& movie)
{
    // Kept until castStarted, because the engine can start only when the first picture gives the
    // size.
    castMovie = movie;
    cast = std::make_unique<PortalScreenCast>(QDBusConnection::sessionBus());
    connect(cast.get(), &PortalScreenCast::failed, this, &RecorderService::castFailed);
    connect(cast.get(), &PortalScreenCast::closed, this,
            [this] { castFailed(ScreenError::StreamEnded, QStringLiteral("the portal closed the screen cast")); });
    // The token is stored through the broker and handed to open() at the next cast.
    connect(cast.get(), &PortalScreenCast::restoreTokenGiven, this,
            [this](const QString& token) { broker->setScreenCastRestoreToken(token); });
    connect(cast.get(), &PortalScreenCast::opened, this, &RecorderService::castOpened);
    int answerSeconds = PortalRequest::DefaultAnswerMs / 1000;
    broker->getDesktopPortalAnswerSeconds(answerSeconds);
    // The setting is in seconds, the cast takes milliseconds.
    cast->setAnswerTime(answerSeconds * 1000);
    QString token;
    broker->getScreenCastRestoreToken(token);
    // Told before open(), so that a failure signalled from inside open() cannot report the end
    // before the start.
    emit busyChanged(true);
    cast->open(token);
}

void RecorderService::castOpened(int fd, quint32 node, QSize size)
{
    _RecorderLog::log(4, "screen cast node %u (%dx%d) opened", node, size.width(), size.height());
    castStream = std::make_unique<PipeWireStream>();
    connect(castStream.get(), &PipeWireStream::started, this, &RecorderService::castStarted);
    connect(castStream.get(), &PipeWireStream::ended, this, [this](const QString& why) {
        // Before its first picture the stream never opened.
        castFailed(screenSource ? ScreenError::StreamEnded : ScreenError::NoPipeWire, why);
    });
    QString error;
    if (!castStream->open(fd, node, 1000 / ScreenFrameRate, &error)) {
        // castFailed has already let castStream go. Going on would start the timer and report a
        // second failure later.
        castFailed(ScreenError::NoPipeWire, error);
        return;
    }
    firstCastFrame.start();
}

void RecorderService::castStarted()
{
    firstCastFrame.stop();
    // Without a stream the cast has ended; with a source the engine has already been given its
    // pictures. Neither may start another recording.
    if (!castStream || screenSource)
        return;
    screenSource = std::make_unique<ScreenFrameSource>(castStream.get());
    if (!startEngine(QRect(QPoint(0, 0), castStream->latestFrame().size()), castMovie)) {
        // The engine refused, so the cast has no use left. RecordingStatus was not announced as
        // true, hence only the screen status is taken back.
        endCast();
        announce(ScreenRecordingStatus, encodeBool(false));
        emit busyChanged(isBusy());
    }
}

void RecorderService::castFailed(ScreenError error, const QString& detail)
{
    _RecorderLog::log(2, "screen cast failed (%s): %s", screenErrorName(error), qUtf8Printable(detail));
    const bool recording = engine->isRecording();
    // Stays the reason for errors that have no case below.
    int reason = FailurePortal;
    switch (error) {
    case ScreenError::NoPortal:
        reason = FailureNoPortal;
        break;
    case ScreenError::Cancelled:
        reason = FailureCancelled;
        break;
    case ScreenError::NoPipeWire:
        reason = FailureNoPipeWire;
        break;
    case ScreenError::StreamEnded:
        reason = FailureStreamEnded;
        break;
    case ScreenError::NoFrame:
        reason = FailureNoFrame;
        break;
    case ScreenError::NoAnswer:
        reason = FailureNoAnswer;
        break;
    default:
        break;
    }
    if (recording) {
        // The movie so far is finished and kept.
        stopScreenRecording();
    } else {
        endCast();
        announce(ScreenRecordingStatus, encodeBool(false));
        emit busyChanged(isBusy());
    }
    // Comes last, so that programs have already been told that the recording is over when they
    // learn why.
    announce(ScreenRecordingFailed, encodeInt(reason));
}

void RecorderService::endCast()
{
    firstCastFrame.stop();
    // The stream is read through the cast's remote: the stream goes first.
    screenSource.reset();
    // Both may be ending from one of their own signals: deleted once that
    // signal is done.
    if (castStream) {
        // Disconnected before closing, so that a signal sent by close() cannot lead back into
        // castFailed. release() empties the pointer at once, which makes screenRecording() right
        // for the busyChanged that follows.
        castStream->disconnect(this);
        castStream->close();
        castStream.release()->deleteLater();
    }
    if (cast) {
        cast->disconnect(this);
        cast->close();
        cast.release()->deleteLater();
    }
}

// Returns the movie's path, or an empty string when no movie was being written.
QString RecorderService::stopScreenRecording()
{
    if (!engine->isRecording()) {
        if (cast) {
            // Stopped while the portal was still asked: nothing was written.
            endCast();
            announce(ScreenRecordingStatus, encodeBool(false));
            emit busyChanged(isBusy());
        }
        return QString();
    }
    QString path;
    // The engine takes frames from screenSource on its own thread, so it must stop before the
    // source is destroyed.
    engine->stopRecording(path);
    if (screenSource)
        screenSource->stop();
    screenSource.reset();
    // For a grabbed recording there is no cast, and this merely stops an idle timer.
    endCast();
    announce(ScreenRecordingStatus, encodeBool(false));
    announce(RecordingStatus, encodeBool(false));
    emit busyChanged(isBusy());
    return path;
}

void RecorderService::screenRecordingFailed(long code)
{
    _RecorderLog::log(2, "screen recording stopped by error %ld", code);
    stopScreenRecording();
}

// May be called again, as the destructor does: with nothing running it changes and announces
// nothing.
void RecorderService::finishAll()
{
    stopScreenRecording();
}
