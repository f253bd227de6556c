/*
 * Lays out and wires the widgets that a derived screen hands over, and holds the services they
 * use. setChrome() must come before anything that touches those widgets; only the layout and a few
 * setters tolerate their absence. Changes of size, full-screen state or top-bar visibility all end
 * in doResize(), which places everything from the current flags. In full screen a handle click
 * brings a bar back over the content and starts the poll timer, and checkMousePos() swaps the bar
 * for its handle again. The popup methods remember the button that opened the row, so that a later
 * layout can move the row along with it.
 */
#include "ModeScreen.h"

#include "ClassIntf.h"
#include "DroppedImages.h"
#include "MediaLibraryIntf.h"
#include "ModeCapture.h"
#include "ModeResources.h"
#include "PlatformUtils.h"
#include "PopupHolder.h"
#include "Prompt.h"
#include "PushImageProgressBar.h"
#include "VelorCheck4ProjectIntf.h"
#include "VelorDataManager.h"

#include <QAbstractButton>
#include <QCursor>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QKeyEvent>

ModeScreen::ModeScreen(QWidget* parent)
    : QWidget(parent)
    , printer([](const QImage& picture) { printQImage(picture); })
    , cursorPos([] { return QCursor::pos(); })
{
    ensureModeResources();
    poll.setInterval(PollIntervalMs);
    broker = new VelorDataManager(QString());
    checker = acquireVelorCheck4ProjectImpl();
    saver = new ModeCaptureSaver(broker, checker, this);
    mediaLibrary = acquireMediaLibraryImpl();
    classModule = acquireClassImpl();
}

// The order matters. The class module is disconnected first so that it cannot call into a
// half-destroyed screen. The saver is a child of the screen and would otherwise be deleted by the
// base destructor, after the broker and checker it points to are gone.
ModeScreen::~ModeScreen()
{
    disconnect(classModule, nullptr, this, nullptr);
    delete saver;
    delete broker;
    checker->release();
    mediaLibrary->release();
    classModule->release();
}

// The count starts at 1 for whoever made the screen, so the maker also ends its use with decRef().
// The screen must live on the heap, and a caller must not touch it after giving up its own use.
void ModeScreen::decRef()
{
    if (--uses == 0)
        delete this;
}

void ModeScreen::followPushPermission()
{
    // The present state is taken over by hand, since the signal reports only later changes. The
    // push button must already be set through setChrome().
    setPushImageEnabledChanged(classModule->isPushDataEnabled());
    connect(classModule, &ClassIntf::pushDataEnabledChanged, this, &ModeScreen::setPushImageEnabledChanged);
}

void ModeScreen::nameHandles(const QString& showToolBar, const QString& showTopBar)
{
    c.annoCallBtn->setAccessibleName(showToolBar);
    c.upperCallBtn->setAccessibleName(showTopBar);
}

void ModeScreen::warnAboutDrop(const QString& text)
{
    QWidget temporary;
    Prompt::Message message;
    message.icon = QMessageBox::Warning;
    message.text = text;
    message.buttons = QMessageBox::Ok;
    message.defaultButton = QMessageBox::Ok;
    Prompt::instance()->showMessage(&temporary, message);
}

// Meant to be called once per screen: a second call would add every connection again, and slots
// would then run twice per click.
void ModeScreen::setChrome(const Chrome& chrome)
{
    c = chrome;
    const ToolBarButtons& t = c.tools;
    connect(t.color, &QAbstractButton::clicked, this, &ModeScreen::showSubAnnoColor);
    connect(t.shape, &QAbstractButton::clicked, this, &ModeScreen::showSubAnnoShape);
    connect(t.text, &QAbstractButton::clicked, this, &ModeScreen::showSubAnnoText);
    connect(t.lineStyle, &QAbstractButton::clicked, this, &ModeScreen::showSubAnnoLineStyle);
    connect(c.popupRow, &PopupHolder::mouseLeaveTimeOut, this, &ModeScreen::autoHideSecondLayerDetected);
    // Choosing a tool without settings closes the popup row.
    for (QAbstractButton* b : {t.eraser, t.select, t.freehand, t.highlighter, t.line, t.removeAll, t.hand}) {
        // Buttons in this list may be null when a form lacks the tool; they are then left
        // unconnected.
        if (b)
            connect(b, &QAbstractButton::clicked, c.popupRow, &QWidget::hide);
    }
    connect(c.annoCallBtn, &QAbstractButton::clicked, this, &ModeScreen::showAnnoCtrl);
    connect(c.upperCallBtn, &QAbstractButton::clicked, this, &ModeScreen::showUpperCtrl);
    // The clicked signal passes the button's checked state, which becomes the show argument.
    connect(c.mediaLibraryButton, &QAbstractButton::clicked, this, &ModeScreen::showMediaLibrary);
    connect(&poll, &QTimer::timeout, this, &ModeScreen::checkMousePos);
    setMouseTracking(true);
}

