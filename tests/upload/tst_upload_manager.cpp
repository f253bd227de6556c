// The upload manager with real uploads: FTP against pyftpdlib and the web
// sites against the stand-in; its reports into the records, newUploadEvent
// and fileClose, clearing, the schedule check on an injected clock, and long
// videos split by the real media processor.

#include "FakeMediaLibrary.h"
#include "LocalFtpServer.h"
#include "SocialNetworkManager.h"
#include "TestClipWriter.h"
#include "UploadManageView.h"
#include "UploadManager.h"
#include "UploadManagerItem.h"
#include "UploadQueueFile.h"
#include "UploadQueueStore.h"
#include "UploadTestSupport.h"
#include "WebServiceStandIn.h"
#include "WebStandInSupport.h"

#include "SocialNetworkManager.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace UploadTestSupport;

class TestUploadManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void ftpUploadReportsIntoTheRecord();
    void cancelAndRetry();
    void filesThatCannotBeSentFail_data();
    void filesThatCannotBeSentFail();
    void refusalsOfAWebSite();
    void failedRowNamesTheCause_data();
    void failedRowNamesTheCause();
    void recordIsOnDiskBeforeTheFirstByte();
    void clearActsOnItsOwnTab();
    void scheduleOnAnInjectedClock();
    void longVideoIsSplitAndUploadedInOrder();
    void refusedSplitFailsItsSegments();
    void cutUploadGoesOnFromTheKeptSession();

private:
    // Builds a record that startUpload can take at once. The two-level remote path lets tests see
    // how each site treats folders: FTP and Drive keep "Class 7/2012", while Picasa gets "Class 7
    // 2012".
    ItemInfo record(const QString& site, const QString& file, const QString& status = UploadStatus::ReadyToUpload)
    {
        ItemInfo r;
        r.socialNetwork = site;
        r.filePath = file;
        r.title = QFileInfo(file).fileName();
        r.remotePath = "Class 7/2012";
        r.status = status;
        r.permission = "Public";
        r.uploadTime = "2024/03/05";
        // -1 stands for a file sent whole; the tests of split videos overwrite it with the
        // segment's number, from 0.
        r.section = -1;
        return r;
    }
    // The sign-in that LocalFtpServer accepts; failedRowNamesTheCause changes only the password to
    // get a refusal.
    SocialNetworkAccount ftpAccount(const LocalFtpServer& server) const
    {
        return {server.server(), "teacher", "secret"};
    }

    QTemporaryDir m_dir;
    WebServiceStandIn m_standIn;
    // Holds a reference to m_standIn, so it has to be declared after it: members are built in this
    // order and destroyed in reverse.
    WebStandIn::Browser m_browser{m_standIn};
    // The injected clock reads this member at each call, so assigning to it moves the time for a
    // manager that already exists.
    QDateTime m_now;
};

void TestUploadManager::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(m_standIn.listen());
    WebStandIn::pointSitesAt(m_standIn);
    // The photo and video sites are signed in; Dropbox is not.
    m_browser.install();
    QVERIFY(WebStandIn::signIn("picasa", m_browser, m_standIn));
    QVERIFY(WebStandIn::signIn("youtube", m_browser, m_standIn));
    QVERIFY(WebStandIn::signIn("googledrive", m_browser, m_standIn));
}

void TestUploadManager::cleanup()
{
    // Qt Test runs this after every test function, also after a failed one, so a clock lambda
    // holding this object never reaches the next test.
    UploadSupport::setClock({});
}

