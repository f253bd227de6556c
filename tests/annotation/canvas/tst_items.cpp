// Annotation items: heads, geometry helpers, templates, lines, strokes,
// highlighter, text and picture items.

#include "FreehandGraphic.h"
#include "GeometryHelpers.h"
#include "HiliterGraphic.h"
#include "ImageGraphic.h"
#include "LineGraphic.h"
#include "ShapeGraphic.h"
#include "ShapeTemplates.h"
#include "StrokeGeometry.h"
#include "TextGraphic.h"

#include <QGraphicsScene>
#include <QImage>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>

#include <cmath>

namespace {

// Compares each axis against an absolute, inclusive tolerance. A relative test such as
// qFuzzyCompare breaks down when the expected coordinate is 0, which is common for the head and
// template corners checked below. A NaN coordinate makes the result false.
bool fuzzyPoint(const QPointF& a, const QPointF& b, double tolerance = 1e-4)
{
    return std::abs(a.x() - b.x()) <= tolerance && std::abs(a.y() - b.y()) <= tolerance;
}

QString describe(const QPointF& p)
{
    return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y());
}

// A stroke whose cache cannot grow past its first pixmap.
class StarvedFreehand : public FreehandGraphic
{
protected:
    // A null pixmap is how this override reports a refused allocation. The check covers either
    // side, so growth in one direction alone already fails, while requests up to FirstCacheSize
    // still go to the base class.
    QPixmap allocateCache(const QSize& size) const override
    {
        if (size.width() > FirstCacheSize || size.height() > FirstCacheSize)
            return QPixmap();
        return FreehandGraphic::allocateCache(size);
    }
};

