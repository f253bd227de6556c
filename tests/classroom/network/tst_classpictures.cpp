// Student pictures within the class-wide budget: the pixel limit and scaled
// decoding, busy answers past the budget and acceptance once it has room,
// shares given back by stalled, replaced and ended pictures, and 60 devices
// each pushing a decompression bomb and a 32 MiB picture at once.
#include "ClassNetTestSupport.h"
#include "ClassPictureStorm.h"
#include "ClassProtocol.h"
#include "JpegFrame.h"
#include "StudentImageAssembler.h"
#include "StudentPictureBudget.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageWriter>
#include <QTemporaryDir>

using namespace ClassProtocol;
using namespace ClassNetTest;

namespace {

QList<int> imageErrors(const StudentDevice& device)
{
    QList<int> errors;
    for (const StudentDevice::Frame& f : device.received())
        if (f.code == KIRU_CLASS_CMD_S_IMG_ERROR)
            errors << readI32(f.payload, 0);
    return errors;
}

} // namespace

class TestClassPictures : public QObject
{
    Q_OBJECT
    RecordingReports m_reports;
    ClassCmdServer* m_server = nullptr;
    QList<StudentDevice*> m_devices;

    void openServer(const ClassServerConfig& config)
    {
        m_server = new ClassCmdServer(m_reports, ClassPictureStorm::crowdClass(), QStringLiteral("Ann Lee"), config);
        QCOMPARE(m_server->startup(), 0);
    }
    StudentDevice* admitted(const QString& id)
    {
        StudentDevice::Plan plan;
        plan.studentId = id;
        auto* d = new StudentDevice(plan);
        m_devices << d;
        d->connectTo(QHostAddress(QHostAddress::LocalHost), m_server->serverPort());
        StudentDevice::waitUntil([d] { return d->stage() == StudentDevice::Stage::Admitted; });
        return d;
    }
    // Every frame sent before it has been handled once the ping comes back.
    static bool barrier(StudentDevice* d)
    {
        const int before = d->countOf(KIRU_CLASS_CMD_PING_REPLY);
        d->ping();
        return d->waitForCount(KIRU_CLASS_CMD_PING_REPLY, before + 1);
    }
    qint64 reserved() const { return m_server->pictureBudget()->reservedBytes(); }
    // A small budget: room for one 80 kB picture, not for a second.
    static ClassServerConfig smallBudget()
    {
        ClassServerConfig config = testConfig();
        config.studentPictureBudgetBytes = 100000;
        return config;
    }

private slots:
    void initTestCase() { ClassPictureStorm::seedCrowd(60); }
    void cleanup()
    {
        qDeleteAll(m_devices);
        m_devices.clear();
        if (m_server)
            m_server->shutdownAndSelfDestruct();
        m_server = nullptr;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_reports.events.clear();
        m_reports.images.clear();
    }