// --- layout ------------------------------------------------------------------------------

void ModeScreen::doResize()
{
    // A resize can arrive before setChrome() has handed over the widgets.
    if (!c.topBar)
        return;
    const int W = width();
    const int H = height();
    const int T = topBarHeight();
    const int A = c.toolBar->height();
    const int w = c.toolBar->width();

    if (!fullScreen) {
        // In a window both bars stay, so nothing is left to poll for.
        poll.stop();
        c.topBar->show();
        c.annoCallBtn->hide();
        c.upperCallBtn->hide();
        c.topBar->setGeometry(0, 0, W, T);
        // With a 1280x720 screen, a 32-pixel top bar and a tool bar 60 high, the content gets
        // 1280x628 starting at y 32.
        placeContent(QRect(0, T, W, H - T - A));
        c.toolBarFrame->show();
        c.toolBarFrame->raise();
        c.toolBarFrame->setGeometry(0, H - A, W, A);
        c.toolBar->show();
        c.toolBar->raise();
        c.toolBar->setGeometry(0, H - A, w, A);
        // An open popup row is placed after the tool bar, because its position is computed from
        // the bar's new one. The line-style row has its own rule, as it may have to shift left.
        if (!c.popupRow->isHidden() && owner) {
            c.popupRow->show();
            c.popupRow->raise();
            if (owner == c.tools.lineStyle)
                shiftSecondLayerForLineStyle();
            else
                c.popupRow->move(owner->x(), popupRowY());
        }
        return;
    }

    // Each layout in full screen starts with both bars hidden, even if a handle had just brought
    // one back. The popup row is left as it is.
    c.topBar->hide();
    c.toolBar->hide();
    c.toolBarFrame->hide();
    placeContent(QRect(0, 0, W, H));
    // The timer runs only once a handle was clicked; it then repeats.
    poll.setInterval(PollIntervalMs);
    c.annoCallBtn->show();
    c.annoCallBtn->raise();
    // On a screen 1280 wide the handle spans x 610 to 670, at the bottom edge here and at the top
    // edge below.
    c.annoCallBtn->setGeometry(W / 2 - HandleWidth / 2, H - HandleHeight, HandleWidth, HandleHeight);
    c.upperCallBtn->show();
    c.upperCallBtn->raise();
    c.upperCallBtn->setGeometry(W / 2 - HandleWidth / 2, 0, HandleWidth, HandleHeight);
}

void ModeScreen::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    doResize();
}

void ModeScreen::showViewBar(bool shown)
{
    viewBarShown = shown;
    // The full-screen layout only hides the bar without sizing it, so the new height is set here
    // for both modes.
    if (c.topBar)
        c.topBar->resize(c.topBar->width(), topBarHeight());
    doResize();
}

void ModeScreen::enterFullScreen()
{
    fullScreen = true;
    if (c.fullScreenButton)
        c.fullScreenButton->setChecked(true);
    doResize();
}

void ModeScreen::leaveFullScreen()
{
    fullScreen = false;
    if (c.fullScreenButton)
        c.fullScreenButton->setChecked(false);
    doResize();
}

// --- full-screen bars -----------------------------------------------------------------------

void ModeScreen::showUpperCtrl()
{
    c.upperCallBtn->hide();
    // The bar is placed here because the full-screen layout does not do it. It covers the content,
    // which keeps its full area.
    c.topBar->setGeometry(0, 0, width(), topBarHeight());
    c.topBar->raise();
    c.topBar->show();
    // Restarts the countdown, so a bar just brought back stays for at least one full interval.
    poll.start();
}

void ModeScreen::showAnnoCtrl()
{
    const int A = c.toolBar->height();
    c.annoCallBtn->hide();
    c.toolBarFrame->setGeometry(0, height() - A, width(), A);
    c.toolBarFrame->show();
    c.toolBar->setGeometry(0, height() - A, c.toolBar->width(), A);
    c.toolBar->raise();
    c.toolBar->show();
    poll.start();
}

