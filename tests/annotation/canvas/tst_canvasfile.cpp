// The canvas file: writing and reading through the service, the worked
// example through canvas-tool byte for byte, frame and data errors, and
// saving that never damages an existing file.

#include "AnnotationImpl.h"
#include "CanvasCodec.h"
#include "CanvasFixture.h"
#include "FreehandGraphic.h"
#include "HiliterGraphic.h"
#include "LineGraphic.h"
#include "ShapeGraphic.h"
#include "TextGraphic.h"

#include <QBuffer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cmath>
#include <csignal>
#include <sys/resource.h>

namespace {

const QString Example = QStringLiteral(FIXTURE_DIR "/worked-example.xml");

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& data)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}

// A canvas document around `inner` (the canvas element's content).
QByteArray document(const QByteArray& canvasAttrs, const QByteArray& inner,
                    const QByteArray& frame = "company=\"Kiru\" version=\"1.0\"")
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<document " + frame + ">\n<canvas " + canvasAttrs + ">"
        + inner + "</canvas>\n</document>\n";
}

const QByteArray Frame = "<background_brush style=\"0\"/><scene_rect x=\"0\" y=\"0\" w=\"640\" h=\"480\"/>";

QByteArray lineGraphic(const QByteArray& penAttrs = "style=\"1\" width=\"8\"", double z = 0)
{
    return "<graphic type=\"6\" opacity=\"1\" x=\"0\" y=\"0\" z=\"" + QByteArray::number(z)
        + "\" start_anchor=\"0\" end_anchor=\"4\" scale=\"1\" degree=\"0\" flipped=\"0\" mirrored=\"0\">"
          "<pen " + penAttrs + "><color r=\"0\" g=\"0\" b=\"255\" a=\"255\"/></pen>"
          "<line x1=\"50\" y1=\"300\" x2=\"400\" y2=\"300\"/></graphic>";
}

struct Reader
{
    bool ok;
    QString error;
};

Reader decodeInto(Canvas& canvas, const QByteArray& data)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    CanvasDecoder decoder;
    decoder.startDecode(&buffer);
    const bool ok = canvas.decode(decoder);
    return {ok, decoder.errorString()};
}

} // namespace

class TestCanvasFile : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void workedExampleThroughTool();
    void workedExampleContent();
    void roundTripDrawnItems();
    void textAndPicturesAreNotSaved();
    void errors_data();
    void errors();
    void keepsWhatWasRead();
    void values_data();
    void values();
    void farItemsOpenAgain_data();
    void farItemsOpenAgain();
    void saveIntoMissingFolder();
    void saveOnFullFileSystem();

private:
    QTemporaryDir m_dir;
};

void TestCanvasFile::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void TestCanvasFile::workedExampleThroughTool()
{
    const QString out = m_dir.filePath("example-out.xml");
    QProcess tool;
    tool.start(QStringLiteral(CANVAS_TOOL), {Example, out});
    QVERIFY(tool.waitForFinished(30000));
    QCOMPARE(tool.exitCode(), 0);
    QCOMPARE(readAll(out), readAll(Example));

    // A broken file: the tool says why and fails.
    const QString bad = m_dir.filePath("bad.xml");
    writeFile(bad, document("zMin=\"0\" zMax=\"0\" item_count=\"0\"", Frame, "company=\"kiru\" version=\"1.0\""));
    tool.start(QStringLiteral(CANVAS_TOOL), {bad, m_dir.filePath("bad-out.xml")});
    QVERIFY(tool.waitForFinished(30000));
    QCOMPARE(tool.exitCode(), 1);
    QVERIFY(tool.readAllStandardError().contains("Unable to read due to invalid format."));
}

void TestCanvasFile::workedExampleContent()
{
    Canvas canvas;
    const Reader r = decodeInto(canvas, readAll(Example));
    QVERIFY2(r.ok, qPrintable(r.error));
    QCOMPARE(canvas.zMinimum(), -1.0);
    QCOMPARE(canvas.peekZMaximum(), 2.0);
    QCOMPARE(canvas.backgroundBrush().style(), Qt::NoBrush);
    const QList<QGraphicsItem*> items = canvas.items(); // topmost first
    QCOMPARE(items.size(), 2);
    auto* stroke = dynamic_cast<FreehandGraphic*>(items.at(0));
    QVERIFY(stroke);
    QCOMPARE(stroke->strokePath().elementCount(), 3);
    QCOMPARE(QPointF(stroke->strokePath().elementAt(2)), QPointF(125, 112));
    QCOMPARE(stroke->pen().color(), QColor(255, 0, 0));
    QCOMPARE(stroke->pen().capStyle(), Qt::RoundCap);
    QCOMPARE(stroke->pen().joinStyle(), Qt::RoundJoin);
    auto* line = dynamic_cast<LineGraphic*>(items.at(1));
    QVERIFY(line);
    QCOMPARE(line->line(), QLineF(50, 300, 400, 300));
    QCOMPARE(line->pen().widthF(), 8.0);
    QCOMPARE(line->endAnchor(), BaseGraphic::ArrowAnchor);
    QVERIFY(!line->helperAnchorsPath(8).isEmpty());
    QCOMPARE(line->zValue(), 0.0);
}

