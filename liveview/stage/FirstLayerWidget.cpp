/*
 * Shows one page of controls at a time in a row, sliding the old page out and the new one in at
 * the left edge. Pages come from the parts factory through makers set in the constructor, and each
 * maker settles its page beside the row before linking its buttons. Page changes go through
 * doAnimation(), which keeps track of the page in place. Unless the row is pinned, a countdown
 * starts when the mouse leaves or a page is chosen, and its end is announced by a signal once the
 * camera is not adjusting.
 */
#include "FirstLayerWidget.h"

#include "CameraObjectIntf.h"
#include "KiruVisionCameraBase.h"
#include "StagePartsFactory.h"
#include "StagePorts.h"
#include "VisionMainIntf.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QPainter>
#include <QParallelAnimationGroup>
#include <QPointer>
#include <QPropertyAnimation>
#include <QTimer>
#include <QTimerEvent>

namespace {
const QImage& rowBackground()
{
    // Loaded at the first paint and shared by all rows from then on.
    static const QImage image(QStringLiteral(":/icons/resources/visionMainWidget/subBackGround.png"));
    return image;
}

void connectPanelTracking(QWidget* page, FirstLayerWidget* row)
{
    // Pages of another class are left without tracking; entering or leaving them does not touch
    // the countdown by this way.
    if (auto* panel = qobject_cast<BaseBehaviorPanel*>(page)) {
        QObject::connect(panel, &BaseBehaviorPanel::enterPanel, row, &FirstLayerWidget::enterPanel);
        QObject::connect(panel, &BaseBehaviorPanel::leavePanel, row, &FirstLayerWidget::leavePanel);
    }
}
}

FirstLayerWidget::FirstLayerWidget(QWidget* secondRow, QWidget* parent, QWidget* livePage, VisionMainIntf* controller)
    : QWidget(parent)
{
    ensureStageResources();
    setupUi(this);
    secondLayer = secondRow;
    cameraBase = acquireKiruVisionCameraBaseImpl(QString());
    visionMain = controller;
    // A controller passed in belongs to the caller; only one acquired here is released in the
    // destructor.
    if (!visionMain) {
        visionMain = acquireVisionMainImpl();
        ownsVisionMain = true;
    }
    btnPin->show();

    // The factory outlives the rows made while it is in force.
    StagePartsFactory* factory = StagePartsFactory::instance();
    // The makers only describe how a page is built. They capture `this` and the factory, so both
    // have to exist for as long as a page may still be made.
    docCamCtrlBase.maker = [this, factory] {
        QWidget* page = factory->createCameraControlBar(this);
        settlePage(page);
        StagePanels::linkButton(page, "btnImageAdjust", this, &FirstLayerWidget::showCtrlImgAdj);
        return page;
    };
    imgAdjustPanel.maker = [this, factory] {
        QWidget* page = factory->createImageAdjustMenu(this);
        settlePage(page);
        StagePanels::linkButton(page, "btnReturn", this, &FirstLayerWidget::showCtrlBase);
        return page;
    };
    annotationCtrl.maker = [this, factory] {
        StageAnnotationBar* page = factory->createAnnotationBar(this);
        settlePage(page);
        // Made before the stage's own connections (its hooks run after
        // this), so that btnText first hides the second row and the stage
        // then opens the text panel in it.
        for (const char* name : {"btnEraser", "btnSelect", "btnFreehand", "btnHightLighter", "btnLine",
                                 "btnRemoveAll", "btnText"})
            StagePanels::linkButton(page, name, this, &FirstLayerWidget::hideSubPanel);
        return page;
    };
    recordCtrl.maker = [this, factory, livePage] {
        StageRecordPage* page = factory->createRecordPage(this, livePage);
        settlePage(page);
        if (page) {
            connect(page, &StageRecordPage::startRecTimer, this, &FirstLayerWidget::startRecTimerBaseTimer);
            connect(page, &StageRecordPage::stopTimer, this, &FirstLayerWidget::stopTimerBaseTimer);
            connect(page, &StageRecordPage::pauseTimer, this, &FirstLayerWidget::pauseTimerBaseTimer);
            // Direct, so the row's signal goes out before the page's emit returns.
            connect(page, &StageRecordPage::recordingStarted, this, &FirstLayerWidget::recordingStarted,
                    Qt::DirectConnection);
        }
        return page;
    };
    captureCtrl.maker = [this, factory] {
        StageCapturePage* page = factory->createCapturePage(this);
        settlePage(page);
        return page;
    };
    ttsCtrl.maker = [this, factory] {
        StageSpeechPage* page = factory->createSpeechPage(this);
        settlePage(page);
        StagePanels::linkButton(page, "btnReturn", this, &FirstLayerWidget::showCtrlTeachToolBase);
        return page;
    };
    teachToolCtrl.maker = [this, factory] {
        StageTeachToolPage* page = factory->createTeachToolPage(this);
        settlePage(page);
        StagePanels::linkButton(page, "btnTTS", this, &FirstLayerWidget::showCtrlTTS);
        return page;
    };
    // Made at once, unlike the other pages, so its timer and recording signals are connected
    // before the page is first shown.
    recordCtrl.get();
}

