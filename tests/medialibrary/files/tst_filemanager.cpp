// The file manager: listing order and batches, missing folders, locks,
// renames, search batches and duplicates, file records.

#include "FolderListing.h"
#include "MEFileInfo.h"
#include "MEFileManager.h"
#include "MediaTestSupport.h"
#include "Unprivileged.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace MediaTest;

namespace {
// The listing order as it was first defined: each name lowered into a new
// string, pairs of (lowered, name) sorted.
QStringList referenceOrder(const QStringList& names)
{
    // Pairs compare by the lowered name first and by the original name only on a tie. "b.JPG" and
    // "B.jpg" share the key "b.jpg", so the originals decide and "B.jpg" comes first, as 'B' is
    // below 'b'.
    QList<QPair<QString, QString>> keyed;
    for (const QString& name : names)
        keyed.append({name.toLower(), name});
    std::sort(keyed.begin(), keyed.end());
    QStringList sorted;
    for (const auto& pair : std::as_const(keyed))
        sorted.append(pair.second);
    return sorted;
}

// Seeded names from a small alphabet that makes twins, shared prefixes and
// ASCII against non-ASCII likely.
QStringList seededNames(int count, quint32 seed)
{
    const QString alphabet = QStringLiteral("aAbB_[z.Z0\u00e9\u00c9\u0130\u212a\u00df");
    // The fixed seed gives the same names on every run, so a failing order can be repeated.
    QRandomGenerator random(seed);
    QStringList names;
    for (int i = 0; i < count; ++i) {
        QString name;
        // bounded(6) gives 0 to 5, so a name has 1 to 6 characters and is never empty.
        const int length = 1 + random.bounded(6);
        for (int c = 0; c < length; ++c)
            name.append(alphabet.at(random.bounded(int(alphabet.size()))));
        // Repeats are kept on purpose of the comparison: the sorter has to return a name as often
        // as it was given.
        names.append(name);
    }
    return names;
}
}

// One object runs all the tests against one shared manager, so whatever a test leaves running or
// recorded would reach the next; init() clears it. Most tests attach their spies, start the work,
// wait for its completion signal and only then read what was collected.
class TestFileManager : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function, and again before each data row.
    void init();
    void listsFoldersThenFilesInBatches();
    void namesComeInTheListingOrder_data();
    void namesComeInTheListingOrder();
    void longListingKeepsTheOrderAcrossItsSlices();
    void recursiveListingCompletesOnceForTheTop();
    void missingFolderAnswersItsCode();
    void locks();
    void lockRefusesWhatItCannotOpen();
    void renameReportsOnePairAndKeepsCase();
    void failedRenameShowsMessageSeven();
    void searchReportsBatchesOfTen();
    void searchMatchesNamesLiterallyAndOnce();
    void searchOfMissingFolderOnlyEntersIt();
    void fileRecordReportsEachChangeOnce();

private:
    // Every box goes here, so that no test ever waits on a real window.
    RecordingPrompt prompt;
    MEFileManager* manager = MEFileManager::acquireInst();
    std::unique_ptr<QTemporaryDir> dir;
};

void TestFileManager::init()
{
    // Tests count boxes from zero, so those of the test before must go.
    prompt.asked.clear();
    manager->stopBrowseFolder();
    manager->stopFileSearch();
    // The new folder is made before the assignment deletes the old one, so two tests in a row
    // never share a path. The stop calls stand above it because the old folder disappears here.
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
}

