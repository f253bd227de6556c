// What the surface shows and hands out: pictures of a busy page (strokes of
// every width and style with heads, highlighter over them, a line, filled
// shapes, a picture, a scaled and a moved stroke) compared with pictures
// rendered by the earlier drawing code (files/render-*.png), within an
// antialiasing tolerance; the canvas file of that page byte for byte as the
// earlier code wrote it (files/render-page.xml); and what the view puts on the
// screen equal to what it renders, through drawing, erasing, undo, selection,
// zoom and opacity changes.

#include "AnnotationImpl.h"
#include "CanvasFixture.h"
#include "FreehandGraphic.h"
#include "ImageCompare.h"

#include <QBackingStore>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cmath>

namespace {

AnnotationImpl* service()
{
    return static_cast<AnnotationImpl*>(acquireAnnotationImpl());
}

QString fixture(const QString& name)
{
    return QStringLiteral(FIXTURE_DIR "/") + name;
}

// A seeded wandering stroke of `points` points, 5 units apart.
QList<QPointF> walk(QRandomGenerator& random, QPointF at, int points)
{
    QList<QPointF> list{at};
    double heading = random.bounded(6.283);
    for (int i = 1; i < points; ++i) {
        heading += (random.generateDouble() - 0.5) * 0.9;
        at += QPointF(std::cos(heading), std::sin(heading)) * 5.0;
        list << at;
    }
    return list;
}

// The busy page, drawn through the service's tools as a teacher would.
void drawPage(AnnotationImpl* s, QWidget* surface, const QString& picturePath)
{
    auto* view = static_cast<CanvasView*>(surface);
    Pointer pointer(view);
    QRandomGenerator random(7013);
    struct Pen
    {
        unsigned width;
        QColor colour;
        AnnotationIntf::STYLE style;
    };
    const Pen pens[] = {
        {2, Qt::black, AnnotationIntf::StylePlain},      {4, Qt::red, AnnotationIntf::StylePlain},
        {8, QColor(0, 0, 255, 128), AnnotationIntf::StylePlain}, {16, Qt::darkGreen, AnnotationIntf::StyleArrow},
        {6, Qt::magenta, AnnotationIntf::StyleDotted},   {10, QColor(200, 120, 0), AnnotationIntf::StyleDoubleArrow},
    };
    s->switchToFreehand();
    for (int i = 0; i < 12; ++i) {
        const Pen& pen = pens[i % 6];
        s->setFreehandWidth(pen.width);
        s->setFreehandColor(pen.colour);
        s->setFreehandStyle(pen.style);
        s->switchToFreehand();
        pointer.drag(walk(random, QPointF(60 + random.bounded(680), 60 + random.bounded(480)), 30 + 10 * i));
    }
    s->setFreehandStyle(AnnotationIntf::StylePlain);

    s->setHighlighterWidth(24);
    s->setHighlighterColor(Qt::yellow);
    s->switchToHighlighter();
    pointer.drag(walk(random, QPointF(100, 300), 80));
    pointer.drag(walk(random, QPointF(400, 200), 80));

    s->setLineWidth(6);
    s->setLineColor(Qt::blue);
    s->setLineStyle(AnnotationIntf::StyleDoubleArrow);
    s->switchToLine();
    pointer.drag({QPointF(30, 560), QPointF(300, 480), QPointF(420, 420)});

    s->setShape(AnnotationIntf::ShapeRectangle);
    s->setShapeWidth(4);
    s->setShapeColor(Qt::darkRed);
    s->setShapeFillColor(QColor(0, 160, 160, 100));
    s->switchToShapeCreator();
    pointer.drag({QPointF(500, 60), QPointF(600, 100), QPointF(700, 180)});
    s->setShape(AnnotationIntf::ShapeOval);
    pointer.drag({QPointF(520, 380), QPointF(600, 420), QPointF(760, 560)});

    s->insertImage(picturePath);

    // A stroke made larger, and one dragged aside with the select tool.
    s->switchToFreehand();
    s->setFreehandWidth(5);
    s->setFreehandColor(Qt::darkCyan);
    pointer.drag(walk(random, QPointF(300, 150), 60));
    for (QGraphicsItem* item : view->scene()->items()) {
        if (auto* stroke = dynamic_cast<FreehandGraphic*>(item)) {
            stroke->setScaleRatio(1.5);
            break;
        }
    }
    s->setFreehandColor(Qt::black);
    const QList<QPointF> moved = walk(random, QPointF(200, 450), 60);
    pointer.drag(moved);
    s->switchToSelect();
    const QPointF grip = moved.at(30);
    pointer.press(grip);
    pointer.move(grip + QPointF(20, -15));
    pointer.move(grip + QPointF(40, -30));
    pointer.release(grip + QPointF(40, -30));
    view->scene()->clearSelection();
    s->switchToNone();
}

QImage renderSurface(QWidget* surface)
{
    auto* view = static_cast<CanvasView*>(surface);
    QImage image(view->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    view->render(&painter, QRectF(image.rect()), view->viewport()->rect(), Qt::KeepAspectRatio);
    return image;
}

QImage renderScene(QWidget* surface)
{
    auto* view = static_cast<CanvasView*>(surface);
    QImage image(view->scene()->sceneRect().size().toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    view->scene()->render(&painter);
    return image;
}

// What a render of the view gives with the view's own render hints, as its
// paint event uses them.
QImage renderLikeScreen(QWidget* surface)
{
    auto* view = static_cast<CanvasView*>(surface);
    QImage image(view->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(view->renderHints());
    view->render(&painter, QRectF(image.rect()), view->viewport()->rect(), Qt::KeepAspectRatio);
    return image;
}

// Delivers the posted events: the viewport paints what was updated.
void paintPending()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// A render of the view as the screen composes it, over the window's
// background (the viewport fills none of its own).
QImage renderOverWindow(QWidget* surface)
{
    QImage image(static_cast<CanvasView*>(surface)->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(surface->palette().color(QPalette::Window));
    QPainter painter(&image);
    painter.drawImage(0, 0, renderLikeScreen(surface));
    return image;
}

// What the window's paints have left on the screen where the viewport is: the
// areas each paint was asked for, not a paint of the whole viewport.
QImage flushedToScreen(QWidget* surface)
{
    auto* view = static_cast<CanvasView*>(surface);
    paintPending();
    const auto* screen = dynamic_cast<const QImage*>(view->window()->backingStore()->paintDevice());
    if (!screen)
        return {};
    const QRect port(view->viewport()->mapTo(view->window(), QPoint(0, 0)), view->viewport()->size());
    return screen->copy(port).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// What the viewport shows, through its own paint event.
QImage onScreen(QWidget* surface)
{
    auto* view = static_cast<CanvasView*>(surface);
    QCoreApplication::processEvents();
    return view->viewport()->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

class TestRendering : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void sameAsEarlierCode_data();
    void sameAsEarlierCode();
    void sameFile();
    void screenFollowsChanges_data();
    void screenFollowsChanges();
    void screenShowsStrokeAsDrawn_data();
    void screenShowsStrokeAsDrawn();

private:
    QImage picture(const QString& which);

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_picturePath;
    QWidget* m_surface = nullptr;
};

void TestRendering::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QImage tile(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < tile.height(); ++y)
        for (int x = 0; x < tile.width(); ++x)
            tile.setPixel(x, y, qRgb(x * 4, y * 5, 128));
    m_picturePath = m_dir->filePath(QStringLiteral("tile.png"));
    QVERIFY(tile.save(m_picturePath));
    AnnotationImpl* s = service();
    m_surface = s->allocateCanvasWidget(QSize(800, 600), nullptr, 0, false);
    m_surface->show();
    drawPage(s, m_surface, m_picturePath);
}

void TestRendering::cleanup()
{
    service()->releaseCanvasWidget(m_surface);
    m_surface = nullptr;
    service()->release();
}

QImage TestRendering::picture(const QString& which)
{
    AnnotationImpl* s = service();
    auto* view = static_cast<CanvasView*>(m_surface);
    if (which == QLatin1String("snapshot"))
        return s->snapshot(m_surface);
    if (which == QLatin1String("scene"))
        return renderScene(m_surface);
    if (which == QLatin1String("turned")) {
        view->helperTransform(1.5, 30, true);
        return renderSurface(m_surface);
    }
    if (which == QLatin1String("dimmed")) {
        s->setCanvasOpacity(m_surface, 90);
        return renderSurface(m_surface);
    }
    return {};
}

void TestRendering::sameAsEarlierCode_data()
{
    QTest::addColumn<QString>("which");
    QTest::newRow("the service's snapshot") << QStringLiteral("snapshot");
    QTest::newRow("the whole scene") << QStringLiteral("scene");
    QTest::newRow("zoomed, turned and mirrored") << QStringLiteral("turned");
    QTest::newRow("dimmed") << QStringLiteral("dimmed");
}

void TestRendering::sameAsEarlierCode()
{
    QFETCH(QString, which);
    const QImage actual = picture(which);
    const QString name = QStringLiteral("render-%1.png").arg(which);
    const QImage expected(fixture(name));
    QVERIFY2(!expected.isNull(), qPrintable(name));
    const ImageCompare::Result r = ImageCompare::withinAntialiasing(actual, expected);
    if (!r.equal)
        actual.save(m_dir->filePath(name));
    QVERIFY2(r.equal, qPrintable(QStringLiteral("%1: %2 (%3 pixels differ)").arg(name, r.firstFault).arg(r.differing)));
}

void TestRendering::sameFile()
{
    const QString path = m_dir->filePath(QStringLiteral("page.xml"));
    QVERIFY(service()->saveFile(*m_surface, path));
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QFile earlier(fixture(QStringLiteral("render-page.xml")));
    QVERIFY(earlier.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), earlier.readAll());
}

void TestRendering::screenFollowsChanges_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("a stroke drawn over others") << QStringLiteral("draw");
    QTest::newRow("a stroke half drawn") << QStringLiteral("drawing");
    QTest::newRow("a stroke drawn under a raised one") << QStringLiteral("under");
    QTest::newRow("an opaque stroke drawn over others") << QStringLiteral("draw opaque");
    QTest::newRow("an opaque stroke half drawn") << QStringLiteral("drawing opaque");
    QTest::newRow("an opaque stroke drawn under a raised one") << QStringLiteral("under opaque");
    QTest::newRow("strokes erased") << QStringLiteral("erase");
    QTest::newRow("strokes erased right after they were drawn") << QStringLiteral("erase after drawing");
    QTest::newRow("erasing undone") << QStringLiteral("undo erase");
    QTest::newRow("a stroke undone and redone") << QStringLiteral("undo redo");
    QTest::newRow("a stroke selected") << QStringLiteral("select");
    QTest::newRow("a selected stroke recoloured") << QStringLiteral("recolour");
    QTest::newRow("a stroke dragged aside") << QStringLiteral("move");
    QTest::newRow("zoomed, turned and mirrored") << QStringLiteral("turn");
    QTest::newRow("dimmed") << QStringLiteral("dim");
    QTest::newRow("everything cleared") << QStringLiteral("clear");
}

// The screen is painted from what the view kept of earlier paints; after each
// change it must show exactly what a fresh render of the view shows.
void TestRendering::screenFollowsChanges()
{
    QFETCH(QString, change);
    AnnotationImpl* s = service();
    auto* view = static_cast<CanvasView*>(m_surface);
    Pointer pointer(view);
    onScreen(m_surface); // the view has painted everything once
    QRandomGenerator random(99);
    const QList<QPointF> across = walk(random, QPointF(120, 320), 120);
    if (change.startsWith(QLatin1String("under"))) {
        // Raised above every stacking value handed out so far: a stroke
        // drawn across it afterwards goes beneath it.
        QGraphicsItem* raised = nullptr;
        for (const QPointF& p : across) {
            const QList<QGraphicsItem*> hit = view->scene()->items(p);
            if (!hit.isEmpty()) {
                raised = hit.first();
                break;
            }
        }
        QVERIFY(raised);
        raised->setZValue(1e6);
        onScreen(m_surface);
    }
    if (change.startsWith(QLatin1String("draw")) || change.startsWith(QLatin1String("under"))) {
        // A translucent pen is painted over the view's raster at every
        // repaint, an opaque one into it piece by piece.
        s->setFreehandColor(change.endsWith(QLatin1String("opaque")) ? QColor(200, 0, 0) : QColor(255, 0, 0, 160));
        s->setFreehandWidth(7);
        s->switchToFreehand();
        if (change == QLatin1String("draw") || change == QLatin1String("under")) {
            pointer.drag(across);
        } else {
            // Shown every few points, as while a teacher draws; half drawn,
            // or to its end.
            const bool half = change.startsWith(QLatin1String("drawing"));
            pointer.press(across.first());
            for (int i = 1; i < (half ? 60 : across.size()); ++i) {
                pointer.move(across.at(i));
                if (i % 4 == 0)
                    onScreen(m_surface);
            }
            if (!half)
                pointer.release(across.last());
        }
    } else if (change.startsWith(QLatin1String("undo"))) {
        if (change == QLatin1String("undo erase")) {
            s->switchToEraser();
            pointer.drag({QPointF(50, 300), QPointF(400, 310), QPointF(750, 320)});
            onScreen(m_surface);
            s->undo();
        } else {
            s->undo();
            onScreen(m_surface);
            s->redo();
        }
    } else if (change == QLatin1String("erase")) {
        s->switchToEraser();
        pointer.press(QPointF(50, 300));
        for (int x = 60; x <= 750; x += 10) {
            pointer.move(QPointF(x, 300 + (x % 40)));
            onScreen(m_surface);
        }
        pointer.release(QPointF(750, 300));
    } else if (change == QLatin1String("erase after drawing")) {
        // Opaque strokes shown every few points while drawn go into the
        // view's raster piece by piece and keep their pixels from there at
        // once; erased with no pause, the places they leave are drawn again
        // from those.
        s->setFreehandWidth(9);
        const qsizetype kept = view->stampCount();
        const qsizetype erasedBefore = view->scene()->items().size() + 4;
        for (int k = 0; k < 4; ++k) {
            s->setFreehandColor(QColor::fromHsv(k * 80, 255, 200));
            s->switchToFreehand();
            const QList<QPointF> stroke = walk(random, QPointF(150 + 150 * k, 250 + 30 * k), 80);
            // Painted as the screen asks for it: only where the stroke grew.
            pointer.press(stroke.first());
            for (int i = 1; i < stroke.size(); ++i) {
                pointer.move(stroke.at(i));
                if (i % 4 == 0)
                    paintPending();
            }
            pointer.release(stroke.last());
            paintPending();
        }
        QCOMPARE(view->stampCount(), kept + 4);
        s->switchToEraser();
        pointer.press(QPointF(50, 300));
        for (int x = 60; x <= 750; x += 10) {
            pointer.move(QPointF(x, 260 + (x % 80)));
            paintPending();
        }
        pointer.release(QPointF(750, 300));
        QCOMPARE(view->stampCount(), kept + 4 - qsizetype(erasedBefore - view->scene()->items().size()));
    } else if (change == QLatin1String("select") || change == QLatin1String("recolour")
               || change == QLatin1String("move")) {
        s->setFreehandColor(Qt::darkBlue);
        s->switchToFreehand();
        pointer.drag(across);
        s->switchToSelect();
        const QPointF grip = across.at(60);
        if (change == QLatin1String("move")) {
            pointer.press(grip);
            for (int i = 1; i <= 6; ++i) {
                pointer.move(grip + QPointF(12 * i, 9 * i));
                onScreen(m_surface);
            }
            pointer.release(grip + QPointF(72, 54));
        } else {
            pointer.click(grip);
            QCOMPARE(view->scene()->selectedItems().size(), 1);
            if (change == QLatin1String("recolour")) {
                onScreen(m_surface);
                s->setFreehandColor(Qt::green);
            }
        }
    } else if (change == QLatin1String("turn")) {
        view->helperTransform(1.5, 30, true);
    } else if (change == QLatin1String("dim")) {
        s->setCanvasOpacity(m_surface, 90);
    } else if (change == QLatin1String("clear")) {
        s->clearAll(m_surface, false, false);
    }
    const QImage shown = onScreen(m_surface);
    const QImage rendered = renderLikeScreen(m_surface);
    const ImageCompare::Result r = ImageCompare::withinAntialiasing(shown, rendered);
    if (!r.equal) {
        shown.save(m_dir->filePath(QStringLiteral("shown.png")));
        rendered.save(m_dir->filePath(QStringLiteral("rendered.png")));
    }
    QVERIFY2(r.equal, qPrintable(QStringLiteral("%1 (%2 pixels differ)").arg(r.firstFault).arg(r.differing)));
}

void TestRendering::screenShowsStrokeAsDrawn_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("paintedBetween");
    QTest::newRow("opaque, into the view's raster") << QColor(200, 0, 0) << int(AnnotationIntf::StylePlain) << false;
    QTest::newRow("translucent, over it") << QColor(255, 0, 0, 160) << int(AnnotationIntf::StylePlain) << false;
    QTest::newRow("with heads") << QColor(0, 0, 200) << int(AnnotationIntf::StyleDoubleArrow) << false;
    QTest::newRow("painted at once between moves") << QColor(200, 0, 0) << int(AnnotationIntf::StylePlain) << true;
}

// While a stroke is drawn the viewport repaints only the areas asked for;
// shown every few points and at its end, the screen holds what a render does.
// An opaque pen goes into the view's raster from its own coverage, whose edge
// differs from a painter's where the stroke crosses others by a few dozen
// levels: the slack lets those pass, not a segment left unpainted (its core
// pixels differ by the whole pen colour).
void TestRendering::screenShowsStrokeAsDrawn()
{
    constexpr int EdgeSlack = 48;
    QFETCH(QColor, colour);
    QFETCH(int, style);
    QFETCH(bool, paintedBetween);
    AnnotationImpl* s = service();
    auto* view = static_cast<CanvasView*>(m_surface);
    Pointer pointer(view);
    const QImage before = flushedToScreen(m_surface);
    QVERIFY2(!before.isNull(), "no raster backing store");
    QVERIFY(ImageCompare::withinAntialiasing(before, renderOverWindow(m_surface)).equal);

    s->setFreehandColor(colour);
    s->setFreehandWidth(7);
    s->setFreehandStyle(AnnotationIntf::STYLE(style));
    s->switchToFreehand();
    QRandomGenerator random(31);
    const QList<QPointF> stroke = walk(random, QPointF(400, 300), 120);
    pointer.press(stroke.first());
    for (int i = 1; i < stroke.size(); ++i) {
        pointer.move(stroke.at(i));
        if (paintedBetween && i % 5 == 2)
            view->viewport()->repaint(QRect(0, 0, 4, 4));
        if (i % 4 == 0) {
            const QImage shown = flushedToScreen(m_surface);
            const ImageCompare::Result r = ImageCompare::withinAntialiasing(shown, renderOverWindow(m_surface), EdgeSlack);
            QVERIFY2(r.equal, qPrintable(QStringLiteral("after point %1: %2 (%3 pixels differ)")
                                             .arg(i)
                                             .arg(r.firstFault)
                                             .arg(r.differing)));
        }
    }
    pointer.release(stroke.last());
    const QImage shown = flushedToScreen(m_surface);
    const ImageCompare::Result r = ImageCompare::withinAntialiasing(shown, renderOverWindow(m_surface), EdgeSlack);
    if (!r.equal)
        shown.save(m_dir->filePath(QStringLiteral("shown.png")));
    QVERIFY2(r.equal, qPrintable(QStringLiteral("finished: %1 (%2 pixels differ)").arg(r.firstFault).arg(r.differing)));
}

QTEST_MAIN(TestRendering)
#include "tst_rendering.moc"
