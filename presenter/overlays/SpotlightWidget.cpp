/*
 * Paints the spotlight and turns mouse and menu input into changes of its SpotlightModel. A paint
 * lays out the geometry first, making the default hole when one is due, and then draws cover and
 * border. A press is first offered to the widget underneath; otherwise a left press starts a drag,
 * moves change the hole, and the release ends the drag and schedules the mask. A drag, a new shape
 * and a reset all remove the mask, since it was cut for the earlier outline.
 */
#include "SpotlightWidget.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

SpotlightWidget::SpotlightWidget(SpotlightImpl&, QWidget* parent)
    : PassThroughOverlay(parent, geometry)
{
    shapeGroup = new QActionGroup(this);
    shapeGroup->setExclusive(true);
    actTriangle = new QAction(this);
    actRectangle = new QAction(this);
    actCircle = new QAction(this);
    // The base has already filled the menu. As each shape, and then the separator, goes in before
    // this same entry, they end up above the transparency choices in the order of the loop.
    QAction* firstTransparency = propertyMenu->actions().value(0);
    for (QAction* a : {actTriangle, actRectangle, actCircle}) {
        a->setCheckable(true);
        shapeGroup->addAction(a);
        propertyMenu->insertAction(firstTransparency, a);
    }
    propertyMenu->insertSeparator(firstTransparency);
    updateString();

    connect(closeBtn, &QPushButton::clicked, this, &SpotlightWidget::hideWidget);
    connect(actTriangle, &QAction::triggered, this, &SpotlightWidget::setTriangleShape);
    connect(actRectangle, &QAction::triggered, this, &SpotlightWidget::setRectangleShape);
    connect(actCircle, &QAction::triggered, this, &SpotlightWidget::setCircleShape);
}

SpotlightWidget::~SpotlightWidget() = default;

void SpotlightWidget::updateString()
{
    actTriangle->setText(tr("Triangle"));
    actRectangle->setText(tr("Rectangle"));
    actCircle->setText(tr("Circle"));
    translateTransparency();
}

void SpotlightWidget::prepareGeometry()
{
    // The size has to be set before the initialisation, which centres the default hole on it.
    geometry.setWidgetSize(size());
    if (geometry.initialiseIfNeeded()) {
        // A mask cut for the old hole would clip the new one. The menu entry is checked to match
        // the opacity of 1.0 that a reset left in the model.
        removeMask();
        actNotTransparent->setChecked(true);
    }
    QAction* shapeAction = geometry.shape == SpotlightIntf::ShapeTriangle    ? actTriangle
                           : geometry.shape == SpotlightIntf::ShapeRectangle ? actRectangle
                                                                             : actCircle;
    // The shape slots listen to triggered, which setChecked() does not emit, so a paint can tick
    // the entry without calling setShape() and asking for another paint.
    shapeAction->setChecked(true);
    placeButtons(geometry.propertyButtonPos(), geometry.closeButtonPos());
}

void SpotlightWidget::paintOverlay(QPainter& painter, const QRect& screenCover)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Combined with the painter's present transform instead of replacing it, so a painter that is
    // already shifted keeps its shift. The pen's width is zoomed along with the paths.
    painter.setTransform(geometry.transform(), true);
    painter.setOpacity(geometry.opacity);
    painter.fillPath(geometry.coverPath(screenCover), QColor::fromRgb(CoverColor));
    QPen pen{QColor::fromRgb(BorderColor)};
    pen.setWidth(SpotlightModel::BorderWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // Drawn after the cover, so the part of the border that lies outside the hole is not hidden
    // under it.
    painter.drawPath(geometry.borderPath());
}

void SpotlightWidget::paintEvent(QPaintEvent*)
{
    // Comes before any drawing because it may remove the mask, create the hole and move the
    // buttons.
    prepareForPaint();
    QPainter painter(this);
    paintOverlay(painter, rect());
}