void TestUploadManager::ftpUploadReportsIntoTheRecord()
{
    const QString root = m_dir.filePath("ftp1");
    LocalFtpServer server(LocalFtpServer::at(root));
    QVERIFY(server.isRunning());
    const QString photo = writePicture(m_dir.filePath("board 1.jpg"));
    UploadManager manager;
    // The number picks the site the account is for: in these tests 5 goes with Ftp, 3 with Picasa
    // and 0 with YouTube.
    manager.setTempAccount(5, ftpAccount(server));
    // A spy counts only what is emitted after it was made, so both have to exist before the upload
    // starts.
    QSignalSpy events(&manager, &UploadManager::newUploadEvent);
    QSignalSpy closes(&manager, &UploadManager::fileClose);

    manager.addItemInfo(record("Ftp", photo));
    manager.startUpload(0);
    // Compared without waiting: the record turns to Uploading inside startUpload, while the
    // transfer itself needs the event loop that the next wait runs.
    QCOMPARE(manager.records()[0].status, UploadStatus::Uploading);
    QVERIFY(manager.isUploadingProcess());
    QTRY_COMPARE_WITH_TIMEOUT(manager.records()[0].status, UploadStatus::Succeeded, 15000);
    QVERIFY(sameBytes(photo, root + "/Class 7/2012/board 1.jpg"));
    QCOMPARE(events.size(), 2); // "Uploading" and "Succeeded", window hidden
    QCOMPARE(closes.size(), 1);
    QCOMPARE(closes[0][0].toString(), photo);
    // The link is shown and stored, so the account's password must not be part of it.
    QVERIFY(!manager.records()[0].link.contains("secret"));
    QVERIFY(!manager.isUploadingProcess());
    UploadManagerItem* row = manager.ftpMgrView->itemsOf(0).first();
    QCOMPARE(row->statusText->text(), QString("Succeeded"));
    // isHidden and not isVisible, because the window has not been shown yet: there isVisible is
    // false for every child, whether it was hidden on purpose or not.
    QVERIFY(row->btnAction->isHidden()); // FTP rows offer no link

    // With the window on screen only fileClose follows.
    manager.show();
    // The second record goes behind the first, so it is started and read at index 1. The events
    // count must stay at the first upload's 2, while closes goes from 1 to 2.
    manager.addItemInfo(record("Ftp", photo));
    manager.startUpload(1);
    QTRY_COMPARE_WITH_TIMEOUT(manager.records()[1].status, UploadStatus::Succeeded, 15000);
    QCOMPARE(events.size(), 2);
    QCOMPARE(closes.size(), 2);
}

// Cancels a transfer while bytes are flowing, checks that the cancel is reported once, and uploads
// again from the same row.
void TestUploadManager::cancelAndRetry()
{
    auto options = LocalFtpServer::at(m_dir.filePath("ftp2"));
    // At 1 MiB a second the 3 MiB file takes about three seconds, which leaves time to press
    // Cancel in the middle.
    options.throttleBytesPerSecond = 1024 * 1024;
    LocalFtpServer server(options);
    QVERIFY(server.isRunning());
    const QString big = m_dir.filePath("big.jpg");
    {
        QFile f(big);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The content is no picture; the name's .jpg is enough for the upload to go ahead.
        f.write(QByteArray(3 * 1024 * 1024, 'x'));
    }
    UploadManager manager;
    manager.setTempAccount(5, ftpAccount(server));
    manager.addItemInfo(record("Ftp", big));
    // Argument 0 of this signal is the record's index and argument 1 the new status, the one
    // counted below.
    QSignalSpy reports(manager.ftpMgrView, &UploadManageView::onSaveUploadResultToFile);
    manager.startUpload(0);
    UploadManagerItem* row = manager.ftpMgrView->itemsOf(0).first();
    // Waiting for progress makes sure that the cancel meets a running transfer and not one that is
    // still connecting.
    QTRY_VERIFY_WITH_TIMEOUT(row->progressBar->value() > 0, 10000);
    row->btnAction->click(); // Cancel
    QTRY_COMPARE_WITH_TIMEOUT(manager.records()[0].status, UploadStatus::Canceled, 10000);
    // The wait above ends with the first "Canceled"; this pause gives a second report time to
    // arrive and be counted.
    QTest::qWait(200);
    int canceled = 0;
    for (const QList<QVariant>& r : reports)
        canceled += r[1].toString() == UploadStatus::Canceled;
    QCOMPARE(canceled, 1);
    QCOMPARE(row->btnAction->text(), QString("Upload"));
    row->btnAction->click(); // upload again
    QTRY_COMPARE_WITH_TIMEOUT(manager.records()[0].status, UploadStatus::Succeeded, 20000);
}

