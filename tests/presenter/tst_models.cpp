// The presenter's plain models: the continuous-capture tables and how they
// read, the spotlight's hole (hover zones, resizing limits, moves kept on the
// picture, following the picture rectangle, zoom and display mode), the
// visor's sheet (axis-locked drags, corner wrap, room for the buttons) and
// the snapshot region laid over captured pictures.
#include "OverlayGeometry.h"
#include "SpotlightModel.h"
#include "TimeLapseTables.h"
#include "VisorModel.h"

#include <QtTest>

// The test tables carry these types in their columns, which store values through Qt's meta type
// system.
Q_DECLARE_METATYPE(TimeLapseTables::Reading)
Q_DECLARE_METATYPE(SpotlightIntf::SHAPE)
Q_DECLARE_METATYPE(SpotlightModel::Zone)

namespace {
using TimeLapseTables::Reading;
using TimeLapseTables::Unit;

// A model as most spotlight tests need it: no picture set, the hole centred in the widget. With
// the default size that is (400, 300) with half sizes of 100, the numbers the rows below are
// worked out from.
SpotlightModel spotlightAt(QSize widget = QSize(800, 600))
{
    SpotlightModel m;
    m.setWidgetSize(widget);
    m.initialiseIfNeeded();
    return m;
}

// A visor whose sheet covers the whole widget. layout() is called once here because it puts the
// starting sheet in place.
VisorModel visorOf(QSize widget = QSize(800, 600))
{
    VisorModel m;
    m.setWidgetSize(widget);
    m.reset(std::nullopt);
    m.layout(); // the initial whole sheet
    return m;
}
}

class ModelsTest : public QObject
{
    Q_OBJECT
private slots:
    void intervalReadings_data();
    void intervalReadings();
    void totalReadingsAndIntervalCap_data();
    void totalReadingsAndIntervalCap();

    void spotlightStartsCentred();
    void spotlightHoverZones_data();
    void spotlightHoverZones();
    void spotlightResizeLimits_data();
    void spotlightResizeLimits();
    void spotlightMoveStaysOnPicture();
    void spotlightFollowsPictureRect();
    void spotlightZoomAndDisplayMode();

    void visorAxisLockedDrag();
    void visorWrapsAtTheSides();
    void visorKeepsRoomForButtons_data();
    void visorKeepsRoomForButtons();
    void visorFollowsPictureRect();

    void snapshotRegion_data();
    void snapshotRegion();
};

// The rows stand on both sides of the unit changes: 50 s stays in seconds while 60 s reads as 1
// minute, and 3000 s stays in minutes while 3600 s reads as 1 hour.
void ModelsTest::intervalReadings_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<Reading>("expected");
    QTest::newRow("5 s") << 5 << Reading{5, Unit::Second};
    QTest::newRow("50 s") << 50 << Reading{50, Unit::Second};
    QTest::newRow("60 s is 1 min") << 60 << Reading{1, Unit::Minute};
    QTest::newRow("3000 s is 50 min") << 3000 << Reading{50, Unit::Minute};
    QTest::newRow("3600 s is 1 hour") << 3600 << Reading{1, Unit::Hour};
    QTest::newRow("21600 s is 6 hours") << 21600 << Reading{6, Unit::Hour};
}

void ModelsTest::intervalReadings()
{
    QFETCH(int, seconds);
    QFETCH(Reading, expected);
    QCOMPARE(TimeLapseTables::readInterval(seconds), expected);
}

void ModelsTest::totalReadingsAndIntervalCap_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<Reading>("expected");
    QTest::addColumn<int>("maxInterval");
    QTest::newRow("1 min allows 30 s") << 0 << Reading{1, Unit::Minute} << 4;
    // Two hours still read as 120 minutes; hours begin with the 3-hour row. Half of either total,
    // 3600 s and 5400 s, leads to the same longest interval, index 16.
    QTest::newRow("2 hours in minutes") << 11 << Reading{120, Unit::Minute} << 16;
    QTest::newRow("3 hours in hours") << 12 << Reading{3, Unit::Hour} << 16;
    QTest::newRow("6 hours allow 3 hours") << 13 << Reading{6, Unit::Hour} << 18;
    QTest::newRow("72 hours allows every interval") << 19 << Reading{72, Unit::Hour} << 19;
}