// The returned path is unzoomed and fits the widget only together with the transform handed back
// through the parameter.
QPainterPath SpotlightWidget::maskPathForMask(QTransform& transform) const
{
    transform = geometry.transform();
    return geometry.maskPath(rect());
}

void SpotlightWidget::mousePressEvent(QMouseEvent* event)
{
    geometry.setWidgetSize(size());
    // The mask path is unzoomed, so the pointer is mapped back before the test. The test uses the
    // current geometry, whether or not a mask is set at the moment.
    const QPointF unzoomed = geometry.transform().inverted().map(event->position());
    if (passPressThrough(event, geometry.maskPath(rect()).contains(unzoomed)))
        return;
    // Other buttons are turned away after the pass-through, so a right click inside the hole can
    // still reach the widget underneath.
    if (event->button() != Qt::LeftButton)
        return;
    // While the hole moves, a fixed mask would cut off the border and cover at their new places.
    removeMask();
    geometry.beginDrag(event->position());
    if (geometry.currentZone() == SpotlightModel::Zone::Move
        || geometry.currentZone() == SpotlightModel::Zone::Buttons) {
        setCursor(Qt::ClosedHandCursor);
        update();
    }
}

void SpotlightWidget::mouseMoveEvent(QMouseEvent* event)
{
    // A click that was passed through keeps its moves, so they neither drag the hole nor change
    // the hover zone.
    if (forwardToTarget(event))
        return;
    geometry.setWidgetSize(size());
    if (!geometry.isDragging()) {
        // Besides choosing the cursor, this call stores the zone that the next press will drag.
        switch (geometry.hover(event->position())) {
        case SpotlightModel::Zone::HorizontalResize: setCursor(Qt::SizeHorCursor); break;
        case SpotlightModel::Zone::VerticalResize: setCursor(Qt::SizeVerCursor); break;
        case SpotlightModel::Zone::Buttons: setCursor(Qt::ArrowCursor); break;
        case SpotlightModel::Zone::Move: setCursor(Qt::OpenHandCursor); break;
        }
        return;
    }
    if (geometry.currentZone() == SpotlightModel::Zone::Move || geometry.currentZone() == SpotlightModel::Zone::Buttons)
        setCursor(Qt::ClosedHandCursor);
    geometry.dragTo(event->position());
    update();
}

void SpotlightWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (forwardToTarget(event))
        return;
    if (!geometry.isDragging())
        return;
    setCursor(Qt::OpenHandCursor);
    // The drag must be over by the time the mask timer fires, because setNewMaskSlot() applies no
    // mask during a drag.
    geometry.endDrag();
    update();
    scheduleMaskAfterSettle();
}

void SpotlightWidget::setShape(SpotlightIntf::SHAPE shape)
{
    geometry.shape = shape;
    removeMask();
    update();
}

void SpotlightWidget::setTriangleShape() { setShape(SpotlightIntf::ShapeTriangle); }
void SpotlightWidget::setRectangleShape() { setShape(SpotlightIntf::ShapeRectangle); }
void SpotlightWidget::setCircleShape() { setShape(SpotlightIntf::ShapeCircle); }

// Opacity leaves the outline alone, so the mask can stay.
void SpotlightWidget::opacityChosen(double opacity)
{
    geometry.opacity = opacity;
    update();
}

void SpotlightWidget::hideWidget()
{
    removeMask();
    hide();
    // Sent after hide(), so a receiver called directly finds the overlay already hidden.
    emit shownByItself(false);
}

void SpotlightWidget::setSpotProperty(bool reset, QPointF, SpotlightIntf::SHAPE, double, double, bool, int)
{
    if (!reset)
        return;
    geometry.reset();
    removeMask();
    update();
}

void SpotlightWidget::paintSnapshotCover(QPainter& painter, const QRect& region, bool adapt)
{
    // Without adapt the cover ends at the widget's own edges, whatever the region is.
    paintOverlay(painter, adapt ? region : rect());
}
