// The photo cropper: the frame, layouts, drags, zooms and crops for the
// pictures the cropper is used with, the dialog around it (file choice,
// OK and Cancel), and photo decoding at display size.

#include "ClassWindowsTestSupport.h"
#include "PhotoDecode.h"
#include "PicCut.h"
#include "PicCutGeometry.h"
#include "RecordingPrompt.h"
#include "StudentPhotoDialog.h"

#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>

using namespace ClassWindowsTest;
using namespace PicCutGeometry;

namespace {
// The pixel positions expected below rest on this size: the 85 by 102 frame starts at (381 - 85) /
// 2 = 148 across and at (241 - 102) / 2 = 69.5, cut to 69, down.
const QSize Widget(381, 241);

// Position and size are compared one by one, and a difference equal to the tolerance still passes,
// so errors in x and width cannot cancel each other out.
bool near(const QRect& a, const QRect& b, int tolerance)
{
    return qAbs(a.x() - b.x()) <= tolerance && qAbs(a.y() - b.y()) <= tolerance
           && qAbs(a.width() - b.width()) <= tolerance && qAbs(a.height() - b.height()) <= tolerance;
}

QString describe(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}
}

// Qt Test runs initTestCase once before the other slots and repeats a test for each row of the
// slot with the same name and _data. The two pictures are shared by the tests, which only read
// them.
class TestClassWinPhoto : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void frameAndCentredLayout();
    void dragsStopWhereTheFrameWouldShow_data();
    void dragsStopWhereTheFrameWouldShow();
    void givenCropIsLaidOutAndReturned_data();
    void givenCropIsLaidOutAndReturned();
    void zoomKeepsTheCentreAndTheFrameCovered();
    void hostileCropsStaySmall();
    void shadeIsLighterWhilePlacing();
    void choosingFiles();
    void noPicture();
    void decodingAtDisplaySize();

private:
    QTemporaryDir m_dir;
    QString m_wide;
    QString m_large;
};

// The two pictures differ in proportion and size, so a test can tell which one is loaded. Both
// live in m_dir, which deletes its contents when the test object goes.
void TestClassWinPhoto::initTestCase()
{
    m_wide = writePhoto(m_dir.filePath(QStringLiteral("wide.png")), QSize(400, 300), Qt::blue, "PNG");
    m_large = writePhoto(m_dir.filePath(QStringLiteral("large.jpg")), QSize(1000, 800), Qt::darkGreen);
}

void TestClassWinPhoto::frameAndCentredLayout()
{
    const QRect f = frame(Widget);
    QCOMPARE(f, QRect(148, 69, 85, 102));
    const auto bands = shadeBands(Widget, f);
    // The two-point QRect constructor counts both corners as inside, so this expected band is 149
    // wide and 242 high.
    QCOMPARE(bands[0], QRect(QPoint(0, 0), QPoint(148, 241)));
    QCOMPARE(bands[3].left(), 148 + 85);
    const Placement p = centred(QSize(400, 300), Widget);
    // The picture is scaled until it just covers the frame. Its height decides here: 102 / 300 =
    // 0.34, and 400 * 0.34 = 136. Centring gives (381 - 136) / 2 = 122.5, cut to 122.
    QCOMPARE(p.shown, QSize(136, 102));
    QCOMPARE(p.position, QPoint(122, 69));
    QVERIFY(covers(p.position, p.shown, f));
}

// The picture starts at 122,69 and is 136 by 102, exactly as high as the frame, so one pixel up or
// down uncovers it. Sideways it may go right until its left edge is at 148, which is 26 pixels,
// and left until its right edge is at 97 + 136 = 233, which is 25. One pixel more leaves it at
// 122: a drag too far is refused whole, not shortened to the edge.
void TestClassWinPhoto::dragsStopWhereTheFrameWouldShow_data()
{
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<QPoint>("expected");
    QTest::newRow("up: refused") << QPoint(0, -1) << QPoint(122, 69);
    QTest::newRow("down: refused") << QPoint(0, 1) << QPoint(122, 69);
    QTest::newRow("right to the edge") << QPoint(26, 0) << QPoint(148, 69);
    QTest::newRow("right past the edge") << QPoint(27, 0) << QPoint(122, 69);
    QTest::newRow("left to the edge") << QPoint(-25, 0) << QPoint(97, 69);
    QTest::newRow("left past the edge") << QPoint(-26, 0) << QPoint(122, 69);
}

void TestClassWinPhoto::dragsStopWhereTheFrameWouldShow()
{
    QFETCH(QPoint, delta);
    QFETCH(QPoint, expected);
    PicCut cut(nullptr);
    cut.resize(Widget);
    QVERIFY(cut.loadImage(m_wide));
    cut.moveImagePosition(delta);
    QCOMPARE(cut.imagePosition(), expected);
    QVERIFY(cut.CheckImageIsFullyContained(cut.imagePosition(), cut.shownSize()));
}

