/*
 * Finds capture nodes, probes each new one on a worker thread and keeps the list of live cameras.
 * Nodes come in through nodeAdded(), fed by udev events or by rescan(), and a finished probe comes
 * back to this object's thread in probeFinished(), where the camera is created and announced. A
 * node waits in m_probing during its probe and then ends up as a camera, in m_rejected, or dropped
 * as a duplicate. The lists are changed on this object's thread alone; the worker does no more
 * than open the device.
 */
#include "V4l2CameraBackend.h"

#include "CameraConstants.h"
#include "CameraLog.h"
#include "DocumentCameraIds.h"
#include "V4l2Camera.h"
#include "V4l2Device.h"
#include "V4l2Io.h"

#include <QDir>
#include <QFileInfo>
#include <QSocketNotifier>

#include <libudev.h>

V4l2CameraBackend::V4l2CameraBackend(V4l2Io* io, const QString& devDir, bool useUdev, QObject* parent)
    : CameraBackend(parent)
    , m_io(io ? io : V4l2Io::system())
    , m_devDir(devDir)
    , m_useUdev(useUdev)
{
    // One thread makes probes run in the order they were queued, so of two nodes of one camera the
    // first one queued is also the first to reach probeFinished().
    m_probePool.setMaxThreadCount(1);
    m_pollTimer.setInterval(PollIntervalMs);
    connect(&m_pollTimer, &QTimer::timeout, this, &V4l2CameraBackend::rescan);
}

V4l2CameraBackend::~V4l2CameraBackend()
{
    // A probe still running uses m_io: let it end first. Its result is then
    // dropped with this object.
    m_probePool.waitForDone();
    // Gives back the reference taken in probeFinished().
    for (V4l2Camera* camera : std::as_const(m_cameras))
        camera->release();
    // The notifier watches the monitor's descriptor, so it goes before the monitor is released.
    delete m_notifier;
    if (m_monitor)
        udev_monitor_unref(m_monitor);
    if (m_udev)
        udev_unref(m_udev);
}

// If any step of the monitor setup fails, m_monitor ends up null and the timer takes over. m_udev
// is kept even then, so usbIds() can still look up vendor and product.
void V4l2CameraBackend::start()
{
    if (m_useUdev) {
        m_udev = udev_new();
        if (m_udev)
            m_monitor = udev_monitor_new_from_netlink(m_udev, "udev");
        if (m_monitor && udev_monitor_filter_add_match_subsystem_devtype(m_monitor, "video4linux", nullptr) >= 0
            && udev_monitor_enable_receiving(m_monitor) >= 0) {
            m_notifier = new QSocketNotifier(udev_monitor_get_fd(m_monitor), QSocketNotifier::Read);
            connect(m_notifier, &QSocketNotifier::activated, this, &V4l2CameraBackend::readUdev);
        } else {
            _CameraLog::log(4, "udev monitor unavailable; polling %s for cameras", qUtf8Printable(m_devDir));
            if (m_monitor)
                udev_monitor_unref(m_monitor);
            m_monitor = nullptr;
        }
    }
    // Scanning after the monitor has started receiving leaves no gap in which a new camera is
    // missed. One seen both ways is probed once, since nodeAdded() skips nodes it knows.
    rescan();
    if (!m_monitor)
        m_pollTimer.start();
}

void V4l2CameraBackend::rescan()
{
    // Device nodes are neither regular files nor directories; QDir lists them only with the System
    // filter.
    const QStringList names = QDir(m_devDir).entryList({QStringLiteral("video*")}, QDir::System | QDir::Files);
    QList<QByteArray> present;
    for (const QString& name : names)
        present << QFile::encodeName(m_devDir + QLatin1Char('/') + name);
    // Loops over a copy because nodeRemoved() takes cameras out of m_cameras.
    for (V4l2Camera* camera : QList<V4l2Camera*>(m_cameras))
        if (!present.contains(camera->devnode()))
            nodeRemoved(camera->devnode());
    const auto gone = [&](const QByteArray& n) { return !present.contains(n); };
    m_rejected.erase(std::remove_if(m_rejected.begin(), m_rejected.end(), gone), m_rejected.end());
    // Taking a vanished node out of m_probing makes probeFinished() discard its late result.
    m_probing.erase(std::remove_if(m_probing.begin(), m_probing.end(), gone), m_probing.end());
    for (const QByteArray& node : std::as_const(present))
        nodeAdded(node);
}