void TestFileManager::listsFoldersThenFilesInBatches()
{
    // Mixed case, with "A.jpg" and "a.jpg" as two files.
    const QString root = dir->path();
    for (const char* sub : {"beta", "Alpha", "gamma"})
        QVERIFY(QDir(root).mkdir(QString::fromLatin1(sub)));
    QStringList files{QStringLiteral("A.jpg"), QStringLiteral("a.jpg")};
    // Gives "pphoto00.png", "Pphoto01.png", "pphoto02.png" and so on: the first letter changes
    // case each time, so an order that minds case would put all the odd numbers first. With the
    // two above this makes 25 files.
    for (int i = 0; i < 23; ++i)
        files.append(QStringLiteral("%1photo%2.png").arg(i % 2 ? "P" : "p").arg(i, 2, 10, QLatin1Char('0')));
    for (const QString& name : files)
        QVERIFY(writeFile(root + QLatin1Char('/') + name));
    QVERIFY(writeFile(root + QStringLiteral("/.hidden.jpg")));

    // The spies must exist before the listing starts, since a signal emitted earlier is not
    // recorded.
    QSignalSpy folders(manager, &MEFileManager::reachFolders);
    QSignalSpy batches(manager, &MEFileManager::reachFiles);
    QSignalSpy complete(manager, &MEFileManager::browsingComplete);
    QCOMPARE(manager->startBrowseFolder(root, false), 0);
    // The call above returns before the listing is done. The signals are counted only after
    // completion, when all batches have arrived.
    QTRY_COMPARE(complete.size(), 1);
    QCOMPARE(complete.first().first().toString(), root);

    QStringList folderOrder;
    for (const auto& signal : folders) {
        // Folders come one to a signal, unlike files.
        QCOMPARE(signal.first().toStringList().size(), 1);
        folderOrder += names(signal.first().toStringList());
    }
    QCOMPARE(folderOrder, (QStringList{"Alpha", "beta", "gamma"}));

    QList<int> sizes;
    QStringList listed;
    for (const auto& signal : batches) {
        sizes.append(signal.first().toStringList().size());
        listed += names(signal.first().toStringList());
    }
    // The first batch holds 11 and the later ones 10, with the rest in the last: 11 + 10 + 4 = 25.
    // A 26th file would mean that the hidden one was listed.
    QCOMPARE(sizes, (QList<int>{11, 10, 4}));
    QVERIFY(listed.contains("A.jpg") && listed.contains("a.jpg"));
    QVERIFY(!listed.contains(".hidden.jpg"));
    // Only the lowered names are compared, so "A.jpg" and "a.jpg" may stand either way round here;
    // the order of such twins is checked by namesComeInTheListingOrder().
    for (int i = 1; i < listed.size(); ++i)
        QVERIFY2(listed.at(i - 1).toLower() <= listed.at(i).toLower(), qPrintable(listed.join(',')));
}

void TestFileManager::namesComeInTheListingOrder_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::newRow("mixed-case twins and suffixes")
        << QStringList{"b.JPG", "a.jpg", "B.jpg", "A.jpg", "A.JPG", "a.JPG", "Zeta", "zeta", "zetA", "a", "A", "a."};
    // '[' to '`' lie between 'Z' and 'a': "_a" comes before "B" only when
    // "B" is compared in lower case.
    QTest::newRow("punctuation between the cases")
        << QStringList{"B", "_a", "[x", "`", "a", "Z", "^", "]", "\\", "@", "{"};
    // Several of these tie only after Unicode lowering: U+2126 lowers to U+03C9, so the originals
    // decide and U+03C9 comes first. U+10400 takes two UTF-16 units, which have to be lowered
    // together to U+10428. Units are compared, not code points, so its leading surrogate sorts
    // before the lowered U+FF21.
    QTest::newRow("non-ASCII beside ASCII")
        << QStringList{QString::fromUtf8("\u00c9l\u00e8ve.png"), QString::fromUtf8("\u00e9l\u00e8ve.png"), "Eleve.png",
                       "eleve.png", QString::fromUtf8("\u00c9L\u00c8VE.png"), QString::fromUtf8("\u0130stanbul.jpg"),
                       "istanbul.jpg", "Istanbul.jpg", QString::fromUtf8("Stra\u00dfe.jpg"), "STRASSE.jpg",
                       QString::fromUtf8("\u212a.jpg"), "k.jpg", "K.jpg", QString::fromUtf8("\u2126.jpg"),
                       QString::fromUtf8("\u03c9.jpg"), QString::fromUtf8("\U00010400.jpg"),
                       QString::fromUtf8("\U00010428.jpg"), QString::fromUtf8("\uff21.jpg"),
                       QString::fromUtf8("\u4e2d\u6587.jpg"), "zz.jpg"};
    // Digits are compared as text, not as numbers: "Capture_1.jpg" comes before "Capture_10.jpg"
    // because '.' is below '0', and both come before "capture_2.jpg". A name that is a prefix of
    // another comes first.
    QTest::newRow("prefixes and numbers")
        << QStringList{"Capture_10.jpg", "capture_2.jpg", "Capture_1.jpg", "capture_1.jpg", "Capture_",
                       "capture", "Capture_1.jpg.txt", "capture_1.JPG"};
    QTest::newRow("seeded, 2,000 names") << seededNames(2000, 57);
}

