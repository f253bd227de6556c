/*
 * Both classes append one string per recorded call to their public calls list, arguments included,
 * so a test can compare order and values in one go.
 */
#pragma once
// Stand-ins for the presenter's tests: a camera base that records what the
// pages ask of it (no cameras behind it), and a speech engine that records
// play, pause and resume.

#include "KiruVisionCameraBaseImpl.h"
#include "VelorTTSIntf.h"

#include <QStringList>

// startTimeLapseCapture(10, 5) is recorded as "start 10 5" and the HQ variant as "startHQ 10 5".
// The image pointers are not touched, so a test passing one finds its image unchanged.
class RecordingCameraBase : public KiruVisionCameraBaseImpl
{
public:
    RecordingCameraBase()
        : KiruVisionCameraBaseImpl({})
    {
    }
    QStringList calls;

    void captureImage(QImage*) override { calls << QStringLiteral("captureImage"); }
    void getPushImage(QImage*) override { calls << QStringLiteral("getPushImage"); }
    void captureHQImage() override { calls << QStringLiteral("captureHQImage"); }
    void startTimeLapseCapture(int total, int interval) override
    {
        calls << QStringLiteral("start %1 %2").arg(total).arg(interval);
    }
    void stopTimeLapseCapture() override { calls << QStringLiteral("stop"); }
    void startTimeLapseHQCapture(int total, int interval) override
    {
        calls << QStringLiteral("startHQ %1 %2").arg(total).arg(interval);
    }
    void stopTimeLapseHQCapture() override { calls << QStringLiteral("stopHQ"); }
};

// Voice and speed changes leave no trace in calls.
class RecordingSpeech : public VelorTTSIntf
{
public:
    RecordingSpeech() = default;
    QStringList calls;
    // What speak() returns; a test sets another value to play a refusal. The call is recorded
    // either way.
    int speakAnswer = SpeakAccepted;

    void setVoice(int) override {}
    void setSpeed(int) override {}
    int speak(const QString& text) override
    {
        calls << QStringLiteral("speak ") + text;
        return speakAnswer;
    }
    void stop() override { calls << QStringLiteral("stop"); }
    void pause() override { calls << QStringLiteral("pause"); }
    void resume() override { calls << QStringLiteral("resume"); }
    QLocale getLanguage() const override { return QLocale(QLocale::English); }
};
