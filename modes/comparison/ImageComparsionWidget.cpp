/*
 * Runs one comparison by tying the top bar, the layout area and the drawing surface together. The
 * start operations put away cameras where needed, then clear the drawings and announce the start,
 * and only after that let the layout area build its panes. The flag `started` keeps the camera
 * step from running twice and guards both ways out, back to the live view and on to the
 * whiteboard. Camera events change the panes only while the screen is visible. Capture, push and
 * print share one picture, composed of the grabbed layout area and the annotations.
 */
#include "ImageComparsionWidget.h"

#include "AccessibleNames.h"
#include "AnnotationBase.h"
#include "AnnotationIntf.h"
#include "ClassIntf.h"
#include "ComparsionView.h"
#include "DroppedImages.h"
#include "FirstLayer.h"
#include "ImageComparsionImpl.h"
#include "MediaLibraryIntf.h"
#include "ModeCapture.h"
#include "ModeServices.h"
#include "PlatformUtils.h"
#include "Prompt.h"
#include "PushImageProgressBar.h"
#include "SecondLayer.h"
#include "UpperPanel.h"
#include "VelorCheck4ProjectIntf.h"
#include "VelorDataManager.h"
#include "WhiteboardUIIntf.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

ImageComparsionWidget::ImageComparsionWidget(ImageComparsionImpl* owner, QWidget* parent)
    : ModeScreen(parent)
    , module(owner)
{
    setupUi(this);
    setAcceptDrops(true);

    visionMain = ModeServices::acquireVisionMain();
    annotation = acquireAnnotationImpl();

    view = new ComparsionView(this);
    upperPanel = new UpperPanel(this);

    surface = annotation->allocateCanvasWidget(QSize(width(), height()), this, 0, false);
    // Stays hidden until updateBeforeStartComparison shows it. The pointer may be null, which is
    // why later uses test it.
    if (surface)
        surface->hide();
    annotation->clearUndoStack();

    whiteboard = acquireWhiteboardUIImpl();
    makeChrome<Ui_AnnotationBase>(upperPanel, annoBase, secondLayer, firstLayer, pushProgressBar, annoCallBtn,
                                  upperCallBtn, false);
    // Needs the tool bar that makeChrome has just filled in, since its buttons are connected here.
    connectParts();
    followPushPermission();
    nameHandles(tr("Show tool bar"), tr("Show top bar"));
}

void ImageComparsionWidget::connectParts()
{
    connect(upperPanel, &UpperPanel::narrowScreen, view, &ComparsionView::narrowScreen);
    connect(upperPanel->btnFullScreen, &QAbstractButton::clicked, this, &ImageComparsionWidget::requestFullScreen);
    connect(upperPanel->btnStandard, &QAbstractButton::clicked, this, &ImageComparsionWidget::backClicked);
    connect(upperPanel->btnWhiteboard, &QAbstractButton::clicked, this, &ImageComparsionWidget::goToWhiteboard);
    connect(upperPanel->btnVision, &QAbstractButton::clicked, this, &ImageComparsionWidget::doVisionWidget);
    connect(upperPanel->btnArrangeWindow, &QAbstractButton::clicked, view, &ComparsionView::doResetSize);
    connect(upperPanel->btnPushImage, &QAbstractButton::clicked, this, &ImageComparsionWidget::pushComparisonImage);
    // setChecked does not emit clicked, so following the layout area's state does not run
    // doVisionWidget.
    connect(view, &ComparsionView::setVisionBtnChecked, upperPanel->btnVision, &QAbstractButton::setChecked);
    connect(view, &ComparsionView::changeCursor, this, &ImageComparsionWidget::changeCursor);
    // A back request from the layout area becomes a click on the button, so it takes the same path
    // to backClicked as the user's own click.
    connect(view, &ComparsionView::btnBackClicked, upperPanel->btnStandard, &QAbstractButton::click);
    connect(view, &ComparsionView::changeFitToScreenToolTip, this, &ImageComparsionWidget::changeToolTip);
    connect(view, &ComparsionView::syncCameraBoxIndex, upperPanel, &UpperPanel::syncCameraBoxIndex);
    connect(annoBase, &AnnotationToolBar::changeAnnoTool, this, &ImageComparsionWidget::changeAnnoTool);
    connect(annoBase->btnFullScreenRecording, &QAbstractButton::clicked, module,
            &ImageComparsionIntf::fullScreenRecordingRequest);
    connect(annoBase->btnFullScreenCapture, &QAbstractButton::clicked, this, &ImageComparsionWidget::doCapture);
    connect(visionMain, &VisionMainIntf::visionInserted, this, &ImageComparsionWidget::checkIfInsertVision);
    connect(visionMain, &VisionMainIntf::visionRemoved, this, &ImageComparsionWidget::checkIfRemoveVision);
    // Goes straight to the layout area, not through this screen, so the destructor has to cut it
    // separately.
    connect(visionMain, &VisionMainIntf::changeCamera, view, &ComparsionView::updateCamera);
}

