// The annotation service: one instance, the undo/redo receiver, per-tool pens
// and styles, shape mapping, snapshots, clearing and surface checks.

#include "AnnotationImpl.h"
#include "CanvasFixture.h"
#include "FreehandGraphic.h"
#include "ModulePattern.h"
#include "UpdateAnnoStateIntf.h"

#include <QSignalSpy>

namespace {

// Logs each call as text in order, so a test can compare both the values and their sequence:
// enableUndo(true) is kept as "undo 1", enableRedo(false) as "redo 0".
class Receiver : public QObject, public UpdateAnnoStateIntf
{
public:
    void enableUndo(bool on) override { calls << QStringLiteral("undo %1").arg(on); }
    void enableRedo(bool on) override { calls << QStringLiteral("redo %1").arg(on); }
    QStringList calls;
};

// May be called as often as needed within a test: acquiring again gives the same instance and adds
// no use to balance with a release. The downcast is unchecked and holds only while the acquired
// object is an AnnotationImpl; it gives the tests editor(), which they use to look behind the
// interface.
AnnotationImpl* service()
{
    return static_cast<AnnotationImpl*>(acquireAnnotationImpl());
}

// Drags through eight points, each 6 right and 2 down from the last, so a stroke from (20, 20)
// ends at (62, 34). The surface must be a QGraphicsView, as the cast is unchecked, and callers
// switch to the freehand tool and show the surface first.
void drawStroke(QWidget* surface, QPointF from)
{
    Pointer pointer(static_cast<QGraphicsView*>(surface));
    QList<QPointF> points;
    for (int i = 0; i < 8; ++i)
        points << from + QPointF(6 * i, 2 * i);
    pointer.drag(points);
}

} // namespace

// The tests share one service per process and change its pens, styles and surfaces, so none may
// rely on what another left behind. Slots ending in _data supply the rows for the slot of the same
// name.
class TestService : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void oneInstance();
    void receiver();
    void styles_data();
    void styles();
    void shapes_data();
    void shapes();
    void toolPens();
    void surfaces();
    void snapshots();
    void clearing();
    void strangers();
};

// Qt Test runs this after each test function and each data row, also when a check failed and
// returned early, so changed settings don't reach the next one.
void TestService::cleanup()
{
    // A fresh service for every test.
    service()->release();
}

void TestService::oneInstance()
{
    AnnotationIntf* a = acquireAnnotationImpl();
    AnnotationIntf* b = acquireAnnotationImpl();
    QCOMPARE(a, b);
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's arguments. Two acquires still count as one use.
    QCOMPARE((ModuleInstance<AnnotationImpl, ModuleCounting::Uncounted>::useCount()), 1);
    QCOMPARE(a->getFreehandColor(), QColor(Qt::red));
    QCOMPARE(a->getFreehandWidth(), 4u);
    QCOMPARE(a->getFontColor(), QColor(Qt::red));
    QCOMPARE(a->getShape(), AnnotationIntf::ShapeRectangle);
    QVERIFY(!a->getShapeFillColor().isValid());
}

void TestService::receiver()
{
    AnnotationImpl* s = service();
    auto* r = new Receiver;
    s->setStateUpdater(r);
    // Registering reports the present state at once, undo before redo, without waiting for the
    // stack to change.
    QCOMPARE(r->calls, (QStringList{"undo 0", "redo 0"}));
    QWidget* surface = s->allocateCanvasWidget(QSize(400, 300), nullptr, 0, false);
    surface->show();
    s->switchToFreehand();
    // Drops what was logged while registering and setting up, so that the checks below see only
    // calls caused by the stroke.
    r->calls.clear();
    drawStroke(surface, {20, 20});
    // The stack may repeat an unchanged state; what counts is the last one.
    QVERIFY2(r->calls.contains("undo 1") && !r->calls.contains("redo 1"), qPrintable(r->calls.join(", ")));
    r->calls.clear();
    s->undo();
    QVERIFY2(r->calls.contains("undo 0") && r->calls.contains("redo 1"), qPrintable(r->calls.join(", ")));
    // A receiver destroyed without unregistering is not called again.
    delete r;
    // The undo above left a stroke to redo, so this changes the stack's state; a service still
    // holding the deleted receiver would call into freed memory here.
    s->redo();
    s->setStateUpdater(nullptr);
    s->releaseCanvasWidget(surface);
}