void ModeScreen::checkMousePos()
{
    if (!fullScreen)
        return;
    const int y = cursorPos().y();
    // With a bar height of 32, a pointer at y 33 hides the bar and one at 32 keeps it. The timer
    // goes on afterwards, until a windowed layout stops it.
    if (y > topBarHeight() && c.topBar->isVisible()) {
        c.topBar->hide();
        c.upperCallBtn->show();
    }
    // An open popup keeps the tool bar: the row sits above the bar, so a pointer using it is
    // already outside the bar's strip.
    if (y < height() - c.toolBar->height() && !c.popupRow->isVisible() && c.toolBar->isVisible()) {
        c.toolBarFrame->hide();
        c.toolBar->hide();
        c.annoCallBtn->show();
    }
}

// --- popups ------------------------------------------------------------------------------------

int ModeScreen::popupRowY() const
{
    // Depends on the tool bar's current position: with the bar at y 660 and a row 50 high, the row
    // goes to 610.
    return c.toolBar->y() - c.popupRow->height();
}

void ModeScreen::placePopup(QAbstractButton* button, int page)
{
    c.popupRow->setWidgetIndex(PopupHolder::WIDGET_INDEX(page));
    // The button's x counts from its parent's left edge but is used as the screen's x, which
    // relies on the tool bar being placed at x 0.
    c.popupRow->move(button->x(), popupRowY());
    owner = button;
    c.popupRow->show();
    if (c.raisePopupOnShow)
        c.popupRow->raise();
}

void ModeScreen::showSubAnnoColor()
{
    placePopup(c.tools.color, PopupHolder::COLOR_WIDGET);
}

void ModeScreen::showSubAnnoShape()
{
    placePopup(c.tools.shape, PopupHolder::SHAPE_WIDGET);
}

void ModeScreen::showSubAnnoText()
{
    placePopup(c.tools.text, PopupHolder::TEXT_WIDGET);
}

void ModeScreen::showSubAnnoLineStyle()
{
    c.popupRow->setWidgetIndex(PopupHolder::LINESTYLE_WIDGET);
    shiftSecondLayerForLineStyle();
    owner = c.tools.lineStyle;
    c.popupRow->show();
    if (c.raisePopupOnShow)
        c.popupRow->raise();
}

void ModeScreen::shiftSecondLayerForLineStyle()
{
    const int b = c.tools.lineStyle->x();
    const int p = c.popupRow->width();
    const int W = width();
    if (b + p <= W) {
        c.popupRow->move(b, popupRowY());
        c.popupRow->setShiftX(0);
        return;
    }
    // With the button at 900, a row 400 wide and a screen of 1200, s is 100: the row moves to 800
    // and ends at 1200, and the shift of 100 is passed on to the row. A row wider than the screen
    // gets a negative x.
    const int s = b + p - W;
    c.popupRow->move(b - s, popupRowY());
    c.popupRow->setShiftX(s);
}

void ModeScreen::autoHideSecondLayerDetected()
{
    // The timeout alone does not close the row; its readyToHide flag must be set too.
    if (c.popupRow->readyToHide)
        c.popupRow->hide();
}

// --- small slots ----------------------------------------------------------------------------------

void ModeScreen::enableUndo(bool on)
{
    c.tools.undo->setEnabled(on);
}

void ModeScreen::enableRedo(bool on)
{
    c.tools.redo->setEnabled(on);
}

void ModeScreen::setPushImageEnabledChanged(bool on)
{
    c.pushButton->setEnabled(on);
}

void ModeScreen::showMediaLibrary(bool show)
{
    if (!c.mediaLibrary)
        return;
    if (show)
        c.mediaLibrary->showMediaLibrary();
    else
        c.mediaLibrary->hideMediaLibrary();
}

void ModeScreen::syncMediaLibraryButton()
{
    // Setting the state from code emits no clicked signal, so this does not call
    // showMediaLibrary() in turn.
    c.mediaLibraryButton->setChecked(c.mediaLibrary && c.mediaLibrary->isMediaLibraryShow());
}

void ModeScreen::changeCursor(QCursor cursor)
{
    setCursor(cursor);
}

void ModeScreen::showPushBar()
{
    c.pushBar->show();
    c.pushBar->centreOn(rect());
    c.pushBar->raise();
}

void ModeScreen::dragEnterEvent(QDragEnterEvent* event)
{
    // Only existence is tested here, not whether the file is a picture, so a drag with an
    // unsuitable file may still enter.
    if (event->mimeData()->hasUrls() && DroppedImages::anyExistingFile(event->mimeData()->urls()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void ModeScreen::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Delete)
        c.toolBar->deleteSelectedAnnotation();
    // The base class ignores an ordinary key, which lets it travel on to the parent widget, Delete
    // included.
    QWidget::keyPressEvent(event);
}
