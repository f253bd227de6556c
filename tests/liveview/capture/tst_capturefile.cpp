// The merge of layers onto a frame, the capture's file name, unique names
// and exclusive writes: plain functions, no window.
#include "CaptureFile.h"
#include "CaptureJpeg.h"
#include "CaptureMerge.h"
#include "MergeBuffer.h"

#include <QBuffer>
#include <QColorSpace>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

// Follows a capture from frame to file: the frame is copied into reusable memory, layers are
// painted on the copy, the name is cleaned, and the picture is encoded and written under the first
// free name. The class has no fields, so each test builds its own input, and each one that writes
// does so in a temporary folder that goes away when the test returns. Geometry and names are
// compared with fixed values, while JPEG bytes and reused memory are compared with what Qt's own
// writer or a fresh copy gives. A failed check returns from its function at once, so later lines
// may rely on the earlier ones.
class CaptureFileTest : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs the private slots as tests and finds a test's table by name: a slot with the
    // suffix _data fills the rows, and the slot without it runs once per row. Renaming one of a
    // pair means renaming the other.
    void insetTarget_data();
    void insetTarget();
    void layerTarget_data();
    void layerTarget();
    void layersStackInOrder();
    void strokeLandsScaled();
    void indexedFrameIsPainted();
    void mergeBufferReuse_data();
    void mergeBufferReuse();
    void mergeBufferKeepsOneFreePicture();

    void captureFileName_data();
    void captureFileName();
    void uniqueCandidate_data();
    void uniqueCandidate();
    void threeWritesGiveThreeNames();
    void existingFileIsNeverReplaced();
    void prefixWithNulStillCaptures();
    void unknownFormatWritesNothing();
    void formatsRoundTrip_data();
    void formatsRoundTrip();
    void jpegIsQtWritersFile_data();
    void jpegIsQtWritersFile();
    void tooWideForJpegWritesNothing();
    void modeFollowsTheUmask_data();
    void modeFollowsTheUmask();
};

// The expected rect is the view rect scaled by picture size over vision size, each axis on its
// own. In the first row both scales are 2, so x 10 becomes 20 and width 100 becomes 200. Only the
// size of the vision rect counts: in the second row its top is 32, yet y is simply 5 / 0.5 = 10.
void CaptureFileTest::insetTarget_data()
{
    QTest::addColumn<QRect>("view");
    QTest::addColumn<QRect>("vision");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QRect>("expected");
    QTest::newRow("half-size view") << QRect(10, 20, 100, 50) << QRect(0, 0, 800, 600) << QSize(1600, 1200)
                                    << QRect(20, 40, 200, 100);
    // sx = 0.7: 8 / 0.7 = 11.43 -> 11, 49 / 0.5 = 98.
    QTest::newRow("truncated toward zero") << QRect(8, 5, 70, 49) << QRect(0, 32, 700, 500) << QSize(1000, 1000)
                                           << QRect(11, 10, 100, 98);
    // A vision rect without a size gives no scale, so the answer must be a null rect and not the
    // outcome of a division by zero.
    QTest::newRow("empty vision rect") << QRect(8, 5, 70, 49) << QRect() << QSize(1000, 1000) << QRect();
}

void CaptureFileTest::insetTarget()
{
    QFETCH(QRect, view);
    QFETCH(QRect, vision);
    QFETCH(QSize, picture);
    QFETCH(QRect, expected);
    QCOMPARE(CaptureMerge::insetTarget(view, vision, picture), expected);
}

// Without keepAspect a layer covers the whole picture, whatever its shape. With it, the layer
// takes the largest size of its own shape that fits, and the rest is split between both sides.
void CaptureFileTest::layerTarget_data()
{
    QTest::addColumn<QSize>("layer");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<bool>("keepAspect");
    QTest::addColumn<QRect>("expected");
    QTest::newRow("stretched") << QSize(400, 300) << QSize(1000, 500) << false << QRect(0, 0, 1000, 500);
    // The height limits here: 400 * 500 / 300 = 666.67, cut to 666, and the left margin is (1000 -
    // 666) / 2 = 167.
    QTest::newRow("fitted and centred") << QSize(400, 300) << QSize(1000, 500) << true << QRect(167, 0, 666, 500);
    // Now the width limits and the layer keeps its size. The odd remainder of 701 rows is halved
    // downward, so the top margin is 350 and the bottom one 351.
    QTest::newRow("tall picture") << QSize(400, 300) << QSize(400, 1001) << true << QRect(0, 350, 400, 300);
}

