// The modes' plain rules, without windows: the comparison grid and its
// refused drags, a still pane's scale, turns and panning, the capture merge
// and the name-to-format rule, and which dropped files count as images.
#include "ComparisonGeometry.h"
#include "DroppedImages.h"
#include "ModeCapture.h"
#include "StillPaneModel.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <sys/stat.h>
#include <zlib.h>

using namespace ComparisonGeometry;
using Bars = std::array<std::optional<QRect>, 3>;

// Checks the grid, still-pane, capture and dropped-file rules by calling them directly with fixed
// input and comparing exact results. Functions ending in _data build tables of named rows, and Qt
// Test runs the namesake test once per row, which reads its row with QFETCH. The grid tests pass
// pane count, view size and bar offsets through place and checkMinimum, while the still-pane tests
// drive one model through a sequence in which each check depends on the steps before it. Image
// tests make their pictures in memory, and the file tests write into a temporary directory. The
// metatype declarations let the grid's own types travel through table columns.
Q_DECLARE_METATYPE(Offsets)
Q_DECLARE_METATYPE(Bars)
Q_DECLARE_METATYPE(std::optional<Refusal>)

namespace {
// A new QImage of a given size has uninitialised pixels, so the fill is what makes the result the
// same on each run. The default format carries no alpha.
QImage filled(QSize size, QColor colour, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(size, format);
    image.fill(colour);
    return image;
}

// Encodes into memory, so a test can cut the bytes short before they reach a file. The format
// comes from the argument alone, which lets a row pair JPEG bytes with a .txt name.
QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.write(image);
    return data;
}

// The QFile closes and flushes when it goes out of scope, so the returned path can be reopened at
// once. The path is good only while the caller's QTemporaryDir lives, because that object deletes
// the directory when destroyed.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& data)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(data);
    return path;
}

// A PNG that announces `width` x `height` but holds almost nothing: decoding
// it would need far more than Qt's image allocation limit.
QByteArray hugePngHeader(quint32 width, quint32 height)
{
    // The chunk type comes first in this array because a PNG checksum covers the type and the
    // data, but not the length field. The length is therefore added separately below.
    QByteArray ihdr("IHDR");
    char dims[8];
    // PNG stores its integers most significant byte first, whatever the byte order of the machine.
    qToBigEndian(width, dims);
    qToBigEndian(height, dims + 4);
    ihdr.append(dims, 8);
    // The explicit length matters here: the literal contains zero bytes, and without a count the
    // append would stop at the first of them.
    ihdr.append("\x08\x02\x00\x00\x00", 5); // 8-bit RGB
    char crc[4];
    qToBigEndian(quint32(crc32(0, reinterpret_cast<const Bytef*>(ihdr.constData()), uInt(ihdr.size()))), crc);
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    // The data length is 13: four bytes of width, four of height and the five appended above. The
    // four type bytes do not count.
    png.append("\x00\x00\x00\x0d", 4);
    png.append(ihdr);
    png.append(crc, 4);
    return png;
}
}

// Holds no fields, so each test builds what it needs and none relies on another having run. Qt
// Test finds the private slots through the meta-object and pairs each _data slot with the test of
// the same name.
class TestModesPure : public QObject
{
    Q_OBJECT
private slots:
    void placement_data();
    void placement();
    void fewerOrMorePanesPlaceNothing();
    void refusedDrags_data();
    void refusedDrags();
    void twoPanesCorrectThemselves_data();
    void twoPanesCorrectThemselves();

    void stillPaneZoomSteps();
    void stillPaneFitMode();
    void stillPaneTurns();
    void panningFollowsThePointer_data();
    void panningFollowsThePointer();

    void combineWithCanvas();
    void formatForName_data();
    void formatForName();

    void droppedFiles_data();
    void droppedFiles();
    void fifoIsNeverOpened();
    void dragNeedsAnExistingLocalFile();
};

// --- comparison grid ------------------------------------------------------------------------

