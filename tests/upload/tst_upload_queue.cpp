// The upload queue: the queue file (hostile texts, hand edits, statuses,
// writers killed mid-write), the queued rows' looks and actions, and the
// list geometry.

#include "ItemInfo.h"
#include "UploadManageView.h"
#include "UploadManagerItem.h"
#include "UploadQueueFile.h"

#include "SocialNetworkManager.h"
#include "SocialUrlOpener.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdio>

namespace {
// Makes a record whose texts are hard to store, and the same one each time for the same n, so the
// parent process can work out what its child wrote. The number also varies the fields: n = 0 gives
// an unknown site, "Succeeded", section -1 and no session; n = 1 gives Ftp, "Queuing", section 0
// and a session.
ItemInfo hostileRecord(int n)
{
    // Line breaks, quotes, equals signs, semicolons and backslashes all have a meaning in an INI
    // file, and the accented and Chinese letters need an encoding that keeps them.
    const QString nasty = QStringLiteral("line one\nline two \"quoted\" a=b; c <b>bold</b> \u00e9\u4e2d\u6587 %1 \\ @at")
                              .arg(n);
    ItemInfo r;
    r.socialNetwork = n % 2 ? QStringLiteral("Ftp") : QStringLiteral("Unknown Site");
    r.title = nasty + QStringLiteral(" title");
    r.keyword = nasty + QStringLiteral(" keyword");
    r.description = nasty + QStringLiteral("\r\ndescription\t");
    r.permission = QStringLiteral("Private");
    r.filePath = QStringLiteral("/tmp/a = b; \"c\"\n/%1.jpg").arg(n);
    r.remotePath = QStringLiteral("Photos/=;\"2012\"");
    // An INI reader trims spaces around a bare value, so these survive only if the writer quotes
    // or escapes them.
    r.author = QStringLiteral("  spaced  ");
    // Both statuses are ones that loading keeps. An "Uploading" here would come back as "Failed"
    // and break the comparison of whole records.
    r.status = n % 3 ? UploadStatus::Queuing : UploadStatus::Succeeded;
    r.scheduleTime = QStringLiteral("2024-03-05 09:07:00");
    r.link = QStringLiteral("https://example.test/v?a=1&b=2;c");
    // QSettings marks serialised values with "@Variant(", so a plain text starting like this has
    // to be escaped or it is read as something else.
    r.subPath = QStringLiteral("@Variant(junk)");
    r.uploadTime = QStringLiteral("2024/03/05");
    r.section = n - 1;
    // Set for odd numbers only, so one file holds records with a session next to records without.
    if (n % 2)
        r.resumeSession = QStringLiteral("https://www.googleapis.com/upload/drive/v3/files?uploadType=resumable&upload_id=a;b=%1").arg(n);
    return r;
}

// The child of killedWritersNeverCorrupt: adds and rewrites records forever,
// telling each finished write on standard output.
int runWriter(const QString& path)
{
    // Goes on from what the last killed writer left, so the list grows from round to round and a
    // damaged file would show in later ones.
    QList<ItemInfo> records = UploadQueueFile::read(path);
    for (int i = 0;; ++i) {
        // Turn 0 always appends, so last() never meets an empty list. Then turn 1 sets "Failed",
        // turn 2 "Queuing", and turn 3 appends again. The list never gets shorter.
        if (i % 3 == 0)
            records.append(hostileRecord(int(records.size())));
        else
            records.last().status = i % 2 ? UploadStatus::Failed : UploadStatus::Queuing;
        if (!UploadQueueFile::write(path, records))
            return 1;
        // Printed only after write has returned, so each number is a count that the file must hold
        // from then on.
        std::printf("%lld\n", static_cast<long long>(records.size()));
        // Output to a pipe is buffered in blocks; without the flush the parent would wait for its
        // first line and the kill would lose the counts.
        std::fflush(stdout);
    }
}
}