// Round caps and joins matter to the hit tests: with them the stroke covers just the points within
// half the pen width of the path, so a plain distance can stand for the outline.
QPen solidPen(double width, const QColor& colour = Qt::black)
{
    return QPen(QBrush(colour), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

} // namespace

// Qt Test runs each private slot as a test, and a slot with the same name plus _data supplies the
// rows it is repeated for. The class has no fields and no init or cleanup slots, so each test
// builds its own items and scenes and none relies on the order of the others. Most items are
// driven as an interactive drag would drive them: pen and anchors first, then beginCreation,
// proceedCreation for moves, and endCreation.
class TestItems : public QObject
{
    Q_OBJECT
private slots:
    void calcRect_data();
    void calcRect();
    void floatHelpers();
    void arrowHead();
    void headSizes_data();
    void headSizes();
    void unknownHeadKinds();
    void lineAngles_data();
    void lineAngles();
    void lineClickHasNoHeads();
    void lineBoundingRect();
    void lineStartArrowPointsBack();
    void templates();
    void templateVertices();
    void shapeDrag_data();
    void shapeDrag();
    void shapeSwitchKeepsBox();
    void shapeHitArea();
    void freehandClickAndMoves();
    void freehandSmoothing();
    void freehandCacheGrowth_data();
    void freehandCacheGrowth();
    void freehandStarvedCache();
    void freehandDirections();
    void freehandHitsMatchOutline_data();
    void freehandHitsMatchOutline();
    void highlighterAlpha();
    void capabilityWords();
    void textFormats();
    void textFocusOut();
    void imageFitting_data();
    void imageFitting();
    void imageMissingFile();
};

void TestItems::calcRect_data()
{
    QTest::addColumn<QPointF>("p1");
    QTest::addColumn<QPointF>("p2");
    QTest::addColumn<bool>("free");
    QTest::addColumn<QRectF>("expected");
    // The sides are 6 and 10. The fixed mode takes 6 for both and grows from the first point
    // towards the second, so x runs from 4 to 10 and y from 10 to 16.
    QTest::newRow("fixed takes the smaller side") << QPointF(10, 10) << QPointF(4, 20) << false << QRectF(4, 10, 6, 6);
    QTest::newRow("free takes both sides") << QPointF(10, 10) << QPointF(4, 20) << true << QRectF(4, 10, 6, 10);
    // A zero side is raised to 1, so a click without movement still gives a rectangle with an
    // area.
    QTest::newRow("equal points, free") << QPointF(3, 7) << QPointF(3, 7) << true << QRectF(3, 7, 1, 1);
    QTest::newRow("equal points, fixed") << QPointF(3, 7) << QPointF(3, 7) << false << QRectF(3, 7, 1, 1);
    // The second point is 60 to the left and 30 below, as y grows downwards. The side is 30, and
    // the first point stays a corner: x runs from 70 to 100, not from 40.
    QTest::newRow("up-left, fixed") << QPointF(100, 100) << QPointF(40, 130) << false << QRectF(70, 100, 30, 30);
    QTest::newRow("horizontal, free") << QPointF(0, 0) << QPointF(80, 0) << true << QRectF(0, 0, 80, 1);
    // The smaller side here is 0, so the square shrinks to the 1 by 1 minimum even though the drag
    // is 80 long.
    QTest::newRow("horizontal, fixed") << QPointF(0, 0) << QPointF(80, 0) << false << QRectF(0, 0, 1, 1);
}

void TestItems::calcRect()
{
    QFETCH(QPointF, p1);
    QFETCH(QPointF, p2);
    QFETCH(bool, free);
    QFETCH(QRectF, expected);
    QCOMPARE(_calcRectF(p1, p2, free), expected);
}

void TestItems::floatHelpers()
{
    // The threshold is strict: 1e-8 apart is not equal, half of it is. The
    // double 1.0 + 1e-8 lies just under 1e-8 above 1.0, so the threshold is
    // tested with exact distances.
    QVERIFY(!_isEqualF(0.0, 1e-8));
    QVERIFY(!_isEqualF(0.0, 2e-8));
    QVERIFY(_isEqualF(1.0, 1.0 + 5e-9));
    // Comparisons with NaN are false, so a helper written as "not further apart than the
    // threshold" would wrongly report equality here.
    QVERIFY(!_isEqualF(1.0, std::nan("")));
    // The sign must not matter: a negative value close to zero counts as zero too.
    QVERIFY(_isZeroF(-9e-9));
    QVERIFY(!_isZeroF(1e-8));
    const QPointF p(1, 2), q(4, 6);
    // The result stays squared: 3 * 3 + 4 * 4 = 25, not 5.
    QCOMPARE(_calcSquaredDistance(&p, &q), 25.0);
    QVector2D v(1, -2);
    _negateVector(&v);
    QCOMPARE(v, QVector2D(-1, 2));
}

// Draws a horizontal line with pen width 4 and checks the corners of its end arrow. endCreation
// leaves one pair of end points and directions in anchors(), and helperCreateAnchorPath turns one
// end of that pair into an outline.
void TestItems::arrowHead()
{
    LineGraphic line;
    line.setStrokePen(solidPen(4));
    line.setEndAnchor(BaseGraphic::ArrowAnchor);
    line.beginCreation(QPointF(0, 50));
    line.proceedCreation(QPointF(100, 50));
    line.endCreation();
    QCOMPARE(line.anchors().size(), 1);
    const auto& pair = line.anchors().first();
    const QPainterPath head = line.helperCreateAnchorPath(4, BaseGraphic::ArrowAnchor, pair.endPoint, pair.endDir);
    QCOMPARE(head.elementCount(), 4);
    // With width 4 the apex lies 1.6 * 4 - 2 = 4.4 beyond the end at x = 100. The two back corners
    // lie 2 behind the end and 4 to either side of the line.
    const QList<QPointF> expected{{104.4, 50}, {98, 54}, {98, 46}};
    // The fourth element is left out of the comparison; the three corners already fix the
    // triangle.
    for (int i = 0; i < 3; ++i)
        QVERIFY2(fuzzyPoint(head.elementAt(i), expected.at(i)),
                 qPrintable(describe(head.elementAt(i)) + " != " + describe(expected.at(i))));
    // The start has no head.
    QVERIFY(line.helperCreateAnchorPath(4, line.startAnchor(), pair.startPoint, pair.startDir).isEmpty());
}

void TestItems::headSizes_data()
{
    QTest::addColumn<double>("width");
    QTest::newRow("width 1") << 1.0;
    QTest::newRow("width 4") << 4.0;
    QTest::newRow("width 8") << 8.0;
    QTest::newRow("width 20") << 20.0;
}

// Checks that the heads scale with the pen width and stay centred on the line end. The item needs
// no pen or geometry, since width, point and direction are all passed in.
void TestItems::headSizes()
{
    QFETCH(double, width);
    LineGraphic line;
    const QPointF end(100, 50);
    const QVector2D right(1, 0);
    const QRectF round =
        line.helperCreateAnchorPath(width, BaseGraphic::RoundAnchor, end, right).boundingRect();
    QVERIFY(fuzzyPoint(round.center(), end));
    // The circle's radius equals the pen width, so a width of 4 gives a box of 8 by 8. A relative
    // comparison works because the sizes are well away from 0.
    QVERIFY(qFuzzyCompare(round.width(), 2.0 * width));
    QVERIFY(qFuzzyCompare(round.height(), 2.0 * width));

    const QRectF square =
        line.helperCreateAnchorPath(width, BaseGraphic::SquareAnchor, end, right).boundingRect();
    QVERIFY(fuzzyPoint(square.center(), end));
    // The side is 1.6 pen widths, for example 6.4 for a width of 4.
    QVERIFY2(std::abs(square.width() - 1.6 * width) < 1e-6, qPrintable(QString::number(square.width())));
    QVERIFY(std::abs(square.height() - 1.6 * width) < 1e-6);

    // The diamond is the same square turned by 45 degrees.
    const QRectF diamond =
        line.helperCreateAnchorPath(width, BaseGraphic::DiamondAnchor, end, right).boundingRect();
    // The box of a turned square is as wide as its diagonal: for width 4 that is 6.4 * 1.4142,
    // about 9.05. QVector2D stores floats, so a direction turned by 45 degrees carries float
    // rounding and needs the wider tolerance.
    QVERIFY(std::abs(diamond.width() - 1.6 * width * std::sqrt(2.0)) < 1e-5);
    QVERIFY(fuzzyPoint(diamond.center(), end));
}

void TestItems::unknownHeadKinds()
{
    LineGraphic line;
    QVERIFY(line.helperCreateAnchorPath(4, BaseGraphic::NoAnchor, {}, QVector2D(1, 0)).isEmpty());
    // A value without a head shape of its own must give an empty path and not fall back to one of
    // the others.
    QVERIFY(line.helperCreateAnchorPath(4, BaseGraphic::StrokeAnchor(5), {}, QVector2D(1, 0)).isEmpty());
    // A zero direction gives the arrow nowhere to point. A click without movement produces this
    // case, as lineClickHasNoHeads shows.
    QVERIFY(line.helperCreateAnchorPath(4, BaseGraphic::ArrowAnchor, {}, QVector2D(0, 0)).isEmpty());

    // A NoPen stroke keeps the previous pairs.
    line.setStrokePen(solidPen(4));
    line.helperCreateAnchor(QLineF(0, 0, 10, 0));
    line.setStrokePen(QPen(Qt::NoPen));
    // This call would move the end to (0, 10) if it were carried out. The end point read below is
    // still (10, 0), so the pairs from the solid pen survive.
    line.helperCreateAnchor(QLineF(0, 0, 0, 10));
    QCOMPARE(line.anchors().first().endPoint, QPointF(10, 0));
}

// Angles grow clockwise on screen because y points down, and they stay in the range from 0 up to
// 360: "up" is 270, not -90. QLineF::angle() counts the other way round, so it can't be used here
// unchanged.
void TestItems::lineAngles_data()
{
    QTest::addColumn<QPointF>("end");
    QTest::addColumn<double>("degree");
    QTest::newRow("right") << QPointF(100, 0) << 0.0;
    QTest::newRow("down") << QPointF(0, 100) << 90.0;
    QTest::newRow("left") << QPointF(-100, 0) << 180.0;
    QTest::newRow("up") << QPointF(0, -100) << 270.0;
}

void TestItems::lineAngles()
{
    QFETCH(QPointF, end);
    QFETCH(double, degree);
    LineGraphic line;
    line.setStrokePen(solidPen(4));
    line.beginCreation(QPointF(0, 0));
    line.proceedCreation(end);
    line.endCreation();
    // QCOMPARE compares doubles relative to their size, so the row expecting 0 leaves no tolerance
    // at all.
    QCOMPARE(line.rotationDegree(), degree);
    QVERIFY(!line.isCreating());
}

// A press and release without a move leaves a line of zero length. It still gets its pair, but
// with null directions, so both requested arrows come out empty.
void TestItems::lineClickHasNoHeads()
{
    QGraphicsScene scene;
    auto* line = new LineGraphic;
    line->setStrokePen(solidPen(4));
    line->setStartAnchor(BaseGraphic::ArrowAnchor);
    line->setEndAnchor(BaseGraphic::ArrowAnchor);
    // The scene takes ownership and deletes the item, which is why it is created with new here
    // while tests without a scene keep their items on the stack.
    scene.addItem(line);
    line->beginCreation(QPointF(30, 40));
    line->endCreation();
    QCOMPARE(line->line(), QLineF(30, 40, 30, 40));
    QCOMPARE(line->rotationDegree(), 0.0);
    QCOMPARE(line->anchors().size(), 1);
    QCOMPARE(line->anchors().first().endDir, QVector2D());
    QVERIFY(line->helperAnchorsPath(4).isEmpty());
}

void TestItems::lineBoundingRect()
{
    LineGraphic line;
    line.setStrokePen(solidPen(4));
    line.setLine(QLineF(10, 10, 90, 40));
    QGraphicsLineItem plain(QLineF(10, 10, 90, 40));
    plain.setPen(solidPen(4));
    // The item adds a margin of 3 on each side to the box Qt computes for the same line and pen.
    // If the painted area reached beyond this box, parts of it would be left behind on repaint.
    QCOMPARE(line.boundingRect(), plain.boundingRect().adjusted(-3, -3, 3, 3));

    // With an end arrow the box grows to hold the apex beyond the end.
    line.setEndAnchor(BaseGraphic::ArrowAnchor);
    QVERIFY(line.boundingRect().contains(line.helperAnchorsPath(4).boundingRect()));
}

void TestItems::lineStartArrowPointsBack()
{
    LineGraphic line;
    line.setStrokePen(solidPen(4));
    line.setStartAnchor(BaseGraphic::ArrowAnchor);
    line.beginCreation(QPointF(100, 50));
    line.proceedCreation(QPointF(200, 50));
    line.endCreation();
    const auto& pair = line.anchors().first();
    // startDir points away from the line, here to the left, so the same builder serves both ends
    // without knowing which one it draws.
    const QPainterPath head = line.helperCreateAnchorPath(4, BaseGraphic::ArrowAnchor, pair.startPoint, pair.startDir);
    // Apex 1.6w - 2 beyond the press point, backwards.
    QVERIFY(fuzzyPoint(head.elementAt(0), QPointF(95.6, 50)));
}

void TestItems::templates()
{
    // Each template must fill the unit square exactly. Shapes are fitted to the dragged box, so a
    // template with a gap at one edge would draw smaller than the drag, and the exact box checks
    // in shapeDrag and shapeSwitchKeepsBox depend on this.
    for (unsigned int t = 0; t < ShapeTemplates::Count; ++t) {
        const QPainterPath p = ShapeTemplates::unitPath(t);
        QVERIFY2(!p.isEmpty(), qPrintable(QString::number(t)));
        const QRectF box = p.boundingRect();
        QVERIFY2(std::abs(box.left()) < 1e-6 && std::abs(box.top()) < 1e-6 && std::abs(box.right() - 1) < 1e-6
                     && std::abs(box.bottom() - 1) < 1e-6,
                 qPrintable(QStringLiteral("template %1 box %2 %3 %4 %5")
                                .arg(t).arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height())));
    }
    // An index without a template gives an empty path. ShapeGraphic turns the same condition into
    // a refused beginCreation, as the end of shapeDrag checks.
    QVERIFY(ShapeTemplates::unitPath(18).isEmpty());
    QCOMPARE(ShapeGraphic::preferredJoinStyle(ShapeGraphic::Ellipse), Qt::RoundJoin);
    QCOMPARE(ShapeGraphic::preferredJoinStyle(ShapeGraphic::ThoughtBalloon), Qt::RoundJoin);
    QCOMPARE(ShapeGraphic::preferredJoinStyle(ShapeGraphic::RoundedRectangle), Qt::RoundJoin);
    // A type without a template falls back to round joins, while Star asks for mitred ones to keep
    // its points sharp.
    QCOMPARE(ShapeGraphic::preferredJoinStyle(ShapeGraphic::ShapeType(40)), Qt::RoundJoin);
    QCOMPARE(ShapeGraphic::preferredJoinStyle(ShapeGraphic::Star), Qt::MiterJoin);
}