void TestModesPure::placement_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QSize>("view");
    QTest::addColumn<Offsets>("offsets");
    QTest::addColumn<QList<QRect>>("panes");
    QTest::addColumn<Bars>("bars");

    // Bars are 4 pixels thick and the rest is shared equally: (1000 - 4) / 2 = 498, so the right
    // pane starts at 498 + 4 = 502.
    QTest::newRow("two panes, 1000 wide: bar at 498, right pane from 502")
        << 2 << QSize(1000, 600) << Offsets{}
        << QList<QRect>{QRect(0, 0, 498, 600), QRect(502, 0, 498, 600)}
        << Bars{QRect(498, 0, 4, 600), std::nullopt, std::nullopt};
    // The first offset moves the vertical bar from 498 to 548, and the third moves the horizontal
    // bar from 298 to 268. The lower pane takes what is left: 600 - 268 - 4 = 328. With two
    // columns there is no second vertical bar, hence the nullopt.
    QTest::newRow("three panes, bars moved")
        << 3 << QSize(1000, 600) << Offsets{50, 0, -30}
        << QList<QRect>{QRect(0, 0, 548, 600), QRect(552, 0, 448, 268), QRect(552, 272, 448, 328)}
        << Bars{QRect(548, 0, 4, 600), std::nullopt, QRect(552, 268, 448, 4)};
    QTest::newRow("four panes, bars moved")
        << 4 << QSize(1000, 600) << Offsets{-100, 0, 40}
        << QList<QRect>{QRect(0, 0, 398, 338), QRect(402, 0, 598, 338), QRect(0, 342, 398, 258),
                        QRect(402, 342, 598, 258)}
        << Bars{QRect(398, 0, 4, 600), std::nullopt, QRect(0, 338, 1000, 4)};
    // Both vertical offsets change the middle column: the first bar moves 20 right and the second
    // 10 left, so its width drops from 400 to 370. The third column gains the 10 and goes from 402
    // to 412.
    QTest::newRow("five panes: horizontal bar from the second column past the edge")
        << 5 << QSize(1208, 600) << Offsets{20, -10, 0}
        << QList<QRect>{QRect(0, 0, 420, 600), QRect(424, 0, 370, 298), QRect(797, 0, 412, 298),
                        QRect(424, 302, 370, 298), QRect(797, 302, 412, 298)}
        << Bars{QRect(420, 0, 4, 600), QRect(793, 0, 4, 600), QRect(424, 298, 1208, 4)};
    QTest::newRow("six panes, 1208 x 600: columns 0, 404, 807; rows 0, 302")
        << 6 << QSize(1208, 600) << Offsets{}
        << QList<QRect>{QRect(0, 0, 400, 298), QRect(404, 0, 400, 298), QRect(807, 0, 402, 298),
                        QRect(0, 302, 400, 298), QRect(404, 302, 400, 298), QRect(807, 302, 402, 298)}
        << Bars{QRect(400, 0, 4, 600), QRect(803, 0, 4, 600), QRect(0, 298, 1208, 4)};
}

void TestModesPure::placement()
{
    QFETCH(int, n);
    QFETCH(QSize, view);
    QFETCH(Offsets, offsets);
    QFETCH(QList<QRect>, panes);
    QFETCH(Bars, bars);
    const Placement p = place(n, view, offsets);
    QCOMPARE(p.panes, panes);
    for (int b = 0; b < 3; ++b)
        QCOMPARE(p.bars[b], bars[b]);
}

void TestModesPure::fewerOrMorePanesPlaceNothing()
{
    // Counts just outside the tabled range of two to six panes, plus zero. The result must be
    // empty in both panes and bars, so that no bar is left without panes beside it.
    for (int n : {0, 1, 7}) {
        const Placement p = place(n, QSize(1000, 600), Offsets{});
        QVERIFY(p.panes.isEmpty());
        QVERIFY(!p.bars[0] && !p.bars[1] && !p.bars[2]);
    }
}

