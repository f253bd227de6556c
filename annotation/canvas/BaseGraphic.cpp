/*
 * Gives annotation items their default behaviour, the heads at stroke ends, their combined
 * transform and their repaint notices. Heads take two steps: helperCreateAnchor() stores end
 * points and outward directions in m_anchors, and helperCreateAnchorPath() turns them into
 * outlines whenever heads are painted, measured or united. The stored pairs do not follow the
 * stroke by themselves, so an item has to rebuild them when its course changes. helperTransform()
 * sets the item's transform, and Qt's notices about such changes come back through
 * helperItemChange(), which passes the affected areas to the Canvas.
 */
#include "BaseGraphic.h"

#include "Canvas.h"
#include "GeometryHelpers.h"

#include <QGraphicsItem>
#include <QLineF>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QTransform>

#include <algorithm>
#include <cmath>

const QSizeF BaseGraphic::_sizeSquareAnchor(1.6, 1.6);
const QSizeF BaseGraphic::_sizeRoundAnchor(2.0, 2.0);
const QSizeF BaseGraphic::_sizeDiamondAnchor(1.6, 1.6);
const QSizeF BaseGraphic::_sizeArrowAnchor(2.0, 1.6);

namespace {
constexpr double Pi = 3.141592653589793;
// The arrow's base sits this far back inside the stroke, whatever the width.
constexpr double ArrowBaseInset = 2.0;

// A zero vector stays zero when normalised, and helperCreateAnchorPath() draws no head for it.
QVector2D unitVector(const QPointF& v)
{
    return QVector2D(float(v.x()), float(v.y())).normalized();
}

// The single-precision direction scaled by a length, rounded to single
// precision before it joins the double-precision points.
QPointF scaled(const QVector2D& d, double length)
{
    const float l = float(length);
    return QPointF(double(d.x() * l), double(d.y() * l));
}
} // namespace

// The constructor already calls into the item, so the Qt item base must be constructed before this
// one. The reference is kept for the whole life of the object.
BaseGraphic::BaseGraphic(unsigned int capabilities, QGraphicsItem& item)
    : m_capabilities(capabilities)
    , m_item(item)
{
    // Moves and transforms reach helperItemChange() only with this flag.
    m_item.setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
}

BaseGraphic::~BaseGraphic() = default;

quint64 BaseGraphic::nextPixelsRevision()
{
    // Items live in the GUI thread.
    static quint64 last = 0;
    // The first value handed out is 1, which leaves 0 free to mean that no pixels are kept.
    return ++last;
}

// With NoPen as the default, the head helpers store and paint nothing until an item class
// overrides this.
QPen BaseGraphic::strokePen() const
{
    return QPen(Qt::NoPen);
}

void BaseGraphic::setStrokePen(const QPen&) {}

QBrush BaseGraphic::fillBrush() const
{
    return QBrush(Qt::NoBrush);
}

void BaseGraphic::setFillBrush(const QBrush&) {}
// The base ignores the kind and leaves m_startAnchor and m_endAnchor at NoAnchor; an item class
// that shows heads has to store it in its override.
void BaseGraphic::setStartAnchor(StrokeAnchor) {}
void BaseGraphic::setEndAnchor(StrokeAnchor) {}

QFont BaseGraphic::currentFont() const
{
    return QFont();
}

QColor BaseGraphic::currentFontColor() const
{
    return QColor();
}

// The base has no font: these setters change nothing and say so by returning false.
bool BaseGraphic::setFontFamily(const QString&) { return false; }
bool BaseGraphic::setFontPointSize(double) { return false; }
bool BaseGraphic::setFontColor(QColor) { return false; }
bool BaseGraphic::setFontBold(bool) { return false; }
bool BaseGraphic::setFontItalic(bool) { return false; }
bool BaseGraphic::setFontUnderline(bool) { return false; }
unsigned int BaseGraphic::currentShape() const { return 0; }
void BaseGraphic::setCurrentShape(unsigned int) {}

void BaseGraphic::setScaleRatio(double ratio)
{
    // Written as !(ratio > 0) so that NaN is refused along with zero and negative values.
    // hasCapability() is true when any of the given bits is set, so scaling along one axis is
    // enough.
    if (!(ratio > 0) || !hasCapability(CapScaleX | CapScaleY) || ratio == m_scaleRatio)
        return;
    m_scaleRatio = ratio;
    helperTransform();
}