void TestCanvasFile::roundTripDrawnItems()
{
    AnnotationImpl* service = static_cast<AnnotationImpl*>(acquireAnnotationImpl());
    QWidget* surface = service->allocateCanvasWidget(QSize(800, 600), nullptr, 0, false);
    surface->show();
    Pointer pointer(static_cast<QGraphicsView*>(surface));
    service->setHighlighterColor(QColor(0, 200, 0));
    service->switchToHighlighter();
    pointer.drag({{100, 100}, {140, 120}, {190, 135}});
    service->setShape(AnnotationIntf::ShapeTriangle);
    service->setShapeFillColor(Qt::yellow);
    service->switchToShapeCreator();
    pointer.drag({{300, 300}, {350, 360}, {420, 400}});
    service->setLineStyle(AnnotationIntf::StyleDoubleArrow);
    service->switchToLine();
    pointer.drag({{500, 100}, {500, 300}});

    const QString path = m_dir.filePath("drawn.xml");
    QVERIFY(service->saveFile(*surface, path));
    QWidget* copy = service->allocateCanvasWidget(QSize(800, 600), nullptr, 0, false);
    QVERIFY(service->openFile(*copy, path));
    const QString again = m_dir.filePath("drawn-again.xml");
    QVERIFY(service->saveFile(*copy, again));
    // Six significant digits: a file written from a loaded surface is stable.
    QWidget* third = service->allocateCanvasWidget(QSize(800, 600), nullptr, 0, false);
    QVERIFY(service->openFile(*third, again));
    const QString thirdPath = m_dir.filePath("drawn-third.xml");
    QVERIFY(service->saveFile(*third, thirdPath));
    QCOMPARE(readAll(thirdPath), readAll(again));
    service->releaseCanvasWidget(third);

    const QList<QGraphicsItem*> items = static_cast<CanvasView*>(copy)->scene()->items(Qt::AscendingOrder);
    QCOMPARE(items.size(), 3);
    QCOMPARE(items.at(0)->type(), HiliterGraphic::Type);
    QCOMPARE(static_cast<HiliterGraphic*>(items.at(0))->pen().color().alpha(), 127);
    auto* shape = static_cast<ShapeGraphic*>(items.at(1));
    QCOMPARE(shape->currentShape(), 5u);
    QCOMPARE(shape->brush().color(), QColor(Qt::yellow));
    QCOMPARE(shape->pen().joinStyle(), Qt::MiterJoin);
    auto* line = static_cast<LineGraphic*>(items.at(2));
    QCOMPARE(line->rotationDegree(), 90.0);
    QCOMPARE(line->startAnchor(), BaseGraphic::ArrowAnchor);
    // New items stack above the loaded ones.
    QCOMPARE(static_cast<CanvasView*>(copy)->canvas()->peekZMaximum(), 3.0);
    service->releaseCanvasWidget(surface);
    service->releaseCanvasWidget(copy);
    service->release();
}

void TestCanvasFile::textAndPicturesAreNotSaved()
{
    Canvas canvas;
    auto* text = new TextGraphic;
    text->setPlainText(QStringLiteral("hello"));
    canvas.addItem(text);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        CanvasEncoder encoder(&buffer);
        canvas.encode(encoder);
        encoder.writeEndDocument();
    }
    QVERIFY(buffer.data().contains("item_count=\"0\""));
    QVERIFY(!buffer.data().contains("<graphic"));
    Canvas other;
    QVERIFY(decodeInto(other, buffer.data()).ok);
    QCOMPARE(other.sceneRect(), canvas.sceneRect());
    QCOMPARE(other.backgroundBrush(), canvas.backgroundBrush());
}