ImageComparsionWidget::~ImageComparsionWidget()
{
    // Both receivers are cut off before anything is deleted, so that no camera event reaches a
    // half-destroyed screen.
    disconnect(visionMain, nullptr, this, nullptr);
    disconnect(visionMain, nullptr, view, nullptr);
    annotation->releaseCanvasWidget(surface);
    surface = nullptr;
    // Deleted here and not left to the parent's child cleanup, so that the panes are gone while
    // the camera module is still held.
    delete view;
    view = nullptr;
    // The popups know the tool bar: they go first.
    delete secondLayer;
    secondLayer = nullptr;
    delete annoBase;
    annoBase = nullptr;
    // Comes after the layout area's deletion, because live panes point to cameras and a controller
    // of this module.
    visionMain->release();
    whiteboard->release();
}

void ImageComparsionWidget::placeContent(const QRect& area)
{
    view->setGeometry(area);
    if (!surface)
        return;
    // A surface without drawings takes the area's size as its own, so that
    // the teacher draws at 1:1 whatever size the screen had when it was
    // first laid out; drawings made since scale with the area.
    if (annotation->isCanvasEmpty(*surface))
        annotation->setCanvasSize(surface, area.width(), area.height());
    // With drawings present only the geometry changes. A canvas of 800 x 600 that holds drawings
    // keeps that size when the area becomes 1600 x 900, while an empty one has just been set to
    // 1600 x 900.
    surface->setGeometry(area);
}

// --- start and end ------------------------------------------------------------------------------

void ImageComparsionWidget::updateBeforeStartComparison()
{
    annotation->clearAll(surface, true, true);
    // A click, not just a checked state, so that whatever is connected to the button runs as well.
    annoBase->btnHand->click();
    annotation->setStateUpdater(this);
    if (surface) {
        surface->setMouseTracking(true);
        // Same state as the hand tool in changeAnnoTool: a new comparison begins with the mouse
        // going to the panes.
        surface->setEnabled(false);
        surface->show();
    }
    // Sent before `started` is set, so a receiver that asks isImageComparsionStart() during a
    // fresh start still gets false.
    emit startImageComparsion();
    started = true;
    syncMediaLibraryButton();
}

void ImageComparsionWidget::startTwoCamComparison()
{
    // Cameras are held only on entering the mode; a restart while running skips this. The test
    // must come before updateBeforeStartComparison, which sets `started`.
    if (!started) {
        if (CameraObjectIntf* main = visionMain->getCameraObject(VisionMainIntf::MainCamera))
            visionMain->holdMainCamera(main);
        if (CameraObjectIntf* sub = visionMain->getCameraObject(VisionMainIntf::SubCamera))
            visionMain->holdPipWebCamera(sub);
    }
    updateBeforeStartComparison();
    view->startTwoCamComparison();
}

void ImageComparsionWidget::startKiruCamComparison()
{
    // Unlike the two-camera start, this holds only the second camera and leaves the main one
    // alone.
    if (!started) {
        if (CameraObjectIntf* sub = visionMain->getCameraObject(VisionMainIntf::SubCamera))
            visionMain->holdPipWebCamera(sub);
    }
    updateBeforeStartComparison();
    view->startKiruCamComparison();
}

void ImageComparsionWidget::startWebCamComparison()
{
    updateBeforeStartComparison();
    view->startWebCamComparison();
}

void ImageComparsionWidget::startNewImageComparsion(QList<QImage> images)
{
    if (!started) {
        // The camera is held first and stopped afterwards. Dropping several files on a running
        // comparison also arrives here, but then `started` is true and the cameras are not
        // touched.
        visionMain->holdPipWebCamera(visionMain->getCameraObject(VisionMainIntf::SubCamera));
        visionMain->stopCamera(VisionMainIntf::SubCamera);
    }
    updateBeforeStartComparison();
    view->startNewImageComparsion(images);
}