// Enum values travel as int so that a row can hold one outside the enum. Style 3 expects anchor 4
// at both ends, style 1 only at the end; style 7 must read back as 7 although it draws like style
// 0.
void TestService::styles_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("penStyle");
    QTest::addColumn<int>("startAnchor");
    QTest::addColumn<int>("endAnchor");
    QTest::newRow("plain") << 0 << int(Qt::SolidLine) << 0 << 0;
    QTest::newRow("arrow") << 1 << int(Qt::SolidLine) << 0 << 4;
    QTest::newRow("dotted is a dash line") << 2 << int(Qt::DashLine) << 0 << 0;
    QTest::newRow("double arrow") << 3 << int(Qt::SolidLine) << 4 << 4;
    QTest::newRow("unknown is kept, plain") << 7 << int(Qt::SolidLine) << 0 << 0;
}

void TestService::styles()
{
    QFETCH(int, style);
    QFETCH(int, penStyle);
    QFETCH(int, startAnchor);
    QFETCH(int, endAnchor);
    AnnotationImpl* s = service();
    s->setLineStyle(AnnotationIntf::STYLE(style));
    QCOMPARE(int(s->getLineStyle()), style);
    QCOMPARE(int(s->editor()->currentPen().style()), penStyle);
    QCOMPARE(int(s->editor()->startAnchor()), startAnchor);
    QCOMPARE(int(s->editor()->endAnchor()), endAnchor);
    // The pen and anchors were checked for the line style only; for the highlighter and freehand
    // just the stored value is read back.
    s->setHighlighterStyle(AnnotationIntf::STYLE(style));
    QCOMPARE(int(s->getHighlighterStyle()), style);
    s->setFreehandStyle(AnnotationIntf::STYLE(style));
    QCOMPARE(int(s->getFreehandStyle()), style);
    // The shape tool makes the line style plain again.
    s->switchToShapeCreator();
    QCOMPARE(s->getLineStyle(), AnnotationIntf::StylePlain);
    QCOMPARE(s->editor()->endAnchor(), BaseGraphic::NoAnchor);
}

// Circle and oval share template 1 and differ only in the free aspect ratio, so readBack has to
// tell them apart: 0 when fixed, 1 when free. Unlike an unknown line style, shape 9 isn't kept but
// reads back as 1.
void TestService::shapes_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<int>("shapeTemplate");
    QTest::addColumn<bool>("free");
    QTest::addColumn<int>("readBack");
    QTest::newRow("circle") << 0 << 1 << false << 0;
    QTest::newRow("oval") << 1 << 1 << true << 1;
    QTest::newRow("rectangle") << 2 << 0 << true << 2;
    QTest::newRow("triangle") << 3 << 5 << true << 3;
    QTest::newRow("out of range is an oval") << 9 << 1 << true << 1;
}

void TestService::shapes()
{
    QFETCH(int, shape);
    QFETCH(int, shapeTemplate);
    QFETCH(bool, free);
    QFETCH(int, readBack);
    AnnotationImpl* s = service();
    s->setShape(AnnotationIntf::SHAPE(shape));
    QCOMPARE(int(s->editor()->currentShape()), shapeTemplate);
    QCOMPARE(s->editor()->isFreeAspectRatio(), free);
    QCOMPARE(int(s->getShape()), readBack);
}