// The names in the order of the first definition, whatever the slices they
// are taken in.
void TestFileManager::namesComeInTheListingOrder()
{
    QFETCH(QStringList, names);
    const QStringList expected = referenceOrder(names);
    // From one name at a time to all at once. For the 2,000 names, 256 gives seven full slices and
    // a last one of 208; for the short rows it is more than the whole list.
    for (const qsizetype slice : {qsizetype(1), qsizetype(3), qsizetype(256), names.size()}) {
        // Taking names uses the order up, so each slice size needs a new one.
        FolderListing::NameOrder order(names);
        QStringList taken;
        while (!order.atEnd()) {
            const QStringList next = order.next(slice);
            // An empty slice before the end would keep this loop running for ever; the check
            // leaves the test instead.
            QVERIFY(!next.isEmpty() && next.size() <= slice);
            taken += next;
        }
        // Asking past the end is allowed and gives an empty list.
        QVERIFY(order.next(slice).isEmpty());
        QVERIFY2(taken == expected, qPrintable(QStringLiteral("slices of %1: %2").arg(slice).arg(taken.join(' '))));
    }
}

// A listing longer than the first sorted slice: the batches together hold
// every file once, in the listing order, ten at a time after the first.
void TestFileManager::longListingKeepsTheOrderAcrossItsSlices()
{
    QStringList files;
    QRandomGenerator random(7);
    for (int i = 0; i < 700; ++i)
        files.append(QStringLiteral("%1mage_%2.jpg").arg(random.bounded(2) ? 'I' : 'i').arg(random.bounded(100000)));
    // The same name drawn twice is one file on disk, but would stand twice in the expected order.
    // Names that differ only in case stay, as they are two files.
    files.removeDuplicates();
    for (const QString& name : std::as_const(files))
        QVERIFY(writeFile(dir->path() + QLatin1Char('/') + name));
    QSignalSpy batches(manager, &MEFileManager::reachFiles);
    QSignalSpy complete(manager, &MEFileManager::browsingComplete);
    QCOMPARE(manager->startBrowseFolder(dir->path(), false), 0);
    QTRY_COMPARE(complete.size(), 1);
    QStringList listed;
    for (int i = 0; i < batches.size(); ++i) {
        const QStringList batch = batches.at(i).first().toStringList();
        // The first batch is larger and the last holds what is left, so only those between must be
        // ten. 700 files would give 11, then 68 batches of 10, then 9.
        if (i > 0 && i + 1 < batches.size())
            QCOMPARE(batch.size(), 10);
        listed += names(batch);
    }
    // Equality with the reference also shows that no file is lost or doubled where one slice ends
    // and the next begins.
    QCOMPARE(listed, referenceOrder(files));
}

void TestFileManager::recursiveListingCompletesOnceForTheTop()
{
    const QString root = dir->path();
    // writeFile() also makes the folders "one" and "two", which nothing here creates beforehand.
    QVERIFY(writeFile(root + "/one/two/deep.jpg"));
    QVERIFY(writeFile(root + "/top.jpg"));
    QSignalSpy folders(manager, &MEFileManager::reachFolders);
    QSignalSpy files(manager, &MEFileManager::reachFiles);
    QSignalSpy complete(manager, &MEFileManager::browsingComplete);
    QCOMPARE(manager->startBrowseFolder(root, true), 0);
    QTRY_COMPARE(complete.size(), 1);
    // Three folders are walked. The extra wait gives a second completion, sent for a subfolder,
    // time to show up.
    QTest::qWait(50);
    QCOMPARE(complete.size(), 1);
    // "one" and "two" are reported; the root itself is not.
    QCOMPARE(folders.size(), 2);
    QStringList listed;
    for (const auto& signal : files)
        listed += names(signal.first().toStringList());
    QCOMPARE(listed, (QStringList{"deep.jpg", "top.jpg"}));
}

void TestFileManager::missingFolderAnswersItsCode()
{
    const QString missing = dir->path() + "/not-here";
    QSignalSpy folders(manager, &MEFileManager::reachFolders);
    QSignalSpy complete(manager, &MEFileManager::browsingComplete);
    // The failure comes back from the call itself, and no signal follows it.
    QCOMPARE(manager->startBrowseFolder(missing, false), int(MEFileManager::FolderMissing));
    QCOMPARE(manager->getLastError(), int(MEFileManager::FolderMissing));
    // The path becomes the current folder even though it could not be listed.
    QCOMPARE(manager->getCurrentFolderPath(), missing);
    QTest::qWait(50);
    QVERIFY(folders.isEmpty() && complete.isEmpty());
}

