/*
 * Runs the one shared camera engine: backends announce cameras, the engine keeps a reference to
 * each and passes their signals on to the application. A single main camera feeds the captures,
 * the time-lapse series and the value signals; reports from other cameras are dropped. Pictures
 * from single captures are emitted from the event loop, after the asking call has returned, and
 * high-quality stills are grabbed on a pool thread first. Callers acquire the engine, use it in
 * the GUI thread and release it once per acquire; the last release deletes it.
 */
#include "KiruVisionCameraBaseImpl.h"

#include "CameraBackend.h"
#include "CameraConstants.h"
#include "CameraLog.h"
#include "CameraViewWidget.h"
#include "KiruCameraObject.h"
#include "SyntheticCameraBackend.h"
#include "V4l2CameraBackend.h"
#include "WirelessCameraBackend.h"

#include <QMetaObject>
#include <QRecursiveMutex>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <cmath>

using namespace KiruCamera;

// One running time-lapse series. It exists exactly as long as the series runs, so a null slot
// means "not running", and destroying it stops the timer it owns.
struct KiruVisionCameraBaseImpl::Series
{
    QTimer timer;
    uint total = 0;
    uint taken = 0;
};

namespace {
// Guards the two variables below. It is recursive because the engine is built and destroyed while
// the lock is held, and a nested call from the same thread must not deadlock.
QRecursiveMutex s_instanceMutex;
KiruVisionCameraBaseImpl* s_instance = nullptr;
int s_instanceRefs = 0;
} // namespace

KiruVisionCameraBase* acquireKiruVisionCameraBaseImpl(const QString&)
{
    QMutexLocker lock(&s_instanceMutex);
    if (!s_instance) {
        s_instance = new KiruVisionCameraBaseImpl(
            KiruVisionCameraBaseImpl::backendsFromList(qEnvironmentVariable(BackendEnvVar)));
        // The creating caller is the first holder, so its own release() can bring the count to
        // zero.
        s_instanceRefs = 1;
    } else {
        ++s_instanceRefs;
    }
    return s_instance;
}

// Turns a comma-separated plan into backends, ignoring case and surrounding blanks: "Synthetic,
// v4l2" gives two. An unknown name is logged and skipped. The new objects have no parent yet; the
// constructor that receives the list takes ownership. List order matters, since searchCameraByIp
// asks the backends in that order.
QList<CameraBackend*> KiruVisionCameraBaseImpl::backendsFromList(const QString& plan)
{
    QStringList names = plan.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (QString& n : names)
        n = n.trimmed().toLower();
    // An empty plan means the default pair. To get no backend at all the plan must say "none",
    // which matches no branch below and adds nothing.
    if (names.isEmpty())
        names = {QStringLiteral("v4l2"), QStringLiteral("wireless")};
    QList<CameraBackend*> backends;
    for (const QString& n : std::as_const(names)) {
        if (n == QLatin1String("synthetic"))
            backends << new SyntheticCameraBackend(qEnvironmentVariable(SyntheticCamerasEnvVar));
        else if (n == QLatin1String("v4l2"))
            backends << new V4l2CameraBackend();
        else if (n == QLatin1String("wireless"))
            backends << new WirelessCameraBackend();
        else if (n != QLatin1String("none"))
            _CameraLog::log(3, "unknown camera backend %s", qUtf8Printable(n));
    }
    return backends;
}

KiruVisionCameraBaseImpl::KiruVisionCameraBaseImpl(const QList<CameraBackend*>& backends, QObject* parent)
    : KiruVisionCameraBase(parent)
    , m_backends(backends)
{
    qRegisterMetaType<CameraObjectIntf*>();
    qRegisterMetaType<CameraObjectIntf::TUNELEVEL>();
    for (CameraBackend* backend : std::as_const(m_backends)) {
        // Parenting hands the backend to this object, which deletes it with its other children.
        backend->setParent(this);
        connect(backend, &CameraBackend::cameraAppeared, this, &KiruVisionCameraBaseImpl::addCamera);
        connect(backend, &CameraBackend::cameraVanished, this, &KiruVisionCameraBaseImpl::removeCamera);
        connect(backend, &CameraBackend::searchFinished, this, &KiruVisionCameraBase::searchByIpResult);
        connect(backend, &CameraBackend::firmwareOffered, this, [this](const QString& id, const QString& version) {
            // Once a run for each camera and version: a camera found again
            // (switched off and on) tells nothing new.
            if (m_firmwareAnnounced.contains({id, version}))
                return;
            m_firmwareAnnounced.insert({id, version});
            _CameraLog::log(4, "wireless camera %s is offered firmware %s", qUtf8Printable(id),
                            qUtf8Printable(version));
            emit newWDCFwAvailable();
        });
    }
    // Started in a second loop, once every backend is connected, so that a camera announced during
    // start() is not missed.
    for (CameraBackend* backend : std::as_const(m_backends))
        backend->start();
}

