// Geometry of the stage and of the picture-in-picture, free of widgets.
#include "PipGeometry.h"
#include "StageGeometry.h"

#include <QtTest>

// Checks the arithmetic that places the live picture on the stage and the inset picture in a
// corner of the main view, with plain sizes, points and rectangles. Qt Test runs a slot ending in
// _data first, and the slot of the same name then runs once per row of that table, fetching the
// columns by name. A column's name and type must therefore agree in both slots. The two slots
// without a table hold their numbers inline. Expected values are written out as literals, so a
// change of rounding or clamping in the geometry code shows up as a failed row.
class StageGeometryTest : public QObject
{
    Q_OBJECT
private slots:
    void pictureRect_data();
    void pictureRect();
    void visiblePart_data();
    void visiblePart();
    void draggable_data();
    void draggable();
    void quarterTurns();
    void pipSizes_data();
    void pipSizes();
    void pipCorners_data();
    void pipCorners();
    void padPositions();
};

void StageGeometryTest::pictureRect_data()
{
    QTest::addColumn<QSize>("area");
    QTest::addColumn<bool>("original");
    QTest::addColumn<QSize>("native");
    QTest::addColumn<QSize>("fitted");
    QTest::addColumn<QPoint>("offsetsIn");
    QTest::addColumn<QRect>("expected");
    // The offsets are passed in and written back, so this column pins what the call leaves in
    // them, apart from the rectangle it returns.
    QTest::addColumn<QPoint>("offsetsOut");

    // 1024 x 768 stage, 32 view bar, 60 control bar: the area is 1024 x 676.
    QTest::newRow("fit 4:3 centred") << QSize(1024, 676) << false << QSize(1600, 1200) << QSize(901, 676)
                                     << QPoint(0, 0) << QRect(61, 0, 901, 676) << QPoint(0, 0);
    // A fitted picture is centred and ignores the drag: y is (676 - 576) / 2 = 50. The offsets
    // must come back as they were, not zeroed.
    QTest::newRow("fit keeps offsets untouched") << QSize(1024, 676) << false << QSize(1920, 1080)
                                                 << QSize(1024, 576) << QPoint(-5, -7) << QRect(0, 50, 1024, 576)
                                                 << QPoint(-5, -7);
    QTest::newRow("original large at top left") << QSize(1000, 600) << true << QSize(1920, 1080) << QSize()
                                                << QPoint(0, 0) << QRect(0, 0, 1920, 1080) << QPoint(0, 0);
    // The lower limit is the area minus the picture: 1000 - 1920 = -920 and 600 - 1080 = -480. At
    // that limit the picture's far corner meets the area's far corner, so no gap opens.
    QTest::newRow("original drag clamped") << QSize(1000, 600) << true << QSize(1920, 1080) << QSize()
                                           << QPoint(-2000, -2000) << QRect(-920, -480, 1920, 1080)
                                           << QPoint(-920, -480);
    QTest::newRow("original positive offsets clamp to 0")
        << QSize(1000, 600) << true << QSize(1920, 1080) << QSize() << QPoint(50, 70) << QRect(0, 0, 1920, 1080)
        << QPoint(0, 0);
    // A picture that fits inside the area is centred at (1000 - 640) / 2 = 180 and (600 - 480) / 2
    // = 60, and its stored offsets are not clamped.
    QTest::newRow("original small centred, offsets ignored")
        << QSize(1000, 600) << true << QSize(640, 480) << QSize() << QPoint(-100, -100) << QRect(180, 60, 640, 480)
        << QPoint(-100, -100);
    // Each axis is decided on its own. The width overflows, so x clamps to 1000 - 1200 = -200,
    // while the height fits, so y is centred at 100 and its offset stays -30.
    QTest::newRow("original wider only") << QSize(1000, 600) << true << QSize(1200, 400) << QSize()
                                         << QPoint(-500, -30) << QRect(-200, 100, 1200, 400) << QPoint(-200, -30);
    QTest::newRow("turned 1080 x 1920 clamps vertically")
        << QSize(1000, 600) << true << QSize(1080, 1920) << QSize() << QPoint(-2000, -2000)
        << QRect(-80, -1320, 1080, 1920) << QPoint(-80, -1320);
}

