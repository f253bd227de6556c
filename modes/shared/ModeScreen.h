#pragma once
// What the comparison and whiteboard screens share around their content:
// the top bar and the annotation tool bar with its frame and popup row,
// placed by one layout rule in a window and in full screen (where both bars
// hide behind two handle buttons and come back on a click, then hide again
// once the pointer stays away), the popups above their tool-bar buttons,
// undo and redo availability, the push bar, the media-library button and
// the Delete key. Each screen hands its widgets over with setChrome() and
// places its own content in placeContent(). Both also hold the same
// services (see the protected members) and live by one use count.

#include "AnnotationToolBar.h"
#include "PushImageProgressBar.h"
#include "UpdateAnnoStateIntf.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

class ClassIntf;
class MediaLibraryIntf;
class ModeCaptureSaver;
class PopupHolder;
class PushImageProgressBar;
class QAbstractButton;
class QImage;
class VelorCheck4ProjectIntf;
class VelorDataManager;

class ModeScreen : public QWidget, public UpdateAnnoStateIntf
{
    Q_OBJECT
public:
    // The poll that hides a full-screen bar once the pointer is away.
    static constexpr int PollIntervalMs = 3000;
    // Height of the top bar while shown: the bar's own height, the same as
    // the live view's bar, so that its 28-pixel buttons are never clipped.
    static constexpr int ViewBarHeight = 32;
    static constexpr int HandleWidth = 60;
    static constexpr int HandleHeight = 16;
    // The warning about a dropped file that is not an image follows the drop.
    static constexpr int DropWarningDelayMs = 1;

    void incRef() { ++uses; }
    // Deletes the screen when the count reaches zero.
    void decRef();
    int useCount() const { return uses; }

    ModeCaptureSaver* captureSaver() const { return saver; }
    // Seam for tests: the printer (default: the print dialog).
    void setPrinter(std::function<void(const QImage&)> print) { printer = std::move(print); }

    bool isFullScreenMode() const { return fullScreen; }
    // Sets or clears full screen and the top bar's full-screen button, then
    // lays the screen out again (the host's window change may not resize it).
    void enterFullScreen();
    void leaveFullScreen();
    // The top bar at its height (shown) or collapsed to 0, then the layout.
    void showViewBar(bool shown);
    int topBarHeight() const { return viewBarShown ? ViewBarHeight : 0; }

    void enableUndo(bool on) override;
    void enableRedo(bool on) override;

    // Seam for tests: where checkMousePos() reads the pointer (global
    // coordinates). Default: QCursor::pos().
    void setCursorPosSource(std::function<QPoint()> source) { cursorPos = std::move(source); }
    QTimer* pollTimer() { return &poll; }
    // The tool-bar button whose popup was opened last (null at first).
    QAbstractButton* popupOwner() const { return owner; }

public slots:
    void showUpperCtrl();
    void showAnnoCtrl();
    void checkMousePos();
    void showSubAnnoColor();
    void showSubAnnoShape();
    void showSubAnnoText();
    void showSubAnnoLineStyle();
    // Places the popup row above the line-style button, moved left as far as
    // needed to end at the screen's right edge (its pointer keeps marking
    // the button).
    void shiftSecondLayerForLineStyle();
    void autoHideSecondLayerDetected();
    void setPushImageEnabledChanged(bool on);
    void showMediaLibrary(bool show);
    void changeCursor(QCursor cursor);

protected:
    // Every widget the shared rules place or wire. Children of the screen.
    struct Chrome
    {
        QWidget* topBar = nullptr;
        QAbstractButton* fullScreenButton = nullptr;
        QAbstractButton* mediaLibraryButton = nullptr;
        QAbstractButton* pushButton = nullptr;
        AnnotationToolBar* toolBar = nullptr;
        ToolBarButtons tools;
        QWidget* toolBarFrame = nullptr;
        PopupHolder* popupRow = nullptr;
        PushImageProgressBar* pushBar = nullptr;
        QAbstractButton* annoCallBtn = nullptr;
        QAbstractButton* upperCallBtn = nullptr;
        MediaLibraryIntf* mediaLibrary = nullptr;
        // The whiteboard raises its popup row after showing it.
        bool raisePopupOnShow = false;
    };

