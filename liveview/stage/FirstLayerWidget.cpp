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
    static const QImage image(QStringLiteral(":/icons/resources/visionMainWidget/subBackGround.png"));
    return image;
}

void connectPanelTracking(QWidget* page, FirstLayerWidget* row)
{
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
    if (!visionMain) {
        visionMain = acquireVisionMainImpl();
        ownsVisionMain = true;
    }
    btnPin->show();

    StagePartsFactory* factory = StagePartsFactory::instance();
    docCamCtrlBase = factory->createCameraControlBar(this);
    imgAdjustPanel = factory->createImageAdjustMenu(this);
    annotationCtrl = factory->createAnnotationBar(this);
    recordCtrl = factory->createRecordPage(this, livePage);
    captureCtrl = factory->createCapturePage(this);
    ttsCtrl = factory->createSpeechPage(this);
    teachToolCtrl = factory->createTeachToolPage(this);

    const QList<QWidget*> pages = {docCamCtrlBase, imgAdjustPanel, annotationCtrl, recordCtrl,
                                   captureCtrl,    ttsCtrl,        teachToolCtrl};
    for (QWidget* page : pages) {
        if (!page)
            continue;
        // Pages wait just left of the row, where the row clips them away.
        page->move(-page->width(), 0);
        connectPanelTracking(page, this);
    }

    if (QAbstractButton* b = StagePanels::button(docCamCtrlBase, QStringLiteral("btnImageAdjust")))
        connect(b, &QAbstractButton::clicked, this, &FirstLayerWidget::showCtrlImgAdj);
    if (QAbstractButton* b = StagePanels::button(imgAdjustPanel, QStringLiteral("btnReturn")))
        connect(b, &QAbstractButton::clicked, this, &FirstLayerWidget::showCtrlBase);
    if (QAbstractButton* b = StagePanels::button(teachToolCtrl, QStringLiteral("btnTTS")))
        connect(b, &QAbstractButton::clicked, this, &FirstLayerWidget::showCtrlTTS);
    if (QAbstractButton* b = StagePanels::button(ttsCtrl, QStringLiteral("btnReturn")))
        connect(b, &QAbstractButton::clicked, this, &FirstLayerWidget::showCtrlTeachToolBase);

    // Made before the stage's own connections, so that btnText first hides
    // the second row and the stage then opens the text panel in it.
    for (const char* name : {"btnEraser", "btnSelect", "btnFreehand", "btnHightLighter", "btnLine", "btnRemoveAll",
                             "btnText"}) {
        if (QAbstractButton* b = StagePanels::button(annotationCtrl, QString::fromLatin1(name)))
            connect(b, &QAbstractButton::clicked, this, &FirstLayerWidget::hideSubPanel);
    }

    if (recordCtrl) {
        connect(recordCtrl, &StageRecordPage::startRecTimer, this, &FirstLayerWidget::startRecTimerBaseTimer);
        connect(recordCtrl, &StageRecordPage::stopTimer, this, &FirstLayerWidget::stopTimerBaseTimer);
        connect(recordCtrl, &StageRecordPage::pauseTimer, this, &FirstLayerWidget::pauseTimerBaseTimer);
        connect(recordCtrl, &StageRecordPage::recordingStarted, this, &FirstLayerWidget::recordingStarted,
                Qt::DirectConnection);
    }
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
    if (leaveTimerId) {
        killTimer(leaveTimerId);
        leaveTimerId = 0;
    }
}

void FirstLayerWidget::startLeaveTimer()
{
    leaveTimerId = startTimer(leaveDelayMs);
}

void FirstLayerWidget::doAnimation(QWidget* to)
{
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
        currentPage = to;
    }
    group->start(QAbstractAnimation::DeleteWhenStopped);
}

void FirstLayerWidget::iniWidget(widgetID id)
{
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
    if (secondLayer)
        secondLayer->hide();
}

void FirstLayerWidget::updateString()
{
    retranslateUi(this);
    for (QWidget* page : {docCamCtrlBase, imgAdjustPanel, static_cast<QWidget*>(annotationCtrl),
                          static_cast<QWidget*>(recordCtrl), static_cast<QWidget*>(captureCtrl),
                          static_cast<QWidget*>(teachToolCtrl), static_cast<QWidget*>(ttsCtrl)})
        StagePanels::updateString(page);
}

void FirstLayerWidget::macOpenUrlPatch()
{
    const QList<QPointer<QWidget>> pages = {docCamCtrlBase, imgAdjustPanel, annotationCtrl,
                                            recordCtrl,     captureCtrl,    teachToolCtrl};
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
    if (event->timerId() != leaveTimerId || leaveTimerId == 0)
        return;
    stopLeaveTimer();
    CameraObjectIntf* camera = visionMain ? visionMain->getCameraObject(VisionMainIntf::MainCamera) : nullptr;
    if (!camera)
        return;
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
    if (currentPage && width() >= currentPage->width() + btnPin->width())
        btnPin->move(width() - btnPin->width(), 2);
}

// Our meta-objects are compiled with this file, so that a user of these
// classes does not link the meta-objects of the whole library.
#include "moc_FirstLayerWidget.cpp"