void StageGeometryTest::pictureRect()
{
    QFETCH(QSize, area);
    QFETCH(bool, original);
    QFETCH(QSize, native);
    QFETCH(QSize, fitted);
    QFETCH(QPoint, offsetsIn);
    QFETCH(QRect, expected);
    QFETCH(QPoint, offsetsOut);
    StageGeometry::DragOffsets offsets{offsetsIn.x(), offsetsIn.y()};
    // This call must come before the offsets are compared, since it changes them in place.
    QCOMPARE(StageGeometry::pictureRect(area, original, native, fitted, offsets), expected);
    QCOMPARE(QPoint(offsets.x, offsets.y), offsetsOut);
}

void StageGeometryTest::visiblePart_data()
{
    QTest::addColumn<QSize>("native");
    QTest::addColumn<QPoint>("offsets");
    QTest::addColumn<QSize>("image");
    QTest::addColumn<QRect>("expected");
    // The result is in pixels of the frame, not of the stage. The frame is twice the native size,
    // so 920, 480, 1000 and 600 double to 1840, 960, 2000 and 1200, and the right edge lands on
    // 1840 + 2000 = 3840.
    QTest::newRow("dragged to the far corner, frame twice the size")
        << QSize(1920, 1080) << QPoint(-920, -480) << QSize(3840, 2160) << QRect(1840, 960, 2000, 1200);
    QTest::newRow("same size as the picture") << QSize(1920, 1080) << QPoint(-100, -50) << QSize(1920, 1080)
                                              << QRect(100, 50, 1000, 600);
    // Where the picture is smaller than the 1000 x 600 area, the part is limited to the image
    // instead of reaching past it.
    QTest::newRow("small picture is whole") << QSize(640, 480) << QPoint(0, 0) << QSize(640, 480)
                                            << QRect(0, 0, 640, 480);
    QTest::newRow("turned picture") << QSize(1080, 1920) << QPoint(-80, -1320) << QSize(1080, 1920)
                                    << QRect(80, 1320, 1000, 600);
}

void StageGeometryTest::visiblePart()
{
    QFETCH(QSize, native);
    QFETCH(QPoint, offsets);
    QFETCH(QSize, image);
    QFETCH(QRect, expected);
    QCOMPARE(StageGeometry::visiblePart(native, QSize(1000, 600), {offsets.x(), offsets.y()}, image), expected);
}

void StageGeometryTest::draggable_data()
{
    QTest::addColumn<bool>("ready");
    QTest::addColumn<QSize>("native");
    QTest::addColumn<bool>("expected");
    QTest::newRow("large picture") << true << QSize(1920, 1080) << true;
    QTest::newRow("small picture") << true << QSize(640, 480) << false;
    // One overflowing side is enough: 800 fits in 1000, but 700 exceeds 600.
    QTest::newRow("only higher") << true << QSize(800, 700) << true;
    // The size alone would allow a drag here, so this row proves that the ready flag can veto it.
    QTest::newRow("no picture") << false << QSize(1920, 1080) << false;
}

void StageGeometryTest::draggable()
{
    QFETCH(bool, ready);
    QFETCH(QSize, native);
    QFETCH(bool, expected);
    QCOMPARE(StageGeometry::isDraggable(ready, native, QSize(1000, 600)), expected);
}

void StageGeometryTest::quarterTurns()
{
    QVERIFY(StageGeometry::isQuarterTurn(90));
    QVERIFY(StageGeometry::isQuarterTurn(270));
    QVERIFY(!StageGeometry::isQuarterTurn(0));
    QVERIFY(!StageGeometry::isQuarterTurn(180));
    QCOMPARE(StageGeometry::countedSize(1920, 1080, true), QSize(1080, 1920));
    QCOMPARE(StageGeometry::countedSize(1920, 1080, false), QSize(1920, 1080));
    // Fitted in the 1024 x 676 area: the turned picture is upright, and the
    // stand-in answers only while the size is unknown.
    QCOMPARE(StageGeometry::fittedSize(QSize(1080, 1920), QSize(1024, 676), QSize(1024, 576)), QSize(380, 676));
    // The third argument differs from the expected result on purpose, which shows that a known
    // size wins over it. The height is 1024 * 1080 / 1920 = 576.
    QCOMPARE(StageGeometry::fittedSize(QSize(1920, 1080), QSize(1024, 676), QSize(380, 676)), QSize(1024, 576));
    // A default QSize is invalid (-1 x -1), which is how an unknown size is passed.
    QCOMPARE(StageGeometry::fittedSize(QSize(), QSize(1024, 676), QSize(1024, 576)), QSize(1024, 576));
}

