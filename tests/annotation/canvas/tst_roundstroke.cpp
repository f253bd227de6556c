// The coverage of a round solid pen's polyline worked out without a painter
// (RoundStroke), laid into a layer as a stroke's pieces are while drawn,
// against a painter's antialiased stroke of the same polyline through the
// same transform. The outlines' straight sides agree; the arcs are flattened
// differently, so antialiasing may differ: every pixel lies within the
// painter's 3x3 neighbourhood (ImageCompare), the mean difference over the
// pixels painted stays under three levels of 255 (eight where segments are
// shorter than a pixel: there the painter's stroker overlaps its own joins and
// leaves opaque bumps on the edge, as it does at some joins of longer ones),
// and the total coverage lies within two percent: a stroke shifted by half a
// pixel, too thin, too wide or with an end missing is outside these.

#include "ImageCompare.h"
#include "ItemStamps.h"
#include "RoundStroke.h"

#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTest>

#include <cmath>

Q_DECLARE_METATYPE(QPolygonF)

namespace {

constexpr QSize RasterSize(200, 160);

QPolygonF walk(quint32 seed, int points, double step, double wiggle, QPointF at = QPointF(60, 70))
{
    QRandomGenerator random(seed);
    QPolygonF line{at};
    double heading = random.bounded(6.283);
    for (int i = 1; i < points; ++i) {
        heading += (random.generateDouble() - 0.5) * wiggle;
        at += QPointF(std::cos(heading), std::sin(heading)) * step;
        line << at;
    }
    return line;
}

QImage blank()
{
    QImage image(RasterSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

} // namespace

class TestRoundStroke : public QObject
{
    Q_OBJECT

private slots:
    void coverageAsPainted_data();
    void coverageAsPainted();
    void takesOnlyRoundPensKeepingCircles();
};

void TestRoundStroke::coverageAsPainted_data()
{
    QTest::addColumn<QPolygonF>("points");
    QTest::addColumn<double>("width");
    QTest::addColumn<QTransform>("transform");
    QTest::addColumn<double>("meanLevels");

    const QTransform none;
    const QTransform turned = QTransform::fromTranslate(30.37, -20.81).rotate(30).scale(1.7, 1.7);
    QTest::newRow("straight") << QPolygonF{{20.3, 30.6}, {170.2, 110.9}} << 4.0 << none << 3.0;
    QTest::newRow("level, on whole pixels") << QPolygonF{{20, 40}, {150, 40}} << 4.0 << none << 3.0;
    QTest::newRow("a pen's wandering stroke") << walk(1, 40, 4.0, 0.6) << 4.0 << none << 3.0;
    QTest::newRow("sharp turns") << QPolygonF{{30, 30}, {90, 40}, {35, 52}, {95, 70}, {40, 90}, {60, 20}} << 6.0 << none << 3.0;
    QTest::newRow("segments shorter than a pixel") << walk(2, 60, 0.35, 1.2) << 4.0 << none << 8.0;
    QTest::newRow("the first dot") << QPolygonF{{80.45, 60.2}, {80.55, 60.2}} << 4.0 << none << 3.0;
    QTest::newRow("a wide pen") << walk(3, 20, 6.0, 0.9) << 12.0 << none << 3.0;
    QTest::newRow("a thin pen") << walk(4, 40, 3.0, 0.6) << 2.0 << none << 3.0;
    QTest::newRow("zoomed in and turned") << walk(5, 30, 2.5, 0.6, QPointF(40, 30)) << 4.0 << turned << 3.0;
    QTest::newRow("mirrored at pixel ratio 2") << walk(6, 30, 2.0, 0.6, QPointF(-50, 35))
                                               << 4.0 << QTransform::fromScale(-2, 2) << 3.0;
}

void TestRoundStroke::coverageAsPainted()
{
    QFETCH(QPolygonF, points);
    QFETCH(double, width);
    QFETCH(QTransform, transform);
    QFETCH(double, meanLevels);

    const QPen pen(QColor(200, 30, 60), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    QImage expected = blank();
    {
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setTransform(transform);
        painter.setPen(pen);
        painter.drawPolyline(points);
    }
    QVERIFY(RoundStroke::takes(pen, transform));
    RoundStroke stroke;
    stroke.cover(transform.map(points), RoundStroke::radiusThrough(pen, transform), expected.rect());
    QImage actual = blank();
    ItemStamps::Pieces pieces;
    const QRect& box = stroke.box();
    QVERIFY(!box.isEmpty());
    ItemStamps::lay(stroke.row(box.top()), box, qPremultiply(pen.color().rgba()), actual, pieces);

    const ImageCompare::Result compared = ImageCompare::withinAntialiasing(actual, expected);
    QVERIFY2(compared.equal, qPrintable(compared.firstFault));
    double difference = 0;
    double paintedCoverage = 0;
    double laidCoverage = 0;
    int reached = 0;
    for (int y = 0; y < expected.height(); ++y) {
        const auto* want = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
        const auto* got = reinterpret_cast<const QRgb*>(actual.constScanLine(y));
        for (int x = 0; x < expected.width(); ++x) {
            if (!want[x] && !got[x])
                continue;
            ++reached;
            difference += std::abs(qAlpha(want[x]) - qAlpha(got[x]));
            paintedCoverage += qAlpha(want[x]);
            laidCoverage += qAlpha(got[x]);
            // One colour times a coverage, as a painter's fill gives it.
            QCOMPARE(got[x], qAlpha(got[x]) == 255 ? qPremultiply(pen.color().rgba())
                                                   : qPremultiply(qRgba(pen.color().red(), pen.color().green(),
                                                                        pen.color().blue(), qAlpha(got[x])))
                                                         | 0u);
        }
    }
    QVERIFY(reached > 0);
    const double mean = difference / reached;
    QVERIFY2(mean < meanLevels, qPrintable(QStringLiteral("mean difference %1 levels over %2 pixels").arg(mean).arg(reached)));
    QVERIFY2(std::abs(laidCoverage - paintedCoverage) <= 0.02 * paintedCoverage,
             qPrintable(QStringLiteral("coverage %1 against %2").arg(laidCoverage).arg(paintedCoverage)));
}

void TestRoundStroke::takesOnlyRoundPensKeepingCircles()
{
    const QPen round(Qt::red, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    QVERIFY(RoundStroke::takes(round, QTransform()));
    QVERIFY(RoundStroke::takes(round, QTransform().rotate(33).scale(-1.5, 1.5).translate(3.2, 1)));
    QVERIFY(!RoundStroke::takes(round, QTransform::fromScale(2, 1)));
    // A hairline to a painter, or a pen whose joins it overlaps into dots,
    // however it got that thin.
    QVERIFY(!RoundStroke::takes(QPen(Qt::red, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin), QTransform()));
    QVERIFY(!RoundStroke::takes(round, QTransform::fromScale(0.2, 0.2)));
    QVERIFY(!RoundStroke::takes(round, QTransform().shear(0.3, 0)));
    QTransform perspective;
    perspective.setMatrix(1, 0, 0.001, 0, 1, 0, 0, 0, 1);
    QVERIFY(!RoundStroke::takes(round, perspective));
    QPen other = round;
    other.setCapStyle(Qt::FlatCap);
    QVERIFY(!RoundStroke::takes(other, QTransform()));
    other = round;
    other.setJoinStyle(Qt::MiterJoin);
    QVERIFY(!RoundStroke::takes(other, QTransform()));
    other = round;
    other.setStyle(Qt::DashLine);
    QVERIFY(!RoundStroke::takes(other, QTransform()));
    other = round;
    other.setCosmetic(true);
    QVERIFY(!RoundStroke::takes(other, QTransform()));
    QCOMPARE(RoundStroke::radiusThrough(round, QTransform().rotate(20).scale(3, 3)), 6.0);
}

QTEST_GUILESS_MAIN(TestRoundStroke)
#include "tst_roundstroke.moc"