void TestUploadManager::filesThatCannotBeSentFail_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("deleted") << "deleted";
    QTest::newRow("directory") << "directory";
    QTest::newRow("fifo") << "fifo";
    QTest::newRow("neither picture nor video") << "text";
}

// Each kind gives a path that has to be turned down before anything is sent. A directory and a
// pipe are named .jpg, so the extension alone would let them through and only a look at the path
// itself can refuse them.
void TestUploadManager::filesThatCannotBeSentFail()
{
    QFETCH(QString, kind);
    QString path;
    // The fifo matters most: opening one for reading blocks until somebody writes to it, so a
    // manager that simply opened the file would hang here instead of failing.
    if (kind == "deleted")
        path = m_dir.filePath("gone.jpg");
    else if (kind == "directory")
        QVERIFY(QDir().mkpath(path = m_dir.filePath("folder.jpg")));
    else if (kind == "fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(path = m_dir.filePath("pipe.jpg")).constData(), 0600), 0);
    else
        path = m_dir.filePath("notes.txt");
    UploadManager manager;
    manager.setTempAccount(5, {"127.0.0.1:1", "u", "p"});
    manager.addItemInfo(record("Ftp", path));
    manager.startUpload(0);
    // No wait here: the refusal has to come within startUpload, so it cannot depend on an answer
    // from the server address above.
    QCOMPARE(manager.records()[0].status, UploadStatus::Failed);
    QCOMPARE(manager.ftpMgrView->itemsOf(0).first()->btnAction->text(), QString("Retry"));
}

// Takes three ways a web upload can fail to go through: a refusal that a retry gets past, a site
// without a sign-in, and a site name that nothing handles.
void TestUploadManager::refusalsOfAWebSite()
{
    const QString photo = writePicture(m_dir.filePath("web.jpg"));
    UploadManager manager;
    manager.setTempAccount(3, {"", "ada", "pw"});
    // The script answers one matching request with 403 and is then used up, which is why the
    // second startUpload succeeds although nothing removes it.
    WebServiceStandIn::Script refusal;
    refusal.path = "/photoslibrary.googleapis.com/v1/uploads";
    refusal.status = 403;
    m_standIn.script(refusal);
    manager.addItemInfo(record("Picasa", photo));
    manager.startUpload(0);
    QTRY_COMPARE_WITH_TIMEOUT(manager.records()[0].status, UploadStatus::Failed, 10000);
    manager.startUpload(0); // the retry goes through
    QTRY_COMPARE_WITH_TIMEOUT(manager.records()[0].status, UploadStatus::Succeeded, 10000);
    QVERIFY(manager.records()[0].link.startsWith("https://photos.google.com/"));
    // Albums are one level: the folder's levels make the album's title.
    QVERIFY(m_standIn.hasFile("/Class 7 2012/web.jpg"));

    // Dropbox without an authorisation: refused, the row fails.
    manager.addItemInfo(record("DropboxOAuth", photo));
    // Index 1 is the Dropbox record; the Picasa record keeps index 0 after it has succeeded.
    manager.startUpload(1);
    QTRY_COMPARE_WITH_TIMEOUT(manager.records()[1].status, UploadStatus::Failed, 10000);

    // Unknown site names: no row, the record stays, starting does nothing.
    manager.addItemInfo(record("Twitpic", photo));
    // Index 2 exists in the records but has no row behind it, so starting it must leave the status
    // as it was.
    manager.startUpload(2);
    QCOMPARE(manager.records().size(), 3);
    QCOMPARE(manager.records()[2].status, UploadStatus::ReadyToUpload);
}

void TestUploadManager::failedRowNamesTheCause_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("text");
    QTest::newRow("wrong password") << "password" << "Sign-in refused";
    QTest::newRow("server gone") << "gone" << "Server not reachable";
    QTest::newRow("STOR never answered") << "silent" << "Stalled";
    QTest::newRow("not a picture or video") << "kind" << "File cannot be sent";
}

