/*
 * Joins the bars, the page set, the annotation service and the camera controller into one screen.
 * Button clicks arrive through connectParts(); page changes go to the page set, after which
 * updateCurPageText() reads index and count back, so the label holds no state of its own. Starting
 * the mode stops cameras according to where the user came from, then makes the current page the
 * active drawing surface. Leaving it keeps the pages, so a later start resumes them. Capture and
 * push take their picture from the page set, while print grabs the holder widget.
 */
#include "WhiteboardWidget.h"

#include "AnnotationIntf.h"
#include "ClassIntf.h"
#include "DroppedImages.h"
#include "ImageComparsionIntf.h"
#include "MediaLibraryIntf.h"
#include "ModeCapture.h"
#include "ModeServices.h"
#include "PlatformUtils.h"
#include "Prompt.h"
#include "PushImageProgressBar.h"
#include "VelorCheck4ProjectIntf.h"
#include "VelorDataManager.h"
#include "VisionMainIntf.h"
#include "WbAnnotationBase.h"
#include "WbFirstLayer.h"
#include "WbSecondLayer.h"
#include "WbUpperPanel.h"
#include "WhiteboardIntf.h"
#include "WhiteboardUIImpl.h"

#include <QDragEnterEvent>
#include <QMimeData>
#include <QTimer>

WhiteboardWidget::WhiteboardWidget(WhiteboardUIImpl* owner, QWidget* parent)
    : ModeScreen(parent)
    , module(owner)
{
    setupUi(this);
    setAcceptDrops(true);
    annotation = acquireAnnotationImpl();

    upperPanel = new WbUpperPanel(this);
    // Kept hidden and never placed: starting the mode clears it.
    spare = annotation->allocateCanvasWidget(QSize(width(), height()), this, 0, false);
    if (spare)
        spare->hide();
    annotation->clearUndoStack();

    // Fills in the tool bar, the layers and the push bar. connectParts() dereferences annoBase, so
    // it has to come afterwards.
    makeChrome<Ui_WbAnnotationBase>(upperPanel, annoBase, secondLayer, firstLayer, pushProgressBar, annoCallBtn,
                                    upperCallBtn, true);
    connectParts();

    comparison = acquireImageComparsionImpl();
    visionMain = ModeServices::acquireVisionMain();
    pages = acquireWhiteboardImpl();
    // This call also makes the first page, so the label update below already shows "1/1".
    holder = pages->getWhiteboard(QSize(width(), height()), this);
    holder->setAccessibleName(tr("Whiteboard page"));

    updateCurPageText();
    followPushPermission();
    nameHandles(tr("Show tool bar"), tr("Show top bar"));
}

void WhiteboardWidget::connectParts()
{
    // clicked() carries the button's checked state, which requestFullScreen() takes as enter
    // (true) or leave (false).
    connect(upperPanel->btnFullScreen, &QAbstractButton::clicked, this, &WhiteboardWidget::requestFullScreen);
    connect(upperPanel->btnStandard, &QAbstractButton::clicked, this, &WhiteboardWidget::goToDocCamMode);
    connect(upperPanel->btnSideBySide, &QAbstractButton::clicked, this, &WhiteboardWidget::goToSideBySideMode);
    connect(upperPanel->btnAddPage, &QAbstractButton::clicked, this, &WhiteboardWidget::addPage);
    connect(upperPanel->btnNextPage, &QAbstractButton::clicked, this, &WhiteboardWidget::nextPage);
    connect(upperPanel->btnPrePage, &QAbstractButton::clicked, this, &WhiteboardWidget::previousPage);
    connect(upperPanel->btnPushImage, &QAbstractButton::clicked, this, &WhiteboardWidget::pushImage);
    connect(annoBase, &AnnotationToolBar::changeAnnoTool, this, &WhiteboardWidget::changeAnnoTool);
    // Connected straight to the module's signal; this screen has no part in full screen recording.
    connect(annoBase->btnFullScreenRecording, &QAbstractButton::clicked, module,
            &WhiteboardUIIntf::fullScreenRecordingRequest);
    connect(annoBase->btnFullScreenCapture, &QAbstractButton::clicked, this, &WhiteboardWidget::doCapture);
}