    void decodesWithinThePixelLimit_data()
    {
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QSize>("source");
        QTest::addColumn<qint64>("maxPixels");
        // Empty: refused (a null picture).
        QTest::addColumn<QSize>("decoded");
        QTest::newRow("JPEG within the limit as it is") << QByteArray("JPG") << QSize(640, 480) << 1000000LL
                                                        << QSize(640, 480);
        QTest::newRow("JPEG at half") << QByteArray("JPG") << QSize(2000, 1000) << 600000LL << QSize(1000, 500);
        QTest::newRow("JPEG with odd sides at half") << QByteArray("JPG") << QSize(2001, 1001) << 600000LL
                                                     << QSize(1000, 500);
        // The allocation limit (4 MiB) is far below the full picture's
        // 64 MB: only libjpeg's scaled decoding can give it.
        QTest::newRow("JPEG at a quarter") << QByteArray("JPG") << QSize(4000, 4000) << 1000000LL
                                           << QSize(1000, 1000);
        QTest::newRow("progressive JPEG within the limit") << QByteArray("JPG-progressive") << QSize(1000, 1000)
                                                           << 1000000LL << QSize(1000, 1000);
        QTest::newRow("progressive JPEG over the limit") << QByteArray("JPG-progressive") << QSize(1200, 1000)
                                                         << 1000000LL << QSize();
        QTest::newRow("JPEG over 16 times the limit") << QByteArray("JPG") << QSize(2100, 2000) << 250000LL
                                                      << QSize();
        QTest::newRow("PNG at the limit") << QByteArray("PNG") << QSize(1000, 1000) << 1000000LL << QSize(1000, 1000);
        QTest::newRow("PNG over the limit") << QByteArray("PNG") << QSize(1001, 1000) << 1000000LL << QSize();
    }
    void decodesWithinThePixelLimit()
    {
        QFETCH(QByteArray, format);
        QFETCH(QSize, source);
        QFETCH(qint64, maxPixels);
        QFETCH(QSize, decoded);
        const QImage picture = testPicture(source.width(), source.height());
        QByteArray bytes;
        if (format == "JPG-progressive") {
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            QImageWriter writer(&buffer, "JPG");
            writer.setProgressiveScanWrite(true);
            QVERIFY(writer.write(picture));
            QVERIFY(JpegFrame::read(bytes).progressive);
            format = "JPG";
        } else {
            bytes = encoded(picture, format.constData());
        }
        const StudentImageAssembler::Decoded result =
            StudentImageAssembler::decode(bytes, QString::fromLatin1(format), maxPixels);
        QCOMPARE(result.sourceSize, source);
        QCOMPARE(result.image.isNull(), !decoded.isValid());
        if (decoded.isValid())
            QCOMPARE(result.image.size(), decoded);
    }

    void jpegMarkersTellFrameAndScans()
    {
        const QByteArray baseline = encoded(testPicture(320, 200), "JPG");
        const JpegFrame plain = JpegFrame::read(baseline);
        QVERIFY(plain.valid);
        QCOMPARE(plain.size, QSize(320, 200));
        QCOMPARE(plain.scans, 1);
        QVERIFY(!plain.wholeImage());

        // The same frame followed by 150 empty scans: refused before libjpeg
        // would go over the picture 150 times.
        QByteArray many = baseline.left(baseline.size() - 2);
        const qsizetype sos = baseline.indexOf(QByteArray("\xFF\xDA", 2));
        QVERIFY(sos > 0);
        const QByteArray scanHeader = baseline.mid(sos, 2 + ((quint8(baseline[sos + 2]) << 8) | quint8(baseline[sos + 3])));
        for (int k = 0; k < 150; ++k)
            many += scanHeader + QByteArray(4, '\0');
        many += QByteArray("\xFF\xD9", 2);
        const JpegFrame scans = JpegFrame::read(many);
        QCOMPARE(scans.scans, 151);
        QVERIFY(scans.wholeImage());
        QVERIFY(StudentImageAssembler::decode(many, QStringLiteral("JPG"), 1000000).image.isNull());

        QVERIFY(!JpegFrame::read(QByteArray("\xFF\xD8\xFF\xC0\x00", 5)).valid);
        QVERIFY(!JpegFrame::read(encoded(testPicture(8, 8), "PNG")).valid);
    }

    void decompressionBombIsRefusedFromItsHeader()
    {
        // 256 MB of pixels in about 250 kB: refused before any pixel is made.
        const QByteArray bomb = ClassPictureStorm::bombPng(8000, 8000);
        QVERIFY2(bomb.size() < 400000, qPrintable(QString::number(bomb.size())));
        QVERIFY(ClassPictureStorm::resetPeak());
        const qint64 before = ClassPictureStorm::memoryKiB();
        const StudentImageAssembler::Decoded result =
            StudentImageAssembler::decode(bomb, QStringLiteral("PNG"), ClassServerConfig().maxDecodedPixels);
        QVERIFY(result.image.isNull());
        QCOMPARE(result.sourceSize, QSize(8000, 8000));
        QVERIFY(ClassPictureStorm::peakKiB() - before < 16 * 1024);
    }

