// Start-up of the class database worker: schema, version test, start-up copy
// and backup rotation, file modes.

#include "ClassDBTestSupport.h"
#include "VisionDatabaseManager.h"

#include "LogSystem.h"
#include "MemoryLogger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTest>

#include <memory>

using namespace ClassDBTest;

// Drives VisionDatabaseManager through whole start-ups on real files and checks what they leave on
// disk. Constructing a worker performs the start and the closing brace of its block ends it, so a
// test that needs several starts opens several blocks in a row. The files are read from outside
// the worker, as raw bytes or through the sqlite3 helper, and compared with fixed texts or with
// snapshots taken earlier. The tests share the paths that VisionDatabaseManager reports and Qt's
// default database connection, so init() clears the files first and each test builds the state it
// needs.
class TestClassDBStartup : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function, and before each data row of
    // otherVersionIsMovedAside().
    void init();
    void freshStartCreatesTheSchema();
    void secondStartRefreshesTheBackup();
    void fileWithoutIndexesGetsThem();
    void otherVersionIsMovedAside_data();
    void otherVersionIsMovedAside();
    void leftoverPreviousBackupDoesNotBlockRotation();
    void filesArePrivate();
    void unopenableDatabaseAnswersQueryFailed();
    void lockedDatabaseIsKeptAndReportedBusy();

private:
    // A file that cannot be opened gives an empty array, just as an empty file does. Two missing
    // files would therefore compare equal.
    static QByteArray bytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Writes through the default connection, so call it while a worker is alive. A failing QVERIFY
    // leaves only this helper: the test is marked as failed, but its caller runs on.
    static void addClass(const QString& subject)
    {
        QSqlQuery query(QSqlDatabase::database());
        query.prepare(QStringLiteral("INSERT INTO Class (subject) VALUES (?)"));
        query.addBindValue(subject);
        QVERIFY(query.exec());
    }
};

void TestClassDBStartup::init()
{
    QDir(VisionDatabaseManager::classManagementFolder()).removeRecursively();
    // The start-up copy has a path of its own, so it is removed separately from the folder.
    QFile::remove(VisionDatabaseManager::startupCopyPath());
}

void TestClassDBStartup::freshStartCreatesTheSchema()
{
    {
        VisionDatabaseManager worker;
        // The answer is 101 even though the connection passed in is a default-constructed, invalid
        // one.
        QCOMPARE(worker.getDBVersion(QSqlDatabase()), 101);
        // Running the creations again changes nothing.
        worker.createClassTable(QSqlDatabase::database());
        worker.createStudentTable(QSqlDatabase::database());
    }
    const QString db = VisionDatabaseManager::databasePath();
    // SQLite keeps the text of a CREATE statement as it was written after the table name, so
    // spacing, quotes and doubled blanks count in this comparison. The list is in creation order.
    // StudentMoveRecord may precede ClassStudent because SQLite does not look for the referenced
    // table when it creates a foreign key.
    const QStringList expected = {
        "CREATE TABLE Profile (version INTEGER,teacherFirstName TEXT,teacherLastName TEXT,teacherEmail TEXT,"
        "teacherPhotoPath TEXT,cropX INTEGER DEFAULT '0',cropY INTEGER DEFAULT '0',cropWidth INTEGER DEFAULT '0',"
        "cropHeight INTEGER DEFAULT '0' )",
        "CREATE TABLE Class (cid INTEGER PRIMARY KEY AUTOINCREMENT,subject TEXT DEFAULT 'New_Class',description TEXT "
        "DEFAULT 'Description',grade INTEGER DEFAULT '1',icon INTEGER DEFAULT '1',isActive INTEGER DEFAULT '1' ,"
        "password TEXT DEFAULT 'Tulipwax')",
        "CREATE TABLE Student ( sid INTEGER PRIMARY KEY AUTOINCREMENT,firstName TEXT DEFAULT 'First Name',lastName "
        "TEXT DEFAULT 'Last Name',gender INTEGER DEFAULT '1',studentId TEXT,phone TEXT,email TEXT,address TEXT,"
        "parentName TEXT,parentPhone TEXT,parentEmail TEXT,photoPath TEXT,cropX INTEGER DEFAULT '0',cropY INTEGER "
        "DEFAULT '0',cropWidth INTEGER DEFAULT '0',cropHeight INTEGER DEFAULT '0',deviceId INTEGER DEFAULT '0',"
        "isActive INTEGER DEFAULT '1' )",
        "CREATE TABLE StudentMoveRecord (csid INTEGER REFERENCES ClassStudent (csid),originCsid INTEGER REFERENCES "
        "ClassStudent (csid))",
        "CREATE TABLE ClassStudent (csid INTEGER PRIMARY KEY AUTOINCREMENT,cid INTEGER REFERENCES Class (cid),sid "
        "INTEGER REFERENCES Student (sid))",
        "CREATE TABLE StudentNote (snid INTEGER PRIMARY KEY  AUTOINCREMENT,csid INTEGER REFERENCES ClassStudent "
        "(csid),dateTime TEXT,note TEXT )",
        "CREATE TABLE StudentEvaluation (seid INTEGER PRIMARY KEY  AUTOINCREMENT,csid INTEGER REFERENCES ClassStudent "
        "(csid),dateTime TEXT,note TEXT )",
    };
    // The name filter drops SQLite's own tables, such as the sqlite_sequence that AUTOINCREMENT
    // brings with it.
    QCOMPARE(sqlite3(db, "SELECT sql FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' "
                         "ORDER BY rowid"), expected);
    // Beyond the primary keys, the indexes of the frequent lookups.
    QCOMPARE(sqlite3(db, "SELECT name, tbl_name FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL "
                         "ORDER BY name"),
             (QStringList{"ClassStudentByClass|ClassStudent", "StudentByStudentId|Student",
                          "StudentEvaluationByMembership|StudentEvaluation", "StudentNoteByMembership|StudentNote"}));
    // quote() turns a missing value into the word NULL, which tells it apart from an empty text.
    // Columns of a row are joined with a bar.
    QCOMPARE(sqlite3(db, "SELECT quote(version), quote(teacherFirstName), cropX FROM Profile"),
             QStringList{"101|NULL|0"});
    // A first start has nothing to copy or rotate.
    QVERIFY(!QFileInfo::exists(VisionDatabaseManager::backupPath()));
    QVERIFY(!QFileInfo::exists(VisionDatabaseManager::startupCopyPath()));
}

