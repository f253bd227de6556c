// The delete and the move-and-copy dialogs: counts, numbered names, merges,
// copies, links, refusals, the Trash with its .trashinfo, failures shown.

#include "DeleteFolderDialog.h"
#include "FileOperations.h"
#include "MoveFolderDialog.h"
#include "MediaTestSupport.h"
#include "Unprivileged.h"
#include "ModalGuard.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace MediaTest;
using Pairs = QList<QPair<QString, QString>>;

// Apart from the shortening test, these run real dialogs on real files below a temporary
// directory. start() returns once the work is done, so the disk can be checked on the next line;
// the box for a failure comes later and has to be awaited with waitForBoxes().
class TestFileDialogs : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void collisionNames_data();
    void collisionNames();
    void shortening_data();
    void shortening();
    void totals_data();
    void totals();
    void movingAFolderMergesIntoItsTwin();
    void copyingLeavesSourcesAndReportsEveryEntry();
    void missingSourceFailsAndIsShown();
    void folderIntoItselfIsRefused();
    void linksAreCarriedAsLinks();
    void emptyListShowsBusyBarAndSucceeds();
    void deleteSendsEveryItemToTheTrash();
    void deleteOfMissingPathFailsAndIsShown();
    void trashThatRefusesKeepsTheFile();
    void folderFormDeletesPermanently();

private:
    // This test waits in real modal loops: the file operations' progress dialogs, which close themselves when the work is done.
    ModalGuard::Expected m_ownModalLoops;
    // Every box goes here, so that no test ever waits on a real window.
    RecordingPrompt prompt;
    // Usable only after init() has made the directory for the current test or data row.
    QString path(const QString& relative) const { return dir->path() + QLatin1Char('/') + relative; }
    std::unique_ptr<QTemporaryDir> dir;
};

// Runs before every test and every data row. The prompt lives as long as the test object, so its
// list is emptied here, and replacing the directory object removes the previous directory with its
// content.
void TestFileDialogs::init()
{
    prompt.asked.clear();
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
}

// In the present column a name ending in a slash stands for a folder, any other for a file.
void TestFileDialogs::collisionNames_data()
{
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QString>("incoming");
    QTest::addColumn<QString>("expected");
    QTest::newRow("first collision") << QStringList{"photo.jpg"} << "photo.jpg" << "photo(0).jpg";
    QTest::newRow("numbers pile up") << QStringList{"photo.jpg", "photo(0).jpg"} << "photo.jpg" << "photo(0)(1).jpg";
    // Each try adds its number to the name tried before, not to the original: photo, then
    // photo(0), then photo(0)(1), then photo(0)(1)(2).
    QTest::newRow("three deep") << QStringList{"photo.jpg", "photo(0).jpg", "photo(0)(1).jpg"} << "photo.jpg"
                                << "photo(0)(1)(2).jpg";
    // The name is put together again as base, number, dot and suffix, so an empty suffix still
    // leaves its dot.
    QTest::newRow("no suffix keeps the dot") << QStringList{"notes"} << "notes" << "notes(0).";
    // Everything before the last dot is the base, which is empty here, so the number comes first.
    QTest::newRow("only a leading dot") << QStringList{".profile"} << ".profile" << "(0).profile";
    QTest::newRow("a folder takes the name") << QStringList{"a.jpg/"} << "a.jpg" << "a(0).jpg";
    // Holds only on a file system that tells upper from lower case.
    QTest::newRow("case differs: no collision") << QStringList{"A.jpg"} << "a.jpg" << "a.jpg";
    QTest::newRow("free") << QStringList{} << "new.jpg" << "new.jpg";
}

void TestFileDialogs::collisionNames()
{
    QFETCH(QStringList, present);
    QFETCH(QString, incoming);
    QFETCH(QString, expected);
    for (const QString& name : present) {
        if (name.endsWith('/'))
            QVERIFY(QDir(dir->path()).mkdir(name.chopped(1)));
        else
            QVERIFY(writeFile(path(name), "old"));
    }
    // The source sits in its own subfolder, so it can share its name with a file already at the
    // target.
    QVERIFY(writeFile(path("in/" + incoming), "incoming"));
    MoveFolderDialog dialog;
    // A collision is settled by renaming and is no failure, so start() still returns true.
    QVERIFY(dialog.start(Pairs{{path("in/" + incoming), path(incoming)}}, false));
    // The content, not just the name, shows that the incoming file is the one that got the number.
    QFile arrived(path(expected));
    QVERIFY2(arrived.open(QIODevice::ReadOnly), qPrintable(QDir(dir->path()).entryList().join(',')));
    QCOMPARE(arrived.readAll(), QByteArray("incoming"));
    QVERIFY(!QFileInfo::exists(path("in/" + incoming)));
}

