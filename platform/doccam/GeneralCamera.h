#pragma once

#include <QObject>
#include <QString>

#include <atomic>

class KiruCameraObject;

// Any camera the document-camera library reports: document cameras
// (KiruDocCam) and other cameras (web cameras). Reference-counted: whoever
// keeps a pointer beyond the callback that handed it over pairs incRef()
// with release(); the object goes when the last reference ends. Every call is
// made in the GUI thread.
class GeneralCamera : public QObject
{
    Q_OBJECT
public:
    enum OpenStatus {
        Closed = 0,
        Opened = 1,
    };
    Q_ENUM(OpenStatus)

    QString getName() const;
    QString getId() const;

    void incRef();
    void release();

    // Objects of the library alive in this process (tests check for leaks).
    static int liveCount();

protected:
    // Holds one reference on `camera` for its whole life.
    explicit GeneralCamera(KiruCameraObject* camera);
    ~GeneralCamera() override;

    KiruCameraObject* cameraObject() const { return m_camera; }

private:
    KiruCameraObject* m_camera;
    std::atomic<int> m_refs{0};
};
