/*
 * Supplies closed outlines within the unit square, y pointing down, for a caller to stretch to a
 * box. unitPath() picks one by number: simple shapes come from corner lists, regular polygons are
 * computed and stretched to fill the square, and the balloons are polygons with many short sides.
 * The thought balloon is built by arcTo(), which finds the angles of two points on an ellipse,
 * orders them clockwise and samples between them.
 */
#include "ShapeTemplates.h"

#include <QRectF>

#include <cmath>

namespace {

constexpr double TwoPi = 6.283185307179586;
constexpr double MinusHalfPi = -1.5707963267948966;

QPolygonF fromPoints(std::initializer_list<QPointF> points)
{
    return QPolygonF(QList<QPointF>(points));
}

// Samples an axis-aligned ellipse arc from angle a0 to a1 (y down, so a
// growing angle turns clockwise on the screen), both ends excluded.
void appendArc(QPolygonF& out, const QPointF& centre, double rx, double ry, double a0, double a1, int samples)
{
    // Dividing by samples + 1 leaves both ends out: three samples from 0 to 1 fall at 0.25, 0.5
    // and 0.75.
    for (int k = 1; k <= samples; ++k) {
        const double a = a0 + (a1 - a0) * k / (samples + 1);
        out.append(QPointF(centre.x() + rx * std::cos(a), centre.y() + ry * std::sin(a)));
    }
}

// Dividing by the radii first gives the angle appendArc() works with, not the one seen from the
// centre. With radii 2 and 1 around the origin, (1.6, 0.6) gives atan2(0.6, 0.8), about 0.64, and
// 2 * cos and 1 * sin of that lead back to the point.
double angleOn(const QPointF& centre, double rx, double ry, const QPointF& p)
{
    return std::atan2((p.y() - centre.y()) / ry, (p.x() - centre.x()) / rx);
}

// Continues `a` forwards (clockwise) until it lies after `from`.
double after(double a, double from)
{
    // atan2 jumps from pi to minus pi, so an end angle can come out smaller than the start. Equal
    // angles become a full turn.
    while (a <= from)
        a += TwoPi;
    return a;
}

// Arc from p to q clockwise round an ellipse; appends the samples and q.
void arcTo(QPolygonF& out, const QPointF& centre, double rx, double ry, const QPointF& p, const QPointF& q,
           int samples)
{
    // p is not appended, so the caller must already have it in the polygon.
    const double a0 = angleOn(centre, rx, ry, p);
    const double a1 = after(angleOn(centre, rx, ry, q), a0);
    appendArc(out, centre, rx, ry, a0, a1, samples);
    // The exact q is added instead of a computed point, so the next arc starts from the same
    // coordinates.
    out.append(q);
}

} // namespace