// The holder is not deleted here. It is a child of this widget, so the page set leaves it alone
// when released, and the QWidget destructor removes it together with the pages. The spare surface
// goes back to the annotation service explicitly, before that child cleanup could delete it.
WhiteboardWidget::~WhiteboardWidget()
{
    annotation->releaseCanvasWidget(spare);
    spare = nullptr;
    delete secondLayer;
    secondLayer = nullptr;
    delete annoBase;
    annoBase = nullptr;
    visionMain->release();
    comparison->release();
    pages->release();
}

void WhiteboardWidget::placeContent(const QRect& area)
{
    // The holder is null until late in the constructor, so a layout pass before then has nothing
    // to place.
    if (!holder)
        return;
    // setGeometry() moves and sizes only the holder; the pages inside it get their new size from
    // resizeWhiteboard().
    holder->setGeometry(area);
    pages->resizeWhiteboard(area.size());
}

// --- start and end ------------------------------------------------------------------------------

void WhiteboardWidget::startWhiteboardMode(WhiteboardUIIntf::FROMMODE from)
{
    // Coming from the comparison, each of the three cameras that has an object is stopped and none
    // is held. An origin other than the two tested here leaves the cameras as they are.
    if (from == WhiteboardUIIntf::FromImageComparsion) {
        for (auto role : {VisionMainIntf::MainCamera, VisionMainIntf::SubCamera, VisionMainIntf::ThirdCamera}) {
            if (visionMain->getCameraObject(role))
                visionMain->stopCamera(role);
        }
    } else if (from == WhiteboardUIIntf::FromLiveView) {
        // The third camera keeps running.
        if (CameraObjectIntf* main = visionMain->getCameraObject(VisionMainIntf::MainCamera)) {
            // The camera object is handed over for holding before the stop call, while the
            // controller still lists it.
            visionMain->holdMainCamera(main);
            visionMain->stopCamera(VisionMainIntf::MainCamera);
        }
        if (CameraObjectIntf* sub = visionMain->getCameraObject(VisionMainIntf::SubCamera)) {
            visionMain->holdPipWebCamera(sub);
            visionMain->stopCamera(VisionMainIntf::SubCamera);
        }
    }
    // Only the spare surface is named here, not a page, which is how starting the mode leaves the
    // drawings on the pages alone.
    annotation->clearAll(spare, true, true);
    annoBase->btnSelect->click();
    annotation->setStateUpdater(this);
    // Directly connected slots run inside this emit, before the flag is set, so on entry
    // isWhiteboardStart() still answers false in them.
    emit whiteboardModeStarted();
    started = true;
    // Pages and their drawings from an earlier visit remain.
    pages->activateWhiteboard();
    syncMediaLibraryButton();
}

void WhiteboardWidget::goToDocCamMode()
{
    annotation->clearUndoStack();
    annoBase->btnSelect->click();
    // Cleared before the signal, so that slots asking isWhiteboardStart() already get false.
    started = false;
    emit whiteboardModeEnd();
}

void WhiteboardWidget::goToSideBySideMode()
{
    annotation->clearUndoStack();
    started = false;
    // The comparison takes over directly; unlike the way back to the live view, no
    // whiteboardModeEnd is emitted.
    comparison->startTwoCamComparison();
}

void WhiteboardWidget::requestFullScreen(bool on)
{
    if (on)
        emit requestEnterFullScreenMode();
    else
        emit requestLeaveFullScreenMode();
}

// --- pages ----------------------------------------------------------------------------------------

void WhiteboardWidget::addPage()
{
    pages->newPage();
    // Needs the new page to be the active surface already, which newPage() sees to through
    // goToPage().
    reapplyTool();
    updateCurPageText();
}