void TestCanvasFile::errors_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("itemsLeft");
    const QString invalid = QStringLiteral("Unable to read due to invalid format.");
    const QString corrupt = QStringLiteral("Unable to read corrupted data.");
    const QString memory = QStringLiteral("Insufficient memory.");
    const QByteArray canvasAttrs = "zMin=\"0\" zMax=\"1\" item_count=\"1\"";
    QTest::newRow("company in other case")
        << document(canvasAttrs, Frame + lineGraphic(), "company=\"KIRU\" version=\"1.0\"") << invalid << 0;
    QTest::newRow("version 1.1")
        << document(canvasAttrs, Frame + lineGraphic(), "company=\"Kiru\" version=\"1.1\"") << invalid << 0;
    QTest::newRow("pen without width") << document(canvasAttrs, Frame + lineGraphic("style=\"1\"")) << corrupt << 0;
    QTest::newRow("nan coordinate")
        << document(canvasAttrs, Frame + lineGraphic().replace("x1=\"50\"", "x1=\"nan\"")) << corrupt << 0;
    QTest::newRow("inf z") << document(canvasAttrs, Frame + lineGraphic().replace("z=\"0\"", "z=\"inf\""))
                           << corrupt << 0;
    QTest::newRow("fewer graphics than announced")
        << document("zMin=\"0\" zMax=\"1\" item_count=\"3\"", Frame + lineGraphic()) << corrupt << 1;
    QTest::newRow("picture type") << document(canvasAttrs, Frame + lineGraphic().replace("type=\"6\"", "type=\"7\""))
                                  << memory << 0;
    QTest::newRow("text type")
        << document(canvasAttrs, Frame + lineGraphic().replace("type=\"6\"", "type=\"65540\"")) << memory << 0;
    QTest::newRow("huge count, no points")
        << document(canvasAttrs,
                    Frame
                        + "<graphic type=\"65538\" opacity=\"1\" x=\"0\" y=\"0\" z=\"0\" start_anchor=\"0\" "
                          "end_anchor=\"0\" scale=\"1\" degree=\"0\" flipped=\"0\" mirrored=\"0\"><pen style=\"1\" "
                          "width=\"4\"><color r=\"0\" g=\"0\" b=\"0\" a=\"255\"/></pen><path count=\"2000000000\" "
                          "x=\"0\" y=\"0\" w=\"0\" h=\"0\"><point x=\"1\" y=\"1\"/></path></graphic>")
        << corrupt << 0;
    QTest::newRow("not xml") << QByteArray("<document company=\"Kiru\"") << QString() << 0;
    // A stroke with heads and one huge finite coordinate took Qt's path code down.
    QTest::newRow("huge coordinate in a stroke with heads")
        << readAll(QStringLiteral(FIXTURE_DIR "/crash-huge-coordinate.xml")) << corrupt << 0;
    QTest::newRow("item count beyond int")
        << document("zMin=\"0\" zMax=\"1\" item_count=\"99999999999999\"", Frame + lineGraphic()) << corrupt << 0;
    QTest::newRow("coordinate beyond double")
        << document(canvasAttrs, Frame + lineGraphic().replace("x1=\"50\"", "x1=\"1e400\"")) << corrupt << 0;
    QTest::newRow("line end far outside any scene")
        << document(canvasAttrs, Frame + lineGraphic().replace("y2=\"300\"", "y2=\"-3e7\"")) << corrupt << 0;
    QTest::newRow("pen wider than any scene")
        << document(canvasAttrs, Frame + lineGraphic("style=\"1\" width=\"1e30\"")) << corrupt << 0;
    QTest::newRow("scene rect beyond the range")
        << document(canvasAttrs, "<background_brush style=\"0\"/><scene_rect x=\"0\" y=\"0\" w=\"1e9\" h=\"480\"/>"
                                     + lineGraphic())
        << corrupt << 0;
}

void TestCanvasFile::errors()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, message);
    QFETCH(int, itemsLeft);
    Canvas canvas;
    canvas.setSceneRect(0, 0, 100, 100);
    auto* existing = new LineGraphic;
    canvas.addItem(existing);
    const Reader r = decodeInto(canvas, data);
    QVERIFY(!r.ok);
    if (!message.isEmpty())
        QCOMPARE(r.error, message);
    else
        QVERIFY(!r.error.isEmpty());
    // Nothing is cleared: the item that was there stays, plus what was read.
    QCOMPARE(canvas.items().size(), 1 + itemsLeft);
    if (message == QStringLiteral("Unable to read due to invalid format."))
        QCOMPARE(canvas.sceneRect(), QRectF(0, 0, 100, 100));
}

