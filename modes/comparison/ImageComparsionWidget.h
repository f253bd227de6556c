#pragma once
// The screen of the comparison mode ("Side by Side"): up to six panes (live
// camera pictures and still images) side by side in the layout area, one
// annotation surface laid exactly over them, the top bar and the
// comparison's annotation tool bar. Made by the comparison module, shown by
// the module host while the mode is on, and deleted when its use count
// (decRef) reaches zero.
//
// While the hand tool is chosen the surface is disabled, so the mouse
// reaches the screen, which hands every mouse event on to the layout area.

#include "ModeScreen.h"
#include "VisionMainIntf.h"
#include "ui_ImageComparsionWidget.h"

#include <QImage>
#include <QList>

#include <functional>

class AnnotationBase;
class AnnotationIntf;
class ClassIntf;
class ComparsionView;
class FirstLayer;
class ImageComparsionImpl;
class MediaLibraryIntf;
class ModeCaptureSaver;
class PushImageProgressBar;
class SecondLayer;
class UpperPanel;
class VelorCheck4ProjectIntf;
class VelorDataManager;
class WhiteboardUIIntf;

class ImageComparsionWidget : public ModeScreen, public Ui_ImageComparsionWidget
{
    Q_OBJECT
public:
    ImageComparsionWidget(ImageComparsionImpl* module, QWidget* parent);


    bool isImageComparsionStart() const { return started; }
    void startTwoCamComparison();
    void startKiruCamComparison();
    void startWebCamComparison();
    void startNewImageComparsion(QList<QImage> images);
    void updateVisionItemNum(int count);
    void resetVision();
    int getCurrentItemNum() const;
    bool getHasVision(int priority) const;
    bool insertImage(QImage image);
    bool addNewImage(QImage image);
    void recordStatusChanged(bool recording);
    void visionRecordingStatusChanged(bool recording);
    void updateString();
    void printImageComparsion();
    // The annotations painted onto `picture` (see ModeCapture).
    QImage combineWithCanvas(QImage picture, bool fitCentred);

    // Parts, for the module and for tests.
    UpperPanel* topBar() const { return upperPanel; }
    ComparsionView* layoutArea() const { return view; }
    AnnotationBase* toolBar() const { return annoBase; }
    SecondLayer* popupRow() const { return secondLayer; }
    FirstLayer* toolBarFrame() const { return firstLayer; }
    QWidget* drawingSurface() const { return surface; }
    PushImageProgressBar* pushBar() const { return pushProgressBar; }

signals:
    void startImageComparsion();
    void endImageComparsion();
    void requestEnterFullScreen();
    void requestLeaveFullScreen();
    void endImageComparsion2();

public slots:
    // Back to the live view (the "Doc Camera" tab); only while running.
    void backClicked();
    // On to the whiteboard; only while running.
    void goToWhiteboard();
    void requestFullScreen(bool on);
    void changeAnnoTool(int tool);
    void checkIfInsertVision(VisionMainIntf::CameraPriority priority);
    void checkIfRemoveVision(VisionMainIntf::CameraPriority priority);
    void doVisionWidget(bool) {}
    void enterPanel() {}
    void leavePanel() {}
    void changeToolTip(bool) {}
    void doCapture();
    void pushComparisonImage();
    void showWarningForDrop();

protected:
    ~ImageComparsionWidget() override;
    void placeContent(const QRect& area) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void connectParts();
    void updateBeforeStartComparison();
    // The layout area merged with the annotations; `forCapture` hides the
    // panes' frames and panels first (the caller shows them again).
    QImage comparisonPicture(bool forCapture);

    ImageComparsionImpl* module;
    bool started = false;
    UpperPanel* upperPanel = nullptr;
    ComparsionView* view = nullptr;
    AnnotationBase* annoBase = nullptr;
    AnnotationIntf* annotation = nullptr;
    QWidget* surface = nullptr;
    SecondLayer* secondLayer = nullptr;
    FirstLayer* firstLayer = nullptr;
    VisionMainIntf* visionMain = nullptr;
    WhiteboardUIIntf* whiteboard = nullptr;
    PushImageProgressBar* pushProgressBar = nullptr;
};