// Tests the queue in two halves: UploadQueueFile by writing and reading real files, and the rows
// of UploadManageView by pressing their buttons and watching the view's signals. No upload is
// finished for real here; the rows are given their status directly. The folder is shared, with a
// file name for each test, and killedWritersNeverCorrupt also needs this program's own main, which
// turns a second copy of it into the writer.
class TestUploadQueue : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void hostileTextsRoundTrip();
    void statusesAtLoad_data();
    void statusesAtLoad();
    void handEditedFiles_data();
    void handEditedFiles();
    void killedWritersNeverCorrupt();
    void checkType_data();
    void checkType();
    void rowLookPerStatus_data();
    void rowLookPerStatus();
    void rowActions();
    void rowProgress();
    void viewGeometry();

private:
    // Looks the network up in the shared manager, so rows in different tests get the same objects
    // and the pointers stay owned by it.
    SocialNetwork* network(const char* service)
    {
        return SocialNetworkManager::getSocialNetworkManager()->getSocialNetwork(QString::fromLatin1(service));
    }
    QTemporaryDir m_dir;
};

void TestUploadQueue::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

// Writes twelve records and one cleared one, reads them back and compares every field.
void TestUploadQueue::hostileTextsRoundTrip()
{
    // The "Kiru" folder does not exist yet, so write has to create it.
    const QString path = m_dir.filePath("Kiru/round.ini");
    QList<ItemInfo> records;
    for (int i = 0; i < 12; ++i)
        records.append(hostileRecord(i));
    // Put in the middle, at place 3: if the writer skipped it but still used up its number, the
    // records behind it would be lost or shifted.
    ItemInfo cleared = hostileRecord(99);
    cleared.filePath.clear();
    records.insert(3, cleared);
    QVERIFY(UploadQueueFile::write(path, records));
    records.removeAt(3); // cleared records leave no gap

    const QList<ItemInfo> back = UploadQueueFile::read(path);
    QCOMPARE(back.size(), records.size());
    for (int i = 0; i < records.size(); ++i)
        QVERIFY2(back[i] == records[i], qPrintable(QString::number(i)));
    // Thirteen records went in but only twelve count, as the cleared one is not stored.
    QCOMPARE(QSettings(path, QSettings::IniFormat).value("totalFile").toInt(), 12);
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    // Not one permission bit for group or others may be set: the file holds upload sessions and
    // the user's own texts.
    QCOMPARE(QFileInfo(path).permissions() & others, QFileDevice::Permissions());

    // Written back, the file is the same again.
    QVERIFY(UploadQueueFile::write(path, back));
    QCOMPARE(UploadQueueFile::read(path), back);

    // All cleared: only the count.
    for (ItemInfo& r : records)
        r.filePath.clear();
    QVERIFY(UploadQueueFile::write(path, records));
    // The groups of the twelve earlier records must be gone too, not just left out of the count.
    QCOMPARE(QSettings(path, QSettings::IniFormat).allKeys(), QStringList{"totalFile"});
}

// Only a settled status outlives a restart. Anything that was in progress, and any text not known,
// loads as "Failed", so its row offers "Retry" instead of showing an upload that no longer runs.
void TestUploadQueue::statusesAtLoad_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("loaded");
    QTest::newRow("queuing stays") << "Queuing" << "Queuing";
    QTest::newRow("succeeded stays") << "Succeeded" << "Succeeded";
    QTest::newRow("canceled stays") << "Canceled" << "Canceled";
    QTest::newRow("uploading failed") << "Uploading" << "Failed";
    QTest::newRow("spliting failed") << "Spliting" << "Failed";
    QTest::newRow("ready failed") << "ReadyToUpload" << "Failed";
    QTest::newRow("unknown failed") << "Paused" << "Failed";
    QTest::newRow("empty failed") << "" << "Failed";
}

void TestUploadQueue::statusesAtLoad()
{
    QFETCH(QString, stored);
    QFETCH(QString, loaded);
    const QString path = m_dir.filePath("status.ini");
    ItemInfo r = hostileRecord(1);
    r.status = stored;
    QVERIFY(UploadQueueFile::write(path, {r}));
    // value(0) gives a default record if nothing was read, so an empty list ends in a failed
    // comparison and not in a crash.
    QCOMPARE(UploadQueueFile::read(path).value(0).status, loaded);
}