// Ends everything without telling listeners: running series are dropped with no aborted signal,
// and cameras go without cameraRemoved.
KiruVisionCameraBaseImpl::~KiruVisionCameraBaseImpl()
{
    m_series.reset();
    m_hqSeries.reset();
    // The list is copied and emptied first, so that the loop does not depend on m_cameras while
    // cameras are being shut down.
    const QList<KiruCameraObject*> cameras = m_cameras;
    m_cameras.clear();
    for (KiruCameraObject* camera : cameras) {
        // Cut the connections before markRemoved(), or its signals would run handlers of an engine
        // that is being destroyed.
        disconnect(camera, nullptr, this, nullptr);
        camera->markRemoved();
        camera->release();
    }
    // Backends are children and go with this object.
}

void KiruVisionCameraBaseImpl::release()
{
    QMutexLocker lock(&s_instanceMutex);
    if (this != s_instance) {
        delete this; // an engine made directly (tests) has one holder
        return;
    }
    if (--s_instanceRefs == 0) {
        // Cleared before the delete, so the pointer never refers to a destroyed engine and the
        // next acquire builds a new one.
        s_instance = nullptr;
        delete this;
    }
}

// Values go first and the status word last, the same order as in setMainCamera. Without a main
// camera just the status word 0 is sent.
void KiruVisionCameraBaseImpl::init()
{
    emitAllMainReports();
    emitActionStatus();
}

void KiruVisionCameraBaseImpl::setLanguage(const QString& code)
{
    m_language = code;
}

// ---- cameras --------------------------------------------------------------

void KiruVisionCameraBaseImpl::addCamera(KiruCameraObject* camera)
{
    if (!camera || m_cameras.contains(camera))
        return;
    // This reference keeps the camera alive while it is listed; removeCamera or the destructor
    // gives it back. The duplicate check above keeps it to one per camera.
    camera->incRef();
    m_cameras.append(camera);
    // Connected for each camera, main or not; forwardReport does the filtering, so changing the
    // main camera needs no reconnecting.
    connect(camera, &KiruCameraObject::reportChanged, this,
            [this, camera](KiruCameraObject::Report what) { forwardReport(camera, int(what)); });
    connect(camera, &CameraObjectIntf::cameraConnected, this, &KiruVisionCameraBase::cameraConnected);
    connect(camera, &CameraObjectIntf::cameraDisconnected, this, [this, camera](const QString& id) {
        // Losing the main camera's connection ends the recording, and listeners hear of that
        // before they hear of the disconnect.
        if (camera == m_main && m_recording) {
            m_recording = false;
            emit visionRecordAborted();
        }
        emit cameraDisconnected(id);
    });
    _CameraLog::log(5, "camera detected: %s (%s), kind %d", qUtf8Printable(camera->getCameraName()),
                    qUtf8Printable(camera->getCameraId()), camera->getCameraType());
    // Sent after the camera is listed and connected, so a listener can make it the main camera
    // right here. setMainCamera turns an unlisted camera into none.
    emit cameraDetected(camera);
    if (camera->getCameraType() == KindWirelessCamera)
        askForWirelessChoice();
}

void KiruVisionCameraBaseImpl::setWirelessChoicePending(bool pending)
{
    m_wirelessChoicePending = pending;
    if (!pending)
        m_wirelessChoiceAsked = false; // a later choice of "none" asks again
    askForWirelessChoice();
}