bool BaseGraphic::beginCreation(const QPointF&) { return false; }
bool BaseGraphic::proceedCreation(const QPointF&) { return false; }
void BaseGraphic::endCreation() {}
void BaseGraphic::encode(CanvasEncoder&) const {}
bool BaseGraphic::decode(CanvasDecoder&) { return false; }

// Builds the outline of one head at p, pointing along the unit direction d, with its size growing
// with the pen width w.
QPainterPath BaseGraphic::helperCreateAnchorPath(double w, StrokeAnchor kind, const QPointF& p,
                                                 const QVector2D& d) const
{
    QPainterPath path;
    if (kind == NoAnchor || (d.x() == 0.0f && d.y() == 0.0f))
        return path;

    if (kind == RoundAnchor) {
        QPainterPath unit;
        unit.addEllipse(QRectF(-0.5, -0.5, 1, 1));
        // The calls apply to points in reverse: the unit circle is scaled first, then moved to p.
        // For w = 4 its diameter is 8. The direction does not matter for a circle.
        QTransform t;
        t.translate(p.x(), p.y());
        t.scale(_sizeRoundAnchor.width() * w, _sizeRoundAnchor.height() * w);
        return t.map(unit);
    }
    if (kind != SquareAnchor && kind != DiamondAnchor && kind != ArrowAnchor)
        return path;

    if (kind == ArrowAnchor) {
        // For p = (10, 0), d = (1, 0) and w = 4 the base centre is (8, 0), the apex lies 1.6 * 4 =
        // 6.4 further on at about (14.4, 0), and the corners are (8, 4) and (8, -4). The tip thus
        // reaches past the stroke's end point.
        const QPointF base = p - scaled(d, ArrowBaseInset);
        const QPointF apex = base + scaled(d, _sizeArrowAnchor.height() * w);
        const double half = _sizeArrowAnchor.width() * 0.5 * w;
        const QVector2D n(-d.y(), d.x());
        path.moveTo(apex);
        path.lineTo(base + scaled(n, half));
        path.lineTo(base - scaled(n, half));
        path.closeSubpath();
        return path;
    }

    // Turn angle of the square: the normal (-d.y, d.x) against the x axis.
    const double dot = std::clamp(double(-d.y()), -1.0, 1.0);
    double theta = std::acos(dot) * 180.0 / Pi;
    // acos gives 0 to 180 degrees and cannot tell the two sides apart; the sign of d.x does. Both
    // d = (1, 0) and d = (-1, 0) give 90 at first, and the second becomes -90.
    if (d.x() < 0)
        theta = -theta;
    const QSizeF size = kind == SquareAnchor ? _sizeSquareAnchor : _sizeDiamondAnchor;
    QTransform t;
    // Points are rotated first and scaled afterwards. That keeps the square undistorted only
    // because width and height of these sizes are equal; unequal ones would shear it. The diamond
    // is the same square turned by another 45 degrees.
    t.scale(size.width() * w, size.height() * w);
    t.rotate(kind == DiamondAnchor ? theta + 45.0 : theta);
    QPainterPath unit;
    unit.addRect(QRectF(-0.5, -0.5, 1, 1));
    return t.map(unit).translated(p);
}

void BaseGraphic::helperCreateAnchor(const QLineF& line)
{
    if (!hasCapability(CapAnchors) || strokePen().style() == Qt::NoPen)
        return;
    m_anchors.clear();
    // Each direction points out of the line: from (0, 0) to (10, 0) the start gets (-1, 0) and the
    // end (1, 0). A line of zero length gets two zero directions and so no heads.
    m_anchors.append({line.p1(), unitVector(line.p1() - line.p2()), line.p2(), unitVector(line.p2() - line.p1())});
}