void TestModesPure::refusedDrags_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QSize>("view");
    QTest::addColumn<Offsets>("offsets");
    QTest::addColumn<int>("dragged");
    QTest::addColumn<std::optional<Refusal>>("refusal");

    // Undragged, this view gives two columns of 498 and two rows of 298. The offsets in the rows
    // below are chosen to land on or just under the 200-pixel minimum, for example 498 - 299 =
    // 199.
    const QSize wide(1000, 600);
    const QSize grid(1208, 600);
    // In a Refusal the first flag allows movement left or up, the second right or down. The left
    // pane is too narrow here, so only moving the bar right is still allowed.
    QTest::newRow("2: left pane 199, only the right way") << 2 << wide << Offsets{-299, 0, 0} << int(VerticalBar1)
                                                          << std::optional(Refusal{VerticalBar1, false, true});
    QTest::newRow("2: right pane 199, only the left way") << 2 << wide << Offsets{299, 0, 0} << int(VerticalBar1)
                                                          << std::optional(Refusal{VerticalBar1, true, false});
    QTest::newRow("2: left pane 200 is fine") << 2 << wide << Offsets{-298, 0, 0} << int(VerticalBar1)
                                              << std::optional<Refusal>();
    QTest::newRow("3: upper right 199") << 3 << wide << Offsets{0, 0, -99} << int(HorizontalBar)
                                        << std::optional(Refusal{HorizontalBar, false, true});
    // The upper right pane is too low, but the dragged bar is the vertical one, which cannot
    // change its height. A drag is refused only for a pane that the dragged bar borders.
    QTest::newRow("3: small pane, other bar dragged") << 3 << wide << Offsets{0, 0, -99} << int(VerticalBar1)
                                                      << std::optional<Refusal>();
    QTest::newRow("4: bottom 199") << 4 << wide << Offsets{0, 0, 99} << int(HorizontalBar)
                                   << std::optional(Refusal{HorizontalBar, true, false});
    // The first bar at 400 + 201 leaves the second column 400 - 201 = 199. This row and the next
    // share these offsets and differ only in the dragged bar: the first may go back left, the
    // second may go right, since either move widens the column.
    QTest::newRow("5: second column 199, first bar") << 5 << grid << Offsets{201, 0, 0} << int(VerticalBar1)
                                                     << std::optional(Refusal{VerticalBar1, true, false});
    QTest::newRow("5: second column 199, second bar") << 5 << grid << Offsets{201, 0, 0} << int(VerticalBar2)
                                                      << std::optional(Refusal{VerticalBar2, false, true});
    QTest::newRow("6: third column 199") << 6 << grid << Offsets{0, 203, 0} << int(VerticalBar2)
                                         << std::optional(Refusal{VerticalBar2, true, false});
    QTest::newRow("6: top row 199") << 6 << grid << Offsets{0, 0, -101} << int(HorizontalBar)
                                    << std::optional(Refusal{HorizontalBar, false, true});
}

void TestModesPure::refusedDrags()
{
    QFETCH(int, n);
    QFETCH(QSize, view);
    QFETCH(Offsets, offsets);
    QFETCH(int, dragged);
    QFETCH(std::optional<Refusal>, refusal);
    // Exactly one bar is marked as dragged. The bar constants serve as indices, so the table can
    // carry them as plain ints.
    std::array<bool, 3> marks{};
    marks[dragged] = true;
    Offsets o = offsets;
    QCOMPARE(checkMinimum(n, view, o, marks), refusal);
    // checkMinimum can write to the offsets it is given, so the test passes a copy. With a bar
    // marked as dragged it must report the refusal and leave the offsets alone.
    QCOMPARE(o, offsets);
}

void TestModesPure::twoPanesCorrectThemselves_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QSize>("view");
    QTest::addColumn<Offsets>("offsets");
    QTest::addColumn<int>("o1");

    // A pane under 200 is set to 198, not to 200: 498 - 300 = 198. A pane that was 199 therefore
    // ends up one pixel narrower.
    QTest::newRow("two: left pane too narrow becomes 198") << 2 << QSize(1000, 600) << Offsets{-299, 0, 0} << -300;
    QTest::newRow("two: right pane too narrow becomes 198") << 2 << QSize(1000, 600) << Offsets{350, 0, 0} << 300;
    // Each half is (500 - 4) / 2 = 248, so an offset of 100 leaves the right pane 148. The offset
    // is cut to 50, which gives 248 - 50 = 198.
    QTest::newRow("two: shrunk view") << 2 << QSize(500, 600) << Offsets{100, 0, 0} << 50;
    QTest::newRow("three never corrects") << 3 << QSize(1000, 600) << Offsets{-350, 0, 0} << -350;
    QTest::newRow("six never corrects") << 6 << QSize(500, 600) << Offsets{} << 0;
}

