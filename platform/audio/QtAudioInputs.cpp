/*
 * Lists the sound system's inputs and opens one by identifier, asking QMediaDevices afresh on each
 * call, so no list kept here can go stale.
 */
#include "QtAudioInputs.h"
#include "DeviceAudioCapture.h"

#include <QAudioDevice>

QtAudioInputs::QtAudioInputs(QObject* parent) : AudioInputBackend(parent)
{
    connect(&m_devices, &QMediaDevices::audioInputsChanged, this, &AudioInputBackend::inputsChanged);
}

QList<AudioInputInfo> QtAudioInputs::inputs() const
{
    const QList<QAudioDevice> devices = QMediaDevices::audioInputs();
    QList<AudioInputInfo> list;
    list.reserve(devices.size());
    for (const QAudioDevice& device : devices) {
        const AudioInputInfo info{QString::fromUtf8(device.id()), device.description()};
        // The default input goes to the front because callers take the first entry as the
        // fallback: A, B (default), C becomes B, A, C.
        if (device.isDefault())
            list.prepend(info);
        else
            list.append(info);
    }
    return list;
}

std::unique_ptr<AudioCapture> QtAudioInputs::open(const QString& id)
{
    const QList<QAudioDevice> devices = QMediaDevices::audioInputs();
    for (const QAudioDevice& device : devices) {
        // Must be the same text conversion as in inputs(), or listed identifiers would not be
        // found.
        if (QString::fromUtf8(device.id()) == id)
            return DeviceAudioCapture::open(device);
    }
    return nullptr;
}
