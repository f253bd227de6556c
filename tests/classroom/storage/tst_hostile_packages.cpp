// Packages from outside that must be refused: each kind is refused with its
// code, nothing is written outside the work folders, the class database is
// unchanged and the package loaded before stays loaded. Photo rows that
// point elsewhere give the student no photo.

#include "PackagePaths.h"
#include "StorageTestSupport.h"
#include "ZipFixture.h"

#include <QDirIterator>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using namespace StorageTest;

namespace {

// Every file below `root`, relative, sorted.
QStringList filesBelow(const QString& root)
{
    QStringList files;
    // The System filter also lists broken links and device files, so an entry unpacked as one of
    // these would show up. Links to folders are not followed.
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(root).relativeFilePath(it.next());
    // QDirIterator promises no order, and the callers compare two lists position by position.
    files.sort();
    return files;
}

} // namespace

// refused_data() fills a table of archive builders and expected codes, and refused() runs once per
// row: it writes the archive, loads the sound package, records the database and the folders, loads
// the hostile archive and compares. Both tests build on the package that initTestCase() exports
// once. Two rows get their real content in refused(), which recognises them by row name, so those
// names must match in both places.
class TestHostilePackages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void refused_data();
    void refused();
    void photoRowsThatPointElsewhere();

private:
    QString path(const QString& name) const { return m_dir.filePath(name); }
    // The sound package's database, modified by `sql` through the sqlite3 tool.
    QByteArray database(const QString& sql = QString());
    QList<ZipFixture::Entry> withDatabase(const QByteArray& db, QList<ZipFixture::Entry> more = {});

    QTemporaryDir m_dir;
    QString m_package;
    // database() takes its starting copy from here, so nothing may change this folder after
    // initTestCase().
    QString m_unpacked;
};

void TestHostilePackages::initTestCase()
{
    QVERIFY(m_dir.isValid());
    resetDatabase();
    const QString images = path(QStringLiteral("images"));
    QDir().mkpath(images);
    seedFixture(images);
    m_package = path(QStringLiteral("sound.zvq"));
    QCOMPARE(service()->exportToLocal(activeClasses(), m_package, true), 0);
    m_unpacked = path(QStringLiteral("sound"));
    tool(QStringLiteral("unzip"), {QStringLiteral("-q"), m_package, QStringLiteral("-d"), m_unpacked});
    QVERIFY(QFile::exists(m_unpacked + QStringLiteral("/visionBackup.db")));
}

QByteArray TestHostilePackages::database(const QString& sql)
{
    const QString copy = path(QStringLiteral("work.db"));
    // QFile::copy() does not overwrite, so without the removal a later row would get the database
    // an earlier row had edited.
    QFile::remove(copy);
    QFile::copy(m_unpacked + QStringLiteral("/visionBackup.db"), copy);
    // The copy takes over its source's permissions, and the sqlite3 tool has to write to it.
    QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (!sql.isEmpty()) {
        int code = 0;
        tool(QStringLiteral("sqlite3"), {copy, sql}, &code);
        if (code != 0)
            qWarning("sqlite3 failed on %s", qPrintable(sql));
    }
    return fileBytes(copy);
}

QList<ZipFixture::Entry> TestHostilePackages::withDatabase(const QByteArray& db, QList<ZipFixture::Entry> more)
{
    // The database goes in front, so in the row with duplicate names the sound database comes
    // first and the surplus entry second.
    more.prepend(ZipFixture::file("visionBackup.db", db));
    return more;
}

