/*
 * Draws a line with optional heads as a QGraphicsLineItem. The base item holds the line and the
 * pen, while the geometry of the heads sits in m_anchors and is rebuilt by helperCreateAnchor()
 * whenever the line or a head kind changes. boundingRect() and shape() join the two, so a change
 * to either is announced with prepareGeometryChange() first. A drag runs through beginCreation(),
 * proceedCreation() and endCreation(), with m_creating marking the time between.
 */
#include "LineGraphic.h"

#include <QGraphicsSceneContextMenuEvent>
#include <QPainter>

LineGraphic::LineGraphic(QGraphicsItem* parent)
    : QGraphicsLineItem(parent)
    , BaseGraphic(Capabilities, *this)
{
    setFlag(ItemIsMovable, true);
    setFlag(ItemIsSelectable, true);
}

LineGraphic::~LineGraphic() = default;

// QLineF::angle() runs counter-clockwise within [0, 360). A line from (0, 0) to (10, 10) falls to
// the right, has angle 315 and gives 45; one straight to the right stays 0 instead of becoming
// 360.
double LineGraphic::drawnDegree(const QLineF& l)
{
    const double a = l.angle();
    return a > 0 ? 360.0 - a : a;
}

QRectF LineGraphic::lineItemRect() const
{
    if (pen().widthF() == 0.0) {
        const QLineF l = line();
        // Normalized because a line drawn leftwards or upwards would give a negative width or
        // height.
        return QRectF(l.p1(), l.p2()).normalized();
    }
    return QGraphicsLineItem::shape().controlPointRect();
}

QRectF LineGraphic::boundingRect() const
{
    const double w = pen().widthF();
    QRectF r = lineItemRect().adjusted(-w / 2, -w / 2, w / 2, w / 2);
    // A line's heads are one pair at most.
    const QRectF heads = helperAnchorsBoundingRect(w);
    if (!heads.isNull())
        r = r.united(heads);
    return r.adjusted(-1, -1, 1, 1);
}

QPainterPath LineGraphic::shape() const
{
    QPainterPath result = QGraphicsLineItem::shape();
    if (!m_anchors.isEmpty()) {
        const double w = pen().widthF();
        const AnchorPair& pair = m_anchors.first();
        const QPainterPath start = helperCreateAnchorPath(w, m_startAnchor, pair.startPoint, pair.startDir);
        if (!start.isEmpty())
            result = result.united(start);
        const QPainterPath end = helperCreateAnchorPath(w, m_endAnchor, pair.endPoint, pair.endDir);
        if (!end.isEmpty())
            result = result.united(end);
    }
    // A selected line is hit anywhere in its box, not just on the stroke.
    if (isSelected()) {
        QPainterPath box;
        box.addRect(result.boundingRect());
        return box;
    }
    return result;
}

void LineGraphic::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    QGraphicsLineItem::paint(painter, option, widget);
    helperPaintAnchor(*painter);
}

QPen LineGraphic::strokePen() const
{
    return pen();
}

void LineGraphic::setStrokePen(const QPen& p)
{
    if (hasCapability(CapStrokePen)) {
        // The heads grow with the pen width: announce the new extent.
        prepareGeometryChange();
        setPen(p);
    }
}

// `stored` refers to m_startAnchor or m_endAnchor itself, so comparing and assigning act on the
// member.
void LineGraphic::setAnchor(StrokeAnchor& stored, StrokeAnchor kind)
{
    if (!hasCapability(CapAnchors) || kind == stored)
        return;
    // The bounding rectangle depends on the heads: announce before changing.
    prepareGeometryChange();
    stored = kind;
    helperCreateAnchor(line());
    update();
}

void LineGraphic::setStartAnchor(StrokeAnchor kind)
{
    setAnchor(m_startAnchor, kind);
}

void LineGraphic::setEndAnchor(StrokeAnchor kind)
{
    setAnchor(m_endAnchor, kind);
}

bool LineGraphic::beginCreation(const QPointF& point)
{
    // The press point becomes p1 and stays so; proceedCreation() moves only p2.
    setLine(QLineF(point, point));
    m_creating = true;
    return true;
}

bool LineGraphic::proceedCreation(const QPointF& point)
{
    if (!m_creating)
        return false;
    // setLine() announces the change too, but the heads are rebuilt before it, and they already
    // alter boundingRect().
    prepareGeometryChange();
    const QLineF l(line().p1(), point);
    helperCreateAnchor(l);
    setLine(l);
    return true;
}

void LineGraphic::endCreation()
{
    m_rotationDegree = drawnDegree(line());
    prepareGeometryChange();
    helperCreateAnchor(line());
    m_creating = false;
}

void LineGraphic::contextMenuEvent(QGraphicsSceneContextMenuEvent* event)
{
    helperShowStandardGraphicMenu(event->screenPos());
    event->accept();
}

QVariant LineGraphic::itemChange(GraphicsItemChange change, const QVariant& value)
{
    // The helper's outcome is not used: Qt gets the base item's answer.
    helperItemChange(change, value);
    return QGraphicsLineItem::itemChange(change, value);
}
