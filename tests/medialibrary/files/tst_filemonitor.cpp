// The folder and file monitor, once woken by inotify and once polled (what
// inotify cannot watch): new entries, removed and modified files, bursts,
// registration counts, pause and clear; and the manager's signals it feeds.
//
// The monitor emits from its own thread. A QSignalSpy appends there, with no
// lock, so the test reading it meanwhile (iterating it even detaches it) met
// a half-grown list and crashed; reports are queued to the test's thread
// instead, as the monitor's receivers must take them, and only read there.

#include "MEFileManager.h"
#include "MEFileMonitor.h"
#include "MediaTestSupport.h"

#include <QTemporaryDir>
#include <QTest>

using namespace MediaTest;

namespace {
// Generous: the bound of 1.5 s is measured by bench/medialibrary; here only
// the arrival counts.
constexpr int ReportTimeoutMs = 5000;
constexpr auto ListingFilter = QDir::Dirs | QDir::Files | QDir::NoSymLinks | QDir::NoDotAndDotDot;

// The inotify watches this process holds, as the kernel lists them.
int inotifyWatches()
{
    int watches = 0;
    const QDir fdinfo(QStringLiteral("/proc/self/fdinfo"));
    for (const QString& fd : fdinfo.entryList(QDir::Files)) {
        QFile info(fdinfo.filePath(fd));
        if (!info.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& line : info.readAll().split('\n'))
            watches += line.startsWith("inotify wd:");
    }
    return watches;
}
}

class TestFileMonitor : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void reportsNewEntriesOnce_data();
    void reportsNewEntriesOnce();
    void reportsRemovedAndModifiedWatchedFiles_data();
    void reportsRemovedAndModifiedWatchedFiles();
    void burstIsReportedOncePerFile();
    void registrationsAreCounted();
    void pauseHoldsReportsUntilResume_data();
    void pauseHoldsReportsUntilResume();
    void clearAllKeepsFileWatches();
    void watchesFoldersNotFiles();
    void registrationComparesWithTheListingsStart_data();
    void registrationComparesWithTheListingsStart();
    void reportsChangesToShownFilesOfUnlistedFolders_data();
    void reportsChangesToShownFilesOfUnlistedFolders();
    void managerCarriesTheReports();

private:
    void makeMonitor();
    void startMonitor(bool native);
    QList<QPair<int, QString>> reports() const { return received; }
    int reportsOf(int kind) const;

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<MEFileMonitor> monitor;
    // Lives in the test's thread: the monitor's reports arrive through it.
    std::unique_ptr<QObject> receiver;
    QList<QPair<int, QString>> received;
};

void TestFileMonitor::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
}

void TestFileMonitor::cleanup()
{
    // The thread ends first; the reports it queued go with their receiver.
    monitor.reset();
    receiver.reset();
    received.clear();
}

void TestFileMonitor::makeMonitor()
{
    monitor = std::make_unique<MEFileMonitor>(nullptr);
    receiver = std::make_unique<QObject>();
    connect(monitor.get(), &MEFileMonitor::changeReported, receiver.get(),
            [this](int kind, const QString& path) { received.append({kind, path}); }, Qt::QueuedConnection);
}

void TestFileMonitor::startMonitor(bool native)
{
    makeMonitor();
    monitor->setNativeWatching(native);
    monitor->start();
}

int TestFileMonitor::reportsOf(int kind) const
{
    int count = 0;
    for (const auto& report : reports())
        count += report.first == kind;
    return count;
}

void TestFileMonitor::reportsNewEntriesOnce_data()
{
    QTest::addColumn<bool>("native");
    QTest::newRow("inotify") << true;
    QTest::newRow("polled") << false;
}

void TestFileMonitor::reportsNewEntriesOnce()
{
    QFETCH(bool, native);
    const QString root = dir->path();
    QVERIFY(writeFile(root + "/Old.jpg"));
    QVERIFY(writeFile(root + "/old.jpg"));
    startMonitor(native);
    monitor->monitorFolder(root, ListingFilter);
    QTRY_COMPARE(monitor->polledPathCount(), native ? 0 : 1);

    QVERIFY(writeFile(root + "/new.jpg"));
    QVERIFY(QDir(root).mkdir("Sub"));
    QVERIFY(writeFile(root + "/.hidden.jpg"));
    QTRY_VERIFY_WITH_TIMEOUT(received.size() >= 2, ReportTimeoutMs);
    QTest::qWait(2 * MEFileMonitor::SlowPollMs);
    auto found = reports();
    std::sort(found.begin(), found.end());
    QCOMPARE(found, (QList<QPair<int, QString>>{{MEFileMonitor::FileAppeared, root + "/new.jpg"},
                                                {MEFileMonitor::FolderAppeared, root + "/Sub"}}));
}