void CaptureFileTest::layerTarget()
{
    QFETCH(QSize, layer);
    QFETCH(QSize, picture);
    QFETCH(bool, keepAspect);
    QFETCH(QRect, expected);
    QCOMPARE(CaptureMerge::layerTarget(layer, picture, keepAspect), expected);
}

// Four overlapping squares, each shifted down and right from the one before, leave a strip of
// every layer uncovered. One probe per strip therefore fixes the whole painting order.
void CaptureFileTest::layersStackInOrder()
{
    QImage picture(40, 40, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // Makes a transparent layer as large as the picture with one opaque square. The transparent
    // rest matters, since an opaque layer would hide everything beneath it.
    auto layer = [](QColor colour, QRect where) {
        QImage img(40, 40, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        // QRect's bottom() and right() are the last row and column inside the rect, hence the <=
        // in both loops: QRect(10, 10, 20, 20) covers 10 to 29.
        for (int y = where.top(); y <= where.bottom(); ++y)
            for (int x = where.left(); x <= where.right(); ++x)
                img.setPixelColor(x, y, colour);
        return img;
    };
    CaptureMerge::Layers layers;
    // The inset is smaller than the place it goes to. Vision rect and picture are both 40 x 40, so
    // the scale is 1 and the 10 x 10 image is stretched over the view rect's 20 x 20 pixels.
    layers.inset = QImage(10, 10, QImage::Format_RGB32);
    layers.inset.fill(Qt::yellow);
    layers.insetViewRect = QRect(0, 0, 20, 20);
    layers.visionRect = QRect(0, 0, 40, 40);
    layers.canvas = layer(Qt::red, QRect(10, 10, 20, 20));
    layers.visor = layer(Qt::green, QRect(15, 15, 20, 20));
    layers.spotlight = layer(Qt::blue, QRect(20, 20, 20, 20));
    CaptureMerge::paintLayers(picture, layers, false);
    QCOMPARE(picture.pixelColor(2, 2), QColor(Qt::yellow));   // inset only
    QCOMPARE(picture.pixelColor(12, 12), QColor(Qt::red));    // canvas over inset
    QCOMPARE(picture.pixelColor(17, 17), QColor(Qt::green));  // visor over canvas
    QCOMPARE(picture.pixelColor(25, 25), QColor(Qt::blue));   // spotlight on top
    // No square reaches (35, 5), so the frame itself must still show there.
    QCOMPARE(picture.pixelColor(35, 5), QColor(Qt::white));

    // Null layers are skipped.
    QImage plain(40, 40, QImage::Format_RGB32);
    plain.fill(Qt::white);
    CaptureMerge::paintLayers(plain, CaptureMerge::Layers(), false);
    QCOMPARE(plain.pixelColor(20, 20), QColor(Qt::white));
}

void CaptureFileTest::strokeLandsScaled()
{
    // A surface of 320 x 240 over a frame of 1280 x 960: a stroke at
    // (100, 50) lands at (400, 200).
    QImage frame(1280, 960, QImage::Format_RGB32);
    frame.fill(Qt::white);
    CaptureMerge::Layers layers;
    layers.canvas = QImage(320, 240, QImage::Format_ARGB32_Premultiplied);
    layers.canvas.fill(Qt::transparent);
    // The stroke covers x 90 to 109 and y 48 to 52. Four times larger, it fills x 360 to 439 and y
    // 192 to 211 of the frame.
    for (int x = 90; x < 110; ++x)
        for (int y = 48; y < 53; ++y)
            layers.canvas.setPixelColor(x, y, Qt::red);
    CaptureMerge::paintLayers(frame, layers, false);
    QCOMPARE(frame.pixelColor(400, 200), QColor(Qt::red));
    // This point lies below the enlarged stroke, so it turns red if the layer is stretched too far
    // or lands too low.
    QCOMPARE(frame.pixelColor(400, 240), QColor(Qt::white));
}

// QPainter cannot paint on an indexed image, so the merge has to give the caller's picture another
// format first.
void CaptureFileTest::indexedFrameIsPainted()
{
    QImage frame(20, 20, QImage::Format_Indexed8);
    // White is the only entry in the table. Red can appear at the end only if the picture has left
    // its palette behind.
    frame.setColorTable({qRgb(255, 255, 255)});
    frame.fill(0);
    CaptureMerge::Layers layers;
    layers.canvas = QImage(20, 20, QImage::Format_ARGB32_Premultiplied);
    layers.canvas.fill(Qt::red);
    CaptureMerge::paintLayers(frame, layers, false);
    QCOMPARE(frame.pixelColor(10, 10), QColor(Qt::red));
}

// Only the part after the last slash counts, control characters are taken out, and a name that
// would mean a folder becomes empty. The empty result is the caller's sign that no usable name was
// left.
void CaptureFileTest::captureFileName_data()
{
    QTest::addColumn<QString>("broker");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "Cap12-17-26_201500.jpg" << "Cap12-17-26_201500.jpg";
    QTest::newRow("folder parts dropped") << "../../etc/Cap.jpg" << "Cap.jpg";
    QTest::newRow("absolute") << "/tmp/x/Cap" << "Cap";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("dot") << "." << "";
    // The check for dots applies to what remains after the folder is dropped: "a/.." leaves "..",
    // which names the parent folder.
    QTest::newRow("dot dot") << "a/.." << "";
    QTest::newRow("trailing slash") << "Cap/" << "";
    // The string is put together from pieces because a plain C string would end at the NUL, and
    // the row would then test only "Cap".
    QTest::newRow("NUL in the prefix") << QStringLiteral("Cap") + QChar(0) + QStringLiteral("x12.jpg")
                                       << "Capx12.jpg";
    // The space after \x1b also ends the hex escape, which would otherwise swallow the digit 1. It
    // is an ordinary character and stays in the expected name.
    QTest::newRow("tab and escape") << "Le\tsson\x1b 1.jpg" << "Lesson 1.jpg";
    QTest::newRow("only control characters") << QString(QChar(0)) << "";
}

void CaptureFileTest::captureFileName()
{
    QFETCH(QString, broker);
    QFETCH(QString, expected);
    QCOMPARE(CaptureFile::captureFileName(broker), expected);
}

// Number 0 stands for the path as given, and higher numbers go before the extension. Only a dot in
// the file name starts an extension; one in a folder name must not, or the number would end up in
// the folder part.
void CaptureFileTest::uniqueCandidate_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("expected");
    QTest::newRow("first is the path") << "/t/cap.jpg" << 0 << "/t/cap.jpg";
    QTest::newRow("before the extension") << "/t/cap.jpg" << 2 << "/t/cap_2.jpg";
    QTest::newRow("last dot only") << "/t/cap.tar.gz" << 1 << "/t/cap.tar_1.gz";
    QTest::newRow("dotted folder, no extension") << "/t/my.folder/cap" << 1 << "/t/my.folder/cap_1";
    QTest::newRow("dotted folder with extension") << "/t/my.folder/cap.png" << 12 << "/t/my.folder/cap_12.png";
}

void CaptureFileTest::uniqueCandidate()
{
    QFETCH(QString, path);
    QFETCH(int, n);
    QFETCH(QString, expected);
    QCOMPARE(CaptureFile::uniqueCandidate(path, n), expected);
}

void CaptureFileTest::threeWritesGiveThreeNames()
{
    QTemporaryDir dir;
    // The dot in the folder name makes the round without an extension meaningful: a search for the
    // last dot in the whole path would split "v1.2" and point into another folder.
    const QString folder = dir.path() + QStringLiteral("/v1.2");
    QVERIFY(QDir().mkpath(folder));
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    // The format is passed apart from the name, so "shot" is written as a JPEG too. The two names
    // do not compete, because "shot" and "shot.jpg" are different files.
    for (const QString& name : {QStringLiteral("shot.jpg"), QStringLiteral("shot")}) {
        QStringList names;
        for (int i = 0; i < 3; ++i) {
            QString used;
            QCOMPARE(CaptureFile::writeExclusive(picture, folder + QLatin1Char('/') + name, QStringLiteral("JPG"), &used),
                     CaptureFile::WriteResult::Written);
            names << QFileInfo(used).fileName();
        }
        const QStringList expected = name.contains(QLatin1Char('.'))
            ? QStringList{"shot.jpg", "shot_1.jpg", "shot_2.jpg"}
            : QStringList{"shot", "shot_1", "shot_2"};
        QCOMPARE(names, expected);
    }
    // No staging files are left behind.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 6);
}

void CaptureFileTest::existingFileIsNeverReplaced()
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/cap.png");
    // Taking both the plain name and number 1 forces the writer past two collisions, so the first
    // free name is cap_2.png.
    for (const QString& existing : {path, dir.path() + QStringLiteral("/cap_1.png")}) {
        // The file object ends with each pass, which flushes and closes it, so its text is on disk
        // before the capture is written.
        QFile f(existing);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("keep me");
    }
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QString used;
    QCOMPARE(CaptureFile::writeExclusive(picture, path, QStringLiteral("png"), &used),
             CaptureFile::WriteResult::Written);
    QCOMPARE(QFileInfo(used).fileName(), QStringLiteral("cap_2.png"));
    QFile kept(path);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("keep me"));
    // PNG keeps pixels exactly, so the colour can be compared without a margin. It also shows that
    // the reported name belongs to the file holding the new picture.
    QCOMPARE(QImage(used).pixelColor(3, 3), QColor(Qt::red));
}

