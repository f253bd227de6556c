/*
 * Turns method calls into encoded requests and incoming event messages into signals. A request is
 * encoded, sent with sendRequest and its reply decoded; those answered by an integer share
 * intRequest. Events enter at dispatchServiceMessage, which finds the handler for the id in a
 * static table that the first constructor fills. A handler that reads its payload acts only when
 * decoding succeeds, so a malformed event is dropped without a signal.
 */
#include "VelorRecorderProxy.h"

#include "ModuleLogs.h"
#include "PlatformUtils.h"
#include "ServiceWire.h"

using namespace RecorderProtocol;

VelorRecorderProxy::VelorRecorderProxy(QObject* parent)
    : KiruTrellis::BaseProxy(RecorderProtocol::Service, parent)
{
    QHash<quint16, Handler>& table = serverEvtHandlers();
    // The table holds member function pointers, not objects, so one filling serves later proxies
    // too. A new event needs an entry here as well as its handler, because an id missing from the
    // table is ignored.
    if (table.isEmpty()) {
        table.insert(ScreenRecordingStatus, &VelorRecorderProxy::screenRecordingStatusChanged);
        table.insert(RecordingStatus, &VelorRecorderProxy::recordingStatusChanged);
        table.insert(StoppedTimer, &VelorRecorderProxy::stopedTimer);
        table.insert(OpenUrl, &VelorRecorderProxy::openURLForVelorRecorder);
        table.insert(PauseStatus, &VelorRecorderProxy::recvPauseStatusChanged);
        table.insert(StopRecordingRequest, &VelorRecorderProxy::receiveStopRecRequest);
        table.insert(PauseRecordingRequest, &VelorRecorderProxy::recvPauseRecRequest);
        table.insert(ScreenRecordingFailed, &VelorRecorderProxy::recvScreenRecordingFailed);
    }
}

VelorRecorderProxy::~VelorRecorderProxy() = default;

QHash<quint16, VelorRecorderProxy::Handler>& VelorRecorderProxy::serverEvtHandlers()
{
    // Proxies are made in the GUI thread; the table is filled by the first.
    static QHash<quint16, Handler> table;
    // Being local to the function, the table is created on first use and lives until the process
    // ends.
    return table;
}

QList<quint16> VelorRecorderProxy::handledEvents()
{
    // Empty until a first proxy has been constructed, and in no particular order, since the keys
    // come from a hash.
    return serverEvtHandlers().keys();
}

QList<quint16> VelorRecorderProxy::getSupportedProtocolVersionList() const
{
    return {RecorderProtocol::Version};
}

void VelorRecorderProxy::dispatchServiceMessage(quint16 id, QByteArray payload)
{
    // value() returns null for an unknown id and, unlike operator[], adds no entry to the shared
    // table.
    const Handler handler = serverEvtHandlers().value(id, nullptr);
    if (handler)
        (this->*handler)(payload);
}

// The result -1 has three possible sources: a failed exchange, a reply that does not decode, or a
// program that answered -1. Callers cannot tell them apart.
int VelorRecorderProxy::intRequest(quint16 id, const QByteArray& payload)
{
    QByteArray reply;
    if (sendRequest(id, payload, &reply) != KiruTrellis::Result::Ok)
        return -1;
    int value = -1;
    return decodeInt(reply, &value) ? value : -1;
}

int VelorRecorderProxy::startFullScreenRecording()
{
    return intRequest(StartFullScreenRecording, QByteArray());
}

QString VelorRecorderProxy::stopFullScreenRecording(const QString& path, quint32* exchange)
{
    QByteArray reply;
    const quint32 result = sendRequest(StopFullScreenRecording, encodeString(path), &reply);
    // Set whether or not the exchange succeeded, so the caller can tell a failure from an Ok reply
    // without a movie; both return an empty path.
    if (exchange)
        *exchange = result;
    QString written;
    if (result == KiruTrellis::Result::Ok)
        decodeString(reply, &written);
    return written;
}

int VelorRecorderProxy::startMultiScreenRecording(int x, int y, int width, int height)
{
    return intRequest(StartMultiScreenRecording, encodeScreenArea(x, y, width, height));
}

int VelorRecorderProxy::startVisionRecording()
{
    return intRequest(StartVisionRecording, QByteArray());
}

int VelorRecorderProxy::stopRecording(const QString& path)
{
    return intRequest(StopVisionRecording, encodeString(path));
}

int VelorRecorderProxy::pauseRecording()
{
    return intRequest(PauseVisionRecording, QByteArray());
}

int VelorRecorderProxy::resumeRecording()
{
    return intRequest(ResumeVisionRecording, QByteArray());
}

bool VelorRecorderProxy::loadRecStatus(bool& busyOne, bool& busyTwo, bool& paused, bool& fourth, int& hours,
                                       int& minutes, int& seconds, bool& visionRecording)
{
    QByteArray reply;
    if (sendRequest(LoadRecordStatus, QByteArray(), &reply) != KiruTrellis::Result::Ok)
        return false;
    // Decoding goes into a local first, so a reply that fails to decode leaves the caller's
    // variables untouched instead of half written.
    RecordStatus status;
    if (!decodeStatus(reply, &status))
        return false;
    busyOne = status.busyOne;
    busyTwo = status.busyTwo;
    paused = status.paused;
    fourth = status.fourth;
    hours = status.hours;
    minutes = status.minutes;
    seconds = status.seconds;
    visionRecording = status.visionRecording;
    return true;
}

void VelorRecorderProxy::screenRecordingStatusChanged(const QByteArray& payload)
{
    // One event id carries both directions: true becomes the start signal and false the stop
    // signal.
    bool on = false;
    if (!decodeBool(payload, &on))
        return;
    if (on)
        emit emitScreenRecordingStart();
    else
        emit emitScreenRecordingStop();
}

void VelorRecorderProxy::recordingStatusChanged(const QByteArray& payload)
{
    bool on = false;
    if (decodeBool(payload, &on))
        emit emitRecordingStatusChanged(on);
}

void VelorRecorderProxy::stopedTimer(const QByteArray& payload)
{
    // Only a payload that decodes to false means the timer stopped; true is ignored. Starting from
    // true keeps an unset value from counting as a stop.
    bool running = true;
    if (decodeBool(payload, &running) && !running)
        emit emitStopedTimer();
}

void VelorRecorderProxy::openURLForVelorRecorder(const QByteArray& payload)
{
    QString path;
    if (!decodeString(payload, &path))
        return;
    // Only a movie of this user's that exists is handed to the player.
    if (isPlayableMovieFile(path))
        openWithDefaultViewer(path);
    else
        _visionWidgetLog::log(2, "The recorder named no playable movie to open.");
}

void VelorRecorderProxy::recvPauseStatusChanged(const QByteArray& payload)
{
    bool paused = false;
    if (decodeBool(payload, &paused))
        emit pauseStatusChanged(paused);
}

// The payload is not read, so the event's arrival alone is the request.
void VelorRecorderProxy::receiveStopRecRequest(const QByteArray&)
{
    emit stopRecRequest();
}

void VelorRecorderProxy::recvPauseRecRequest(const QByteArray& payload)
{
    bool paused = false;
    if (decodeBool(payload, &paused))
        emit pauseRecRequest(paused);
}

void VelorRecorderProxy::recvScreenRecordingFailed(const QByteArray& payload)
{
    // The initial 0 is not sent on when decoding fails; the decoded number is passed on without a
    // range check.
    int reason = 0;
    if (decodeInt(payload, &reason))
        emit screenRecordingFailed(reason);
}