void TestFileMonitor::reportsRemovedAndModifiedWatchedFiles_data()
{
    reportsNewEntriesOnce_data();
}

void TestFileMonitor::reportsRemovedAndModifiedWatchedFiles()
{
    QFETCH(bool, native);
    const QString root = dir->path();
    const QString shown = root + "/shown.jpg";
    const QString touched = root + "/touched.jpg";
    const QString unshown = root + "/unshown.jpg";
    for (const QString& path : {shown, touched, unshown})
        QVERIFY(writeFile(path));
    startMonitor(native);
    monitor->monitorFolder(root, ListingFilter);
    monitor->monitorFile(shown);
    monitor->monitorFile(touched);

    QVERIFY(QFile::remove(shown));
    QVERIFY(QFile::remove(unshown));
    QVERIFY(shiftModified(touched, 30));
    QTRY_VERIFY_WITH_TIMEOUT(reportsOf(MEFileMonitor::FileRemoved) == 1
                                 && reportsOf(MEFileMonitor::FileModified) == 1, ReportTimeoutMs);
    QVERIFY(reports().contains(qMakePair(int(MEFileMonitor::FileRemoved), shown)));
    QVERIFY(reports().contains(qMakePair(int(MEFileMonitor::FileModified), touched)));
    QVERIFY(!monitor->isFileWatched(shown));

    // A file replaced by a rename (as atomic savers do) is still watched.
    QVERIFY(writeFile(root + "/replacement.tmp", "new content"));
    QVERIFY(shiftModified(root + "/replacement.tmp", 90));
    QVERIFY(::rename(qPrintable(root + "/replacement.tmp"), qPrintable(touched)) == 0);
    QTRY_VERIFY_WITH_TIMEOUT(reportsOf(MEFileMonitor::FileModified) == 2, ReportTimeoutMs);
    QVERIFY(shiftModified(touched, 30));
    QTRY_VERIFY_WITH_TIMEOUT(reportsOf(MEFileMonitor::FileModified) == 3, ReportTimeoutMs);
    QTest::qWait(MEFileMonitor::SlowPollMs + 200);
    QCOMPARE(reportsOf(MEFileMonitor::FileRemoved), 1);
    QCOMPARE(reportsOf(MEFileMonitor::FileModified), 3);
}

void TestFileMonitor::burstIsReportedOncePerFile()
{
    const QString root = dir->path();
    startMonitor(true);
    monitor->monitorFolder(root, ListingFilter);
    QTest::qWait(50);
    for (int i = 0; i < 1000; ++i)
        QVERIFY(writeFile(root + QStringLiteral("/burst%1.jpg").arg(i)));
    QTRY_VERIFY_WITH_TIMEOUT(received.size() >= 1000, ReportTimeoutMs);
    QTest::qWait(300);
    QSet<QString> paths;
    for (const auto& report : reports()) {
        QCOMPARE(report.first, int(MEFileMonitor::FileAppeared));
        paths.insert(report.second);
    }
    QCOMPARE(received.size(), 1000);
    QCOMPARE(paths.size(), 1000);
}

void TestFileMonitor::registrationsAreCounted()
{
    const QString file = dir->path() + "/twice.jpg";
    QVERIFY(writeFile(file));
    startMonitor(true);
    monitor->monitorFile(file);
    monitor->monitorFile(file);
    QCOMPARE(monitor->fileRegistrations(file), 2);
    monitor->stopMonitorFile(file);
    QVERIFY(monitor->isFileWatched(file));
    monitor->stopMonitorFile(file);
    QVERIFY(!monitor->isFileWatched(file));
    // A missing file is not watched; a rename moves the watch with one registration.
    monitor->monitorFile(dir->path() + "/missing.jpg");
    QVERIFY(!monitor->isFileWatched(dir->path() + "/missing.jpg"));
    monitor->monitorFile(file);
    monitor->monitorFile(file);
    // As the file manager does: no check runs between the rename and the move of its watch.
    monitor->pauseMonitor();
    QVERIFY(QFile::rename(file, dir->path() + "/renamed.jpg"));
    monitor->renameFile(file, dir->path() + "/renamed.jpg");
    monitor->resumeMonitor();
    QVERIFY(!monitor->isFileWatched(file));
    QCOMPARE(monitor->fileRegistrations(dir->path() + "/renamed.jpg"), 1);
}