void TestFileManager::locks()
{
    const QString path = dir->path() + "/locked.jpg";
    QVERIFY(writeFile(path));
    // isFileLocked() hands the reason back through this argument. It gets a value first, so that a
    // result can be told from an argument left untouched.
    MEFileManager::LockReason reason = MEFileManager::LockReason(7);
    QVERIFY(manager->lockFile(path, MEFileManager::LockedForModule));
    // Locks do not nest: a second lock is refused even for the same reason, so one unlock below is
    // enough to free the file.
    QVERIFY(!manager->lockFile(path, MEFileManager::LockedForModule));
    QCOMPARE(manager->getLastError(), int(MEFileManager::AlreadyLocked));
    QVERIFY(manager->isFileLocked(path, reason));
    QCOMPARE(reason, MEFileManager::LockedForModule);
    // Another spelling of the path is another key.
    QVERIFY(!manager->isFileLocked(dir->path() + "/LOCKED.jpg", reason));
    QVERIFY(manager->unlockFile(path));
    QVERIFY(!manager->unlockFile(path));
    QVERIFY(!manager->isFileLocked(path, reason));
}

void TestFileManager::lockRefusesWhatItCannotOpen()
{
    SUITE_RUN_UNPRIVILEGED(); // root opens read-only files for writing
    const QString missing = dir->path() + "/missing.jpg";
    QVERIFY(!manager->lockFile(missing, MEFileManager::LockedForModule));
    QCOMPARE(manager->getLastError(), int(MEFileManager::LockOpenFailed));
    QVERIFY2(!QFileInfo::exists(missing), "a lock must never create the file");
    const QString readOnly = dir->path() + "/readonly.jpg";
    QVERIFY(writeFile(readOnly));
    QVERIFY(QFile::setPermissions(readOnly, QFileDevice::ReadOwner));
    // Being readable is not enough for a lock; the file must open for writing too.
    QVERIFY(!manager->lockFile(readOnly, MEFileManager::LockedForModule));
    MEFileManager::LockReason reason;
    // The refused lock must leave no entry behind.
    QVERIFY(!manager->isFileLocked(readOnly, reason));
}

void TestFileManager::renameReportsOnePairAndKeepsCase()
{
    const QString upper = dir->path() + "/A.jpg";
    const QString lower = dir->path() + "/a.jpg";
    QVERIFY(writeFile(upper));
    QSignalSpy renamed(manager, &MEFileManager::fileRenamed);
    // A change of letter case alone is a different name on Linux.
    QVERIFY(manager->renameFile(upper, lower));
    // There is no wait here: the signal has to be emitted before renameFile() returns.
    QCOMPARE(renamed.size(), 1);
    const auto pairs = renamed.first().first().value<QList<QPair<QString, QString>>>();
    QCOMPARE(pairs, (QList<QPair<QString, QString>>{{upper, lower}}));
    QVERIFY(QFileInfo::exists(lower) && !QFileInfo::exists(upper));
}

void TestFileManager::failedRenameShowsMessageSeven()
{
    const QString from = dir->path() + "/from.jpg";
    const QString taken = dir->path() + "/taken.jpg";
    // The different contents show afterwards which of the two files holds the name.
    QVERIFY(writeFile(from, "from"));
    QVERIFY(writeFile(taken, "taken"));
    QSignalSpy renamed(manager, &MEFileManager::fileRenamed);
    // A plain rename() on Linux would silently replace the target, so the manager has to refuse a
    // name that is in use.
    QVERIFY(!manager->renameFile(from, taken));
    // The box may come after the call has returned, so it is waited for.
    QVERIFY(waitForBoxes(prompt, 1));
    QVERIFY(prompt.asked.first().message.text.startsWith("The file is being used by another person or program."));
    QCOMPARE(prompt.asked.first().message.icon, QMessageBox::Warning);
    QVERIFY(renamed.isEmpty());
    QFile file(taken);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("taken"));
}

