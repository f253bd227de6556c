// File kinds, the thumbnail cache and its generators: one generation per
// path, signals in the GUI thread, exact-path keys, eviction, bad pictures
// and clips, scaled decoding, EXIF orientation, stale results.

#include "MEFileKinds.h"
#include "METhumbnailManager.h"
#include "MediaTestSupport.h"
#include "SuitePaths.h"
#include "TestClip.h"
#include "ThumbnailImages.h"

#include <QBuffer>
#include <QtEndian>
#include <QImageWriter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using namespace MediaTest;

namespace {
// An upper bound for slow machines; the waiting macros go on as soon as their condition holds.
constexpr int WaitMs = 10000;

// Without a format, Qt picks the encoder from the suffix of the path. The result is false if the
// file could not be written.
bool writeImage(const QString& path, const QSize& size, const QColor& colour, const char* format = nullptr)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image.save(path, format);
}

bool isRedDominant(const QImage& image)
{
    // Only the middle pixel counts, with wide limits, because video coding and colour conversion
    // do not give back pure red exactly.
    const QColor centre = image.pixelColor(image.width() / 2, image.height() / 2);
    return centre.red() > 180 && centre.green() < 80 && centre.blue() < 80;
}

int filesIn(const QString& folder)
{
    // Only files directly in the folder are counted, not those in its subfolders.
    return QDir(folder).entryList(QDir::Files).size();
}
}

// One cache serves all the tests and keeps its pictures, files and signals from one to the next.
// So each test works in a fresh folder with paths of its own, makes its signal spies before its
// requests, and compares file counts with an earlier count.
class TestThumbnails : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void fileKinds_data();
    void fileKinds();
    void defaultPictures();
    void queuedImageIsMadeOnceAndAnnouncedInTheGuiThread();
    void pathsDifferingInCaseAreTwoThumbnails();
    void leastRecentlyUsedLeaveMemoryButKeepTheirFiles();
    void directRequestsAndFolders();
    void badPicturesFailCleanly_data();
    void badPicturesFailCleanly();
    void largePhotoIsDecodedSmallAndUpright();
    void redClipGivesRedThumbnail();
    void badClipsFailCleanly_data();
    void badClipsFailCleanly();
    void changedOrDeletedWhileMadeLeavesNothingStale();

private:
    QString path(const QString& name) const { return dir->path() + QLatin1Char('/') + name; }
    // Replacing the pointer deletes the previous folder with everything in it.
    std::unique_ptr<QTemporaryDir> dir;
    // Set once in initTestCase and used by all later tests; the test object does not delete it.
    METhumbnailManager* cache = nullptr;
};

void TestThumbnails::initTestCase()
{
    // Thumbnail files of an earlier run are gone once the cache is first used.
    const QString folder = SuitePaths::privateTempFolder() + "/Kiru/thumbnails";
    // The left-overs, one directly in the folder and one in a subfolder, must be in place before
    // acquireInst, or there would be nothing for the first use to clear away.
    QVERIFY(writeFile(folder + "/left-over.jpg"));
    QVERIFY(writeFile(folder + "/old/left-over.jpg"));
    cache = METhumbnailManager::acquireInst();
    QCOMPARE(cache->cacheFolder(), folder);
    QCOMPARE(filesIn(folder), 0);
    QVERIFY(!QFileInfo::exists(folder + "/old"));
}

void TestThumbnails::init()
{
    // Runs before every test and every data row, so a source file of one row is never seen by the
    // next.
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
}

void TestThumbnails::fileKinds_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("folder");
    QTest::addColumn<unsigned int>("bit");
    QTest::newRow("upper-case JPG") << "IMG.JPG" << false << unsigned(MEFileKinds::ImageBit);
    QTest::newRow("upper-case MOV") << "clip.MOV" << false << unsigned(MEFileKinds::VideoBit);
    QTest::newRow("jiff") << "a.jiff" << false << unsigned(MEFileKinds::ImageBit);
    QTest::newRow("TIFF") << "scan.TIFF" << false << unsigned(MEFileKinds::ImageBit);
    QTest::newRow("gif") << "x.gif" << false << unsigned(MEFileKinds::ImageBit);
    // The suffix must match exactly: "jiff" counts as an image, "jfif" does not.
    QTest::newRow("jfif is other") << "a.jfif" << false << unsigned(MEFileKinds::OtherBit);
    QTest::newRow("mp4 is other") << "a.mp4" << false << unsigned(MEFileKinds::OtherBit);
    QTest::newRow("no dot") << "README" << false << unsigned(MEFileKinds::OtherBit);
    // Being a folder outweighs the suffix of the name.
    QTest::newRow("folder named like a picture") << "Photos.png" << true << unsigned(MEFileKinds::FolderBit);
    QTest::newRow("empty path") << QString() << false << unsigned(MEFileKinds::OtherBit);
}

