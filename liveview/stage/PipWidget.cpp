/*
 * Shows a second camera view as an inset in one corner of the main view and keeps a separate pad
 * of buttons lying over it. Changes of corner or size end in adjustPipView, which takes the
 * inset's size from startRect and then places the view and the pad, each in its own coordinates.
 * So setStartPosition has to run before a click can lay anything out, and setControlBar before the
 * pad can follow. The view and the pad may each be absent, and the layout steps check for that.
 */
#include "PipWidget.h"

#include "KiruVisionCameraBase.h"
#include "PipBarPanel.h"
#include "StagePartsFactory.h"

namespace {
// The button pictures the next step, not the present state: BigStyle is set while the inset is
// small, SmallStyle while it is enlarged.
const QString BigStyle = QStringLiteral(
    "QToolButton{background-image:url(:/icons/resources/visionMainWidget/PipWidget/big.png)}"
    "QToolButton{border-radius:0px;border-width:0px}");
const QString SmallStyle = QStringLiteral(
    "QToolButton{background-image:url(:/icons/resources/visionMainWidget/PipWidget/small.png)}"
    "QToolButton{border-radius:0px;border-width:0px}");
constexpr int InsetViewKind = 1;
}

using PipGeometry::Corner;

PipWidget::PipWidget(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_MouseTracking);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // Comes before setupUi so that any image path the form names can already be resolved.
    ensureStageResources();
    setupUi(this);
    cameraBase = acquireKiruVisionCameraBaseImpl(QString());
    if (cameraBase) {
        view = cameraBase->allocateCameraView(this, InsetViewKind);
        // Provisional only: adjustPipView sets both the size and the position later.
        if (view)
            view->setGeometry(x(), y(), width(), height());
    }
}

PipWidget::~PipWidget()
{
    // The view is our child: it is handed back to the camera library here so
    // that the library forgets it before Qt deletes it.
    if (cameraBase) {
        if (view)
            cameraBase->releaseCameraView(view);
        // Released last, because the view above is handed back through this object.
        cameraBase->release();
    }
}

// Connections add up, so call this once per panel: a second call with the same one would run each
// slot twice per click, and two size toggles cancel out. The panel stays owned elsewhere.
void PipWidget::setControlBar(PipBarPanel* panel)
{
    bar = panel;
    if (!bar)
        return;
    connect(bar->fullScreenBtn, &QToolButton::clicked, this, &PipWidget::fullScreenclicked);
    connect(bar->closeBtn, &QToolButton::clicked, this, &PipWidget::hideclicked);
    connect(bar->topLeftBtn, &QToolButton::clicked, this, &PipWidget::topLeftclicked);
    connect(bar->topRightBtn, &QToolButton::clicked, this, &PipWidget::topRightclicked);
    connect(bar->bottomLeftBtn, &QToolButton::clicked, this, &PipWidget::bottomLeftclicked);
    connect(bar->bottomRightBtn, &QToolButton::clicked, this, &PipWidget::bottomRightclicked);
}

void PipWidget::setStartPosition(QRect rect)
{
    startRect = rect;
}

// moveToCorner sets all four flags from one value, so at most one of the three tested here is
// true; with none set the answer is BottomRight.
Corner PipWidget::corner() const
{
    if (atTopLeft)
        return Corner::TopLeft;
    if (atTopRight)
        return Corner::TopRight;
    if (atBottomLeft)
        return Corner::BottomLeft;
    return Corner::BottomRight;
}

void PipWidget::adjustPipView(QRect area)
{
    pipSize = PipGeometry::pipSize(startRect.size(), enlarged);
    if (view)
        view->resize(pipSize);
    if (bar)
        bar->resize(pipSize);
    const Corner c = corner();
    if (view)
        view->move(PipGeometry::viewPosition(c, area.size(), pipSize, coveredBelow));
    // The pad is no child of this widget, so its position starts from the main view's top left in
    // stage coordinates.
    if (bar)
        bar->move(PipGeometry::panelPosition(c, startRect.topLeft(), size(), pipSize, coveredBelow));
    // Last, because the button positions depend on the pipSize computed above.
    adjustBarPosition();
}

void PipWidget::adjustBarPosition()
{
    if (!bar)
        return;
    PipGeometry::PadHeights h;
    h.topLeft = bar->topLeftBtn->height();
    h.topRight = bar->topRightBtn->height();
    h.bottomLeft = bar->bottomLeftBtn->height();
    h.bottomRight = bar->bottomRightBtn->height();
    const PipGeometry::PadPositions p = PipGeometry::padPositions(pipSize, enlarged, h);
    bar->topLeftBtn->move(p.topLeft);
    bar->topRightBtn->move(p.topRight);
    bar->bottomLeftBtn->move(p.bottomLeft);
    bar->bottomRightBtn->move(p.bottomRight);
    bar->fullScreenBtn->move(p.fullScreen);
    bar->closeBtn->move(p.close);
}

void PipWidget::startPipView(CameraObjectIntf* camera)
{
    if (cameraBase && view)
        cameraBase->setViewCamera(view, camera);
}

QRect PipWidget::getPipViewGeometry() const
{
    return view ? view->geometry() : QRect();
}

void PipWidget::updateString()
{
    retranslateUi(this);
    if (bar) {
        bar->setToolTip(enlarged ? tr("Reduce") : tr("Enlarge"));
        bar->updateString();
    }
}

void PipWidget::hideclicked()
{
    emit clickHide();
}

void PipWidget::moveToCorner(Corner c)
{
    // Compared before the flags change, since corner() reads them. Choosing the current corner
    // leaves the toolbar as it is but still lays everything out again.
    if (c != corner() && bar)
        bar->hidePipToolbar();
    atTopLeft = c == Corner::TopLeft;
    atTopRight = c == Corner::TopRight;
    atBottomLeft = c == Corner::BottomLeft;
    atBottomRight = c == Corner::BottomRight;
    adjustPipView(startRect);
}

void PipWidget::topLeftclicked() { moveToCorner(Corner::TopLeft); }
void PipWidget::topRightclicked() { moveToCorner(Corner::TopRight); }
void PipWidget::bottomLeftclicked() { moveToCorner(Corner::BottomLeft); }
void PipWidget::bottomRightclicked() { moveToCorner(Corner::BottomRight); }

// Toggles the two sizes. The enlarged flag has to flip before adjustPipView, which derives both
// the inset size and the button positions from it.
void PipWidget::fullScreenclicked()
{
    if (enlarged) {
        if (bar && (atTopLeft || atTopRight))
            bar->hidePipToolbar();
        enlarged = false;
        if (bar) {
            bar->fullScreenBtn->setStyleSheet(BigStyle);
            bar->setToolTip(tr("Enlarge"));
        }
        adjustPipView(startRect);
    } else {
        // The pad stays hidden while it is restyled and moved, and is shown once it lies over the
        // larger inset.
        if (bar)
            bar->hide();
        enlarged = true;
        if (bar) {
            bar->fullScreenBtn->setStyleSheet(SmallStyle);
            bar->setToolTip(tr("Reduce"));
        }
        adjustPipView(startRect);
        if (bar)
            bar->show();
    }
}

// Our meta-objects are compiled with this file, so that a user of these
// classes does not link the meta-objects of the whole library.
#include "moc_PipWidget.cpp"