void TestItems::templateVertices()
{
    // The start angle of minus a quarter turn puts the first vertex at the top, and the rest
    // follow clockwise on screen. The points are then stretched to fill the unit square: the
    // second vertex has y = -0.3090 in a unit circle, the pentagon spans -1 to 0.8090, and (1 -
    // 0.3090) / 1.8090 = 0.3820.
    const QPolygonF pentagon = ShapeTemplates::regularPolygon(5, -1.5707963267948966);
    const QList<QPointF> pentagonExpected{{0.5, 0}, {1, 0.3820}, {0.8090, 1}, {0.1910, 1}, {0, 0.3820}};
    QCOMPARE(pentagon.size(), 5);
    for (int i = 0; i < 5; ++i)
        QVERIFY2(fuzzyPoint(pentagon.at(i), pentagonExpected.at(i), 1e-4), qPrintable(describe(pentagon.at(i))));

    // Starting at angle 0 puts the first vertex at the right. A regular hexagon is wider than
    // high, so filling the square stretches it vertically, and the second vertex lands at (0.75,
    // 1).
    const QPolygonF hexagon = ShapeTemplates::regularPolygon(6, 0);
    const QList<QPointF> hexagonExpected{{1, 0.5}, {0.75, 1}, {0.25, 1}, {0, 0.5}, {0.25, 0}, {0.75, 0}};
    for (int i = 0; i < 6; ++i)
        QVERIFY2(fuzzyPoint(hexagon.at(i), hexagonExpected.at(i), 1e-4), qPrintable(describe(hexagon.at(i))));

    const QPolygonF thought = ShapeTemplates::thoughtBalloon();
    QCOMPARE(thought.size(), 195);
    QCOMPARE(thought.first(), QPointF(0.001043, 0.398504));
    // The first and last points differ, so this polygon does not repeat its start, unlike the
    // speech balloon below.
    QCOMPARE(thought.last(), QPointF(0.003926, 0.421024));
    QCOMPARE(thought.boundingRect(), QRectF(0, 0, 1, 1));
    // QPolygonF inherits contains() from its list base, so this asks whether the point is one of
    // the vertices. It is not an inside test; that would be containsPoint().
    QVERIFY(thought.contains(QPointF(1, 0.385197)));
    QVERIFY(thought.contains(QPointF(0.684601, 0.862283)));

    const QPolygonF speech = ShapeTemplates::speechBalloon();
    QCOMPARE(speech.size(), 57);
    QCOMPARE(speech.first(), speech.last());
}

