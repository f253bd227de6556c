#pragma once

#include <QObject>
#include <QString>

class KiruCameraObject;

// One source of cameras (synthetic, V4L2, wireless). It reports cameras as
// they come and go; the camera base holds one reference on each reported
// camera until it is reported gone. Lives in the GUI thread.
class CameraBackend : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual QString backendName() const = 0;
    // Begins detection; cameras already present are reported from here on.
    virtual void start() = 0;
    // Looks for a camera at an address; false when this backend has no
    // addresses (the base then tries the next backend).
    virtual bool searchByAddress(const QString&) { return false; }

signals:
    void cameraAppeared(KiruCameraObject* camera);
    void cameraVanished(KiruCameraObject* camera);
    // `id`: the camera that answered the search (empty when none did).
    void searchFinished(bool found, QString id);
    // A camera reports a newer firmware `version` than it runs.
    void firmwareOffered(QString id, QString version);
};
