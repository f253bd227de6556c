// The media processor on clips the test writes: lengths, refusals, a split
// into playable segments in order with progress, cancel, and a split that
// breaks off on a cut-off file.

#include "KiruMediaProcessorIntf.h"
#include "TestClipWriter.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>

#include <sys/stat.h>

// The tests share one folder of clips and one processor per acquire and release cycle. splitVideo
// answers at once with a code and the number of segments; the segments, progress and errors follow
// as signals.
class TestMediaProcessor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void durations_data();
    void durations();
    void splitGivesPlayableSegmentsInOrder();
    void refusals();
    void cancelStopsQuietly();
    void cutOffFileEndsInError();
    void sharedInstance();

private:
    // Writes a clip on first use and returns the existing file afterwards, whatever options are
    // passed then, so different options need a different name. Returns an empty string if writing
    // failed.
    QString clip(const QString& name, TestClipWriter::Options options = {})
    {
        const QString path = m_dir.filePath(name);
        if (!QFileInfo::exists(path) && !TestClipWriter::write(path, options))
            return {};
        return path;
    }
    QTemporaryDir m_dir;
};

void TestMediaProcessor::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(!clip("twelve.mov").isEmpty());
    // Without faststart the index is at the end of the file, so this half has lost it and cannot
    // be read as a video.
    QVERIFY(TestClipWriter::truncateCopy(clip("twelve.mov"), m_dir.filePath("truncated.mov"), 0.5));
    QFile text(m_dir.filePath("notes.mov"));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("not a video at all");
    // Opening a pipe for reading normally waits for a writer, and none comes here. The processor
    // has to turn it down without getting stuck.
    QCOMPARE(::mkfifo(QFile::encodeName(m_dir.filePath("pipe.mov")).constData(), 0600), 0);
}

// A length of 0 is the answer for whatever cannot be read as a video, including a missing file and
// a folder.
void TestMediaProcessor::durations_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint64>("expected");
    QTest::newRow("12 s clip") << "twelve.mov" << qint64(12000);
    QTest::newRow("cut-off copy") << "truncated.mov" << qint64(0);
    QTest::newRow("text named .mov") << "notes.mov" << qint64(0);
    QTest::newRow("fifo") << "pipe.mov" << qint64(0);
    QTest::newRow("missing") << "missing.mov" << qint64(0);
    QTest::newRow("folder") << "." << qint64(0);
}

void TestMediaProcessor::durations()
{
    QFETCH(QString, name);
    QFETCH(qint64, expected);
    const qint64 ms = KiruMediaProcessorIntf::getVideoDuration(m_dir.filePath(name));
    QVERIFY2(qAbs(ms - expected) <= 100, qPrintable(QString::number(ms)));
}

void TestMediaProcessor::splitGivesPlayableSegmentsInOrder()
{
    KiruMediaProcessorIntf* processor = acquireMediaPorcessorImpl();
    QSignalSpy created(processor, &KiruMediaProcessorIntf::subVideoCreated);
    QSignalSpy progress(processor, &KiruMediaProcessorIntf::processingSegmentProgress);
    QSignalSpy errors(processor, &KiruMediaProcessorIntf::error);
    const QString source = clip("twelve.mov");
    int count = 0;
    QCOMPARE(processor->splitVideo(source, 5, &count), 0);
    // 12 seconds in pieces of 5 are two full segments and a rest of 2.
    QCOMPARE(count, 3);
    QTRY_COMPARE_WITH_TIMEOUT(created.size(), 3, 20000);
    // Leaves time for a late error or a surplus signal to arrive before the lists are checked.
    QTest::qWait(50);
    QCOMPARE(errors.size(), 0);
    const qint64 expected[] = {5000, 5000, 2000};
    for (int k = 0; k < 3; ++k) {
        QCOMPARE(created[k][0].toString(), source);
        const QString segment = created[k][1].toString();
        QVERIFY2(segment.contains(QString("_%1.mov").arg(k, 3, 10, QChar('0'))), qPrintable(segment));
        QVERIFY(KiruMediaProcessorIntf::isSegmentFile(segment));
        const qint64 ms = KiruMediaProcessorIntf::getVideoDuration(segment);
        // The clip has a keyframe every second, so cuts at 5 and 10 seconds can fall on one and
        // the lengths stay close to the request.
        QVERIFY2(qAbs(ms - expected[k]) <= 200, qPrintable(QString("%1: %2 ms").arg(k).arg(ms)));
    }
    // Progress names the segment in the making, 0 to 100, each ending at 100.
    int lastSegment = 0;
    for (const QList<QVariant>& p : progress) {
        // Reports may not go back to an earlier segment, as the segments are made one after the
        // other.
        QVERIFY(p[1].toInt() >= lastSegment);
        lastSegment = p[1].toInt();
        QVERIFY(p[2].toUInt() <= 100);
    }
    QCOMPARE(progress.last()[1].toInt(), 2);
    QCOMPARE(progress.last()[2].toUInt(), 100u);
    QVERIFY(!KiruMediaProcessorIntf::isSegmentFile(source));
    processor->release();
}

