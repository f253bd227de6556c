#include "MajorControlPanel.h"

#include "CameraObjectIntf.h"
#include "ImageComparsionIntf.h"
#include "KiruMacSystem.h"
#include "KiruVisionCameraBase.h"
#include "OverlappedWidget.h"
#include "SuiteVersion.h"
#include "VisionMainIntf.h"

#include "StagePartsFactory.h"

#include <QApplication>
#include <QPainter>
#include <QTimerEvent>

#include <algorithm>

namespace {
// Widths of the version text at which the label is narrowed.
constexpr int ShortVersionChars = 10;
constexpr int ShortVersionWidth = 55;
constexpr int VersionPointSize = 10;
// Room kept free beside the borders and the buttons before the logo, the
// version and the widget-mode button are shown.
constexpr int LayoutSlack = 20;

const QImage& backgroundTile()
{
    static const QImage tile(QStringLiteral(":/icons/MajorControlPanelBackgroundTile.png"));
    return tile;
}
}

MajorControlPanel::MajorControlPanel(OverlappedWidget* stage, VisionMainIntf* controller)
    : QWidget(stage)
    , stage(stage)
{
    ensureStageResources();
    setupUi(this);

    cameraBase = acquireKiruVisionCameraBaseImpl(QString());
    visionMain = controller;
    if (!visionMain) {
        visionMain = acquireVisionMainImpl();
        ownsVisionMain = true;
    }
    imageComparison = acquireImageComparsionImpl();

    if (CameraObjectIntf* camera = visionMain ? visionMain->getCameraObject(VisionMainIntf::MainCamera) : nullptr) {
        if (camera->isConnected())
            visionConnect(QString());
    }

    if (cameraBase) {
        connect(cameraBase, &KiruVisionCameraBase::cameraConnected, this, &MajorControlPanel::visionConnect);
        connect(cameraBase, &KiruVisionCameraBase::cameraDisconnected, this, &MajorControlPanel::visionDisConnect);
    }
    connect(btnControl, &QToolButton::clicked, this, &MajorControlPanel::clickControl);
    connect(btnAnnotation, &QToolButton::clicked, this, &MajorControlPanel::clickAnno);
    connect(btnRecord, &QToolButton::clicked, this, &MajorControlPanel::clickRecord);
    connect(btnCapture, &QToolButton::clicked, this, &MajorControlPanel::clickCapture);
    connect(btnTeachTool, &QToolButton::clicked, this, &MajorControlPanel::clickTeachTool);
    if (stage)
        connect(stage, &OverlappedWidget::autoHidePanelWidget, this, &MajorControlPanel::uncheckMajorControl);
    if (imageComparison)
        connect(imageComparison, &ImageComparsionIntf::imageComparsionEnd, this,
                &MajorControlPanel::imageComparsionEnd);
    if (visionMain)
        connect(visionMain, &VisionMainIntf::cameraReConnected, this, &MajorControlPanel::visionConnect);
    connect(btnWidgetMode, &QToolButton::clicked, this, &MajorControlPanel::showWidgetMode);

    // The suite version of this build, whatever the form says.
    labelVersion->setText(tr("V%1").arg(QStringLiteral(SUITE_VERSION_STRING)));
    QFont font = labelVersion->font();
    font.setPointSize(VersionPointSize);
    labelVersion->setFont(font);
    if (labelVersion->text().size() <= ShortVersionChars)
        labelVersion->resize(ShortVersionWidth, labelVersion->height());
    else // the form's room is made for a smaller font: the whole text shows
        labelVersion->resize(std::max(labelVersion->width(), labelVersion->sizeHint().width()),
                             std::max(labelVersion->height(), labelVersion->sizeHint().height()));
}

MajorControlPanel::~MajorControlPanel()
{
    disconnect(this, nullptr, nullptr, nullptr);
    if (cameraBase)
        cameraBase->release();
    if (visionMain && ownsVisionMain)
        visionMain->release();
    if (imageComparison)
        imageComparison->release();
}

QList<QToolButton*> MajorControlPanel::pageButtons() const
{
    return {btnControl, btnAnnotation, btnRecord, btnCapture, btnTeachTool};
}

void MajorControlPanel::reLayoutPanel()
{
    const int buttons = pageButtons().size();
    int width = 0;
    for (QToolButton* b : pageButtons())
        width += b->width();
    width += (buttons - 1) * horizontalLayout->spacing();
    widget->resize(width, widget->height());
}

void MajorControlPanel::updateString()
{
    const QString version = labelVersion->text();
    retranslateUi(this);
    labelVersion->setText(version);
}