// Finds the direction at each end of a subpath from a weighted mean of the nearby points, so that
// one stray point beside the end does not turn the head. It works on raw path elements, so control
// points of curves count as well.
void BaseGraphic::helperCreateAnchor(const QPainterPath& path, bool oneSubpath)
{
    if (!hasCapability(CapAnchors) || path.elementCount() < 2 || strokePen().style() == Qt::NoPen)
        return;

    QList<int> starts;
    if (oneSubpath && path.elementAt(0).isMoveTo()) {
        starts.append(0);
    } else {
        for (int i = 0; i < path.elementCount(); ++i) {
            if (path.elementAt(i).isMoveTo())
                starts.append(i);
        }
    }
    if (starts.isEmpty())
        return;

    m_anchors.clear();
    const double w = strokePen().widthF();
    const double threshold = w * w;
    for (int k = 0; k < starts.size(); ++k) {
        const int s = starts.at(k);
        // One past the last element of the subpath, which is where the next one starts or the path
        // ends.
        const int e = k + 1 < starts.size() ? starts.at(k + 1) : path.elementCount();
        const QPointF ps = path.elementAt(s);
        const QPointF pe = path.elementAt(e - 1);
        if (e - s < 2) {
            // A lone moveTo has no course to follow: a pair without heads.
            m_anchors.append({ps, QVector2D(), pe, QVector2D()});
            continue;
        }
        double total = 0.0;
        double weight = 4.0;
        QPointF forward;
        QPointF backward;
        // Walks inwards from both ends in step and stops for both once either point is further
        // than the pen width from its end. The weights run 4, 2, 1, 1 and so on. With w = 4 and
        // points at x = 0, 1, 3, 20, 22, 23, two steps count: total is 6, the start mean is (4 * 1
        // + 2 * 3) / 6 = 1.67 and the end mean is (4 * 22 + 2 * 20) / 6 = 21.33, giving directions
        // of -1 and 1.
        for (int i = s + 1, j = e - 2; i <= e - 1 && j >= s; ++i, --j) {
            const QPointF pi = path.elementAt(i);
            const QPointF pj = path.elementAt(j);
            if (_calcSquaredDistance(&ps, &pi) > threshold || _calcSquaredDistance(&pe, &pj) > threshold)
                break;
            total += weight;
            forward += weight * pi;
            backward += weight * pj;
            if (weight > 1.0)
                weight /= 2.0;
        }
        QPointF startDir;
        QPointF endDir;
        // A zero total means that the first step already went too far, as with widely spaced
        // points. The direct neighbours then give the directions, which also avoids dividing by
        // zero.
        if (std::abs(total) < 1e-8) {
            startDir = ps - QPointF(path.elementAt(s + 1));
            endDir = pe - QPointF(path.elementAt(e - 2));
        } else {
            startDir = ps - forward / total;
            endDir = pe - backward / total;
        }
        m_anchors.append({ps, unitVector(startDir), pe, unitVector(endDir)});
    }
}

void BaseGraphic::helperPaintAnchor(QPainter& painter) const
{
    const QPen pen = strokePen();
    if (m_anchors.isEmpty() || pen.style() == Qt::NoPen)
        return;
    // Outlines are rebuilt from the current pen width at each call and filled with the pen's
    // brush, so heads match the stroke's colour.
    const double w = pen.widthF();
    for (const AnchorPair& pair : m_anchors) {
        const QPainterPath start = helperCreateAnchorPath(w, m_startAnchor, pair.startPoint, pair.startDir);
        if (!start.isEmpty())
            painter.fillPath(start, pen.brush());
        const QPainterPath end = helperCreateAnchorPath(w, m_endAnchor, pair.endPoint, pair.endDir);
        if (!end.isEmpty())
            painter.fillPath(end, pen.brush());
    }
}

QRectF BaseGraphic::helperAnchorsBoundingRect(double w) const
{
    // Starts as a null rectangle, which united() ignores; without any heads it is returned as it
    // is.
    QRectF r;
    for (const AnchorPair& pair : m_anchors) {
        const QPainterPath start = helperCreateAnchorPath(w, m_startAnchor, pair.startPoint, pair.startDir);
        if (!start.isEmpty())
            r = r.united(start.boundingRect());
        const QPainterPath end = helperCreateAnchorPath(w, m_endAnchor, pair.endPoint, pair.endDir);
        if (!end.isEmpty())
            r = r.united(end.boundingRect());
    }
    return r;
}

QPainterPath BaseGraphic::helperAnchorsPath(double w) const
{
    QPainterPath heads;
    for (const AnchorPair& pair : m_anchors) {
        const QPainterPath start = helperCreateAnchorPath(w, m_startAnchor, pair.startPoint, pair.startDir);
        if (!start.isEmpty())
            heads = heads.united(start);
        const QPainterPath end = helperCreateAnchorPath(w, m_endAnchor, pair.endPoint, pair.endDir);
        if (!end.isEmpty())
            heads = heads.united(end);
    }
    return heads;
}