// Breaks one thing per data row and checks that the row's text tells the causes apart, though the
// record says plain "Failed" for all of them.
void TestUploadManager::failedRowNamesTheCause()
{
    QFETCH(QString, fault);
    QFETCH(QString, text);
    // Each fault gets its own server folder, so nothing left by an earlier data row can affect it.
    auto options = LocalFtpServer::at(m_dir.filePath("cause-" + fault));
    if (fault == "silent")
        options.silentCommands = {QStringLiteral("STOR")};
    LocalFtpServer server(options);
    QVERIFY(server.isRunning());
    SocialNetworkAccount account = ftpAccount(server);
    if (fault == "password")
        account.password = "wrong";
    int closedPort = 0;
    // Listening without a port number lets the system pick a free one. After close() a connection
    // to it is refused at once, so this row does not have to wait for a timeout.
    if (fault == "gone") {
        // A port that was just listened on and is closed now.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        closedPort = probe.serverPort();
        probe.close();
        account.server = QStringLiteral("127.0.0.1:%1").arg(closedPort);
    }
    SocialNetwork* ftp = SocialNetworkManager::getSocialNetworkManager()->getSocialNetwork("ftp");
    // Short only where the stall is the fault: pyftpdlib, as servers do,
    // answers a wrong password after a pause of its own (3 s).
    ftp->setParameter("timeoutSeconds", fault == "silent" ? "2" : "");
    const QString file = fault == "kind" ? m_dir.filePath("notes.txt") : writePicture(m_dir.filePath("cause.jpg"));
    UploadManager manager;
    manager.setTempAccount(5, account);
    manager.addItemInfo(record("Ftp", file));
    manager.startUpload(0);
    QTRY_COMPARE_WITH_TIMEOUT(manager.records()[0].status, UploadStatus::Failed, 20000);
    // Takes the short limit off again, as later uploads in this process use the same object.
    ftp->setParameter("timeoutSeconds", "");
    UploadManagerItem* row = manager.ftpMgrView->itemsOf(0).first();
    QCOMPARE(row->statusText->text(), text);
    QCOMPARE(row->btnAction->text(), QString("Retry"));
}

void TestUploadManager::recordIsOnDiskBeforeTheFirstByte()
{
    // At the moment the service sees each request of a new upload, the
    // queue file already holds the record and, from the session's first
    // part on, the session to go on with after a kill.
    QByteArray data(512 * 1024 + 3, 'v');
    const QString video = m_dir.filePath("kept.mov");
    {
        // The inner block closes the file, which flushes it, before the manager opens it.
        QFile f(video);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(data) == data.size());
    }
    const QString queue = m_dir.filePath("queue.ini");
    UploadManager manager;
    // Has to be attached before addItemInfo, so that it is there to save the record when it is
    // added.
    UploadQueueStore store(&manager, queue);
    struct Seen
    {
        QByteArray method;
        QString path;
        // A read always gives 0 or more, so -1 could not be taken for a real count.
        int records = -1;
        QString session;
    };
    QList<Seen> seen;
    // The connection is kept because the lambda holds references to seen and queue, while
    // m_standIn outlives this function; it has to be cut before these locals go.
    const QMetaObject::Connection watch = connect(
        &m_standIn, &WebServiceStandIn::requestArrived, this, [&](const QString& path, const QByteArray& method) {
            const QList<ItemInfo> onDisk = UploadQueueFile::read(queue);
            seen.append({method, path, int(onDisk.size()), onDisk.isEmpty() ? QString() : onDisk[0].resumeSession});
        });
    manager.addItemInfo(record("Googledrive", video));
    manager.startUpload(0);
    QTRY_COMPARE_WITH_TIMEOUT(manager.records()[0].status, UploadStatus::Succeeded, 20000);
    disconnect(watch);
    QVERIFY(!seen.isEmpty());
    bool sawPart = false;
    for (const Seen& request : std::as_const(seen)) {
        QVERIFY2(request.records == 1, qPrintable(request.method + ' ' + request.path));
        // Only the PUT requests carry file data. Requests before them, such as the one that opens
        // the session, cannot find a session on disk yet, so they are checked for the record
        // alone.
        if (request.method == "PUT" && request.path.startsWith("/www.googleapis.com/upload/")) {
            sawPart = true;
            QVERIFY2(!request.session.isEmpty(), "the session was not on disk when its first part came");
        }
    }
    // Without this the test would also pass if no request had matched the condition in the loop.
    QVERIFY(sawPart);
}