void TestHostilePackages::refused_data()
{
    using ZipFixture::Entry;
    using ZipFixture::file;
    QTest::addColumn<std::function<QList<Entry>()>>("build");
    QTest::addColumn<int>("code");
    // In the rows below, QueryFailed goes with archives refused for their structure, names, sizes
    // or checksums, and PackageInvalid with readable archives whose content is not a class
    // package.
    const int failed = int(Service::QueryFailed);
    const int invalid = int(Service::PackageInvalid);
    const QByteArray payload("written where it must not be");
    // The builder runs inside refused(), long after this function has returned, so it holds the
    // entries by value. The database copy is also made only then.
    auto plain = [this](QList<Entry> more) {
        return std::function<QList<Entry>()>([this, more] { return withDatabase(database(), more); });
    };

    QTest::newRow("parent components") << plain({file("../../escaped.txt", payload)}) << failed;
    // The name points into the test's own folder, so refused() can look for the file at exactly
    // that place.
    QTest::newRow("absolute name") << plain({file(QFile::encodeName(path(QStringLiteral("escaped.txt"))), payload)})
                                   << failed;
    // On Unix a backslash is an ordinary character in a file name, so the file system itself would
    // not reject this name or the next one.
    QTest::newRow("leading backslash") << plain({file("\\escaped.txt", payload)}) << failed;
    QTest::newRow("backslash traversal") << plain({file("..\\..\\escaped.txt", payload)}) << failed;
    QTest::newRow("name over 255 bytes") << plain({file(QByteArray(300, 'n'), payload)}) << failed;
    QTest::newRow("control byte in a name") << plain({file("a\x1b[2J.png", payload)}) << failed;
    QTest::newRow("duplicate names") << std::function<QList<Entry>()>([this] {
        return withDatabase(database(), {file("visionBackup.db", "second")});
    }) << failed;
    Entry link = file("photo.png", "/etc/passwd");
    // The mode is the symbolic link type 0120000 plus 0777; in a zip archive the data of such an
    // entry is the link's target. The device below is type 0020000 plus 0620.
    link.unixMode = 0120777;
    QTest::newRow("symbolic link") << plain({link}) << failed;
    Entry device = file("tty.png", "");
    device.unixMode = 0020620;
    QTest::newRow("device") << plain({device}) << failed;
    Entry encrypted = file("secret.png", payload);
    encrypted.encrypted = true;
    QTest::newRow("encrypted entry") << plain({encrypted}) << failed;
    Entry method = file("odd.png", payload);
    method.method = 14;
    QTest::newRow("unknown compression") << plain({method}) << failed;
    // The name is harmless, but this kind of package keeps its photos without a folder; "photos/"
    // belongs to single-class packages. Hence the other code.
    QTest::newRow("entry the kind does not hold") << plain({file("photos/a.png", payload)}) << invalid;
    QTest::newRow("too many entries") << std::function<QList<Entry>()>([this] {
        QList<Entry> many;
        for (int i = 0; i < 100001; ++i)
            many.append(file("n" + QByteArray::number(i), ""));
        return withDatabase(database(), many);
    }) << failed;
    Entry huge = file("huge.png", "x");
    // The entry claims 3 GiB but holds one byte, so it has to be refused by its declared size. The
    // cast comes before the shift because 3 << 30 does not fit an int.
    huge.claimedSize = qint64(3) << 30;
    QTest::newRow("entry declared over the cap") << plain({huge}) << failed;
    QTest::newRow("more than the total cap") << std::function<QList<Entry>()>([this] {
        QList<Entry> big;
        // Each entry claims 1000 MiB, a third of the row above, and the five together claim 5000
        // MiB. The real data is 2 MiB each.
        for (int i = 0; i < 5; ++i) {
            Entry e = file("big" + QByteArray::number(i), QByteArray(2 << 20, char('a' + i)));
            e.method = 0;
            e.claimedSize = qint64(1000) << 20;
            big.append(e);
        }
        return withDatabase(database(), big);
    }) << failed;
    QTest::newRow("zip bomb ratio") << plain({file("zeros.png", QByteArray(60 << 20, '\0'))}) << failed;
    QTest::newRow("CRC error") << std::function<QList<Entry>()>([this] {
        // The damaged checksum sits on the database itself, so this row cannot use plain(), which
        // would add a sound one.
        Entry db = file("visionBackup.db", database());
        db.badCrc = true;
        return QList<Entry>{db};
    }) << failed;
    QTest::newRow("no database") << std::function<QList<Entry>()>([] {
        return QList<Entry>{file("a.png", "png")};
    }) << invalid;
    // An archive without entries counts as unreadable, while the row above, with an entry but no
    // database, is a readable package of the wrong content.
    QTest::newRow("empty archive") << std::function<QList<Entry>()>([] { return QList<Entry>{}; }) << failed;
    auto crafted = [this](const QString& sql) {
        return std::function<QList<Entry>()>([this, sql] { return withDatabase(database(sql)); });
    };
    QTest::newRow("database with a trigger")
        << crafted(QStringLiteral("CREATE TRIGGER t AFTER INSERT ON Student BEGIN DELETE FROM Class; END;"))
        << invalid;
    QTest::newRow("database with a view") << crafted(QStringLiteral("CREATE VIEW v AS SELECT * FROM Student;"))
                                          << invalid;
    QTest::newRow("database with an index")
        << crafted(QStringLiteral("CREATE INDEX i ON Student (lower(studentId));")) << invalid;
    QTest::newRow("another table") << crafted(QStringLiteral("CREATE TABLE Extra (x);")) << invalid;
    QTest::newRow("a table missing") << crafted(QStringLiteral("DROP TABLE StudentNote;")) << invalid;
    QTest::newRow("a column more") << crafted(QStringLiteral("ALTER TABLE Student ADD COLUMN extra TEXT;"))
                                   << invalid;
    QTest::newRow("a column less") << crafted(QStringLiteral("ALTER TABLE Student DROP COLUMN deviceId;"))
                                   << invalid;
    // hex() writes two characters per byte, so every student's first name becomes 1,400,000
    // characters long.
    QTest::newRow("huge field")
        << crafted(QStringLiteral("UPDATE Student SET firstName = hex(randomblob(700000));")) << invalid;
    QTest::newRow("not SQLite") << std::function<QList<Entry>()>([this] {
        return withDatabase("CREATE TABLE Class (x); -- a text file");
    }) << invalid;
    QTest::newRow("damaged database") << std::function<QList<Entry>()>([this] {
        QByteArray db = database();
        // The first 4096 bytes stay intact, the SQLite header among them, so the file still looks
        // like a database and the damage shows only on reading further. The size check keeps the
        // index inside a smaller file.
        for (int i = 4096; i < 4096 + 400 && i < db.size(); ++i)
            db[i] = char(0xA5);
        return withDatabase(db);
    }) << invalid;
    // The empty list is a placeholder: refused() overwrites the file for this row and cuts the end
    // off the next one.
    QTest::newRow("not a zip archive") << std::function<QList<Entry>()>([] { return QList<Entry>{}; })
                                       << failed;
    QTest::newRow("truncated archive") << plain({file("a.png", QByteArray(20000, 'p'))}) << failed;
}