void TestThumbnails::fileKinds()
{
    QFETCH(QString, name);
    QFETCH(bool, folder);
    QFETCH(unsigned int, bit);
    QString target;
    if (!name.isEmpty()) {
        target = path(name);
        // The entry really has to exist, since a folder and a file of the same name can only be
        // told apart on disk. Empty files will do, because an image or video is recognised by its
        // suffix.
        QVERIFY(folder ? QDir().mkpath(target) : writeFile(target));
    }
    QCOMPARE(MEFileKinds::fileType(target), bit);
    QCOMPARE(MEFileKinds::fileType("/"), unsigned(MEFileKinds::DriveBit));
}

void TestThumbnails::defaultPictures()
{
    // Each of these values has exactly one bit set, and each has a picture of its own.
    for (unsigned int kind : {1u, 2u, 4u, 8u, 0x10000000u})
        QVERIFY2(!cache->getDefaultThumbnail(kind).isNull(), qPrintable(QString::number(kind)));
    // 3 combines the bits 1 and 2 and is no single kind, so there is no picture for it.
    QVERIFY(cache->getDefaultThumbnail(3).isNull());
    QCOMPARE(cache->getDefaultThumbnail(MEFileKinds::VideoBit).size(), QSize(120, 96));
    QCOMPARE(cache->getDefaultThumbnail(MEFileKinds::FolderBit).size(), QSize(66, 59));
}

void TestThumbnails::queuedImageIsMadeOnceAndAnnouncedInTheGuiThread()
{
    const QString image = path("once.jpg");
    QVERIFY(writeImage(image, QSize(1600, 1200), Qt::blue));
    QSignalSpy created(cache, &METhumbnailManager::thumbnailCreated);
    QList<QThread*> threads;
    // The direct connection runs the function in the thread that emits the signal, which is what
    // the test wants to know. A queued one would run it in the GUI thread in any case and prove
    // nothing.
    auto connection = connect(cache, &METhumbnailManager::thumbnailCreated, this,
                              [&](const QString&) { threads.append(QThread::currentThread()); }, Qt::DirectConnection);
    cache->queueThumbnailRequest(image, MEFileKinds::ImageBit);
    // The second request arrives while the first is still pending and must not lead to a second
    // picture.
    cache->queueThumbnailRequest(image, MEFileKinds::ImageBit);
    QTRY_COMPARE_WITH_TIMEOUT(created.size(), 1, WaitMs);
    QTRY_COMPARE(cache->pendingRequests(), 0);
    // Leaves time for a second signal, which the wait for the first would not notice.
    QTest::qWait(100);
    // The function refers to a local list, while the cache lives on after this test. Left
    // connected, it would write to a list that is gone.
    disconnect(connection);
    QCOMPARE(created.size(), 1);
    QCOMPARE(created.first().first().toString(), image);
    QCOMPARE(threads, QList<QThread*>{qApp->thread()});
    QVERIFY(cache->hasThumbnail(image));
    const QImage thumbnail = cache->getThumbnail(image, MEFileKinds::ImageBit);
    // The proportions are kept: at a height of 50 the width is 1600 * 50 / 1200 = 66.7, cut to 66.
    QCOMPARE(thumbnail.size(), QSize(66, 50));
    // Already made: a new request does nothing.
    cache->queueThumbnailRequest(image, MEFileKinds::ImageBit);
    QTest::qWait(100);
    QCOMPARE(created.size(), 1);
}

void TestThumbnails::pathsDifferingInCaseAreTwoThumbnails()
{
    // The two names are separate files only on a file system that tells case apart. PNG loses no
    // colour, so the pixels can be compared exactly.
    QVERIFY(writeImage(path("A.png"), QSize(90, 50), Qt::red));
    QVERIFY(writeImage(path("a.png"), QSize(90, 50), Qt::green));
    const QImage upper = cache->getThumbnail(path("A.png"), MEFileKinds::ImageBit);
    const QImage lower = cache->getThumbnail(path("a.png"), MEFileKinds::ImageBit);
    QCOMPARE(upper.pixelColor(45, 25), QColor(Qt::red));
    QCOMPARE(lower.pixelColor(45, 25), QColor(Qt::green));
}

