// Class packages on Dropbox and Google Drive, against the web stand-in on
// 127.0.0.1 playing both services with the browser authorisation done as the
// upload accounts do it: a backup into a missing folder (a look-alike folder
// does not count), list, load, restore, delete; one operation at a time; a
// stalled server; hostile listings and a download bigger than listed.

#include "CloudStandIn.h"
#include "PackagePaths.h"
#include "SocialCodes.h"
#include "StorageTestSupport.h"
#include "SuitePaths.h"

#include <QTemporaryDir>
#include <QScopeGuard>
#include <QTest>

using namespace StorageTest;
using Cloud = PackageTransfer::Service;
// Lets the enum be a column type in the test data, which is kept by meta type. It has to stand at
// global scope, before the first use.
Q_DECLARE_METATYPE(PackageTransfer::Service)

class TestCloudTransfer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void backupListRestoreDelete_data();
    void backupListRestoreDelete();
    void oneOperationAtATime();
    void stalledServerTimesOut();
    void refusedAnswers_data();
    void refusedAnswers();

private:
    NetworkDataDeliver* deliver() { return m_cloud.deliver; }

    CloudStandIn m_cloud;
    // Refers to a part of m_cloud, so it must stay declared after it: members are initialised in
    // the order of their declaration.
    WebServiceStandIn& m_standIn = m_cloud.standIn;
    QTemporaryDir m_dir;
};

void TestCloudTransfer::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(m_cloud.start());
}

void TestCloudTransfer::init()
{
    resetDatabase();
    // stalledServerTimesOut() shortens the timeout to 300 ms and, if one of its checks fails,
    // returns before putting it back. Setting it here keeps that from reaching the next test.
    deliver()->setIdleTimeout(NetworkDataDeliver::DefaultIdleTimeoutMs);
}

void TestCloudTransfer::backupListRestoreDelete_data()
{
    QTest::addColumn<Cloud>("cloud");
    QTest::newRow("Dropbox") << Cloud::Dropbox;
    QTest::newRow("Google Drive") << Cloud::GoogleDrive;
}

// Takes one package through its whole life on one service. The id found in the listing is what
// load and remove need later, so the query must come before both.
void TestCloudTransfer::backupListRestoreDelete()
{
    QFETCH(Cloud, cloud);
    const bool google = cloud == Cloud::GoogleDrive;
    // A look-alike folder and a nested namesake do not count; files beside
    // the packages are not offered.
    m_standIn.addFile("/KiruClassic/other.zvq", "not ours");
    m_standIn.addFile("/School/KiruClass/nested.zvq", "not ours");
    seedFixture(m_dir.filePath("images"));
    const QStringList before = snapshot(true);
    const QString name = google ? "Backup_20121130_101500.zvq" : "Backup_20121130_101501.zvq";
    // Nothing has made /KiruClass yet in the first data row, so the export has to create the
    // folder itself.
    const int exported = google ? service()->exportToGoogledrive(activeClasses(), "KiruClass", name, true)
                                : service()->exportToDropbox(activeClasses(), "KiruClass", name, true);
    QCOMPARE(exported, 0);
    QVERIFY(m_standIn.hasFolder("/KiruClass"));
    QVERIFY(m_standIn.hasFile("/KiruClass/" + name));
    QVERIFY(!m_standIn.hasFile("/KiruClassic/" + name));
    m_standIn.addFile("/KiruClass/notes.txt", "not a package");
    // A failed check returns from the function at once; the guard removes the file even then, so
    // it is not left for the next row. The id is looked up when the guard runs.
    const auto removeNotes = qScopeGuard([this, cloud] {
        deliver()->removeFile(cloud, m_standIn.fileId("/KiruClass/notes.txt"));
    });
    // Expected in the list below: the ending is matched without regard to letter case.
    m_standIn.addFile("/KiruClass/OLD.ZVQ", "an old one in capitals");

    QList<QPair<QString, QString>> packages;
    const int queried = google ? service()->queryAvailableBackupPackageFromGoogleDrive("KiruClass", packages)
                               : service()->queryAvailableBackupPackageFromDropbox("KiruClass", packages);
    QCOMPARE(queried, 0);
    QStringList paths;
    QString id;
    // Each entry pairs the full remote path with the service's own id.
    for (const auto& [path, remoteId] : std::as_const(packages)) {
        paths << path;
        if (path.endsWith(name))
            id = remoteId;
    }
    // Both lists are sorted, because the order of the listing is not what is tested.
    paths.sort();
    QStringList expected{"/KiruClass/OLD.ZVQ", "/KiruClass/" + name};
    expected.sort();
    QCOMPARE(paths, expected);

    // The database is emptied so that the snapshot below shows only what the restore brings back.
    resetDatabase();
    const int loaded = google ? service()->loadBackupPackageFromGoogleDrive("/KiruClass/" + name, id)
                              : service()->loadBackupPackageFromDropbox("/KiruClass/" + name, id);
    QCOMPARE(loaded, 0);
    // Restoring takes two steps: the load above fetches the package, and only this call puts its
    // classes into the database.
    QCOMPARE(service()->restoreFromBackup({}), 0);
    // The export was given only the active classes, so the lines of the class Old and its members
    // are missing afterwards. With 30 lines before, 3 of them starting with C|Old| or M|Old|, 27
    // are expected.
    QCOMPARE(snapshot(true).size(), before.size() - before.filter(QRegularExpression("^[CM]\\|Old\\|")).size());
    // The download went to a private file of ours, gone afterwards.
    QVERIFY(QDir(SuitePaths::privateTempFolder()).entryList({"cloud-package-*"}, QDir::Files).isEmpty());

    // Takes the bare file name, where the load took the whole path.
    const int removed = google ? service()->removeBackupPackageOnGoogledrive(name, id)
                               : service()->removeBackupPackageOnDropbox(name, id);
    QCOMPARE(removed, 0);
    QVERIFY(!m_standIn.hasFile("/KiruClass/" + name));
    packages.clear();
    QCOMPARE(google ? service()->queryAvailableBackupPackageFromGoogleDrive("KiruClass", packages)
                    : service()->queryAvailableBackupPackageFromDropbox("KiruClass", packages),
             0);
    // Only OLD.ZVQ is left; notes.txt is still in the folder but is not offered as a package.
    QCOMPARE(packages.size(), 1);
    // A second backup goes into the existing folder, found in any letter case.
    QCOMPARE(deliver()->upload(cloud, writeImage(m_dir.filePath("x.png"), qRgb(1, 2, 3)), "kiruCLASS", "again.zvq"),
             0);
    // Uploaded to kiruCLASS, yet found under KiruClass, so no second folder was made. The upload
    // does not look at the content: the file is really a PNG image.
    QVERIFY(m_standIn.hasFile("/KiruClass/again.zvq"));
    QVERIFY(!m_standIn.hasFolder("/kiruCLASS"));
    QCOMPARE(deliver()->removeFile(cloud, m_standIn.fileId("/KiruClass/again.zvq")), 0);
    QCOMPARE(deliver()->removeFile(cloud, m_standIn.fileId("/KiruClass/OLD.ZVQ")), 0);
}