void TestItems::shapeDrag_data()
{
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<bool>("free");
    QTest::addColumn<QRectF>("box");
    QTest::newRow("free square drag") << QPointF(40, 160) << true << QRectF(40, 100, 60, 60);
    QTest::newRow("fixed square drag") << QPointF(40, 160) << false << QRectF(40, 100, 60, 60);
    // The drag covers 60 by 30. The side becomes 30 and the press point stays the top right
    // corner, so the box starts at x = 70 and not at the pointer.
    QTest::newRow("fixed keeps the smaller side") << QPointF(40, 130) << false << QRectF(70, 100, 30, 30);
    QTest::newRow("free horizontal") << QPointF(180, 100) << true << QRectF(100, 100, 80, 1);
}

// Drags a rectangle from a fixed press point and checks the box after the press and after the
// release. The return values matter as well: they tell the caller whether the item handled the
// event.
void TestItems::shapeDrag()
{
    QFETCH(QPointF, to);
    QFETCH(bool, free);
    QFETCH(QRectF, box);
    ShapeGraphic shape(ShapeGraphic::Rectangle);
    QVERIFY(shape.beginCreation(QPointF(100, 100)));
    QCOMPARE(shape.path().boundingRect(), QRectF(100, 100, 1, 1));
    // The mode changes after the press, so it must take effect on the next move and not be fixed
    // by beginCreation.
    shape.setFreeAspectRatio(free);
    QVERIFY(shape.proceedCreation(to));
    shape.endCreation();
    QCOMPARE(shape.path().boundingRect(), box);
    // Once creation has ended, further moves are refused.
    QVERIFY(!shape.proceedCreation(QPointF(0, 0)));

    ShapeGraphic unknown(ShapeGraphic::ShapeType(30));
    QVERIFY(!unknown.beginCreation(QPointF(1, 1)));
}

void TestItems::shapeSwitchKeepsBox()
{
    ShapeGraphic shape(ShapeGraphic::Rectangle);
    QPen pen = solidPen(4);
    pen.setJoinStyle(ShapeGraphic::preferredJoinStyle(ShapeGraphic::Rectangle));
    shape.setStrokePen(pen);
    shape.beginCreation(QPointF(10, 20));
    // No aspect mode is set, and the box stays 200 by 100, so a new shape starts out with the free
    // ratio.
    shape.proceedCreation(QPointF(210, 120));
    shape.endCreation();
    const QRectF box(10, 20, 200, 100);
    QCOMPARE(shape.path().boundingRect(), box);

    shape.setCurrentShape(ShapeGraphic::Star);
    QCOMPARE(shape.currentShape(), 12u);
    // Each template is fitted to the box again on a switch. The scaled star may differ in the last
    // bits, so its width gets a small tolerance.
    QVERIFY(std::abs(shape.path().boundingRect().width() - 200) < 1e-9);
    QCOMPARE(shape.path().boundingRect().topLeft(), box.topLeft());
    QCOMPARE(shape.pen().joinStyle(), Qt::MiterJoin);

    // The box comes back unchanged after two switches, so a template's rounding does not build up.
    // The pen's join style follows the shape each time as well.
    shape.setCurrentShape(ShapeGraphic::Ellipse);
    QCOMPARE(shape.path().boundingRect(), box);
    QCOMPARE(shape.pen().joinStyle(), Qt::RoundJoin);
}