void TestThumbnails::leastRecentlyUsedLeaveMemoryButKeepTheirFiles()
{
    // Thumbnail files of earlier tests are still in the folder, so only the increase is counted.
    const int before = filesIn(cache->cacheFolder());
    QStringList paths;
    // One picture more than the 300 that memory may hold. Each is requested directly and so is
    // made before the next one.
    for (int i = 0; i < 301; ++i) {
        paths.append(path(QStringLiteral("lru%1.png").arg(i)));
        QVERIFY(writeImage(paths.last(), QSize(40, 30), QColor(i % 256, 0, 0)));
        QVERIFY(!cache->getThumbnail(paths.last(), MEFileKinds::ImageBit).isNull());
    }
    // Eviction deletes no file: all 301 are there, although memory holds fewer.
    QCOMPARE(filesIn(cache->cacheFolder()) - before, 301);
    int held = 0;
    for (const QString& p : paths)
        held += cache->hasThumbnail(p);
    // The upper bound is the rule; the lower one leaves some room but fails if the cache empties
    // far more than it needs to.
    QVERIFY2(held <= 300 && held >= 290, qPrintable(QString::number(held)));
    // hasThumbnail answers for memory only, as the evicted picture still has its file. The first
    // path is the one unused for longest, so it has to go.
    QVERIFY(!cache->hasThumbnail(paths.first()));
    QVERIFY(cache->hasThumbnail(paths.last()));
    // An evicted picture comes back from its file, with its colour.
    QFile::remove(paths.first());
    // The source picture has just been deleted, so the result can only come from the cache's own
    // file.
    QVERIFY(!cache->getThumbnail(paths.first(), MEFileKinds::ImageBit).isNull());
    cache->removeThumbnail(paths.last(), MEFileKinds::ImageBit);
    QVERIFY(!cache->hasThumbnail(paths.last()));
    // Forgetting a path the cache has never held must simply do nothing.
    cache->removeThumbnail(path("never-seen.png"), MEFileKinds::ImageBit);
}

void TestThumbnails::directRequestsAndFolders()
{
    QVERIFY(writeFile(path("album/notes.txt")));
    QVERIFY(writeImage(path("album/photo.png"), QSize(200, 100), Qt::yellow));
    QVERIFY(QDir().mkpath(path("empty")));
    // Folders are made only by queued requests.
    QVERIFY(cache->getThumbnail(path("album"), MEFileKinds::FolderBit).isNull());
    QSignalSpy created(cache, &METhumbnailManager::thumbnailCreated);
    QSignalSpy failed(cache, &METhumbnailManager::thumbnailCreateFailed);
    // A folder without pictures ends quietly, with neither a created nor a failed signal.
    cache->queueThumbnailRequest(path("empty"), MEFileKinds::FolderBit);
    cache->queueThumbnailRequest(path("album"), MEFileKinds::FolderBit);
    QTRY_COMPARE_WITH_TIMEOUT(created.size(), 1, WaitMs);
    QCOMPARE(created.first().first().toString(), path("album"));
    // The album's signal alone does not show that the empty folder is done. Only when nothing is
    // pending can the absence of further signals be judged.
    QTRY_COMPARE(cache->pendingRequests(), 0);
    QTest::qWait(100);
    QCOMPARE(created.size(), 1);
    QVERIFY(failed.isEmpty());
    // The yellow comes from photo.png; the text file beside it contributes nothing.
    QCOMPARE(cache->getThumbnail(path("album"), MEFileKinds::FolderBit).pixelColor(45, 22), QColor(Qt::yellow));
}

