/*
 * Gives panel code a camera and a controller that need no device. The test builds cameras, puts
 * them in slotCameras and sets their state fields; a panel can find them through
 * getCameraObject(), read them and send commands, which land in the camera's calls, while connect
 * requests land in the controller's connectRequests. Nothing a panel sends changes what the
 * getters answer, so the test moves the state itself.
 */
#pragma once
// Stand-ins for the panel tests: a live-view module whose three camera slots
// the test fills, and a camera that records every command it is sent.

#include "CameraObjectIntf.h"
#include "VisionMainIntf.h"

#include <QStringList>

// Starts unoccupied and therefore unconnected, with both automatic modes off, so a test switches
// on only what it is about.
class PanelsFakeCamera : public CameraObjectIntf
{
    Q_OBJECT
public:
    // The fallback reads m_id, which is declared before m_name and so already filled; the id "c1"
    // with no name gives the name "c1".
    PanelsFakeCamera(int kind, QString id, QString name = QString())
        : m_kind(kind), m_id(std::move(id)), m_name(name.isEmpty() ? m_id : std::move(name))
    {
    }
    ~PanelsFakeCamera() override = default;

    // Every command received, as "name(argument)".
    QStringList calls;
    // incRef() and release() only move this number. It starts at zero and nothing is deleted
    // there, so the test owns the camera.
    int refs = 0;
    // Drives both isOccupied() and isConnected(), while connectStatus is separate and has to be
    // set on its own.
    bool occupied = false;
    bool adjusting = false;
    int connectStatus = 0;
    bool autoExposure = false;
    bool autoWhiteBalance = false;
    int deskewResult = 0;
    int deskewAngle = 0;

    void setName(const QString& name) { m_name = name; }

    int getCameraType() const override { return m_kind; }
    QString getCameraName() const override { return m_name; }
    QString getCameraId() const override { return m_id; }
    int getConnectStatus() const override { return connectStatus; }
    int getOwnStatus() const override { return 0; }
    bool isConnected() const override { return occupied; }
    bool isOccupied() const override { return occupied; }
    bool isAdjusting() const override { return adjusting; }
    void incRef() override { ++refs; }
    void release() override { --refs; }
    int startStreaming() override { return 0; }
    void stopStreaming() override {}
    void setPasscode(const QString&) override {}
    void setBitrate(unsigned int) override {}
    void enableTextModeNoiseReduction() override {}
    void disableTextModeNoiseReduction() override {}

    void freeze() override { calls << "freeze()"; }
    void autoFocus() override { calls << "autoFocus()"; }
    bool isAutoFocusSupported() const override { return true; }
    void focusNear() override { calls << "focusNear()"; }
    void focusFar() override { calls << "focusFar()"; }
    void autoAdjust() override { calls << "autoAdjust()"; }
    void zoomIn() override { calls << "zoomIn()"; }
    void zoomOut() override { calls << "zoomOut()"; }
    void zoomReset() override { calls << "zoomReset()"; }
    double getZoomRatio() const override { return 1.0; }
    void rotateRight() override { calls << "rotateRight()"; }
    void rotateLeft() override { calls << "rotateLeft()"; }
    void setMirror(bool) override {}
    void setBrightness(int v) override { calls << QStringLiteral("setBrightness(%1)").arg(v); }
    void setContrast(int v) override { calls << QStringLiteral("setContrast(%1)").arg(v); }
    void setColorEffect(int v) override { calls << QStringLiteral("setColorEffect(%1)").arg(v); }
    void setDocCamMode(int v) override { calls << QStringLiteral("setDocCamMode(%1)").arg(v); }
    void increaseExposure() override { calls << "increaseExposure()"; }
    void decreaseExposure() override { calls << "decreaseExposure()"; }
    // The flag is written as a number, so switching on gives "setAutoExposure(1)"; autoExposure
    // itself stays as the test set it.
    void setAutoExposure(bool on) override { calls << QStringLiteral("setAutoExposure(%1)").arg(on); }
    bool isAutoExposure() const override { return autoExposure; }
    void setWhiteBalanceLevel(int v) override { calls << QStringLiteral("setWhiteBalanceLevel(%1)").arg(v); }
    void increaseRed() override { calls << "increaseRed()"; }
    void decreaseRed() override { calls << "decreaseRed()"; }
    void increaseBlue() override { calls << "increaseBlue()"; }
    void decreaseBlue() override { calls << "decreaseBlue()"; }
    void setAutoWhiteBalance(bool on) override { calls << QStringLiteral("setAutoWhiteBalance(%1)").arg(on); }
    bool isAutoWhiteBalance() const override { return autoWhiteBalance; }
    void setDeskewDegree(int v) override { calls << QStringLiteral("setDeskewDegree(%1)").arg(v); }
    // A negative deskewResult means failure and leaves degrees alone. With result 0 and angle -3,
    // degrees becomes -3 and 0 is returned.
    int getDeskewDegree(int& degrees) const override
    {
        if (deskewResult >= 0)
            degrees = deskewAngle;
        return deskewResult;
    }
    bool hasHighResolutionFormat() const override { return false; }
    bool isHighResolutionFormat() const override { return false; }
    int getVideoSetting() const override { return 0; }
    // Format, resolution and quality choices are dropped and do not appear in calls.
    void setVideoFormat(int) override {}
    void setResolution(int) override {}
    void setQuality(int) override {}
    void startVideoRecording() override {}
    void stopVideoRecording() override {}
    // Fails without writing through the pointers, so a caller must not use the sizes.
    int getVideoSize(int*, int*) const override { return -1000; }
    int getCurrentImage(QImage*) const override { return -1; }

private:
    int m_kind;
    // Must stay above m_name, whose initialiser reads it.
    QString m_id;
    QString m_name;
};