void TestItems::shapeHitArea()
{
    QGraphicsScene scene;
    auto* shape = new ShapeGraphic(ShapeGraphic::Rectangle);
    shape->setStrokePen(solidPen(4));
    shape->beginCreation(QPointF(0, 0));
    shape->proceedCreation(QPointF(100, 100));
    shape->endCreation();
    scene.addItem(shape);
    // An unfilled, unselected shape is hit on its outline only, so items behind its empty middle
    // can still be picked. The next point, (0, 50), lies on the left edge.
    QVERIFY(!shape->shape().contains(QPointF(50, 50)));
    QVERIFY(shape->shape().contains(QPointF(0, 50)));
    // Selecting the item makes its interior part of the hit area, which lets it be grabbed
    // anywhere inside. The selection is cleared again before the fill is set, so each cause is
    // tested alone.
    shape->setSelected(true);
    QVERIFY(shape->shape().contains(QPointF(50, 50)));
    shape->setSelected(false);
    shape->setFillBrush(QBrush(Qt::red));
    QVERIFY(shape->shape().contains(QPointF(50, 50)));

    ShapeGraphic bare(ShapeGraphic::Rectangle);
    bare.setPen(Qt::NoPen);
    bare.beginCreation(QPointF(0, 0));
    bare.proceedCreation(QPointF(100, 100));
    // With neither a pen nor a fill there is nothing visible to hit, so the hit area is empty.
    QVERIFY(bare.shape().isEmpty());
}

void TestItems::freehandClickAndMoves()
{
    QGraphicsScene scene;
    auto* stroke = new FreehandGraphic;
    stroke->setStrokePen(solidPen(4));
    QVERIFY(stroke->beginCreation(QPointF(50, 50)));
    scene.addItem(stroke);
    // A press creates a segment 0.1 long that ends at the press point, from (49.9, 50) to (50,
    // 50). It gives the round pen something to paint, so a click shows a dot at once.
    QCOMPARE(stroke->strokePath().elementCount(), 2);
    QCOMPARE(QPointF(stroke->strokePath().elementAt(0)), QPointF(49.9, 50));

    // Closer than 1: handled, nothing changes.
    QVERIFY(stroke->proceedCreation(QPointF(50.5, 50.5)));
    QCOMPARE(stroke->strokePath().elementCount(), 2);
    // Exactly 1 away: accepted, the 0.1 segment is gone.
    QVERIFY(stroke->proceedCreation(QPointF(51, 50)));
    // The first accepted move replaces the dot's segment, and the path now starts exactly at the
    // press point.
    QCOMPARE(QPointF(stroke->strokePath().elementAt(0)), QPointF(50, 50));

    // endCreation hands over from drawing to the finished state: the live cache pixmap is dropped,
    // the outline used for hit tests is built, and Qt's own item cache takes over.
    stroke->endCreation();
    QVERIFY(!stroke->isCreating());
    QVERIFY(stroke->cachePixmap().isNull());
    QVERIFY(!stroke->shapePath().isEmpty());
    QCOMPARE(stroke->cacheMode(), QGraphicsItem::DeviceCoordinateCache);

    // A click alone keeps its dot.
    FreehandGraphic dot;
    dot.setStrokePen(solidPen(6));
    dot.beginCreation(QPointF(10, 10));
    dot.endCreation();
    QCOMPARE(dot.strokePath().elementCount(), 2);
    // Round caps add half the width at either end, so the outline is about 6.1 wide.
    QVERIFY(dot.shapePath().boundingRect().width() >= 6);

    // NoPen: no outline after creation.
    FreehandGraphic hidden;
    hidden.setStrokePen(QPen(Qt::NoPen));
    hidden.beginCreation(QPointF(10, 10));
    hidden.proceedCreation(QPointF(30, 30));
    hidden.endCreation();
    QVERIFY(hidden.shapePath().isEmpty());
}

void TestItems::freehandSmoothing()
{
    FreehandGraphic stroke;
    stroke.setStrokePen(solidPen(2));
    stroke.beginCreation(QPointF(0, 0));
    // A straight run of short moves appends midpoints only.
    stroke.proceedCreation(QPointF(2, 0));
    // The first move also replaces the segment from the press, so the later counts are taken
    // relative to this point.
    const int afterFirst = stroke.strokePath().elementCount();
    stroke.proceedCreation(QPointF(4, 0));
    stroke.proceedCreation(QPointF(6, 0));
    QCOMPARE(stroke.strokePath().elementCount(), afterFirst + 2);
    // The path ends at the midpoint of the last two pointer positions, (4, 0) and (6, 0). While
    // drawing it therefore trails the pointer by half a step.
    QCOMPARE(stroke.strokePath().currentPosition(), QPointF(5, 0));
    // A sharp turn inserts the corner point as well.
    stroke.proceedCreation(QPointF(6, 3));
    // Two elements were added: the corner at (6, 0) and the midpoint (6, 1.5). Without the corner,
    // the line would cut across the turn.
    QCOMPARE(stroke.strokePath().elementCount(), afterFirst + 4);
    // A far jump always inserts it.
    const int beforeJump = stroke.strokePath().elementCount();
    // This move continues straight down, so the corner test alone would not insert (6, 3). The
    // length of the jump does.
    stroke.proceedCreation(QPointF(6, 40));
    QCOMPARE(stroke.strokePath().elementCount(), beforeJump + 2);
    stroke.endCreation();
    // endCreation adds the stretch that the midpoints left open, so the finished stroke reaches
    // the last pointer position.
    QCOMPARE(stroke.strokePath().currentPosition(), QPointF(6, 40));
    QVERIFY(stroke.calcSquaredPathLength() > 0);
}

void TestItems::freehandCacheGrowth_data()
{
    QTest::addColumn<int>("overrun");
    QTest::addColumn<int>("growth");
    QTest::newRow("10 past the edge grows by 128") << 10 << 128;
    QTest::newRow("300 past the edge grows by 300") << 300 << 300;
}