void TestThumbnails::badPicturesFailCleanly_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    // Encodes a red picture in memory. The format is named outright because a buffer has no suffix
    // to take it from.
    auto encoded = [](const char* format) {
        QImage image(400, 300, QImage::Format_RGB32);
        image.fill(Qt::red);
        QByteArray data;
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, format);
        return data;
    };
    // Half the data keeps the header intact, so the file looks like a picture until its content is
    // decoded.
    QTest::newRow("truncated JPEG") << "cut.jpg" << encoded("jpg").left(encoded("jpg").size() / 2);
    QTest::newRow("truncated PNG") << "cut.png" << encoded("png").left(encoded("png").size() / 2);
    QTest::newRow("truncated TIFF") << "cut.tif" << encoded("tiff").left(encoded("tiff").size() / 2);
    QTest::newRow("zero bytes") << "zero.jpg" << QByteArray();
    QTest::newRow("text named .jpg") << "text.jpg" << QByteArray("not a picture at all");
    // A PNG header that claims 30,000 x 30,000: refused by the allocation
    // limit before anything that size is made.
    QByteArray huge = encoded("png").left(33);
    // A PNG starts with 8 bytes of signature and a header chunk of 25, 33 in all. Width and height
    // follow the chunk's length and type, at bytes 16 and 20, and are stored big-endian.
    const quint32 side = qToBigEndian<quint32>(30000);
    huge.replace(16, 4, reinterpret_cast<const char*>(&side), 4);
    huge.replace(20, 4, reinterpret_cast<const char*>(&side), 4);
    QTest::newRow("huge PNG") << "huge.png" << huge + encoded("png").mid(33);
}

void TestThumbnails::badPicturesFailCleanly()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    const QString bad = path(name);
    const QString good = path("good-" + name + ".png");
    QVERIFY(writeFile(bad, content));
    QVERIFY(writeImage(good, QSize(90, 50), Qt::green));
    QSignalSpy created(cache, &METhumbnailManager::thumbnailCreated);
    QSignalSpy failed(cache, &METhumbnailManager::thumbnailCreateFailed);
    cache->queueThumbnailRequest(bad, MEFileKinds::ImageBit);
    // The good picture is queued behind the bad one to show that a failure does not hold up the
    // queue.
    cache->queueThumbnailRequest(good, MEFileKinds::ImageBit);
    QTRY_VERIFY_WITH_TIMEOUT(!failed.isEmpty() && !created.isEmpty(), WaitMs);
    QCOMPARE(failed.first().first().toString(), bad);
    QCOMPARE(created.first().first().toString(), good);
    // A direct request for a bad picture gives a null image and sends no failure signal, or the
    // count of exactly 2 below would not hold.
    QVERIFY(cache->getThumbnail(bad, MEFileKinds::ImageBit).isNull());
    // After a failure the path may be asked for again.
    cache->queueThumbnailRequest(bad, MEFileKinds::ImageBit);
    QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 2, WaitMs);
}

void TestThumbnails::largePhotoIsDecodedSmallAndUpright()
{
    const QString photo = path("photo.jpg");
    QImage image(4000, 3000, QImage::Format_RGB32);
    image.fill(Qt::white);
    QImageWriter writer(photo, "jpg");
    // The writer leaves the pixels in landscape and only records the turn in the file, so the
    // reader has to apply it.
    writer.setTransformation(QImageIOHandler::TransformationRotate90);
    QVERIFY(writer.write(image));
    // Called directly, without the cache. Turned upright, the photo is 3000 by 4000, and 3000 * 50
    // / 4000 = 37.5 is cut to 37.
    const QImage thumbnail = ThumbnailImages::readScaled(photo, METhumbnailManager::ThumbnailSize);
    // EXIF orientation 6 turns the landscape photo upright (portrait).
    QCOMPARE(thumbnail.size(), QSize(37, 50));
    // The whole file is checked for its end marker, not only decoded.
    QFile file(photo);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();
    QVERIFY(ThumbnailImages::jpegIsComplete(reinterpret_cast<const uchar*>(data.constData()), data.size()));
    // Without its last 100 bytes the data has lost the end marker and must be called incomplete,
    // though most of the picture is there.
    QVERIFY(!ThumbnailImages::jpegIsComplete(reinterpret_cast<const uchar*>(data.constData()), data.size() - 100));
}

void TestThumbnails::redClipGivesRedThumbnail()
{
    const QString clip = path("red.mov");
    QVERIFY(TestClip::writeMov(clip, 30, QSize(640, 360), Qt::red));
    QSignalSpy created(cache, &METhumbnailManager::thumbnailCreated);
    cache->queueThumbnailRequest(clip, MEFileKinds::VideoBit);
    QTRY_COMPARE_WITH_TIMEOUT(created.size(), 1, WaitMs);
    const QImage thumbnail = cache->getThumbnail(clip, MEFileKinds::VideoBit);
    // Clips get larger thumbnails than pictures: 640 by 360 is halved here, while a photo ends up
    // 50 high.
    QCOMPARE(thumbnail.size(), QSize(320, 180));
    QVERIFY(isRedDominant(thumbnail));
    // A direct request for another clip is made at once, without a signal.
    const QString second = path("second.mov");
    QVERIFY(TestClip::writeMov(second, 2, QSize(160, 120), Qt::red));
    QVERIFY(isRedDominant(cache->getThumbnail(second, MEFileKinds::VideoBit)));
    QTest::qWait(100);
    QCOMPARE(created.size(), 1);
}