// Asks when three things hold: the choice is pending, it has not been asked yet, and a wireless
// camera is present. It is called whenever one of these may have become true, by a new camera or
// by a new pending state.
void KiruVisionCameraBaseImpl::askForWirelessChoice()
{
    if (!m_wirelessChoicePending || m_wirelessChoiceAsked)
        return;
    const bool wirelessPresent = std::any_of(m_cameras.cbegin(), m_cameras.cend(), [](const KiruCameraObject* c) {
        return c->getCameraType() == KindWirelessCamera && !c->isRemoved();
    });
    if (!wirelessPresent)
        return;
    // Set before the signal, so that a listener calling back into setWirelessChoicePending(true)
    // does not cause a second question.
    m_wirelessChoiceAsked = true;
    _CameraLog::log(4, "the main camera is to be a wireless one and none is named");
    emit haveNoUserPreferPadlens();
}

void KiruVisionCameraBaseImpl::removeCamera(KiruCameraObject* camera)
{
    if (!m_cameras.contains(camera))
        return;
    _CameraLog::log(5, "camera removed: %s", qUtf8Printable(camera->getCameraId()));
    // The flag is cleared before markRemoved(), so a disconnect reported during removal finds no
    // recording and visionRecordAborted is sent once.
    if (camera == m_main && m_recording) {
        m_recording = false;
        emit visionRecordAborted();
    }
    camera->markRemoved();
    m_cameras.removeAll(camera);
    const bool wasMain = camera == m_main;
    if (wasMain) {
        // Cleared before the series are stopped and the signals go out, so that listeners asking
        // for the main camera no longer get the one leaving.
        m_main = nullptr;
        if (m_series)
            stopSeries(false);
        if (m_hqSeries)
            stopSeries(true);
    }
    // The engine's reference is still held here, so listeners can use the pointer during this
    // signal. It is given back as the last step.
    emit cameraRemoved(camera);
    // With no main camera the status word is 0, which withdraws all the actions announced for the
    // camera that left.
    if (wasMain)
        emitActionStatus();
    disconnect(camera, nullptr, this, nullptr);
    camera->release();
}

QList<CameraObjectIntf*> KiruVisionCameraBaseImpl::getCameraList(int kind)
{
    QList<CameraObjectIntf*> list;
    for (KiruCameraObject* camera : std::as_const(m_cameras))
        if (kind == KindAllCameras || camera->getCameraType() == kind)
            list << camera;
    return list;
}

QWidget* KiruVisionCameraBaseImpl::allocateCameraView(QWidget* parent, int viewKind)
{
    auto* view = new CameraViewWidget(parent, viewKind);
    m_views.append(view);
    return view;
}

void KiruVisionCameraBaseImpl::releaseCameraView(QWidget* view)
{
    auto* cameraView = qobject_cast<CameraViewWidget*>(view);
    if (!cameraView)
        return;
    m_views.removeAll(cameraView);
    // The widget lives on until the event loop deletes it, so it is detached from the camera now.
    cameraView->setCamera(nullptr);
    cameraView->deleteLater();
}

void KiruVisionCameraBaseImpl::setViewCamera(QWidget* view, CameraObjectIntf* camera)
{
    if (auto* cameraView = qobject_cast<CameraViewWidget*>(view))
        cameraView->setCamera(qobject_cast<KiruCameraObject*>(camera));
}

void KiruVisionCameraBaseImpl::setMainCamera(CameraObjectIntf* camera)
{
    auto* object = qobject_cast<KiruCameraObject*>(camera);
    // A camera that is not listed, such as one already removed, counts as none; m_main therefore
    // points to a listed camera or is null.
    if (object && !m_cameras.contains(object))
        object = nullptr;
    if (object == m_main)
        return;
    // A running series is not tied to a camera: its next tick takes the picture from the new main
    // camera, or ends the series when there is none.
    m_main = object;
    if (m_main)
        emit cameraSourceChanged(m_main->getCameraType() == KindWirelessCamera ? 2 : 1);
    emitAllMainReports();
    emitActionStatus();
}

CameraObjectIntf* KiruVisionCameraBaseImpl::mainCamera() const
{
    return m_main;
}

QSize KiruVisionCameraBaseImpl::getFitVisionSize(int width, int height, CameraObjectIntf* camera)
{
    int w = 0;
    int h = 0;
    if (!camera || camera->getVideoSize(&w, &h) != 0 || w <= 0 || h <= 0)
        return QSize(width, height);
    // For example, a 1920 x 1080 picture in an 800 x 800 area gives 800 x 450.
    return QSize(w, h).scaled(width, height, Qt::KeepAspectRatio);
}