void TestFileDialogs::shortening_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("title");
    QTest::addColumn<int>("shownLength");
    QTest::newRow("status of 53 stays") << 53 << false << 53;
    // A cut status keeps 50 characters and gains three dots and a quote, so 54 characters come out
    // as 50 + 4 = 54 again.
    QTest::newRow("status of 54 is cut") << 54 << false << 54;
    QTest::newRow("title of 63 stays") << 63 << true << 63;
    // The same sum for a title, which keeps 60 characters: 60 + 4 = 64.
    QTest::newRow("title of 64 is cut") << 64 << true << 64;
}

void TestFileDialogs::shortening()
{
    QFETCH(int, length);
    QFETCH(bool, title);
    QFETCH(int, shownLength);
    const QString text(length, QLatin1Char('n'));
    const QString shown = title ? FileOperations::shortenTitle(text) : FileOperations::shortenStatus(text);
    QCOMPARE(shown.size(), shownLength);
    if (shown != text) {
        // The ending has a closing quote because these texts end in a quoted name, as in Move
        // "Trip".
        QVERIFY(shown.endsWith("...\""));
        QCOMPARE(shown.left(shown.size() - 4), text.left(title ? 60 : 50));
    }
}

void TestFileDialogs::totals_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<int>("total");
    QTest::newRow("three files") << QStringList{"a", "b", "c"} << QStringList{"a", "b", "c"} << 3;
    // A listed folder does not count itself, but what lies below it does, subfolders included: 1,
    // 2, .3, sub, 4 and 5 make 6.
    QTest::newRow("folder with subfolder, hidden entries counted")
        << QStringList{"f/1", "f/2", "f/.3", "f/sub/4", "f/sub/5"} << QStringList{"f"} << 6;
    QTest::newRow("two files and a folder of four")
        << QStringList{"a", "b", "f/1", "f/2", "f/3", "f/4"} << QStringList{"a", "b", "f"} << 6;
    QTest::newRow("two folders of two") << QStringList{"f/1", "f/2", "g/1", "g/2"} << QStringList{"f", "g"} << 4;
}

void TestFileDialogs::totals()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, listed);
    QFETCH(int, total);
    for (const QString& file : files)
        QVERIFY(writeFile(path("src/" + file)));
    QStringList paths;
    Pairs pairs;
    for (const QString& name : listed) {
        paths.append(path("src/" + name));
        pairs.append({path("src/" + name), path("dst/" + name)});
    }
    // Both dialogs must count alike, and the counting has to come before the move, which takes the
    // sources away.
    QCOMPARE(DeleteFolderDialog::countTotalFiles(paths), qint64(total));
    QCOMPARE(MoveFolderDialog::countTotalFiles(pairs), qint64(total));
    // Only the common parent is made; a folder such as dst/f has to be created by the move.
    QVERIFY(QDir().mkpath(path("dst")));
    MoveFolderDialog dialog;
    QVERIFY(dialog.start(pairs, false));
    QCOMPARE(dialog.progressMaximum(), total);
    // The bar ends exactly at its maximum only if the work reports as many steps as were counted
    // beforehand.
    QCOMPARE(dialog.progressValue(), total);
    for (const QString& file : files)
        QVERIFY2(QFileInfo::exists(path("dst/" + file)), qPrintable(file));
}

// A folder that meets one of the same name is merged into it instead of getting a number; only the
// files inside that collide are numbered.
void TestFileDialogs::movingAFolderMergesIntoItsTwin()
{
    QVERIFY(writeFile(path("from/Trip/a.jpg"), "new a"));
    QVERIFY(writeFile(path("from/Trip/b.jpg"), "b"));
    QVERIFY(writeFile(path("from/Trip/day2/c.jpg"), "c"));
    QVERIFY(writeFile(path("to/Trip/a.jpg"), "old a"));
    MoveFolderDialog dialog;
    QVERIFY(dialog.start(Pairs{{path("from/Trip"), path("to/Trip")}}, false));
    QVERIFY(!QFileInfo::exists(path("from/Trip")));
    QStringList arrived = QDir(path("to/Trip")).entryList(QDir::Files);
    // Plain string order puts the bracket before the dot, so a(0).jpg comes ahead of a.jpg in the
    // expected list.
    arrived.sort();
    QCOMPARE(arrived, (QStringList{"a(0).jpg", "a.jpg", "b.jpg"}));
    // Checked apart, since the list above holds files only and day2 is a folder without a twin.
    QVERIFY(QFileInfo::exists(path("to/Trip/day2/c.jpg")));
    // The status names the listed item, not the last file handled inside it.
    QCOMPARE(dialog.statusText(), QStringLiteral("Move \"Trip\""));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Move files"));
}