void CaptureFileTest::prefixWithNulStillCaptures()
{
    // A prefix with a NUL: every capture gets its own whole name at once.
    QTemporaryDir dir;
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(Qt::green);
    const QString broker = QStringLiteral("Les") + QChar(0) + QStringLiteral("son.png");
    QStringList names;
    for (int i = 0; i < 3; ++i) {
        // Cleaning comes before writing: the NUL is dropped here, so the writer is handed
        // "Lesson.png" and numbers it like any other name.
        const QString path = dir.path() + QLatin1Char('/') + CaptureFile::captureFileName(broker);
        QString used;
        QCOMPARE(CaptureFile::writeExclusive(picture, path, QStringLiteral("png"), &used),
                 CaptureFile::WriteResult::Written);
        names << QFileInfo(used).fileName();
    }
    QCOMPARE(names, (QStringList{"Lesson.png", "Lesson_1.png", "Lesson_2.png"}));
    // Given a raw name with a NUL, the writer refuses at once.
    QCOMPARE(CaptureFile::writeExclusive(picture, dir.path() + QLatin1Char('/') + broker, QStringLiteral("png"), nullptr),
             CaptureFile::WriteResult::WriteFailed);
    // Still the three files from the loop: the refused call added neither a capture nor a staging
    // file.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 3);
}

