/*
 * Answers the controller interface from two arrays and a count that the benchmark fills in
 * directly. A role's number indexes both arrays, and the main comparison widget is the view in
 * slot 0. The remaining calls do nothing, or return null, false or an empty image, so asking for a
 * camera to be connected or swapped changes nothing here.
 */
#pragma once
// The live-view controller the modes' benchmarks hand the modes: the cameras
// and views the benchmark puts in its three roles (none by default), and
// nothing else.

#include "VisionMainIntf.h"

#include <QImage>

class BenchVisionMain : public VisionMainIntf
{
public:
    // Borrowed pointers: nothing here deletes them, so whoever fills a slot also releases what it
    // points to.
    CameraObjectIntf* cameras[3] = {};
    QWidget* views[3] = {};
    // Independent of the arrays; filling a slot does not raise it.
    int numberOfCameras = 0;

    void release() override {}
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
    void connectAndSetCamera(CameraObjectIntf*, VisionMainIntf::CameraPriority) override {}
    void stopCamera(VisionMainIntf::CameraPriority) override {}
    QWidget* getMainVisionComparisonWidget() override { return views[0]; }
    // The role is used as an index without a check, so it must lie between 0 and 2.
    QWidget* getCameraVisionWidget(VisionMainIntf::CameraPriority p) override { return views[p]; }
    CameraObjectIntf* getCameraObject(VisionMainIntf::CameraPriority p) override { return cameras[p]; }
    void replaceMainWithSub() override {}
    void replaceSubWithThird() override {}
    void replaceMainWithSubAndThird() override {}
    void holdMainCamera(CameraObjectIntf*) override {}
    void holdPipWebCamera(CameraObjectIntf*) override {}
    bool isConnecting(VisionMainIntf::CameraPriority) override { return false; }
    void syncSelectPanelLocation() override {}
    int getNumberOfCameras() override { return numberOfCameras; }
};