// Gives the text of a file, the titles expected from it in order, and the first record's section.
// Where no titles are expected the section is not looked at.
void TestUploadQueue::handEditedFiles_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<int>("firstSection");
    QTest::newRow("count not a number") << QByteArray("[General]\ntotalFile=many\n[File0]\nTitle=a\nFilePath=/x\n")
                                        << QStringList{} << 0;
    // The count is far beyond a 32-bit number, and a loop up to it would take very long. Reading
    // has to go by the groups that exist: File0 and File7 give "a" and "b", and File0 without a
    // section reads as 0.
    QTest::newRow("huge count costs only the groups present")
        << QByteArray("[General]\ntotalFile=999999999999\n[File0]\nTitle=a\nFilePath=/x\n[File7]\nTitle=b\n"
                      "FilePath=/y\nSection=3\n")
        << QStringList{"a", "b"} << 0;
    // A count of 1 admits File0 only. That group has no file path and is still read, so leaving
    // out records without a path is the writer's work and not the reader's.
    QTest::newRow("groups beyond the count ignored")
        << QByteArray("[General]\ntotalFile=1\n[File0]\nTitle=a\nSection=-1\n[File1]\nTitle=b\n")
        << QStringList{"a"} << -1;
    QTest::newRow("section not a number reads 0")
        << QByteArray("[General]\ntotalFile=1\n[File0]\nTitle=a\nSection=x\n") << QStringList{"a"} << 0;
    // Only a plain number without a leading zero or a sign names a record, so of the three groups
    // just File2 counts, being below the count of 3.
    QTest::newRow("odd group names") << QByteArray("[General]\ntotalFile=3\n[File01]\nTitle=z\n[File-1]\nTitle=y\n"
                                                   "[File2]\nTitle=c\n")
                                     << QStringList{"c"} << 0;
}

void TestUploadQueue::handEditedFiles()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, titles);
    QFETCH(int, firstSection);
    const QString path = m_dir.filePath("edited.ini");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
    // Closing flushes the text; read opens the file by its path and would miss what is still
    // buffered.
    file.close();
    const QList<ItemInfo> records = UploadQueueFile::read(path);
    QStringList got;
    for (const ItemInfo& r : records)
        got.append(r.title);
    QCOMPARE(got, titles);
    if (!records.isEmpty())
        QCOMPARE(records.first().section, firstSection);
}

// Starts a writer, kills it at a random moment and reads the file, a hundred times over the same
// path. Whatever the moment, the file must be complete and hold at least what the writer had
// reported as written.
void TestUploadQueue::killedWritersNeverCorrupt()
{
    const QString path = m_dir.filePath("Kiru/killed.ini");
    // A fixed seed repeats the same waits on each run, although where in a write the kill lands
    // still varies.
    QRandomGenerator random(42);
    // Kept across the rounds, so a later round may not fall behind what an earlier one had
    // finished.
    qint64 lastFinished = 0;
    for (int round = 0; round < 100; ++round) {
        QProcess writer;
        writer.start(QCoreApplication::applicationFilePath(), {"--writer", path});
        QVERIFY(writer.waitForStarted(5000));
        // The first line shows that the writer is past its start-up and has finished one write, so
        // the kill meets it at work.
        QVERIFY2(writer.waitForReadyRead(10000), writer.readAllStandardError().constData());
        // The upper bound is not included: the waits run from 1 to 24 milliseconds.
        QTest::qWait(int(random.bounded(1, 25)));
        ::kill(pid_t(writer.processId()), SIGKILL);
        writer.waitForFinished(5000);
        const QList<QByteArray> lines = writer.readAllStandardOutput().split('\n');
        for (const QByteArray& line : lines) {
            // The output ends in a line break, so split leaves an empty last piece, which would
            // otherwise turn the count into 0.
            if (!line.trimmed().isEmpty())
                lastFinished = line.trimmed().toLongLong();
        }
        const QList<ItemInfo> records = UploadQueueFile::read(path);
        // At least and not equal: the kill can come after a write and before its line, for
        // instance with 8 records in the file and 7 reported.
        QVERIFY2(records.size() >= lastFinished,
                 qPrintable(QString("round %1: %2 < %3").arg(round).arg(records.size()).arg(lastFinished)));
        // Record i was made by hostileRecord(i), so it can be made again here. The status is left
        // out because the writer keeps changing it.
        for (int i = 0; i < records.size(); ++i) {
            QCOMPARE(records[i].title, hostileRecord(i).title);
            QCOMPARE(records[i].filePath, hostileRecord(i).filePath);
        }
    }
}

