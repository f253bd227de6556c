#pragma once
// A live-view controller for the modes' tests: camera roles the test sets,
// plain view widgets per role, and a record of the calls the modes make.
// Replacing cameras moves them up and reports it with the same signals, in
// the same order, as the live view. Compiled into a test, it is the test's
// acquireVisionMainImpl().

#include "VisionMainIntf.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

class FakeVisionMain : public VisionMainIntf
{
    Q_OBJECT
public:
    static FakeVisionMain& instance();
    // Back to no cameras, no record and fresh view widgets.
    void reset();

    CameraObjectIntf* cameras[3] = {nullptr, nullptr, nullptr};
    // The camera a connection of the role finds when asked with none.
    CameraObjectIntf* found[3] = {nullptr, nullptr, nullptr};
    bool connecting[3] = {false, false, false};
    // -1: the number of cameras in roles.
    int numberOfCameras = -1;
    QPointer<QWidget> views[3];
    QStringList calls;
    int acquires = 0;
    int releases = 0;
    int uses() const { return acquires - releases; }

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
    void connectAndSetCamera(CameraObjectIntf* camera, VisionMainIntf::CameraPriority priority) override;
    void stopCamera(VisionMainIntf::CameraPriority priority) override;
    QWidget* getMainVisionComparisonWidget() override { return views[0]; }
    QWidget* getCameraVisionWidget(VisionMainIntf::CameraPriority priority) override;
    CameraObjectIntf* getCameraObject(VisionMainIntf::CameraPriority priority) override;
    void replaceMainWithSub() override;
    void replaceSubWithThird() override;
    void replaceMainWithSubAndThird() override;
    void holdMainCamera(CameraObjectIntf* camera) override;
    void holdPipWebCamera(CameraObjectIntf* camera) override;
    bool isConnecting(VisionMainIntf::CameraPriority priority) override;
    void syncSelectPanelLocation() override {}
    int getNumberOfCameras() override;

    // Puts `camera` into the role and announces it as the live view does.
    void plug(int role, CameraObjectIntf* camera);

private:
    FakeVisionMain();
};

// One use of the fake controller.
VisionMainIntf* acquireFakeVisionMain();
