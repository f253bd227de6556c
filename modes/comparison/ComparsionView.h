#pragma once
// The layout area of the comparison screen: up to six panes side by side,
// at most one live pane per camera role (main, sub, third) and still panes
// for images. It chooses the grid from the number of panes, lets the
// teacher move the grid lines with three bars, keeps one pane current (the
// one clicked last), can show the current pane alone ("fit to screen"), and
// adds, replaces and removes panes as comparisons start, cameras come and go
// and images arrive.
//
// Mouse input comes from the comparison screen, which sends the view its own
// events (positions in the screen's coordinates, non-spontaneous); the view
// maps them and hands made events to its panes and bars. Real events that
// reach the view directly are left to the screen, so each is seen once.
//
// The recorded position of a live pane is its real place in the list, kept
// right after every change, so panes are added, removed and replaced where
// they stand whatever order the live view fills the roles in. Removing a
// role's pane sets its position to -1; clearing the view for an image
// comparison (resetVision) keeps the positions, which tell the image
// comparison which live panes were on show.

#include "ComparisonGeometry.h"
#include "VisionMainIntf.h"

#include <QCursor>
#include <QEvent>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <array>

class CameraObjectIntf;
class ComparsionImageItem;
class ComparsionItem;
class ComparsionVisionItem;
class SizeBar;

class ComparsionView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int SixItemsWarningDelayMs = 1000;

    explicit ComparsionView(QWidget* parent = nullptr);
    ~ComparsionView() override;

    // Whether the live pane of role 0, 1 or 2 is on show; false otherwise.
    bool getHasVision(int role) const;
    // Panes in the list, live panes included.
    int getImageNum() const { return int(items.size()); }
    void setDragFlag(bool dragging) { fileDrag = dragging; }

    // State, for the screen and for tests.
    const QList<ComparsionItem*>& panes() const { return items; }
    int currentIndex() const { return current; }
    bool isFitToScreen() const { return fit; }
    ComparisonGeometry::Offsets offsets() const { return off; }
    SizeBar* bar(ComparisonGeometry::Bar which) const { return bars[which]; }
    ComparsionVisionItem* livePane(int role) const;
    int recordedPosition(int role) const;

public slots:
    // The layout pass; also run on every resize.
    void resizeWidget();
    void doMoveVbar1(int offset);
    void doMoveVbar2(int offset);
    void doMoveHbar(int offset);
    void doResetSize();
    void setCurrentClickIndex(int index);
    void doFitToScreen(bool on);
    void narrowScreen();

    void addMainVision();
    void addSubVision();
    void addThirdVision();
    void removeMainVision();
    void removeSubVision();
    void removeThirdVision();
    // Removes the current pane (its "Remove" button); nothing without one.
    void doRemove();
    void updateCamera(VisionMainIntf::CameraPriority role);
    void updateConnectStatus();

    void startTwoCamComparison();
    void startKiruCamComparison();
    void startWebCamComparison();
    void startNewImageComparsion(QList<QImage> images);
    // Puts the image into the current pane; false when there is none.
    bool insertImage(QImage image);
    // Adds the image as a new pane; false with six panes already.
    bool addNewImage(QImage image);
    // How many live panes to show (0 to 3), from the top bar's camera box.
    void updateVisionItemNum(int count);
    // Ends the comparison: live panes leave (sub and third cameras stop),
    // still panes are deleted.
    void backClick();
    // Empties the view before an image comparison; no camera stops.
    void resetVision();
    void prepareForCapture(bool hide);
    void updateString();
    void showMessageBox();

signals:
    void changeCursor(QCursor cursor);
    void changeFitToScreenStatus(bool on);
    void changeFitToScreenToolTip(bool on);
    // How many live panes are on show (0 to 3), at every layout pass.
    void syncCameraBoxIndex(int count);
    void setVisionBtnChecked(bool checked);
    void btnBackClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    using Role = VisionMainIntf::CameraPriority;

    // Layout.
    void moveBar(ComparisonGeometry::Bar which, int offset);
    void resetOffsets();
    // The bars continue their drags from the offsets in force.
    void syncBarOffsets();
    void leaveFitToScreen();
    SizeBar* barAt(QPoint p) const;
    void sendMade(QWidget* target, QEvent::Type type, QPoint p);

    // The pane list.
    ComparsionImageItem* makeStillPane(const QImage& image, bool connected);
    // Takes the pane at `index` out of the list: a live pane is hidden and
    // its role leaves the view, a still pane is deleted.
    void discardAt(int index);
    // Puts `pane` in place of the entry at `index`, discarding that entry.
    void replaceAt(int index, ComparsionItem* pane);
    void renumber(int from = 0);
    void syncPositions();
    void hideAllControlPanels();
    int insertionIndex(int role) const;
    void clearPanes(bool stopCameras);

    // Live panes.
    void addVision(int role);
    void removeVision(int role);
    QWidget* viewWidgetOf(int role);
    void placeLivePane(int role, bool updateText, bool showWidget);

    VisionMainIntf* visionMain = nullptr;
    QList<ComparsionItem*> items;
    std::array<ComparsionVisionItem*, 3> live{};
    std::array<bool, 3> shown{};
    std::array<int, 3> position{-1, -1, -1};
    std::array<CameraObjectIntf*, 3> cameras{};
    int current = -1;

    std::array<SizeBar*, 3> bars{};
    ComparisonGeometry::Offsets off;
    // The offsets of the last placement: a refused drag returns to them.
    ComparisonGeometry::Offsets placed;
    std::array<bool, 3> dragMark{};
    bool resumeMark = false;
    bool fit = false;
    bool buttonDown = false;
    QPointer<QWidget> dragTarget;
    bool fileDrag = false;
    QTimer messageTimer;
};