class PanelsFakeVisionMain : public VisionMainIntf
{
    Q_OBJECT
public:
    // Indexed by CameraPriority; null is an empty slot. The fake does not own the cameras, and
    // connectAndSetCamera() does not fill a slot.
    CameraObjectIntf* slotCameras[3] = {nullptr, nullptr, nullptr};
    bool connecting[3] = {false, false, false};
    // (camera id, slot) of each connectAndSetCamera.
    QList<QPair<QString, int>> connectRequests;
    int releases = 0;

    void release() override { ++releases; }
    QWidget* allocateVisionMainWidget(QWidget*) override { return nullptr; }
    void releaseVisionMainWidget(QWidget*) override {}
    void printVisionImage(QWidget*) override {}
    QImage getVisionImage(QWidget*) override { return {}; }
    void updateLanguageUI(QWidget*) override {}
    void showViewBar(QWidget*, bool) override {}
    void enterFullScreen(QWidget*) override {}
    void leaveFullScreen(QWidget*) override {}
    void setVisionDisplayMode(QWidget*, bool) override {}
    bool getVisionDisplayMode(QWidget*) override { return false; }
    // Stores the id instead of the pointer, so an entry stays valid once the camera is gone; a
    // null camera gives an empty id.
    void connectAndSetCamera(CameraObjectIntf* camera, VisionMainIntf::CameraPriority priority) override
    {
        connectRequests.append({camera ? camera->getCameraId() : QString(), int(priority)});
    }
    void stopCamera(VisionMainIntf::CameraPriority) override {}
    QWidget* getMainVisionComparisonWidget() override { return nullptr; }
    QWidget* getCameraVisionWidget(VisionMainIntf::CameraPriority) override { return nullptr; }
    // A priority outside 0 to 2 gives null rather than reading past the array.
    CameraObjectIntf* getCameraObject(VisionMainIntf::CameraPriority priority) override
    {
        return priority >= 0 && priority < 3 ? slotCameras[priority] : nullptr;
    }
    void replaceMainWithSub() override {}
    void replaceSubWithThird() override {}
    void replaceMainWithSubAndThird() override {}
    void holdMainCamera(CameraObjectIntf*) override {}
    void holdPipWebCamera(CameraObjectIntf*) override {}
    // Out of range counts as not connecting.
    bool isConnecting(VisionMainIntf::CameraPriority priority) override
    {
        return priority >= 0 && priority < 3 && connecting[priority];
    }
    void syncSelectPanelLocation() override {}
    // Stays 0 even when slots are filled, so code that goes by this count sees no cameras.
    int getNumberOfCameras() override { return 0; }
};