void TestFileMonitor::pauseHoldsReportsUntilResume_data()
{
    QTest::addColumn<bool>("beforeStart");
    QTest::newRow("paused while running") << false;
    // The file manager pauses as soon as it exists, maybe before the thread runs.
    QTest::newRow("paused before the thread runs") << true;
}

void TestFileMonitor::pauseHoldsReportsUntilResume()
{
    QFETCH(bool, beforeStart);
    const QString root = dir->path();
    makeMonitor();
    monitor->monitorFolder(root, ListingFilter);
    if (beforeStart) {
        monitor->pauseMonitor();
        QVERIFY(writeFile(root + "/while-paused.jpg"));
        monitor->start();
    } else {
        monitor->start();
        QTest::qWait(50);
        monitor->pauseMonitor();
        QVERIFY(writeFile(root + "/while-paused.jpg"));
    }
    QTest::qWait(MEFileMonitor::CoalesceMs * 4);
    QVERIFY(received.isEmpty());
    monitor->resumeMonitor();
    QTRY_COMPARE_WITH_TIMEOUT(received.size(), 1, ReportTimeoutMs);
    QCOMPARE(reports().first().second, root + "/while-paused.jpg");
}

void TestFileMonitor::clearAllKeepsFileWatches()
{
    const QString root = dir->path();
    const QString file = root + "/kept.jpg";
    QVERIFY(writeFile(file));
    startMonitor(true);
    monitor->monitorFolder(root, ListingFilter);
    monitor->monitorFile(file);
    monitor->clearAll();
    QVERIFY(writeFile(root + "/unseen.jpg"));
    QVERIFY(shiftModified(file, 10));
    QTRY_COMPARE_WITH_TIMEOUT(received.size(), 1, ReportTimeoutMs);
    QTest::qWait(MEFileMonitor::CoalesceMs * 3);
    QCOMPARE(reports(), (QList<QPair<int, QString>>{{MEFileMonitor::FileModified, file}}));
}

void TestFileMonitor::watchesFoldersNotFiles()
{
    // A listed folder and two more holding shown files: three watches for
    // the 150 files, none polled, and the watches go with the files.
    const QString root = dir->path();
    QStringList files;
    for (const char* folder : {"/listed", "/a", "/b"}) {
        for (int i = 0; i < 50; ++i) {
            files << root + QLatin1String(folder) + QStringLiteral("/f%1.jpg").arg(i);
            QVERIFY(writeFile(files.last()));
        }
    }
    const int before = inotifyWatches();
    startMonitor(true);
    monitor->monitorFolder(root + "/listed", ListingFilter);
    for (const QString& file : std::as_const(files))
        monitor->monitorFile(file);
    QTRY_COMPARE(inotifyWatches(), before + 3);
    QCOMPARE(monitor->polledPathCount(), 0);
    for (const QString& file : std::as_const(files))
        monitor->stopMonitorFile(file);
    QTRY_COMPARE(inotifyWatches(), before + 1);
    monitor->clearAll();
    QTRY_COMPARE(inotifyWatches(), before);
    QTest::qWait(MEFileMonitor::CoalesceMs * 2);
    QCOMPARE(received.size(), 0);
}

void TestFileMonitor::registrationComparesWithTheListingsStart_data()
{
    QTest::addColumn<QString>("between");
    QTest::addColumn<int>("kind");
    QTest::newRow("changed after its listing") << "touch" << int(MEFileMonitor::FileModified);
    QTest::newRow("removed after its listing") << "remove" << int(MEFileMonitor::FileRemoved);
    QTest::newRow("listing forgotten by clearAll") << "clear and touch" << 0;
    // A camera's clock may run ahead: a time in the future is no change.
    QTest::newRow("dated ahead before its listing") << "nothing" << 0;
}

void TestFileMonitor::registrationComparesWithTheListingsStart()
{
    // A registration compares with the start of the listing, so a change
    // between the listing and the registration is reported too.
    QFETCH(QString, between);
    QFETCH(int, kind);
    const QString file = dir->path() + "/listed.jpg";
    QVERIFY(writeFile(file));
    QVERIFY(shiftModified(file, 3600));
    startMonitor(true);
    monitor->noteListing(dir->path());
    // A change in the listing's own clock tick may go unnoticed; later ones may not.
    QTest::qWait(20);
    if (between == QLatin1String("remove")) {
        QVERIFY(QFile::remove(file));
    } else if (between != QLatin1String("nothing")) {
        if (between.startsWith(QLatin1String("clear")))
            monitor->clearAll();
        QVERIFY(shiftModified(file, 30));
    }
    monitor->monitorFile(file);
    QVERIFY(monitor->isFileWatched(file));
    QTest::qWait(MEFileMonitor::CoalesceMs * 4);
    const auto expected = kind == 0 ? QList<QPair<int, QString>>{} : QList<QPair<int, QString>>{{kind, file}};
    QTRY_COMPARE_WITH_TIMEOUT(reports(), expected, ReportTimeoutMs);
}

