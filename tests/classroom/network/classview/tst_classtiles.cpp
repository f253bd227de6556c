// The class tiles and their arithmetic, apart from any network: what a
// student tile draws for each state, head-shot face frames and stored crops
// from hostile numbers, safe file names and never-overwriting saves, the
// teacher's pushed-picture tile, and the student card.
#include "ClassGraphicsItem.h"
#include "ClassPictureFiles.h"
#include "ClassPushImageItem.h"
#include "ClassTileGeometry.h"
#include "ClassViewClock.h"
#include "StudentInformation.h"
#include "StudentPictures.h"

#include <QDir>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

namespace {
// The default 90 x 60 is the size of a tile's picture area, (10, 10) to (99, 69). RGB32 carries no
// alpha, so a pixel read back from a painted cell can be compared with the plain colour.
QImage solid(QColor colour, QSize size = {90, 60})
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

KiruVisionStudent student(const QString& id, const QString& photo = {})
{
    KiruVisionStudent s;
    s.studentId = id;
    s.firstName = QStringLiteral("Ada");
    s.lastName = QStringLiteral("Lovelace");
    s.photoPath = photo;
    return s;
}
} // namespace

// The tests build their own tiles and cards and share two things: the temporary folder, where they
// write under separate names, and the clock, which stands still for the whole run. File names and
// captions can therefore be compared as exact text.
class TestClassTiles : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        ClassViewClock::set([] { return QDateTime(QDate(2014, 3, 7), QTime(9, 41, 5)); });
    }

    // What a tile draws at the picture's centre, and the selection frame.
    void tilePaint_data()
    {
        QTest::addColumn<bool>("online");
        QTest::addColumn<bool>("reset");
        QTest::addColumn<bool>("pushback");
        QTest::addColumn<bool>("inConnect");
        QTest::addColumn<bool>("cover");
        QTest::addColumn<QString>("drawn");
        QTest::newRow("offline") << false << false << false << false << false << "dimmed face";
        QTest::newRow("offline, pushback kept") << false << false << true << false << false << "dimmed face";
        QTest::newRow("offline, in connect") << false << false << false << true << false << "face";
        QTest::newRow("online") << true << false << false << false << true << "face";
        QTest::newRow("online, pushback") << true << false << true << false << false << "pushed";
        // Reset on an online tile outranks both pictures: the picture area stays transparent, and
        // the pushback flag must read false afterwards.
        QTest::newRow("online, reset") << true << true << true << false << false << "nothing";
        QTest::newRow("online, in connect") << true << false << false << true << true << "face";
    }

    // Puts a tile into the row's state, paints it into a transparent cell and judges the result by
    // single pixels. The face is pure red and the pushed picture pure blue, so one pixel at the
    // centre tells which was drawn.
    void tilePaint()
    {
        QFETCH(bool, online);
        QFETCH(bool, reset);
        QFETCH(bool, pushback);
        QFETCH(bool, inConnect);
        QFETCH(bool, cover);
        QFETCH(QString, drawn);
        ClassGraphicsItem tile(student(QStringLiteral("s1")), 0);
        tile.receiveHeadImage(solid(Qt::red), 0, 0, 0, 0);
        tile.receivePushImage(QStringLiteral("/nowhere/p.jpg"), solid(Qt::blue, {180, 120}));
        // The flags are set after both pictures have arrived, so the row has the last word on
        // pushback whatever the arrival did to it.
        tile.setPushback(pushback);
        tile.setOnline(online);
        tile.setReset(reset);
        tile.setInConnect(inConnect);
        tile.setCover(cover);

        QImage cell(110, 100, QImage::Format_ARGB32_Premultiplied);
        cell.fill(Qt::transparent);
        QPainter painter(&cell);
        tile.paint(&painter);
        painter.end();

        // The face spans x 10 to 99 and y 10 to 69, so its middle is (54.5, 39.5), rounded down.
        // The dimmed face is tested as a range: still opaque, red between 31 and 79 instead of
        // 255, and no blue, which rules out the pushed picture.
        const QColor centre = cell.pixelColor(54, 39);
        if (drawn == QLatin1String("face"))
            QCOMPARE(centre, QColor(Qt::red));
        else if (drawn == QLatin1String("dimmed face"))
            QVERIFY2(centre.alpha() == 255 && centre.red() > 30 && centre.red() < 80 && centre.blue() == 0,
                     qPrintable(centre.name(QColor::HexArgb)));
        else if (drawn == QLatin1String("pushed"))
            QCOMPARE(centre, QColor(Qt::blue));
        else
            QCOMPARE(centre.alpha(), 0);
        // The face lies at (10, 10) to (99, 69).
        if (drawn != QLatin1String("nothing")) {
            // Two opposite corners show that the picture fills its area. The pixel just left of it
            // has to stay transparent even when the selection frame is drawn further out.
            QVERIFY(cell.pixelColor(10, 10).alpha() == 255 && cell.pixelColor(99, 69).alpha() == 255);
            QCOMPARE(cell.pixelColor(9, 39).alpha(), 0);
        }
        // Online and reset: the pushed picture is dropped.
        QCOMPARE(tile.isPushback(), pushback && !(online && reset));
        // A covered (selected) tile is unmistakable: a frame 4 pixels wide
        // through (5, 39), a check mark on an orange disc in its top right
        // corner, the name dark on orange.
        const QColor orange(255, 154, 0);
        // Comparing with cover checks both ways: the points are orange on a covered tile and must
        // not be on an uncovered one. Three lie across the left side of the frame, (54, 5) on its
        // top and (94, 8) on the disc.
        for (const QPoint p : {QPoint(4, 39), QPoint(5, 39), QPoint(6, 39), QPoint(54, 5), QPoint(94, 8)})
            QVERIFY2((cell.pixelColor(p) == orange) == cover, qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
        bool checkMark = false;
        // One pure white pixel is enough, since smoothed edges have other shades. The search stays
        // above the name strip, where white letters would be mistaken for the mark.
        for (int x = 86; x <= 102 && !checkMark; ++x)
            for (int y = 10; y <= 22 && !checkMark; ++y)
                checkMark = cell.pixelColor(x, y) == QColor(Qt::white);
        QCOMPARE(checkMark, cover);
        QCOMPARE(cell.pixelColor(10, 85) == orange, cover);
        // The name in white in its strip, dark on the selection's colour.
        bool written = false;
        // Letters are found by lightness because smoothing blurs their colour. The orange ground
        // has (255 + 0) / 2 = 127, which counts neither as dark, below 60, nor as white, above
        // 200.
        for (int x = 7; x <= 101 && !written; ++x)
            for (int y = 79; y <= 98 && !written; ++y)
                written = cover ? cell.pixelColor(x, y).lightness() < 60 : cell.pixelColor(x, y).lightness() > 200;
        QVERIFY(written);
    }

    // Tiles whose ids differ only in letter case are one student.
    void tilesEqualWithoutCase()
    {
        ClassGraphicsItem a(student(QStringLiteral("Kim")), 0);
        ClassGraphicsItem b(student(QStringLiteral("KIM")), 0);
        ClassGraphicsItem c(student(QStringLiteral("Kit")), 0);
        ClassPushImageItem push(0);
        QVERIFY(a.isEqual(&b));
        QVERIFY(!a.isEqual(&c));
        QVERIFY(!a.isEqual(&push));
        QVERIFY(!a.isEqual(nullptr));
    }

    // The face frame of a head shot, from the device's numbers.
    void headShotCrop_data()
    {
        // The scale counts in ten-thousandths of the picture's own size; left, top and the fixed
        // 80 x 96 frame are measured on the scaled picture. Times 10000 / scale they become
        // picture pixels: at 5000, left 10 gives 20, top 20 gives 40 and the frame 160 x 192; at
        // 20000, left 100 gives 50 and the frame 40 x 48.
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<quint64>("scale");
        QTest::addColumn<quint64>("left");
        QTest::addColumn<quint64>("top");
        QTest::addColumn<QRect>("expected"); // null: the whole picture
        QTest::newRow("half size") << QSize(400, 300) << quint64(5000) << quint64(10) << quint64(20)
                                   << QRect(20, 40, 160, 192);
        QTest::newRow("full size") << QSize(400, 300) << quint64(10000) << quint64(0) << quint64(0)
                                   << QRect(0, 0, 80, 96);
        QTest::newRow("double size") << QSize(640, 480) << quint64(20000) << quint64(100) << quint64(100)
                                     << QRect(50, 50, 40, 48);
        // Left 150 becomes 300, and 300 + 160 = 460 runs past the width of 400, so the frame is
        // cut to 100 pixels instead of being refused.
        QTest::newRow("past the right edge") << QSize(400, 300) << quint64(5000) << quint64(150) << quint64(0)
                                             << QRect(300, 0, 100, 192);
        QTest::newRow("scale 0") << QSize(400, 300) << quint64(0) << quint64(10) << quint64(20) << QRect();
        QTest::newRow("offsets beyond") << QSize(400, 300) << quint64(5000) << quint64(65535) << quint64(65535)
                                        << QRect();
        // At this scale the frame's 80 pixels come to 80 * 10000 / 4000000000 = 0.0002 picture
        // pixels, so no area is left to show.
        QTest::newRow("huge scale") << QSize(400, 300) << quint64(4000000000u) << quint64(10) << quint64(10)
                                    << QRect();
        QTest::newRow("empty picture") << QSize(0, 0) << quint64(10000) << quint64(0) << quint64(0) << QRect();
    }

    void headShotCrop()
    {
        QFETCH(QSize, picture);
        QFETCH(quint64, scale);
        QFETCH(quint64, left);
        QFETCH(quint64, top);
        QFETCH(QRect, expected);
        // A crop is either whole, with a reason that says why, or a frame in rect, which then has
        // to lie inside the picture.
        const ClassTileGeometry::FaceCrop crop = ClassTileGeometry::headShotCrop(picture, scale, left, top);
        QCOMPARE(crop.whole, expected.isNull());
        if (!crop.whole)
            QCOMPARE(crop.rect, expected);
        else
            QVERIFY(!crop.reason.isEmpty());
        QVERIFY(crop.whole || QRect(QPoint(0, 0), picture).contains(crop.rect));
    }

    // A stored crop is used only when it lies inside the photo.
    void storedCrop_data()
    {
        // The photo is 100 x 60. Three outcomes must stay apart: a rectangle inside it is returned
        // as it is, all zeros mean no crop and give the whole photo, and a rectangle that does not
        // fit gives a null one.
        QTest::addColumn<qint64>("x");
        QTest::addColumn<qint64>("y");
        QTest::addColumn<qint64>("w");
        QTest::addColumn<qint64>("h");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("inside") << qint64(10) << qint64(10) << qint64(20) << qint64(20) << QRect(10, 10, 20, 20);
        QTest::newRow("exactly at the edge") << qint64(80) << qint64(50) << qint64(20) << qint64(10)
                                             << QRect(80, 50, 20, 10);
        // 81 + 20 = 101 is one more than the width. The crop is refused and not cut, unlike the
        // frame of a head shot.
        QTest::newRow("one past the edge") << qint64(81) << qint64(50) << qint64(20) << qint64(10) << QRect();
        QTest::newRow("no crop") << qint64(0) << qint64(0) << qint64(0) << qint64(0) << QRect(0, 0, 100, 60);
        // 0xFFFFFFF8 is 2^32 - 8. In 32 bits, 10 plus that wraps round to 2 and would seem to fit
        // into a width of 100, so the sum has to be made in 64 bits.
        QTest::newRow("would wrap in 32 bits") << qint64(10) << qint64(0) << qint64(0xFFFFFFF8u) << qint64(10)
                                               << QRect();
        QTest::newRow("negative origin") << qint64(-5) << qint64(0) << qint64(10) << qint64(10) << QRect();
    }

    void storedCrop()
    {
        QFETCH(qint64, x);
        QFETCH(qint64, y);
        QFETCH(qint64, w);
        QFETCH(qint64, h);
        QFETCH(QRect, expected);
        QCOMPARE(ClassTileGeometry::cropRect(QSize(100, 60), x, y, w, h), expected);
    }

    // One path component from outside text.
    void safeComponent_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "Math 5" << "Math 5";
        // Separators are replaced one for one: three slashes give three underscores. Dots inside a
        // longer name stay, since without a separator they lead nowhere.
        QTest::newRow("slashes") << "a/../../b" << "a_.._.._b";
        QTest::newRow("backslash") << "a\\b" << "a_b";
        QTest::newRow("control") << QStringLiteral("a\nb\x01") << "a_b_";
        // Alone, one or two dots name the folder itself or its parent, so the whole component is
        // replaced. Empty text also gives an underscore, because an empty component would drop a
        // level from the path.
        QTest::newRow("dot") << "." << "_";
        QTest::newRow("dot dot") << ".." << "_";
        QTest::newRow("empty") << "" << "_";
    }

    void safeComponent()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(ClassPictureFiles::safeComponent(text), expected);
    }

    void safeComponentCapsLength()
    {
        // U+00E9 takes two bytes in UTF-8, so 200 of them make 400 bytes. The cap counts bytes,
        // not characters, and the exact comparison shows that the cut falls between characters.
        const QString capped = ClassPictureFiles::safeComponent(QString(200, QChar(0x00E9)));
        QVERIFY(capped.toUtf8().size() <= ClassPictureFiles::MaxComponentBytes);
        QCOMPARE(capped, QString(ClassPictureFiles::MaxComponentBytes / 2, QChar(0x00E9)));
    }

    // Saves never overwrite and never leave their folder.
    void saveNeverOverwrites()
    {
        // Nothing here creates class/Student/, so a first save that succeeds has made the folder.
        // confine is the folder above it that a save must not leave.
        const QString folder = m_dir.filePath(QStringLiteral("class/Student/"));
        const QString confine = m_dir.filePath(QStringLiteral("class/"));
        QStringList names;
        for (int k = 0; k < 3; ++k) {
            const auto saved = ClassPictureFiles::saveJpeg(solid(Qt::green), folder, QStringLiteral("s1_09.41.05"), confine);
            QVERIFY(saved.ok());
            names << QFileInfo(saved.path).fileName();
        }
        QCOMPARE(names, (QStringList{"s1_09.41.05.jpg", "s1_09.41.05_2.jpg", "s1_09.41.05_3.jpg"}));
        QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 3);

        QCOMPARE(ClassPictureFiles::saveJpeg(solid(Qt::green), m_dir.filePath(QStringLiteral("elsewhere/")),
                                             QStringLiteral("x"), confine)
                     .status,
                 ClassPictureFiles::SaveStatus::OutsideFolder);
        QCOMPARE(ClassPictureFiles::saveJpeg(QImage(), folder, QStringLiteral("x"), confine).status,
                 ClassPictureFiles::SaveStatus::NullImage);
    }

    // The teacher's tile is marked pushed only once its file is written.
    void pushedPictureTile()
    {
        const QString classFolder = m_dir.filePath(QStringLiteral("push/"));
        ClassPushImageItem tile(0);
        QVERIFY(!tile.setPushImage(solid(Qt::red)).ok()); // no folder yet
        tile.setFolderPath(classFolder);
        QVERIFY(QFileInfo(classFolder + QStringLiteral("Teacher")).isDir());
        const auto first = tile.setPushImage(solid(Qt::red));
        // The clock stands still, so the second file needs a different name within the same
        // second; the tile then points to the newer one.
        const auto second = tile.setPushImage(solid(Qt::blue));
        QVERIFY(first.ok() && second.ok());
        QVERIFY(first.path != second.path);
        QVERIFY(tile.pushImageExist());
        QCOMPARE(tile.getPushImagePath(), second.path);
        QVERIFY(tile.caption().contains(QStringLiteral("09:41")));
        // In the teacher's language, as the rest of the class page.
        QTranslator russian;
        QVERIFY(russian.load(QStringLiteral("Corvik2_ru_RU"), QStringLiteral(KIRU_LANGUAGES_DIR "/ru_RU")));
        QCoreApplication::installTranslator(&russian);
        // The caption is made while the translator is installed and read after it is gone, so it
        // has to be kept as finished text and not translated again when asked for.
        QVERIFY(tile.setPushImage(solid(Qt::green)).ok());
        QCoreApplication::removeTranslator(&russian);
        QVERIFY2(!tile.caption().contains(QStringLiteral("Pushed")) && tile.caption().contains(QStringLiteral("09:41")),
                 qPrintable(tile.caption()));
        // Too long for the tile, the caption shortens its words and keeps the
        // push time whole.
        const QFontMetrics metrics{QFont()};
        // The time is the caption's last word. Five pixels less than the full width force a cut,
        // which has to fall in the words before it; at exactly the full width the caption must
        // come back untouched.
        const QString time = QStringLiteral(" ") + tile.caption().section(QLatin1Char(' '), -1);
        const int narrow = metrics.horizontalAdvance(tile.caption()) - 5;
        const QString shown = tile.shownCaption(metrics, narrow);
        QVERIFY2(shown.endsWith(time) && shown.size() < tile.caption().size()
                     && metrics.horizontalAdvance(shown) <= narrow,
                 qPrintable(shown));
        QCOMPARE(tile.shownCaption(metrics, narrow + 5), tile.caption());

        // A folder that cannot be made: the tile stays as it was.
        QFile blocker(m_dir.filePath(QStringLiteral("blocked")));
        // A plain file already holds the name, so no folder can be made there. This fails for a
        // user with full rights too, which withdrawn permissions would not.
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        ClassPushImageItem blocked(0);
        blocked.setFolderPath(m_dir.filePath(QStringLiteral("blocked/")));
        QVERIFY(!blocked.setPushImage(solid(Qt::red)).ok());
        QVERIFY(!blocked.pushImageExist());
        QVERIFY(blocked.getPushImagePath().isEmpty());
    }

    // The card's photo: crop, whole photo, or the default picture.
    void studentCard_data()
    {
        QTest::addColumn<QString>("photo");
        QTest::addColumn<QRect>("crop");
        QTest::addColumn<bool>("male");
        QTest::addColumn<QString>("shows");
        QTest::newRow("no photo, boy") << "" << QRect() << true << "boy";
        QTest::newRow("no photo, girl") << "" << QRect() << false << "girl";
        QTest::newRow("missing file") << "missing.png" << QRect() << true << "boy";
        QTest::newRow("not a picture") << "text.png" << QRect() << false << "girl";
        // The photo is 200 pixels wide: 150 + 60 = 210 does not fit, and the default picture is
        // shown rather than the uncropped photo. In the next row 140 + 60 = 200 just fits.
        QTest::newRow("crop past the edge") << "photo.png" << QRect(150, 0, 60, 60) << true << "boy";
        QTest::newRow("crop at the edge") << "photo.png" << QRect(140, 0, 60, 60) << true << "photo";
        QTest::newRow("no crop") << "photo.png" << QRect(0, 0, 0, 0) << true << "photo";
    }

    void studentCard()
    {
        QFETCH(QString, photo);
        QFETCH(QRect, crop);
        QFETCH(bool, male);
        QFETCH(QString, shows);
        QImage picture = solid(QColor(10, 200, 30), {200, 120});
        QVERIFY(picture.save(m_dir.filePath(QStringLiteral("photo.png"))));
        QFile text(m_dir.filePath(QStringLiteral("text.png")));
        QVERIFY(text.open(QIODevice::WriteOnly) && text.write("not a picture") > 0);
        text.close();

        // Id and e-mail are long enough to overflow their fields, so both must end in the
        // ellipsis, U+2026, while the short name stays whole.
        KiruVisionStudent s = student(QStringLiteral("ada-1815-with-a-very-long-student-identifier"),
                                      photo.isEmpty() ? QString() : m_dir.filePath(photo));
        s.gender = male;
        s.email = QStringLiteral("ada.lovelace.countess.of.lovelace@analytical-engine.example.org");
        s.cropX = crop.x();
        s.cropY = crop.y();
        s.cropWidth = uint(crop.width());
        s.cropHeight = uint(crop.height());
        StudentInformation card;
        card.setStudentData(s);
        QVERIFY(card.idText().endsWith(QChar(0x2026)));
        QVERIFY(card.emailText().endsWith(QChar(0x2026)));
        QCOMPARE(card.nameText(), QStringLiteral("Ada Lovelace"));
        const QImage shown = card.photo().toImage();
        QVERIFY(!shown.isNull());
        QVERIFY(shown.width() <= 120 && shown.height() <= 110);
        const QColor middle = shown.pixelColor(shown.width() / 2, shown.height() / 2);
        if (shows == QLatin1String("photo")) {
            QCOMPARE(middle, QColor(10, 200, 30));
        } else {
            // The default picture is scaled to the size the card shows, so the same pixel can be
            // compared in both. RGB32 drops alpha and leaves the colours to decide.
            const QImage expected = StudentPictures::defaultPicture(shows == QLatin1String("boy"))
                                        .scaled(shown.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
            QCOMPARE(shown.convertToFormat(QImage::Format_RGB32).pixelColor(shown.width() / 2, shown.height() / 3),
                     expected.convertToFormat(QImage::Format_RGB32).pixelColor(shown.width() / 2, shown.height() / 3));
        }
    }

    // The default pictures are read at most once per run.
    void defaultPicturesReadOnce()
    {
        // Five cards and five tiles without a photo fall back on a default picture. There is one
        // for boys and one for girls, so a single read of each makes the limit of 2.
        for (int k = 0; k < 5; ++k) {
            StudentInformation card;
            card.setStudentData(student(QStringLiteral("s%1").arg(k)));
            ClassGraphicsItem tile(student(QStringLiteral("t%1").arg(k)), 0);
        }
        QVERIFY(StudentPictures::defaultPictureReads() <= 2);
    }
};

QTEST_MAIN(TestClassTiles)
#include "tst_classtiles.moc"