void FirstLayerWidget::settlePage(QWidget* page)
{
    if (!page)
        return;
    // Pages wait just left of the row, where the row clips them away; one
    // made while the row is on screen is shown like those made before.
    page->move(-page->width(), 0);
    page->show();
    StagePanels::placeInRowFocusChain(this, page);
    connectPanelTracking(page, this);
}

QList<QWidget*> FirstLayerWidget::madePages() const
{
    // Asks for existing pages only; going through the pages must not build the ones not yet used.
    // The casts give the differing page types one common type for the list.
    QList<QWidget*> pages;
    for (QWidget* page : {docCamCtrlBase.madeOrNull(), imgAdjustPanel.madeOrNull(),
                          static_cast<QWidget*>(annotationCtrl.madeOrNull()),
                          static_cast<QWidget*>(recordCtrl.madeOrNull()),
                          static_cast<QWidget*>(captureCtrl.madeOrNull()),
                          static_cast<QWidget*>(ttsCtrl.madeOrNull()),
                          static_cast<QWidget*>(teachToolCtrl.madeOrNull())}) {
        if (page)
            pages << page;
    }
    return pages;
}

FirstLayerWidget::~FirstLayerWidget()
{
    stopLeaveTimer();
    if (cameraBase)
        cameraBase->release();
    if (visionMain && ownsVisionMain)
        visionMain->release();
}

void FirstLayerWidget::stopLeaveTimer()
{
    // An id of 0 stands for no countdown, so this can be called at any time.
    if (leaveTimerId) {
        killTimer(leaveTimerId);
        leaveTimerId = 0;
    }
}

void FirstLayerWidget::startLeaveTimer()
{
    // A running countdown has to be stopped first; its id would be overwritten here and the timer
    // could no longer be killed.
    leaveTimerId = startTimer(leaveDelayMs);
}

void FirstLayerWidget::doAnimation(QWidget* to)
{
    // Choosing the page already in place must not slide it out and in again.
    if (to == currentPage)
        return;
    auto* group = new QParallelAnimationGroup(this);
    if (currentPage) {
        auto* out = new QPropertyAnimation(currentPage, "pos", group);
        out->setStartValue(QPoint(0, 0));
        out->setEndValue(QPoint(-width(), 0));
        group->addAnimation(out);
    }
    if (to) {
        auto* in = new QPropertyAnimation(to, "pos", group);
        in->setStartValue(QPoint(-to->width(), 0));
        in->setEndValue(QPoint(0, 0));
        group->addAnimation(in);
        // Set when the slide starts, not when it ends, so that a request made during the slide
        // moves the right page out.
        currentPage = to;
    }
    // The group deletes itself when done, and its animations with it as its children.
    group->start(QAbstractAnimation::DeleteWhenStopped);
}

void FirstLayerWidget::iniWidget(widgetID id)
{
    // Choosing a page counts as use of the row: an old countdown is dropped and a full one begins,
    // unless the row is pinned.
    stopLeaveTimer();
    leaveTimedOut = false;
    if (!btnPin->isChecked())
        startLeaveTimer();
    switch (id) {
    case CameraControls:
        doAnimation(docCamCtrlBase);
        break;
    case Annotation:
        doAnimation(annotationCtrl);
        // The factory may give no annotation bar, hence the test before its panel is prepared.
        if (annotationCtrl)
            annotationCtrl->iniPanel();
        break;
    case Recording:
        doAnimation(recordCtrl);
        break;
    case Capture:
        doAnimation(captureCtrl);
        break;
    case PresentationTools:
        doAnimation(teachToolCtrl);
        break;
    }
}

