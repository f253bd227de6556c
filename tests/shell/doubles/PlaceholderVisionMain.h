#pragma once
// The live view's stand-in, in its own header and object file (its meta-object
// included in PlaceholderVisionMain.cpp), so that a program linking the real
// live view never pulls it in.

#include "ModulePattern.h"
#include "VisionMainIntf.h"

class PlaceholderVisionMain : public VisionMainIntf
{
    Q_OBJECT
public:
    PlaceholderVisionMain();
    ~PlaceholderVisionMain() override;
    void release() override;
    QWidget* allocateVisionMainWidget(QWidget* parent) override;
    void releaseVisionMainWidget(QWidget* page) override;
    void printVisionImage(QWidget* page) override;
    QImage getVisionImage(QWidget*) override { return {}; }
    void updateLanguageUI(QWidget* page) override;
    void showViewBar(QWidget*, bool show) override { viewBarShown = show; }
    void enterFullScreen(QWidget* page) override;
    void leaveFullScreen(QWidget* page) override;
    void setVisionDisplayMode(QWidget*, bool originalSize) override;
    bool getVisionDisplayMode(QWidget*) override { return originalSize; }
    void connectAndSetCamera(CameraObjectIntf* camera, VisionMainIntf::CameraPriority priority) override;
    void stopCamera(VisionMainIntf::CameraPriority) override {}
    QWidget* getMainVisionComparisonWidget() override { return nullptr; }
    QWidget* getCameraVisionWidget(VisionMainIntf::CameraPriority) override { return nullptr; }
    CameraObjectIntf* getCameraObject(VisionMainIntf::CameraPriority priority) override;
    void replaceMainWithSub() override {}
    void replaceSubWithThird() override {}
    void replaceMainWithSubAndThird() override {}
    void holdMainCamera(CameraObjectIntf*) override {}
    void holdPipWebCamera(CameraObjectIntf*) override {}
    bool isConnecting(VisionMainIntf::CameraPriority) override { return false; }
    void syncSelectPanelLocation() override {}
    int getNumberOfCameras() override { return mainCamera ? 1 : 0; }

    bool viewBarShown = true;
    bool originalSize = false;
    // Not held: the placeholder only hands out what a test put here.
    CameraObjectIntf* mainCamera = nullptr;

private:
    ModuleWidgetList m_widgets;
};