// browseFiles() waits for its answer in a running event loop, so a timer can fire inside it. The
// answer is held back for 1000 ms and the second call comes after 200 ms, well within the first.
void TestCloudTransfer::oneOperationAtATime()
{
    m_standIn.addFile("/KiruClass/a.zvq", "a");
    WebServiceStandIn::Script slow;
    slow.path = "/api.dropboxapi.com/2/files/list_folder";
    slow.delayMs = 1000;
    m_standIn.script(slow);
    int second = 1;
    bool secondWasBusy = false;
    QTimer::singleShot(200, this, [&] {
        secondWasBusy = deliver()->isBusy();
        QList<PackageTransfer::RemoteObject> other;
        second = deliver()->browseFiles(Cloud::Dropbox, "KiruClass", other);
    });
    QList<PackageTransfer::RemoteObject> objects;
    QCOMPARE(deliver()->browseFiles(Cloud::Dropbox, "KiruClass", objects), 0);
    // Stays false if the timer did not fire during the first call, so this shows that the two
    // really overlapped.
    QVERIFY(secondWasBusy);
    QCOMPARE(second, NetworkDataDeliver::Busy);
    QVERIFY(std::any_of(objects.begin(), objects.end(), [](const auto& o) { return o.path == "/KiruClass/a.zvq"; }));
    // The first operation must free the transfer when it ends, or the removal below would be
    // refused as well.
    QVERIFY(!deliver()->isBusy());
    QCOMPARE(deliver()->removeFile(Cloud::Dropbox, m_standIn.fileId("/KiruClass/a.zvq")), 0);
}