// Clear acts on the selected row and Clear All on every row, both within their own site's tab. A
// cleared record keeps its place with an empty file path, so the other records' indexes stay
// valid.
void TestUploadManager::clearActsOnItsOwnTab()
{
    UploadManager manager;
    const QString photo = writePicture(m_dir.filePath("clear.jpg"));
    // Added as Failed, so both rows stand still and no server is needed.
    manager.addItemInfo(record("Ftp", photo, UploadStatus::Failed));
    manager.addItemInfo(record("DropboxOAuth", photo, UploadStatus::Failed));
    // A left press on the row selects it; selectedIndex then gives the record's index and not a
    // position within the tab.
    QTest::mouseClick(manager.ftpMgrView->itemsOf(0).first(), Qt::LeftButton, {}, QPoint(40, 40));
    QCOMPARE(manager.selectedIndex(), 0);
    manager.dropboxClear->click(); // the selection is not in this tab
    QCOMPARE(manager.records()[0].filePath, photo);
    QCOMPARE(manager.records()[1].filePath, photo);
    manager.ftpClear->click();
    QVERIFY(manager.records()[0].filePath.isEmpty());
    QVERIFY(manager.ftpMgrView->itemsOf(0).isEmpty());
    QCOMPARE(manager.selectedIndex(), -1);
    // Although the FTP tab is empty now, the new record gets index 2: places 0 (cleared) and 1
    // (Dropbox) are taken.
    manager.addItemInfo(record("Ftp", photo, UploadStatus::Failed));
    QCOMPARE(manager.ftpMgrView->itemsOf(2).size(), 1); // indexes never move
    // Works without a selection, and must leave the new FTP record at index 2 alone.
    manager.dropboxClearAll->click();
    QVERIFY(manager.records()[1].filePath.isEmpty());
    QCOMPARE(manager.records()[2].filePath, photo);
}