void TestFileManager::searchReportsBatchesOfTen()
{
    const QString root = dir->path();
    for (int i = 0; i < 23; ++i)
        QVERIFY(writeFile(root + QStringLiteral("/sub/match%1.jpg").arg(i)));
    QVERIFY(writeFile(root + "/sub/other.jpg"));
    QSignalSpy entered(manager, &MEFileManager::searchingFolder);
    QSignalSpy matches(manager, &MEFileManager::matchFiles);
    QSignalSpy complete(manager, &MEFileManager::searchComplete);
    // The keyword is in capitals and the names are not: case is ignored.
    QCOMPARE(manager->startFileSearch(root, "MATCH"), 0);
    QTRY_COMPARE(complete.size(), 1);
    QList<int> sizes;
    for (const auto& signal : matches)
        sizes.append(signal.first().toStringList().size());
    // Search batches hold ten from the first one on, unlike a listing, which starts with 11.
    QCOMPARE(sizes, (QList<int>{10, 10, 3}));
    // The root and "sub" are each entered once.
    QCOMPARE(entered.size(), 2);
    QCOMPARE(entered.at(0).first().toString(), root);
    // The folders and keywords come back as lists, with the keyword as it was typed.
    QCOMPARE(complete.first().at(0).toStringList(), QStringList{root});
    QCOMPARE(complete.first().at(1).toStringList(), QStringList{"MATCH"});
}

void TestFileManager::searchMatchesNamesLiterallyAndOnce()
{
    const QString root = dir->path();
    for (const char* name : {"Lesson.JPG", "my lesson.png", "lesson*.jpg", "lessons/notes.txt", "x.lesson"})
        QVERIFY(writeFile(root + QLatin1Char('/') + QString::fromLatin1(name)));
    QSignalSpy matches(manager, &MEFileManager::matchFiles);
    QSignalSpy complete(manager, &MEFileManager::searchComplete);
    // The same folder twice, and once more inside itself.
    QCOMPARE(manager->startFileSearch(QStringList{root, root, root + "/lessons"}, "lesson"), 0);
    QTRY_COMPARE(complete.size(), 1);
    QStringList found;
    for (const auto& signal : matches)
        found += names(signal.first().toStringList());
    // The order in which matches are found is not part of the check, so they are sorted first.
    found.sort();
    // The folder "lessons" is not a match; the file below it does not hold the keyword.
    QCOMPARE(found, (QStringList{"Lesson.JPG", "lesson*.jpg", "my lesson.png", "x.lesson"}));

    // The same spies serve the second search, and the counts below must not include the first.
    matches.clear();
    complete.clear();
    QCOMPARE(manager->startFileSearch(root, "lesson*"), 0);
    QTRY_COMPARE(complete.size(), 1);
    // '*' stands for itself. Taken as a wildcard, it would match "Lesson.JPG" as well.
    QCOMPARE(matches.size(), 1);
    QCOMPARE(names(matches.first().first().toStringList()), QStringList{"lesson*.jpg"});
}

void TestFileManager::searchOfMissingFolderOnlyEntersIt()
{
    const QString missing = dir->path() + "/gone";
    QSignalSpy entered(manager, &MEFileManager::searchingFolder);
    QSignalSpy matches(manager, &MEFileManager::matchFiles);
    QSignalSpy complete(manager, &MEFileManager::searchComplete);
    // Unlike startBrowseFolder(), a search accepts a missing folder: it returns 0, enters the
    // folder, finds nothing and still completes.
    QCOMPARE(manager->startFileSearch(missing, QString()), 0);
    QTRY_COMPARE(complete.size(), 1);
    QCOMPARE(entered.size(), 1);
    QCOMPARE(entered.first().first().toString(), missing);
    QVERIFY(matches.isEmpty());
}

void TestFileManager::fileRecordReportsEachChangeOnce()
{
    const QString path = dir->path() + "/record.jpg";
    QVERIFY(writeFile(path));
    QSignalSpy modified(manager, &MEFileManager::fileContentModified);
    MEFileInfo* record = manager->getFileInfo(path);
    QVERIFY(record);
    QCOMPARE(record->getFilePath(), path);
    // The manager keeps one record for a path and returns the same pointer again.
    QCOMPARE(manager->getFileInfo(path), record);
    // Making the record is not a change, and neither is asking again for an untouched file.
    QVERIFY(modified.isEmpty());
    QVERIFY(shiftModified(path, 60));
    // The first call sees the new modification time and reports it; the second finds the record up
    // to date and stays silent.
    manager->getFileInfo(path);
    manager->getFileInfo(path);
    QCOMPARE(modified.size(), 1);
    QCOMPARE(modified.first().first().toStringList(), QStringList{path});
    // An empty path gives null, not a record.
    QVERIFY(!manager->getFileInfo(QString()));
}

QTEST_MAIN(TestFileManager)
#include "tst_filemanager.moc"