void ModelsTest::totalReadingsAndIntervalCap()
{
    QFETCH(int, index);
    QFETCH(Reading, expected);
    QFETCH(int, maxInterval);
    const int total = TimeLapseTables::totalAt(index);
    QCOMPARE(TimeLapseTables::readTotal(total), expected);
    QCOMPARE(TimeLapseTables::maxIntervalIndex(total), maxInterval);
    // An interval may be at most half the total: a total of 60 s allows 30 s, and 6 hours allow 3
    // hours. This checks the rule itself, next to the index expected by the row.
    QVERIFY(TimeLapseTables::intervalAt(maxInterval) <= total / 2);
}

void ModelsTest::spotlightStartsCentred()
{
    SpotlightModel m;
    // Odd sizes show the rounding: the centre is expected at (400, 300), not at (400.5, 300.5).
    m.setWidgetSize(QSize(801, 601));
    m.picture = QRectF(100, 50, 600, 450);
    QVERIFY(m.initialiseIfNeeded());
    // The second call has nothing to do and says so, which keeps a hole already placed from
    // jumping back.
    QVERIFY(!m.initialiseIfNeeded());
    QCOMPARE(m.centre, QPointF(400, 300));
    QCOMPARE(m.halfWidth, 100.0);
    QCOMPARE(m.halfHeight, 100.0);
    QCOMPARE(m.shape, SpotlightIntf::ShapeCircle);
    // Relative to the picture's corner at (100, 50): 400 - 100 and 300 - 50.
    QCOMPARE(m.relativeCentre, QPointF(300, 250));
    // The buttons ride right of the hole's top.
    QCOMPARE(m.propertyButtonPos(), QPoint(538, 190));
    // Twenty pixels right of the property button, which sits 38 right of the hole's right edge at
    // 500 and 10 above its top at 200.
    QCOMPARE(m.closeButtonPos(), QPoint(558, 190));
    // The mask keeps the cover and hands the hole (less its border) on.
    const QPainterPath mask = m.maskPath(QRectF(0, 0, 801, 601));
    QVERIFY(mask.contains(QPointF(10, 10)));
    QVERIFY(!mask.contains(QPointF(400, 300)));
    // The top of the hole is at y 200, so three pixels further down the border must already have
    // ended.
    QVERIFY(!mask.contains(QPointF(400, 203)));
}

// Grab zones reach outside the hole: x 290 is ten pixels left of the edge at 300 and still
// resizes. Anything that is neither band nor button moves the hole.
void ModelsTest::spotlightHoverZones_data()
{
    QTest::addColumn<SpotlightIntf::SHAPE>("shape");
    QTest::addColumn<QPointF>("pos");
    QTest::addColumn<SpotlightModel::Zone>("zone");
    using Z = SpotlightModel::Zone;
    // A hole of half sizes 100 about (400, 300).
    QTest::newRow("circle left side") << SpotlightIntf::ShapeCircle << QPointF(290, 300) << Z::HorizontalResize;
    QTest::newRow("circle right side") << SpotlightIntf::ShapeCircle << QPointF(510, 305) << Z::HorizontalResize;
    QTest::newRow("circle top") << SpotlightIntf::ShapeCircle << QPointF(400, 190) << Z::VerticalResize;
    QTest::newRow("circle bottom") << SpotlightIntf::ShapeCircle << QPointF(395, 410) << Z::VerticalResize;
    QTest::newRow("circle buttons") << SpotlightIntf::ShapeCircle << QPointF(530, 200) << Z::Buttons;
    // 60 right and 60 down is about 85 from the centre, inside the circle but away from its four
    // grab points.
    QTest::newRow("circle between sides") << SpotlightIntf::ShapeCircle << QPointF(460, 360) << Z::Move;
    QTest::newRow("rectangle left band") << SpotlightIntf::ShapeRectangle << QPointF(290, 300) << Z::HorizontalResize;
    QTest::newRow("rectangle top band") << SpotlightIntf::ShapeRectangle << QPointF(400, 195) << Z::VerticalResize;
    // Left of the hole and above it at once, so it belongs to neither the side band nor the top
    // band.
    QTest::newRow("rectangle corner is no band") << SpotlightIntf::ShapeRectangle << QPointF(290, 195) << Z::Move;
    QTest::newRow("rectangle buttons") << SpotlightIntf::ShapeRectangle << QPointF(520, 195) << Z::Buttons;
    QTest::newRow("rectangle inside") << SpotlightIntf::ShapeRectangle << QPointF(400, 300) << Z::Move;
    // The triangle's slanted sides lie nearer to the centre than the rectangle's, so its grab
    // points are about 58 from the centre, not 110.
    QTest::newRow("triangle left edge") << SpotlightIntf::ShapeTriangle << QPointF(342, 275) << Z::HorizontalResize;
    QTest::newRow("triangle right edge") << SpotlightIntf::ShapeTriangle << QPointF(458, 275) << Z::HorizontalResize;
    QTest::newRow("triangle base") << SpotlightIntf::ShapeTriangle << QPointF(400, 358) << Z::VerticalResize;
    QTest::newRow("triangle buttons") << SpotlightIntf::ShapeTriangle << QPointF(530, 200) << Z::Buttons;
}