// The slider values follow from the crop's scale against the scale that just covers the frame, 102
// / 800 = 0.1275. A crop 200 wide needs 85 / 200 = 0.425, which is 3.33 times as much and expected
// as 300; one 85 wide needs 7.84 times, expected as 700.
void TestClassWinPhoto::givenCropIsLaidOutAndReturned_data()
{
    QTest::addColumn<QRect>("crop");
    QTest::addColumn<int>("slider");
    QTest::newRow("200 x 240 of 1000 x 800") << QRect(100, 150, 200, 240) << 300;
    QTest::newRow("the frame's proportions, small") << QRect(500, 300, 85, 102) << 700;
    QTest::newRow("as large as the picture") << QRect(0, 0, 660, 792) << 100;
}

void TestClassWinPhoto::givenCropIsLaidOutAndReturned()
{
    QFETCH(QRect, crop);
    QFETCH(int, slider);
    const Placement p = forCrop(QSize(1000, 800), crop, frame(Widget));
    QCOMPARE(p.scale, 85.0 / crop.width());

    // OK without touching anything answers the crop given, within the
    // truncations of the layout.
    StudentPhotoDialog dialog(nullptr, QStringLiteral("Student Profile"));
    dialog.setPhoto(m_large);
    dialog.setCropRegion(crop);
    QCOMPARE(dialog.zoomSlider->value(), slider);
    dialog.btnOkay->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // The crop must not be worked out from the slider, which holds a rounded zoom: at exactly 3.0
    // the first row would come back about 222 wide instead of 200, far outside the tolerance of 2.
    QVERIFY2(near(dialog.cropRegion(), crop, 2), qPrintable(describe(dialog.cropRegion())));
    QCOMPARE(dialog.photoPath(), m_large);
}

void TestClassWinPhoto::zoomKeepsTheCentreAndTheFrameCovered()
{
    PicCut cut(nullptr);
    cut.resize(Widget);
    QVERIFY(cut.loadImage(m_large));
    cut.returnCropRegion(); // laid out
    // The centre is taken once, before the zooms, so small shifts that add up from one zoom to the
    // next would show.
    const QPoint centre = cut.imagePosition() + QPoint(cut.shownSize().width() / 2, cut.shownSize().height() / 2);
    for (double factor : {10.0, 4.5, 1.0}) {
        cut.zoomEvent(factor);
        const QPoint now = cut.imagePosition() + QPoint(cut.shownSize().width() / 2, cut.shownSize().height() / 2);
        // The length adds both axes, which leaves room for one pixel of rounding in each.
        QVERIFY2((now - centre).manhattanLength() <= 2, qPrintable(QString::number(factor)));
    }
    // Zoomed in and dragged to an edge, zooming out pulls the picture back
    // under the frame.
    cut.zoomEvent(6.0);
    // Steps that would uncover the frame are refused, so repeating them simply brings the picture
    // as far as steps of 40 can take it.
    for (int i = 0; i < 100; ++i)
        cut.moveImagePosition(QPoint(40, 40));
    cut.zoomEvent(1.0);
    QVERIFY(cut.CheckImageIsFullyContained(cut.imagePosition(), cut.shownSize()));
    const QRect crop = cut.returnCropRegion();
    QVERIFY2(QRect(0, 0, 1000, 800).contains(crop) && !crop.isEmpty(), qPrintable(describe(crop)));
}

// Taken literally, a crop one pixel wide asks for a scale of 85, which would make this picture
// 340000 pixels wide. The layout has to stop at the size that MaxZoom allows, also for a crop that
// lies outside the picture.
void TestClassWinPhoto::hostileCropsStaySmall()
{
    const QSize picture(4000, 3000);
    for (const QRect& crop : {QRect(10, 10, 1, 1), QRect(-5000, 9000, 3, 900)}) {
        const Placement p = forCrop(picture, crop, frame(Widget));
        const QSize largest = coverSize(picture, MaxZoom);
        QVERIFY2(p.shown.width() <= largest.width() && p.shown.height() <= largest.height(),
                 qPrintable(QString::number(p.shown.width())));
    }
    // A crop wider than the picture needs 85 / 5000 = 0.017, half of the covering scale 102 / 3000
    // = 0.034, and that half is expected as 0.
    QCOMPARE(sliderValue(picture, QRect(0, 0, 5000, 5000)), 0);
}

void TestClassWinPhoto::shadeIsLighterWhilePlacing()
{
    StudentPhotoDialog dialog(nullptr, QStringLiteral("T"));
    dialog.setPhoto(m_large);
    PicCut* cut = dialog.picCut;
    QCOMPARE(cut->shadeAlpha(), 249);
    QTest::mousePress(cut, Qt::LeftButton, {}, QPoint(190, 120));
    QCOMPARE(cut->shadeAlpha(), 160);
    QTest::mouseRelease(cut, Qt::LeftButton, {}, QPoint(190, 120));
    QCOMPARE(cut->shadeAlpha(), 249);
    // The slider's signals are emitted directly, because only the start and end of a slider drag
    // matter here, not its value.
    emit dialog.zoomSlider->sliderPressed();
    QCOMPARE(cut->shadeAlpha(), 160);
    emit dialog.zoomSlider->sliderReleased();
    QCOMPARE(cut->shadeAlpha(), 249);
}