void TestCanvasFile::keepsWhatWasRead()
{
    // More graphics than announced: the extra ones are not read.
    Canvas canvas;
    const Reader r = decodeInto(canvas, document("zMin=\"0\" zMax=\"2\" item_count=\"1\"",
                                                 Frame + lineGraphic() + lineGraphic("style=\"1\" width=\"8\"", 1)));
    QVERIFY2(r.ok, qPrintable(r.error));
    QCOMPARE(canvas.items().size(), 1);
    QCOMPARE(canvas.sceneRect(), QRectF(0, 0, 640, 480));
}

void TestCanvasFile::values_data()
{
    QTest::addColumn<QByteArray>("pen");
    QTest::addColumn<QByteArray>("brush");
    QTest::addColumn<double>("width");
    QTest::addColumn<QBrush>("fill");
    const QByteArray colour = "<color r=\"10\" g=\"20\" b=\"30\" a=\"255\"/>";
    QTest::newRow("width not a number reads 0")
        << QByteArray("<pen style=\"1\" width=\"abc\">" + colour + "</pen>") << QByteArray("<brush style=\"0\"/>")
        << 0.0 << QBrush(Qt::NoBrush);
    QTest::newRow("hatch brush comes back solid")
        << QByteArray("<pen style=\"1\" width=\"2\">" + colour + "</pen>")
        << QByteArray("<brush style=\"9\">" + colour + "</brush>") << 2.0
        << QBrush(QColor(10, 20, 30), Qt::SolidPattern);
    QTest::newRow("six digits") << QByteArray("<pen style=\"1\" width=\"1234.57\">" + colour + "</pen>")
                                << QByteArray("<brush style=\"0\"/>") << 1234.57 << QBrush(Qt::NoBrush);
}

void TestCanvasFile::values()
{
    QFETCH(QByteArray, pen);
    QFETCH(QByteArray, brush);
    QFETCH(double, width);
    QFETCH(QBrush, fill);
    const QByteArray shape =
        "<graphic type=\"65537\" opacity=\"1\" x=\"0\" y=\"0\" z=\"0\" scale=\"1\" degree=\"0\" flipped=\"0\" "
        "mirrored=\"0\" shape=\"0\">"
        + pen + brush
        + "<path count=\"5\" x=\"0\" y=\"0\" w=\"1\" h=\"1\"><point x=\"0\" y=\"0\"/><point x=\"1234.5678\" y=\"0\"/>"
          "<point x=\"1234.5678\" y=\"10\"/><point x=\"0\" y=\"10\"/><point x=\"0\" y=\"0\"/></path></graphic>";
    Canvas canvas;
    const Reader r = decodeInto(canvas, document("zMin=\"0\" zMax=\"1\" item_count=\"1\"", Frame + shape));
    QVERIFY2(r.ok, qPrintable(r.error));
    auto* item = static_cast<ShapeGraphic*>(canvas.items().first());
    QCOMPARE(item->pen().widthF(), width);
    QCOMPARE(item->brush(), fill);
    QCOMPARE(item->path().boundingRect(), QRectF(0, 0, 1234.5678, 10));

    // Written back with six significant digits.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    CanvasEncoder encoder(&buffer);
    canvas.encode(encoder);
    encoder.writeEndDocument();
    QVERIFY(buffer.data().contains("x=\"1234.57\""));
}

void TestCanvasFile::farItemsOpenAgain_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QPointF>("pos");
    QTest::addColumn<QPointF>("end"); // the far end of the item's own line, stroke or rectangle
    QTest::addColumn<double>("penWidth");
    const double far = 1234567;
    QTest::newRow("line placed at y 1,234,567") << int(LineGraphic::Type) << QPointF(0, far) << QPointF(50, 50) << 4.0;
    QTest::newRow("stroke reaching x -5e6") << int(FreehandGraphic::Type) << QPointF() << QPointF(-5e6, 10) << 4.0;
    QTest::newRow("rectangle 5e6 wide") << int(ShapeGraphic::Type) << QPointF(10, 10) << QPointF(5e6, 40) << 2.0;
    QTest::newRow("pen 1e7 wide") << int(LineGraphic::Type) << QPointF() << QPointF(50, 50) << 1e7;
    QTest::newRow("just inside the range") << int(LineGraphic::Type) << QPointF(999999.7, -999999.7)
                                           << QPointF(50, 50) << 4.0;
}