void TestModesPure::twoPanesCorrectThemselves()
{
    QFETCH(int, n);
    QFETCH(QSize, view);
    QFETCH(Offsets, offsets);
    QFETCH(int, o1);
    Offsets o = offsets;
    // With no bar marked there is no drag to refuse, so the result is empty and a correction shows
    // only in the changed offsets.
    QVERIFY(!checkMinimum(n, view, o, {}));
    QCOMPARE(o.o1, o1);
    // Rows whose offset stays as it was have no pane set to 198, so the width check applies only
    // where a correction took place.
    if (n == 2 && o1 != offsets.o1) {
        const Placement p = place(2, view, o);
        QVERIFY(p.panes.at(0).width() == 198 || p.panes.at(1).width() == 198);
    }
}

// --- still pane ---------------------------------------------------------------------------------

void TestModesPure::stillPaneZoomSteps()
{
    StillPaneModel m(QSize(800, 600));
    QVERIFY2(!m.prepareForPaint(), "nothing to paint before the pane has a size");
    m.resize(QSize(400, 300));
    QVERIFY(m.prepareForPaint());
    // The starting scale fits the picture to the pane: 400 / 800 = 0.5. Each zoom step multiplies
    // it by 1.25, giving 0.625 next.
    QCOMPARE(m.scale(), 0.5);
    m.zoomIn();
    QCOMPARE(m.scale(), 0.625);
    m.panBy(QPoint(30, -20));
    m.zoomOut();
    QVERIFY(StillPaneModel::same(m.scale(), 0.5));
    // Zooming back to the fitting scale also drops the pan, so the picture is centred again.
    QCOMPARE(m.pan(), QPoint());
    QCOMPARE(m.zoomSteps(), 0);
    m.zoomOut();
    // The fitting scale is the lower limit. The step counter still goes down to -1, and the
    // repaint below must not turn that negative count into a smaller picture.
    QVERIFY(StillPaneModel::same(m.scale(), 0.5));
    QCOMPARE(m.zoomSteps(), -1);
    m.resize(QSize(400, 300));
    m.prepareForPaint();
    QCOMPARE(m.scale(), 0.5);

    StillPaneModel z(QSize(800, 600));
    z.resize(QSize(400, 300));
    z.prepareForPaint();
    z.zoomIn();
    z.zoomIn();
    z.resize(QSize(800, 600));
    z.prepareForPaint();
    // Steps survive a resize and apply to the new fitting scale: the pane now fits the picture at
    // 1.0, and two steps give 1.25 x 1.25 = 1.5625.
    QVERIFY(StillPaneModel::same(z.scale(), 1.5625));
    z.resetZoom();
    QCOMPARE(z.scale(), 1.0);
    QCOMPARE(z.zoomSteps(), 0);
}

void TestModesPure::stillPaneFitMode()
{
    StillPaneModel m(QSize(800, 600));
    m.resize(QSize(400, 300));
    m.prepareForPaint();
    m.zoomIn();
    m.panBy(QPoint(10, 10));
    m.setFitMode(true);
    QCOMPARE(m.pan(), QPoint());
    m.resize(QSize(1600, 1200)); // the layout gives the pane the whole area
    // In fit mode the scale follows a resize at once, without prepareForPaint: 1600 / 800 = 2.0.
    QCOMPARE(m.scale(), 2.0);
    m.zoomIn();
    m.resetZoom();
    QCOMPARE(m.scale(), 2.0);
    m.setFitMode(false);
    // Leaving fit mode brings back the scale, pan and step count from before it. The zoom and
    // reset made in between leave no trace, and the scale is not worked out anew for the larger
    // pane.
    QCOMPARE(m.scale(), 0.625);
    QCOMPARE(m.pan(), QPoint(10, 10));
    QCOMPARE(m.zoomSteps(), 1);
}

void TestModesPure::stillPaneTurns()
{
    StillPaneModel m(QSize(10, 10));
    // Turning back from 0 must wrap to 270 and not give -90. The loop further down checks the
    // other end, where 270 is followed by 0.
    m.antiRotate();
    QCOMPARE(m.angle(), 270);
    for (int i = 0; i < 3; ++i)
        m.antiRotate();
    QCOMPARE(m.angle(), 0);
    for (int expected : {90, 180, 270, 0}) {
        m.rotate();
        QCOMPARE(m.angle(), expected);
    }
}

