#pragma once

#include "AudioCapture.h"

#include <QAudioDevice>

#include <memory>

class QAudioSource;
class QIODevice;

// The sample stream of a real input through QAudioSource. The source runs in
// the thread that opened the stream (it needs that thread's event loop) and
// fills the buffer as the sound system hands audio over.
class DeviceAudioCapture final : public AudioCapture
{
public:
    // Null when the device cannot be opened.
    static std::unique_ptr<DeviceAudioCapture> open(const QAudioDevice& device);
    ~DeviceAudioCapture() override;

private:
    DeviceAudioCapture(const QAudioDevice& device, const QAudioFormat& deviceFormat);
    bool start();
    void takeAudio();

    QAudioFormat m_deviceFormat;
    std::unique_ptr<QAudioSource> m_source;
    QIODevice* m_io = nullptr;
};
