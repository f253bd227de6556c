// The software picture pipeline: turns, mirror, colour effects, tone and
// the geometry of zoom and straightening.
#include "FrameProcessor.h"

#include <QTest>

// Lets a ProcessingState travel inside a QVariant: colour_data() stores one in its "state" column
// and colour() fetches it back. The macro has to stand at global scope, so it comes before the
// unnamed namespace.
Q_DECLARE_METATYPE(ProcessingState)

namespace {
// 3 x 2 picture, every pixel different.
QImage corners()
{
    QImage img(3, 2, QImage::Format_RGB32);
    int n = 0;
    // n counts 0 to 5 row by row, so pixel (2, 1) becomes qRgb(200, 55, 50). All channels stay
    // within 0 to 255, and no two pixels share a colour, so a colour in the output names its
    // source pixel.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x, ++n)
            img.setPixel(x, y, qRgb(n * 40, 255 - n * 40, n * 10));
    return img;
}
} // namespace

class TestFrameProcessor : public QObject
{
    Q_OBJECT

private slots:
    void geometry_data();
    void geometry();
    void colour_data();
    void colour();
    void sizeKeepingSteps_data();
    void sizeKeepingSteps();
    void neutralStateLeavesPictureAlone();
};

void TestFrameProcessor::geometry_data()
{
    QTest::addColumn<int>("rotation");
    QTest::addColumn<bool>("mirrored");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("newTopLeftFrom"); // source pixel that lands at (0, 0)
    QTest::addColumn<QPoint>("newTopRightFrom");

    // Turned right, the 3 x 2 picture becomes 2 x 3: its left column, read upwards, is the new top
    // row, so (0, 1) lands at the left and (0, 0) at the right.
    QTest::newRow("quarter turn right") << 90 << false << QSize(2, 3) << QPoint(0, 1) << QPoint(0, 0);
    QTest::newRow("half turn") << 180 << false << QSize(3, 2) << QPoint(2, 1) << QPoint(0, 1);
    QTest::newRow("quarter turn left") << 270 << false << QSize(2, 3) << QPoint(2, 0) << QPoint(2, 1);
    QTest::newRow("mirror") << 0 << true << QSize(3, 2) << QPoint(2, 0) << QPoint(0, 0);
    // This row fixes the order of the steps. The turn gives the top row (0, 1), (0, 0), and
    // mirroring that gives (0, 0), (0, 1). Mirroring first and then turning would give (2, 1), (2,
    // 0).
    QTest::newRow("turn, then the visible picture mirrored") << 90 << true << QSize(2, 3) << QPoint(0, 0) << QPoint(0, 1);
}

void TestFrameProcessor::geometry()
{
    QFETCH(int, rotation);
    QFETCH(bool, mirrored);
    QFETCH(QSize, size);
    QFETCH(QPoint, newTopLeftFrom);
    QFETCH(QPoint, newTopRightFrom);
    const QImage source = corners();
    ProcessingState s;
    s.rotation = rotation;
    s.mirrored = mirrored;
    const QImage out = FrameProcessor::process(source, s);
    QCOMPARE(out.size(), size);
    QCOMPARE(out.format(), QImage::Format_RGB32);
    // Two corners of the top row are enough to tell a turn from a turn with mirroring, which a
    // size check alone cannot do.
    QCOMPARE(out.pixel(0, 0), source.pixel(newTopLeftFrom));
    QCOMPARE(out.pixel(out.width() - 1, 0), source.pixel(newTopRightFrom));
}

void TestFrameProcessor::colour_data()
{
    QTest::addColumn<ProcessingState>("state");
    QTest::addColumn<QRgb>("in");
    QTest::addColumn<QRgb>("out");

    ProcessingState negative;
    negative.colorEffect = 2;
    QTest::newRow("negative") << negative << qRgb(10, 20, 30) << qRgb(245, 235, 225);
    ProcessingState grey;
    grey.colorEffect = 4;
    // qGray() weighs red, green and blue 11, 16 and 5 out of 32, so pure green gives 255 * 16 / 32
    // = 127, rounded down.
    QTest::newRow("black and white weighs green most") << grey << qRgb(0, 255, 0) << qRgb(127, 127, 127);
    ProcessingState bright;
    bright.brightnessOffset = 102;
    // The offset is added per channel: 100 + 102 = 202, 200 + 102 = 302 is held at 255, and 0 +
    // 102 = 102.
    QTest::newRow("brightness adds and clamps") << bright << qRgb(100, 200, 0) << qRgb(202, 255, 102);
    ProcessingState contrast;
    contrast.contrast = 1.5;
    // The distance from 128 is multiplied: 128 stays, 200 becomes 128 + 72 * 1.5 = 236, and 28
    // would become -22 and is held at 0.
    QTest::newRow("contrast spreads around mid-grey") << contrast << qRgb(128, 200, 28) << qRgb(128, 236, 0);
    ProcessingState warm;
    warm.redGain = 1.25;
    warm.blueGain = 0.8;
    QTest::newRow("white balance gains") << warm << qRgb(100, 100, 100) << qRgb(125, 100, 80);
}

void TestFrameProcessor::colour()
{
    QFETCH(ProcessingState, state);
    QFETCH(QRgb, in);
    QFETCH(QRgb, out);
    QImage img(4, 4, QImage::Format_RGB32);
    img.fill(in);
    const QImage result = FrameProcessor::process(img, state);
    QCOMPARE(result.pixel(2, 2), out);
    QCOMPARE(img.pixel(2, 2), in); // the input is not touched
}

void TestFrameProcessor::sizeKeepingSteps_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("deskew");
    QTest::newRow("zoom 2") << 2.0 << 0;
    QTest::newRow("zoom 4") << 4.0 << 0;
    QTest::newRow("straighten +20") << 1.0 << 20;
    QTest::newRow("straighten -7 with zoom") << 1.5 << -7;
}

void TestFrameProcessor::sizeKeepingSteps()
{
    QFETCH(double, zoom);
    QFETCH(int, deskew);
    QImage img(320, 240, QImage::Format_RGB32);
    img.fill(Qt::white);
    // A dark square in the middle grows with zoom.
    for (int y = 110; y < 130; ++y)
        for (int x = 150; x < 170; ++x)
            img.setPixel(x, y, qRgb(0, 0, 0));
    ProcessingState s;
    s.zoom = zoom;
    s.deskewDegrees = deskew;
    const QImage out = FrameProcessor::process(img, s);
    QCOMPARE(out.size(), img.size());
    // Zoom and straightening both work around the centre, so (160, 120), inside the square, stays
    // dark in all rows. The bound of 60 leaves room for blended pixels.
    QVERIFY(qGray(out.pixel(160, 120)) < 60);
    if (zoom >= 2.0)
        QVERIFY(qGray(out.pixel(160 + 15, 120)) < 60); // 10 px from the centre doubled
}

void TestFrameProcessor::neutralStateLeavesPictureAlone()
{
    const QImage source = corners();
    QCOMPARE(FrameProcessor::process(source, ProcessingState()), source);
    // QImage equality compares formats too, so this second comparison passes only if process()
    // turns an RGB888 input into RGB32 even when there is nothing to adjust.
    const QImage rgb888 = source.convertToFormat(QImage::Format_RGB888);
    QCOMPARE(FrameProcessor::process(rgb888, ProcessingState()), source);
}

// process() is called directly on images, so no application object or event loop is needed.
QTEST_APPLESS_MAIN(TestFrameProcessor)
#include "tst_frameprocessor.moc"