void TestHostilePackages::refused()
{
    QFETCH(std::function<QList<ZipFixture::Entry>()>, build);
    QFETCH(int, code);
    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    const QString hostile = path(QStringLiteral("hostile-%1.zvq").arg(tag).replace(QLatin1Char(' '), QLatin1Char('-')));
    QVERIFY(ZipFixture::write(hostile, build()));
    if (tag == QLatin1String("not a zip archive")) {
        QFile file(hostile);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The text starts with the signature of a zip entry, so a check of the first four bytes
        // alone would accept it.
        file.write("PK\x03\x04 but nothing after");
    } else if (tag == QLatin1String("truncated archive")) {
        // The end record of a zip archive without a comment takes 22 bytes, so cutting 40 removes
        // it whole.
        QVERIFY(ZipFixture::truncate(hostile, QFileInfo(hostile).size() - 40));
    }

    // Loading the sound package first gives the hostile one something to displace. The lists below
    // must be taken after this load, which itself fills the backup folder.
    QCOMPARE(service()->loadBackupPackageFromLocal(m_package), 0);
    const QStringList database = snapshot(false, true);
    const QString home = QDir::homePath();
    const QString data = QFileInfo(VisionDatabaseManager::classManagementFolder()).absolutePath();
    const QStringList homeBefore = filesBelow(home);
    const QStringList tempBefore = filesBelow(QDir::tempPath());
    const QStringList backupBefore = filesBelow(ClassPackages::backupFolder());

    QCOMPARE(service()->loadBackupPackageFromLocal(hostile), code);

    QCOMPARE(snapshot(false, true), database);
    QVERIFY(service()->backupExists());
    QList<KiruVisionStudent> listed;
    QCOMPARE(service()->queryStudentsFromBackup(listed, true, KiruVisionStudent::FirstNameAscending), 0);
    QCOMPARE(listed.size(), 5);
    QCOMPARE(filesBelow(ClassPackages::backupFolder()), backupBefore);
    QCOMPARE(filesBelow(home), homeBefore);
    QStringList tempAfter = filesBelow(QDir::tempPath());
    // Both temp lists are filtered the same way before the comparison. The hostile archive under
    // m_dir was written before tempBefore was taken, so it stands in both.
    tempAfter.removeIf([](const QString& file) { return file.contains(QLatin1String("/VelorZadoz/")); });
    tempAfter.removeIf([](const QString& file) { return file.startsWith(QLatin1String("hostile-")); });
    QStringList tempExpected = tempBefore;
    tempExpected.removeIf([](const QString& file) { return file.contains(QLatin1String("/VelorZadoz/")); });
    tempExpected.removeIf([](const QString& file) { return file.startsWith(QLatin1String("hostile-")); });
    QCOMPARE(tempAfter, tempExpected);
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("escaped.txt"))));
    QVERIFY(!QFileInfo::exists(data + QStringLiteral("/escaped.txt")));
    QVERIFY(!QFileInfo::exists(ClassPackages::incomingFolder()));
    QFile::remove(hostile);
}