// 1 is a picture, 2 a .mov video and 3 neither, which includes other videos such as .mp4 and names
// without an extension. Capitals make no difference.
void TestUploadQueue::checkType_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("kind");
    QTest::newRow("PHOTO.JPG") << "PHOTO.JPG" << 1;
    QTest::newRow("scan.Tif") << "scan.Tif" << 1;
    QTest::newRow("x.jfif") << "/a/x.jfif" << 1;
    QTest::newRow("clip.MOV") << "clip.MOV" << 2;
    QTest::newRow("movie.mp4") << "movie.mp4" << 3;
    QTest::newRow("no extension") << "README" << 3;
}

void TestUploadQueue::checkType()
{
    QFETCH(QString, name);
    QFETCH(int, kind);
    // The class used by the queue and the one behind the rows must agree, or a row could offer
    // what the upload then refuses.
    QCOMPARE(UploadFileKind::checkType(name), kind);
    QCOMPARE(UploadManagerItem::checkType(name), kind);
}

// A progress bar belongs to "Uploading" and "Spliting" only; the other statuses show their text.
// "Open Link" needs both a link and a site other than FTP.
void TestUploadQueue::rowLookPerStatus_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("bar");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("button"); // empty: no button
    QTest::newRow("uploading") << "dropboxOAuth" << "Uploading" << "" << true << "" << "Cancel";
    QTest::newRow("failed") << "dropboxOAuth" << "Failed" << "" << false << "Failed" << "Retry";
    QTest::newRow("succeeded with link") << "dropboxOAuth" << "Succeeded" << "https://x.test/v" << false
                                         << "Succeeded" << "Open Link";
    QTest::newRow("succeeded without link") << "dropboxOAuth" << "Succeeded" << "" << false << "Succeeded" << "";
    QTest::newRow("succeeded on FTP") << "ftp" << "Succeeded" << "ftp://h/x" << false << "Succeeded" << "";
    QTest::newRow("queuing") << "dropboxOAuth" << "Queuing" << "" << false << "Queuing" << "Cancel";
    QTest::newRow("canceled") << "dropboxOAuth" << "Canceled" << "" << false << "Canceled" << "Upload";
    QTest::newRow("spliting") << "youtube" << "Spliting" << "" << true << "" << "Cancel";
}

void TestUploadQueue::rowLookPerStatus()
{
    QFETCH(QString, service);
    QFETCH(QString, status);
    QFETCH(QString, link);
    QFETCH(bool, bar);
    QFETCH(QString, text);
    QFETCH(QString, button);
    UploadManageView view;
    view.resize(515, 412);
    // isVisible is true only when all parents are shown as well, so without this every check for
    // something visible would fail.
    view.show();
    view.addItem(nullptr, "a.jpg", "", "/tmp/a.jpg", "", "", link, "", "/", "Title <b>x</b>", "Public", status, 4,
                 network(service.toLatin1().constData()), {}, "2024/03/05", service == "youtube" ? 0 : -1);
    // itemsOf is asked for the record's index, 4, although this is the view's first row. value(0)
    // gives null for a missing row, which the next line catches.
    UploadManagerItem* row = view.itemsOf(4).value(0);
    QVERIFY(row);
    QCOMPARE(row->progressBar->isVisible(), bar);
    // While the bar is shown the text has no expected value, so it is not compared.
    if (!bar)
        QCOMPARE(row->statusText->text(), text);
    QCOMPARE(row->btnAction->isVisible(), !button.isEmpty());
    if (!button.isEmpty())
        QCOMPARE(row->btnAction->text(), button);
    QCOMPARE(row->titleText->isVisible(), service == "youtube");
    // With automatic format the "<b>" in the title would be taken as markup; plain text shows it
    // as it was typed.
    QCOMPARE(row->titleText->textFormat(), Qt::PlainText);
}