void TestService::toolPens()
{
    AnnotationImpl* s = service();
    s->switchToLine();
    // A setter writes its own tool's stored value and also the editor's current pen, whichever
    // tool is active. With the line tool on, the pen becomes 12 while the stored line width stays
    // 4; switching to the line tool again loads that 4 back.
    s->setFreehandWidth(12);
    QCOMPARE(s->editor()->currentPen().width(), 12);
    QCOMPARE(s->getLineWidth(), 4u);
    QCOMPARE(s->getFreehandWidth(), 12u);
    s->switchToLine();
    QCOMPARE(s->editor()->currentPen().width(), 4);

    s->switchToFreehand();
    // The same holds for colour: the font's blue reaches the pen in use, the stored freehand
    // colour stays red, and choosing freehand again restores it.
    s->setFontColor(Qt::blue);
    QCOMPARE(s->editor()->currentPen().color(), QColor(Qt::blue));
    QCOMPARE(s->getFreehandColor(), QColor(Qt::red));
    QCOMPARE(s->getFontColor(), QColor(Qt::blue));
    s->switchToFreehand();
    QCOMPARE(s->editor()->currentPen().color(), QColor(Qt::red));

    s->setHighlighterColor(Qt::yellow);
    s->setHighlighterWidth(20);
    s->setShapeColor(Qt::green);
    s->setShapeWidth(3);
    s->setShapeFillColor(Qt::gray);
    QCOMPARE(s->getHighlighterColor(), QColor(Qt::yellow));
    QCOMPARE(s->getHighlighterWidth(), 20u);
    QCOMPARE(s->getShapeColor(), QColor(Qt::green));
    QCOMPARE(s->getShapeWidth(), 3u);
    QCOMPARE(s->getShapeFillColor(), QColor(Qt::gray));
    // An invalid colour is how "no fill" is expressed, so it must be stored as it is and not
    // replaced by a default.
    s->setShapeFillColor(QColor());
    QVERIFY(!s->getShapeFillColor().isValid());
    s->switchToText();
    QCOMPARE(s->editor()->currentPen().color(), QColor(Qt::blue));
    s->setFontBold(true);
    QCOMPARE(s->getFont().weight(), QFont::Bold);
}

void TestService::surfaces()
{
    AnnotationImpl* s = service();
    QWidget host;
    // The third argument is 300 here, while the opacity reads back as 255, the most an 8-bit alpha
    // can hold.
    QWidget* surface = s->allocateCanvasWidget(QSize(800, 600), &host, 300, true);
    QVERIFY(surface);
    QCOMPARE(surface->parentWidget(), &host);
    QCOMPARE(s->getCanvasOpacity(surface), 255);
    QCOMPARE(surface->size(), QSize(800, 600));
    QCOMPARE(surface->focusPolicy(), Qt::NoFocus);
    QVERIFY(!surface->acceptDrops());
    QCOMPARE(static_cast<CanvasView*>(surface)->scene()->sceneRect(), QRectF(0, 0, 800, 600));
    // Allocating a surface also makes it the editor's current view, with no tool active until one
    // is chosen.
    QCOMPARE(s->editor()->view(), surface);
    QVERIFY(!s->editor()->activeTool());
    QVERIFY(s->isCanvasEmpty(*surface));
    s->setCanvasSize(surface, 640, 480);
    QCOMPARE(static_cast<CanvasView*>(surface)->scene()->sceneRect(), QRectF(0, 0, 640, 480));
    s->setCanvasOpacity(surface, 80);
    QCOMPARE(s->getCanvasOpacity(surface), 80);
    s->rotateCanvas(surface, 90);
    QCOMPARE(s->getCanvasRotation(surface), 0.0); // not following yet
    s->mirrorCanvas(surface, true);
    QVERIFY(!s->getCanvasMirror(surface));
    s->scaleCanvas(surface, 2.0);
    QCOMPARE(s->getCanvasScale(surface), static_cast<CanvasView*>(surface)->zoom());
    s->releaseCanvasWidget(surface);
    // Checked without running the event loop, so the view must have left its parent by the time
    // the release returns.
    QVERIFY(host.findChildren<CanvasView*>().isEmpty());
    s->releaseCanvasWidget(nullptr);
}

void TestService::snapshots()
{
    AnnotationImpl* s = service();
    QWidget* zero = s->allocateCanvasWidget(QSize(0, 300), nullptr, 0, false);
    // One zero dimension is enough to give a null image instead of an empty raster.
    QVERIFY(s->snapshot(zero).isNull());
    QWidget* surface = s->allocateCanvasWidget(QSize(320, 240), nullptr, 0, false);
    const QImage empty = s->snapshot(surface);
    QCOMPARE(empty.size(), QSize(320, 240));
    QCOMPARE(empty.format(), QImage::Format_ARGB32_Premultiplied);
    // Both loop conditions test the flag, so the scan ends at the first pixel that isn't fully
    // zero.
    bool transparent = true;
    for (int y = 0; y < empty.height() && transparent; ++y)
        for (int x = 0; x < empty.width() && transparent; ++x)
            transparent = empty.pixel(x, y) == 0;
    QVERIFY(transparent);

    surface->show();
    s->switchToFreehand();
    drawStroke(surface, {50, 50});
    const QImage drawn = s->snapshot(surface);
    // (50, 50) is the point where the stroke starts, so the pen must have covered it.
    QVERIFY(qAlpha(drawn.pixel(50, 50)) > 0);
    QVERIFY(!s->isCanvasEmpty(*surface));
    s->releaseCanvasWidget(zero);
    s->releaseCanvasWidget(surface);
}

