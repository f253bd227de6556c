#pragma once
// The screen of the whiteboard mode: white pages (the page set) under the
// whiteboard's annotation tool bar, its own top bar with page navigation,
// full screen with auto-hiding bars, images dropped onto the page, capture,
// print and push. Built as the comparison screen's twin (ModeScreen); the
// pages always take the mouse. Made by the whiteboard module and deleted
// when its use count (decRef) reaches zero.

#include "ModeScreen.h"
#include "WhiteboardUIIntf.h"
#include "ui_WhiteboardWidget.h"

#include <QImage>

#include <functional>

class AnnotationIntf;
class ClassIntf;
class ImageComparsionIntf;
class MediaLibraryIntf;
class ModeCaptureSaver;
class PushImageProgressBar;
class VelorCheck4ProjectIntf;
class VelorDataManager;
class VisionMainIntf;
class WbAnnotationBase;
class WbFirstLayer;
class WbSecondLayer;
class WbUpperPanel;
class WhiteboardIntf;
class WhiteboardUIImpl;

class WhiteboardWidget : public ModeScreen, public Ui_WhiteboardWidget
{
    Q_OBJECT
public:
    WhiteboardWidget(WhiteboardUIImpl* module, QWidget* parent);


    bool isWhiteboardStart() const { return started; }
    void startWhiteboardMode(WhiteboardUIIntf::FROMMODE from);
    // The module's page operations: inert, page changes come from the bar.
    bool addNewPage() { return false; }
    bool removeCurrentPage() { return false; }
    bool gotoNextPage() { return false; }
    bool gotoPrevPage() { return false; }
    void updateCurPageText();
    void updateLanguageUI();
    void recordStatusChanged(bool recording);
    void printWhiteboardImage();

    // Parts, for the module and for tests.
    WbUpperPanel* topBar() const { return upperPanel; }
    WbAnnotationBase* toolBar() const { return annoBase; }
    WbSecondLayer* popupRow() const { return secondLayer; }
    WhiteboardIntf* pageSet() const { return pages; }
    QWidget* pageHolder() const { return holder; }
    QWidget* spareSurface() const { return spare; }
    PushImageProgressBar* pushBar() const { return pushProgressBar; }

signals:
    void whiteboardModeStarted();
    void whiteboardModeEnd();
    void requestEnterFullScreenMode();
    void requestLeaveFullScreenMode();

public slots:
    // Back to the live view ("Doc Camera"), whatever the started flag.
    void goToDocCamMode();
    // On to the comparison ("Side by Side"), whatever the started flag.
    void goToSideBySideMode();
    void addPage();
    void nextPage();
    void previousPage();
    void changeAnnoTool(int) {}
    void requestFullScreen(bool on);
    void doCapture();
    void pushImage();
    void showWarningForDrop();

protected:
    ~WhiteboardWidget() override;
    void placeContent(const QRect& area) override;
    void dropEvent(QDropEvent* event) override;

private:
    void connectParts();
    void reapplyTool();

    WhiteboardUIImpl* module;
    bool started = false;
    WbUpperPanel* upperPanel = nullptr;
    WbAnnotationBase* annoBase = nullptr;
    AnnotationIntf* annotation = nullptr;
    QWidget* spare = nullptr;
    WbSecondLayer* secondLayer = nullptr;
    WbFirstLayer* firstLayer = nullptr;
    ImageComparsionIntf* comparison = nullptr;
    WhiteboardIntf* pages = nullptr;
    VisionMainIntf* visionMain = nullptr;
    QWidget* holder = nullptr;
    PushImageProgressBar* pushProgressBar = nullptr;
};
