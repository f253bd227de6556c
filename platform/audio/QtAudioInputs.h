#pragma once

#include "AudioInputBackend.h"

#include <QMediaDevices>

// Inputs of the sound system (PulseAudio or ALSA underneath), as QMediaDevices
// lists them; follows hot-plugging.
class QtAudioInputs final : public AudioInputBackend
{
    Q_OBJECT
public:
    explicit QtAudioInputs(QObject* parent = nullptr);

    QList<AudioInputInfo> inputs() const override;
    std::unique_ptr<AudioCapture> open(const QString& id) override;

private:
    QMediaDevices m_devices;
};