void TestFileMonitor::reportsChangesToShownFilesOfUnlistedFolders_data()
{
    QTest::addColumn<bool>("native");
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("kind");
    for (const bool native : {true, false}) {
        const char* way = native ? "inotify" : "polled";
        QTest::addRow("%s: written in place", way) << native << "write" << int(MEFileMonitor::FileModified);
        QTest::addRow("%s: touched", way) << native << "touch" << int(MEFileMonitor::FileModified);
        QTest::addRow("%s: renamed away", way) << native << "rename" << int(MEFileMonitor::FileRemoved);
        QTest::addRow("%s: its folder removed", way) << native << "remove folder" << int(MEFileMonitor::FileRemoved);
    }
}

void TestFileMonitor::reportsChangesToShownFilesOfUnlistedFolders()
{
    // Shown files whose folder is not listed (search results): each change
    // is reported once, for the file changed only.
    QFETCH(bool, native);
    QFETCH(QString, change);
    QFETCH(int, kind);
    const QString folder = dir->path() + "/found";
    const QString shown = folder + "/shown.jpg";
    const QString other = folder + "/other.jpg";
    QVERIFY(writeFile(shown, "first"));
    QVERIFY(writeFile(other));
    QVERIFY(shiftModified(shown, -60));
    startMonitor(native);
    monitor->monitorFile(shown);
    monitor->monitorFile(other);
    QTest::qWait(MEFileMonitor::CoalesceMs * 3);
    QCOMPARE(received.size(), 0);

    if (change == QLatin1String("write")) {
        QFile file(shown);
        QVERIFY(file.open(QIODevice::Append));
        QVERIFY(file.write(" and more") > 0);
    } else if (change == QLatin1String("touch")) {
        QVERIFY(shiftModified(shown, 30));
    } else if (change == QLatin1String("rename")) {
        QVERIFY(QFile::rename(shown, dir->path() + "/elsewhere.jpg"));
    } else {
        QVERIFY(QFile::remove(shown));
        QVERIFY(QDir(folder).removeRecursively());
    }
    QTRY_VERIFY_WITH_TIMEOUT(!received.isEmpty(), ReportTimeoutMs);
    QTest::qWait(MEFileMonitor::SlowPollMs + 200);
    auto expected = QList<QPair<int, QString>>{{kind, shown}};
    if (change == QLatin1String("remove folder"))
        expected.append({MEFileMonitor::FileRemoved, other});
    auto found = reports();
    std::sort(found.begin(), found.end());
    std::sort(expected.begin(), expected.end());
    QCOMPARE(found, expected);
}

void TestFileMonitor::managerCarriesTheReports()
{
    MEFileManager* manager = MEFileManager::acquireInst();
    const QString root = dir->path();
    QVERIFY(writeFile(root + "/shown.jpg"));
    // The manager's signals come from its threads: taken queued, as above.
    QObject receiver;
    int complete = 0;
    QList<QStringList> reached;
    QList<QStringList> removed;
    connect(manager, &MEFileManager::browsingComplete, &receiver, [&] { ++complete; }, Qt::QueuedConnection);
    connect(manager, &MEFileManager::reachFiles, &receiver,
            [&](const QStringList& paths) { reached.append(paths); }, Qt::QueuedConnection);
    connect(manager, &MEFileManager::fileRemoved, &receiver,
            [&](const QStringList& paths) { removed.append(paths); }, Qt::QueuedConnection);
    QCOMPARE(manager->startBrowseFolder(root, false), 0);
    QTRY_COMPARE(complete, 1);
    manager->monitorFile(root + "/shown.jpg");
    reached.clear();
    QVERIFY(writeFile(root + "/captured.jpg"));
    QVERIFY(QFile::remove(root + "/shown.jpg"));
    QTRY_VERIFY_WITH_TIMEOUT(!reached.isEmpty() && !removed.isEmpty(), ReportTimeoutMs);
    QCOMPARE(reached.first(), QStringList{root + "/captured.jpg"});
    QCOMPARE(removed.first(), QStringList{root + "/shown.jpg"});
    manager->stopBrowseFolder();
}

QTEST_MAIN(TestFileMonitor)
#include "tst_filemonitor.moc"
