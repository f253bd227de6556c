/*
 * Declares the one implementation of the audio input service, which joins a counted lifetime, a
 * backend and a timer-driven level meter.
 */
#pragma once

#include "VelorAudioDeviceIntf.h"

#include <QTimer>

class AudioInputBackend;

class VelorAudioDeviceImpl final : public VelorAudioDeviceIntf
{
    Q_OBJECT
public:
    // Takes over `backend`; null means no inputs at all.
    explicit VelorAudioDeviceImpl(AudioInputBackend* backend);
    ~VelorAudioDeviceImpl() override;

    void incRef() { ++m_refCount; }
    void release() override;
    void startLevelReport() override;
    void stopLevelReport() override;
    bool isLevelReportRunning() const override { return m_levelTimer.isActive(); }
    QList<QString> getAudioSources() const override;
    bool getAudioSourceName(const QString& id, QString& name) const override;
    void setAudioSource(const QString& id) override;
    QString audioSource() const override { return m_chosen; }
    std::unique_ptr<AudioCapture> openCapture(const QString& id) override;

private:
    // The input that `id` stands for: itself when present, else the first.
    QString resolve(const QString& id) const;
    void openLevelCapture();
    void reportLevel();
    void inputsChanged();

    // Starts at 1 for the caller that created the instance; changed under the mutex in the source
    // file.
    int m_refCount = 1;
    AudioInputBackend* m_backend = nullptr;
    // Kept as asked for, even when absent; resolve() is applied at each use.
    QString m_chosen;
    // Open only for level reports; recordings get streams of their own.
    std::unique_ptr<AudioCapture> m_levelCapture;
    QTimer m_levelTimer;
    uint m_lastLevel = 0;
};