    void budgetRunsDecodesInTurn()
    {
        StudentPictureBudget budget(100, 2);
        QVERIFY(budget.reserve(60));
        QVERIFY(!budget.reserve(41));
        QVERIFY(budget.reserve(40));
        budget.release(60);
        QCOMPARE(budget.reservedBytes(), 40);
        QCOMPARE(budget.peakReservedBytes(), 100);
        QStringList started;
        for (const QString name : {"a", "b", "c", "d"})
            budget.queueDecode([&started, name] { started << name; });
        QCOMPARE(started, (QStringList{"a", "b"}));
        QCOMPARE(budget.waitingDecodes(), 2);
        budget.decodeFinished();
        QCOMPARE(started, (QStringList{"a", "b", "c"}));
        budget.decodeFinished();
        budget.decodeFinished();
        budget.decodeFinished();
        QCOMPARE(started.size(), 4);
        QCOMPARE(budget.runningDecodes(), 0);
    }

    void busyPastTheBudgetThenAccepted()
    {
        openServer(smallBudget());
        StudentDevice* a = admitted("c1");
        StudentDevice* b = admitted("c2");
        const QByteArray big = ClassPictureStorm::jpeg(64, 48, 80000);
        const QByteArray second = ClassPictureStorm::jpeg(32, 24, 50000, 2);

        // a's picture, all but its last chunk: 80 kB of the 100 kB taken.
        a->announcePicture(1, quint32(big.size()), 40000, 0);
        a->sendChunk(1, 0, big.left(40000));
        QVERIFY(barrier(a));
        QCOMPARE(reserved(), 80000);
        // b does not fit: busy, and its chunks belong to no picture.
        b->pushPicture(7, second, 25000, 0);
        QVERIFY(barrier(b));
        QCOMPARE(imageErrors(*b), (QList<int>{SImgBusy, SImgUnknownImage, SImgUnknownImage}));
        // A replacing announcement keeps one share, the new size.
        a->announcePicture(2, quint32(big.size() - 20000), 30000, 0);
        QVERIFY(barrier(a));
        QCOMPARE(reserved(), 60000);
        a->announcePicture(3, quint32(big.size()), 40000, 0);
        a->sendChunk(3, 0, big.left(40000));
        a->sendChunk(3, 1, big.mid(40000));
        QVERIFY(StudentDevice::waitUntil([this] { return m_reports.events.contains("picture:c1:64x48"); }));
        QVERIFY(StudentDevice::waitUntil([this] { return reserved() == 0; }));
        QVERIFY(imageErrors(*a).isEmpty());

        // Now b's picture fits and comes through.
        b->pushPicture(8, second, 25000, 0);
        QVERIFY(StudentDevice::waitUntil([this] { return m_reports.events.contains("picture:c2:32x24"); }));
        QVERIFY(StudentDevice::waitUntil([this] { return reserved() == 0; }));
        QCOMPARE(imageErrors(*b).size(), 3);
    }

    void stalledOrEndedPicturesGiveTheirShareBack()
    {
        ClassServerConfig config = smallBudget();
        config.pictureStallChecks = 5;
        openServer(config);
        StudentDevice* a = admitted("c1");
        StudentDevice* b = admitted("c2");
        StudentDevice* c = admitted("c3");
        const QByteArray big = ClassPictureStorm::jpeg(64, 48, 80000);

        a->announcePicture(1, quint32(big.size()), 40000, 0);
        a->sendChunk(1, 0, big.left(40000));
        QVERIFY(barrier(a));
        // a stops sending (and keeps pinging): after 5 checks without a
        // chunk its picture is dropped and its share comes back.
        for (int k = 0; k < 4; ++k) {
            m_server->checkAlive();
            QVERIFY(barrier(a));
        }
        QCOMPARE(reserved(), 80000);
        m_server->checkAlive();
        QCOMPARE(reserved(), 0);
        a->sendChunk(1, 1, big.mid(40000));
        QVERIFY(barrier(a));
        QCOMPARE(imageErrors(*a), QList<int>{SImgUnknownImage});

        // b takes the room and goes away in the middle: the share is back.
        b->announcePicture(2, quint32(big.size()), 40000, 0);
        b->sendChunk(2, 0, big.left(40000));
        QVERIFY(barrier(b));
        QCOMPARE(reserved(), 80000);
        b->disconnectNow();
        QVERIFY(StudentDevice::waitUntil([this] { return reserved() == 0; }));

        // The head shot of c comes through, not refused by old shares.
        c->pushPicture(3, big, 40000, 0, 10000, 1, 2);
        QVERIFY(StudentDevice::waitUntil([this] { return m_reports.events.contains("head:c3:64x48:10000:1:2"); }));
        QVERIFY(StudentDevice::waitUntil([this] { return reserved() == 0; }));
    }