// Draws to the right past the edge of the live cache and checks that the pixmap grows on that side
// without losing or moving what is already painted.
void TestItems::freehandCacheGrowth()
{
    QFETCH(int, overrun);
    QFETCH(int, growth);
    FreehandGraphic stroke;
    stroke.setStrokePen(solidPen(2));
    stroke.beginCreation(QPointF(0, 0));
    QCOMPARE(stroke.cachePixmap().size(), QSize(512, 512));
    // The first cache is centred on the press point and covers -256 to 255 on each axis.
    QCOMPARE(stroke.cacheOrigin(), QPoint(-256, -256));
    // The right edge pixel is 255. Steps of 2 keep every midpoint close.
    const int target = 255 + overrun + 1; // dirty squares reach one pixel past n-1
    QPointF p(0, 0);
    while (p.x() < target) {
        p.rx() += 2;
        QVERIFY(stroke.proceedCreation(p));
    }
    // Growth to the right must leave the origin alone. If it moved without the old pixels being
    // shifted, the drawing would jump.
    QCOMPARE(stroke.cacheOrigin(), QPoint(-256, -256));
    // The width is checked as a lower bound, because a drag in steps of 2 can make the cache grow
    // more than once on its way to the target.
    QVERIFY2(stroke.cachePixmap().width() >= 512 + growth,
             qPrintable(QString::number(stroke.cachePixmap().width())));
    QCOMPARE(stroke.cachePixmap().height(), 512);
    // The drawing so far kept its place: the start dot is still painted.
    const QImage img = stroke.cachePixmap().toImage();
    // A cache pixel is the item position minus the origin, so (266, 256) stands for the point (10,
    // 0), which lies on the early part of the stroke.
    QVERIFY(qAlpha(img.pixel(256 + 10, 256)) > 0);
}

// The stroke must survive a cache that cannot grow: a move may report failure and the pixmap is
// given up, but the path still collects the points.
void TestItems::freehandStarvedCache()
{
    StarvedFreehand stroke;
    stroke.setStrokePen(solidPen(2));
    stroke.beginCreation(QPointF(0, 0));
    QPointF p(0, 0);
    bool refused = false;
    // The first cache ends at 255, so going on to 600 covers the refused growth and also many
    // moves made without a cache.
    while (p.x() < 600) {
        p.rx() += 4;
        if (!stroke.proceedCreation(p))
            refused = true;
    }
    QVERIFY(refused);
    QVERIFY(stroke.cachePixmap().isNull());
    // No segment was added twice: the path runs strictly rightwards.
    const QPainterPath& path = stroke.strokePath();
    // If a refused move added its segment and the same point were then added again, two
    // neighbouring x values would be equal.
    for (int i = 1; i < path.elementCount(); ++i)
        QVERIFY2(path.elementAt(i).x > path.elementAt(i - 1).x, qPrintable(QString::number(i)));
    stroke.endCreation();
    // The final point is present even though the cache was lost long before, so the path does not
    // depend on the pixmap.
    QCOMPARE(stroke.strokePath().currentPosition(), p);
    QVERIFY(!stroke.shapePath().isEmpty());
}

void TestItems::freehandHitsMatchOutline_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<QPainterPath>("path");
    // Wandering strokes of many runs (the last one short), and a stroke of
    // two subpaths.
    const auto walk = [](quint32 seed, QPointF at, int segments) {
        QRandomGenerator random(seed);
        QPainterPath path(at);
        double heading = random.bounded(6.283);
        for (int i = 0; i < segments; ++i) {
            heading += (random.generateDouble() - 0.5) * 1.2;
            at += QPointF(std::cos(heading), std::sin(heading)) * 5.0;
            path.lineTo(at);
        }
        return path;
    };
    QTest::newRow("thin") << 2.0 << walk(11, {100, 100}, 47);
    QTest::newRow("wide") << 16.0 << walk(12, {100, 100}, 47);
    QPainterPath two = walk(13, {100, 100}, 20);
    // addPath keeps the second walk as a subpath of its own, so there must be no hit along the gap
    // between the two.
    two.addPath(walk(14, {130, 90}, 8));
    QTest::newRow("two subpaths") << 6.0 << two;
}