// The centre of the bounding rectangle stays in place, because the item is moved there,
// transformed about it and moved back.
void BaseGraphic::helperTransform()
{
    const QRectF r = m_item.boundingRect();
    const QPointF c(r.x() + r.width() * 0.5, r.y() + r.height() * 0.5);
    double sx = m_mirrored ? -1.0 : 1.0;
    double sy = m_flipped ? -1.0 : 1.0;
    if (hasCapability(CapScaleX))
        sx *= m_scaleRatio;
    if (hasCapability(CapScaleY))
        sy *= m_scaleRatio;
    // Mirroring along one axis reverses the sense of a rotation, so the angle is negated to keep
    // the visible turn. At 30 degrees and mirrored only, -30 is applied and the mirror turns it
    // into 30; mirrored and flipped together cancel out, and 30 is used directly.
    const double a = sx * sy < 0 ? -m_rotationDegree : m_rotationDegree;
    QTransform t;
    t.translate(c.x(), c.y());
    t.scale(sx, sy);
    t.rotate(a);
    t.translate(-c.x(), -c.y());
    // False replaces the old transform; combining would add scale and rotation again on each call.
    m_item.setTransform(t, false);
}

void BaseGraphic::paintSelectionFrame(QPainter&, const QStyleOptionGraphicsItem&) const {}

QList<QRectF> BaseGraphic::paintedParts() const
{
    return {m_item.boundingRect()};
}

void BaseGraphic::paintGrowth(QPainter&, GrowthMark&) const {}

bool BaseGraphic::takeGrowth(GrowthMark&, QPolygonF&) const
{
    return false;
}

QRectF BaseGraphic::growthRect(const GrowthMark&) const
{
    return {};
}

void BaseGraphic::paintExposed(QPainter& painter, const QStyleOptionGraphicsItem& option, const QList<QRectF>& exposed,
                               QWidget* widget)
{
    QStyleOptionGraphicsItem all(option);
    // Reset first, so that the united rectangle covers the given parts and not also the area
    // already in the option.
    all.exposedRect = QRectF();
    for (const QRectF& r : exposed)
        all.exposedRect = all.exposedRect.united(r);
    m_item.paint(&painter, &all, widget);
}

void BaseGraphic::helperItemChange(QGraphicsItem::GraphicsItemChange change, const QVariant& value)
{
    // An item in no scene, or in a scene that is not a Canvas, has nothing to notify. For a
    // removed item scene() is already null at ItemSceneHasChanged, so the old canvas has to be
    // told at ItemSceneChange.
    auto* canvas = dynamic_cast<Canvas*>(m_item.scene());
    if (!canvas)
        return;
    switch (change) {
    case QGraphicsItem::ItemSceneChange:
        // Sent before the item leaves (or joins another scene).
        canvas->itemLeaving(m_item);
        break;
    case QGraphicsItem::ItemSceneHasChanged:
    case QGraphicsItem::ItemZValueHasChanged:
        canvas->noteStacking(m_item);
        canvas->changedArea(m_item.sceneBoundingRect());
        break;
    // Position and transform report twice: the area before the change comes from the cases below,
    // the area after it from here. Opacity and enabled state do not move the item, so one notice
    // is enough.
    case QGraphicsItem::ItemOpacityHasChanged:
    case QGraphicsItem::ItemEnabledHasChanged:
    case QGraphicsItem::ItemPositionHasChanged:
    case QGraphicsItem::ItemTransformHasChanged:
        canvas->changedArea(m_item.sceneBoundingRect());
        break;
    case QGraphicsItem::ItemPositionChange:
    case QGraphicsItem::ItemTransformChange:
        // Before the change: where the item was.
        canvas->changedArea(m_item.sceneBoundingRect());
        break;
    case QGraphicsItem::ItemVisibleChange:
        // The scene also sends this when it first shows an item; only a
        // real change counts.
        if (value.toBool() != m_item.isVisible())
            canvas->changedArea(m_item.sceneBoundingRect());
        break;
    case QGraphicsItem::ItemSelectedHasChanged:
        // A selection shown as a frame leaves the item's own pixels unchanged, so just the
        // decoration over it is reported; otherwise the item itself has to be painted again.
        if (selectionIsFrame())
            canvas->decorationArea(m_item.sceneBoundingRect());
        else
            canvas->changedArea(m_item.sceneBoundingRect());
        break;
    default:
        break;
    }
}

void BaseGraphic::helperShowStandardGraphicMenu(const QPoint&) const {}