void TestClassDBStartup::fileWithoutIndexesGetsThem()
{
    {
        VisionDatabaseManager first;
        // This row shows later whether the file was completed in place or replaced by a new one.
        addClass("Maths");
    }
    const QString db = VisionDatabaseManager::databasePath();
    // As an earlier version left it.
    sqlite3(db, "DROP INDEX StudentByStudentId; DROP INDEX ClassStudentByClass; "
                "DROP INDEX StudentEvaluationByMembership; DROP INDEX StudentNoteByMembership");
    QCOMPARE(sqlite3(db, "SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL"),
             QStringList{"0"});
    {
        VisionDatabaseManager second;
    }
    QCOMPARE(sqlite3(db, "SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL"),
             QStringList{"4"});
    // The lookups as the suite writes them use the indexes, the student ID
    // whatever its case.
    const QString byId = sqlite3(db, "EXPLAIN QUERY PLAN SELECT sid FROM Student WHERE studentId = 'a7' COLLATE NOCASE")
                             .join(QLatin1Char(' '));
    // The query plan names the index it uses. SQLite can use an index for this comparison only if
    // the index has the same NOCASE collation; with the default collation the plan would be a
    // table scan.
    QVERIFY2(byId.contains(QLatin1String("StudentByStudentId")), qPrintable(byId));
    const QString membership =
        sqlite3(db, "EXPLAIN QUERY PLAN SELECT csid FROM ClassStudent WHERE cid=1 AND sid=2").join(QLatin1Char(' '));
    QVERIFY2(membership.contains(QLatin1String("ClassStudentByClass")), qPrintable(membership));
    const QString notes = sqlite3(db, "EXPLAIN QUERY PLAN SELECT 1 FROM StudentNote WHERE csid = 3 AND dateTime IS "
                                      "'x' AND note IS 'y'")
                              .join(QLatin1Char(' '));
    QVERIFY2(notes.contains(QLatin1String("StudentNoteByMembership")), qPrintable(notes));
    QCOMPARE(sqlite3(db, "SELECT subject FROM Class"), QStringList{"Maths"});
}

void TestClassDBStartup::secondStartRefreshesTheBackup()
{
    QByteArray atSecondStart;
    {
        VisionDatabaseManager first;
        addClass("Before the second start");
    }
    // Taken after the first worker is gone, so it holds the file exactly as the second start will
    // find it.
    atSecondStart = bytes(VisionDatabaseManager::databasePath());
    {
        VisionDatabaseManager second;
        // Checked while the second worker is still running: the backup is complete by the end of
        // the constructor, not just at shutdown.
        QCOMPARE(bytes(VisionDatabaseManager::backupPath()), atSecondStart);
        addClass("During the second run");
    }
    QVERIFY(!QFileInfo::exists(VisionDatabaseManager::startupCopyPath()));
    // The class added after the start must not have reached the backup, which still shows the
    // state before the second run.
    QCOMPARE(bytes(VisionDatabaseManager::backupPath()), atSecondStart);

    const QByteArray atThirdStart = bytes(VisionDatabaseManager::databasePath());
    // If both snapshots were equal, the comparison after the third start would also pass with a
    // backup that was never renewed.
    QVERIFY(atThirdStart != atSecondStart);
    {
        VisionDatabaseManager third;
    }
    QCOMPARE(bytes(VisionDatabaseManager::backupPath()), atThirdStart);
    QVERIFY(!QFileInfo::exists(VisionDatabaseManager::backupPath() + "_orig"));
    // The backup must also open as a database of its own, with the rows of both earlier runs.
    QCOMPARE(sqlite3(VisionDatabaseManager::backupPath(), "SELECT subject FROM Class ORDER BY cid"),
             (QStringList{"Before the second start", "During the second run"}));
}