void StageGeometryTest::pipSizes_data()
{
    QTest::addColumn<QSize>("main");
    QTest::addColumn<bool>("enlarged");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("1000 x 700") << QSize(1000, 700) << false << QSize(310, 217);
    QTest::newRow("1000 x 700 enlarged") << QSize(1000, 700) << true << QSize(500, 350);
    // The normal inset is 31 percent of each side, with the fraction dropped: 1366 gives 423.46,
    // so 423, and 768 gives 238.08, so 238. Enlarged, it is half of each side.
    QTest::newRow("1366 truncates") << QSize(1366, 768) << false << QSize(423, 238);
    QTest::newRow("1366 enlarged") << QSize(1366, 768) << true << QSize(683, 384);
}

void StageGeometryTest::pipSizes()
{
    QFETCH(QSize, main);
    QFETCH(bool, enlarged);
    QFETCH(QSize, expected);
    QCOMPARE(PipGeometry::pipSize(main, enlarged), expected);
}

void StageGeometryTest::pipCorners_data()
{
    QTest::addColumn<int>("corner");
    QTest::addColumn<int>("covered");
    QTest::addColumn<QPoint>("view");
    // The same corner in stage coordinates: the view position plus the main view's origin, (12,
    // 32).
    QTest::addColumn<QPoint>("panel");
    using C = PipGeometry::Corner;
    // Main view 1000 x 700 at (12, 32) on the stage; inset 310 x 217.
    QTest::newRow("top left") << int(C::TopLeft) << 0 << QPoint(0, 0) << QPoint(12, 32);
    QTest::newRow("top right") << int(C::TopRight) << 0 << QPoint(690, 0) << QPoint(702, 32);
    QTest::newRow("bottom left") << int(C::BottomLeft) << 0 << QPoint(0, 483) << QPoint(12, 515);
    // The far corner is the view minus the inset: 1000 - 310 = 690 and 700 - 217 = 483.
    QTest::newRow("bottom right") << int(C::BottomRight) << 0 << QPoint(690, 483) << QPoint(702, 515);
    // A pinned row hides the view's lowest 90 pixels: bottom corners sit on
    // it, top corners stay.
    QTest::newRow("bottom left on a pinned row") << int(C::BottomLeft) << 90 << QPoint(0, 393) << QPoint(12, 425);
    QTest::newRow("bottom right on a pinned row") << int(C::BottomRight) << 90 << QPoint(690, 393)
                                                  << QPoint(702, 425);
    QTest::newRow("top left ignores the row") << int(C::TopLeft) << 90 << QPoint(0, 0) << QPoint(12, 32);
    // A row taller than the room under the inset: it stays inside the view.
    QTest::newRow("row higher than the room") << int(C::BottomLeft) << 600 << QPoint(0, 0) << QPoint(12, 32);
    // A negative cover counts as none. Otherwise the inset would slide 40 pixels below the view's
    // bottom edge.
    QTest::newRow("row below the view") << int(C::BottomLeft) << -40 << QPoint(0, 483) << QPoint(12, 515);
}

void StageGeometryTest::pipCorners()
{
    QFETCH(int, corner);
    QFETCH(int, covered);
    QFETCH(QPoint, view);
    QFETCH(QPoint, panel);
    // The table carries the corner as an int, so it is cast back to the enum before use.
    const auto c = PipGeometry::Corner(corner);
    const QSize inset(310, 217);
    QCOMPARE(PipGeometry::viewPosition(c, QSize(1000, 700), inset, covered), view);
    QCOMPARE(PipGeometry::panelPosition(c, QPoint(12, 32), QSize(1000, 700), inset, covered), panel);
}

void StageGeometryTest::padPositions()
{
    const PipGeometry::PadPositions p = PipGeometry::padPositions(QSize(310, 217), false);
    // The left column starts at 40 percent of the width, 310 * 0.4 = 124, and the top row 62
    // pixels above the bottom, 217 - 62 = 155. The neighbours follow in steps of 31 pixels.
    QCOMPARE(p.topLeft, QPoint(124, 155));
    QCOMPARE(p.topRight, QPoint(155, 155));
    QCOMPARE(p.bottomLeft, QPoint(124, 186));
    QCOMPARE(p.close, QPoint(149, 193));
    // Enlarged, the pad moves to about 43.5 percent of the width.
    QCOMPARE(PipGeometry::padPositions(QSize(500, 350), true).topLeft, QPoint(217, 288));
}

// No application object is created, which is enough for value types. A test added here that needs
// widgets or an event loop would need another main macro.
QTEST_APPLESS_MAIN(StageGeometryTest)
#include "tst_stagegeometry.moc"