void TestCloudTransfer::stalledServerTimesOut()
{
    m_standIn.addFile("/KiruClass/stalled.zvq", QByteArray(4096, 'x'));
    // The idle limit of 300 ms is far below the server's delay of 3000 ms, so the download gives
    // up long before an answer comes.
    deliver()->setIdleTimeout(300);
    const QString id = m_standIn.fileId("/KiruClass/stalled.zvq");
    WebServiceStandIn::Script stall;
    // The path contains the file's id, so only requests for this file are held back and the
    // listing below answers normally.
    stall.path = "/www.googleapis.com/drive/v3/files/" + id;
    stall.delayMs = 3000;
    m_standIn.script(stall);
    QList<PackageTransfer::RemoteObject> objects;
    QCOMPARE(deliver()->browseFiles(Cloud::GoogleDrive, "KiruClass", objects), 0);
    QVERIFY(std::any_of(objects.begin(), objects.end(), [&](const auto& o) { return o.id == id; }));
    const QString local = m_dir.filePath("stalled.zvq");
    QCOMPARE(deliver()->download(Cloud::GoogleDrive, id, local), SocialCode::TimedOut);
    // A download that timed out must leave no partial file behind.
    QVERIFY(!QFile::exists(local));
    // The next operation goes through.
    QTest::qWait(3000);
    // The wait above is as long as the delay, so the held answer is past before the normal timeout
    // returns and the file is removed.
    deliver()->setIdleTimeout(NetworkDataDeliver::DefaultIdleTimeoutMs);
    QCOMPARE(deliver()->removeFile(Cloud::GoogleDrive, id), 0);
}

void TestCloudTransfer::refusedAnswers_data()
{
    QTest::addColumn<QByteArray>("listing");
    // The result expected from browseFiles(), not a number of files: -1 stands for any negative
    // code. The next column says whether one file is offered, whose download must then fail.
    QTest::addColumn<int>("listed");
    QTest::addColumn<bool>("downloads");
    // Dropbox's list_folder answers.
    const QByteArray folder = R"({".tag":"folder","name":"KiruClass","path_display":"/KiruClass","id":"id:k"})";
    // Two places are filled in later: %1 is the size, and "ID" becomes the real file id in
    // refusedAnswers(), because it is known only once the file has been added.
    const QByteArray file = R"({".tag":"file","name":"big.zvq","path_display":"/KiruClass/big.zvq","id":"ID","size":%1})";
    const QByteArray end = R"(],"cursor":"c","has_more":false})";
    QTest::newRow("bigger than listed")
        << QByteArray(R"({"entries":[)" + folder + "," + file + end).replace("%1", "10") << 0 << true;
    // Cut off in the middle of a string, so it is not valid JSON.
    QTest::newRow("truncated answer") << QByteArray(R"({"entries":[{".tag":"folder","name":"KiruClass","pa)") << -1
                                      << false;
    // Valid JSON, but entries is an object where a list is expected.
    QTest::newRow("wrong shape") << QByteArray(R"({"entries":{"name":"x"},"has_more":false})") << -1 << false;
    // The listing itself succeeds, but each of the three file names contains a path or is one, so
    // none may be offered.
    QByteArray hostile = R"({"entries":[)" + folder;
    for (const char* bad : {"../evil.zvq", "a/b.zvq", ".."})
        hostile += QByteArray(R"(,{".tag":"file","name":")") + bad + R"(","path_display":"/KiruClass/)" + bad
            + R"(","id":"id:x","size":1})";
    hostile += end;
    QTest::newRow("names that are paths") << hostile << 0 << false;
}

void TestCloudTransfer::refusedAnswers()
{
    QFETCH(QByteArray, listing);
    QFETCH(int, listed);
    QFETCH(bool, downloads);
    m_standIn.addFile("/KiruClass/big.zvq", QByteArray(64 * 1024, 'b'));
    WebServiceStandIn::Script answer;
    answer.path = "/api.dropboxapi.com/2/files/list_folder";
    answer.status = 200;
    // Replaces only the upper-case "ID" with its quotes; the key "id" and the folder's id:k stay
    // as they are.
    answer.body = listing.replace("\"ID\"", "\"" + m_standIn.fileId("/KiruClass/big.zvq").toUtf8() + "\"");
    m_standIn.script(answer);
    QList<PackageTransfer::RemoteObject> objects;
    const int result = deliver()->browseFiles(Cloud::Dropbox, "KiruClass", objects);
    if (listed < 0) {
        QVERIFY(result < 0);
        // A failed listing must not hand out entries it read before the fault.
        QVERIFY(objects.isEmpty());
    } else {
        QCOMPARE(result, 0);
        QCOMPARE(objects.size(), downloads ? 1 : 0); // the scripted listing holds nothing else
    }
    if (downloads) {
        const QString local = m_dir.filePath("big.zvq");
        // The file has 65536 bytes but was listed with 10. download() is given only the id, so it
        // depends on the browse before it for the listed size.
        QVERIFY(deliver()->download(Cloud::Dropbox, objects[0].id, local) < 0);
        QVERIFY(!QFile::exists(local));
    }
    QCOMPARE(deliver()->removeFile(Cloud::Dropbox, m_standIn.fileId("/KiruClass/big.zvq")), 0);
}

// The moc output must follow here, because the class with Q_OBJECT is defined in this .cpp file.
QTEST_MAIN(TestCloudTransfer)
#include "tst_cloud_transfer.moc"
