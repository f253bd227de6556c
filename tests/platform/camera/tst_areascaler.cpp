// The area filter that makes camera frames at a view's size: the same
// picture as Qt's smooth scale (no shift, edges as sharp), exact flat
// colours, the sizes it takes, and buffers it may and may not write over.
#include "AreaScaler.h"

#include <QCryptographicHash>
#include <QPainter>
#include <QTest>

namespace {

// A sharp-edged chart: bars of 1 to 6 pixels both ways, a one-pixel
// checkerboard, colour blocks, a diagonal and print, laid out on `size`.
QImage testChart(const QSize& size, QImage::Format format = QImage::Format_RGB32)
{
    QImage chart(size, format);
    chart.fill(Qt::white);
    QPainter p(&chart);
    const int w = size.width();
    const int h = size.height();
    for (int i = 0, x = w / 20; i < 12 && x < w / 2; ++i, x += 2 * (1 + i % 6) + 3)
        p.fillRect(x, h / 20, 1 + i % 6, h / 3, Qt::black);
    for (int i = 0, y = h / 20; i < 12 && y < h / 2; ++i, y += 2 * (1 + i % 6) + 3)
        p.fillRect(w / 2, y, w / 3, 1 + i % 6, Qt::black);
    for (int y = h / 2; y < h / 2 + h / 6; ++y)
        for (int x = w / 20; x < w / 20 + w / 6; ++x)
            if ((x + y) % 2)
                chart.setPixel(x, y, qRgb(0, 0, 0));
    p.fillRect(QRect(w / 3, h / 2, w / 8, h / 8), QColor(200, 30, 40));
    p.fillRect(QRect(w / 3 + w / 8, h / 2, w / 8, h / 8), QColor(20, 120, 220, format == QImage::Format_RGB32 ? 255 : 128));
    p.drawLine(0, h - 1, w - 1, h * 2 / 3);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(std::max(6, h / 12));
    p.setFont(font);
    p.drawText(QRect(w / 20, h * 3 / 4, w, h / 4), QStringLiteral("Photosynthesis 42"));
    return chart;
}

// Largest difference of any channel, and the share of channels that differ
// by more than `tolerance`.
QPair<int, double> difference(const QImage& a, const QImage& b, int tolerance)
{
    int largest = 0;
    qint64 over = 0;
    for (int y = 0; y < a.height(); ++y) {
        const uchar* la = a.constScanLine(y);
        const uchar* lb = b.constScanLine(y);
        for (int x = 0; x < a.width() * 4; ++x) {
            const int d = std::abs(la[x] - lb[x]);
            largest = std::max(largest, d);
            over += d > tolerance;
        }
    }
    return {largest, double(over) / (qint64(a.width()) * a.height() * 4)};
}

// Seeded noise: every pixel differs from its neighbours, so any tap read
// from the wrong place or with the wrong weight changes the result.
QImage noise(const QSize& size, QImage::Format format, quint32 seed)
{
    QImage image(size, format);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<quint32*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            const quint32 v = seed >> 8;
            if (format == QImage::Format_RGB32) {
                line[x] = 0xff000000u | v;
            } else {
                // Premultiplied: no channel above alpha.
                const quint32 a = seed >> 24;
                line[x] = qRgba(int((v >> 16 & 0xff) * a / 255), int((v >> 8 & 0xff) * a / 255),
                                int((v & 0xff) * a / 255), int(a));
            }
        }
    }
    return image;
}

QByteArray digest(const QImage& image)
{
    QCryptographicHash hash(QCryptographicHash::Md5);
    for (int y = 0; y < image.height(); ++y)
        hash.addData(QByteArrayView(image.constScanLine(y), qsizetype(image.width()) * 4));
    return hash.result().toHex();
}

} // namespace

class TestAreaScaler : public QObject
{
    Q_OBJECT

private slots:
    void matchesQtSmoothScale_data();
    void matchesQtSmoothScale();
    void servesDownscalesOnly_data();
    void servesDownscalesOnly();
    void writesOverFreeBuffersOnly();
    void keepsItsPictures_data();
    void keepsItsPictures();
};