void ModelsTest::spotlightHoverZones()
{
    QFETCH(SpotlightIntf::SHAPE, shape);
    QFETCH(QPointF, pos);
    QFETCH(SpotlightModel::Zone, zone);
    SpotlightModel m = spotlightAt();
    m.shape = shape;
    // A zone replaces the one before: the vertical band after the side band
    // resizes vertically.
    m.hover(QPointF(290, 300));
    // The first hover left the model in the side zone, so this also shows that the old zone does
    // not stick.
    QCOMPARE(m.hover(pos), zone);
}

// The new half size is the pointer's distance from the centre, not the way dragged: the top moved
// to y 150 gives 300 - 150 = 150, although the grab was at 195. The result is held between 20 and
// 300.
void ModelsTest::spotlightResizeLimits_data()
{
    QTest::addColumn<SpotlightIntf::SHAPE>("shape");
    QTest::addColumn<QPointF>("grab");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<double>("halfWidth");
    QTest::addColumn<double>("halfHeight");
    // The pointer ends 500 from the centre, which is cut to 300.
    QTest::newRow("side far out stops at 300") << SpotlightIntf::ShapeCircle << QPointF(290, 300)
                                               << QPointF(-100, 300) << 300.0 << 100.0;
    // The pointer ends 1 from the centre, which is raised to 20.
    QTest::newRow("side onto the centre stops at 20") << SpotlightIntf::ShapeCircle << QPointF(290, 300)
                                                      << QPointF(399, 300) << 20.0 << 100.0;
    QTest::newRow("top follows the pointer") << SpotlightIntf::ShapeRectangle << QPointF(400, 195)
                                             << QPointF(400, 150) << 100.0 << 150.0;
    // The triangle's distances count double, here and for its base: 60 from the centre gives 120.
    QTest::newRow("triangle side follows twice") << SpotlightIntf::ShapeTriangle << QPointF(342, 275)
                                                 << QPointF(340, 275) << 120.0 << 100.0;
    QTest::newRow("triangle base follows twice") << SpotlightIntf::ShapeTriangle << QPointF(400, 358)
                                                 << QPointF(400, 360) << 100.0 << 120.0;
}

void ModelsTest::spotlightResizeLimits()
{
    QFETCH(SpotlightIntf::SHAPE, shape);
    QFETCH(QPointF, grab);
    QFETCH(QPointF, to);
    QFETCH(double, halfWidth);
    QFETCH(double, halfHeight);
    SpotlightModel m = spotlightAt();
    m.shape = shape;
    // hover() comes before beginDrag(), as with a real pointer, so that the zone is known when the
    // drag starts.
    m.hover(grab);
    m.beginDrag(grab);
    m.dragTo(to);
    m.endDrag();
    QCOMPARE(m.halfWidth, halfWidth);
    QCOMPARE(m.halfHeight, halfHeight);
    // Resizing grows the hole evenly about its centre, which stays in place.
    QCOMPARE(m.centre, QPointF(400, 300));
}

