// The kept pixels of single strokes (ItemStamps) that a view's layer blends
// when it draws an area again: blended in stacking order they give the very
// bytes that painting the strokes gives, under zoom, rotation, mirroring,
// pixel ratio 2, translucent pens and item opacity; a stroke changed after its
// stamp was made is blended as it is now, not as it was. The area an erased
// stroke leaves, joined from its overlapping parts in one pass; and stamps
// made ahead of a render, within the room the budget leaves; stamps taken
// from the pieces a stroke was laid into the layer in.

#include "CanvasLayer.h"
#include "FreehandGraphic.h"
#include "HiliterGraphic.h"
#include "ItemStamps.h"

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace {

constexpr QSize LayerSize(360, 280);
constexpr QPainter::RenderHints Hints = QPainter::Antialiasing | QPainter::SmoothPixmapTransform;

QPainterPath walk(QRandomGenerator& random, int points)
{
    QPointF at(random.bounded(LayerSize.width()), random.bounded(LayerSize.height()));
    QPainterPath path(at);
    double heading = random.bounded(6.283);
    for (int i = 1; i < points; ++i) {
        heading += (random.generateDouble() - 0.5) * 0.8;
        at += QPointF(std::cos(heading), std::sin(heading)) * 4.5;
        path.lineTo(at);
    }
    return path;
}

// Strokes of several widths and colours crossing each other, one with heads.
struct Page
{
    QGraphicsScene scene;
    std::vector<FreehandGraphic*> strokes;

    explicit Page(bool translucent)
    {
        QRandomGenerator random(2604);
        const double widths[] = {1, 2.5, 4, 7, 12, 3};
        const QColor colours[] = {Qt::red, Qt::darkBlue, QColor(20, 160, 40), Qt::black, QColor(250, 200, 0), Qt::magenta};
        for (int i = 0; i < 12; ++i) {
            FreehandGraphic* stroke = translucent && i % 3 == 1 ? new HiliterGraphic : new FreehandGraphic;
            stroke->setStrokePen(QPen(colours[i % 6], widths[i % 6], Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            stroke->setPath(walk(random, 60));
            if (i == 4)
                stroke->setEndAnchor(BaseGraphic::ArrowAnchor);
            if (translucent && i % 4 == 2)
                stroke->setOpacity(0.45);
            stroke->setZValue(i);
            scene.addItem(stroke);
            strokes.push_back(stroke);
        }
    }
};

QImage blankLayer(qreal ratio)
{
    QImage image(LayerSize * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    return image;
}

// What the layer holds when it paints the strokes one by one.
QImage painted(const Page& page, const QTransform& view, qreal ratio)
{
    QImage image = blankLayer(ratio);
    QPainter painter(&image);
    painter.setRenderHints(Hints);
    for (FreehandGraphic* stroke : page.strokes)
        CanvasLayer::paintItem(painter, stroke, view, nullptr, false);
    return image;
}

// What it holds when it blends their stamps within `rects` of the raster.
QImage blended(ItemStamps& stamps, const Page& page, const QTransform& view, qreal ratio, std::vector<QRect> rects = {})
{
    QImage image = blankLayer(ratio);
    if (rects.empty())
        rects.push_back(image.rect());
    // In the banded order of a region, as the layer hands them over.
    QRegion area;
    for (const QRect& r : rects)
        area += r;
    rects.assign(area.begin(), area.end());
    int newStamps = std::numeric_limits<int>::max();
    for (FreehandGraphic* stroke : page.strokes) {
        if (!stamps.blend(image, *stroke, view, nullptr, Hints, rects, newStamps))
            return {};
    }
    return image;
}

} // namespace

class TestStamps : public QObject
{
    Q_OBJECT
private slots:
    void sameBytesAsPainting_data();
    void sameBytesAsPainting();
    void changedStrokeIsStampedAgain_data();
    void changedStrokeIsStampedAgain();
    void laidPiecesGiveTheBytesOfPainting_data();
    void laidPiecesGiveTheBytesOfPainting();
    void budgetDropsLeastRecentlyUsed();
    void regionOfOverlappingParts();
    void newStampsWithinAllowance();
    void stampsMadeAhead();
};

void TestStamps::sameBytesAsPainting_data()
{
    QTest::addColumn<QTransform>("view");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<bool>("translucent");
    QTest::addColumn<bool>("inParts");

    const QTransform turned = QTransform::fromTranslate(40.37, -20.81).rotate(30).scale(1.7, 1.7);
    QTest::newRow("plain") << QTransform() << 1.0 << false << false;
    QTest::newRow("half-pixel offset") << QTransform::fromTranslate(0.5, 0.25) << 1.0 << false << false;
    QTest::newRow("zoomed in and turned") << turned << 1.0 << false << false;
    QTest::newRow("zoomed out, mirrored") << QTransform::fromTranslate(300.2, 10.6).scale(-0.6, 0.6) << 1.0 << false
                                         << false;
    QTest::newRow("pixel ratio 2, turned") << turned << 2.0 << false << false;
    QTest::newRow("translucent pens, opacity") << QTransform::fromTranslate(3.3, 7.7) << 1.0 << true << false;
    QTest::newRow("translucent, ratio 2, turned") << turned << 2.0 << true << false;
    QTest::newRow("within small rectangles") << turned << 2.0 << true << true;
}

void TestStamps::sameBytesAsPainting()
{
    QFETCH(QTransform, view);
    QFETCH(qreal, ratio);
    QFETCH(bool, translucent);
    QFETCH(bool, inParts);

    Page page(translucent);
    ItemStamps stamps;
    std::vector<QRect> rects;
    QImage expected = painted(page, view, ratio);
    if (inParts) {
        // A few rectangles of an area drawn again: the stamps are clipped to
        // them and the layer keeps its pixels elsewhere.
        rects = {QRect(10, 10, 90, 40), QRect(200, 120, 33, 250), QRect(401, 3, 1, 500)};
        for (int y = 0; y < expected.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(expected.scanLine(y));
            for (int x = 0; x < expected.width(); ++x) {
                if (std::none_of(rects.cbegin(), rects.cend(), [&](const QRect& r) { return r.contains(x, y); }))
                    row[x] = 0;
            }
        }
    }
    const QImage actual = blended(stamps, page, view, ratio, rects);
    QVERIFY2(!actual.isNull(), "a stroke took no stamp");
    QVERIFY(stamps.count() == qsizetype(page.strokes.size()));
    // Something was drawn at all, and byte for byte as painted.
    QVERIFY(expected != blankLayer(ratio));
    QCOMPARE(actual, expected);
    // Blended again from the kept stamps: the same.
    QCOMPARE(blended(stamps, page, view, ratio, rects), expected);
}

void TestStamps::changedStrokeIsStampedAgain_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("recoloured") << QStringLiteral("pen");
    QTest::newRow("path replaced") << QStringLiteral("path");
    QTest::newRow("head added") << QStringLiteral("head");
    QTest::newRow("moved by a fraction") << QStringLiteral("move");
    QTest::newRow("turned") << QStringLiteral("turn");
    QTest::newRow("opacity") << QStringLiteral("opacity");
}

void TestStamps::changedStrokeIsStampedAgain()
{
    QFETCH(QString, change);
    Page page(false);
    ItemStamps stamps;
    const QTransform view = QTransform::fromTranslate(5.5, 2.25).scale(1.3, 1.3);
    QVERIFY(!blended(stamps, page, view, 1.0).isNull());

    FreehandGraphic* stroke = page.strokes.at(7);
    if (change == QLatin1String("pen"))
        stroke->setStrokePen(QPen(Qt::cyan, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    else if (change == QLatin1String("path"))
        stroke->setPath(stroke->strokePath().translated(17.5, -9));
    else if (change == QLatin1String("head"))
        stroke->setStartAnchor(BaseGraphic::DiamondAnchor);
    else if (change == QLatin1String("move"))
        stroke->setPos(stroke->pos() + QPointF(10.4, 3.3));
    else if (change == QLatin1String("turn"))
        stroke->setRotation(12);
    else if (change == QLatin1String("opacity"))
        stroke->setOpacity(0.5);

    const QImage expected = painted(page, view, 1.0);
    QCOMPARE(blended(stamps, page, view, 1.0), expected);
}

void TestStamps::laidPiecesGiveTheBytesOfPainting_data()
{
    sameBytesAsPainting_data();
}

void TestStamps::laidPiecesGiveTheBytesOfPainting()
{
    // Each stroke painted alone on a transparent piece and laid into a
    // layer, as a stroke is while drawn: the layer takes the bytes of
    // painting the page, and the pieces taken as the strokes' stamps blend
    // to those bytes too, a piece laid twice (pieces that meet) included.
    QFETCH(QTransform, view);
    QFETCH(qreal, ratio);
    QFETCH(bool, translucent);
    QFETCH(bool, inParts);

    Page page(translucent);
    ItemStamps stamps;
    QImage layer = blankLayer(ratio);
    QImage scrap = blankLayer(ratio);
    for (FreehandGraphic* stroke : page.strokes) {
        QImage piece = blankLayer(ratio);
        {
            QPainter painter(&piece);
            painter.setRenderHints(Hints);
            CanvasLayer::paintItem(painter, stroke, view, nullptr, false);
        }
        QImage again = piece;
        ItemStamps::Pieces pieces;
        ItemStamps::lay(piece, piece.rect(), layer, pieces);
        QCOMPARE(piece, blankLayer(ratio));
        if (inParts)
            ItemStamps::lay(again, again.rect(), scrap, pieces);
        QVERIFY(stamps.adopt(layer, *stroke, view, pieces));
    }
    const QImage expected = painted(page, view, ratio);
    QCOMPARE(layer, expected);
    QCOMPARE(stamps.count(), qsizetype(page.strokes.size()));
    QImage image = blankLayer(ratio);
    const std::vector<QRect> rects{image.rect()};
    int none = 0;
    for (FreehandGraphic* stroke : page.strokes)
        QVERIFY(stamps.blend(image, *stroke, view, nullptr, Hints, rects, none));
    QCOMPARE(image, expected);

    // A stroke changed since is stamped again from its paint.
    page.strokes.at(3)->setStrokePen(QPen(Qt::cyan, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QCOMPARE(blended(stamps, page, view, ratio), painted(page, view, ratio));
}

void TestStamps::budgetDropsLeastRecentlyUsed()
{
    Page page(false);
    const QTransform view;
    ItemStamps unbounded;
    QVERIFY(!blended(unbounded, page, view, 1.0).isNull());
    const qint64 all = unbounded.bytes();
    QVERIFY(all > 0);

    // Room for about half of them: the page still comes out right, and the
    // memory stays within the budget.
    ItemStamps bounded(all / 2);
    const QImage expected = painted(page, view, 1.0);
    QCOMPARE(blended(bounded, page, view, 1.0), expected);
    QVERIFY2(bounded.bytes() <= all / 2, qPrintable(QString::number(bounded.bytes())));
    QVERIFY(bounded.count() < qsizetype(page.strokes.size()));
    QCOMPARE(blended(bounded, page, view, 1.0), expected);

    // Leaving drops a stamp; a cleared cache holds nothing.
    const qsizetype before = unbounded.count();
    unbounded.drop(page.strokes.front());
    QCOMPARE(unbounded.count(), before - 1);
    unbounded.clear();
    QCOMPARE(unbounded.count(), 0);
    QCOMPARE(unbounded.bytes(), 0);
}

void TestStamps::regionOfOverlappingParts()
{
    // The parts of wandering strokes overlap, share edges and nest; the
    // region made in one pass covers what adding them one by one covers.
    QRandomGenerator random(88);
    for (int round = 0; round < 40; ++round) {
        QList<QRect> parts;
        QPoint at(random.bounded(300), random.bounded(300));
        const int count = 1 + random.bounded(60);
        for (int i = 0; i < count; ++i) {
            at += QPoint(random.bounded(-12, 13), random.bounded(-12, 13));
            parts.append(QRect(at, QSize(random.bounded(0, 30), random.bounded(0, 30))));
        }
        QRegion oneByOne;
        for (const QRect& r : parts)
            oneByOne += r;
        const QRegion joined = CanvasLayer::regionOf(parts);
        QVERIFY2((joined - oneByOne).isEmpty() && (oneByOne - joined).isEmpty(), qPrintable(QString::number(round)));
        QCOMPARE(joined.boundingRect(), oneByOne.boundingRect());
    }
    QVERIFY(CanvasLayer::regionOf({}).isEmpty());
}

void TestStamps::newStampsWithinAllowance()
{
    // A render of part of the layer makes a few stamps; the other strokes
    // are declined (painted without one) until a later render makes them,
    // and stamps already made blend without counting.
    Page page(false);
    ItemStamps stamps;
    QImage image = blankLayer(1.0);
    const std::vector<QRect> rects{image.rect()};
    int allowance = 3;
    int blended = 0;
    for (FreehandGraphic* stroke : page.strokes)
        blended += stamps.blend(image, *stroke, QTransform(), nullptr, Hints, rects, allowance) ? 1 : 0;
    QCOMPARE(blended, 3);
    QCOMPARE(allowance, 0);
    QCOMPARE(stamps.count(), 3);
    QVERIFY(stamps.blend(image, *page.strokes.front(), QTransform(), nullptr, Hints, rects, allowance));
    QVERIFY(!stamps.blend(image, *page.strokes.back(), QTransform(), nullptr, Hints, rects, allowance));
}

void TestStamps::stampsMadeAhead()
{
    // Made ahead of a render (in idle time), stamps are what a blend would
    // make: it takes them as they are, with no allowance for new ones, and
    // gives the bytes of painting. Ahead of time they fill no more than the
    // three quarters of the budget that trimming keeps, dropping none.
    Page page(false);
    const QTransform view = QTransform::fromTranslate(5.5, 2.25).scale(1.3, 1.3);
    QImage image = blankLayer(1.0);
    ItemStamps stamps;
    for (FreehandGraphic* stroke : page.strokes)
        QVERIFY(stamps.stampAhead(image, *stroke, view, nullptr, Hints));
    QCOMPARE(stamps.count(), qsizetype(page.strokes.size()));
    QVERIFY(!stamps.stampAhead(image, *page.strokes.front(), view, nullptr, Hints));
    const std::vector<QRect> rects{image.rect()};
    int none = 0;
    for (FreehandGraphic* stroke : page.strokes)
        QVERIFY(stamps.blend(image, *stroke, view, nullptr, Hints, rects, none));
    QCOMPARE(image, painted(page, view, 1.0));

    const qint64 all = stamps.bytes();
    ItemStamps bounded(all / 2);
    int made = 0;
    for (FreehandGraphic* stroke : page.strokes)
        made += bounded.stampAhead(image, *stroke, view, nullptr, Hints) ? 1 : 0;
    QVERIFY(made > 0 && made < int(page.strokes.size()));
    QVERIFY(!bounded.hasRoom());
    QCOMPARE(bounded.count(), qsizetype(made));
    QVERIFY2(bounded.bytes() <= all / 2, qPrintable(QString::number(bounded.bytes())));
}

QTEST_MAIN(TestStamps)
#include "tst_stamps.moc"