    void headShotDecodedSmallerKeepsItsFace()
    {
        ClassServerConfig config = testConfig();
        config.maxDecodedPixels = 600000;
        config.maxHeadShotPixels = 125000;
        openServer(config);
        StudentDevice* d = admitted("c1");
        // 2000 x 1000 decodes at 1000 x 500 (libjpeg at 1/2) and is scaled
        // to the profile photo's 500 x 250; the face window, measured in the
        // picture scaled by 0.5 (1000 x 500), is the same window of the
        // stored picture at scale 2.
        const QByteArray shot = encoded(testPicture(2000, 1000), "JPG", 80);
        d->pushPicture(4, shot, 60000, 0, 5000, 300, 200);
        QVERIFY(StudentDevice::waitUntil([this] { return !m_reports.events.filter("head:").isEmpty(); }, 20000));
        QCOMPARE(m_reports.events.filter("head:"), QStringList{"head:c1:500x250:20000:300:200"});
        // A PNG head shot within the pixel limit is scaled down to the
        // profile photo's limit (here 125,000 pixels) after decoding.
        m_reports.events.clear();
        d->pushPicture(5, encoded(testPicture(1000, 500), "PNG"), 60000, 1, 20000, 30, 40);
        QVERIFY(StudentDevice::waitUntil([this] { return !m_reports.events.filter("head:").isEmpty(); }, 20000));
        QCOMPARE(m_reports.events.filter("head:"), QStringList{"head:c1:500x250:40000:30:40"});
        QCOMPARE(StudentImageAssembler::scaledFaceScale(5000, 2000, 1000), 10000u);
        QCOMPARE(StudentImageAssembler::scaledFaceScale(5000, 2000, 2000), 5000u);
        QCOMPARE(StudentImageAssembler::scaledFaceScale(0xFFFFFFFFu, 8000, 1000), 0xFFFFFFFFu);
    }

    void sixtyDevicesPushingBombsAndHugePictures()
    {
        ClassServerConfig config = testConfig();
        config.aliveIntervalMs = 1000;
        // The centre counts and keeps no picture, as the class view does.
        ClassPictureStorm::CountingReports reports;
        m_server = new ClassCmdServer(reports, ClassPictureStorm::crowdClass(), QStringLiteral("Ann Lee"), config);
        QCOMPARE(m_server->startup(), 0);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const ClassPictureStorm::Figures f =
            ClassPictureStorm::run(*m_server, reports, QStringLiteral(STUDENT_SIM_PATH), 60, folder.path());
        QVERIFY2(f.failure.isEmpty(), qPrintable(f.failure));
        qInfo("base %lld KiB, peak %lld KiB (+%lld), after %lld KiB, bound %lld KiB; huge delivered %d, busy %d; "
              "bombs refused %d; hostile round %lld ms, honest round %lld ms",
              f.baseKiB, f.peakKiB, f.peakKiB - f.baseKiB, f.afterKiB, f.boundKiB, f.hugeDelivered, f.hugeBusy,
              f.bombsRefused, f.hostileMs, f.honestMs);
        QCOMPARE(f.bombsRefused, 60);
        QCOMPARE(f.hugeDelivered + f.hugeBusy, 60);
        QVERIFY(f.hugeDelivered >= 1);
        QCOMPARE(f.honestDelivered, 60);
        QCOMPARE(f.lost, 0);
        QVERIFY2(f.peakKiB - f.baseKiB < f.boundKiB + 256 * 1024,
                 qPrintable(QStringLiteral("peak %1 KiB over base %2 KiB").arg(f.peakKiB).arg(f.baseKiB)));
        QCOMPARE(m_server->pictureBudget()->reservedBytes(), 0);
    }
};

QTEST_MAIN(TestClassPictures)
#include "tst_classpictures.moc"