// Whatever the suite writes opens again: coordinates, sizes and pen widths
// are written inside the one range the reader takes.
void TestCanvasFile::farItemsOpenAgain()
{
    QFETCH(int, type);
    QFETCH(QPointF, pos);
    QFETCH(QPointF, end);
    QFETCH(double, penWidth);
    Canvas canvas;
    canvas.setSceneRect(0, 0, 4e6, 640);
    QGraphicsItem* item = nullptr;
    const QPen pen(Qt::red, penWidth);
    if (type == LineGraphic::Type) {
        auto* line = new LineGraphic;
        line->setPen(pen);
        line->setLine(QLineF(QPointF(), end));
        item = line;
    } else if (type == FreehandGraphic::Type) {
        auto* stroke = new FreehandGraphic;
        stroke->setStrokePen(pen);
        QPainterPath path;
        path.moveTo(0, 0);
        path.lineTo(end);
        stroke->setPath(path);
        item = stroke;
    } else {
        auto* shape = new ShapeGraphic(ShapeGraphic::Rectangle);
        shape->setPen(pen);
        QPainterPath path;
        path.addRect(QRectF(QPointF(), end));
        shape->setPath(path);
        item = shape;
    }
    item->setPos(pos);
    canvas.addItem(item);

    auto write = [](const Canvas& from) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        CanvasEncoder encoder(&buffer);
        from.encode(encoder);
        encoder.writeEndDocument();
        return buffer.data();
    };
    const QByteArray written = write(canvas);
    Canvas copy;
    const Reader r = decodeInto(copy, written);
    QVERIFY2(r.ok, qPrintable(r.error + QLatin1Char('\n') + QString::fromUtf8(written)));
    QCOMPARE(copy.items().size(), 1);
    const double limit = CanvasDecoder::MaxCoordinate;
    const QGraphicsItem* read = copy.items().first();
    // Six significant digits: 999999.7 comes back as 1e6.
    const QPointF expected(qBound(-limit, pos.x(), limit), qBound(-limit, pos.y(), limit));
    QVERIFY2(std::abs(read->pos().x() - expected.x()) <= 1 && std::abs(read->pos().y() - expected.y()) <= 1,
             qPrintable(QStringLiteral("read at %1, %2").arg(read->pos().x()).arg(read->pos().y())));
    const QRectF box = read->boundingRect();
    QVERIFY2(box.left() >= -limit - penWidth && box.right() <= limit + penWidth, "the item lies in the range");
    // Stable from the first reading on (its z range takes the read item in).
    const QByteArray again = write(copy);
    Canvas third;
    QVERIFY(decodeInto(third, again).ok);
    QCOMPARE(write(third), again);
}

void TestCanvasFile::saveIntoMissingFolder()
{
    AnnotationImpl* service = static_cast<AnnotationImpl*>(acquireAnnotationImpl());
    QWidget* surface = service->allocateCanvasWidget(QSize(320, 240), nullptr, 0, false);
    QVERIFY(!service->saveFile(*surface, m_dir.filePath("missing/folder/file.xml")));
    QVERIFY(!service->openFile(*surface, m_dir.filePath("missing.xml")));
    QVERIFY(service->isCanvasEmpty(*surface));
    service->releaseCanvasWidget(surface);
    service->release();
}

void TestCanvasFile::saveOnFullFileSystem()
{
    // The file-size limit stands in for a full file system: writes beyond it
    // fail (EFBIG) as they would with no space left.
    AnnotationImpl* service = static_cast<AnnotationImpl*>(acquireAnnotationImpl());
    QWidget* surface = service->allocateCanvasWidget(QSize(800, 600), nullptr, 0, false);
    auto* canvas = static_cast<CanvasView*>(surface)->canvas();
    for (int i = 0; i < 40; ++i) {
        auto* stroke = new FreehandGraphic;
        stroke->setStrokePen(QPen(Qt::black, 3));
        QPainterPath path(QPointF(0, i));
        for (int k = 1; k < 200; ++k)
            path.lineTo(k * 3, i + (k % 7));
        stroke->setPath(path);
        canvas->addItem(stroke);
    }
    const QString path = m_dir.filePath("existing.xml");
    const QByteArray old = "old content that must survive";
    writeFile(path, old);

    struct rlimit saved;
    QVERIFY(getrlimit(RLIMIT_FSIZE, &saved) == 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit tight = saved;
    tight.rlim_cur = 16 * 1024;
    QVERIFY(setrlimit(RLIMIT_FSIZE, &tight) == 0);
    const bool saved_ok = service->saveFile(*surface, path);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    QVERIFY(!saved_ok);
    QCOMPARE(readAll(path), old);
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).filter("existing").size(), 1);
    QVERIFY(service->saveFile(*surface, path));
    QVERIFY(readAll(path).size() > 16 * 1024);
    service->releaseCanvasWidget(surface);
    service->release();
}

QTEST_MAIN(TestCanvasFile)
#include "tst_canvasfile.moc"