void TestMediaProcessor::refusals()
{
    KiruMediaProcessorIntf* processor = acquireMediaPorcessorImpl();
    // An unlikely start value shows that refused calls leave the caller's count alone.
    int count = -7;
    QCOMPARE(processor->splitVideo(m_dir.filePath("notes.mov"), 900, &count), int(KiruMediaProcessorIntf::CannotRead));
    QCOMPARE(processor->splitVideo(m_dir.filePath("pipe.mov"), 900, &count), int(KiruMediaProcessorIntf::CannotRead));
    QCOMPARE(processor->splitVideo(clip("twelve.mov"), 0, &count), int(KiruMediaProcessorIntf::BadSegmentLength));
    QCOMPARE(count, -7);
    TestClipWriter::Options longer;
    longer.seconds = 60;
    const QString source = clip("sixty.mov", longer);
    // The split is held at its first progress report until the second
    // request was made: a quick split could otherwise end before it.
    QSemaphore asked;
    // Only the first progress report waits; later ones find this set and pass. The wait has a
    // limit of 30 seconds, so a failing test cannot hang the worker for good.
    std::atomic_bool held{false};
    // The direct connection runs the lambda in the thread that emits the signal, which is what
    // holds the split up while the test's own thread goes on.
    const QMetaObject::Connection hold = connect(
        processor, &KiruMediaProcessorIntf::processingSegmentProgress, this,
        [&] {
            if (!held.exchange(true))
                asked.tryAcquire(1, 30000);
        },
        Qt::DirectConnection);
    // Also on a failed comparison: the worker goes on, the split stops, and
    // the processor (whose end waits for its worker) goes before the locals.
    const auto done = qScopeGuard([&] {
        // Must come before the processor is released: the worker may still be waiting here, and
        // that release waits for the worker.
        asked.release();
        processor->cancelSplit(source);
        disconnect(hold);
        processor->release();
    });
    QCOMPARE(processor->splitVideo(source, 5, &count), 0);
    QCOMPARE(processor->splitVideo(source, 5, &count), int(KiruMediaProcessorIntf::AlreadySplitting));
}

void TestMediaProcessor::cancelStopsQuietly()
{
    KiruMediaProcessorIntf* processor = acquireMediaPorcessorImpl();
    TestClipWriter::Options longer;
    longer.seconds = 120;
    const QString source = clip("long.mov", longer);
    QSignalSpy created(processor, &KiruMediaProcessorIntf::subVideoCreated);
    QSignalSpy errors(processor, &KiruMediaProcessorIntf::error);
    int count = 0;
    QCOMPARE(processor->splitVideo(source, 1, &count), 0);
    // 120 seconds in pieces of 1. So many segments make it unlikely that the split is done before
    // the cancel.
    QCOMPARE(count, 120);
    processor->cancelSplit();
    processor->release(); // the last holder: waits for the worker
    QTest::qWait(50);
    QVERIFY(created.size() < 120);
    QCOMPARE(errors.size(), 0);
    // What stays on disk are whole segments that were reported, nothing more.
    int files = 0;
    QDirIterator it(KiruMediaProcessorIntf::segmentRoot(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        // Segment names begin with the source's base name and an underscore. The filter keeps
        // segments of other clips under the same root out of the count.
        if (it.next().contains("/long_"))
            ++files;
    }
    QCOMPARE(files, int(created.size()));
}

void TestMediaProcessor::cutOffFileEndsInError()
{
    TestClipWriter::Options front;
    front.faststart = true;
    const QString whole = clip("front.mov", front);
    const QString cut = m_dir.filePath("front-cut.mov");
    QVERIFY(TestClipWriter::truncateCopy(whole, cut, 0.4));
    KiruMediaProcessorIntf* processor = acquireMediaPorcessorImpl();
    QSignalSpy errors(processor, &KiruMediaProcessorIntf::error);
    int count = 0;
    QCOMPARE(processor->splitVideo(cut, 5, &count), 0);
    // The index at the front survives the cut, so the file still claims its full 12 seconds and
    // the split is accepted with three segments. The missing data is noticed only while the worker
    // reads, and must lead to one error naming the source.
    QCOMPARE(count, 3);
    QTRY_COMPARE_WITH_TIMEOUT(errors.size(), 1, 20000);
    QCOMPARE(errors.first()[0].toString(), cut);
    processor->release();
}

void TestMediaProcessor::sharedInstance()
{
    KiruMediaProcessorIntf* a = acquireMediaPorcessorImpl();
    KiruMediaProcessorIntf* b = acquireMediaPorcessorImpl();
    // Both calls must give the same object, yet each counts as a holder of its own and needs its
    // own release.
    QCOMPARE(a, b);
    a->release();
    b->release();
}

QTEST_MAIN(TestMediaProcessor)
#include "tst_media_processor.moc"
