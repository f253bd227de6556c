/*
 * Opens the class database, refreshes its backup copy, creates missing tables and indexes, and
 * afterwards hands out connections and forwards package work. The constructor runs the whole
 * start-up in a fixed order: version check, temporary copy, opening, backup rotation, schema. From
 * then on connection() gives the opening thread the default connection and other threads one of
 * their own, because a Qt SQL connection belongs to the thread that made it. Package calls take
 * the shared mutex and go to m_packages, or return a fixed result while none is installed.
 */
#include "VisionDatabaseManager.h"

#include "ClassDBSupport.h"
#include "ModuleLogs.h"
#include "SuitePaths.h"
#include "VisionPackageOperations.h"

#include <QAtomicInteger>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaType>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QThreadStorage>

using namespace ClassDB;

// One lock for every instance, as it is static. It is recursive so that code already running under
// it, such as a package operation, can call another locking method on the same thread without
// blocking itself.
QRecursiveMutex VisionDatabaseManager::mutex;

namespace {

constexpr const char* DatabaseFileName = "KiruVisionClassDatabase.db";
constexpr QFileDevice::Permissions OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// The column order is relied on: teacherInfo reads positions 1 to 8 of SELECT *. A new column can
// only go at the end.
const char* const ProfileTable =
    "CREATE TABLE Profile (version INTEGER,teacherFirstName TEXT,teacherLastName TEXT,teacherEmail TEXT,"
    "teacherPhotoPath TEXT,cropX INTEGER DEFAULT '0',cropY INTEGER DEFAULT '0',cropWidth INTEGER DEFAULT '0',"
    "cropHeight INTEGER DEFAULT '0' )";
const char* const ClassTable =
    "CREATE TABLE Class (cid INTEGER PRIMARY KEY AUTOINCREMENT,subject TEXT DEFAULT 'New_Class',description TEXT "
    "DEFAULT 'Description',grade INTEGER DEFAULT '1',icon INTEGER DEFAULT '1',isActive INTEGER DEFAULT '1' ,"
    "password TEXT DEFAULT 'Tulipwax')";
// Positions matter here as well: sid is 0 and photoPath is 11 for writeStudent and deleteStudent.
// AUTOINCREMENT keeps SQLite from giving the sid of a deleted student to a new one.
const char* const StudentTable =
    "CREATE TABLE Student ( sid INTEGER PRIMARY KEY AUTOINCREMENT,firstName TEXT DEFAULT 'First Name',lastName "
    "TEXT DEFAULT 'Last Name',gender INTEGER DEFAULT '1',studentId TEXT,phone TEXT,email TEXT,address TEXT,"
    "parentName TEXT,parentPhone TEXT,parentEmail TEXT,photoPath TEXT,cropX INTEGER DEFAULT '0',cropY INTEGER "
    "DEFAULT '0',cropWidth INTEGER DEFAULT '0',cropHeight INTEGER DEFAULT '0',deviceId INTEGER DEFAULT '0',"
    "isActive INTEGER DEFAULT '1' )";
const char* const StudentMoveRecordTable =
    "CREATE TABLE StudentMoveRecord (csid INTEGER REFERENCES ClassStudent (csid),originCsid INTEGER REFERENCES "
    "ClassStudent (csid))";
// One row per membership. Notes and evaluations refer to its csid and not to the student, so a
// student in two classes has separate notes in each.
const char* const ClassStudentTable =
    "CREATE TABLE ClassStudent (csid INTEGER PRIMARY KEY AUTOINCREMENT,cid INTEGER REFERENCES Class (cid),sid "
    "INTEGER REFERENCES Student (sid))";
const char* const StudentNoteTable =
    "CREATE TABLE StudentNote (snid INTEGER PRIMARY KEY  AUTOINCREMENT,csid INTEGER REFERENCES ClassStudent "
    "(csid),dateTime TEXT,note TEXT )";
const char* const StudentEvaluationTable =
    "CREATE TABLE StudentEvaluation (seid INTEGER PRIMARY KEY  AUTOINCREMENT,csid INTEGER REFERENCES ClassStudent "
    "(csid),dateTime TEXT,note TEXT )";

// ThreadConnection builds its names from this prefix and isOwnConnection recognises them by it.
const QString ThreadConnectionPrefix = QStringLiteral("KiruVisionClassDB-thread-");

// Registration lets these records travel as arguments of queued signals between threads. It comes
// first in the constructor, before anything could send one.
void registerRecordTypes()
{
    qRegisterMetaType<KiruVisionClass>("KiruVisionClass");
    qRegisterMetaType<KiruVisionStudent>("KiruVisionStudent");
    qRegisterMetaType<KiruVisionNote>("KiruVisionNote");
    qRegisterMetaType<KiruVisionEvaluation>("KiruVisionEvaluation");
}

// SQLite treats table names without regard to case, so the comparison does too; otherwise a table
// named "student" would look missing and its creation would fail.
bool hasTable(const QSqlDatabase& db, const QString& name)
{
    const QStringList tables = db.tables(QSql::Tables);
    for (const QString& table : tables) {
        if (QString::compare(table, name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Runs one creation statement when its table is missing; logs `failure`
// followed by the driver's text when it fails.
void createTableIfMissing(QSqlDatabase db, const char* table, const char* statement, const char* failure)
{
    if (hasTable(db, QLatin1String(table)))
        return;
    QSqlQuery query(db);
    // A failure is only logged, and start-up goes on with the remaining tables.
    if (!query.exec(QLatin1String(statement)))
        _KCDBLog::log(1, "%s%s", failure, qUtf8Printable(query.lastError().text()));
}

// Per-thread connection to the database file for calls from threads other
// than the one that opened the default connection.
class ThreadConnection
{
public:
    // Must be constructed on the thread that will use it, because that thread becomes the owner of
    // the connection.
    explicit ThreadConnection(const QString& path)
    {
        // Gives each object its own name, ending in 0, 1, 2 and so on. The counter is atomic
        // because several threads may construct at once, and addDatabase with a name already in
        // use would replace the other thread's connection.
        static QAtomicInteger<quint64> counter;
        m_name = ThreadConnectionPrefix + QString::number(counter.fetchAndAddRelaxed(1));
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI"));
        // The result is not tested here; connection() tries again when it finds this thread's
        // connection closed.
        db.open();
    }
    ~ThreadConnection()
    {
        {
            // The inner block destroys the handle before removeDatabase, which Qt requires: a live
            // handle would leave the connection in use. The false argument avoids reopening a
            // closed connection merely to close it.
            QSqlDatabase db = QSqlDatabase::database(m_name, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_name);
    }
    QString name() const { return m_name; }

private:
    QString m_name;
};

// QThreadStorage owns the pointer and deletes it when the thread ends or another value is set, so
// the connection closes along with its thread.
QThreadStorage<ThreadConnection*>& threadConnections()
{
    static QThreadStorage<ThreadConnection*> storage;
    return storage;
}

// Read when connection options are built, so a new value affects only connections opened later.
int g_busyWaitMs = VisionDatabaseManager::BusyWaitMs;

QString busyWaitOption()
{
    return QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(g_busyWaitMs);
}

// SQLITE_BUSY and SQLITE_LOCKED: another connection holds the file.
bool isLockError(const QSqlError& error)
{
    const QString code = error.nativeErrorCode();
    return code == QLatin1String("5") || code == QLatin1String("6");
}

// A path that does not exist is skipped, so it may be called whether or not the file could be
// made.
void restrictToOwner(const QString& path)
{
    if (QFileInfo::exists(path))
        QFile::setPermissions(path, OwnerOnly);
}

} // namespace

// The constructing thread opens the default connection and so becomes its owner; connection()
// compares the calling thread with it.
VisionDatabaseManager::VisionDatabaseManager()
    : QObject(nullptr)
{
    registerRecordTypes();
    startUp();
}

// The order matters. The package operations go first, while the connection is still open, and the
// cached statements are dropped before it is closed. The name is read before m_db is replaced by
// an empty handle, which has none, and removeDatabase comes last, when this object no longer holds
// a handle.
VisionDatabaseManager::~VisionDatabaseManager()
{
    m_packages.reset();
    const QString name = m_db.connectionName();
    m_statements.clear();
    m_db.close();
    m_db = QSqlDatabase();
    // The default connection goes with the worker, so that a worker made
    // afterwards (tests, a restart of the service) opens the file afresh.
    if (!name.isEmpty())
        QSqlDatabase::removeDatabase(name);
}

// Ends in a slash, so the file name is appended directly.
QString VisionDatabaseManager::classManagementFolder()
{
    return SuitePaths::dataLocation() + QStringLiteral("/Kiru/vision/classManagement/");
}

QString VisionDatabaseManager::databasePath()
{
    return classManagementFolder() + QLatin1String(DatabaseFileName);
}

QString VisionDatabaseManager::backupPath()
{
    return databasePath() + QStringLiteral("_backup");
}

// An empty result means that there is no private temporary folder; startUp then leaves out both
// the copy and the backup rotation.
QString VisionDatabaseManager::startupCopyPath()
{
    const QString temp = SuitePaths::privateTempFolder();
    if (temp.isEmpty())
        return {};
    return temp + QStringLiteral("/VelorZadoz/vision/DatabaseTemp/") + QLatin1String(DatabaseFileName);
}

// The existing file is judged and copied before it is opened for use, so the copy shows it as it
// was before this run touched the schema.
void VisionDatabaseManager::startUp()
{
    // Class passcodes are stored as typed (the student devices need them as
    // a key), so the folder and the files are the user's alone.
    SuitePaths::makePrivateFolder(classManagementFolder());

    const QString path = databasePath();
    const QString startupCopy = startupCopyPath();

    if (QFileInfo::exists(path)) {
        bool busy = false;
        // `busy` has to be tested before the version. A locked file reports version 0, which would
        // otherwise look like another version and send the file to handleDiffVerDatabase.
        const int version = getDefaultDBVersion(&busy);
        if (busy) {
            // Someone else holds the file: it is the teacher's database all
            // the same. Keep it in place; the operations wait for the lock.
            m_busyAtStart = true;
            _KCDBLog::log(2, "The class database is locked by another program; it is kept as it is");
        } else if (version != SchemaVersion) {
            _KCDBLog::log(4, "Detect different version database!");
            // Once the file has been moved aside, nothing exists at `path`: the copy below is
            // skipped and an empty file is created for the new schema.
            handleDiffVerDatabase(path, version);
        }
    }

    bool copied = false;
    if (QFileInfo::exists(path) && !startupCopy.isEmpty()) {
        // QFile::copy does not create missing folders, so the target folder is made first.
        QDir().mkpath(QFileInfo(startupCopy).absolutePath());
        // QFile::copy never overwrites: a copy left by a start whose open
        // failed stays and is rotated in below.
        copied = QFile::copy(path, startupCopy);
        if (copied)
            restrictToOwner(startupCopy);
    }
    if (QFileInfo::exists(path) && !copied)
        _KCDBLog::log(1, "VisionDatabaseManager::VisionDatabaseManager - Cannot backup database to temp");

    if (!QFileInfo::exists(path)) {
        // Made here with mode 0600 so that SQLite never creates it readable
        // by others (its journals take the file's mode).
        QFile file(path);
        // NewOnly makes the open fail if the file has appeared in the meantime, so existing data
        // is not truncated. SQLite accepts an empty file as a new database.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly, OwnerOnly))
            file.close();
    }
    // Also covers a file that existed before this start and may have had wider permissions.
    restrictToOwner(path);

    // No connection name is given, so this becomes the default connection, the one connection()
    // returns to the opening thread.
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    m_db.setDatabaseName(path);
    // URIs: a restore attaches the package's database read-only.
    m_db.setConnectOptions(busyWaitOption() + QStringLiteral(";QSQLITE_OPEN_URI"));
    if (!m_db.open()) {
        _KCDBLog::log(1, "VisionDatabaseManager::VisionDatabaseManager - Cannot open database");
    } else if (!startupCopy.isEmpty() && QFileInfo::exists(startupCopy)) {
        // Runs only after a successful open, so a database that could not be opened does not
        // replace the earlier backup in the same start.
        rotateBackup(startupCopy);
    }

    QSqlDatabase db = QSqlDatabase::database();
    // One transaction for the whole schema: a new file is then written and
    // synced once, not once per table and index.
    const bool inOneTransaction = db.transaction();
    // Each call creates only what is missing, so the sequence can run at every start. The tables
    // have to exist before the indexes below can be made.
    createClassTable(db);
    createStudentTable(db);
    createStudentNoteTable(db);
    createStudentEvaluationTable(db);

    // Lookups that would otherwise read a whole table each time: the
    // evaluations and the notes of one membership (listed for every student
    // of a class in the reports, and looked up for every note a restore
    // brings), a student by its student ID (twice for every student created
    // or joined) and the membership of a student in a class. Created
    // at every open, so files made without them get them too; earlier
    // versions read the file as before. Only the database file gets them;
    // package copies keep the schema.
    static const struct
    {
        const char* sql;
        const char* what;
    } indexes[] = {
        {"CREATE INDEX IF NOT EXISTS StudentEvaluationByMembership ON StudentEvaluation (csid)", "evaluation"},
        {"CREATE INDEX IF NOT EXISTS StudentNoteByMembership ON StudentNote (csid)", "note"},
        {"CREATE INDEX IF NOT EXISTS StudentByStudentId ON Student (studentId COLLATE NOCASE)", "student ID"},
        {"CREATE INDEX IF NOT EXISTS ClassStudentByClass ON ClassStudent (cid, sid)", "membership"},
    };
    QSqlQuery query(db);
    // A missing index costs speed and not correctness, so a failure is logged and the loop goes
    // on. StudentByStudentId is declared NOCASE to match the comparison in the student lookup;
    // SQLite would not use an index of another collation for it.
    for (const auto& index : indexes) {
        if (!query.exec(QString::fromLatin1(index.sql)))
            _KCDBLog::log(1, "DatabaseManager - Can't create the %s index: %s", index.what,
                          qUtf8Printable(query.lastError().text()));
    }
    query.finish();
    if (inOneTransaction && !db.commit())
        _KCDBLog::log(1, "DatabaseManager - Can't commit the schema: %s", qUtf8Printable(db.lastError().text()));
}

// Replaces the backup without being left with none. The current "_backup" becomes "_backup_orig",
// the start-up copy becomes "_backup", and only then is "_backup_orig" deleted. If the copy fails,
// "_backup_orig" remains as the last good one.
void VisionDatabaseManager::rotateBackup(const QString& startupCopy)
{
    const QString backup = backupPath();
    const QString previous = backup + QStringLiteral("_orig");
    if (QFileInfo::exists(backup)) {
        // A "_backup_orig" left by an earlier failed rotation would block the
        // rename, and with it every later refresh of the backup copy; the
        // current "_backup" is newer.
        QFile::remove(previous);
        QFile::rename(backup, previous);
    }
    // QFile::copy does not overwrite, so this works only because the old backup has been renamed
    // out of the way.
    if (QFile::copy(startupCopy, backup)) {
        restrictToOwner(backup);
        QFile::remove(previous);
    } else {
        _KCDBLog::log(1, "DatabaseManager::DatabaseManager - Cannot backup database");
    }
    // Removed whatever the outcome: a leftover would make the copy of the next start fail for the
    // same reason.
    QFile::remove(startupCopy);
}

// Chooses by thread. The thread that owns the default connection gets that one; any other gets the
// ThreadConnection kept in its own storage, made on first use. The handle belongs to the calling
// thread and must not be passed to another.
QSqlDatabase VisionDatabaseManager::connection()
{
    if (!m_db.isValid() || QThread::currentThread() == m_db.driver()->thread())
        return QSqlDatabase::database(QSqlDatabase::defaultConnection, true);

    QThreadStorage<ThreadConnection*>& storage = threadConnections();
    if (storage.hasLocalData()) {
        QSqlDatabase db = QSqlDatabase::database(storage.localData()->name(), false);
        // The stored connection is reused only while it points at the file that m_db has open.
        // After a manager has been made for another path, it is replaced below.
        if (db.databaseName() == m_db.databaseName()) {
            if (!db.isOpen())
                db.open();
            return db;
        }
    }
    // Setting the new value deletes the thread's former ThreadConnection, which closes and removes
    // its connection.
    storage.setLocalData(new ThreadConnection(m_db.databaseName()));
    return QSqlDatabase::database(storage.localData()->name(), false);
}

// Tells the class database from others, such as one opened as "TempConnection". The student store
// copies and removes photo files only where this is true. A name like "KiruVisionClassDB-thread-3"
// qualifies through its prefix.
bool VisionDatabaseManager::isOwnConnection(const QSqlDatabase& db) const
{
    const QString name = db.connectionName();
    return name == QLatin1String(QSqlDatabase::defaultConnection) || name.startsWith(ThreadConnectionPrefix);
}

// A negative value becomes 0, which means not waiting at all: setBusyWait(-5) stores 0. To affect
// start-up it has to be called before the manager is constructed.
void VisionDatabaseManager::setBusyWait(int ms)
{
    g_busyWaitMs = std::max(0, ms);
}

// Reads the version over a short-lived connection of its own, before the default one exists. A
// missing file gives 0, and a locked file gives 0 with `busy` set. Otherwise the result is that of
// getDBVersion, which may be an error code, or 0 if the file could not be opened.
int VisionDatabaseManager::getDefaultDBVersion(bool* busy)
{
    const QString validation = QStringLiteral("Validation");
    int version = 0;
    bool locked = false;
    if (QFileInfo::exists(databasePath())) {
        {
            // The handle and the query live in this block so that both are gone when
            // removeDatabase is called.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), validation);
            db.setDatabaseName(databasePath());
            db.setConnectOptions(busyWaitOption());
            // Opened for writing on purpose: a journal left by a crash is rolled
            // back here, so a sound file is not mistaken for an unreadable one.
            if (db.open()) {
                QSqlQuery query(db);
                // A probe made only to learn whether the file is locked. getDBVersion returns a
                // plain code from which a lock cannot be told apart from a missing table.
                if (!query.exec(QStringLiteral("SELECT version FROM Profile")))
                    locked = isLockError(query.lastError());
                query.finish();
                if (!locked)
                    version = getDBVersion(db);
                db.close();
            } else {
                locked = isLockError(db.lastError());
            }
        }
        QSqlDatabase::removeDatabase(validation);
    }
    // `busy` may be null when the caller does not need to know about a lock.
    if (busy)
        *busy = locked;
    return locked ? 0 : version;
}

// Versions and error codes share the return value. startUp compares it with SchemaVersion only, so
// a file without a readable version is handled like one of another version.
int VisionDatabaseManager::getDBVersion(QSqlDatabase db)
{
    static constexpr const char* kSignature = "int VisionDatabaseManager::getDBVersion(QSqlDatabase)";
    QMutexLocker locker(&mutex);
    if (!db.isOpen())
        db = connection();
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT version FROM Profile"))) {
        KCDB_QUERY_FAILED("Query profile error", query);
        return QueryFailed;
    }
    if (!query.next()) {
        KCDB_LOCATED("Get database version faild!");
        return BadState;
    }
    return query.value(0).toInt();
}

// Keeps the user's data: the file is renamed and not deleted, and startUp then begins a new one in
// its place.
void VisionDatabaseManager::handleDiffVerDatabase(const QString& path, int version)
{
    // Values outside 1 to 0x7FFFFFFE are not taken for a version and are labelled "unknown" in the
    // name.
    const bool known = version > 0 && version < 0x7FFFFFFF;
    // Version 100 gives a name ending in ".v100." and the current time. The time goes down to
    // milliseconds so that an earlier file kept aside does not block the rename.
    const QString aside = path + QStringLiteral(".v%1.%2")
                                     .arg(known ? QString::number(version) : QStringLiteral("unknown"),
                                          QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmsszzz")));
    // When the rename fails, the journals are not moved either, so the database and its journals
    // stay together.
    if (!QFile::rename(path, aside)) {
        _KCDBLog::log(1, "Cannot move the database of another version aside: %s", qUtf8Printable(aside));
        return;
    }
    // A journal left beside the file belongs to it, not to the new database.
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        if (QFileInfo::exists(path + QLatin1String(suffix)))
            QFile::rename(path + QLatin1String(suffix), aside + QLatin1String(suffix));
    }
    _KCDBLog::log(4, "The database of another version was kept as %s", qUtf8Printable(aside));
}

// Besides creating the tables it sees to it that Profile has a row, since the version check at the
// next start reads it from there. A new table has a count of 0 and gets one row holding
// SchemaVersion.
void VisionDatabaseManager::createClassTable(QSqlDatabase db)
{
    createTableIfMissing(db, "Profile", ProfileTable, "DatabaseManager - Can't create Profile table: ");

    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM Profile")) || !query.next()) {
        _KCDBLog::log(2, "DatabaseManager::DatabaseManager - Count profile failed!");
    } else {
        const int count = query.value(0).toInt();
        query.finish();
        if (count == 0) {
            // Other databases get their tables here too; one on "TempConnection" is not reported
            // as the first creation of the class database.
            if (db.connectionName() != QLatin1String("TempConnection"))
                _KCDBLog::log(4, "DatabaseManager - First create database.");
            if (!query.exec(QStringLiteral("INSERT INTO Profile (version) VALUES (%1)").arg(SchemaVersion))) {
                static constexpr const char* kSignature = "void VisionDatabaseManager::createClassTable(QSqlDatabase)";
                KCDB_LOCATED("Insert profile faild!");
            }
        } else if (count > 1) {
            // Surplus rows are reported and left alone; teacherInfo answers BadState while they
            // exist.
            _KCDBLog::log(0, "DatabaseManager - There exist too many profile informations");
        }
    }

    createTableIfMissing(db, "Class", ClassTable, "DatabaseManager - Can't create Class table: ");
}

// A closed handle stands for the default database.
void VisionDatabaseManager::createStudentTable(QSqlDatabase db)
{
    if (!db.isOpen())
        db = m_db;
    createTableIfMissing(db, "Student", StudentTable, "DatabaseManager - Can't create Student table: ");
    // Created before ClassStudent although it refers to it: SQLite does not look up the table
    // named in REFERENCES when a table is created.
    createTableIfMissing(db, "StudentMoveRecord", StudentMoveRecordTable,
                         "DatabaseManager - Can't create StudentMoveRecord table: ");
    createTableIfMissing(db, "ClassStudent", ClassStudentTable, "DatabaseManager - Can't create ClassStudent table: ");
}

void VisionDatabaseManager::createStudentNoteTable(QSqlDatabase db)
{
    createTableIfMissing(db, "StudentNote", StudentNoteTable, "DatabaseManager - Can't create StudentNote table: ");
}

void VisionDatabaseManager::createStudentEvaluationTable(QSqlDatabase db)
{
    createTableIfMissing(db, "StudentEvaluation", StudentEvaluationTable,
                         "DatabaseManager - Can't create StudentEvaluation table:");
}

// The package operations belong to the class storage subsystem; without an
// installed implementation nothing can be loaded, exported or transferred.

void VisionDatabaseManager::setPackageOperations(std::unique_ptr<VisionPackageOperations> operations)
{
    QMutexLocker locker(&mutex);
    // The lock makes a replacement wait until a running operation has ended, because the previous
    // object is destroyed by this assignment. A null pointer takes the implementation away again.
    m_packages = std::move(operations);
}

bool VisionDatabaseManager::backupExists()
{
    QMutexLocker locker(&mutex);
    // Without an implementation the answer is false, the same as for no backup.
    return m_packages && m_packages->backupExists();
}

int VisionDatabaseManager::queryAvailableBackupPackageFromGoogleDrive(QString folder,
                                                                      QList<QPair<QString, QString>>& packages)
{
    QMutexLocker locker(&mutex);
    // `packages` is left untouched when BadState is returned for want of an implementation.
    return m_packages ? m_packages->queryAvailableBackupPackageFromGoogleDrive(folder, packages) : BadState;
}

int VisionDatabaseManager::queryAvailableBackupPackageFromDropbox(QString folder,
                                                                  QList<QPair<QString, QString>>& packages)
{
    QMutexLocker locker(&mutex);
    return m_packages ? m_packages->queryAvailableBackupPackageFromDropbox(folder, packages) : BadState;
}

int VisionDatabaseManager::loadBackupPackageFromLocal(QString packagePath)
{
    QMutexLocker locker(&mutex);
    // The fallback differs by source: a local load reports QueryFailed and the two cloud loads
    // report BadState. Callers that tell these codes apart depend on it.
    return m_packages ? m_packages->loadBackupPackageFromLocal(packagePath) : QueryFailed;
}

int VisionDatabaseManager::loadBackupPackageFromGoogleDrive(QString packageName, QString remoteId)
{
    QMutexLocker locker(&mutex);
    return m_packages ? m_packages->loadBackupPackageFromGoogleDrive(packageName, remoteId) : BadState;
}

int VisionDatabaseManager::loadBackupPackageFromDropbox(QString packageName, QString remoteId)
{
    QMutexLocker locker(&mutex);
    return m_packages ? m_packages->loadBackupPackageFromDropbox(packageName, remoteId) : BadState;
}

int VisionDatabaseManager::queryStudentsFromBackup(QList<KiruVisionStudent>& students, bool active,
                                                   KiruVisionStudent::StudentOrderType order)
{
    QMutexLocker locker(&mutex);
    // Without an implementation no backup can be loaded, so the answer is NotFound and the list
    // stays as the caller passed it.
    return m_packages ? m_packages->queryStudentsFromBackup(students, active, order) : NotFound;
}

bool VisionDatabaseManager::equalToBackupTeachers()
{
    QMutexLocker locker(&mutex);
    // False has two meanings, a difference or no implementation; the same holds for the class and
    // student comparisons below.
    return m_packages && m_packages->equalToBackupTeachers();
}

bool VisionDatabaseManager::equalToBackupClasses()
{
    QMutexLocker locker(&mutex);
    return m_packages && m_packages->equalToBackupClasses();
}

bool VisionDatabaseManager::equalToBackupStudents()
{
    QMutexLocker locker(&mutex);
    return m_packages && m_packages->equalToBackupStudents();
}

int VisionDatabaseManager::restoreFromBackup(int flags)
{
    QMutexLocker locker(&mutex);
    // The flags are passed on unchanged, and their meaning is left to the implementation.
    return m_packages ? m_packages->restoreFromBackup(flags) : NotFound;
}

int VisionDatabaseManager::restoreStudentsFromBackup(QList<KiruVisionStudent> students)
{
    QMutexLocker locker(&mutex);
    return m_packages ? m_packages->restoreStudentsFromBackup(students) : NotFound;
}

int VisionDatabaseManager::exportToLocal(QList<KiruVisionClass> classes, QString packagePath, bool withUnassigned)
{
    QMutexLocker locker(&mutex);
    // The mutex is held until the export has ended. Other threads that call a locking method
    // meanwhile wait for it, which for the cloud exports below includes the transfer.
    return m_packages ? m_packages->exportToLocal(classes, packagePath, withUnassigned) : QueryFailed;
}

int VisionDatabaseManager::exportStudentsToLocal(QList<KiruVisionClass> classes, QString packagePath,
                                                 bool withUnassigned)
{
    QMutexLocker locker(&mutex);
    return m_packages ? m_packages->exportStudentsToLocal(classes, packagePath, withUnassigned) : QueryFailed;
}

int VisionDatabaseManager::exportToGoogledrive(QList<KiruVisionClass> classes, QString folder, QString packageName,
                                               bool withUnassigned)
{
    QMutexLocker locker(&mutex);
    return m_packages ? m_packages->exportToGoogledrive(classes, folder, packageName, withUnassigned) : QueryFailed;
}

int VisionDatabaseManager::exportStudentsToGoogledrive(QList<KiruVisionClass> classes, QString folder,
                                                       QString packageName, bool withUnassigned)
{
    QMutexLocker locker(&mutex);
    return m_packages ? m_packages->exportStudentsToGoogledrive(classes, folder, packageName, withUnassigned)
                      : QueryFailed;
}

int VisionDatabaseManager::exportToDropbox(QList<KiruVisionClass> classes, QString folder, QString packageName,
                                           bool withUnassigned)
{
    QMutexLocker locker(&mutex);
    return m_packages ? m_packages->exportToDropbox(classes, folder, packageName, withUnassigned) : QueryFailed;
}

int VisionDatabaseManager::exportStudentsToDropbox(QList<KiruVisionClass> classes, QString folder,
                                                   QString packageName, bool withUnassigned)
{
    QMutexLocker locker(&mutex);
    return m_packages ? m_packages->exportStudentsToDropbox(classes, folder, packageName, withUnassigned)
                      : QueryFailed;
}

int VisionDatabaseManager::removeBackupPackageOnGoogledrive(QString packageName, QString remoteId)
{
    QMutexLocker locker(&mutex);
    // Here the fallback is QueryFailed, as for the exports, and not the BadState of the cloud
    // queries and loads.
    return m_packages ? m_packages->removeBackupPackageOnGoogledrive(packageName, remoteId) : QueryFailed;
}

int VisionDatabaseManager::removeBackupPackageOnDropbox(QString packageName, QString remoteId)
{
    QMutexLocker locker(&mutex);
    return m_packages ? m_packages->removeBackupPackageOnDropbox(packageName, remoteId) : QueryFailed;
}

int VisionDatabaseManager::exportClass(KiruVisionClass cls, QString packagePath)
{
    QMutexLocker locker(&mutex);
    return m_packages ? m_packages->exportClass(cls, packagePath) : QueryFailed;
}

int VisionDatabaseManager::importClass(QString packagePath, KiruVisionClass& imported)
{
    QMutexLocker locker(&mutex);
    // `imported` is left untouched when there is no implementation, so it should be read only
    // after Success.
    return m_packages ? m_packages->importClass(packagePath, imported) : QueryFailed;
}
