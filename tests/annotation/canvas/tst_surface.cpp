// The drawing surface: view transform following the picture, opacity,
// first resize, key handling, stacking values and insertion spots, event relay.

#include "CanvasFixture.h"
#include "LineGraphic.h"

#include <QKeyEvent>
#include <QSignalSpy>

// Checks the transforms, brushes, scene rectangles and item states that CanvasView and Canvas end
// up with. Each slot builds its own objects, so the tests share no state. The transform tests
// depend on call order: an angle or mirroring set before enableSyncTransform(true) becomes the
// base, and what is set afterwards is measured against it. The last test works through a
// CanvasEditor and simulated clicks instead of calling the view directly.
class TestSurface : public QObject
{
    Q_OBJECT
private slots:
    void opacityClamp_data();
    void opacityClamp();
    void opacityNeedsTransparentFlag();
    void followingAngleAndMirror();
    void baseMirrorCancels();
    void doccamZoom();
    void resetKeepsBase();
    void firstResize();
    void fixedViewKeys();
    void stackingAndSpots();
    void relayAcceptedByTool();
};

void TestSurface::opacityClamp_data()
{
    QTest::addColumn<int>("given");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("brushStyle");
    QTest::newRow("below range") << -5 << 0 << int(Qt::NoBrush);
    QTest::newRow("above range") << 300 << 255 << int(Qt::SolidPattern);
    QTest::newRow("in range") << 100 << 100 << int(Qt::SolidPattern);
}

void TestSurface::opacityClamp()
{
    QFETCH(int, given);
    QFETCH(int, stored);
    QFETCH(int, brushStyle);
    CanvasView view(given, CanvasView::Transparent | CanvasView::Fixed);
    Canvas canvas;
    view.setCanvas(&canvas);
    QCOMPARE(view.canvasOpacity(), stored);
    QCOMPARE(int(canvas.backgroundBrush().style()), brushStyle);
    // At 0 the brush is NoBrush and its colour means nothing, so only the style is checked.
    if (stored)
        QCOMPARE(canvas.backgroundBrush().color(), QColor(0, 0, 0, stored));
}

void TestSurface::opacityNeedsTransparentFlag()
{
    CanvasView view(40, CanvasView::Fixed);
    Canvas canvas;
    view.setCanvas(&canvas);
    // Without the Transparent flag the setter changes nothing: the value stays 40 and the
    // background stays white.
    view.setCanvasOpacity(100);
    QCOMPARE(view.canvasOpacity(), 40);
    QCOMPARE(canvas.backgroundBrush().color(), QColor(Qt::white));

    CanvasView dimmed(0, CanvasView::Transparent);
    dimmed.setCanvas(&canvas);
    dimmed.setCanvasOpacity(120);
    QCOMPARE(canvas.backgroundBrush().color(), QColor(0, 0, 0, 120));
}

void TestSurface::followingAngleAndMirror()
{
    CanvasView view(0, CanvasView::Transparent | CanvasView::Fixed);
    Canvas canvas;
    view.setCanvas(&canvas);
    view.setAngle(90);
    QCOMPARE(view.transform(), QTransform());
    QCOMPARE(view.baseAngle(), 90.0);
    view.enableSyncTransform(true);
    view.setAngle(180);
    // The picture's 180 less the base of 90 leaves 90.
    QCOMPARE(view.angle(), 90.0);
    QCOMPARE(view.transform(), QTransform().rotate(90));
    // On its side the picture's mirroring flips the view upside down and the
    // rotation turns the other way.
    view.setMirror(true);
    QVERIFY(view.isMirrored());
    // The rotation takes (1, 0) to (0, -1) and the flip takes that to (0, 1), the same as
    // rotate(90) alone. But (0, 1) now ends at (1, 0) instead of (-1, 0), so the turned picture is
    // mirrored sideways on the screen.
    QCOMPARE(view.transform(), QTransform().scale(1, -1).rotate(-90));
}

void TestSurface::baseMirrorCancels()
{
    CanvasView view(0, CanvasView::Transparent);
    Canvas canvas;
    view.setCanvas(&canvas);
    view.setMirror(true);
    view.enableSyncTransform(true);
    view.setMirror(true);
    // Base and picture are both mirrored and cancel out; only a difference between the two mirrors
    // the view.
    QVERIFY(!view.isMirrored());
    view.setMirror(false);
    QVERIFY(view.isMirrored());
    QCOMPARE(view.transform(), QTransform().scale(-1, 1));
}