// Moves the time by hand and counts reports to see which records a schedule check starts. Because
// the file is missing, each start ends in exactly one report without any server.
void TestUploadManager::scheduleOnAnInjectedClock()
{
    m_now = QDateTime(QDate(2024, 3, 5), QTime(9, 7, 30));
    // Returns m_now as it is at the moment of the call, so the assignment further down reaches the
    // manager too.
    UploadSupport::setClock([this] { return m_now; });
    UploadManager manager;
    manager.setTempAccount(5, {"127.0.0.1:1", "u", "p"});
    auto at = [&](const QString& time, const QString& status = UploadStatus::Queuing) {
        ItemInfo r = record("Ftp", m_dir.filePath("missing.jpg"), status); // starts, then fails at once
        r.scheduleTime = time;
        manager.addItemInfo(r);
    };
    at("2024-03-05 09:07:20");                              // 0: due
    at("2024-03-05 09:07:30");                              // 1: this second: not yet
    at("5.3.2024 9:07");                                    // 2: unreadable: never
    at("2024-03-05 09:00:00", UploadStatus::ReadyToUpload); // 3: not queuing: never
    at("");                                                 // 4: no time: never
    at("2023-12-31 23:59:59");                              // 5: due

    QSignalSpy reports(manager.ftpMgrView, &UploadManageView::onSaveUploadResultToFile);
    manager.checkSchedule();
    manager.checkSchedule(); // a pass already runs: nothing twice
    QTRY_COMPARE_WITH_TIMEOUT(reports.size(), 2, 10000);
    // The pass goes by index, not by time: record 5 is due since 2023 but comes after record 0.
    QCOMPARE(reports[0][0].toInt(), 0);
    QCOMPARE(reports[1][0].toInt(), 5);
    QCOMPARE(manager.records()[1].status, UploadStatus::Queuing);

    // The clock now says 09:07:31, one second past record 1's time. A record is due only when its
    // time lies before the clock's, so this is the first check that may start it.
    m_now = m_now.addSecs(1);
    manager.checkSchedule();
    QTRY_COMPARE_WITH_TIMEOUT(reports.size(), 3, 10000);
    QCOMPARE(reports[2][0].toInt(), 1);
    // Gives a further start time to show up; records 2, 3 and 4 must still not have reported.
    QTest::qWait(2500);
    QCOMPARE(reports.size(), 3);
    QCOMPARE(manager.records()[2].status, UploadStatus::Queuing);
    QVERIFY(manager.records()[0].scheduleTime.isEmpty()); // a reported record never falls due again
}

// Three records share one source file and differ in section and title. A single schedule check has
// to split the video, hand each record its own segment and upload them all.
void TestUploadManager::longVideoIsSplitAndUploadedInOrder()
{
    TestClipWriter::Options longClip;
    // 31 minutes at one small frame a second is just 1860 frames, long enough to be split into the
    // three segments below yet quick to write.
    longClip.seconds = 31 * 60;
    longClip.fps = 1;
    longClip.width = 32;
    longClip.height = 32;
    const QString video = m_dir.filePath("lecture.mov");
    QVERIFY(TestClipWriter::write(video, longClip));

    m_now = QDateTime::currentDateTime();
    UploadSupport::setClock([this] { return m_now; });
    UploadManager manager;
    manager.setTempAccount(0, {"", "ada", "pw"});
    // The list is static and may hold requests from earlier tests; afterwards it must grow by one
    // for each record added.
    FakeMediaLibrary::thumbnailsAsked.clear();
    for (int k = 0; k < 3; ++k) {
        ItemInfo r = record("YouTube", video, UploadStatus::Queuing);
        r.remotePath.clear();
        r.title = "Lecture_" + QString::number(k);
        r.section = k;
        // A minute in the past, so the first check finds all three due.
        r.scheduleTime = m_now.addSecs(-60).toString(ScheduleTimeFormat);
        manager.addItemInfo(r);
    }
    QCOMPARE(FakeMediaLibrary::thumbnailsAsked.size(), 3);
    manager.checkSchedule();
    for (int k = 0; k < 3; ++k)
        QTRY_COMPARE_WITH_TIMEOUT(manager.records()[k].status, UploadStatus::Succeeded, 30000);
    for (int k = 0; k < 3; ++k) {
        const ItemInfo& r = manager.records()[k];
        // The segment's name comes from the source file and not from the title: k = 1 gives
        // "lecture_001.mov" while the title is "Lecture_1".
        QVERIFY2(r.subPath.endsWith(QString("lecture_%1.mov").arg(k, 3, 10, QChar('0'))), qPrintable(r.subPath));
        QCOMPARE(m_standIn.uploadDetails("/YouTube/" + r.title).value("title").toString(), r.title);
        // Sent segments are let go.
        QVERIFY(!QFileInfo::exists(r.subPath));
    }
}