void WhiteboardWidget::reapplyTool()
{
    // A new page comes from the annotation service without a tool; the tool
    // the teacher chose on the bar stays in force.
    switch (annoBase->currentTool) {
    case AnnotationToolBar::ToolFreehand: annoBase->change2Freehand(); break;
    case AnnotationToolBar::ToolHighlighter: annoBase->change2Hightlighter(); break;
    case AnnotationToolBar::ToolLine: annoBase->change2Line(); break;
    case AnnotationToolBar::ToolText: annoBase->change2Text(); break;
    // Shape goes straight to the annotation service, while the other tools go through the bar's
    // own switch methods.
    case AnnotationToolBar::ToolShape: annotation->switchToShapeCreator(); break;
    case AnnotationToolBar::ToolEraser: annoBase->change2Eraser(); break;
    case AnnotationToolBar::ToolSelect: annoBase->selectAnn(); break;
    default: break;
    }
}

void WhiteboardWidget::nextPage()
{
    pages->nextPage();
    updateCurPageText();
}

void WhiteboardWidget::previousPage()
{
    pages->previousPage();
    updateCurPageText();
}

// The index counts from 0 and the label from 1: index 1 of 3 pages gives "2/3" with both buttons
// enabled, and index 0 of 1 page gives "1/1" with both disabled. Call it after each change of page
// or page count, since nothing else refreshes the buttons.
void WhiteboardWidget::updateCurPageText()
{
    const int n = pages->getCurrentPageIndex();
    const int m = pages->getAllPagesCount();
    upperPanel->pageText->setText(QString::number(n + 1) + QLatin1Char('/') + QString::number(m));
    upperPanel->btnPrePage->setEnabled(n != 0);
    upperPanel->btnNextPage->setEnabled(n + 1 != m);
}

// --- small operations -------------------------------------------------------------------------------

void WhiteboardWidget::updateLanguageUI()
{
    retranslateUi(this);
    upperPanel->updateString();
    annoBase->updateString();
    secondLayer->updateString();
    holder->setAccessibleName(tr("Whiteboard page"));
    // Comes after upperPanel->updateString(), whose retranslateUi() can put the form's own text
    // back on the label.
    updateCurPageText();
    nameHandles(tr("Show tool bar"), tr("Show top bar"));
}

void WhiteboardWidget::recordStatusChanged(bool recording)
{
    annoBase->recordStatusChanged(recording);
}

// --- drop ----------------------------------------------------------------------------------------------

void WhiteboardWidget::dropEvent(QDropEvent* event)
{
    const QMimeData* data = event->mimeData();
    const QList<QUrl> urls = data->hasUrls() ? data->urls() : QList<QUrl>();
    // A drop without URLs is accepted and has no effect, so it brings up no warning.
    if (urls.isEmpty()) {
        event->acceptProposedAction();
        return;
    }
    // Files are judged one by one, so a mixed drop does both: with a picture and a text file, the
    // picture is inserted, and the event is then ignored and the warning scheduled.
    bool notAnImage = false;
    QString first;
    for (const QUrl& url : urls) {
        const QString path = DroppedImages::localPath(url);
        if (DroppedImages::load(path).isNull())
            notAnImage = true;
        else if (first.isEmpty())
            first = path;
    }
    // The first readable picture becomes a picture item on the current page.
    if (!first.isEmpty())
        annotation->insertImage(first);
    if (notAnImage) {
        event->ignore();
        // Delayed so that the drop handler returns before the warning appears. With this widget as
        // the timer's context, the call is dropped if the screen is destroyed first.
        QTimer::singleShot(DropWarningDelayMs, this, &WhiteboardWidget::showWarningForDrop);
        return;
    }
    event->acceptProposedAction();
}

void WhiteboardWidget::showWarningForDrop()
{
    warnAboutDrop(tr("You can only drag image files."));
}

// --- capture, print and push ---------------------------------------------------------------------------

void WhiteboardWidget::doCapture()
{
    saver->capture(pages->capture());
}

void WhiteboardWidget::pushImage()
{
    classModule->pushDataToStudents(pages->capture());
    showPushBar();
}

void WhiteboardWidget::printWhiteboardImage()
{
    if (!holder)
        return;
    // Grabs the holder with its child widgets. An empty grab or an unset printer ends the print
    // silently.
    const QImage image = holder->grab(holder->rect()).toImage();
    if (!image.isNull() && printer)
        printer(image);
}