void TestThumbnails::badClipsFailCleanly_data()
{
    // The word chooses how the clip is written and also names its files, so the rows use different
    // paths.
    QTest::addColumn<QString>("kind");
    QTest::newRow("no video stream") << "audio";
    QTest::newRow("no frames") << "empty";
    QTest::newRow("cut short") << "cut";
    QTest::newRow("not a movie") << "text";
}

void TestThumbnails::badClipsFailCleanly()
{
    QFETCH(QString, kind);
    const QString clip = path(kind + ".mov");
    if (kind == "audio") {
        QVERIFY(TestClip::writeAudioOnlyMov(clip));
    } else if (kind == "empty") {
        // A video track of zero frames: unlike the audio clip there is a stream, but nothing in it
        // to show.
        QVERIFY(TestClip::writeMov(clip, 0, QSize(160, 120), Qt::red));
    } else if (kind == "cut") {
        QVERIFY(TestClip::writeMov(clip, 50, QSize(320, 240), Qt::red));
        QFile file(clip);
        // The clip is first written whole and then cut to half its length, as an interrupted copy
        // would be.
        QVERIFY(file.resize(file.size() / 2));
    } else {
        QVERIFY(writeFile(clip, "plain text"));
    }
    const QString good = path(kind + "-good.png");
    QVERIFY(writeImage(good, QSize(90, 50), Qt::green));
    QSignalSpy created(cache, &METhumbnailManager::thumbnailCreated);
    QSignalSpy failed(cache, &METhumbnailManager::thumbnailCreateFailed);
    cache->queueThumbnailRequest(clip, MEFileKinds::VideoBit);
    cache->queueThumbnailRequest(good, MEFileKinds::ImageBit);
    // The two requests may finish in either order, so both signals are awaited together.
    QTRY_VERIFY_WITH_TIMEOUT(!failed.isEmpty() && !created.isEmpty(), WaitMs);
    QCOMPARE(failed.first().first().toString(), clip);
    QVERIFY(cache->getThumbnail(clip, MEFileKinds::VideoBit).isNull());
}

void TestThumbnails::changedOrDeletedWhileMadeLeavesNothingStale()
{
    // Large enough to still be in the making when the cache forgets it.
    QImage big(6000, 4000, QImage::Format_RGB32);
    big.fill(Qt::gray);
    QVERIFY(big.save(path("changing.png")));
    QVERIFY(big.save(path("deleted.png")));
    QSignalSpy created(cache, &METhumbnailManager::thumbnailCreated);
    QSignalSpy failed(cache, &METhumbnailManager::thumbnailCreateFailed);
    cache->queueThumbnailRequest(path("changing.png"), MEFileKinds::ImageBit);
    cache->queueThumbnailRequest(path("deleted.png"), MEFileKinds::ImageBit);
    // Forgetting a picture while it is being made must also discard the result that arrives later,
    // or the cache would hold a picture of the old content.
    cache->removeThumbnail(path("changing.png"), MEFileKinds::ImageBit);
    QVERIFY(QFile::remove(path("deleted.png")));
    QTRY_COMPARE_WITH_TIMEOUT(cache->pendingRequests(), 0, WaitMs);
    // Nothing pending does not mean that every signal has been delivered, so the event loop gets a
    // little more time.
    QTest::qWait(100);
    QVERIFY(!cache->hasThumbnail(path("changing.png")));
    QVERIFY(!cache->hasThumbnail(path("deleted.png")));
    for (const auto& signal : created)
        QVERIFY(signal.first().toString() != path("deleted.png"));
    // Neither a forgotten request nor a source deleted meanwhile is reported as a failure.
    QVERIFY(failed.isEmpty());
    // Made again when asked again after the change.
    cache->queueThumbnailRequest(path("changing.png"), MEFileKinds::ImageBit);
    // The discarded result must not block the path: a new request makes the thumbnail as usual.
    QTRY_VERIFY_WITH_TIMEOUT(cache->hasThumbnail(path("changing.png")), WaitMs);
}

QTEST_MAIN(TestThumbnails)
#include "tst_thumbnails.moc"