// The .mov name gets the file as far as the splitter, which cannot read the content; every record
// waiting for a segment then has to fail.
void TestUploadManager::refusedSplitFailsItsSegments()
{
    const QString notVideo = m_dir.filePath("notes.mov");
    QFile f(notVideo);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("not a video");
    f.close();
    m_now = QDateTime::currentDateTime();
    UploadSupport::setClock([this] { return m_now; });
    UploadManager manager;
    for (int k = 0; k < 2; ++k) {
        ItemInfo r = record("YouTube", notVideo, UploadStatus::Queuing);
        r.section = k;
        r.scheduleTime = m_now.addSecs(-5).toString(ScheduleTimeFormat);
        manager.addItemInfo(r);
    }
    manager.checkSchedule();
    QTRY_COMPARE_WITH_TIMEOUT(manager.records()[0].status, UploadStatus::Failed, 10000);
    // Only the first record is waited for. The second is compared straight away, so one refusal
    // must fail both together and not leave the later one queued.
    QCOMPARE(manager.records()[1].status, UploadStatus::Failed);
}

void TestUploadManager::cutUploadGoesOnFromTheKeptSession()
{
    QByteArray data(3 * 1024 * 1024 + 5, Qt::Uninitialized);
    // Varied bytes from a fixed seed: a part put at the wrong offset would change the file, which
    // a run of equal bytes could hide.
    QRandomGenerator(9).fillRange(reinterpret_cast<quint32*>(data.data()), data.size() / 4);
    const QString video = m_dir.filePath("lesson.mov");
    QFile f(video);
    QVERIFY(f.open(QIODevice::WriteOnly) && f.write(data) == data.size());
    f.close();
    SocialNetwork* drive = WebStandIn::network("googledrive");
    // With more attempts the same run could recover by itself and never reach Failed.
    drive->setParameter("attempts", "1"); // the cut ends this run
    WebServiceStandIn::Script cut;
    cut.path = "/www.googleapis.com/upload/drive/v3/files";
    cut.method = "PUT";
    // Whole-number division: 3145733 * 40 / 100 gives 1258293, the same value the second part has
    // to start at below.
    cut.dropAfterBytes = data.size() * 40 / 100;
    m_standIn.script(cut);
    const int offsets = m_standIn.sessionOffsets().size();
    // Declared outside the block, so the copied records outlive the first manager, as a saved
    // queue would.
    QList<ItemInfo> kept;
    {
        UploadManager manager;
        manager.addItemInfo(record("Googledrive", video));
        manager.startUpload(0);
        QTRY_COMPARE_WITH_TIMEOUT(manager.records()[0].status, UploadStatus::Failed, 20000);
        QVERIFY(!manager.records()[0].resumeSession.isEmpty());
        kept = manager.records();
    }
    // Put back before the second run, because the network object is shared by the whole process.
    drive->setParameter("attempts", "");
    // The next run, from the kept records, goes on where the cut left it.
    UploadManager again;
    // The new manager knows nothing but this record; its resumeSession is the only link to the
    // bytes already sent.
    again.addItemInfo(kept[0]);
    again.startUpload(0);
    QTRY_COMPARE_WITH_TIMEOUT(again.records()[0].status, UploadStatus::Succeeded, 20000);
    // A finished session must not stay in the record, or a later upload would try to go on with
    // it.
    QVERIFY(again.records()[0].resumeSession.isEmpty());
    QVERIFY(m_standIn.file("/Class 7/2012/lesson.mov") == data);
    // Exactly one file: the second run completed the first upload and did not start another beside
    // it.
    QCOMPARE(m_standIn.filesNamed("lesson.mov"), 1);
    const QList<qint64> parts = m_standIn.sessionOffsets().mid(offsets);
    // Two parts in all, one per run; the second begins at byte 1258293 and not at 0.
    QCOMPARE(parts.size(), 2);
    QCOMPARE(parts[1], qint64(data.size() * 40 / 100));
}

QTEST_MAIN(TestUploadManager)
#include "tst_upload_manager.moc"