void TestHostilePackages::photoRowsThatPointElsewhere()
{
    // A private file beside the data folder, and a text file posing as a
    // photo inside the package.
    const QString privateFile = QFileInfo(VisionDatabaseManager::classManagementFolder()).absolutePath()
                                + QStringLiteral("/private.txt");
    QFile secret(privateFile);
    QVERIFY(secret.open(QIODevice::WriteOnly));
    secret.write("secret");
    secret.close();
    // Each statement gives one student another kind of bad path: a parent component, a text file
    // inside the package, an absolute path and a name the package does not hold.
    const QByteArray db = database(QStringLiteral(
        "UPDATE Student SET photoPath = '../../private.txt' WHERE studentId = 's1';"
        "UPDATE Student SET photoPath = 'notimage.png' WHERE studentId = 's2';"
        "UPDATE Student SET photoPath = '/etc/hostname' WHERE studentId = 's3';"
        "UPDATE Student SET photoPath = 'photos/x.png' WHERE studentId = 's5';"));
    const QString package = path(QStringLiteral("photos.zvq"));
    QVERIFY(ZipFixture::write(package, withDatabase(db, {ZipFixture::file("notimage.png", "plain text")})));
    // Bad photo paths do not make a package invalid: it loads with 0, and the students come
    // without photos.
    QCOMPARE(service()->loadBackupPackageFromLocal(package), 0);
    // The database is emptied after the load, so any photo found below can only have come through
    // the restore.
    resetDatabase();
    QCOMPARE(service()->restoreFromBackup({}), 0);
    QList<KiruVisionStudent> all;
    service()->queryStudents(all, true, KiruVisionStudent::FirstNameAscending);
    QCOMPARE(all.size(), 5);
    for (const KiruVisionStudent& s : std::as_const(all))
        QVERIFY2(s.photoPath.isEmpty(), qPrintable(s.studentId + QLatin1Char(' ') + s.photoPath));
    // A row without a photo does not prove that nothing was copied, so the folder's files are also
    // searched for the private content.
    for (const QString& file : QDir(classPhotoFolder()).entryList(QDir::Files))
        QVERIFY(fileBytes(classPhotoFolder() + file) != "secret");
}

QTEST_MAIN(TestHostilePackages)
#include "tst_hostile_packages.moc"