void TestFileDialogs::copyingLeavesSourcesAndReportsEveryEntry()
{
    QVERIFY(writeFile(path("src/Album/one.jpg")));
    QVERIFY(writeFile(path("src/Album/two.jpg")));
    // Makes one source read-only, so that a permission changed during the copy would show up in
    // the check below.
    QVERIFY(QFile::setPermissions(path("src/Album/two.jpg"), QFileDevice::ReadOwner));
    QVERIFY(QDir().mkpath(path("dst")));
    MoveFolderDialog dialog;
    QVERIFY(dialog.start(Pairs{{path("src/Album"), path("dst/Album")}}, true));
    QVERIFY(QFileInfo::exists(path("src/Album/one.jpg")) && QFileInfo::exists(path("dst/Album/one.jpg")));
    QVERIFY(QFileInfo::exists(path("dst/Album/two.jpg")));
    // A copy never changes the permissions of its source.
    QCOMPARE(QFileInfo(path("src/Album/two.jpg")).permissions() & QFileDevice::WriteOwner, QFileDevice::Permissions());
    QCOMPARE(dialog.statusText(), QStringLiteral("Copy \"Album\""));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Copy files"));
}

void TestFileDialogs::missingSourceFailsAndIsShown()
{
    QVERIFY(writeFile(path("src/here.jpg")));
    QVERIFY(QDir().mkpath(path("dst")));
    MoveFolderDialog dialog;
    // The missing file comes first, so the arrival of here.jpg shows that a failure does not stop
    // the rest of the list.
    QVERIFY(!dialog.start(Pairs{{path("src/gone.jpg"), path("dst/gone.jpg")}, {path("src/here.jpg"), path("dst/here.jpg")}},
                          false));
    QVERIFY(QFileInfo::exists(path("dst/here.jpg")));
    QCOMPARE(dialog.failures().size(), 1);
    QCOMPARE(dialog.failures().first().failure, FileOperationDialog::Failure::Missing);
    QVERIFY(waitForBoxes(prompt, 1));
    QVERIFY(prompt.asked.first().message.text.contains("gone.jpg (no longer exists)"));
}

// Covers a target below the source, where a copy would keep finding its own output, and a target
// equal to the source. Both must fail and leave the tree as it was.
void TestFileDialogs::folderIntoItselfIsRefused()
{
    QVERIFY(writeFile(path("Trip/a.jpg")));
    QVERIFY(QDir().mkpath(path("Trip/inner")));
    MoveFolderDialog copy;
    QVERIFY(!copy.start(Pairs{{path("Trip"), path("Trip/inner/Trip")}}, true));
    MoveFolderDialog move;
    QVERIFY(!move.start(Pairs{{path("Trip"), path("Trip")}}, false));
    QVERIFY(!QFileInfo::exists(path("Trip/inner/Trip")));
    QVERIFY(QFileInfo::exists(path("Trip/a.jpg")));
    // Two dialogs fail shortly after each other and their messages may share a box, so the wait is
    // for one and the latest is read.
    QVERIFY(waitForBoxes(prompt, 1));
    QVERIFY(prompt.asked.last().message.text.contains("a folder cannot go into itself"));
}

// Uses a link to a folder elsewhere, a link back to a parent and a link to nothing. Each must be
// copied as a link, without being followed.
void TestFileDialogs::linksAreCarriedAsLinks()
{
    QVERIFY(writeFile(path("outside/secret.jpg")));
    QVERIFY(writeFile(path("tree/a.jpg")));
    QVERIFY(QFile::link(path("outside"), path("tree/toOutside")));
    // A relative target is resolved from the folder holding the link, so this one leads to the
    // parent of tree; following it would come back to tree again and again.
    QVERIFY(QFile::link("..", path("tree/loop")));
    // QFileInfo::exists() is false for a link whose target is missing, which is why the copies are
    // checked with isSymLink().
    QVERIFY(QFile::link("missing-target", path("tree/dangling")));
    // A link counts as one entry whatever it points at: a.jpg and the three links make 4.
    QCOMPARE(DeleteFolderDialog::countTotalFiles(path("tree")), qint64(4));
    MoveFolderDialog dialog;
    QVERIFY(dialog.start(Pairs{{path("tree"), path("copy")}}, true));
    QVERIFY(QFileInfo(path("copy/toOutside")).isSymLink());
    QVERIFY(QFileInfo(path("copy/loop")).isSymLink());
    QVERIFY(QFileInfo(path("copy/dangling")).isSymLink());
    QCOMPARE(QFile::symLinkTarget(path("copy/loop")), QFileInfo(path("copy/..")).canonicalFilePath());
    // Deleting the copy permanently takes the links, never what they point at.
    DeleteFolderDialog remover;
    QVERIFY(remover.start(path("copy")));
    QVERIFY(!QFileInfo::exists(path("copy")));
    QVERIFY(QFileInfo::exists(path("outside/secret.jpg")));
}