namespace ShapeTemplates {

QPolygonF regularPolygon(int n, double startAngle)
{
    QPolygonF poly;
    const double step = TwoPi / n;
    double a = startAngle;
    for (int k = 0; k < n; ++k) {
        // Corners lie on the circle of diameter 1 around (0.5, 0.5).
        poly.append(QPointF(0.5 + 0.5 * std::cos(a), 0.5 + 0.5 * std::sin(a)));
        a += step;
    }
    // The corners need not reach all sides of the square. A pentagon with its tip up is about
    // 0.951 wide and 0.905 high, so it is stretched by about 1.051 and 1.106.
    const QRectF box = poly.boundingRect();
    const double sx = box.width() < 1.0 ? 1.0 / box.width() : 1.0;
    const double sy = box.height() < 1.0 ? 1.0 / box.height() : 1.0;
    for (QPointF& p : poly)
        p = QPointF(0.5 + (p.x() - 0.5) * sx, 0.5 + (p.y() - 0.5) * sy);
    // Stretching about the centre can push corners out of the square: the pentagon's tip lands at
    // about -0.053. Moving the box's corner to the origin brings it back.
    const QPointF topLeft = poly.boundingRect().topLeft();
    poly.translate(-topLeft);
    return poly;
}

QPolygonF speechBalloon()
{
    // The points touch all four sides of the square, the tail's tip at (0.462294, 1) being the
    // lowest. The first point is repeated at the end.
    return fromPoints({
        {0.036882, 0.19275}, {0.068353, 0.152333}, {0.114588, 0.11425}, {0.178412, 0.075083},
        {0.255294, 0.04475}, {0.326059, 0.025417}, {0.412235, 0.009}, {0.501059, 0.000667},
        {0.572412, 0}, {0.664, 0.00475}, {0.730941, 0.01875}, {0.808353, 0.043917},
        {0.885647, 0.090167}, {0.921706, 0.122417}, {0.950529, 0.156167}, {0.973471, 0.1955},
        {0.990647, 0.240583}, {1, 0.303167}, {0.997588, 0.354583}, {0.983941, 0.416333},
        {0.961706, 0.461083}, {0.933882, 0.499583}, {0.902882, 0.530417}, {0.859882, 0.564333},
        {0.806529, 0.587417}, {0.751412, 0.601083}, {0.691235, 0.606333}, {0.693059, 0.661667},
        {0.681059, 0.717917}, {0.660353, 0.779917}, {0.631647, 0.83275}, {0.587412, 0.897083},
        {0.553118, 0.933833}, {0.511176, 0.969}, {0.462294, 1}, {0.507706, 0.93025},
        {0.558177, 0.839083}, {0.577059, 0.787583}, {0.588588, 0.733417}, {0.590059, 0.688917},
        {0.582765, 0.649583}, {0.567294, 0.606667}, {0.464118, 0.601917}, {0.383588, 0.59275},
        {0.306588, 0.578083}, {0.252471, 0.562333}, {0.193, 0.53875}, {0.147177, 0.51825},
        {0.096706, 0.48375}, {0.044412, 0.431083}, {0.024588, 0.406417}, {0.01, 0.378833},
        {0, 0.34425}, {0.001, 0.300583}, {0.003471, 0.267167}, {0.017882, 0.227083},
        {0.036882, 0.19275},
    });
}

QPolygonF thoughtBalloon()
{
    // A wide oval body and three bubbles of falling size hanging from its
    // lower right, each touching the next in one point. The fixed vertices
    // pin the extremes; the arcs between them are sampled ellipses.
    static const QPolygonF balloon = [] {
        // The ellipses stack without gaps. The body reaches down to 2 * 0.3738975 = 0.747795, the
        // first bubble spans 0.729213 to 0.862283, the second goes on to 0.932598 and the third to
        // 1. Changing a centre or radius means adjusting the touching points below as well.
        const QPointF body(0.5, 0.3738975);
        const double bodyRx = 0.5, bodyRy = 0.3738975;
        const QPointF b1(0.677822, 0.795748);
        const double b1Rx = 0.156718, b1Ry = 0.066535;
        const QPointF b2(0.6940795, 0.8974405);
        const double b2Rx = 0.0936505, b2Ry = 0.0351575;
        const QPointF b3(0.6874235, 0.966299);
        const double b3Rx = 0.0627605, b3Ry = 0.033701;

        const QPointF start(0.001043, 0.398504);
        const QPointF leftmost(0, 0.380236);
        const QPointF topLeft(0.479571, 0);
        const QPointF topRight(0.524172, 0);
        const QPointF rightmost(1, 0.385197);
        const QPointF bodyLeave(0.63362, 0.733543);
        const QPointF touch12(0.684601, 0.862283);
        const QPointF touch23(0.691595, 0.932598);
        const QPointF bottomRight(0.702515, 1);
        const QPointF bottomLeft(0.673435, 1);
        const QPointF bodyReturn(0.646503, 0.730709);
        const QPointF lowest(0.5, 0.747795);
        const QPointF last(0.003926, 0.421024);

        // One loop: over the body, down the right sides of the bubbles and back up their left
        // sides, passing both touching points twice. It ends at `last`; closeSubpath() in
        // unitPath() joins that to `start`.
        QPolygonF p;
        p.append(start);
        p.append(leftmost);
        // The angles here are about 3.12 and -1.61; after() turns the second into 4.67, so the arc
        // climbs the upper left of the body.
        arcTo(p, body, bodyRx, bodyRy, leftmost, topLeft, 40);
        p.append(topRight);
        arcTo(p, body, bodyRx, bodyRy, topRight, rightmost, 40);
        arcTo(p, body, bodyRx, bodyRy, rightmost, bodyLeave, 25);
        arcTo(p, b1, b1Rx, b1Ry, bodyLeave, touch12, 12);
        arcTo(p, b2, b2Rx, b2Ry, touch12, touch23, 8);
        arcTo(p, b3, b3Rx, b3Ry, touch23, bottomRight, 5);
        p.append(bottomLeft);
        arcTo(p, b3, b3Rx, b3Ry, bottomLeft, touch23, 5);
        arcTo(p, b2, b2Rx, b2Ry, touch23, touch12, 8);
        arcTo(p, b1, b1Rx, b1Ry, touch12, bodyReturn, 8);
        arcTo(p, body, bodyRx, bodyRy, bodyReturn, lowest, 9);
        arcTo(p, body, bodyRx, bodyRy, lowest, last, 20);
        return p;
    }();
    return balloon;
}

QPainterPath unitPath(unsigned int type)
{
    // The numbers are those of ShapeGraphic::ShapeType and have to change together with them.
    QPainterPath path;
    switch (type) {
    case 0:
        path.addRect(QRectF(0, 0, 1, 1));
        break;
    case 1:
        path.addEllipse(QRectF(0, 0, 1, 1));
        break;
    case 2:
        path.addPolygon(fromPoints({{0.2, 0}, {1, 0}, {0.8, 1}, {0, 1}}));
        break;
    case 3:
        path.addPolygon(regularPolygon(5, MinusHalfPi));
        break;
    case 4:
        path.addPolygon(fromPoints({{0.5, 0}, {1, 0.5}, {0.5, 1}, {0, 0.5}}));
        break;
    case 5:
        path.addPolygon(fromPoints({{0.5, 0}, {1, 1}, {0, 1}}));
        break;
    case 6:
        path.addPolygon(fromPoints({{0, 0}, {1, 1}, {0, 1}}));
        break;
    case 7:
        path.addPolygon(regularPolygon(6, 0));
        break;
    case 8:
        path.addPolygon(regularPolygon(8, 0));
        break;
    case 9:
        path.addPolygon(regularPolygon(9, MinusHalfPi));
        break;
    case 10:
        path.addPolygon(regularPolygon(10, 0));
        break;
    case 11:
        path.addPolygon(regularPolygon(12, 0));
        break;
    case 12:
        path.addPolygon(fromPoints({{0.5, 0}, {0.622, 0.38046}, {1, 0.38046}, {0.697545, 0.61954},
                                    {0.806455, 1}, {0.5, 0.774483}, {0.193545, 1}, {0.302455, 0.61954},
                                    {0, 0.38046}, {0.378, 0.38046}}));
        break;
    case 13:
        path.addPolygon(fromPoints({{0.583465, 1}, {0.583465, 0.75}, {0, 0.75}, {0, 0.25}, {0.583465, 0.25},
                                    {0.583465, 0}, {1, 0.5}}));
        break;
    case 14:
        path.addPolygon(thoughtBalloon());
        break;
    case 15:
        path.addPolygon(speechBalloon());
        break;
    case 16:
        path.addPolygon(fromPoints({{0, 1}, {0.2, 0}, {0.8, 0}, {1, 1}}));
        break;
    case 17:
        // Relative radii are percentages of half the side, so 10 means 0.05 here. Stretched to a
        // box of 200 by 100, the corners become 10 by 5.
        path.addRoundedRect(QRectF(0, 0, 1, 1), 10, 10, Qt::RelativeSize);
        break;
    default:
        // An unknown number gives an empty path, which ShapeGraphic's creation methods check for.
        return path;
    }
    // addPolygon() leaves its outline open, and a pen would miss the last side. The three types
    // excluded here are closed by the Qt calls that add them.
    if (type != 0 && type != 1 && type != 17)
        path.closeSubpath();
    return path;
}

} // namespace ShapeTemplates