void ImageComparsionWidget::backClicked()
{
    if (!started)
        return;
    // The receivers of the end signals may release this screen.
    incRef();
    // Cleared before the panes are told, so that a back request sent by the layout area in reply
    // ends at the guard above.
    started = false;
    view->backClick();
    emit endImageComparsion();
    emit endImageComparsion2();
    annotation->clearUndoStack();
    upperPanel->hideMenus();
    // May bring the count to zero and delete this screen, so no member may be used after it.
    decRef();
}

void ImageComparsionWidget::goToWhiteboard()
{
    if (!started)
        return;
    started = false;
    // The whiteboard is started before the panes are cleared, and this way out sends none of the
    // end signals that backClicked does.
    whiteboard->startWhiteboardMode(WhiteboardUIIntf::FromImageComparsion);
    annotation->clearUndoStack();
    upperPanel->hideMenus();
    view->backClick();
}

void ImageComparsionWidget::requestFullScreen(bool on)
{
    // The screen does not resize itself here; it only asks, and the request travels through the
    // module to the host.
    if (on)
        emit requestEnterFullScreen();
    else
        emit requestLeaveFullScreen();
}

void ImageComparsionWidget::changeAnnoTool(int tool)
{
    if (!surface)
        return;
    if (tool == 0) {
        // The hand: the mouse goes through to the panes.
        surface->setMouseTracking(true);
        surface->setEnabled(false);
    } else {
        // An enabled surface takes the mouse itself, so the events no longer fall through to this
        // screen and on to the panes.
        surface->setEnabled(true);
    }
}

// --- camera events ---------------------------------------------------------------------------------

void ImageComparsionWidget::checkIfInsertVision(VisionMainIntf::CameraPriority priority)
{
    // Insertions that arrive while the screen is hidden are dropped, not queued for the next time
    // it is shown.
    if (!isVisible())
        return;
    switch (priority) {
    case VisionMainIntf::MainCamera: view->addMainVision(); break;
    case VisionMainIntf::SubCamera: view->addSubVision(); break;
    case VisionMainIntf::ThirdCamera: view->addThirdVision(); break;
    }
}

void ImageComparsionWidget::checkIfRemoveVision(VisionMainIntf::CameraPriority priority)
{
    if (!isVisible())
        return;
    switch (priority) {
    case VisionMainIntf::MainCamera: view->removeMainVision(); break;
    case VisionMainIntf::SubCamera: view->removeSubVision(); break;
    case VisionMainIntf::ThirdCamera: view->removeThirdVision(); break;
    }
}

// --- small forwarding operations ----------------------------------------------------------------------

void ImageComparsionWidget::updateVisionItemNum(int count)
{
    // Keeps the user from choosing another count while this one is being applied. The box ends up
    // enabled whatever its state was before.
    upperPanel->comboBox->setEnabled(false);
    view->updateVisionItemNum(count);
    upperPanel->comboBox->setEnabled(true);
}

void ImageComparsionWidget::resetVision()
{
    annotation->clearUndoStack();
    view->resetVision();
}

int ImageComparsionWidget::getCurrentItemNum() const
{
    return view->getImageNum();
}

bool ImageComparsionWidget::getHasVision(int priority) const
{
    return view->getHasVision(priority);
}

bool ImageComparsionWidget::insertImage(QImage image)
{
    return view->insertImage(image);
}

bool ImageComparsionWidget::addNewImage(QImage image)
{
    return view->addNewImage(image);
}

void ImageComparsionWidget::recordStatusChanged(bool recording)
{
    annoBase->recordStatusChanged(recording);
}

void ImageComparsionWidget::visionRecordingStatusChanged(bool recording)
{
    annoBase->visionRecordingStatusChanged(recording);
}

void ImageComparsionWidget::updateString()
{
    // Translated texts are plain strings fixed when they were set, so each part is told in turn
    // and the handles are named again as in the constructor.
    retranslateUi(this);
    upperPanel->updateString();
    annoBase->updateString();
    secondLayer->updateString();
    view->updateString();
    nameHandles(tr("Show tool bar"), tr("Show top bar"));
}

// --- mouse -------------------------------------------------------------------------------------------------

void ImageComparsionWidget::mousePressEvent(QMouseEvent* event)
{
    // sendEvent delivers synchronously and does not convert positions: they stay relative to this
    // screen. If the layout area begins at y = 50, a press on its top edge arrives there with y =
    // 50.
    QCoreApplication::sendEvent(view, event);
}

void ImageComparsionWidget::mouseReleaseEvent(QMouseEvent* event)
{
    QCoreApplication::sendEvent(view, event);
}

