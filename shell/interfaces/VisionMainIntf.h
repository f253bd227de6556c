#pragma once
// The live-view controller: cameras by priority, camera views and objects,
// full screen, display mode. Implemented by VisionMainImpl.

#include <QImage>
#include <QObject>
#include <QString>

class CameraObjectIntf;
class QWidget;

class VisionMainIntf : public QObject
{
    Q_OBJECT
public:
    // The camera role by which panels ask for a camera object and its view.
    enum CameraPriority {
        MainCamera = 0,
        SubCamera = 1, // picture-in-picture or the second pane
        ThirdCamera = 2,
    };
    Q_ENUM(CameraPriority)

    ~VisionMainIntf() override {}

    virtual void release() = 0;
    // A new live-view page under `parent`.
    virtual QWidget* allocateVisionMainWidget(QWidget* parent) = 0;
    virtual void releaseVisionMainWidget(QWidget* page) = 0;
    // Prints the page's current picture.
    virtual void printVisionImage(QWidget* page) = 0;
    // The page's current picture with annotations.
    virtual QImage getVisionImage(QWidget* page) = 0;
    virtual void updateLanguageUI(QWidget* page) = 0;
    virtual void showViewBar(QWidget* page, bool show) = 0;
    virtual void enterFullScreen(QWidget* page) = 0;
    virtual void leaveFullScreen(QWidget* page) = 0;
    // true: original size; false: fit to screen.
    virtual void setVisionDisplayMode(QWidget* page, bool originalSize) = 0;
    virtual bool getVisionDisplayMode(QWidget* page) = 0;
    virtual void connectAndSetCamera(CameraObjectIntf* camera, VisionMainIntf::CameraPriority priority) = 0;
    virtual void stopCamera(VisionMainIntf::CameraPriority priority) = 0;
    // The main camera's view for the comparison screen.
    virtual QWidget* getMainVisionComparisonWidget() = 0;
    virtual QWidget* getCameraVisionWidget(VisionMainIntf::CameraPriority priority) = 0;
    virtual CameraObjectIntf* getCameraObject(VisionMainIntf::CameraPriority priority) = 0;
    virtual void replaceMainWithSub() = 0;
    virtual void replaceSubWithThird() = 0;
    virtual void replaceMainWithSubAndThird() = 0;
    virtual void holdMainCamera(CameraObjectIntf* camera) = 0;
    virtual void holdPipWebCamera(CameraObjectIntf* camera) = 0;
    virtual bool isConnecting(VisionMainIntf::CameraPriority priority) = 0;
    virtual void syncSelectPanelLocation() = 0;
    virtual int getNumberOfCameras() = 0;

signals:
    void requestShowViewPanel(bool show);
    void requestEnterFullScreenMode();
    void requestLeaveFullScreenMode();
    void currentDisplayModeChange(bool originalSize);
    void visionRemoved(VisionMainIntf::CameraPriority priority);
    void visionInserted(VisionMainIntf::CameraPriority priority);
    void changeCamera(VisionMainIntf::CameraPriority priority);
    void updateConnectStatus();
    void triSyncSelectPanelLocation();
    void showPipMode(bool show);
    void showPipBtn(bool show);
    void cameraReConnected(QString cameraId);
};

// The shared live-view module; created on the first call, every further call
// adds one use. Each use ends with release().
VisionMainIntf* acquireVisionMainImpl();