// An unknown format is reported as an encoding failure, distinct from a failure to write, and must
// leave the folder empty.
void CaptureFileTest::unknownFormatWritesNothing()
{
    QTemporaryDir dir;
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QCOMPARE(CaptureFile::writeExclusive(picture, dir.path() + QStringLiteral("/x.xyz"), QStringLiteral("XYZ"), nullptr),
             CaptureFile::WriteResult::EncodeFailed);
    QVERIFY(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

void CaptureFileTest::formatsRoundTrip_data()
{
    QTest::addColumn<QString>("format");
    QTest::newRow("JPG") << "JPG";
    QTest::newRow("JPEG") << "JPEG";
    QTest::newRow("PNG") << "PNG";
    QTest::newRow("BMP") << "BMP";
    QTest::newRow("TIFF") << "TIFF";
}

// Each format is written and then loaded again through Qt, so the file has to be a complete image
// that a reader accepts and not just bytes under the right name.
void CaptureFileTest::formatsRoundTrip()
{
    QFETCH(QString, format);
    QTemporaryDir dir;
    QImage picture(32, 32, QImage::Format_RGB32);
    picture.fill(QColor(200, 40, 40));
    QString used;
    QCOMPARE(CaptureFile::writeExclusive(picture, dir.path() + QStringLiteral("/p.") + format.toLower(), format, &used),
             CaptureFile::WriteResult::Written);
    const QImage back(used);
    QCOMPARE(back.size(), picture.size());
    // JPEG is lossy, so red may come back a little off 200; a difference of up to 7 passes. The
    // lossless formats share the same check.
    QVERIFY(qAbs(back.pixelColor(16, 16).red() - 200) < 8);
}

namespace {
// A picture with smooth areas, hard edges and every channel busy, so that
// a difference in colour conversion, subsampling or tables shows.
QImage busyPicture(QSize size, QImage::Format format)
{
    QImage picture(size, format);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            // For formats other than RGB32 alpha runs from 64 to 255, so pixels are partly
            // see-through but never fully transparent.
            const int alpha = format == QImage::Format_RGB32 ? 255 : 64 + (x * 7 + y * 3) % 192;
            // Red climbs from 0 to 255 across the width and green down the height. qMax keeps the
            // divisor at 1 for a picture one pixel wide or high, where size - 1 would be 0.
            const QColor c((x * 255) / qMax(1, size.width() - 1), (y * 255) / qMax(1, size.height() - 1),
                           (x * y + x * 31) % 256, alpha);
            picture.setPixelColor(x, y, c);
        }
    }
    QPainter painter(&picture);
    painter.setPen(QPen(Qt::red, 3));
    painter.drawLine(0, 0, size.width(), size.height());
    painter.drawEllipse(QRect(QPoint(0, 0), size / 2));
    return picture;
}
}