void KiruVisionCameraBaseImpl::forwardReport(KiruCameraObject* camera, int what)
{
    if (camera != m_main)
        return;
    using R = KiruCameraObject::Report;
    switch (R(what)) {
    case R::ActionStatus: emitActionStatus(); break;
    case R::Brightness: emit brightnessValueChanged(camera->brightness()); break;
    case R::Contrast: emit contrastValueChanged(uint(camera->contrast())); break;
    case R::ColorEffect: emit colorEffectValueChanged(camera->colorEffect()); break;
    case R::DocCamMode: emit docCamModeValueChanged(camera->docCamMode()); break;
    case R::DocCamModeChanging: emit docCamModeChanging(camera->isModeChanging()); break;
    case R::AutoWhiteBalance: emit autoWhiteBalanceValueChanged(camera->isAutoWhiteBalance()); break;
    case R::WhiteBalanceLevel: emit whiteBalanceLevelChanged(camera->whiteBalanceLevel()); break;
    case R::AutoExposure: emit autoExposureValueChanged(camera->isAutoExposure()); break;
    case R::Deskew: {
        // Stays 0 if the camera does not fill it in.
        int d = 0;
        camera->getDeskewDegree(d);
        emit deskweDegreeChanged(d);
        break;
    }
    case R::Rotation: emit rotationValueChanged(uint(camera->rotation())); break;
    case R::Mirror: emit mirrorChanged(camera->isMirrored()); break;
    case R::Zoom: emit zoomRatioValueChanged(camera->getZoomRatio()); break;
    case R::Tuning: emit isTuningParameters(camera->isAdjusting()); break;
    case R::Resolution: {
        // The native size, before any quarter turn swaps the sides.
        const QSize size = camera->formatSize();
        if (size.isValid())
            emit visionResolutionChanged(size.width(), size.height());
        emit prefferFormatReady();
        break;
    }
    // Two models, recognised by camera name, announce the index of their video setting through a
    // signal of their own; others announce just whether the format is a high-resolution one.
    case R::VideoFormat: {
        const QString name = camera->getCameraName();
        if (name == QLatin1String(Zx3ModelName))
            emit openZX3VideoFormatChanged(camera->getVideoSetting());
        else if (name == QLatin1String(Hq8nModelName))
            emit openHQ8NVideoFormatChanged(camera->getVideoSetting());
        else
            emit openVideoFormatChanged(camera->isHighResolutionFormat());
        break;
    }
    }
}

// Sends the main camera's settings in one go for a new main camera or init().
// videoResolutionSwitchAllow is sent from here alone, as no single report leads to it.
void KiruVisionCameraBaseImpl::emitAllMainReports()
{
    if (!m_main)
        return;
    KiruCameraObject* c = m_main;
    emit brightnessValueChanged(c->brightness());
    emit contrastValueChanged(uint(c->contrast()));
    emit colorEffectValueChanged(c->colorEffect());
    emit docCamModeValueChanged(c->docCamMode());
    emit autoWhiteBalanceValueChanged(c->isAutoWhiteBalance());
    emit whiteBalanceLevelChanged(c->whiteBalanceLevel());
    emit autoExposureValueChanged(c->isAutoExposure());
    int d = 0;
    c->getDeskewDegree(d);
    emit deskweDegreeChanged(d);
    emit rotationValueChanged(uint(c->rotation()));
    emit mirrorChanged(c->isMirrored());
    emit zoomRatioValueChanged(c->getZoomRatio());
    emit videoResolutionSwitchAllow(c->hasHighResolutionFormat());
}

void KiruVisionCameraBaseImpl::emitActionStatus()
{
    quint32 status = 0;
    if (m_main) {
        status = m_main->actionStatus();
        // The running bit belongs to the engine, not to the camera, so it is added here. deliverHQ
        // calls this again whenever m_hqRunning changes.
        if (m_hqRunning)
            status |= ActHQCaptureRunning;
    }
    // Stored before the signal, so a listener that calls announcedState() from its handler gets
    // the same word.
    m_lastStatus = status;
    m_statusAnnounced = true;
    emit actionStatusChanged(status);
}

