/*
 * Shows the visor's sheet and turns mouse input into drags of the model. The press and move
 * handlers give the model the current widget size before any positions, and a move that shifts the
 * sheet just requests a repaint. prepareGeometry() takes a layout from the model and stores its
 * rectangle in sheet; painting, the mask, the press hit test and snapshots read that stored value,
 * so they agree with the last layout.
 */
#include "VisorWidget.h"

#include "CameraObjectIntf.h"

#include <QAction>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

VisorWidget::VisorWidget(VisorImpl&, QWidget* parent, VisionMainIntf* controller)
    : PassThroughOverlay(parent, geometry)
{
    visionMain.hold(controller, [] { return acquireVisionMainImpl(); });
    updateString();
    connect(closeBtn, &QPushButton::clicked, this, &VisorWidget::hideWidget);
}

VisorWidget::~VisorWidget() = default;

void VisorWidget::updateString()
{
    translateTransparency();
}

int VisorWidget::opacityPercent() const
{
    // The cast truncates instead of rounding: 0.5 gives 50, 0.999 gives 99.
    return static_cast<int>(geometry.opacity * 100);
}

void VisorWidget::prepareGeometry()
{
    geometry.setWidgetSize(size());
    // Read before layout(), because layout() makes the initial sheet that this flag asks for.
    const bool initialising = geometry.needsInit;
    const VisorModel::Layout layout = geometry.layout();
    if (initialising) {
        // A mask cut to an earlier sheet would clip the new whole one.
        removeMask();
        actNotTransparent->setChecked(true);
    }
    sheet = layout.sheet;
    placeButtons(layout.propertyButton, layout.closeButton);
}

void VisorWidget::paintEvent(QPaintEvent*)
{
    prepareForPaint();
    QPainter painter(this);
    painter.setOpacity(geometry.opacity);
    painter.fillRect(sheet, QColor::fromRgb(SheetColor));
}

void VisorWidget::resizeEvent(QResizeEvent* event)
{
    PassThroughOverlay::resizeEvent(event);
    if (!geometry.resizeMode)
        update();
}

QPainterPath VisorWidget::maskPathForMask(QTransform& transform) const
{
    // The sheet is already in widget coordinates, so the path needs no mapping.
    transform = QTransform();
    QPainterPath path;
    path.addRect(sheet);
    return path;
}

void VisorWidget::mousePressEvent(QMouseEvent* event)
{
    if (passPressThrough(event, sheet.contains(event->position().toPoint())))
        return;
    // The resting sheet's mask would clip the sheet as it slides; the release schedules a new one.
    removeMask();
    setCursor(Qt::ClosedHandCursor);
    geometry.setWidgetSize(size());
    geometry.press(event->globalPosition());
}

void VisorWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (forwardToTarget(event))
        return;
    geometry.setWidgetSize(size());
    if (!geometry.isDragging()) {
        setCursor(geometry.overButtonsBand(event->position()) ? Qt::ArrowCursor : Qt::OpenHandCursor);
        return;
    }
    setCursor(Qt::ClosedHandCursor);
    if (geometry.move(event->globalPosition()))
        update();
}

void VisorWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (forwardToTarget(event))
        return;
    // A release without a drag must not save or schedule a mask.
    if (!geometry.isDragging())
        return;
    setCursor(Qt::OpenHandCursor);
    geometry.release();
    emit saveVisorProperty(QPointF(0, 0), false, opacityPercent());
    update();
    scheduleMaskAfterSettle();
}

void VisorWidget::opacityChosen(double opacity)
{
    geometry.opacity = opacity;
    emit saveVisorProperty(QPointF(0, 0), false, opacityPercent());
    update();
}

void VisorWidget::hideWidget()
{
    emit saveVisorProperty(QPointF(0, 0), false, opacityPercent());
    hide();
    emit shownByItself(false);
}

void VisorWidget::setVisorProperty(bool reset, QPointF, bool, int)
{
    if (!reset)
        return;
    // Stays empty without a main camera, so reset() can tell that there is no zoom to take over.
    std::optional<double> cameraZoom;
    if (CameraObjectIntf* camera = visionMain ? visionMain->getCameraObject(VisionMainIntf::MainCamera) : nullptr)
        cameraZoom = camera->getZoomRatio();
    geometry.setWidgetSize(size());
    geometry.reset(cameraZoom);
}

void VisorWidget::paintSnapshotCover(QPainter& painter, const QRect& region, bool adapt)
{
    painter.setOpacity(geometry.opacity);
    painter.fillRect(adapt ? geometry.sheetInRegion(sheet, region) : sheet, QColor::fromRgb(SheetColor));
}
