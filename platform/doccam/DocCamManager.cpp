/*
 * Wraps the cameras the engine finds in reference-counted objects and tells the registered
 * listeners as they come and go. Cameras already present at construction take the same path as
 * later arrivals: wrapped, stored in m_cameras, then reported. A listener that registers later is
 * owed the stored cameras, which m_unreported tracks until a queued call delivers them. m_cameras
 * holds one reference on each wrapper until the camera leaves or the last release() tears the
 * manager down.
 */
#include "DocCamManager.h"

#include "CameraConstants.h"
#include "DocCamLog.h"
#include "DocCamManagerEventListener.h"
#include "DocCamResult.h"
#include "KiruCameraObject.h"
#include "KiruDocCam.h"
#include "KiruVisionCameraBase.h"
#include "KiruWirelessDocCam.h"
#include "WirelessCamera.h"

#include <QPointer>

using namespace DocCamResult;

namespace {
DocCamManager* s_instance = nullptr;

// A web camera: reported to the listeners as a camera of another maker.
class OtherCamera : public GeneralCamera
{
public:
    explicit OtherCamera(KiruCameraObject* camera)
        : GeneralCamera(camera)
    {
    }
};
} // namespace

DocCamManager* DocCamManager::getDocCamManager(const QMap<QString, QString>&)
{
    if (!s_instance)
        s_instance = new DocCamManager;
    return s_instance;
}

bool DocCamManager::exists()
{
    return s_instance != nullptr;
}

DocCamManager::DocCamManager()
{
    m_engine = acquireKiruVisionCameraBaseImpl(QString());
    connect(m_engine, &KiruVisionCameraBase::cameraDetected, this, &DocCamManager::cameraDetected);
    connect(m_engine, &KiruVisionCameraBase::cameraRemoved, this, &DocCamManager::cameraRemoved);
    connect(m_engine, &KiruVisionCameraBase::searchByIpResult, this, [this](bool found) {
        // A callback may register or unregister listeners, so the loop walks a copy and checks the
        // live list before each call.
        const QList<DocCamManagerEventListener*> listeners = m_listeners;
        for (DocCamManagerEventListener* listener : listeners)
            if (m_listeners.contains(listener))
                listener->searchPadlensByIpResult(found);
    });
    // Read after connecting, so an arrival in between is not lost; one seen both ways is dropped
    // by find() in cameraDetected().
    const QList<CameraObjectIntf*> present = m_engine->getCameraList(KiruCamera::KindAllCameras);
    for (CameraObjectIntf* camera : present)
        cameraDetected(camera);
}

DocCamManager::~DocCamManager()
{
    shutDown();
}

void DocCamManager::shutDown()
{
    // release() runs this before the destructor does; the null engine makes the second run do
    // nothing.
    if (!m_engine)
        return;
    disconnect(m_engine, nullptr, this, nullptr);
    m_listeners.clear();
    m_unreported.clear();
    const auto cameras = m_cameras;
    // Emptied before the wrappers are released, so that a lookup made meanwhile cannot return one
    // of them.
    m_cameras.clear();
    for (const auto& entry : cameras) {
        // Others may still hold references to the wrapper, so it is marked before this manager
        // lets go of it.
        if (auto* doc = qobject_cast<KiruDocCam*>(entry.second))
            doc->markUnavailable();
        entry.second->release();
    }
    m_engine->release();
    m_engine = nullptr;
}

int DocCamManager::registerListener(DocCamManagerEventListener* listener)
{
    if (!listener)
        return InvalidArgument;
    // Registering twice succeeds without a second round of reports.
    if (m_listeners.contains(listener))
        return Ok;
    m_listeners.append(listener);
    // With A and B present now and C arriving before the queued call runs, C is reported live and
    // only A and B wait here, so each reaches the listener once.
    QList<GeneralCamera*>& unreported = m_unreported[listener];
    for (const auto& entry : std::as_const(m_cameras))
        unreported.append(entry.second);
    QPointer<DocCamManager> self(this);
    // The listener may have unregistered by the time this runs; reportPresent() looks it up in
    // m_listeners before using the pointer.
    QMetaObject::invokeMethod(
        this, [self, listener] {
            if (self)
                self->reportPresent(listener);
        },
        Qt::QueuedConnection);
    return Ok;
}

int DocCamManager::unregisterListener(DocCamManagerEventListener* listener)
{
    m_listeners.removeAll(listener);
    m_unreported.remove(listener);
    return Ok;
}

void DocCamManager::incRef()
{
    m_refs.fetch_add(1);
}