    // Acquires the services below; the destructor releases them.
    explicit ModeScreen(QWidget* parent);
    ~ModeScreen() override;

    // Takes the widgets and makes the shared connections: popups, the
    // buttons that close the popup row, the handles, the media library.
    void setChrome(const Chrome& chrome);
    const Chrome& chrome() const { return c; }

    // Makes the screen's tool bar (of form ToolBarForm), its popup row and
    // frame and the push bar, all hidden, and hands them with the top bar
    // and the two handles to setChrome(). The two screens differ only in
    // these types.
    template <class ToolBarForm, class ToolBar, class PopupRow, class Frame, class TopBar>
    void makeChrome(TopBar* topBar, ToolBar*& toolBar, PopupRow*& popupRow, Frame*& frame,
                    PushImageProgressBar*& pushBar, QAbstractButton* annoCall, QAbstractButton* upperCall,
                    bool raisePopupOnShow)
    {
        toolBar = new ToolBar(this);
        toolBar->hide();
        popupRow = new PopupRow(this);
        popupRow->hide();
        popupRow->setAnnoBase(toolBar);
        frame = new Frame(this);
        frame->hide();
        pushBar = new PushImageProgressBar(this);
        pushBar->hide();
        Chrome made;
        made.topBar = topBar;
        made.fullScreenButton = topBar->btnFullScreen;
        made.mediaLibraryButton = topBar->btnMediaLibrary;
        made.pushButton = topBar->btnPushImage;
        made.toolBar = toolBar;
        made.tools = toolBarButtonsOf(static_cast<ToolBarForm&>(*toolBar));
        made.toolBarFrame = frame;
        made.popupRow = popupRow;
        made.pushBar = pushBar;
        made.annoCallBtn = annoCall;
        made.upperCallBtn = upperCall;
        made.mediaLibrary = mediaLibrary;
        made.raisePopupOnShow = raisePopupOnShow;
        setChrome(made);
    }

    // The layout of the whole screen; the content goes where placeContent
    // says (the rest of the window below the top bar and above the tool
    // bar, or the whole screen in full screen).
    void doResize();
    virtual void placeContent(const QRect& area) = 0;

    // Shows the push bar centred over the screen and raises it.
    void showPushBar();
    // Checks the media-library button as the library is shown or not.
    void syncMediaLibraryButton();
    // The push button follows the class's permission from now on (the
    // screen may be made long after the class began pushing).
    void followPushPermission();
    // The two full-screen handles' accessible names, in the caller's words.
    void nameHandles(const QString& showToolBar, const QString& showTopBar);
    // Tells the teacher that a dropped file was not taken.
    void warnAboutDrop(const QString& text);

    void resizeEvent(QResizeEvent* event) override;
    // A drag is taken when it brings at least one existing local file.
    void dragEnterEvent(QDragEnterEvent* event) override;

    // The capture saver with the broker and project check it writes
    // through, the class that pictures are pushed to, the media library.
    VelorDataManager* broker = nullptr;
    VelorCheck4ProjectIntf* checker = nullptr;
    ModeCaptureSaver* saver = nullptr;
    ClassIntf* classModule = nullptr;
    MediaLibraryIntf* mediaLibrary = nullptr;
    std::function<void(const QImage&)> printer;

    // Delete removes the selected annotations (the tool bar decides whether
    // the current tool allows it); every key then goes on as usual.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void placePopup(QAbstractButton* button, int page);
    int popupRowY() const;

    Chrome c;
    int uses = 1;
    QPointer<QAbstractButton> owner;
    QTimer poll;
    bool fullScreen = false;
    bool viewBarShown = true;
    std::function<QPoint()> cursorPos;
};