void TestModesPure::panningFollowsThePointer_data()
{
    QTest::addColumn<int>("turns");
    for (int turns = 0; turns < 4; ++turns)
        QTest::addRow("%d degrees", turns * 90) << turns;
}

void TestModesPure::panningFollowsThePointer()
{
    QFETCH(int, turns);
    const QSize pane(400, 300);
    StillPaneModel m(QSize(1600, 1200));
    m.resize(pane);
    m.prepareForPaint();
    m.zoomIn();
    m.zoomIn(); // 0.25 x 1.5625
    for (int i = 0; i < turns; ++i)
        m.rotate();
    // The middle of the 1600 x 1200 picture should map to the middle of the pane, (200, 150), at
    // any angle. One pixel of rounding is tolerated.
    const QPointF centre(800, 600);
    const QPointF before = m.transform(pane).map(centre);
    QVERIFY2(qAbs(before.x() - 200) <= 1 && qAbs(before.y() - 150) <= 1, "the picture is centred");
    const QPoint pointer(12, -8);
    m.panBy(pointer);
    // The shift is measured in pane coordinates after the turn, so it must keep the pointer's
    // direction at all four angles. Its length is multiplied by the scale: at 0.390625, a pan of
    // (12, -8) moves the picture by (4.6875, -3.125).
    const QPointF moved = m.transform(pane).map(centre) - before;
    QVERIFY2(qAbs(moved.x() - pointer.x() * m.scale()) < 1e-6 && qAbs(moved.y() - pointer.y() * m.scale()) < 1e-6,
             qPrintable(QStringLiteral("moved by (%1, %2)").arg(moved.x()).arg(moved.y())));
}

// --- capture ------------------------------------------------------------------------------------------

void TestModesPure::combineWithCanvas()
{
    QImage overlay(400, 400, QImage::Format_ARGB32_Premultiplied);
    overlay.fill(Qt::transparent);
    overlay.setPixelColor(0, 0, Qt::red);
    for (int y = 100; y < 300; ++y)
        overlay.setPixelColor(200, y, Qt::red);

    const QImage picture = filled(QSize(1200, 600), Qt::white);
    const QImage fitted = ModeCapture::combineWithCanvas(picture, overlay, true);
    // Keeping proportions, the 400-pixel square grows by 600 / 400 = 1.5 to 600 x 600 and is
    // centred: (1200 - 600) / 2 = 300. The red column at x = 200 then lands at 300 + 200 x 1.5 =
    // 600.
    QCOMPARE(ModeCapture::overlayTarget(overlay.size(), picture.size(), true), QRect(300, 0, 600, 600));
    QCOMPARE(fitted.size(), picture.size());
    // The overlay's middle column lands in the middle of the picture.
    QVERIFY(fitted.pixelColor(600, 300).red() > 200 && fitted.pixelColor(600, 300).green() < 120);
    // These two points lie left and right of the target, which spans x from 300 to 899, so the
    // picture must show through unchanged.
    QCOMPARE(fitted.pixelColor(200, 300), QColor(Qt::white));
    QCOMPARE(fitted.pixelColor(1000, 10), QColor(Qt::white));

    const QImage stretched = ModeCapture::combineWithCanvas(picture, overlay, false);
    QVERIFY(stretched.pixelColor(0, 0).green() < 200); // the corner dot, stretched to the corner
    QCOMPARE(ModeCapture::overlayTarget(overlay.size(), picture.size(), false), QRect(0, 0, 1200, 600));

    // A missing overlay gives back the picture as it was, while a missing picture gives a null
    // image even when there is an overlay.
    QCOMPARE(ModeCapture::combineWithCanvas(picture, QImage(), true), picture);
    QVERIFY(ModeCapture::combineWithCanvas(QImage(), overlay, true).isNull());
}