void CaptureFileTest::jpegIsQtWritersFile_data()
{
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<bool>("direct"); // encoded without QImageWriter
    const QSize odd(173, 61); // not a whole number of 16x16 blocks
    QTest::newRow("RGB32") << busyPicture(odd, QImage::Format_RGB32) << true;
    QTest::newRow("ARGB32, translucent") << busyPicture(odd, QImage::Format_ARGB32) << true;
    QTest::newRow("ARGB32 premultiplied") << busyPicture(odd, QImage::Format_ARGB32_Premultiplied) << true;
    QTest::newRow("1080p") << busyPicture(QSize(1920, 1080), QImage::Format_RGB32) << true;
    QTest::newRow("one pixel") << busyPicture(QSize(1, 1), QImage::Format_RGB32) << true;
    // 72 dpi goes in inches; 40 by 60 dots/cm in centimetres; 5000 dots/m
    // is both 127 dpi and 50 dots/cm (a tie: centimetres); no resolution.
    for (const int dpm : {2835, 5000, 4000, 0}) {
        QImage p = busyPicture(odd, QImage::Format_RGB32);
        p.setDotsPerMeterX(dpm);
        p.setDotsPerMeterY(dpm == 4000 ? 6000 : dpm);
        QTest::addRow("%d dots/m", dpm) << p << true;
    }
    // Rows further apart than their pixels (a camera buffer's stride).
    static QImage strided = [] {
        const QImage source = busyPicture(QSize(99, 40), QImage::Format_RGB32);
        // Each row takes 128 * 4 = 512 bytes, of which 99 * 4 = 396 are pixels. The other 116 hold
        // 0x7f, so an encoder that reads rows back to back would give a visibly different file.
        static QByteArray buffer(128 * 4 * 40, '\x7f');
        for (int y = 0; y < 40; ++y)
            memcpy(buffer.data() + y * 512, source.constScanLine(y), 99 * 4);
        return QImage(reinterpret_cast<const uchar*>(buffer.constData()), 99, 40, 512, QImage::Format_RGB32);
    }();
    QTest::newRow("wide stride") << strided << true;
    // What the direct encoder leaves to Qt's writer still gives its file.
    QImage withText = busyPicture(odd, QImage::Format_RGB32);
    withText.setText(QStringLiteral("Title"), QStringLiteral("Lesson"));
    QTest::newRow("text entry") << withText << false;
    QImage withSpace = busyPicture(odd, QImage::Format_RGB32);
    withSpace.setColorSpace(QColorSpace::SRgb);
    QTest::newRow("colour space") << withSpace << false;
    QTest::newRow("RGB888") << busyPicture(odd, QImage::Format_RGB888) << false;
    // Converted afterwards because the picture has to be painted in a format that QPainter
    // supports.
    QTest::newRow("indexed") << busyPicture(odd, QImage::Format_RGB32).convertToFormat(QImage::Format_Indexed8) << false;
}