void ImageComparsionWidget::mouseMoveEvent(QMouseEvent* event)
{
    QCoreApplication::sendEvent(view, event);
}

void ImageComparsionWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    QCoreApplication::sendEvent(view, event);
}

// --- drag and drop --------------------------------------------------------------------------------------

void ImageComparsionWidget::dragMoveEvent(QDragMoveEvent* event)
{
    // Only a single file over a full layout replaces a pane. With one pane fewer the drop adds a
    // picture, and several files start anew, so neither marks anything.
    if (event->mimeData()->urls().size() == 1 && view->getImageNum() == ComparisonGeometry::MaxPanes) {
        view->setDragFlag(true);
        // Marks the pane the drop will replace.
        const QPointF p = event->position();
        // Imitates a move with the left button held, in this screen's coordinates like the
        // forwarded mouse events. It may live on the stack because sendEvent returns only after
        // delivery.
        QMouseEvent move(QEvent::MouseMove, p, p, mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view, &move);
    }
    // Accepted whatever is being dragged; the content is judged in dropEvent.
    event->acceptProposedAction();
}

void ImageComparsionWidget::dropEvent(QDropEvent* event)
{
    const QMimeData* data = event->mimeData();
    if (!data->hasUrls()) {
        event->acceptProposedAction();
        return;
    }
    const QList<QUrl> urls = data->urls();
    bool notAnImage = false;
    if (urls.size() >= 2) {
        QList<QImage> loaded;
        // Unreadable files are skipped but remembered. Of three files with one unreadable, the
        // other two start a comparison and the warning still follows.
        for (const QUrl& url : urls) {
            const QImage image = DroppedImages::load(DroppedImages::localPath(url));
            if (image.isNull())
                notAnImage = true;
            else
                loaded.append(image);
        }
        // When nothing could be loaded, the running comparison and its undo steps stay as they
        // are.
        if (!loaded.isEmpty()) {
            annotation->clearUndoStack();
            view->resetVision();
            startNewImageComparsion(loaded);
        }
    } else {
        // An empty URL list yields a null image and so ends in the warning, like a file that
        // cannot be loaded.
        const QImage image = urls.isEmpty() ? QImage() : DroppedImages::load(DroppedImages::localPath(urls.first()));
        if (image.isNull())
            notAnImage = true;
        else if (view->getImageNum() == ComparisonGeometry::MaxPanes)
            insertImage(image);
        else
            addNewImage(image);
        // Ends the marking begun in dragMoveEvent, once the picture has been handed over.
        view->setDragFlag(false);
    }
    if (notAnImage) {
        event->ignore();
        // Delayed so that the drop handler returns before the message appears. With this screen as
        // context, the call is dropped if the screen is deleted first.
        QTimer::singleShot(DropWarningDelayMs, this, &ImageComparsionWidget::showWarningForDrop);
        return;
    }
    event->acceptProposedAction();
}

void ImageComparsionWidget::showWarningForDrop()
{
    warnAboutDrop(tr("You can only compare image files."));
}

// --- capture, print and push ------------------------------------------------------------------------------

QImage ImageComparsionWidget::combineWithCanvas(QImage picture, bool fitCentred)
{
    return ModeCapture::combineWithCanvas(std::move(picture), annotation->snapshot(surface), fitCentred);
}

QImage ImageComparsionWidget::comparisonPicture(bool forCapture)
{
    if (forCapture)
        view->prepareForCapture(true);
    // Grabbing renders the layout area and its children only. The drawing surface is a sibling, so
    // its content has to be merged in afterwards.
    const QImage grab = view->grab(view->rect()).toImage();
    return combineWithCanvas(grab, true);
}

void ImageComparsionWidget::doCapture()
{
    const QImage picture = comparisonPicture(true);
    // The picture is already a separate image, so frames and panels can return before it is saved.
    view->prepareForCapture(false);
    saver->capture(picture);
}

void ImageComparsionWidget::pushComparisonImage()
{
    const QImage picture = comparisonPicture(true);
    // The bar appears only after the picture has been taken; the panes' frames return once the
    // picture has been passed on.
    showPushBar();
    classModule->pushDataToStudents(picture);
    view->prepareForCapture(false);
}

void ImageComparsionWidget::printImageComparsion()
{
    // Passing false leaves the frames and panels visible, so nothing has to be restored. Without a
    // printer set, the picture is simply discarded.
    const QImage picture = comparisonPicture(false);
    if (!picture.isNull() && printer)
        printer(picture);
}