void TestFileDialogs::emptyListShowsBusyBarAndSucceeds()
{
    MoveFolderDialog move;
    QVERIFY(move.start(Pairs{}, true));
    // With minimum and maximum both 0, a Qt progress bar shows a busy indicator instead of a
    // percentage.
    QCOMPARE(move.progressMaximum(), 0);
    DeleteFolderDialog remover;
    QVERIFY(remover.start(QStringList{}));
    QCOMPARE(remover.progressMaximum(), 0);
}

void TestFileDialogs::deleteSendsEveryItemToTheTrash()
{
    QVERIFY(writeFile(path("one.jpg")));
    QVERIFY(writeFile(path("Folder/two.jpg")));
    QVERIFY(writeFile(path("Folder/sub/three.jpg")));
    DeleteFolderDialog dialog;
    QVERIFY(dialog.start(QStringList{path("one.jpg"), path("Folder")}));
    // one.jpg counts 1, and Folder counts 3 for two.jpg, sub and three.jpg but nothing for itself.
    QCOMPARE(dialog.progressMaximum(), 4);
    QCOMPARE(dialog.progressValue(), 4);
    QVERIFY(!QFileInfo::exists(path("one.jpg")) && !QFileInfo::exists(path("Folder")));
    const QString trash = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Trash";
    QVERIFY(QFileInfo::exists(trash + "/files/one.jpg"));
    // A folder goes to the Trash as one piece, with its inner structure kept.
    QVERIFY(QFileInfo::exists(trash + "/files/Folder/sub/three.jpg"));
    // There is one .trashinfo for each listed item and its Path entry records where the item came
    // from; files inside Folder are covered by the folder's own.
    for (const char* name : {"one.jpg", "Folder"}) {
        QFile info(trash + "/info/" + QString::fromLatin1(name) + ".trashinfo");
        QVERIFY(info.open(QIODevice::ReadOnly));
        QVERIFY(info.readAll().contains("Path="));
    }
}

void TestFileDialogs::deleteOfMissingPathFailsAndIsShown()
{
    QVERIFY(writeFile(path("kept-going.jpg")));
    DeleteFolderDialog dialog;
    // As with moving, the missing path is listed first to show that the next one is still deleted.
    QVERIFY(!dialog.start(QStringList{path("never-there.jpg"), path("kept-going.jpg")}));
    QVERIFY(!QFileInfo::exists(path("kept-going.jpg")));
    QVERIFY(waitForBoxes(prompt, 1));
    QVERIFY(prompt.asked.first().message.text.startsWith("Unable to delete file."));
    QVERIFY(prompt.asked.first().message.text.contains("never-there.jpg"));
}

// When the Trash cannot take a file, the delete must fail and leave it in place, not fall back to
// removing it for good.
void TestFileDialogs::trashThatRefusesKeepsTheFile()
{
    SUITE_RUN_UNPRIVILEGED(); // root writes into a read-only Trash
    const QString trash = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Trash";
    QVERIFY(QDir().mkpath(trash + "/files") && QDir().mkpath(trash + "/info"));
    // Without write permission on the folder no entry can be created in it, so moving a file there
    // fails.
    QVERIFY(QFile::setPermissions(trash + "/files", QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    QVERIFY(writeFile(path("stays.jpg"), "precious"));
    DeleteFolderDialog dialog;
    QVERIFY(!dialog.start(QStringList{path("stays.jpg")}));
    // Given back before the checks that follow, because a failing QVERIFY returns at once and
    // would leave the Trash read-only for later tests.
    QFile::setPermissions(trash + "/files", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile kept(path("stays.jpg"));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("precious"));
    QVERIFY(waitForBoxes(prompt, 1));
}

void TestFileDialogs::folderFormDeletesPermanently()
{
    // A folder that is already gone counts as success in this form, while the list form reports a
    // missing path as a failure.
    QVERIFY(DeleteFolderDialog().start(path("no-such-folder")));
    QVERIFY(writeFile(path("Old/.hidden")));
    QVERIFY(writeFile(path("Old/sub/x.jpg")));
    DeleteFolderDialog dialog;
    QVERIFY(dialog.start(path("Old")));
    QVERIFY(!QFileInfo::exists(path("Old")));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Delete Folder \"Old\""));
    // Counts .hidden, sub and sub/x.jpg; Old itself adds nothing, as in the totals test.
    QCOMPARE(dialog.progressValue(), 3);
}

QTEST_MAIN(TestFileDialogs)
#include "tst_filedialogs.moc"