// Each row gives the SQL that builds the old file and the tag expected in its new name. A file
// whose version cannot be read gets the tag "vunknown", whatever the cause.
void TestClassDBStartup::otherVersionIsMovedAside_data()
{
    QTest::addColumn<QByteArray>("setup");
    QTest::addColumn<QString>("versionTag");
    QTest::newRow("version 100") << QByteArray("CREATE TABLE Profile (version INTEGER); INSERT INTO Profile VALUES (100);")
                                 << "v100";
    QTest::newRow("no Profile table") << QByteArray("CREATE TABLE Other (x);") << "vunknown";
    QTest::newRow("empty Profile table") << QByteArray("CREATE TABLE Profile (version INTEGER);") << "vunknown";
    // An empty setup makes the test write a plain text file instead of running SQL.
    QTest::newRow("not a database") << QByteArray() << "vunknown";
}

void TestClassDBStartup::otherVersionIsMovedAside()
{
    QFETCH(QByteArray, setup);
    QFETCH(QString, versionTag);
    const QString db = VisionDatabaseManager::databasePath();
    QVERIFY(QDir().mkpath(VisionDatabaseManager::classManagementFolder()));
    if (setup.isEmpty()) {
        QFile file(db);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("This is a text file, not a database.\n");
    } else {
        // The helper reports an error as text that begins with "sqlite3 failed", so the joined
        // output is checked for it.
        QVERIFY(!sqlite3(db, QString::fromLatin1(setup)).join("").startsWith("sqlite3 failed"));
    }
    const QByteArray original = bytes(db);
    {
        VisionDatabaseManager worker;
        // Once the old file is out of the way, the same start goes on to create a current
        // database.
        QCOMPARE(worker.getDBVersion(QSqlDatabase()), 101);
    }
    // For version 100 the pattern is "KiruVisionClassDatabase.db.v100.*", with a further suffix
    // after the tag.
    const QStringList aside = QDir(VisionDatabaseManager::classManagementFolder())
                                  .entryList({"KiruVisionClassDatabase.db." + versionTag + ".*"}, QDir::Files);
    // Stops the test before first() could be called on an empty list.
    QCOMPARE(aside.size(), 1);
    // Moving aside must keep the content byte for byte. The folder path already ends with a
    // separator, so the name is simply appended.
    QCOMPARE(bytes(VisionDatabaseManager::classManagementFolder() + aside.first()), original);
    QCOMPARE(sqlite3(db, "SELECT version FROM Profile"), QStringList{"101"});
    // Seven is the number of tables in the full schema that freshStartCreatesTheSchema() lists.
    QCOMPARE(sqlite3(db, "SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'"),
             QStringList{"7"});
}

// Two starts come first because a first start makes no backup. A copy of that backup under the
// "_orig" name then stands in for what an interrupted rotation could leave.
void TestClassDBStartup::leftoverPreviousBackupDoesNotBlockRotation()
{
    {
        VisionDatabaseManager first;
    }
    {
        VisionDatabaseManager second;
    }
    QFile::copy(VisionDatabaseManager::backupPath(), VisionDatabaseManager::backupPath() + "_orig");
    {
        VisionDatabaseManager third;
        // With this row the database differs from the existing backup, so a backup left unchanged
        // by a blocked rotation would fail the comparison after the fourth start.
        addClass("New in the third run");
    }
    const QByteArray atFourthStart = bytes(VisionDatabaseManager::databasePath());
    {
        VisionDatabaseManager fourth;
    }
    QCOMPARE(bytes(VisionDatabaseManager::backupPath()), atFourthStart);
    QVERIFY(!QFileInfo::exists(VisionDatabaseManager::backupPath() + "_orig"));
}