// Hit tests of a finished round-pen stroke measure distances to its runs of
// segments; they must give the answers of its outline path (as the scene's
// default tests would), except within a hair of the outline.
void TestItems::freehandHitsMatchOutline()
{
    QFETCH(double, width);
    QFETCH(QPainterPath, path);
    FreehandGraphic stroke;
    stroke.setStrokePen(solidPen(width));
    // setPath builds the finished stroke directly, without a creation drag.
    stroke.setPath(path);
    const double reach = width / 2;
    // Each subpath becomes one open polygon. Joining them into a single one would add an edge
    // across the gap that the stroke doesn't have.
    const QList<QPolygonF> spines = path.toSubpathPolygons();
    // Distance from the query (its edges, or the point) to the stroke.
    const auto distance = [&](const QPolygonF& query) {
        double best = 1e9;
        for (const QPolygonF& spine : spines) {
            for (int i = 0; i + 1 < spine.size(); ++i) {
                for (int e = 0; e < query.size(); ++e) {
                    const QPointF c = query.at(e);
                    // The index wraps round to close the query polygon. For a single point both
                    // ends are then the same, and the segment distance becomes a point distance.
                    const QPointF d = query.at((e + 1) % query.size());
                    best = std::min(best, StrokeGeometry::segmentDistance2(spine.at(i), spine.at(i + 1), c, d));
                }
            }
        }
        return std::sqrt(best);
    };
    // Samples whose distance lies within 0.1 of half the width are skipped, for width 16 those
    // between 7.9 and 8.1. The outline path approximates the round pen with curves, so the two
    // methods may disagree there.
    const auto clearOfOutline = [&](const QPolygonF& query) { return std::abs(distance(query) - reach) > 0.1; };

    QRandomGenerator random(77);
    // The margin of 20 leaves room for queries that miss, and it makes this box hold the whole
    // stroke for the containment check further down.
    const QRectF box = stroke.boundingRect().adjusted(-20, -20, 20, 20);
    const auto anywhere = [&] {
        return QPointF(box.left() + random.bounded(box.width()), box.top() + random.bounded(box.height()));
    };
    int hits = 0;
    int misses = 0;
    for (int i = 0; i < 400; ++i) {
        const QPointF p = anywhere();
        if (!clearOfOutline(QPolygonF{p}))
            continue;
        // The expected answer comes from the outline path; the distance above only decides whether
        // a sample is used.
        const bool expected = stroke.shapePath().contains(p);
        QVERIFY2(stroke.contains(p) == expected, qPrintable(describe(p)));
        (expected ? hits : misses)++;
    }
    for (int i = 0; i < 300; ++i) {
        const QPointF from = anywhere();
        QPainterPath query(from);
        if (i % 2 == 0) { // an eraser sweep
            query.lineTo(from + QPointF(random.bounded(60) - 30, random.bounded(60) - 30));
        } else { // a pick rectangle
            query.addRect(QRectF(from, QSizeF(1 + random.bounded(10), 1 + random.bounded(10))));
        }
        const QList<QPolygonF> polygons = query.toSubpathPolygons();
        // The last subpath is the real query, whatever the start point given to the path's
        // constructor leaves in front of it.
        if (!clearOfOutline(polygons.last()))
            continue;
        const bool expected = query.intersects(stroke.shapePath());
        QVERIFY2(stroke.collidesWithPath(query, Qt::IntersectsItemShape) == expected,
                 qPrintable(describe(from) + QStringLiteral(" query of %1 elements").arg(query.elementCount())));
        (expected ? hits : misses)++;
    }
    // A query holding the whole stroke; one beside it.
    QPainterPath around;
    around.addRect(box);
    // No edge of the query comes near the stroke here, so a test that measures only the distance
    // to the query's edges would miss this hit.
    QVERIFY(stroke.collidesWithPath(around, Qt::IntersectsItemShape));
    QPainterPath beside;
    beside.addRect(box.translated(box.width() + 10, 0));
    QVERIFY(!stroke.collidesWithPath(beside, Qt::IntersectsItemShape));
    // The samples tried both answers.
    QVERIFY(hits > 20);
    QVERIFY(misses > 20);
}

void TestItems::freehandDirections()
{
    // Sparse stroke: the end direction comes from the last segment alone.
    FreehandGraphic sparse;
    sparse.setStrokePen(solidPen(2));
    QPainterPath path(QPointF(0, 0));
    path.lineTo(10, 0);
    path.lineTo(20, 10);
    sparse.setPath(path);
    QCOMPARE(sparse.anchors().size(), 1);
    // The last segment runs from (10, 0) to (20, 10). It is longer than the pen width of 2, so no
    // earlier point takes part in the direction.
    const QVector2D expected = QVector2D(1, 1).normalized();
    QVERIFY(qFuzzyCompare(sparse.anchors().first().endDir, expected));

    // Several subpaths: one pair each; a lone moveTo gives no heads.
    QPainterPath multi(QPointF(0, 0));
    multi.lineTo(10, 0);
    multi.moveTo(0, 20);
    multi.lineTo(0, 40);
    multi.moveTo(5, 5);
    sparse.setPath(multi);
    // The trailing moveTo counts as a subpath and gets a pair as well, with null directions. This
    // keeps the pairs in step with the subpaths.
    QCOMPARE(sparse.anchors().size(), 3);
    QCOMPARE(sparse.anchors().at(2).startDir, QVector2D());

    // Dense stroke: weighted mean of the points within one pen width.
    FreehandGraphic dense;
    dense.setStrokePen(solidPen(10));
    QPainterPath d(QPointF(0, 0));
    d.lineTo(2, 0);
    d.lineTo(4, 0);
    d.lineTo(6, 2);
    dense.setPath(d);
    const auto& pair = dense.anchors().first();
    // Backward weights 4, 2, 1 on (4,0), (2,0), (0,0): mean (20/7, 0).
    const QVector2D back = QVector2D(QPointF(6, 2) - QPointF(20.0 / 7, 0)).normalized();
    QVERIFY(qFuzzyCompare(pair.endDir, back));
}

void TestItems::highlighterAlpha()
{
    QGraphicsScene scene;
    auto* marker = new HiliterGraphic;
    marker->setStrokePen(solidPen(12, QColor(255, 255, 0, 255)));
    // The pen was given as opaque, but the item replaces its alpha with 127 so that what lies
    // beneath shows through.
    QCOMPARE(marker->strokePen().color().alpha(), 127);
    marker->beginCreation(QPointF(10, 10));
    marker->proceedCreation(QPointF(50, 10));
    marker->endCreation();
    scene.addItem(marker);
    marker->setSelected(true);
    QPen wider = marker->strokePen();
    wider.setWidth(20);
    // This colour is opaque again. The alpha must be forced on each pen change, not just on the
    // first, while the new width passes through unchanged.
    wider.setColor(QColor(0, 0, 255));
    marker->setStrokePen(wider);
    QCOMPARE(marker->strokePen().color().alpha(), 127);
    QCOMPARE(marker->strokePen().widthF(), 20.0);
    QCOMPARE(marker->type(), 0x10005);
    QCOMPARE(marker->capabilities(), 0x2F9F3u);
}

