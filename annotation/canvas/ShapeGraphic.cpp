/*
 * Shows a unit-square template stretched to a box as a QGraphicsPathItem. During a drag the
 * template is fetched again at each step and fitted to the box between the press point and the
 * pointer; switching the shape fits the new template to the box of the current path. The base item
 * holds path, pen and brush, and m_shapeType tells which template is in use.
 */
#include "ShapeGraphic.h"

#include "GeometryHelpers.h"
#include "ShapeTemplates.h"

#include <QGraphicsSceneContextMenuEvent>
#include <QPainterPathStroker>
#include <QTransform>

#include <cmath>

ShapeGraphic::ShapeGraphic(ShapeType type, QGraphicsItem* parent)
    : QGraphicsPathItem(parent)
    , BaseGraphic(Capabilities, *this)
    , m_shapeType(type)
{
    setFlag(ItemIsMovable, true);
    setFlag(ItemIsSelectable, true);
}

ShapeGraphic::~ShapeGraphic() = default;

Qt::PenJoinStyle ShapeGraphic::preferredJoinStyle(ShapeType type)
{
    // Values from 18 up lie past the enum; they have no template, but get round joins too.
    // SpeechBalloon takes the miter join.
    if (type == Ellipse || type == ThoughtBalloon || type == RoundedRectangle || type >= 18)
        return Qt::RoundJoin;
    return Qt::MiterJoin;
}

QPainterPath ShapeGraphic::generatePath() const
{
    return ShapeTemplates::unitPath(m_shapeType);
}

QPolygonF ShapeGraphic::generateMultiSidedPolygon() const
{
    // The start angles match those in ShapeTemplates::unitPath(). Minus half pi puts the first
    // corner at the top, as y points down; 0 puts it at the right. Other types give an empty
    // polygon.
    switch (m_shapeType) {
    case Pentagon:
        return ShapeTemplates::regularPolygon(5, -1.5707963267948966);
    case Hexagon:
        return ShapeTemplates::regularPolygon(6, 0);
    case Octagon:
        return ShapeTemplates::regularPolygon(8, 0);
    case Nonagon:
        return ShapeTemplates::regularPolygon(9, -1.5707963267948966);
    case Decagon:
        return ShapeTemplates::regularPolygon(10, 0);
    case Dodecagon:
        return ShapeTemplates::regularPolygon(12, 0);
    default:
        return {};
    }
}

QPainterPath ShapeGraphic::fitToBox(const QPainterPath& unit, const QRectF& box)
{
    // The call made last applies first: points are scaled, then moved. For a box at (10, 20) of
    // 100 by 50, (0.5, 1) becomes (50, 50) and then (60, 70).
    QTransform t;
    t.translate(box.x(), box.y());
    t.scale(box.width(), box.height());
    return t.map(unit);
}

QPainterPath ShapeGraphic::outlinePath() const
{
    QPainterPath result;
    // Without a brush the inside is left out, so an unselected shape is hit on its stroke only.
    if (brush().style() != Qt::NoBrush)
        result = path();
    if (pen().style() != Qt::NoPen) {
        QPainterPathStroker stroker;
        // Cap, join and miter limit follow the pen so that the hit area matches what is painted.
        stroker.setCapStyle(pen().capStyle());
        stroker.setWidth(pen().widthF());
        stroker.setJoinStyle(pen().joinStyle());
        stroker.setMiterLimit(pen().miterLimit());
        result = result.united(stroker.createStroke(path()));
    }
    return result;
}

QPainterPath ShapeGraphic::shape() const
{
    if (!isSelected())
        return outlinePath();
    // The box the path item reports for the unselected outline. Computed
    // here: QGraphicsPathItem::boundingRect() itself asks shape().
    const bool thin = pen().style() == Qt::NoPen || pen().widthF() == 0.0;
    QPainterPath box;
    box.addRect(thin ? path().controlPointRect() : outlinePath().controlPointRect());
    return box;
}

void ShapeGraphic::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    QGraphicsPathItem::paint(painter, option, widget);
}

QPen ShapeGraphic::strokePen() const
{
    return pen();
}

void ShapeGraphic::setStrokePen(const QPen& p)
{
    if (hasCapability(CapStrokePen))
        setPen(p);
}

QBrush ShapeGraphic::fillBrush() const
{
    return brush();
}

void ShapeGraphic::setFillBrush(const QBrush& b)
{
    if (hasCapability(CapFillBrush))
        setBrush(b);
}

unsigned int ShapeGraphic::currentShape() const
{
    return m_shapeType;
}

void ShapeGraphic::setCurrentShape(unsigned int shape)
{
    if (shape == m_shapeType)
        return;
    // Read before setPath() replaces the path. It is the path's box without the pen width, so
    // repeated switches do not make the shape grow.
    const QRectF box = path().boundingRect();
    m_shapeType = ShapeType(shape);
    setPath(fitToBox(generatePath(), box));
    const Qt::PenJoinStyle join = preferredJoinStyle(m_shapeType);
    if (pen().joinStyle() != join) {
        QPen p = pen();
        p.setJoinStyle(join);
        // Only the join differs in the copied pen; colour, width and style stay.
        setPen(p);
    }
}

bool ShapeGraphic::beginCreation(const QPointF& point)
{
    m_dragOrigin = point;
    const QPainterPath unit = generatePath();
    if (unit.isEmpty())
        return false;
    // Starts at the template's own size, so a click without a drag leaves a shape one unit wide
    // and high.
    setPath(unit.translated(point));
    m_creating = true;
    return true;
}

bool ShapeGraphic::proceedCreation(const QPointF& point)
{
    if (!m_creating)
        return false;
    const QPainterPath unit = generatePath();
    if (unit.isEmpty())
        return false;
    // Fits a fresh template, not the current path: a box of zero width or height on the way would
    // flatten the path for good.
    setPath(fitToBox(unit, _calcRectF(m_dragOrigin, point, m_freeAspectRatio)));
    return true;
}

void ShapeGraphic::endCreation()
{
    m_creating = false;
}

void ShapeGraphic::contextMenuEvent(QGraphicsSceneContextMenuEvent* event)
{
    helperShowStandardGraphicMenu(event->screenPos());
    event->accept();
}

QVariant ShapeGraphic::itemChange(GraphicsItemChange change, const QVariant& value)
{
    helperItemChange(change, value);
    return QGraphicsPathItem::itemChange(change, value);
}