void TestAreaScaler::matchesQtSmoothScale_data()
{
    QTest::addColumn<QSize>("from");
    QTest::addColumn<QSize>("to");
    QTest::addColumn<int>("format");
    const int rgb = QImage::Format_RGB32;
    QTest::newRow("1080p to 720p") << QSize(1920, 1080) << QSize(1280, 720) << rgb;
    QTest::newRow("4K to 1080p") << QSize(3840, 2160) << QSize(1920, 1080) << rgb;
    QTest::newRow("odd sizes") << QSize(1001, 757) << QSize(333, 251) << rgb;
    QTest::newRow("small ratio") << QSize(1920, 1080) << QSize(1824, 1026) << rgb;
    QTest::newRow("aspect stretched") << QSize(640, 480) << QSize(400, 400) << rgb;
    QTest::newRow("width kept") << QSize(800, 600) << QSize(800, 301) << rgb;
    QTest::newRow("height kept") << QSize(801, 600) << QSize(267, 600) << rgb;
    QTest::newRow("to one pixel") << QSize(3, 3) << QSize(1, 1) << rgb;
    QTest::newRow("largest ratio") << QSize(1280, 640) << QSize(40, 20) << rgb;
    QTest::newRow("premultiplied") << QSize(640, 480) << QSize(320, 180) << int(QImage::Format_ARGB32_Premultiplied);
    QTest::newRow("other format") << QSize(640, 480) << QSize(427, 320) << int(QImage::Format_ARGB32);
}

