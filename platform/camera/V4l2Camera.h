#pragma once

#include "KiruCameraObject.h"

#include <QByteArray>

#include <atomic>
#include <memory>
#include <thread>

class V4l2Device;
class V4l2Io;

// A USB camera through V4L2: the device stays open while the camera is
// present (controls work without a stream); frames are read, converted and
// processed on the camera's own thread.
class V4l2Camera : public KiruCameraObject
{
    Q_OBJECT
public:
    static constexpr int ReadTimeoutMs = 200;

    // Takes an opened device.
    V4l2Camera(int kind, const QString& id, std::unique_ptr<V4l2Device> device, const QByteArray& devnode,
               QObject* parent = nullptr);

    QByteArray devnode() const { return m_devnode; }
    V4l2Device* device() const { return m_device.get(); }

protected:
    ~V4l2Camera() override;
    int openStream() override;
    void closeStream() override;
    QList<QSize> frameSizes() const override;
    bool applyFrameSize(const QSize& size) override;
    QSize currentFrameSize() const override;
    bool applyControl(Control control, int value) override;
    quint32 deviceActions() const override;

private:
    void run();
    void stopThread();

    std::unique_ptr<V4l2Device> m_device;
    const QByteArray m_devnode;
    std::atomic<bool> m_running{false};
    std::thread m_thread;
    QSize m_wantedSize;
};