void TestSurface::doccamZoom()
{
    CanvasView view(0, CanvasView::Transparent);
    Canvas canvas;
    view.setCanvas(&canvas);
    view.enableSyncTransform(true);
    view.setDoccamZoom(2.0);
    QCOMPARE(view.zoom(), 2.0);
    // The factor is absolute: 3.0 after 2.0 gives 3, not 6. The 0.0 below is ignored, as it would
    // collapse the transform.
    view.setDoccamZoom(3.0);
    QCOMPARE(view.zoom(), 3.0);
    view.setDoccamZoom(0.0);
    QCOMPARE(view.zoom(), 3.0);
    QCOMPARE(view.transform(), QTransform().scale(3, 3));
}

void TestSurface::resetKeepsBase()
{
    CanvasView view(0, CanvasView::Transparent);
    Canvas canvas;
    view.setCanvas(&canvas);
    view.setAngle(90);
    view.enableSyncTransform(true);
    view.setAngle(180);
    view.setMirror(true);
    view.setDoccamZoom(2.0);
    view.resetCanvasTx();
    QCOMPARE(view.zoom(), 1.0);
    QCOMPARE(view.angle(), 0.0);
    QVERIFY(!view.isMirrored());
    QCOMPARE(view.transform(), QTransform());
    QCOMPARE(view.baseAngle(), 90.0);
    QVERIFY(view.isSyncTransform());
}

void TestSurface::firstResize()
{
    CanvasView view(0, CanvasView::Transparent | CanvasView::Fixed);
    view.setFrameShape(QFrame::NoFrame);
    Canvas canvas;
    view.setCanvas(&canvas);
    view.resize(800, 200);
    view.show();
    QTest::qWait(0);
    // The 800x200 size leaves the default rectangle alone; 800x600 is then adopted, and after that
    // a larger size no longer changes it.
    QCOMPARE(canvas.sceneRect(), QRectF(0, 0, 1024, 768));
    // The size is the viewport's: no frame and no scroll bars here.
    view.resize(800, 600);
    QTRY_COMPARE(canvas.sceneRect(), QRectF(0, 0, 800, 600));
    view.resize(1024, 768);
    // No change is expected, so there is nothing to poll for; one pass through the event loop
    // gives a wrong change the chance to show.
    QTest::qWait(0);
    QCOMPARE(canvas.sceneRect(), QRectF(0, 0, 800, 600));
}

void TestSurface::fixedViewKeys()
{
    CanvasView view(0, CanvasView::Transparent | CanvasView::Fixed);
    Canvas canvas;
    view.setCanvas(&canvas);
    QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    QApplication::sendEvent(&view, &left);
    // A new key event starts out accepted, so this shows that the view turned it down.
    QVERIFY(!left.isAccepted());
    QCOMPARE(view.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

void TestSurface::stackingAndSpots()
{
    Canvas canvas;
    QCOMPARE(canvas.zMaximum(), 0.0);
    // Asking raises the value for the next caller, so the order of these two checks matters.
    QCOMPARE(canvas.zMaximum(), 1.0);
    QList<QPoint> spots;
    for (int i = 0; i < 21; ++i)
        spots << canvas.insertionSpot();
    QCOMPARE(spots.first(), QPoint(0, 0));
    // Index 19 lies at 19 * 20 = 380 on both axes; the twenty-first call starts again at the
    // origin.
    QCOMPARE(spots.at(19), QPoint(380, 380));
    QCOMPARE(spots.at(20), QPoint(0, 0));
    QCOMPARE(canvas.sceneRect(), QRectF(0, 0, 1024, 768));
}

void TestSurface::relayAcceptedByTool()
{
    // With the freehand tool the press is taken by the tool: a selected item
    // under it stays selected and no new selection happens.
    CanvasEditor editor;
    Surface s(editor);
    auto* line = new LineGraphic;
    line->setPen(QPen(Qt::black, 10));
    line->setLine(QLineF(100, 100, 300, 100));
    s.canvas->addItem(line);
    editor.toolFreehand();
    Pointer pointer(s.view);
    pointer.click(QPointF(200, 100));
    QVERIFY(!line->isSelected());
    QCOMPARE(s.canvas->items().size(), 2);

    editor.toolSelect();
    // This point is still on the line but 80 units away from the first click, clear of whatever
    // that click drew.
    pointer.click(QPointF(280, 100));
    QVERIFY(line->isSelected());
}

QTEST_MAIN(TestSurface)
#include "tst_surface.moc"