// Presses the buttons of rows in many states and counts the signals of the view that follow. The
// indexes 0, 10 to 12, 20, 21 and 30 keep the groups of rows apart.
void TestUploadQueue::rowActions()
{
    UploadManageView view;
    view.resize(515, 412);
    view.show();
    QSignalSpy reports(&view, &UploadManageView::onSaveUploadResultToFile);
    QSignalSpy cancels(&view, &UploadManageView::triCancelSplit);
    QSignalSpy clears(&view, &UploadManageView::makeIndexClear);
    SocialNetwork* youtube = network("youtube");
    // A queued row cancelled, then cleared: "Canceled" once.
    view.addItem(nullptr, "q.jpg", "", "/tmp/q.jpg", "", "", "", "", "/", "t", "Public", "Queuing", 0, youtube, {},
                 "", -1);
    view.itemsOf(0).first()->btnAction->click();
    view.removeItem(0);
    QCOMPARE(reports.size(), 1);
    QCOMPARE(reports[0][1].toString(), QString("Canceled"));

    // A split cancelled from segment 1: the split goes, later segments are
    // cleared, segment 0 stops; one "Canceled" from each row that reported.
    reports.clear();
    for (int k = 0; k < 3; ++k)
        view.addItem(nullptr, "v.mov", "", "/tmp/v.mov", "", "", "", "", "", "v_" + QString::number(k), "Public",
                     "Spliting", 10 + k, youtube, {}, "", k);
    // Index 11 is segment 1 of the three.
    view.itemsOf(11).first()->btnAction->click();
    QCOMPARE(cancels.size(), 1);
    // This spy was not emptied, so the 2 also shows that removing row 0 above asked for no
    // clearing.
    QCOMPARE(clears.size(), 2); // segments 1 and 2
    // Segment 2 was cleared before it could report, so it adds nothing here.
    QCOMPARE(reports.size(), 2); // the pressed row and segment 0
    QCOMPARE(view.itemsOf(10).first()->status(), UploadManagerItem::Canceled);

    // "Open Link" opens web addresses only.
    QList<QUrl> opened;
    // Catches the addresses instead of starting a browser. It holds a reference to the local list,
    // so it has to be taken out again before this function ends.
    SocialUrlOpener::setOpener([&opened](const QUrl& url) { opened.append(url); return true; });
    view.addItem(nullptr, "s.jpg", "", "/tmp/s.jpg", "", "", "https://example.test/v", "", "/", "t", "Public",
                 "Succeeded", 20, network("dropboxOAuth"), {}, "", -1);
    view.addItem(nullptr, "s.jpg", "", "/tmp/s.jpg", "", "", "file:///etc/passwd", "", "/", "t", "Public",
                 "Succeeded", 21, network("dropboxOAuth"), {}, "", -1);
    // Both rows have a link and a button; only the https one may reach the opener, the file
    // address is dropped.
    view.itemsOf(20).first()->btnAction->click();
    view.itemsOf(21).first()->btnAction->click();
    QCOMPARE(opened, QList<QUrl>{QUrl("https://example.test/v")});
    SocialUrlOpener::setOpener({});

    // Retry of a file of neither kind fails at once instead of "Uploading".
    reports.clear();
    view.addItem(nullptr, "n.txt", "", m_dir.filePath("n.txt"), "", "", "", "", "/", "t", "Public", "Failed", 30,
                 network("dropboxOAuth"), {}, "", -1);
    view.itemsOf(30).first()->btnAction->click();
    // Counted without a wait: the failure must be reported within the click, and as the only
    // report, with no "Uploading" before it.
    QCOMPARE(reports.size(), 1);
    QCOMPARE(reports[0][1].toString(), QString("Failed"));

    // A right press selects nothing; a left press tells the index.
    QSignalSpy clicks(&view, &UploadManageView::onClickIndex);
    QTest::mouseClick(view.itemsOf(30).first(), Qt::RightButton, {}, QPoint(50, 50));
    QTest::mouseClick(view.itemsOf(30).first(), Qt::LeftButton, {}, QPoint(50, 50));
    // Two presses but one signal, which carries the record's index 30.
    QCOMPARE(clicks.size(), 1);
    QCOMPARE(clicks[0][0].toInt(), 30);
}