// Qt's smooth scale is itself an area average when it shrinks, so the two
// must agree up to rounding everywhere; a shifted or blurred picture, a
// wrong weight or a swapped channel shows as large differences along the
// chart's edges. A flat colour must come out exactly.
void TestAreaScaler::matchesQtSmoothScale()
{
    QFETCH(QSize, from);
    QFETCH(QSize, to);
    QFETCH(int, format);
    const QImage chart = testChart(from, QImage::Format(format));
    const QImage ours = AreaScaler::scaled(chart, to);
    QCOMPARE(ours.size(), to);
    const QImage::Format expected
        = format == QImage::Format_RGB32 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied;
    QCOMPARE(ours.format(), expected);
    const QImage qt = chart.convertToFormat(expected).scaled(to, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const auto [largest, share] = difference(ours, qt, 2);
    QVERIFY2(largest <= 4 && share < 0.001,
             qPrintable(QStringLiteral("largest difference %1, share over 2: %2").arg(largest).arg(share)));

    QImage flat(from, QImage::Format(format));
    flat.fill(QColor(37, 201, 255));
    const QImage flatScaled = AreaScaler::scaled(flat, to);
    const QRgb colour = flat.convertToFormat(expected).pixel(0, 0);
    for (int y = 0; y < to.height(); ++y)
        for (int x = 0; x < to.width(); ++x)
            QCOMPARE(flatScaled.pixel(x, y), colour);
}

void TestAreaScaler::servesDownscalesOnly_data()
{
    QTest::addColumn<QSize>("from");
    QTest::addColumn<QSize>("to");
    QTest::addColumn<bool>("served");
    QTest::newRow("smaller") << QSize(1920, 1080) << QSize(1280, 720) << true;
    QTest::newRow("one side smaller") << QSize(1920, 1080) << QSize(1920, 720) << true;
    QTest::newRow("same size") << QSize(1920, 1080) << QSize(1920, 1080) << false;
    QTest::newRow("larger") << QSize(1280, 720) << QSize(1920, 1080) << false;
    QTest::newRow("one side larger") << QSize(1280, 720) << QSize(640, 800) << false;
    QTest::newRow("empty target") << QSize(1280, 720) << QSize(0, 720) << false;
    QTest::newRow("empty source") << QSize() << QSize(10, 10) << false;
    QTest::newRow("ratio limit") << QSize(3200, 640) << QSize(100, 20) << true;
    QTest::newRow("beyond ratio limit") << QSize(3201, 640) << QSize(100, 20) << false;
}

// What is not served goes to Qt's filter: enlarging with an area filter
// would show blocks, and a 1:1 picture needs no filter at all.
void TestAreaScaler::servesDownscalesOnly()
{
    QFETCH(QSize, from);
    QFETCH(QSize, to);
    QFETCH(bool, served);
    QCOMPARE(AreaScaler::serves(from, to), served);
    QImage source(from, QImage::Format_RGB32);
    source.fill(Qt::gray);
    QCOMPARE(AreaScaler::scaled(source, to).isNull(), !served);
}

// A view may still be painting the copy of an earlier frame: the scaler
// writes into a buffer handed back only when nothing else holds it.
void TestAreaScaler::writesOverFreeBuffersOnly()
{
    const AreaScaler scaler(QSize(640, 480), QSize(320, 240));
    QImage white(640, 480, QImage::Format_RGB32);
    white.fill(Qt::white);
    QImage black(640, 480, QImage::Format_RGB32);
    black.fill(Qt::black);

    QImage first = scaler.scaled(white);
    const uchar* bits = first.constBits();
    QImage second = scaler.scaled(black, std::move(first));
    QCOMPARE(second.constBits(), bits); // free: written over
    QCOMPARE(second.pixel(5, 5), qRgb(0, 0, 0));

    const QImage held = second; // a view painting it
    const QImage third = scaler.scaled(white, second);
    QVERIFY(third.constBits() != held.constBits());
    QCOMPARE(held.pixel(5, 5), qRgb(0, 0, 0));
    QCOMPARE(third.pixel(5, 5), qRgb(255, 255, 255));

    QVERIFY(scaler.scaled(QImage(641, 480, QImage::Format_RGB32)).isNull()); // not the scaler's size
}

void TestAreaScaler::keepsItsPictures_data()
{
    QTest::addColumn<QSize>("from");
    QTest::addColumn<QSize>("to");
    QTest::addColumn<int>("format");
    QTest::addColumn<QByteArray>("expected");
    const int rgb = QImage::Format_RGB32;
    const int pre = QImage::Format_ARGB32_Premultiplied;
    QTest::newRow("1080p to 720p") << QSize(1920, 1080) << QSize(1280, 720) << rgb
                                 << QByteArray("4ef1bc174d8b997997d247c1b856f943");
    QTest::newRow("4K to 1080p") << QSize(3840, 2160) << QSize(1920, 1080) << rgb
                                 << QByteArray("860fc2c4a967544ef5afc1ad15af4d76");
    QTest::newRow("4K to a window") << QSize(3840, 2160) << QSize(1533, 862) << rgb
                                 << QByteArray("989d6935c952db31f36dd526435cc2cb");
    QTest::newRow("odd sizes") << QSize(1001, 757) << QSize(333, 251) << rgb
                                 << QByteArray("452fac39de18d4b997da31a53dbdd2b6");
    QTest::newRow("one column less") << QSize(1031, 64) << QSize(1030, 63) << rgb
                                 << QByteArray("af7f999afa46d4fd005851ee55c20e47");
    QTest::newRow("narrow target") << QSize(600, 40) << QSize(19, 20) << rgb
                                 << QByteArray("f351d6d61fab6693693e6927807be41f");
    QTest::newRow("largest ratio") << QSize(1280, 640) << QSize(40, 20) << rgb
                                 << QByteArray("9e2b4b10c0ed40ea99a652be8ebaa433");
    QTest::newRow("premultiplied") << QSize(1366, 768) << QSize(517, 301) << pre
                                 << QByteArray("fe62931743c92cd8dc1a72d43370c90a");
    // Halving both sides has a pass of its own; one side halved does not.
    QTest::newRow("halved, width not a multiple of four") << QSize(2006, 300) << QSize(1003, 150) << rgb
                                 << QByteArray("5840a08f362ada94a22bb5f14ecdfb3e");
    QTest::newRow("halved, premultiplied") << QSize(1366, 768) << QSize(683, 384) << pre
                                 << QByteArray("94833e37a2a48e07595ab9deff7c6fd0");
    QTest::newRow("halved across only") << QSize(1920, 600) << QSize(960, 600) << rgb
                                 << QByteArray("d2a1c22bfb6985a7cc19eeb33b74e3b5");
    // So has two thirds of both sides (the 1080p to 720p row above).
    QTest::newRow("two thirds, width not a multiple of eight") << QSize(1926, 300) << QSize(1284, 200) << rgb
                                 << QByteArray("e2fb2f3bc4dba70911a73bc98d8ca71f");
    QTest::newRow("two thirds, premultiplied") << QSize(1365, 768) << QSize(910, 512) << pre
                                 << QByteArray("c7b629d4268991955829e5359d474083");
    QTest::newRow("two thirds across only") << QSize(1920, 600) << QSize(1280, 600) << rgb
                                 << QByteArray("5bf5da867ea3d2a17320ee4054403ff4");
}

// The view's pictures stay what they are: the scaler's output for seeded
// noise, to the bit, at sizes that take every path of its passes.
void TestAreaScaler::keepsItsPictures()
{
    QFETCH(QSize, from);
    QFETCH(QSize, to);
    QFETCH(int, format);
    QFETCH(QByteArray, expected);
    const QImage scaled = AreaScaler::scaled(noise(from, QImage::Format(format), 7), to);
    QCOMPARE(scaled.size(), to);
    QCOMPARE(digest(scaled), expected);
}

QTEST_MAIN(TestAreaScaler)
#include "tst_areascaler.moc"