void V4l2CameraBackend::readUdev()
{
    // Takes one event per activation; further ones keep the descriptor readable and trigger the
    // notifier again.
    udev_device* dev = udev_monitor_receive_device(m_monitor);
    if (!dev)
        return;
    const char* action = udev_device_get_action(dev);
    const char* node = udev_device_get_devnode(dev);
    if (action && node) {
        if (qstrcmp(action, "add") == 0) {
            // A node may be refused while udev still sets its permissions;
            // an event for it is always worth a new look.
            m_rejected.removeAll(QByteArray(node));
            nodeAdded(node);
        }
        else if (qstrcmp(action, "remove") == 0)
            nodeRemoved(node);
    }
    // The action and node strings belong to dev, so it is released only after they have been used.
    udev_device_unref(dev);
}

bool V4l2CameraBackend::usbIds(const QByteArray& devnode, quint16* vendor, quint16* product) const
{
    if (!m_udev)
        return false;
    // udev looks devices up by kernel name: "/dev/video0" becomes "video0".
    const QByteArray sysname = QFileInfo(QFile::decodeName(devnode)).fileName().toLocal8Bit();
    udev_device* dev = udev_device_new_from_subsystem_sysname(m_udev, "video4linux", sysname.constData());
    if (!dev)
        return false;
    bool ok = false;
    // The parent is owned by `dev`.
    if (udev_device* usb = udev_device_get_parent_with_subsystem_devtype(dev, "usb", "usb_device")) {
        const char* v = udev_device_get_sysattr_value(usb, "idVendor");
        const char* p = udev_device_get_sysattr_value(usb, "idProduct");
        bool okV = false;
        bool okP = false;
        if (v && p) {
            *vendor = quint16(QByteArray(v).toUInt(&okV, 16));
            *product = quint16(QByteArray(p).toUInt(&okP, 16));
        }
        ok = okV && okP;
    }
    udev_device_unref(dev);
    return ok;
}

void V4l2CameraBackend::nodeAdded(const QByteArray& devnode)
{
    if (m_rejected.contains(devnode) || m_probing.contains(devnode))
        return;
    for (V4l2Camera* camera : std::as_const(m_cameras))
        if (camera->devnode() == devnode)
            return;
    // Entered before the job starts, so a second event for the same node is ignored while the
    // probe runs.
    m_probing.append(devnode);
    // Held by a shared holder so that a result dropped with this object
    // still frees the device.
    auto holder = std::make_shared<std::unique_ptr<V4l2Device>>(std::make_unique<V4l2Device>(m_io));
    m_probePool.start([this, holder, devnode] {
        const bool opened = (*holder)->open(devnode);
        QMetaObject::invokeMethod(
            this, [this, holder, devnode, opened] { probeFinished(devnode, std::move(*holder), opened); },
            Qt::QueuedConnection);
    });
}

void V4l2CameraBackend::probeFinished(const QByteArray& devnode, std::unique_ptr<V4l2Device> device, bool opened)
{
    // On each early return below, the device is destroyed with its unique_ptr, which closes the
    // node.
    if (!m_probing.removeAll(devnode))
        return; // the node went away while it was probed
    if (!opened) {
        m_rejected.append(devnode); // metadata node, output device or no access
        return;
    }
    quint16 vendor = 0;
    quint16 product = 0;
    // Without ids, for example when udev is not used, the camera counts as a web camera.
    const bool haveIds = usbIds(devnode, &vendor, &product);
    const int kind = haveIds && DocumentCameraIds::isDocumentCamera(vendor, product) ? KiruCamera::KindDocumentCamera
                                                                                      : KiruCamera::KindWebCamera;
    // The bus position names the camera for as long as it stays plugged there.
    const QString id = device->busInfo().isEmpty() ? QFile::decodeName(devnode) : device->busInfo();
    for (V4l2Camera* camera : std::as_const(m_cameras))
        if (camera->getCameraId() == id)
            return; // a second capture node of a known camera
    auto* camera = new V4l2Camera(kind, id, std::move(device), devnode);
    camera->incRef();
    m_cameras.append(camera);
    emit cameraAppeared(camera);
}

void V4l2CameraBackend::nodeRemoved(const QByteArray& devnode)
{
    m_rejected.removeAll(devnode);
    m_probing.removeAll(devnode);
    for (V4l2Camera* camera : std::as_const(m_cameras)) {
        if (camera->devnode() == devnode) {
            // Off the list before the signal, but released only after it, so receivers still get a
            // live object. The return is needed too: the removal invalidates the loop's iterators.
            m_cameras.removeAll(camera);
            emit cameraVanished(camera);
            camera->release();
            return;
        }
    }
}