void TestService::clearing()
{
    AnnotationImpl* s = service();
    QWidget* a = s->allocateCanvasWidget(QSize(320, 240), nullptr, 0, false);
    QWidget* b = s->allocateCanvasWidget(QSize(320, 240), nullptr, 0, false);
    a->show();
    b->show();
    s->switchToFreehand();
    // Surface b was allocated last and is therefore the current one; a has to be made active
    // before it is drawn on.
    drawStroke(b, {20, 20});
    s->setActiveCanvasWidget(a);
    drawStroke(a, {20, 20});
    QUndoStack* stack = s->editor()->getUndoStack();

    s->clearAll(nullptr, false, false);
    QVERIFY(s->isCanvasEmpty(*a) && s->isCanvasEmpty(*b));
    // Two strokes and one clear: clearing both surfaces is a single command, so the one undo below
    // brings back both strokes.
    QCOMPARE(stack->count(), 3);
    s->undo();
    QVERIFY(!s->isCanvasEmpty(*a) && !s->isCanvasEmpty(*b));

    static_cast<CanvasView*>(b)->setAngle(30);
    // With both flags set the clear empties the undo stack instead of adding to it, and also ends
    // the view's transform following.
    s->clearAll(b, true, true);
    QVERIFY(s->isCanvasEmpty(*b));
    QCOMPARE(stack->count(), 0);
    QVERIFY(!static_cast<CanvasView*>(b)->isSyncTransform());

    s->clearAll(true, false); // the current surface, a
    QVERIFY(s->isCanvasEmpty(*a));
    // Surface a still held its restored stroke and the stack was empty before, so this shows that
    // the clear added no undoable command.
    QVERIFY(!stack->canUndo());
    // Delivers pending deleteLater() calls now, while both surfaces still exist, as no event loop
    // runs here to do it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    s->releaseCanvasWidget(a);
    s->releaseCanvasWidget(b);
}

// Two kinds of widget the service didn't allocate: a plain one, and a CanvasView that has the
// right type but isn't registered. Queries answer with neutral values (opacity 0, scale 1.0,
// rotation 0, not mirrored, empty) and actions leave the real surface current.
void TestService::strangers()
{
    AnnotationImpl* s = service();
    QWidget* surface = s->allocateCanvasWidget(QSize(320, 240), nullptr, 0, false);
    QWidget stranger;
    CanvasView foreign(0, CanvasView::Transparent);
    QVERIFY(s->snapshot(&stranger).isNull());
    QVERIFY(s->snapshot(&foreign).isNull());
    s->setActiveCanvasWidget(&foreign);
    QCOMPARE(s->editor()->view(), surface);
    // Both widgets live on the stack, so deleting either here would destroy it a second time at
    // the end of the scope.
    s->releaseCanvasWidget(&stranger); // not ours: left alone
    s->releaseCanvasWidget(&foreign);
    QCOMPARE(s->getCanvasOpacity(&stranger), 0);
    QCOMPARE(s->getCanvasScale(&stranger), 1.0);
    QCOMPARE(s->getCanvasRotation(&stranger), 0.0);
    QVERIFY(!s->getCanvasMirror(&stranger));
    QVERIFY(s->isCanvasEmpty(stranger));
    QVERIFY(!s->openFile(stranger, QStringLiteral("/nonexistent")));
    QVERIFY(!s->saveFile(stranger, QStringLiteral("/tmp/x.xml")));
    s->clearAll(&stranger, true, true);
    s->releaseCanvasWidget(surface);
}

// The tests create and show widgets, which need a full application object, so the guiless main
// wouldn't do.
QTEST_MAIN(TestService)
#include "tst_service.moc"