// Holds the writer to the exact bytes of QImageWriter at quality 100, whichever route the picture
// takes.
void CaptureFileTest::jpegIsQtWritersFile()
{
    QFETCH(QImage, picture);
    QFETCH(bool, direct);
    // Checks the route as well as the file. Without it, a picture wrongly passed on to Qt's writer
    // would still match byte for byte and the direct encoder would go untested.
    QCOMPARE(CaptureJpeg::canEncode(picture), direct);
    QByteArray expected;
    {
        QBuffer buffer(&expected);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpeg");
        writer.setQuality(100);
        QVERIFY(writer.write(picture));
    }
    QTemporaryDir dir;
    QString used;
    QCOMPARE(CaptureFile::writeExclusive(picture, dir.path() + QStringLiteral("/c.jpg"), QStringLiteral("JPG"), &used),
             CaptureFile::WriteResult::Written);
    QFile file(used);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    // Sizes are compared first because a mismatch prints both numbers, whereas the byte check
    // below can only say false.
    QCOMPARE(written.size(), expected.size());
    QVERIFY(written == expected);
}

void CaptureFileTest::tooWideForJpegWritesNothing()
{
    // Wider than a JPEG may be: the encoder's error ends the encode, not
    // the program, and nothing reaches the folder.
    QTemporaryDir dir;
    // JPEG stores width in 16 bits, so 65535 is the most it can express. One row keeps this
    // oversized picture at 280,000 bytes.
    QImage picture(70000, 1, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QCOMPARE(CaptureFile::writeExclusive(picture, dir.path() + QStringLiteral("/w.jpg"), QStringLiteral("jpg"), nullptr),
             CaptureFile::WriteResult::EncodeFailed);
    QVERIFY(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

namespace {
// Returns the bytes a capture of the picture would have on disk, or an empty array if writing or
// opening fails. Callers must rule out the empty case, since two failures would compare as equal.
QByteArray jpegFile(const QImage& picture)
{
    QTemporaryDir dir;
    QString used;
    if (CaptureFile::writeExclusive(picture, dir.path() + QStringLiteral("/f.jpg"), QStringLiteral("jpg"), &used)
        != CaptureFile::WriteResult::Written)
        return QByteArray();
    QFile file(used);
    // The bytes are read before the locals go: the file closes first and then the folder is
    // removed with it.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What a merge does to its copy: a stroke over part of the frame.
void paintStroke(QImage& picture, const QColor& colour)
{
    QPainter painter(&picture);
    // Smoothed edges blend the colour with the pixels below, so stale pixels under the stroke
    // would show in the result too.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, 5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(3, 4, picture.width() - 7, picture.height() / 2);
}
}

namespace {
// `picture` as a camera hands it over: rows `bytesPerLine` apart in memory
// the picture does not own.
QImage cameraBuffer(const QImage& picture, int bytesPerLine, QByteArray& memory)
{
    memory = QByteArray(bytesPerLine * picture.height(), '\x7f');
    for (int y = 0; y < picture.height(); ++y)
        memcpy(memory.data() + y * bytesPerLine, picture.constScanLine(y), size_t(picture.width()) * 4);
    return QImage(reinterpret_cast<const uchar*>(memory.constData()), picture.width(), picture.height(), bytesPerLine,
                  QImage::Format_RGB32);
}
}

void CaptureFileTest::mergeBufferReuse_data()
{
    QTest::addColumn<QImage>("first");
    QTest::addColumn<QImage>("second");
    QTest::addColumn<bool>("holdFirst"); // someone still holds the first merge
    QTest::addColumn<bool>("reused");
    const QSize size(211, 97);
    const QImage a = busyPicture(size, QImage::Format_RGB32);
    // Mirroring keeps size and format, so the memory still fits, but moves the pixels, so
    // leftovers of the first frame cannot pass for the second.
    const QImage b = busyPicture(size, QImage::Format_RGB32).mirrored(true, false);
    QTest::newRow("let go: its memory, the new frame's pixels") << a << b << false << true;
    QTest::newRow("still held: a fresh copy, the held one unchanged") << a << b << true << false;
    // A single column more is enough to rule out the old memory.
    QTest::newRow("other size") << a << busyPicture(QSize(212, 97), QImage::Format_RGB32) << false << false;
    QTest::newRow("other format") << a << busyPicture(size, QImage::Format_ARGB32_Premultiplied) << false << false;
    // 211 * 3 = 633 bytes do not fill whole 32-bit words, so QImage pads each row to 636.
    QTest::newRow("rows with padding (RGB888)") << busyPicture(size, QImage::Format_RGB888)
                                                << busyPicture(size, QImage::Format_RGB888).mirrored() << false
                                                << true;
    // A camera buffer whose rows lie further apart than its pixels.
    static QByteArray cameraMemory;
    // The source's rows are 1024 bytes apart but hold only 211 * 4 = 844 bytes of pixels. Reuse is
    // still expected, so the copy has to go row by row from one spacing to the other.
    QTest::newRow("camera buffer's wide stride") << a << cameraBuffer(b, 1024, cameraMemory) << false << true;
    // Frames of a few megabytes and more are copied in bands on threads.
    const QImage large = busyPicture(QSize(1920, 1080), QImage::Format_RGB32);
    // 1920 * 1080 * 4 is 8,294,400 bytes. If the threshold were raised above that, the two rows
    // below would no longer test the banded copy, and this check would say so.
    QVERIFY(large.sizeInBytes() >= MergeBuffer::ParallelCopyBytes);
    static QByteArray largeCameraMemory;
    QTest::newRow("large, in bands") << large.mirrored() << large << false << true;
    QTest::newRow("large camera buffer, in bands")
        << large.mirrored() << cameraBuffer(large, 1920 * 4 + 64, largeCameraMemory) << false << true;
    // Resolution, colour space, offset, ratio and texts are the new frame's.
    QImage tagged = b.copy();
    tagged.setDotsPerMeterX(5000);
    tagged.setDotsPerMeterY(4000);
    tagged.setColorSpace(QColorSpace::SRgb);
    tagged.setOffset(QPoint(3, 4));
    tagged.setDevicePixelRatio(2);
    tagged.setText(QStringLiteral("Title"), QStringLiteral("Lesson 2"));
    // The first frame has the same text key with another value, so writing the new value over it
    // is enough and the memory can be used again.
    QImage titled = a.copy();
    titled.setText(QStringLiteral("Title"), QStringLiteral("Lesson 1"));
    QTest::newRow("the new frame's tags") << titled << tagged << false << true;
    // A text key cannot be taken off a picture again.
    QTest::newRow("other text keys") << a << tagged << false << false;
}

// A merge paints on a copy of the frame; where an earlier merge's picture is
// let go, the copy is made in its memory. The result is what a fresh copy
// gives, to the file's last byte, and a picture someone holds never changes.
void CaptureFileTest::mergeBufferReuse()
{
    QFETCH(QImage, first);
    QFETCH(QImage, second);
    QFETCH(bool, holdFirst);
    QFETCH(bool, reused);
    MergeBuffer buffer;
    QImage merged = buffer.copyOf(first);
    paintStroke(merged, Qt::red);
    // Painting comes before keep. QImage shares its pixels, and painting on a picture that someone
    // else also holds would move it to new memory first.
    buffer.keep(merged);
    // A deep copy, so that it stays as it was even if the buffer wrongly writes into the memory
    // `merged` points to.
    const QImage mergedPixels = merged.copy();
    // constBits leaves shared pixels alone. bits() would detach the picture from the one in the
    // buffer, and the address would no longer be the one to look for.
    const uchar* memory = merged.constBits();
    if (!holdFirst)
        merged = QImage();

    QImage next = buffer.copyOf(second);
    QCOMPARE(next.constBits() == memory, reused);
    const uchar* nextMemory = next.constBits();
    paintStroke(next, Qt::blue);
    QVERIFY2(next.constBits() == nextMemory, "painting on the copy copied it again");
    // The copy must not share memory with the incoming frame, or the stroke would end up on the
    // source.
    QCOMPARE(second.constBits() == nextMemory, false);
    if (holdFirst)
        QVERIFY(merged == mergedPixels);

    // The reference result: the same stroke on an independent copy, made without the buffer.
    QImage fresh = second.copy();
    paintStroke(fresh, Qt::blue);
    QVERIFY(next == fresh);
    // Comparing images looks at the pixels and passes over tags such as resolution, offset and
    // texts, so those are checked one by one.
    QCOMPARE(next.dotsPerMeterX(), fresh.dotsPerMeterX());
    QCOMPARE(next.dotsPerMeterY(), fresh.dotsPerMeterY());
    QCOMPARE(next.colorSpace(), fresh.colorSpace());
    QCOMPARE(next.offset(), fresh.offset());
    QCOMPARE(next.devicePixelRatio(), fresh.devicePixelRatio());
    QCOMPARE(next.textKeys(), fresh.textKeys());
    QCOMPARE(next.text(), fresh.text());
    const QByteArray file = jpegFile(next);
    QVERIFY(!file.isEmpty());
    QVERIFY(file == jpegFile(fresh));
}

// Kept pictures that nothing else holds are memory nobody uses: one is
// enough for the next copy.
void CaptureFileTest::mergeBufferKeepsOneFreePicture()
{
    const QImage frame = busyPicture(QSize(64, 48), QImage::Format_RGB32);
    MergeBuffer buffer;
    QList<QImage> holders;
    // Each picture is still held when the next copy is asked for, so none can be reused and the
    // buffer ends up with three.
    for (int i = 0; i < 3; ++i) {
        holders << buffer.copyOf(frame);
        buffer.keep(holders.last());
    }
    QCOMPARE(buffer.keptCount(), 3);
    holders.clear();
    const QImage held = buffer.copyOf(frame); // takes one free picture
    buffer.keep(held);                        // lets the oldest go
    QCOMPARE(buffer.keptCount(), 2);          // the held one and one free one
    // Empties the buffer while `held` is still in use. That picture keeps its own reference and
    // stays valid; the buffer merely forgets it.
    buffer.release();
    QCOMPARE(buffer.keptCount(), 0);
}

// Values are octal. The expected mode is 0666 without the bits of the mask: for 027 the group
// loses write and others lose everything, which leaves 0640.
void CaptureFileTest::modeFollowsTheUmask_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("mode");
    QTest::newRow("022") << 0022 << 0644;
    QTest::newRow("027") << 0027 << 0640;
    QTest::newRow("077") << 0077 << 0600;
}

// A capture gets the mode the user's umask gives new files, as a recording
// does; no staging file stays behind.
void CaptureFileTest::modeFollowsTheUmask()
{
    QFETCH(int, mask);
    QFETCH(int, mode);
    QTemporaryDir dir;
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::green);
    // The umask belongs to the whole process, so it is changed only around the write. The result
    // is stored and checked after the mask is restored, because a failing QCOMPARE returns at once
    // and would leave the changed mask to later tests.
    const mode_t previous = ::umask(mode_t(mask));
    QString used;
    const CaptureFile::WriteResult result =
        CaptureFile::writeExclusive(picture, dir.path() + QStringLiteral("/m.jpg"), QStringLiteral("jpg"), &used);
    ::umask(previous);
    QCOMPARE(result, CaptureFile::WriteResult::Written);
    struct stat info {};
    QCOMPARE(::stat(QFile::encodeName(used).constData(), &info), 0);
    // st_mode also carries the file type; 0777 leaves only the permission bits to compare.
    QCOMPARE(int(info.st_mode & 0777), mode);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("m.jpg")});
}

// Starts a QCoreApplication without a GUI, so the tests need no display. QImage and QPainter on a
// QImage manage with that, but a test using QPixmap or widgets would not.
QTEST_GUILESS_MAIN(CaptureFileTest)
#include "tst_capturefile.moc"