// Uses a row on its own, without a view or an upload, and calls the slots that an upload would
// call.
void TestUploadQueue::rowProgress()
{
    UploadManagerItem row;
    row.setCurrentSN(network("youtube"));
    row.setStatus(UploadManagerItem::Uploading);
    row.progressUpdated(nullptr, 0, 40);
    QCOMPARE(row.progressBar->value(), 40);
    // With a segment path the upload fills only the upper half of the bar, the lower half being
    // the split: 40 percent becomes 50 + 40 / 2 = 70.
    row.setSubPath("/tmp/seg.mov");
    row.progressUpdated(nullptr, 0, 40);
    QCOMPARE(row.progressBar->value(), 70);
    // Needed before the button checks: in a row that is not shown isVisible would be false in any
    // case.
    row.show();
    row.progressUpdated(nullptr, 0, 100);
    // 100 percent sent is shown as 99, since the site may still refuse the file after its last
    // byte.
    QCOMPARE(row.progressBar->value(), 99);
    QVERIFY(!row.btnAction->isVisible());
    // The success keeps the button hidden until the manager's reply.
    row.setLink("https://example.test/v");
    row.uploadCompleted(nullptr, "/x", "https://example.test/v", {});
    QCOMPARE(row.progressBar->value(), 0);
    // Stands for the manager's reply, which alone brings the button back.
    row.setStatus(UploadManagerItem::Succeeded);
    QVERIFY(row.btnAction->isVisible());
    QCOMPARE(row.btnAction->text(), QString("Open Link"));
}

// A row is 110 pixels high. Adding a row and laying out again test the height differently, and the
// numbers here sit right on the border between the two.
void TestUploadQueue::viewGeometry()
{
    UploadManageView view;
    view.resize(515, 330);
    view.show();
    for (int i = 0; i < 3; ++i)
        view.addItem(nullptr, "a.jpg", "", "/a.jpg", "", "", "", "", "/", "t", "Public", "Queuing", i,
                     network("ftp"), {}, "", -1);
    QVERIFY(!view.scrollBar()->isVisible()); // 220 is not more than 330 - 110
    // One pixel wider is enough to cause the relayout; the height, which decides about the bar,
    // stays the same.
    view.resize(516, 330);                   // a relayout counts all rows: 330 > 220
    QVERIFY(view.scrollBar()->isVisible());
    view.addItem(nullptr, "a.jpg", "", "/a.jpg", "", "", "", "", "/", "t", "Public", "Queuing", 3, network("ftp"), {},
                 "", -1);
    view.scrollBar()->setValue(99);
    // Four rows are 440 pixels high. The offset at value 99 is 396, which is 4 * 99, and scrolling
    // moves the rows themselves, so the first one sits at -396.
    QCOMPARE(view.scrollOffset(), 396);
    QCOMPARE(view.itemsOf(0).first()->y(), -396);
    view.clearAll();
    QVERIFY(!view.scrollBar()->isVisible());

    // A view lower than a row: removing its only row leaves the bar as it
    // was (a relayout of nothing does nothing); clearAll hides it.
    UploadManageView low;
    // With a height of 100 the limit for adding is 100 - 110 = -10, and even no rows at all, 0, is
    // more than that, so the first row already brings the bar.
    low.resize(515, 100);
    low.show();
    low.addItem(nullptr, "a.jpg", "", "/a.jpg", "", "", "", "", "/", "t", "Public", "Queuing", 0, network("ftp"), {},
                "", -1);
    QVERIFY(low.scrollBar()->isVisible());
    low.removeItem(0);
    QVERIFY(low.scrollBar()->isVisible());
    low.clearAll();
    QVERIFY(!low.scrollBar()->isVisible());
}

// A main of its own, because the same program also serves as the writer that
// killedWritersNeverCorrupt starts.
int main(int argc, char** argv)
{
    // Checked before the QApplication is made, so the writer starts quickly, needs no display and
    // never runs the tests.
    if (argc == 3 && qstrcmp(argv[1], "--writer") == 0)
        return runWriter(QString::fromLocal8Bit(argv[2]));
    QApplication app(argc, argv);
    TestUploadQueue test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_upload_queue.moc"