void ModelsTest::spotlightMoveStaysOnPicture()
{
    SpotlightModel m = spotlightAt();
    // The picture spans x 100 to 700 and y 0 to 600, the area the centre may not leave.
    m.updateVisionRect(QRect(100, 0, 600, 600), QRect(0, 0, 800, 700));
    m.hover(QPointF(420, 320));
    m.beginDrag(QPointF(420, 320));
    m.dragTo(QPointF(470, 290));
    // The drag went 50 right and 30 up, and the centre goes the same way from (400, 300).
    QCOMPARE(m.centre, QPointF(450, 270));
    // Past the picture's right and top edges the centre stops on them.
    m.dragTo(QPointF(2000, -500));
    QCOMPARE(m.centre, QPointF(700, 0));
    m.endDrag();
    // The clamped centre (700, 0) less the picture's left edge at 100.
    QCOMPARE(m.relativeCentre, QPointF(600, 0));

    // At zoom 2 the hole follows the pointer on screen.
    SpotlightModel z = spotlightAt();
    QVERIFY(z.zoom(2.0, true));
    const QPointF before = z.screenCentre();
    z.hover(before + QPointF(20, 20));
    z.beginDrag(before + QPointF(20, 20));
    z.dragTo(before + QPointF(60, 20));
    // The pointer went 40 pixels on screen, so the hole has to as well, although at zoom 2 that is
    // only 20 in the model's own coordinates.
    QCOMPARE(z.screenCentre(), before + QPointF(40, 0));
}

void ModelsTest::spotlightFollowsPictureRect()
{
    SpotlightModel m = spotlightAt();
    const QRect stage(0, 0, 800, 700);
    // The first rectangle is only stored, a repeat only records the ratio.
    m.updateVisionRect(QRect(0, 0, 800, 600), stage);
    const SpotlightModel::RectOutcome repeat = m.updateVisionRect(QRect(0, 0, 800, 600), stage);
    QVERIFY(!repeat.changed);
    QCOMPARE(m.aspect, 800.0 / 600.0);

    // Half the size: the hole halves about the picture's corner.
    SpotlightModel::RectOutcome out = m.updateVisionRect(QRect(0, 0, 400, 300), stage);
    QVERIFY(out.changed);
    QCOMPARE(out.maskDelayMs, SpotlightModel::MaskDelayMs);
    // Both directions shrink by half: (400, 300) becomes (200, 150), and the half width of 100
    // becomes 50.
    QCOMPARE(m.centre, QPointF(200, 150));
    QCOMPARE(m.halfWidth, 50.0);

    // A new integer ratio is only recorded; the next rectangle of that ratio
    // rescales against the one stored before.
    out = m.updateVisionRect(QRect(0, 0, 800, 300), stage);
    QVERIFY(!out.changed);
    QCOMPARE(m.halfWidth, 50.0);
    // The ratio is a whole-number quotient here: 800 / 300 gives 2, where 400 / 300 gave 1. The
    // difference is why this rectangle does not rescale the hole.
    QCOMPARE(m.aspect, 2.0);
    out = m.updateVisionRect(QRect(0, 0, 1000, 450), stage);
    QVERIFY(out.changed);
    // 1000 / 450 is also 2, so the hole is rescaled, and against the 400 x 300 rectangle still
    // stored: width by 2.5, 50 to 125, and height by 1.5, 50 to 75.
    QCOMPARE(m.halfWidth, 125.0);
    QCOMPARE(m.halfHeight, 75.0);

    // Rectangles without size change nothing.
    const QPointF centre = m.centre;
    // No height, no width and a negative width, each with another stage size too. A division by
    // one of these sizes would spoil the hole, so the last good rectangle has to stay.
    for (const QRect& empty : {QRect(0, 0, 800, 0), QRect(0, 0, 0, 600), QRect(0, 0, -5, 300)})
        QVERIFY(!m.updateVisionRect(empty, QRect(0, 0, 640, 480)).changed);
    QCOMPARE(m.centre, centre);
    QCOMPARE(m.picture, QRectF(0, 0, 1000, 450));
}