KiruVisionCameraBase::AnnouncedState KiruVisionCameraBaseImpl::announcedState() const
{
    AnnouncedState state;
    state.statusAnnounced = m_statusAnnounced;
    // The word last sent, not a fresh one from the camera, so a late listener sees what the others
    // were told.
    state.actionStatus = m_lastStatus;
    if (!m_main)
        return state;
    // The values as emitAllMainReports and forwardReport send them.
    const KiruCameraObject* c = m_main;
    state.hasMainCamera = true;
    state.brightness = c->brightness();
    state.contrast = uint(c->contrast());
    state.colorEffect = c->colorEffect();
    state.docCamMode = c->docCamMode();
    state.docCamModeChanging = c->isModeChanging();
    state.autoWhiteBalance = c->isAutoWhiteBalance();
    state.whiteBalanceLevel = c->whiteBalanceLevel();
    state.autoExposure = c->isAutoExposure();
    c->getDeskewDegree(state.deskewDegrees);
    return state;
}

// ---- captures -------------------------------------------------------------

void KiruVisionCameraBaseImpl::captureImage(QImage*)
{
    const QImage frame = m_main ? m_main->latestFrame() : QImage();
    if (frame.isNull()) {
        _CameraLog::log(4, "capture asked without a picture");
        return;
    }
    // The lambda holds its own QImage, so the picture delivered is the one that was newest at the
    // call, even if more frames arrive meanwhile.
    QTimer::singleShot(0, this, [this, frame] { emit imageCaptured(frame, false); });
}

void KiruVisionCameraBaseImpl::getPushImage(QImage* image)
{
    captureImage(image);
}

void KiruVisionCameraBaseImpl::captureHQImage()
{
    deliverHQ(false);
}

// Delivers a still by one of two ways: the newest live frame, queued like an ordinary capture, or
// a grab on a pool thread whose result comes back to the camera's thread.
void KiruVisionCameraBaseImpl::deliverHQ(bool inSeries)
{
    KiruCameraObject* camera = m_main;
    if (!camera)
        return;
    // One grab runs at a time. A request made during it, for instance by a short-interval series,
    // is answered with the live frame instead of waiting.
    if (!camera->offersHighQualityStill() || m_hqRunning) {
        const QImage frame = camera->latestFrame();
        if (!frame.isNull())
            QTimer::singleShot(0, this, [this, frame, inSeries] { emit hqImageCaptured(frame, inSeries); });
        return;
    }
    m_hqRunning = true;
    emitActionStatus();
    // Keeps the camera alive during the grab, even if it is unplugged and removeCamera gives back
    // the engine's reference.
    camera->incRef();
    QPointer<KiruVisionCameraBaseImpl> self(this);
    QThreadPool::globalInstance()->start([self, camera, inSeries] {
        const QImage still = camera->grabHighQualityStill();
        // Posted to the camera, which the extra reference keeps alive, rather than to the engine,
        // which may be gone by then. The QPointer is read in this callback, not on the pool
        // thread.
        QMetaObject::invokeMethod(camera, [self, camera, still, inSeries] {
            // Released before the engine check, so the reference is given back even when the
            // engine no longer exists.
            camera->release();
            if (!self)
                return;
            // Cleared even when the still is null, or later requests would keep getting the live
            // frame and the status would stay at running.
            self->m_hqRunning = false;
            if (!still.isNull())
                emit self->hqImageCaptured(still, inSeries);
            self->emitActionStatus();
        }, Qt::QueuedConnection);
    });
}

void KiruVisionCameraBaseImpl::captureVisionArea(int viewWidth, int viewHeight, QRect area)
{
    const QImage frame = m_main ? m_main->latestFrame() : QImage();
    if (frame.isNull() || viewWidth <= 0 || viewHeight <= 0)
        return;
    const double sx = double(frame.width()) / viewWidth;
    const double sy = double(frame.height()) / viewHeight;
    // Rounds outward so that partly covered pixels are included. QRect's right and bottom are
    // inclusive, hence the + 1 before scaling and the - 1 after. With a scale of 4, columns 10 to
    // 14 become 40 to 59: 5 view pixels give 20 frame pixels.
    const QRect mapped = QRect(QPoint(int(std::floor(area.left() * sx)), int(std::floor(area.top() * sy))),
                               QPoint(int(std::ceil((area.right() + 1) * sx)) - 1,
                                      int(std::ceil((area.bottom() + 1) * sy)) - 1))
                             .intersected(frame.rect());
    if (mapped.isEmpty())
        return;
    QTimer::singleShot(0, this, [this, frame, mapped] { emit saveAreaImageWithAnnotation(frame, mapped); });
}

// ---- time-lapse -------------------------------------------------------------

