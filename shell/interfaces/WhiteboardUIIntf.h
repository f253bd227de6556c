#pragma once
// The whiteboard screen module. Implemented by WhiteboardUIImpl; operations
// forward to the first whiteboard widget it allocated.

#include <QObject>

#include <functional>

class QWidget;

class WhiteboardUIIntf : public QObject
{
    Q_OBJECT
public:
    // Where the whiteboard is entered from.
    enum FROMMODE {
        FromLiveView = 0,
        FromImageComparsion = 1,
    };
    Q_ENUM(FROMMODE)

    ~WhiteboardUIIntf() override {}

    virtual void release() = 0;
    virtual QWidget* allocateWhiteboardWidget(QWidget* parent) = 0;
    virtual void releaseWhiteboardWidget(QWidget* widget) = 0;
    virtual void showViewBar(bool show) = 0;
    virtual void enterFullScreen() = 0;
    virtual void leaveFullScreen() = 0;
    virtual bool addNewPage() = 0;
    virtual bool removeCurrentPage() = 0;
    virtual bool gotoNextPage() = 0;
    virtual bool gotoPrevPage() = 0;
    virtual void startWhiteboardMode(WhiteboardUIIntf::FROMMODE from) = 0;
    virtual void updateLanguageUI() = 0;
    virtual bool isWhiteboardStart() = 0;
    virtual void recordStatusChanged(bool recording) = 0;
    virtual void printWhiteboardImage() = 0;

    // The screen is made when the whiteboard is first started: a start that
    // finds no screen calls `provider` once, and the host allocates the
    // screen there (allocateWhiteboardWidget) and places it, before the
    // start goes on. Without a provider such a start does nothing.
    virtual void setScreenProvider(std::function<void()> provider) { Q_UNUSED(provider); }

signals:
    void whiteboardModeStarted();
    void whiteboardModeEnd();
    void requestEnterFullScreenMode();
    void requestLeaveFullScreenMode();
    void fullScreenRecordingRequest();
};

// The shared whiteboard-screen module; counted.
WhiteboardUIIntf* acquireWhiteboardUIImpl();
