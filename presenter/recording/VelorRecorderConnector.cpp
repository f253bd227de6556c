/*
 * Carries requests down to the recorder program and its events back up. A request method hands its
 * arguments to the command proxy and returns an answer based on the proxy's, while an event
 * travels from a proxy signal to a signal of the connector, so owners can connect to this object
 * alone. The connector is also its own event listener: session callbacks arrive here, and a ready
 * or closed session leaves as serverReady or serverClosed. launchServer starts the link, and
 * serverReady tells when the session is up.
 */
#include "VelorRecorderConnector.h"

#include "ModuleLogs.h"
#include "PlatformUtils.h"
#include "RecorderProtocol.h"


VelorRecorderConnector::VelorRecorderConnector(const QString& programPath, QObject* parent, Flavour logFlavour)
    : KiruTrellis::LocalConnector(programPath, RecorderProtocol::ServerName, true, parent)
    , flavour(std::move(logFlavour))
{
    // The base class is given the addresses of two members, so the link has to be shut down before
    // they are destroyed.
    addProxy(&diagnose);
    addProxy(&proxy);
    setEventListener(this);
    connect(&proxy, &VelorRecorderProxy::emitRecordingStatusChanged, this,
            &VelorRecorderConnector::revRecordStatusChanged);
    connect(&proxy, &VelorRecorderProxy::emitScreenRecordingStart, this,
            &VelorRecorderConnector::revScreenRecordingStart);
    connect(&proxy, &VelorRecorderProxy::emitScreenRecordingStop, this,
            &VelorRecorderConnector::revScreenRecordingStop);
    connect(&proxy, &VelorRecorderProxy::emitMuteStatusChange, this, &VelorRecorderConnector::revMuteStatusChanged);
    connect(&proxy, &VelorRecorderProxy::emitStopedTimer, this, &VelorRecorderConnector::revStopTimer);
    connect(&proxy, &VelorRecorderProxy::stopRecRequest, this, &VelorRecorderConnector::revStopRecRequest);
    connect(&proxy, &VelorRecorderProxy::pauseRecRequest, this, &VelorRecorderConnector::recvPauseRecRequest);
    connect(&proxy, &VelorRecorderProxy::pauseStatusChanged, this, &VelorRecorderConnector::recvPauseStatusChanged);
    // Signal to signal: the reason passes on unchanged, with no slot in between.
    connect(&proxy, &VelorRecorderProxy::screenRecordingFailed, this,
            &VelorRecorderConnector::triggerScreenRecordingFailed);
}

VelorRecorderConnector::~VelorRecorderConnector()
{
    // This body runs while both proxies still exist; the base class destructor would come after
    // them. The listener is cleared first so that a session closed by the shutdown is not
    // announced from an object being destroyed.
    setEventListener(nullptr);
    shutdown();
}

void VelorRecorderConnector::log(int level, const QString& line)
{
    // Without a log function the text goes in as an argument of "%s", so a percent sign in it is
    // not read as a format.
    if (flavour.log)
        flavour.log(level, line);
    else
        _visionWidgetLog::log(level, "%s", qUtf8Printable(line));
}

void VelorRecorderConnector::launchServer()
{
    const int current = state();
    // A launch under way or already failed is not started again, and launchResult stays as it was.
    if (current == Launching || current == LaunchFailed) {
        if (flavour.logBusyLaunch)
            log(1, QStringLiteral("launchServer failed"));
        return;
    }
    if (current == NotConnected) {
        // Negative means the attempt could not begin. The cast to quint32 gives the log eight hex
        // digits, so -2 shows as FFFFFFFE.
        launchResult = startLaunchAndConnect();
        if (launchResult < 0)
            log(1, QStringLiteral("Cannot start to launch \"%1\" & connect to \"%2\", error code = 0x%3!")
                       .arg(QString::fromLatin1(serverName().toLatin1()), RecorderProtocol::ServerName,
                            QString::number(quint32(launchResult), 16).toUpper().rightJustified(8, QLatin1Char('0'))));
        return;
    }
    diagnose.activate();
}

void VelorRecorderConnector::launchAndConnectTimeout(KiruTrellis::LocalConnector*)
{
    // A timeout is only logged; an owner waiting for serverReady gets no signal from it.
    log(4, QStringLiteral("launchAndConnectTimeout"));
}

void VelorRecorderConnector::sessionHelloedAndReady(KiruTrellis::LocalConnector*)
{
    log(4, QStringLiteral("sessionHelloedAndReady"));
    emit serverReady();
}

void VelorRecorderConnector::sessionHelloFailed(KiruTrellis::LocalConnector*, int)
{
    log(4, QStringLiteral("sessionHelloFailed"));
}

void VelorRecorderConnector::sessionClosed(KiruTrellis::LocalConnector*)
{
    log(4, QStringLiteral("sessionClosed"));
    emit serverClosed();
}

int VelorRecorderConnector::startFullScreenRecording()
{
    return proxy.startFullScreenRecording();
}

int VelorRecorderConnector::stopFullScreenRecording(const QString& path)
{
    quint32 exchange = 0;
    const QString written = proxy.stopFullScreenRecording(path, &exchange);
    // The path and the exchange are judged separately: an Ok exchange that names no movie opens
    // nothing and still returns 0.
    if (!written.isEmpty()) {
        if (RecorderProtocol::isPlayableMovieFile(written))
            openWithDefaultViewer(written);
        else
            log(2, QStringLiteral("The recorder named no playable movie to open."));
    }
    return exchange == KiruTrellis::Result::Ok ? 0 : -1;
}

int VelorRecorderConnector::startMultiScreenRecording(int x, int y, int width, int height)
{
    return proxy.startMultiScreenRecording(x, y, width, height);
}

int VelorRecorderConnector::startVisionRecording()
{
    return proxy.startVisionRecording();
}

int VelorRecorderConnector::stopRecording(const QString& path)
{
    // Unlike stopFullScreenRecording, this returns the program's own integer, with -1 also
    // standing for a failed exchange.
    return proxy.stopRecording(path);
}

int VelorRecorderConnector::pauseRecording()
{
    return proxy.pauseRecording();
}

int VelorRecorderConnector::resumeRecording()
{
    return proxy.resumeRecording();
}

bool VelorRecorderConnector::loadRecStatus(bool& busyOne, bool& busyTwo, bool& paused, bool& fourth, int& hours,
                                           int& minutes, int& seconds, bool& visionRecording)
{
    // On false the eight outputs keep the caller's values.
    return proxy.loadRecStatus(busyOne, busyTwo, paused, fourth, hours, minutes, seconds, visionRecording);
}

void VelorRecorderConnector::revRecordStatusChanged(bool recording) { emit triggerRecordStatusChanged(recording); }
void VelorRecorderConnector::revScreenRecordingStart() { emit triggerScreenRecordingStart(); }
void VelorRecorderConnector::revScreenRecordingStop() { emit triggerScreenRecordingStop(); }
void VelorRecorderConnector::revMuteStatusChanged(bool muted) { emit triggerMuteStatusChanged(muted); }
void VelorRecorderConnector::revStopTimer() { emit triggerStopTimer(); }
void VelorRecorderConnector::revStopRecRequest() { emit stopRecRequest(); }
void VelorRecorderConnector::recvPauseRecRequest(bool paused) { emit pauseRecRequest(paused); }
void VelorRecorderConnector::recvPauseStatusChanged(bool paused) { emit triggerPauseStatusChanged(paused); }