void ModelsTest::spotlightZoomAndDisplayMode()
{
    SpotlightModel m = spotlightAt();
    // The false flag refuses the zoom whatever the factor. Factors of zero or below are refused
    // too, as is the factor already in use.
    QVERIFY(!m.zoom(2.0, false));
    QCOMPARE(m.zoomFactor, 1.0);
    QVERIFY(!m.zoom(0.0, true));
    QVERIFY(!m.zoom(-1.0, true));
    QVERIFY(!m.zoom(1.0, true));
    QVERIFY(m.zoom(2.0, true));
    // Zoomed about the widget's centre: the hole grows on screen.
    QCOMPARE(m.screenCentre(), QPointF(400, 300));
    // On screen the half size of 100 becomes 200, but the button's offsets of 38 and 10 are not
    // scaled, which gives (638, 90).
    QCOMPARE(m.propertyButtonPos(), QPoint(400 + 200 + 38, 300 - 200 - 10));

    // A faint hole would be hard to resize; entering resize mode sets full opacity and asks for a
    // new initialisation.
    m.opacity = 0.1;
    QVERIFY(m.setResizeMode(true));
    QVERIFY(m.needsInit);
    QCOMPARE(m.opacity, 1.0);
    QVERIFY(m.resizeModeChanged);
    // Repeating the same mode changes nothing and also clears resizeModeChanged, which speaks of
    // the latest call only.
    QVERIFY(!m.setResizeMode(true));
    QVERIFY(!m.resizeModeChanged);
}

void ModelsTest::visorAxisLockedDrag()
{
    VisorModel m = visorOf();
    m.layout();
    m.press(QPointF(500, 400));
    // Four pixels each way decide nothing and move nothing.
    QVERIFY(!m.move(QPointF(504, 404)));
    QCOMPARE(m.axis, int(VisorModel::Undecided));
    // Ten right and three down: sideways only.
    QVERIFY(!m.move(QPointF(510, 403)));
    // This move only settles the axis; the sheet starts moving with the next one.
    QCOMPARE(m.axis, int(VisorModel::Horizontal));
    QVERIFY(m.move(QPointF(530, 420)));
    // Counted from the press at x 500, so the ten pixels spent on choosing the axis are included.
    // The 20 downwards are dropped.
    QCOMPARE(m.screenCorner(), QPointF(30, 0));
    const VisorModel::Layout l = m.layout();
    // The sheet reaches from the corner to the right edge: 800 - 30 = 770 wide, with the button 40
    // before that edge.
    QCOMPARE(l.sheet, QRect(30, 0, 770, 600));
    QCOMPARE(l.propertyButton, QPoint(760, 0));
    m.release();
    // release() writes the corner back relative to the picture, the value later picture changes
    // start from.
    QCOMPARE(m.relativeCorner, QPointF(30, 0));

    // The next drag decides afresh, downwards; the corner then moves by the
    // whole way from the press.
    m.press(QPointF(0, 0));
    m.move(QPointF(1, 40));
    QCOMPARE(m.axis, int(VisorModel::Vertical));
    m.move(QPointF(1, 100));
    // The corner keeps x 30 from the first drag; only y follows, leaving 600 - 100 = 500 of
    // height.
    QCOMPARE(m.layout().sheet, QRect(30, 100, 770, 500));
}

void ModelsTest::visorWrapsAtTheSides()
{
    VisorModel m = visorOf();
    m.layout();
    m.press(QPointF(100, 100));
    m.move(QPointF(120, 100));
    m.move(QPointF(150, 100)); // corner at x 50
    m.layout();
    // Dragged left past the left edge: the sheet runs on from the right.
    m.move(QPointF(40, 100)); // x -60
    m.layout();
    // -60 plus the width of 800 is 740. The sheet now hangs from the area's left side and ends at
    // the corner, where before it began there.
    QCOMPARE(m.corner, int(VisorModel::BottomLeft));
    QCOMPARE(m.screenCorner(), QPointF(740, 0));
    // A jump of several widths still leaves the corner on the area.
    m.move(QPointF(40 + 5000, 100));
    m.layout();
    // Only the range is checked, since the point here is that a single large step cannot leave the
    // corner outside.
    QVERIFY(m.screenCorner().x() >= 0 && m.screenCorner().x() <= 800);
    m.release();
}

// The corner names the part of the area the sheet hangs in. The sheet shown keeps at least 40 x 25
// for the buttons: in the first row x 795 is held back to 800 - 40 = 760 and y 598 to 600 - 25 =
// 575.
void ModelsTest::visorKeepsRoomForButtons_data()
{
    QTest::addColumn<int>("corner");
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<QRect>("sheet");
    QTest::newRow("bottom-right at the far corner")
        << int(VisorModel::BottomRight) << QPointF(795, 598) << QRect(760, 575, 40, 25);
    QTest::newRow("top-right at the top") << int(VisorModel::TopRight) << QPointF(300, 3) << QRect(300, 0, 500, 25);
    QTest::newRow("top-left at the left") << int(VisorModel::TopLeft) << QPointF(10, 300) << QRect(0, 0, 40, 300);
    QTest::newRow("bottom-left at the bottom")
        << int(VisorModel::BottomLeft) << QPointF(300, 590) << QRect(0, 575, 300, 25);
}