void MajorControlPanel::clickPage(QToolButton* button, int page, bool checked)
{
    if (checked) {
        if (checkedButton && checkedButton != button)
            checkedButton->setChecked(false);
        if (stage)
            stage->showHideWidget(OverlappedWidget::widgetID(page), true);
        checkedButton = button;
    } else {
        if (stage)
            stage->showHideWidget(OverlappedWidget::widgetID(page), false);
        checkedButton = nullptr;
    }
}

void MajorControlPanel::clickControl(bool checked) { clickPage(btnControl, OverlappedWidget::CameraControls, checked); }
void MajorControlPanel::clickAnno(bool checked) { clickPage(btnAnnotation, OverlappedWidget::Annotation, checked); }
void MajorControlPanel::clickRecord(bool checked) { clickPage(btnRecord, OverlappedWidget::Recording, checked); }
void MajorControlPanel::clickCapture(bool checked) { clickPage(btnCapture, OverlappedWidget::Capture, checked); }
void MajorControlPanel::clickTeachTool(bool checked)
{
    clickPage(btnTeachTool, OverlappedWidget::PresentationTools, checked);
}

void MajorControlPanel::setPageButtonsEnabled(bool enabled)
{
    for (QToolButton* b : pageButtons()) {
        b->setEnabled(enabled);
        if (!enabled) {
            // Auto-exclusive buttons refuse to uncheck the last checked one.
            b->setAutoExclusive(false);
            b->setChecked(false);
            b->setAutoExclusive(true);
        }
    }
}

void MajorControlPanel::visionConnect(QString)
{
    CameraObjectIntf* camera = visionMain ? visionMain->getCameraObject(VisionMainIntf::MainCamera) : nullptr;
    if (!camera)
        return;
    setPageButtonsEnabled(camera->isOccupied());
}

void MajorControlPanel::visionDisConnect(QString)
{
    setPageButtonsEnabled(false);
}

void MajorControlPanel::imageComparsionEnd()
{
    visionConnect(QString());
}

void MajorControlPanel::uncheckMajorControl()
{
    if (checkedButton) {
        checkedButton->setAutoExclusive(false);
        checkedButton->setChecked(false);
        checkedButton->setAutoExclusive(true);
    }
    checkedButton = nullptr;
}

void MajorControlPanel::showWidgetMode()
{
    if (QWidget* active = QApplication::activeWindow())
        active->showMinimized();
    // The widget-mode toolbar is our sibling program; its start is not checked.
    osalLunchProgram(QStringLiteral("miniband"));
}

void MajorControlPanel::stopHideTimer()
{
    if (hideTimer) {
        killTimer(hideTimer);
        hideTimer = 0;
    }
}

void MajorControlPanel::setIsAutoHide(bool on)
{
    if (on == autoHide)
        return;
    autoHide = on;
    if (!on && hideTimer) {
        stopHideTimer();
        hideReady = true;
    }
}

void MajorControlPanel::enterEvent(QEnterEvent*)
{
    if (!autoHide)
        return;
    stopHideTimer();
    hideReady = false;
}

void MajorControlPanel::leaveEvent(QEvent*)
{
    if (!autoHide)
        return;
    stopHideTimer();
    hideTimer = startTimer(leaveDelayMs);
}

void MajorControlPanel::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != hideTimer || hideTimer == 0)
        return;
    stopHideTimer();
    CameraObjectIntf* camera = visionMain ? visionMain->getCameraObject(VisionMainIntf::MainCamera) : nullptr;
    if (!camera)
        return;
    if (camera->isAdjusting()) {
        hideReady = false;
        hideTimer = startTimer(leaveDelayMs);
        return;
    }
    hideReady = true;
    emit mouseLeaveTimeOut();
}

void MajorControlPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(rect(), backgroundTile());
}

void MajorControlPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int w = width();
    rightBorder->move(w - rightBorder->width(), 0);
    const int room = w - LayoutSlack - leftBorder->width() - widget->width() - rightBorder->width();
    const bool wanted = room >= labelVersion->width();
    if (wanted) {
        const int logoX = w - labelVersion->width() - rightBorder->width() - 5;
        labelLogo->move(logoX, 11);
        labelVersion->move(w - labelVersion->width() - rightBorder->width(), 37);
        btnWidgetMode->move(logoX - 80, btnWidgetMode->y());
    }
    // isHidden, not isVisible: the bar itself may not be on screen yet.
    if (labelLogo->isHidden() == wanted) {
        labelLogo->setVisible(wanted);
        labelVersion->setVisible(wanted);
        btnWidgetMode->setVisible(wanted);
    }
}

// Our meta-objects are compiled with this file, so that a user of these
// classes does not link the meta-objects of the whole library.
#include "moc_MajorControlPanel.cpp"
