#pragma once

#include "CameraBackend.h"

#include <QByteArray>
#include <QList>
#include <QThreadPool>
#include <QTimer>

#include <memory>

class QSocketNotifier;
class V4l2Camera;
class V4l2Device;
class V4l2Io;
struct udev;
struct udev_monitor;

// USB cameras under /dev/video*: every capture node is probed through the
// V4l2Io seam, on a worker thread so that a slow device never holds up the
// GUI; the camera is reported once its probe is done. Hot-plug comes from a
// udev monitor on "video4linux"; when udev cannot be reached, /dev is
// scanned every PollIntervalMs instead.
class V4l2CameraBackend : public CameraBackend
{
    Q_OBJECT
public:
    static constexpr int PollIntervalMs = 2000;

    // `devDir`: where the nodes live ("/dev"); `io`: null for libv4l2.
    explicit V4l2CameraBackend(V4l2Io* io = nullptr, const QString& devDir = QStringLiteral("/dev"),
                               bool useUdev = true, QObject* parent = nullptr);
    ~V4l2CameraBackend() override;

    QString backendName() const override { return QStringLiteral("v4l2"); }
    void start() override;
    // Compares the nodes present with the cameras known (the polling path).
    void rescan();
    // True while a new node is being probed.
    bool isProbing() const { return !m_probing.isEmpty(); }

private:
    void nodeAdded(const QByteArray& devnode);
    void nodeRemoved(const QByteArray& devnode);
    void probeFinished(const QByteArray& devnode, std::unique_ptr<V4l2Device> device, bool opened);
    void readUdev();
    bool usbIds(const QByteArray& devnode, quint16* vendor, quint16* product) const;

    V4l2Io* m_io;
    QString m_devDir;
    bool m_useUdev;
    udev* m_udev = nullptr;
    udev_monitor* m_monitor = nullptr;
    QSocketNotifier* m_notifier = nullptr;
    QTimer m_pollTimer;
    QList<V4l2Camera*> m_cameras;
    QList<QByteArray> m_rejected; // nodes that are no capture devices
    QList<QByteArray> m_probing;  // nodes whose probe runs
    QThreadPool m_probePool;
};