void ModelsTest::visorKeepsRoomForButtons()
{
    QFETCH(int, corner);
    QFETCH(QPointF, at);
    QFETCH(QRect, sheet);
    VisorModel m = visorOf();
    m.corner = corner;
    m.inner = at;
    QCOMPARE(m.layout().sheet, sheet);
    // Only the corner on show is held back; the stored one keeps its place
    // until the next press.
    QCOMPARE(m.inner, at);
    m.press(QPointF());
    // The stored corner is taken from the sheet on show: its left edge, or its width when it
    // starts at the area's left side, and the same for the height. The top-left row gives (40,
    // 300), the bottom-right row (760, 575).
    QCOMPARE(m.inner, QPointF(sheet.left() == 0 ? sheet.width() : sheet.left(),
                              sheet.top() == 0 ? sheet.height() : sheet.top()));
}

void ModelsTest::visorFollowsPictureRect()
{
    VisorModel m = visorOf();
    const QRect stage(0, 0, 800, 700);
    m.updateVisionRect(QRect(0, 0, 800, 600), stage);
    // The same rectangle again, the start used in the spotlight's test, so that the next one is a
    // real change.
    m.updateVisionRect(QRect(0, 0, 800, 600), stage);
    m.inner = QPointF(400, 300);
    m.release(); // relative corner (400, 300)
    const VisorModel::RectOutcome out = m.updateVisionRect(QRect(100, 0, 400, 300), stage);
    QVERIFY(out.changed);
    // The relative corner halves with the picture, to (200, 150), and the picture's new left edge
    // of 100 is added.
    QCOMPARE(m.inner, QPointF(300, 150));
    QVERIFY(!m.updateVisionRect(QRect(0, 0, 400, 0), stage).changed);
    QVERIFY(!m.zoom(0, true));
    QVERIFY(!m.zoom(3, false));
}

void ModelsTest::snapshotRegion_data()
{
    QTest::addColumn<QRectF>("picture");
    QTest::addColumn<bool>("adapt");
    QTest::addColumn<float>("ratio");
    QTest::addColumn<QRect>("region");
    // Position and size are rounded separately: 479.5 becomes 480, although rounding the bottom
    // edge instead would give 500 - 21 = 479.
    QTest::newRow("plain: the picture rectangle") << QRectF(10.4, 20.5, 640.6, 479.5) << false << 1.78f
                                                  << QRect(10, 21, 641, 480);
    // The width stays and the height grows to 1024 * 3 / 4 = 768 about the same middle: y 388 -
    // 384 = 4.
    QTest::newRow("4:3 picture in a wide rectangle") << QRectF(0, 100, 1024, 576) << true << 1.333f
                                                     << QRect(0, 4, 1024, 768);
    // The height stays and the width grows to 720 * 16 / 9 = 1280 about x 640. The ratio 1.78 only
    // selects the case; multiplying by it would give 1281.6.
    QTest::newRow("16:9 picture over a pillarboxed 4:3 view") << QRectF(160, 0, 960, 720) << true << 1.78f
                                                              << QRect(0, 0, 1280, 720);
    // 1.5 is neither of the two known ratios, so nothing is adapted even with adapt set.
    QTest::newRow("other ratios: the picture rectangle") << QRectF(0, 0, 800, 600) << true << 1.5f
                                                         << QRect(0, 0, 800, 600);
    // An empty picture must give an empty region instead of one computed from zero sizes.
    QTest::newRow("no picture yet") << QRectF() << true << 1.78f << QRect();
}

void ModelsTest::snapshotRegion()
{
    QFETCH(QRectF, picture);
    QFETCH(bool, adapt);
    QFETCH(float, ratio);
    QFETCH(QRect, region);
    QCOMPARE(OverlayGeometry::snapshotRegion(picture, adapt, ratio), region);
}

// The models need no event loop, so the tests run without an application object.
QTEST_APPLESS_MAIN(ModelsTest)
#include "tst_models.moc"