void TestModesPure::formatForName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("format");
    // The extension decides the format without regard to case, and whatever is not recognised
    // falls back to JPG. That includes .tif and .jpeg, and a format name elsewhere in the file
    // name has no effect.
    QTest::newRow("png") << "Capture_01.png" << "PNG";
    QTest::newRow("upper-case TIFF") << "Capture.TIFF" << "TIFF";
    QTest::newRow("lower-case tiff") << "Capture.tiff" << "TIFF";
    QTest::newRow("tif is not TIFF") << "Capture.tif" << "JPG";
    QTest::newRow("bmp") << "Capture.bmp" << "BMP";
    QTest::newRow("no known extension") << "Capture.raw" << "JPG";
    QTest::newRow("png before a jpg extension") << "png-notes.jpg" << "JPG";
    QTest::newRow("jpeg is not JPG") << "Capture.jpeg" << "JPG";
}

void TestModesPure::formatForName()
{
    QFETCH(QString, name);
    QFETCH(QString, format);
    QCOMPARE(ModeCapture::formatForName(name), format);
}

// --- dropped files ---------------------------------------------------------------------------------------

void TestModesPure::droppedFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("isImage");

    const QImage picture = filled(QSize(320, 240), QColor(20, 120, 220));
    const QByteArray jpeg = encoded(picture, "jpeg");
    const QByteArray bmp = encoded(picture, "bmp");
    QTest::newRow("png") << "a.png" << encoded(picture, "png") << true;
    QTest::newRow("jpeg") << "b.jpg" << jpeg << true;
    QTest::newRow("bmp") << "c.bmp" << bmp << true;
    // The content decides, not the name: JPEG data under .txt is accepted, and text under .png is
    // refused further down.
    QTest::newRow("jpeg with a misleading name") << "d.txt" << jpeg << true;
    QTest::newRow("cut-off jpeg") << "e.jpg" << jpeg.left(jpeg.size() / 2) << false;
    // A JPEG ends with a two-byte end marker. Without it the pixel data may still decode in full,
    // yet the file must count as incomplete.
    QTest::newRow("jpeg without its end marker") << "f.jpg" << jpeg.left(jpeg.size() - 2) << false;
    QTest::newRow("cut-off bmp") << "g.bmp" << bmp.left(bmp.size() / 2) << false;
    QTest::newRow("cut-off png") << "h.png" << encoded(picture, "png").left(200) << false;
    QTest::newRow("text") << "i.png" << QByteArray("not a picture at all") << false;
    QTest::newRow("empty file") << "j.png" << QByteArray() << false;
    // 60000 x 60000 pixels at four bytes each would take 14.4 billion bytes. The load has to fail
    // with a null image instead of trying to get that memory.
    QTest::newRow("beyond the allocation limit") << "k.png" << hugePngHeader(60000, 60000) << false;
}

void TestModesPure::droppedFiles()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, data);
    QFETCH(bool, isImage);
    QTemporaryDir dir;
    const QString path = writeFile(dir, name, data);
    const QImage image = DroppedImages::load(path);
    QCOMPARE(!image.isNull(), isImage);
    if (isImage)
        QCOMPARE(image.size(), QSize(320, 240));
}

void TestModesPure::fifoIsNeverOpened()
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("pipe.png"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Opening a FIFO without a writer would block: it must not be opened.
    QVERIFY(DroppedImages::load(fifo).isNull());
    // A directory and an endless device must give a null image as well. Reading /dev/zero to its
    // end would never finish, so a loader that accepted it would hang the test.
    QVERIFY(DroppedImages::load(dir.path()).isNull());
    QVERIFY(DroppedImages::load(QStringLiteral("/dev/zero")).isNull());
    QVERIFY(DroppedImages::load(dir.filePath(QStringLiteral("missing.png"))).isNull());
}

void TestModesPure::dragNeedsAnExistingLocalFile()
{
    QTemporaryDir dir;
    const QString path = writeFile(dir, QStringLiteral("a.png"), encoded(filled(QSize(4, 4), Qt::red), "png"));
    const QUrl web(QStringLiteral("https://example.org/a.png"));
    QVERIFY(DroppedImages::localPath(web).isEmpty());
    QVERIFY(!DroppedImages::anyExistingFile({web}));
    QVERIFY(!DroppedImages::anyExistingFile({QUrl::fromLocalFile(dir.filePath(QStringLiteral("gone.png")))}));
    // One existing local file is enough for the drag to count, even when a web address stands
    // before it in the list.
    QVERIFY(DroppedImages::anyExistingFile({web, QUrl::fromLocalFile(path)}));
}

QTEST_MAIN(TestModesPure)
#include "tst_pure.moc"
