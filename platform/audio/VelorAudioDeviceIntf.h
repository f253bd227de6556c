#pragma once
// The shared audio input service: which microphones are present, the level
// of the chosen one, and the sample stream a recording reads.
//
// Inputs are named by identifiers (stable text for as long as the input is
// plugged) and have display names. Exactly one input is "chosen"; it is the
// one level reports measure. An identifier that is not (or no longer)
// present stands for the first input, so a recording or a meter keeps going
// on another microphone when its own is unplugged.
//
// Backends, chosen by KIRU_AUDIO_BACKEND:
//   "qt" (default)  inputs from QMediaDevices, sound through QAudioSource
//   "synthetic"     inputs described by KIRU_SYNTHETIC_AUDIO_INPUTS (see
//                   SyntheticAudioInputs.h); no sound server needed
//   "none"          no inputs at all
//
// Threading: the service lives in the thread that first acquired it, which
// must run an event loop (the GUI thread); its operations are called there.
// Streams from openCapture() are read from any thread.

#include "AudioCapture.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class VelorAudioDeviceIntf : public QObject
{
    Q_OBJECT

public:
    // Interval between two level reports.
    static constexpr int LevelReportIntervalMs = 100;

    // Drops the caller's hold; the last release ends the service.
    virtual void release() = 0;
    // From now on the level of the chosen input arrives as
    // audioLevelReported(), every LevelReportIntervalMs, until
    // stopLevelReport(). Starting a running report does nothing.
    virtual void startLevelReport() = 0;
    virtual void stopLevelReport() = 0;
    virtual bool isLevelReportRunning() const = 0;
    // Identifiers of the present inputs, the system's default input first.
    virtual QList<QString> getAudioSources() const = 0;
    // Writes the display name of input `id` into `name` and answers true;
    // answers false and leaves `name` alone when no such input is present.
    virtual bool getAudioSourceName(const QString& id, QString& name) const = 0;
    // Chooses the input to measure. An empty or absent `id` chooses the
    // first input (or none when there is none).
    virtual void setAudioSource(const QString& id) = 0;
    // The identifier of the chosen input as it was asked for.
    virtual QString audioSource() const = 0;
    // Opens the sample stream of input `id` (the first input when `id` is
    // empty or absent); null when no input is present or the input cannot be
    // opened. The stream runs from here until it is destroyed.
    virtual std::unique_ptr<AudioCapture> openCapture(const QString& id) = 0;

signals:
    // Inputs appeared or went; `ids` as getAudioSources() now answers.
    void audioSourcesChanged(QList<QString> ids);
    // Level of the chosen input, 0 (silence) to 100 (full scale).
    void audioLevelReported(uint level);

protected:
    using QObject::QObject;
};

// One hold on the process's audio input service, created on first use.
// Give it back with release(). Null without an application object.
VelorAudioDeviceIntf* acquireAudioDeviceImpl();