void DocCamManager::release()
{
    // fetch_sub() gives the count before the subtraction, so 1 means that this was the last
    // reference.
    if (m_refs.fetch_sub(1) != 1)
        return;
    // The last holder is gone: let the cameras and the backends go now, so
    // that a manager made afterwards starts afresh.
    if (s_instance == this)
        s_instance = nullptr;
    shutDown();
    // Deferred, because release() may be called from a listener's callback while this object's
    // methods are still on the stack.
    deleteLater();
}

QList<KiruDocCam*> DocCamManager::documentCameras() const
{
    QList<KiruDocCam*> cameras;
    for (const auto& entry : m_cameras)
        if (auto* doc = qobject_cast<KiruDocCam*>(entry.second))
            cameras.append(doc);
    return cameras;
}

GeneralCamera* DocCamManager::find(CameraObjectIntf* camera) const
{
    for (const auto& entry : m_cameras)
        if (entry.first == camera)
            return entry.second;
    return nullptr;
}

void DocCamManager::cameraDetected(CameraObjectIntf* camera)
{
    auto* object = qobject_cast<KiruCameraObject*>(camera);
    // Ignores objects of another type, cameras already wrapped, and a camera removed before its
    // arrival was handled.
    if (!object || find(camera) || object->isRemoved())
        return;
    GeneralCamera* wrapped = nullptr;
    switch (object->getCameraType()) {
    case KiruCamera::KindDocumentCamera:
        wrapped = new KiruDocCam(object, false);
        break;
    case KiruCamera::KindWirelessCamera:
        // If the cast fails, wrapped stays null and the camera is not reported.
        if (auto* wireless = qobject_cast<WirelessCamera*>(object))
            wrapped = new KiruWirelessDocCam(wireless);
        break;
    default:
        wrapped = new OtherCamera(object);
        break;
    }
    if (!wrapped)
        return;
    // This is the reference that m_cameras holds; cameraRemoved() or shutDown() gives it back.
    // Storing comes before reporting, so a callback that asks for documentCameras() already finds
    // the new one.
    wrapped->incRef();
    m_cameras.append({camera, wrapped});
    _DocCamLog::log(5, "camera reported: %s", qUtf8Printable(object->getCameraId()));
    report(wrapped, true);
}

void DocCamManager::cameraRemoved(CameraObjectIntf* camera)
{
    GeneralCamera* wrapped = find(camera);
    if (!wrapped)
        return;
    for (qsizetype i = 0; i < m_cameras.size(); ++i)
        if (m_cameras[i].first == camera) {
            // Taken off the list before the report, so callbacks no longer find it. The list's
            // reference is kept until the release() at the end, which keeps the wrapper alive
            // until then.
            m_cameras.removeAt(i);
            break;
        }
    if (auto* doc = qobject_cast<KiruDocCam*>(wrapped))
        doc->markUnavailable();
    report(wrapped, false);
    wrapped->release();
}

void DocCamManager::reportPresent(DocCamManagerEventListener* listener)
{
    // Taken one at a time: a callback may unregister, or a camera leave.
    while (m_listeners.contains(listener)) {
        // Looked up afresh on each pass, since a callback may change the hash and leave an older
        // reference dangling.
        QList<GeneralCamera*>& unreported = m_unreported[listener];
        if (unreported.isEmpty())
            break;
        // Taken off before the report: if the camera leaves during the callback, report() then
        // counts it as known to this listener and passes on the removal.
        GeneralCamera* camera = unreported.takeFirst();
        report(camera, true, listener);
    }
    m_unreported.remove(listener);
}

void DocCamManager::report(GeneralCamera* camera, bool arrived, DocCamManagerEventListener* only)
{
    // A listener may unregister (or a camera leave) inside a callback; the
    // camera is held for the whole round.
    camera->incRef();
    // A listener that registers within a callback is not in this copy. An arriving camera still
    // reaches it through m_unreported, as the camera was stored before this round.
    const QList<DocCamManagerEventListener*> listeners = only ? QList<DocCamManagerEventListener*>{only} : m_listeners;
    auto* doc = qobject_cast<KiruDocCam*>(camera);
    for (DocCamManagerEventListener* listener : listeners) {
        if (!m_listeners.contains(listener))
            continue;
        // A camera that leaves before its late report is never reported to
        // that listener, neither coming nor going.
        if (!arrived && m_unreported.contains(listener) && m_unreported[listener].removeAll(camera))
            continue;
        if (doc)
            arrived ? listener->kiruDocCamDetected(doc) : listener->kiruDocCamRemoved(doc);
        else
            arrived ? listener->nonKiruCameraDetected(camera) : listener->nonKiruCameraRemoved(camera);
    }
    camera->release();
}
