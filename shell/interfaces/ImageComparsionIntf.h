#pragma once
// The image-comparison screen module. Implemented by ImageComparsionImpl;
// operations forward to the first comparison widget it allocated.

#include <QImage>
#include <QList>
#include <QObject>

#include <functional>

class QWidget;

class ImageComparsionIntf : public QObject
{
    Q_OBJECT
public:
    ~ImageComparsionIntf() override {}

    virtual void release() = 0;
    virtual QWidget* allocateComparsioWidget(QWidget* parent) = 0;
    virtual void releaseComparsionWidget(QWidget* widget) = 0;
    virtual void showViewBar(bool show) = 0;
    virtual void enterFullScreen() = 0;
    virtual void leaveFullScreen() = 0;
    virtual void startNewComparsion(QList<QImage> images) = 0;
    virtual bool addNewImage(QImage image) = 0;
    virtual void updateLanguageUI() = 0;
    virtual bool isImageComparsionStart() = 0;
    virtual void printImageComparsion() = 0;
    virtual void startKiruCamComparison() = 0;
    virtual void startWebCamComparison() = 0;
    // Panes shown.
    virtual int getCurrentItemNum() = 0;
    virtual bool insertImage(QImage image) = 0;
    virtual void resetVision() = 0;
    virtual void recordStatusChanged(bool recording) = 0;
    virtual void visionRecordingStatusChanged(bool recording) = 0;
    virtual void updateVisionItemNum(int count) = 0;
    virtual void startTwoCamComparison() = 0;
    // Whether the pane of that camera priority (1 sub, 2 third) is shown.
    virtual bool getHasVision(int priority) = 0;

    // The screen is made when a comparison first starts: a start that finds
    // no screen calls `provider` once, and the host allocates the screen
    // there (allocateComparsioWidget) and places it, before the start goes
    // on. Without a provider such a start does nothing.
    virtual void setScreenProvider(std::function<void()> provider) { Q_UNUSED(provider); }

signals:
    void imageComparsionStarted();
    void imageComparsionEnd();
    void requestEnterFullScreenMode();
    void requestLeaveFullScreenMode();
    // After imageComparsionEnd() when the user leaves for the live view.
    void imageComparsionEnd2();
    void fullScreenRecordingRequest();
};

// The shared comparison module; counted, never null.
ImageComparsionIntf* acquireImageComparsionImpl();