void FirstLayerWidget::slideAndRelease(QWidget* to, QWidget* askingButton)
{
    doAnimation(to);
    // The asking button would otherwise keep its hover look.
    if (askingButton)
        QCoreApplication::postEvent(askingButton, new QEvent(QEvent::Leave));
}

void FirstLayerWidget::showCtrlImgAdj()
{
    slideAndRelease(imgAdjustPanel, StagePanels::button(docCamCtrlBase, QStringLiteral("btnImageAdjust")));
}

void FirstLayerWidget::showCtrlBase()
{
    // The second row may still show something opened from the page being left.
    hideSubPanel();
    slideAndRelease(docCamCtrlBase, StagePanels::button(imgAdjustPanel, QStringLiteral("btnReturn")));
}

void FirstLayerWidget::showCtrlTTS()
{
    slideAndRelease(ttsCtrl, StagePanels::button(teachToolCtrl, QStringLiteral("btnTTS")));
}

void FirstLayerWidget::showCtrlTeachToolBase()
{
    slideAndRelease(teachToolCtrl, StagePanels::button(ttsCtrl, QStringLiteral("btnReturn")));
}

void FirstLayerWidget::hideSubPanel()
{
    // Null when the row was made without a second row.
    if (secondLayer)
        secondLayer->hide();
}

void FirstLayerWidget::updateString()
{
    retranslateUi(this);
    // Pages made later are made in the language then in force.
    for (QWidget* page : madePages())
        StagePanels::updateString(page);
}

void FirstLayerWidget::macOpenUrlPatch()
{
    QList<QPointer<QWidget>> pages;
    for (QWidget* page : madePages()) {
        // The speech page is left out of the patch.
        if (page != ttsCtrl.madeOrNull())
            pages << page;
    }
    // The pages are held by QPointer because one may be destroyed during the delay. With the row
    // as context the call is dropped altogether if the row goes first.
    QTimer::singleShot(MacPatchDelayMs, this, [pages] {
        for (const QPointer<QWidget>& page : pages)
            StagePanels::macOpenUrlPatch(page);
    });
}

void FirstLayerWidget::enterPanel()
{
    stopLeaveTimer();
    leaveTimedOut = false;
}

void FirstLayerWidget::leavePanel()
{
    // Stopped first, so that a second leave restarts the full delay instead of adding another
    // timer.
    stopLeaveTimer();
    if (!btnPin->isChecked())
        startLeaveTimer();
}

void FirstLayerWidget::enterEvent(QEnterEvent*)
{
    enterPanel();
}

void FirstLayerWidget::leaveEvent(QEvent*)
{
    leavePanel();
}

void FirstLayerWidget::timerEvent(QTimerEvent* event)
{
    // Timers other than the countdown also arrive here and are not ours to handle.
    if (event->timerId() != leaveTimerId || leaveTimerId == 0)
        return;
    // A timer started with startTimer() repeats, so it is killed to make the countdown fire once.
    stopLeaveTimer();
    CameraObjectIntf* camera = visionMain ? visionMain->getCameraObject(VisionMainIntf::MainCamera) : nullptr;
    if (!camera)
        return;
    // The row must not be reported as left while the camera is adjusting; another full delay is
    // waited and the question asked again. Without a camera the countdown simply ends, with no
    // signal.
    if (!camera->isAdjusting()) {
        leaveTimedOut = true;
        emit mouseLeaveTimeOut();
    } else {
        leaveTimedOut = false;
        startLeaveTimer();
    }
}

void FirstLayerWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(rect(), rowBackground());
}

void FirstLayerWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The pin goes to the right edge only when it fits beside the page: with a page of 600 and a
    // pin of 30, a row of 630 puts it at 600, while a narrower row leaves it where it was.
    if (currentPage && width() >= currentPage->width() + btnPin->width())
        btnPin->move(width() - btnPin->width(), 2);
}

// Our meta-objects are compiled with this file, so that a user of these
// classes does not link the meta-objects of the whole library.
#include "moc_FirstLayerWidget.cpp"