void TestClassWinPhoto::choosingFiles()
{
    RecordingPrompt prompt;
    QString answer;
    // The chooser holds a reference to the local answer, so each step below sets answer first and
    // then clicks. It is taken out again at the end, before answer goes away.
    ClassWindows::setOpenFileChooser([&answer](QWidget*, const QString&, const QString&, const QString&) {
        return answer;
    });
    const QString text = m_dir.filePath(QStringLiteral("notes.png"));
    QFile file(text);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The name ends in .png but the content is text, so the file can only be turned down by trying
    // to decode it.
    file.write("plain text");
    file.close();

    StudentPhotoDialog dialog(nullptr, QStringLiteral("Teacher Profile"));
    dialog.setPhoto(m_large);
    dialog.setCropRegion(QRect(100, 150, 200, 240));

    // Not a picture: the picture and path stay, the teacher is told.
    answer = text;
    dialog.btnChoose->click();
    QCOMPARE(dialog.photoPath(), m_large);
    QCOMPARE(dialog.picCut->pictureSize(), QSize(1000, 800));
    QCOMPARE(prompt.asked.size(), 1);
    // Cancelled: nothing changes.
    answer.clear();
    dialog.btnChoose->click();
    QCOMPARE(dialog.photoPath(), m_large);
    // A new picture replaces placement and zoom.
    answer = m_wide;
    dialog.btnChoose->click();
    QCOMPARE(dialog.photoPath(), m_wide);
    QCOMPARE(dialog.zoomSlider->value(), 100);
    // At scale 0.34 the frame starts (148 - 122) / 0.34 = 76.47 pixels into the picture, cut to
    // 76, and spans 85 / 0.34 = 250 by 102 / 0.34 = 300. The old crop and zoom have no part in it.
    QCOMPARE(dialog.picCut->returnCropRegion(), QRect(76, 0, 250, 300));

    // Cancel forgets the path; a language change keeps the title.
    dialog.updateString();
    QCOMPARE(dialog.label_6->text(), QStringLiteral("Teacher Profile"));
    dialog.btnCancel->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(dialog.photoPath().isEmpty());
    ClassWindows::setOpenFileChooser(nullptr);
}

void TestClassWinPhoto::noPicture()
{
    StudentPhotoDialog dialog(nullptr, QStringLiteral("T"));
    dialog.setPhoto(QString());
    QCOMPARE(dialog.picCut->loadState(), int(PicCut::NoPicture));
    // Zooming and dragging with nothing loaded must do no harm and leave the crop a null
    // rectangle. A path to a file that does not exist ends the same way.
    dialog.zoomSlider->setValue(500);
    dialog.picCut->moveImagePosition(QPoint(5, 5));
    QCOMPARE(dialog.cropRegion(), QRect());
    dialog.setPhoto(m_dir.filePath(QStringLiteral("gone.jpg")));
    QCOMPARE(dialog.cropRegion(), QRect());
}

void TestClassWinPhoto::decodingAtDisplaySize()
{
    // A 12-megapixel photo: decoded small for tiles, bounded for the cropper.
    const QString big = writePhoto(m_dir.filePath(QStringLiteral("big.jpg")), QSize(4000, 3000), Qt::gray);
    const QImage tile = PhotoDecode::read(big, QRect(1000, 500, 850, 1020), QSize(63, 82));
    // The tile has exactly the size asked for, although the crop's proportions, 850 to 1020,
    // differ from those of 63 by 82.
    QCOMPARE(tile.size(), QSize(63, 82));
    QSize full;
    // The decoded image is small, so the full size comes back separately; without it, crops could
    // not be given in the photo's own pixels.
    const QImage bounded = PhotoDecode::readBounded(big, QSize(1200, 1020), &full);
    QCOMPARE(full, QSize(4000, 3000));
    QVERIFY(bounded.width() <= 1200 && bounded.height() <= 1020);
    PicCut cut(nullptr);
    cut.resize(Widget);
    QVERIFY(cut.loadImage(big));
    QCOMPARE(cut.pictureSize(), QSize(4000, 3000));
    QVERIFY(cut.returnCropRegion().width() > 85); // crops in full-size pixels

    QVERIFY(PhotoDecode::read(m_dir.filePath(QStringLiteral("gone.jpg"))).isNull());
    QVERIFY(PhotoDecode::read(big, QRect(5000, 5000, 10, 10)).isNull());
}

// The class is declared in this source file, so its moc output has to be included here, after the
// class.
QTEST_MAIN(TestClassWinPhoto)
#include "tst_classwin_photo.moc"
