#pragma once

#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

#include <atomic>

class CameraObjectIntf;
class DocCamManagerEventListener;
class GeneralCamera;
class KiruDocCam;
class KiruVisionCameraBase;

// Finds the cameras of the camera layer's backends (KIRU_CAMERA_BACKEND:
// V4L2, wireless, synthetic) and reports them to its listeners as document
// cameras (USB document cameras and wireless cameras) and other cameras (web
// cameras). One manager per process, reference-counted: a user gets it,
// registers its listener, takes a reference with incRef(), and at the end
// unregisters and release()s it. Every call and every callback happens in
// the GUI thread; a listener registered gets the cameras already present
// from the event loop, never inside registerListener.
class DocCamManager : public QObject
{
    Q_OBJECT
public:
    // The process's manager, made on first use; takes no reference. The
    // options are accepted for callers and not used.
    static DocCamManager* getDocCamManager(const QMap<QString, QString>& options = {});

    int registerListener(DocCamManagerEventListener* listener);
    int unregisterListener(DocCamManagerEventListener* listener);
    void incRef();
    void release();

    // Document cameras present now, in order of arrival (tests).
    QList<KiruDocCam*> documentCameras() const;
    // Whether a manager exists in this process (tests check the tear-down).
    static bool exists();

private:
    DocCamManager();
    ~DocCamManager() override;

    void shutDown();
    void cameraDetected(CameraObjectIntf* camera);
    void cameraRemoved(CameraObjectIntf* camera);
    void reportPresent(DocCamManagerEventListener* listener);
    void report(GeneralCamera* camera, bool arrived, DocCamManagerEventListener* only = nullptr);
    GeneralCamera* find(CameraObjectIntf* camera) const;

    KiruVisionCameraBase* m_engine = nullptr;
    QList<DocCamManagerEventListener*> m_listeners;
    QList<QPair<CameraObjectIntf*, GeneralCamera*>> m_cameras;
    // Cameras present when a listener registered and not yet reported to it
    // (that happens from the event loop); later arrivals are reported live.
    QHash<DocCamManagerEventListener*, QList<GeneralCamera*>> m_unreported;
    std::atomic<int> m_refs{0};
};