void TestItems::capabilityWords()
{
    ShapeGraphic shape(ShapeGraphic::Rectangle);
    FreehandGraphic freehand;
    TextGraphic text;
    LineGraphic line;
    // beginCreation is not called, so the type and capabilities must be right without a loaded
    // picture.
    ImageGraphic image(QStringLiteral("none.png"));
    QCOMPARE(shape.type(), 0x10001);
    QCOMPARE(freehand.type(), 0x10002);
    QCOMPARE(text.type(), 0x10004);
    // Lines and pictures keep the type numbers of Qt's own line and pixmap items, whereas the
    // other items use values above QGraphicsItem::UserType. Code that tells items apart by type()
    // relies on these values.
    QCOMPARE(line.type(), 6);
    QCOMPARE(image.type(), 7);
    QCOMPARE(shape.capabilities(), 0x2FDFDu);
    QCOMPARE(text.capabilities(), 0xFBF8u);
    QCOMPARE(image.capabilities(), 0xF9F8u);
    // Both words end in 8, so their three lowest bits are clear, and neither reaches 0x20000. None
    // of the bits in the mask is set.
    for (BaseGraphic* g : std::initializer_list<BaseGraphic*>{&text, &image})
        QVERIFY(!g->hasCapability(0x1 | 0x2 | 0x4 | 0x20000));
    // Setters on items without the bit leave them alone.
    text.setStrokePen(solidPen(9));
    // The solid pen was ignored, and the text item still has no stroke.
    QCOMPARE(text.strokePen().style(), Qt::NoPen);
}

// The setters return true only when the format really changes, so a caller can tell a real edit
// from a repeated one.
void TestItems::textFormats()
{
    TextGraphic text;
    QVERIFY(text.setFontBold(true));
    QVERIFY(!text.setFontBold(true));
    QVERIFY(text.setFontBold(false));
    QVERIFY(text.setFontItalic(true));
    QVERIFY(!text.setFontItalic(true));
    QVERIFY(text.setFontUnderline(true));
    QVERIFY(text.setFontPointSize(20));
    QVERIFY(!text.setFontPointSize(20));
    QVERIFY(text.setFontFamily(QStringLiteral("DejaVu Sans")));
    QVERIFY(!text.setFontFamily(QStringLiteral("DejaVu Sans")));
    QCOMPARE(text.currentFontColor(), QColor(Qt::black));
    QVERIFY(text.setFontColor(Qt::red));
    QVERIFY(!text.setFontColor(Qt::red));
    QCOMPARE(text.currentFontColor(), QColor(Qt::red));
    // Formatting an empty item must not insert any text to carry the format.
    QVERIFY(text.toPlainText().isEmpty());

    // What is typed next takes the format.
    text.setFontBold(true);
    // textCursor() returns a copy. Inserting through it changes the document, but the item's own
    // cursor has to be set again afterwards.
    QTextCursor c = text.textCursor();
    c.insertText(QStringLiteral("abc"));
    text.setTextCursor(c);
    c.movePosition(QTextCursor::Left);
    // charFormat() describes the character before the cursor. After one step left from the end,
    // that is the "b".
    QCOMPARE(c.charFormat().fontWeight(), int(QFont::Bold));
}

void TestItems::textFocusOut()
{
    QGraphicsScene scene;
    auto* text = new TextGraphic;
    scene.addItem(text);
    // The spy has to be connected before the event is sent, or it would miss the signal.
    QSignalSpy lost(text, &TextGraphic::lostFocus);
    QFocusEvent out(QEvent::FocusOut);
    // The event goes straight to the item through the scene, so no view or real keyboard focus is
    // needed. Losing focus must also end text editing, which the cleared interaction flags show.
    scene.sendEvent(text, &out);
    QCOMPARE(lost.count(), 1);
    QCOMPARE(text->textInteractionFlags(), Qt::NoTextInteraction);
}

// The expected scale is the smaller of 1024 / (width + 1) and 768 / (height + 1), but at most 1.
// For the first row, 1024 / 2048 and 768 / 1536 both give 0.5.
void TestItems::imageFitting_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<double>("scale");
    // A selectable pixmap item is one pixel larger than its picture.
    QTest::newRow("twice the scene") << QSize(2047, 1535) << 0.5;
    // A picture that fits is not enlarged.
    QTest::newRow("smaller than the scene") << QSize(300, 200) << 1.0;
    // The height would fit without scaling, 384 against 768, but the width needs 1024 / 4096 =
    // 0.25. One factor applies to both sides, which keeps the proportions.
    QTest::newRow("four times as wide, half as high") << QSize(4095, 383) << 0.25;
}

void TestItems::imageFitting()
{
    QFETCH(QSize, picture);
    QFETCH(double, scale);
    // The directory is deleted together with its contents when this object goes out of scope, so
    // it must outlive the loading of the picture.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("picture.png"));
    QImage img(picture, QImage::Format_RGB32);
    img.fill(Qt::darkGreen);
    QVERIFY(img.save(file));

    QGraphicsScene scene(0, 0, 1024, 768);
    auto* image = new ImageGraphic(file);
    QVERIFY(image->beginCreation(QPointF()));
    QVERIFY(image->beginCreation(QPointF())); // already loaded
    image->setPos(40, 60);
    // The item must be in the scene before endCreation, which fits it to the scene's size.
    scene.addItem(image);
    image->endCreation();
    QCOMPARE(image->scaleRatio(), scale);
    // Scaling must leave the top left corner where setPos put it. Scaling about the centre would
    // move it.
    QVERIFY2(fuzzyPoint(image->mapToScene(QPointF(0, 0)), QPointF(40, 60), 1e-9),
             qPrintable(describe(image->mapToScene(QPointF(0, 0)))));
    QVERIFY(image->sceneBoundingRect().width() <= 1024.0 + 1e-9);
    QCOMPARE(image->contentFile(), file);
}

// A file that cannot be loaded is reported by beginCreation returning false. Calling endCreation
// after that leaves the item without a pixmap.
void TestItems::imageMissingFile()
{
    ImageGraphic image(QStringLiteral("/nonexistent/picture.png"));
    QVERIFY(!image.beginCreation(QPointF()));
    image.endCreation();
    QVERIFY(image.pixmap().isNull());
}

// The macro supplies main() and creates the application object before the tests run, which QPixmap
// needs. The moc include below is required because a class with Q_OBJECT is defined in this source
// file and not in a header.
QTEST_MAIN(TestItems)
#include "tst_items.moc"