void KiruVisionCameraBaseImpl::startTimeLapseCapture(int totalSeconds, int intervalSeconds)
{
    startSeries(false, totalSeconds, intervalSeconds);
}

void KiruVisionCameraBaseImpl::stopTimeLapseCapture() { stopSeries(false); }

void KiruVisionCameraBaseImpl::startTimeLapseHQCapture(int totalSeconds, int intervalSeconds)
{
    startSeries(true, totalSeconds, intervalSeconds);
}

void KiruVisionCameraBaseImpl::stopTimeLapseHQCapture() { stopSeries(true); }

bool KiruVisionCameraBaseImpl::isTimeLapseCaptureRunning() const { return m_series != nullptr; }
bool KiruVisionCameraBaseImpl::isTimeLapseHQCaptureRunning() const { return m_hqSeries != nullptr; }

// Starts a series of one kind; the normal and the HQ series have separate slots and can run side
// by side. A request is ignored while its kind is running or when a time is not positive.
void KiruVisionCameraBaseImpl::startSeries(bool hq, int totalSeconds, int intervalSeconds)
{
    std::unique_ptr<Series>& slot = hq ? m_hqSeries : m_series;
    if (slot || intervalSeconds <= 0 || totalSeconds <= 0)
        return;
    slot = std::make_unique<Series>();
    // Whole intervals only: 10 s at 3 s gives 3 pictures, at 0, 3 and 6 s. A total shorter than
    // the interval still gives one.
    slot->total = uint(std::max(1, totalSeconds / intervalSeconds));
    slot->timer.setInterval(intervalSeconds * m_timeLapseUnitMs);
    connect(&slot->timer, &QTimer::timeout, this, [this, hq] { seriesTick(hq); });
    // If the series is stopped before this fires, seriesTick finds an empty slot and does nothing.
    slot->timer.start();
    // The first picture at once, from the event loop like every capture.
    QTimer::singleShot(0, this, [this, hq] { seriesTick(hq); });
}

void KiruVisionCameraBaseImpl::stopSeries(bool hq)
{
    std::unique_ptr<Series>& slot = hq ? m_hqSeries : m_series;
    if (!slot)
        return;
    // Emptied before the signal, so a listener sees the series as not running and can start a new
    // one. A second stop finds the slot empty and emits nothing.
    slot.reset();
    if (hq)
        emit timeLapseHQImageCaptureAborted();
    else
        emit timeLapseImageCaptureAborted();
}

void KiruVisionCameraBaseImpl::seriesTick(bool hq)
{
    Series* series = (hq ? m_hqSeries : m_series).get();
    if (!series || series->taken >= series->total)
        return;
    const QImage frame = m_main ? m_main->latestFrame() : QImage();
    // No main camera or no frame yet ends the whole series rather than skipping one picture.
    if (frame.isNull()) {
        _CameraLog::log(3, "time-lapse series ended: no picture");
        stopSeries(hq);
        return;
    }
    ++series->taken;
    // Copied because a listener may stop the series during the signals below, which destroys the
    // object behind the pointer.
    const uint taken = series->taken;
    const uint total = series->total;
    if (hq) {
        deliverHQ(true);
        emit timeLapseHQCaptureProgressUpdated(taken, total);
    } else {
        emit imageCaptured(frame, true);
        emit timeLapseCaptureProgressUpdated(taken, total);
    }
    if (taken >= total)
        stopSeries(hq);
}

// ---- recording, search ------------------------------------------------------

void KiruVisionCameraBaseImpl::beginVisionRecording() { m_recording = true; }
void KiruVisionCameraBaseImpl::endVisionRecording() { m_recording = false; }

void KiruVisionCameraBaseImpl::stopRecording()
{
    if (!m_recording)
        return;
    // Cleared before the camera is told to stop, so a disconnect arriving during that call does
    // not announce the abort as well.
    m_recording = false;
    if (m_main)
        m_main->stopVideoRecording();
    emit visionRecordAborted();
}

void KiruVisionCameraBaseImpl::searchCameraByIp(const QString& address)
{
    // The first backend that accepts the address takes the search, and its searchFinished signal
    // becomes the answer. If none accepts, a negative answer is queued, so the caller gets a
    // result either way.
    for (CameraBackend* backend : std::as_const(m_backends))
        if (backend->searchByAddress(address))
            return;
    QTimer::singleShot(0, this, [this] { emit searchByIpResult(false, QString()); });
}