void TestClassDBStartup::filesArePrivate()
{
    {
        VisionDatabaseManager first;
    }
    {
        // The second start is what brings the backup file into being.
        VisionDatabaseManager second;
    }
    const auto ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
    const auto others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther
        | QFile::ExeOther;
    // Masking keeps only the group and other bits: mode 0700 gives nothing, while 0755 would leave
    // read and execute for both.
    QCOMPARE(QFile::permissions(VisionDatabaseManager::classManagementFolder()) & others, QFile::Permissions());
    for (const QString& file : {VisionDatabaseManager::databasePath(), VisionDatabaseManager::backupPath()}) {
        QVERIFY2((QFile::permissions(file) & others) == QFile::Permissions(), qPrintable(file));
        // A file without any permission bits would pass the check above, so the owner's read and
        // write access is tested as well.
        QVERIFY2((QFile::permissions(file) & ownerOnly) == ownerOnly, qPrintable(file));
    }
}

void TestClassDBStartup::unopenableDatabaseAnswersQueryFailed()
{
    MemoryLogger log;
    LogSystem::getSysLogSystem()->setLogger(&log);
    LogSystem::getSysLogSystem()->setLogLevel(7);
    LogSystem::getSysLogSystem()->startLog();
    // A link into a folder that does not exist: SQLite cannot make the file.
    QVERIFY(QDir().mkpath(VisionDatabaseManager::classManagementFolder()));
    QVERIFY(QFile::link("/nonexistent-kiru-folder/db", VisionDatabaseManager::databasePath()));
    {
        VisionDatabaseManager worker;
        QList<KiruVisionClass> classes;
        // The cast matches the int that the methods return; as a signed 32-bit number the code is
        // -1073741820. Reads and writes alike must answer with it rather than crash or report an
        // empty success.
        QCOMPARE(worker.queryAvailableClasses(classes, true, KiruVisionClass::CidAscending, worker.connection()),
                 int(0xC0000004u));
        QVERIFY(classes.isEmpty());
        KiruVisionTeacher teacher;
        QCOMPARE(worker.teacherInfo(teacher, worker.connection()), int(0xC0000004u));
        KiruVisionClass cls;
        cls.subject = "Math";
        QCOMPARE(worker.createClass(cls, worker.connection()), int(0xC0000004u));
    }
    LogSystem::getSysLogSystem()->setLogger(nullptr);
    const QString lines = log.lines().join('\n');
    QVERIFY(lines.contains("VisionDatabaseManager::VisionDatabaseManager - Cannot open database"));
    // This message shows that the start still tried to create the tables after the open had
    // failed.
    QVERIFY(lines.contains("DatabaseManager - Can't create Student table: "));
    QFile::remove(VisionDatabaseManager::databasePath());
}

// A database that is merely locked must not be mistaken for one of unknown version, which would be
// moved aside and replaced by an empty one.
void TestClassDBStartup::lockedDatabaseIsKeptAndReportedBusy()
{
    {
        VisionDatabaseManager worker;
        addClass(QStringLiteral("Biology"));
    }
    // Another program holds the file in a transaction for the whole start.
    VisionDatabaseManager::setBusyWait(200);
    const QString holderName = QStringLiteral("OtherProgram");
    {
        QSqlDatabase holder = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), holderName);
        holder.setDatabaseName(VisionDatabaseManager::databasePath());
        QVERIFY(holder.open());
        QSqlQuery lock(holder);
        // Unless the file is in WAL mode, an exclusive transaction also keeps other connections
        // from reading, so the worker cannot even look up the version.
        QVERIFY(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        {
            VisionDatabaseManager worker;
            QVERIFY(worker.wasBusyAtStart());
            const QStringList aside = QDir(VisionDatabaseManager::classManagementFolder())
                                          .entryList({"KiruVisionClassDatabase.db.v*"}, QDir::Files);
            QVERIFY2(aside.isEmpty(), qPrintable(aside.join(' ')));
            // Released while the worker is still alive, so the query below shows that it recovers
            // without a new start.
            QVERIFY(lock.exec(QStringLiteral("COMMIT")));
            // Once the other program lets go, the classes are all there.
            QList<KiruVisionClass> classes;
            QCOMPARE(worker.queryAvailableClasses(classes, true, KiruVisionClass::CidAscending, worker.connection()), 0);
            QCOMPARE(classes.size(), 1);
            QCOMPARE(classes.first().subject, QStringLiteral("Biology"));
        }
        holder.close();
    }
    // The block above has ended the lives of the query and the connection object; Qt warns that a
    // connection is still in use if it is removed earlier.
    QSqlDatabase::removeDatabase(holderName);
    // The wait is a static setting that would otherwise carry over to workers created later in
    // this process.
    VisionDatabaseManager::setBusyWait(VisionDatabaseManager::BusyWaitMs);
}

// Runs the tests under a QCoreApplication, so no display is needed. The moc output is included
// below because the Q_OBJECT class is defined in a source file rather than a header.
QTEST_GUILESS_MAIN(TestClassDBStartup)
#include "tst_classdb_startup.moc"
