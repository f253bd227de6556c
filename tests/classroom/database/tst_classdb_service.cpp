// The class-database service on a real SQLite file: checks, classes,
// listings, memberships, comparisons, atomic multi-statement operations and
// calls from two threads.

#include "ClassDBSupport.h"
#include "ClassDBTestSupport.h"
#include "KiruVisionClassDBManager.h"
#include "KiruVisionClassDBManagerIntf.h"
#include "LogSystem.h"
#include "MemoryLogger.h"
#include "VisionDatabaseManager.h"

#include <QFile>
#include <QMetaType>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <functional>

using namespace ClassDBTest;
using Service = KiruVisionClassDBManagerIntf;
using Call = std::function<int(Service*)>;
// Lets a test table column hold a std::function, so a row can carry the very call it is about and
// QFETCH can take it out again.
Q_DECLARE_METATYPE(Call)

namespace {

// Holds both kinds of quotes, a statement end and a comment start. Pasted into SQL text it would
// close the literal and run the DROP; bound as a value it is just a text.
const QString Hostile = QStringLiteral("a'b\"; DROP TABLE Class;--");

// The cid is left at its default, which is enough for the operations that find a class by subject.
// The passcode is built from the subject, "Math" giving "Secret-Math", so a search of the log for
// "Secret-" finds any that leaked.
KiruVisionClass makeClass(const QString& subject, bool active = true)
{
    KiruVisionClass cls;
    cls.subject = subject;
    cls.description = subject + " description";
    cls.grade = 3;
    cls.icon = 2;
    cls.isActive = active;
    cls.password = QStringLiteral("Secret-%1").arg(subject);
    return cls;
}

// The last name comes from the first: "Bea" gives "Beason". The sid is not set; the calls that
// take such a record find the student by studentId.
KiruVisionStudent makeStudent(const QString& id, const QString& firstName, bool active = true)
{
    KiruVisionStudent student;
    student.studentId = id;
    student.firstName = firstName;
    student.lastName = firstName + "son";
    student.isActive = active;
    return student;
}

// Keeps the order of the list, so comparing the result checks the sorting as well as the
// selection.
QStringList ids(const QList<KiruVisionStudent>& students)
{
    QStringList result;
    for (const KiruVisionStudent& student : students)
        result << student.studentId;
    return result;
}

QStringList subjects(const QList<KiruVisionClass>& classes)
{
    QStringList result;
    for (const KiruVisionClass& cls : classes)
        result << cls.subject;
    return result;
}

} // namespace

class TestClassDBService : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void acquireMakesOneService();
    void argumentChecks_data();
    void argumentChecks();
    void subjectsCompareAsciiWithoutCase_data();
    void subjectsCompareAsciiWithoutCase();
    void classLifecycle();
    void classListingOrders();
    void studentListings();
    void listingsReadStoredValuesAsQtDoes_data();
    void listingsReadStoredValuesAsQtDoes();
    void memberships();
    void comparisons();
    void duplicateAndDeleteClass();
    void hostileTextsWorkEverywhere();
    void failureInsideAnOperationChangesNothing_data();
    void failureInsideAnOperationChangesNothing();
    void creationsRecoverFromFailuresAndReopening();
    void twoThreadsKeepTheFileConsistent();

private:
    // Set in initTestCase() and shared by the cases, which therefore all work on one service and
    // one database file.
    Service* m_service = nullptr;
    // The log system gets the address of this member, so it has to live as long as the whole test
    // object and not just one case.
    MemoryLogger m_log;

    // Works on a copy because createClass() writes the new cid into its argument. A failing
    // QCOMPARE returns from this helper only; the test is marked as failed, but its caller runs
    // on.
    void create(const KiruVisionClass& cls)
    {
        KiruVisionClass copy = cls;
        QCOMPARE(m_service->createClass(copy), 0);
    }
    void create(const KiruVisionStudent& student)
    {
        KiruVisionStudent copy = student;
        QCOMPARE(m_service->createStudent(copy), 0);
    }
    // The two records carry little more than the keys, since joinClass() finds the stored rows by
    // studentId and subject. An unknown key gives a result other than 0 and fails here.
    void join(const QString& id, const QString& subject)
    {
        QCOMPARE(m_service->joinClass(makeStudent(id, QString()), makeClass(subject)), 0);
    }
    // Reads through the worker instead of the service. When the lookup fails the caller gets a
    // default record, so a missing student shows up in the comparison of the fields.
    KiruVisionStudent stored(const QString& id)
    {
        KiruVisionStudent student;
        const int result = KiruVisionClassDBManager::classDBManager()->worker()->getStudentById(id, student, QSqlDatabase());
        return result == 0 ? student : KiruVisionStudent();
    }
    // The result code is dropped, so a missing class is noticed through the fields the caller
    // compares. The subject is matched without regard to ASCII case: "math" finds a class stored
    // as "MATH".
    KiruVisionClass storedClass(const QString& subject)
    {
        KiruVisionClass cls;
        KiruVisionClassDBManager::classDBManager()->worker()->getClassBySubject(subject, cls, QSqlDatabase::database());
        return cls;
    }
};

void TestClassDBService::initTestCase()
{
    // The logger is in place before the service is acquired, so messages from opening the database
    // are caught as well.
    LogSystem::getSysLogSystem()->setLogger(&m_log);
    LogSystem::getSysLogSystem()->setLogLevel(7);
    LogSystem::getSysLogSystem()->startLog();
    m_service = acquireClassDBManager();
    // Later cases use the pointer without a test. Qt Test runs none of them when initTestCase()
    // fails.
    QVERIFY(m_service);
}

// Runs before each test function and each data row. Emptying the tables also drops the
// injected_failure trigger, which a case may leave behind, and the cleared log lets a case search
// for its own messages alone.
void TestClassDBService::init()
{
    emptyTables();
    m_log.clear();
}

void TestClassDBService::acquireMakesOneService()
{
    QCOMPARE(acquireClassDBManager(), m_service);
    // fromName() finds a type only once it is registered under that name, so this proves that
    // acquiring the service registered the four record types.
    for (const char* name : {"KiruVisionClass", "KiruVisionStudent", "KiruVisionNote", "KiruVisionEvaluation"})
        QVERIFY2(QMetaType::fromName(name).isValid(), name);
    QCOMPARE(QSqlDatabase::database().databaseName(), VisionDatabaseManager::databasePath());
}

// A row holds a call and its expected result code. Where a refused call must also leave something
// untouched, the lambda checks that itself and answers -1 if it was changed, so argumentChecks()
// needs just one comparison.
void TestClassDBService::argumentChecks_data()
{
    QTest::addColumn<Call>("call");
    QTest::addColumn<int>("expected");
    const int invalid = Service::InvalidArgument;
    // The lambdas capture these two by copy, because they run after this function has returned.
    const KiruVisionClass math = makeClass("Math");
    const KiruVisionStudent ann = makeStudent("S1", "Ann");
    // A cid of 0 is refused before the record is touched. A valid cid that is not stored behaves
    // differently: it resets the record, as classLifecycle() shows.
    QTest::newRow("getClassById 0 leaves the record") << Call([](Service* s) {
        KiruVisionClass cls = makeClass("Kept");
        const int r = s->getClassById(0, cls);
        return cls.subject == "Kept" ? r : -1;
    }) << invalid;
    // Output lists must come in empty. A filled one is refused and keeps its entry; it is neither
    // cleared nor appended to.
    QTest::newRow("queryStudents with a filled list") << Call([ann](Service* s) {
        QList<KiruVisionStudent> list{ann};
        const int r = s->queryStudents(list, true, KiruVisionStudent::FirstNameAscending);
        return list.size() == 1 ? r : -1;
    }) << invalid;
    QTest::newRow("queryAvailableClasses with a filled list") << Call([math](Service* s) {
        QList<KiruVisionClass> list{math};
        return s->queryAvailableClasses(list, true, KiruVisionClass::CidAscending);
    }) << invalid;
    // The stale cid 7 has to become 0 even though the call is refused, so a caller cannot take the
    // old number for a new class.
    QTest::newRow("createClass empty subject sets cid 0") << Call([](Service* s) {
        KiruVisionClass cls;
        cls.cid = 7;
        const int r = s->createClass(cls);
        return cls.cid == 0 ? r : -1;
    }) << invalid;
    QTest::newRow("changeClassSubject to empty") << Call([math](Service* s) {
        KiruVisionClass cls = math;
        return s->changeClassSubject(cls, QString());
    }) << invalid;
    // No class is stored here, so the refusal comes from comparing the two arguments, "Math" and
    // "MATH", and not from looking in the table.
    QTest::newRow("duplicateClass to a case variant") << Call([math](Service* s) {
        KiruVisionClass copy;
        return s->duplicateClass(math, "MATH", copy);
    }) << invalid;
    QTest::newRow("deleteClass empty subject") << Call([](Service* s) {
        KiruVisionClass cls;
        return s->deleteClass(cls);
    }) << invalid;
    QTest::newRow("joinClass empty studentId") << Call([math](Service* s) {
        return s->joinClass(KiruVisionStudent(), math);
    }) << invalid;
    QTest::newRow("queryStudentsNotInClass empty subject") << Call([](Service* s) {
        QList<KiruVisionStudent> list;
        return s->queryStudentsNotInClass(KiruVisionClass(), list, true, KiruVisionStudent::FirstNameAscending);
    }) << invalid;
    // The end lies one millisecond before the start, the smallest reversed period that QDateTime
    // can express.
    QTest::newRow("period ending before it starts") << Call([math, ann](Service* s) {
        QList<KiruVisionEvaluation> list;
        const QDateTime now = QDateTime::currentDateTime();
        return s->queryEvaluations(math, ann, now, now.addMSecs(-1), list);
    }) << invalid;
    QTest::newRow("writeNote with csid 0") << Call([](Service* s) {
        KiruVisionNote note;
        note.snid = 1;
        return s->writeNote(note);
    }) << invalid;
    QTest::newRow("deleteEvaluation with seid 0") << Call([](Service* s) {
        KiruVisionEvaluation evaluation;
        evaluation.csid = 1;
        return s->deleteEvaluation(evaluation);
    }) << invalid;
    QTest::newRow("compareStudents with an empty id") << Call([ann](Service* s) {
        return s->compareStudents(ann, KiruVisionStudent());
    }) << invalid;
    QTest::newRow("compareAllClassStudents with a filled list") << Call([math, ann](Service* s) {
        QList<KiruVisionStudent> list{ann};
        return s->compareAllClassStudents(math, list);
    }) << invalid;
    // Exporting must not overwrite. The file is read again afterwards, and the row passes only if
    // it still holds "keep".
    QTest::newRow("exportToLocal onto an existing file") << Call([math](Service* s) {
        QTemporaryDir dir;
        const QString path = dir.filePath("existing.zvq");
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write("keep");
        file.close();
        const int r = s->exportToLocal({math}, path, false);
        file.open(QIODevice::ReadOnly);
        return file.readAll() == "keep" ? r : -1;
    }) << invalid;
    QTest::newRow("exportClass of an unstored class") << Call([math](Service* s) {
        return s->exportClass(math, "/tmp/x.zvqs");
    }) << invalid;
    // A missing package has its own code here, while loading a missing backup in the row below
    // answers NotFound.
    QTest::newRow("importClass of a missing file") << Call([](Service* s) {
        KiruVisionClass cls;
        return s->importClass("/nonexistent/class.zvqs", cls);
    }) << Service::PackageMissing;
    QTest::newRow("loadBackupPackageFromLocal of a missing file") << Call([](Service* s) {
        return s->loadBackupPackageFromLocal("/nonexistent/backup.zvq");
    }) << Service::NotFound;
    QTest::newRow("loadBackupPackageFromDropbox without id") << Call([](Service* s) {
        return s->loadBackupPackageFromDropbox("backup.zvq", QString());
    }) << invalid;
    // Relies on no backup being loaded in this process; no case in this program loads one
    // successfully.
    QTest::newRow("restoreFromBackup with nothing loaded") << Call([](Service* s) {
        return s->restoreFromBackup(Service::RestoreReplacementFlags());
    }) << Service::NotFound;
    QTest::newRow("restoreStudentsFromBackup with nothing loaded") << Call([ann](Service* s) {
        return s->restoreStudentsFromBackup({ann});
    }) << Service::NotFound;
    // The bool is turned into 0 or 1 to fit the int result of Call; the expected 0 means "not
    // equal".
    QTest::newRow("equalToBackupClasses with nothing loaded") << Call([](Service* s) {
        return s->equalToBackupClasses() ? 1 : 0;
    }) << 0;
}

void TestClassDBService::argumentChecks()
{
    QFETCH(Call, call);
    QFETCH(int, expected);
    QCOMPARE(call(m_service), expected);
    // None of the calls may leave a class behind, not even those that are given a complete record.
    QCOMPARE(countRows("Class"), 0);
}

// Only the letters A to Z are folded. "Ä" and "ä" therefore differ, and "Été" against "ÉTÉ"
// differs in its last letter, although the t matches the T. Both spellings can be stored side by
// side.
void TestClassDBService::subjectsCompareAsciiWithoutCase_data()
{
    QTest::addColumn<QString>("existing");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<int>("expected");
    QTest::newRow("ASCII case variant") << "Math" << "math" << Service::ClassExists;
    QTest::newRow("ASCII upper case") << "Math" << "MATH" << Service::ClassExists;
    QTest::newRow("same text") << "Math" << "Math" << Service::ClassExists;
    QTest::newRow("non-ASCII case variant") << QString::fromUtf8("Ärger") << QString::fromUtf8("ärger") << 0;
    QTest::newRow("accented variant") << QString::fromUtf8("Été") << QString::fromUtf8("ÉTÉ") << 0;
    QTest::newRow("different subject") << "Math" << "Maths" << 0;
    QTest::newRow("trailing blank kept") << "Math" << "Math " << 0;
}

void TestClassDBService::subjectsCompareAsciiWithoutCase()
{
    QFETCH(QString, existing);
    QFETCH(QString, subject);
    QFETCH(int, expected);
    create(makeClass(existing));
    KiruVisionClass cls = makeClass(subject);
    QCOMPARE(m_service->createClass(cls), expected);
    // The existing class is always there, so a successful creation makes two rows and a refused
    // one leaves one. The cid tells the same story: it is set on success and 0 otherwise.
    QCOMPARE(countRows("Class"), expected == 0 ? 2 : 1);
    QCOMPARE(cls.cid != 0, expected == 0);
    if (expected == Service::ClassExists)
        QVERIFY(m_log.lines().join('\n').contains("Create class failed, subject already exists!"));
    // Students follow the same rule.
    create(makeStudent(existing, "First"));
    KiruVisionStudent student = makeStudent(subject, "Second");
    QCOMPARE(m_service->createStudent(student), expected == 0 ? 0 : Service::StudentExists);
}

// Follows one class through creating, reading, rewriting and renaming. The cid obtained at the
// start identifies it later, after both the subject and its letter case have changed.
void TestClassDBService::classLifecycle()
{
    KiruVisionClass math = makeClass("Math");
    QCOMPARE(m_service->createClass(math), 0);
    QVERIFY(math.cid > 0);
    // Copies a record that already has a valid cid, so the 0 expected below must have been written
    // by the refused creation.
    KiruVisionClass twice = math;
    QCOMPARE(m_service->createClass(twice), Service::ClassExists);
    QCOMPARE(twice.cid, 0u);

    KiruVisionClass read;
    QCOMPARE(m_service->getClassById(math.cid, read), 0);
    QCOMPARE(read.subject, "Math");
    QCOMPARE(read.description, "Math description");
    QCOMPARE(read.grade, 3u);
    QCOMPARE(read.icon, 2);
    QCOMPARE(read.password, "Secret-Math");
    // Filled first, so the checks after the failed lookup prove a reset to the defaults: no
    // subject, grade 1, active.
    read = makeClass("Kept");
    QCOMPARE(m_service->getClassById(math.cid + 100, read), Service::NotFound);
    QCOMPARE(read.subject, QString());
    QCOMPARE(read.grade, 1u);
    QVERIFY(read.isActive);

    // writeClass finds the class by subject and takes the record's case.
    KiruVisionClass upper = math;
    upper.subject = "MATH";
    upper.description = "Rewritten";
    upper.isActive = false;
    QCOMPARE(m_service->writeClass(upper), 0);
    QCOMPARE(storedClass("math").subject, "MATH");
    QCOMPARE(storedClass("math").isActive, false);
    QCOMPARE(m_service->writeClass(makeClass("Nowhere")), Service::NotFound);

    // Renaming: to a case variant of itself is refused; a record holding the
    // subject in another case renames the class it finds.
    KiruVisionClass record = makeClass("Math");
    // The class itself counts as holder of the name, so changing nothing but the letter case goes
    // through writeClass(), as above, and not through this call.
    QCOMPARE(m_service->changeClassSubject(record, "math"), Service::ClassExists);
    QCOMPARE(m_service->changeClassSubject(record, "Algebra"), 0);
    // The rename changes the stored row but not the caller's record, which still says "Math" and
    // would no longer find the class.
    QCOMPARE(record.subject, "Math");
    // The same cid under the new subject shows that the row was renamed and not replaced.
    QCOMPARE(storedClass("Algebra").cid, math.cid);
    KiruVisionClass missing = makeClass("Geometry");
    QCOMPARE(m_service->changeClassSubject(missing, "Shapes"), Service::NotFound);
    create(makeClass("Physics"));
    // The assignment refills the record and hands it over as an lvalue in one step. It needs
    // "Algebra", because the old subject is gone from the table.
    QCOMPARE(m_service->changeClassSubject(record = makeClass("Algebra"), "PHYSICS"), Service::ClassExists);

    // The passcodes never reach the log.
    QVERIFY(!m_log.lines().join('\n').contains("Secret-"));
}

// The creation order beta, Alpha, gamma gives rising cids and differs from the alphabetical order,
// so sorting by cid cannot be mistaken for sorting by subject. An unknown order, here 7, is logged
// and sorts like CidDescending.
void TestClassDBService::classListingOrders()
{
    create(makeClass("beta"));
    create(makeClass("Alpha"));
    create(makeClass("gamma"));
    // Inactive, so it is missing from all the rows below and is the one result when inactive
    // classes are asked for.
    create(makeClass("Delta", false));
    struct Row { KiruVisionClass::ClassOrderType order; QStringList expected; };
    const Row rows[] = {
        {KiruVisionClass::CidAscending, {"beta", "Alpha", "gamma"}},
        {KiruVisionClass::CidDescending, {"gamma", "Alpha", "beta"}},
        {KiruVisionClass::SubjectAscending, {"Alpha", "beta", "gamma"}},
        {KiruVisionClass::SubjectDescending, {"gamma", "beta", "Alpha"}},
        {KiruVisionClass::ClassOrderType(7), {"gamma", "Alpha", "beta"}},
    };
    for (const Row& row : rows) {
        QList<KiruVisionClass> classes;
        QCOMPARE(m_service->queryAvailableClasses(classes, true, row.order), 0);
        QCOMPARE(subjects(classes), row.expected);
    }
    QVERIFY(m_log.lines().join('\n').contains("Invalid order type"));
    QList<KiruVisionClass> inactive;
    QCOMPARE(m_service->queryAvailableClasses(inactive, false, KiruVisionClass::CidAscending), 0);
    QCOMPARE(subjects(inactive), QStringList{"Delta"});
}

// The students are created in the order s3, s1, S2, s4, s5, while A is joined in the order s5, s3,
// s1, s4. The two Csid orders can thus show which sequence a listing follows: creation for all
// students, joining for the members of a class.
void TestClassDBService::studentListings()
{
    create(makeClass("A"));
    create(makeClass("B"));
    create(makeClass("C"));
    KiruVisionStudent zoe = makeStudent("s3", "Zoe");
    zoe.deviceId = 0;
    create(zoe);
    create(makeStudent("s1", "adam"));
    create(makeStudent("S2", "Bea"));
    create(makeStudent("s4", "Cid", false));
    create(makeStudent("s5", "Dora"));
    join("s5", "A");
    join("s3", "A");
    join("s1", "A");
    join("s3", "B");
    join("s4", "A");

    struct Row { KiruVisionStudent::StudentOrderType order; QStringList all; QStringList members; };
    // Names and ids sort with capitals first: Bea, Dora, Zoe, adam gives S2, s5, s3, s1. An
    // unknown order, here 12, falls back to FirstNameAscending. The inactive s4 is in neither
    // column.
    const Row rows[] = {
        {KiruVisionStudent::FirstNameAscending, {"S2", "s5", "s3", "s1"}, {"s5", "s3", "s1"}},
        {KiruVisionStudent::FirstNameDescending, {"s1", "s3", "s5", "S2"}, {"s1", "s3", "s5"}},
        {KiruVisionStudent::StudentIdAscending, {"S2", "s1", "s3", "s5"}, {"s1", "s3", "s5"}},
        {KiruVisionStudent::StudentIdDescending, {"s5", "s3", "s1", "S2"}, {"s5", "s3", "s1"}},
        {KiruVisionStudent::CsidAscending, {"s3", "s1", "S2", "s5"}, {"s5", "s3", "s1"}},
        {KiruVisionStudent::CsidDescending, {"s5", "S2", "s1", "s3"}, {"s1", "s3", "s5"}},
        {KiruVisionStudent::StudentOrderType(12), {"S2", "s5", "s3", "s1"}, {"s5", "s3", "s1"}},
    };
    for (const Row& row : rows) {
        // A new list for each query, since the service refuses one that already has entries.
        QList<KiruVisionStudent> all;
        QCOMPARE(m_service->queryStudents(all, true, row.order), 0);
        QCOMPARE(ids(all), row.all);
        QList<KiruVisionStudent> members;
        // The lower-case "a" has to find class A.
        QCOMPARE(m_service->queryStudents(makeClass("a"), members, true, row.order), 0);
        QCOMPARE(ids(members), row.members);
    }

    QList<KiruVisionStudent> list;
    QCOMPARE(m_service->queryStudents(makeClass("A"), list, false, KiruVisionStudent::FirstNameAscending), 0);
    QCOMPARE(ids(list), QStringList{"s4"});
    list.clear();
    QCOMPARE(m_service->queryStudentsNotInClass(makeClass("B"), list, true, KiruVisionStudent::StudentIdAscending), 0);
    // Of the active students only s3 is in B, so the other three remain. Class C below has no
    // members and therefore leaves all four.
    QCOMPARE(ids(list), (QStringList{"S2", "s1", "s5"}));
    list.clear();
    QCOMPARE(m_service->queryStudentsNotInClass(makeClass("C"), list, true, KiruVisionStudent::StudentIdAscending), 0);
    QCOMPARE(ids(list), (QStringList{"S2", "s1", "s3", "s5"}));
    list.clear();
    QCOMPARE(m_service->queryStudentsNotInAnyClass(list, true, KiruVisionStudent::FirstNameAscending), 0);
    // S2 is the one active student without a class; s4 has none of the active flag but belongs to
    // A.
    QCOMPARE(ids(list), QStringList{"S2"});
    list.clear();
    QCOMPARE(m_service->queryStudents(makeClass("Nowhere"), list, true, KiruVisionStudent::FirstNameAscending),
             Service::NotFound);
    // The list is not cleared after the NotFound above. The query would be refused if that failed
    // call had put anything into it.
    QCOMPARE(m_service->queryStudents(makeClass("C"), list, true, KiruVisionStudent::FirstNameAscending), 0);
    QVERIFY(list.isEmpty());

    // The worker appends to what the list holds.
    KiruVisionStudent marker = makeStudent("marker", "M");
    list = {marker};
    // Called directly, the worker accepts a filled list, which the service refuses. The marker
    // must stay in front of the appended result.
    VisionDatabaseManager* worker = KiruVisionClassDBManager::classDBManager()->worker();
    QCOMPARE(worker->queryStudentsNotInAnyClass(list, true, KiruVisionStudent::FirstNameAscending,
                                                QSqlDatabase::database()), 0);
    QCOMPARE(ids(list), (QStringList{"marker", "S2"}));
    const KiruVisionStudent read = stored("S2");
    QCOMPARE(read.deviceId, 1u);
    QCOMPARE(read.lastName, "Beason");
}

// The second column is an SQL literal that is pasted into an UPDATE as it stands, hence the inner
// quotes, NULL and X'...'. SQLite does not tie a value to the declared type of its column, so such
// mixtures can occur in a real file.
void TestClassDBService::listingsReadStoredValuesAsQtDoes_data()
{
    // A column and what another program may have stored in it.
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("stored");
    QTest::newRow("text beyond ASCII") << "firstName" << "'Zoë 日本 😀'";
    QTest::newRow("empty text") << "lastName" << "''";
    QTest::newRow("no text") << "phone" << "NULL";
    QTest::newRow("bytes in a text column") << "email" << "X'41C3A9FF'";
    QTest::newRow("digits in a number column") << "cropX" << "'7'";
    QTest::newRow("letters in a number column") << "cropY" << "'abc'";
    QTest::newRow("fraction in a number column") << "cropX" << "2.5";
    QTest::newRow("negative in an unsigned one") << "cropWidth" << "-3";
    // Larger than 4294967295, the highest unsigned 32-bit value, so it does not fit a 32-bit
    // field.
    QTest::newRow("beyond 32 bits") << "cropHeight" << "5000000000";
    QTest::newRow("no number") << "deviceId" << "NULL";
    QTest::newRow("text as a truth") << "gender" << "'yes'";
    QTest::newRow("fraction as a truth") << "gender" << "0.5";
    QTest::newRow("bytes as a truth") << "gender" << "X'31'";
}

// The listings read their rows from SQLite itself; every stored value must
// come out as Qt's own reading of the row gives it.
void TestClassDBService::listingsReadStoredValuesAsQtDoes()
{
    QFETCH(QString, column);
    QFETCH(QString, stored);
    create(makeClass("Mine"));
    create(makeClass("Other"));
    create(makeStudent("s1", "Ann"));
    // The student belongs to Other and not to Mine, so comparing Mine with all classes lists the
    // same row that queryStudents() does. One stored value is thus read by two listings.
    join("s1", "Other");
    QSqlQuery query(QSqlDatabase::database());
    // Needs no WHERE, as the table holds a single student.
    QVERIFY(query.exec(QStringLiteral("UPDATE Student SET %1 = %2").arg(column, stored)));
    QVERIFY(query.exec(QStringLiteral("SELECT * FROM Student")));
    QVERIFY(query.next());
    // The reference comes from the row as Qt delivers it, so no expected value is written down and
    // the odd cases follow whatever Qt makes of them.
    const KiruVisionStudent expected = ClassDB::studentFromRow(query);
    // Ends the open SELECT, so no read of this query is pending while the service works on the
    // database.
    query.finish();

    QList<KiruVisionStudent> all;
    QCOMPARE(m_service->queryStudents(all, true, KiruVisionStudent::FirstNameAscending), 0);
    QList<KiruVisionStudent> missing;
    QCOMPARE(m_service->compareAllClassStudents(makeClass("Mine"), missing), 0);
    for (const QList<KiruVisionStudent>& list : {all, missing}) {
        QCOMPARE(list.size(), 1);
        const KiruVisionStudent& read = list.first();
        const QString texts[][2] = {{read.firstName, expected.firstName}, {read.lastName, expected.lastName},
                                    {read.studentId, expected.studentId}, {read.phone, expected.phone},
                                    {read.email, expected.email}, {read.photoPath, expected.photoPath}};
        for (const auto& text : texts) {
            QCOMPARE(text[0], text[1]);
            // QString treats a null and an empty text as equal, so the difference between NULL and
            // '' in the column needs this second check.
            QCOMPARE(text[0].isNull(), text[1].isNull());
        }
        QCOMPARE(read.sid, expected.sid);
        QCOMPARE(read.gender, expected.gender);
        QCOMPARE(read.cropX, expected.cropX);
        QCOMPARE(read.cropY, expected.cropY);
        QCOMPARE(read.cropWidth, expected.cropWidth);
        QCOMPARE(read.cropHeight, expected.cropHeight);
        QCOMPARE(read.deviceId, expected.deviceId);
        QCOMPARE(read.isActive, expected.isActive);
    }
}

void TestClassDBService::memberships()
{
    create(makeClass("A"));
    create(makeClass("B"));
    create(makeStudent("s1", "Ann"));
    // Joining twice, with the letter cases of id and subject swapped, must succeed both times and
    // still leave one membership row.
    join("S1", "a");
    join("s1", "A");
    QCOMPARE(countRows("ClassStudent"), 1);
    QCOMPARE(m_service->joinClass(makeStudent("nobody", ""), makeClass("A")), Service::NotFound);
    QCOMPARE(m_service->joinClass(makeStudent("s1", ""), makeClass("Nowhere")), Service::NotFound);

    KiruVisionClass a = makeClass("A");
    QVERIFY(m_service->isStudentInClass(a, "S1"));
    KiruVisionClass b = makeClass("B");
    QVERIFY(!m_service->isStudentInClass(b, "s1"));
    // Neither an empty subject nor an empty id is an error here; the answer is simply false.
    KiruVisionClass empty;
    QVERIFY(!m_service->isStudentInClass(empty, "s1"));
    QVERIFY(!m_service->isStudentInClass(a, QString()));
    // Letters beyond ASCII compare without case too (the network's rule).
    create(makeStudent(QStringLiteral("Émile"), "Emile"));
    join(QStringLiteral("Émile"), "A");
    QVERIFY(m_service->isStudentInClass(a, QStringLiteral("éMILE")));
    QVERIFY(!m_service->isStudentInClass(a, QStringLiteral("emile")));

    // Inactive student or class: a member all the same, but not "in class".
    KiruVisionStudent inactive = stored("s1");
    inactive.isActive = false;
    QCOMPARE(m_service->writeStudent(inactive), 0);
    QVERIFY(!m_service->isStudentInClass(a, "s1"));
    // Setting the flag back is enough to be "in class" again without a new join, which shows that
    // the membership row survived.
    inactive.isActive = true;
    QCOMPARE(m_service->writeStudent(inactive), 0);
    QVERIFY(m_service->isStudentInClass(a, "s1"));

    // Ending a membership removes its notes and evaluations, not others'.
    join("s1", "B");
    const KiruVisionStudent s1 = stored("s1");
    const KiruVisionClass storedA = storedClass("A");
    const KiruVisionClass storedB = storedClass("B");
    KiruVisionNote noteA, noteB;
    KiruVisionEvaluation evaluationA;
    // Two notes in different classes and one evaluation: leaving A must take noteA and evaluationA
    // and spare noteB, which gives the counts 1 and 0 below.
    QCOMPARE(m_service->createNote(storedA, s1, noteA), 0);
    QCOMPARE(m_service->createEvaluation(storedA, s1, evaluationA), 0);
    QCOMPARE(m_service->createNote(storedB, s1, noteB), 0);
    // Holds no sid of its own, so the value checked after disjoinClass() was filled in by the
    // call.
    KiruVisionStudent record = makeStudent("S1", "");
    QCOMPARE(m_service->disjoinClass(record, makeClass("a")), 0);
    QCOMPARE(record.sid, s1.sid);
    QCOMPARE(countRows("StudentNote"), 1);
    QCOMPARE(countRows("StudentEvaluation"), 0);
    QVERIFY(!m_service->isStudentInClass(a, "s1"));
    // No membership left: 0 and the sid all the same.
    record.sid = 0;
    QCOMPARE(m_service->disjoinClass(record, makeClass("A")), 0);
    QCOMPARE(record.sid, s1.sid);
    // Joining again starts a new membership without notes.
    join("s1", "A");
    QList<KiruVisionNote> notes;
    // The old notes must not come back with the new membership, although student and class are the
    // same as before.
    QCOMPARE(m_service->queryNotes(storedA, s1, notes), 0);
    QVERIFY(notes.isEmpty());
    KiruVisionStudent again;
    QVERIFY(VisionDatabaseManager::compareStudents(again = s1, s1) == 0);
}

// Resulting members: A has s1; B has S2, s1, s4 and s3; C has s3 and s5; D has none; the inactive
// class Off has s6. Both comparisons list students that the first class lacks.
void TestClassDBService::comparisons()
{
    for (const char* subject : {"A", "B", "C", "D"})
        create(makeClass(subject));
    create(makeClass("Off", false));
    create(makeStudent("s1", "Ann"));
    create(makeStudent("S2", "Bob"));
    create(makeStudent("s3", "Cy"));
    create(makeStudent("s4", "Dee", false));
    create(makeStudent("s5", "Eve"));
    create(makeStudent("s6", "Fay"));
    join("s1", "A");
    join("s2", "B");
    join("s1", "B");
    join("s4", "B");
    join("s3", "B");
    join("s3", "C");
    join("s5", "C");
    join("s6", "Off");

    QList<KiruVisionStudent> missing;
    QCOMPARE(m_service->compareClassStudents(makeClass("A"), makeClass("b"), missing), 0);
    // Active members first, then the inactive ones; s1 is in both classes.
    QCOMPARE(ids(missing), (QStringList{"S2", "s3", "s4"}));
    missing.clear();
    QCOMPARE(m_service->compareClassStudents(makeClass("A"), makeClass("A"), missing), 0);
    QVERIFY(missing.isEmpty());

    // Classes newest first; each id once; inactive classes do not count.
    QCOMPARE(m_service->compareAllClassStudents(makeClass("A"), missing), 0);
    // Worked through from the newest: D adds nothing, C adds s3 and s5, B adds S2 and s4 because
    // s3 is already listed and s1 is in A. The student s6 is missing, as Off is inactive.
    QCOMPARE(ids(missing), (QStringList{"s3", "s5", "S2", "s4"}));
    missing.clear();
    // An unknown class gives 0 and an empty list here, while compareClassStudents() answers
    // NotFound for one.
    QCOMPARE(m_service->compareAllClassStudents(makeClass("Nowhere"), missing), 0);
    QVERIFY(missing.isEmpty());

    // A member of A under another letter case is no stranger to A.
    KiruVisionStudent upper = makeStudent("s1", "Ann");
    // The three results in turn: 0 when the records agree, with letter case ignored in id and
    // names; 1 when the id matches but another field differs, here cropX; -1 when the ids differ.
    QCOMPARE(m_service->compareStudents(upper, makeStudent("S1", "ANN")), 0);
    upper.cropX = 3;
    QCOMPARE(m_service->compareStudents(upper, makeStudent("S1", "Ann")), 1);
    QCOMPARE(m_service->compareStudents(upper, makeStudent("S9", "Ann")), -1);
}

void TestClassDBService::duplicateAndDeleteClass()
{
    KiruVisionClass source = makeClass("Source");
    QCOMPARE(m_service->createClass(source), 0);
    for (int i = 1; i <= 5; ++i) {
        // The first three students are active, s4 and s5 are not. All five join, so the copy can
        // show which of them it takes over.
        create(makeStudent(QString("s%1").arg(i), QString("N%1").arg(i), i <= 3));
        join(QString("s%1").arg(i), "Source");
    }
    KiruVisionNote note;
    QCOMPARE(m_service->createNote(storedClass("Source"), stored("s1"), note), 0);

    // Serves as a key alone: the copy must get the stored description and passcode, not the ones
    // in this record.
    KiruVisionClass passedIn = makeClass("source");
    passedIn.description = "not used";
    KiruVisionClass copy;
    QCOMPARE(m_service->duplicateClass(passedIn, "Copy", copy), 0);
    QVERIFY(copy.cid > source.cid);
    QCOMPARE(copy.description, "Source description");
    QCOMPARE(copy.password, "Secret-Source");
    QList<KiruVisionStudent> members;
    QCOMPARE(m_service->queryStudents(copy, members, true, KiruVisionStudent::FirstNameAscending), 0);
    QCOMPARE(ids(members), (QStringList{"s1", "s2", "s3"}));
    members.clear();
    // The inactive members s4 and s5 are not copied. Notes stay behind with the source as well.
    QCOMPARE(m_service->queryStudents(copy, members, false, KiruVisionStudent::FirstNameAscending), 0);
    QVERIFY(members.isEmpty());
    QList<KiruVisionNote> notes;
    QCOMPARE(m_service->queryNotes(storedClass("Copy"), stored("s1"), notes), 0);
    QVERIFY(notes.isEmpty());
    KiruVisionClass again;
    QCOMPARE(m_service->duplicateClass(source, "COPY", again), Service::ClassExists);
    QCOMPARE(m_service->duplicateClass(makeClass("Nowhere"), "Other", again), Service::NotFound);

    KiruVisionClass victim = makeClass("SOURCE");
    QCOMPARE(m_service->deleteClass(victim), 0);
    QCOMPARE(countRows("Class"), 1);
    QCOMPARE(countRows("Student"), 5);
    QCOMPARE(countRows("StudentNote"), 0);
    // Eight memberships existed, five in the source and three in the copy; deleting the source
    // leaves the three. The five students themselves remain.
    QCOMPARE(countRows("ClassStudent"), 3);
    QList<KiruVisionStudent> loose;
    QCOMPARE(m_service->queryStudentsNotInAnyClass(loose, false, KiruVisionStudent::FirstNameAscending), 0);
    // The copy still holds s1 to s3, so s4 and s5 are the ones left without a class.
    QCOMPARE(ids(loose), (QStringList{"s4", "s5"}));
    QCOMPARE(m_service->deleteClass(victim), Service::NotFound);
}

// Sends the text through creating, reading, joining, listing, comparing, copying, renaming and
// deleting, both as a value to store and as a key to search by.
void TestClassDBService::hostileTextsWorkEverywhere()
{
    KiruVisionClass cls = makeClass(Hostile);
    QCOMPARE(m_service->createClass(cls), 0);
    KiruVisionClass read;
    QCOMPARE(m_service->getClassById(cls.cid, read), 0);
    QCOMPARE(read.subject, Hostile);
    QCOMPARE(read.password, "Secret-" + Hostile);
    QCOMPARE(m_service->writeClass(cls), 0);

    KiruVisionStudent student = makeStudent(Hostile, Hostile);
    QCOMPARE(m_service->createStudent(student), 0);
    QCOMPARE(stored(Hostile).firstName, Hostile);
    QCOMPARE(m_service->joinClass(student, cls), 0);
    QVERIFY(m_service->isStudentInClass(cls, Hostile));
    QList<KiruVisionStudent> list;
    QCOMPARE(m_service->queryStudents(cls, list, true, KiruVisionStudent::CsidAscending), 0);
    QCOMPARE(ids(list), QStringList{Hostile});
    list.clear();
    QCOMPARE(m_service->queryStudentsNotInClass(cls, list, true, KiruVisionStudent::FirstNameAscending), 0);
    QVERIFY(list.isEmpty());
    // Class "x" does not exist yet, so this fails and leaves the list empty, as the next
    // comparison requires.
    QCOMPARE(m_service->compareClassStudents(makeClass("x"), cls, list), Service::NotFound);
    create(makeClass("x"));
    QCOMPARE(m_service->compareAllClassStudents(makeClass("x"), list), 0);
    QCOMPARE(ids(list), QStringList{Hostile});

    KiruVisionClass copy;
    QCOMPARE(m_service->duplicateClass(cls, Hostile + "2", copy), 0);
    QCOMPARE(m_service->changeClassSubject(copy, Hostile + "3"), 0);
    QCOMPARE(storedClass(Hostile + "3").cid, copy.cid);
    QCOMPARE(m_service->disjoinClass(student, cls), 0);
    QCOMPARE(m_service->changeStudentId(student, Hostile + "'"), 0);
    // The local record has to follow the rename by hand, because deleteStudent() looks for the row
    // under this id.
    student.studentId = Hostile + "'";
    QCOMPARE(m_service->deleteStudent(student), 0);
    QCOMPARE(m_service->deleteClass(cls), 0);
    // Counts the tables from outside the program, without SQLite's own; a DROP that got through
    // would lower the number.
    QCOMPARE(sqlite3(VisionDatabaseManager::databasePath(),
                     "SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'"),
             QStringList{"7"});
    QCOMPARE(countRows("Student"), 0);
    // The renamed copy and "x" remain; the class with the plain hostile subject was deleted.
    QCOMPARE(countRows("Class"), 2);
}

// The first column completes a CREATE TRIGGER statement and picks the step that is to fail. The
// second is the operation that runs into it.
void TestClassDBService::failureInsideAnOperationChangesNothing_data()
{
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<Call>("call");
    QTest::newRow("deleteClass: the class row cannot go")
        << "BEFORE DELETE ON Class" << Call([](Service* s) {
               KiruVisionClass cls = makeClass("A");
               return s->deleteClass(cls);
           });
    // Members can join only a copy that already has its row, so this failure comes late and the
    // new class must disappear again.
    QTest::newRow("duplicateClass: a member cannot join the copy")
        << "BEFORE INSERT ON ClassStudent" << Call([](Service* s) {
               KiruVisionClass copy;
               return s->duplicateClass(makeClass("A"), "Copy", copy);
           });
    QTest::newRow("disjoinClass: the membership cannot go")
        << "BEFORE DELETE ON ClassStudent" << Call([](Service* s) {
               KiruVisionStudent student = makeStudent("s1", "");
               return s->disjoinClass(student, makeClass("A"));
           });
    QTest::newRow("deleteStudent: the student row cannot go")
        << "BEFORE DELETE ON Student" << Call([](Service* s) {
               KiruVisionStudent student = makeStudent("s1", "");
               return s->deleteStudent(student);
           });
    QTest::newRow("writeStudent: the update fails")
        << "BEFORE UPDATE ON Student" << Call([](Service* s) {
               KiruVisionStudent student = makeStudent("s1", "Changed");
               return s->writeStudent(student);
           });
}

void TestClassDBService::failureInsideAnOperationChangesNothing()
{
    QFETCH(QString, trigger);
    QFETCH(Call, call);
    create(makeClass("A"));
    create(makeStudent("s1", "Ann"));
    create(makeStudent("s2", "Bob"));
    join("s1", "A");
    join("s2", "A");
    KiruVisionNote note;
    KiruVisionEvaluation evaluation;
    // Gives the deleting operations dependent rows to lose, so a deletion that stops halfway would
    // show in the dump. This setup must precede the trigger, which could block it.
    QCOMPARE(m_service->createNote(storedClass("A"), stored("s1"), note), 0);
    QCOMPARE(m_service->createEvaluation(storedClass("A"), stored("s1"), evaluation), 0);
    QSqlQuery query(QSqlDatabase::database());
    // RAISE(ABORT) undoes the failing statement but leaves the earlier ones of the same
    // transaction in force. The file stays unchanged only if the operation itself rolls back.
    QVERIFY(query.exec("CREATE TRIGGER injected_failure " + trigger
                       + " BEGIN SELECT RAISE(ABORT, 'injected failure'); END"));

    const QString file = VisionDatabaseManager::databasePath();
    // Taken after the trigger was created, since the dump contains the schema too and would
    // otherwise differ by the trigger.
    const QStringList before = sqlite3(file, ".dump");
    QCOMPARE(call(m_service), Service::QueryFailed);
    // The tool runs as its own process and sees what is committed in the file, not what the
    // service's connection believes.
    QCOMPARE(sqlite3(file, ".dump"), before);
    QVERIFY(m_log.lines().join('\n').contains("injected failure"));
}

// Creations and joins keep their statements prepared between calls: a call
// after a failed one, and after the connection was closed and opened again,
// works as the first did.
void TestClassDBService::creationsRecoverFromFailuresAndReopening()
{
    create(makeClass("A"));
    QSqlQuery query(QSqlDatabase::database());
    // Captures the query by reference, so it goes on working after the query has been replaced at
    // the end of a round.
    auto failing = [&](const char* table) {
        return query.exec(QStringLiteral("CREATE TRIGGER injected_failure BEFORE INSERT ON %1 BEGIN "
                                         "SELECT RAISE(ABORT, 'injected failure'); END").arg(QLatin1String(table)));
    };
    const QString drop = QStringLiteral("DROP TRIGGER injected_failure");
    // The first round fails and recovers on the original connection. The second repeats it after
    // the connection was closed, when statements prepared earlier are no longer usable.
    for (int round = 0; round < 2; ++round) {
        const QString id = QStringLiteral("s%1").arg(round);
        KiruVisionStudent student = makeStudent(id, "Ann");
        QVERIFY(failing("Student"));
        QCOMPARE(m_service->createStudent(student), Service::QueryFailed);
        QVERIFY(query.exec(drop));
        // Uses the same record that was just refused, so the failed attempt must not have left a
        // half-made row or a record that cannot be created.
        create(student);
        QVERIFY(failing("ClassStudent"));
        QCOMPARE(m_service->joinClass(student, makeClass("A")), Service::QueryFailed);
        QVERIFY(query.exec(drop));
        join(id, "a");
        KiruVisionClass a = makeClass("A");
        QVERIFY(m_service->isStudentInClass(a, id));
        // Closed under the service's feet; its next call opens it again.
        query.finish();
        QSqlDatabase::database().close();
        // database() opens a closed connection again by default. The old query belonged to the
        // closed one, so the next round needs this new one for its triggers.
        query = QSqlQuery(QSqlDatabase::database());
    }
    // One student and one membership per round: the refused attempts added no rows.
    QCOMPARE(countRows("Student"), 2);
    QCOMPARE(countRows("ClassStudent"), 2);
}

namespace {

// Creates students and memberships through the service from its own thread.
class Writer : public QThread
{
public:
    Writer(const QString& prefix, int count)
        : m_prefix(prefix), m_count(count) {}
    // This counter and the next are written by run() and read after wait() has returned, so they
    // need no lock.
    int failures = 0;
    int sharedCreated = 0;

protected:
    void run() override
    {
        // Acquired inside the thread, so the two writers also exercise acquiring the service at
        // the same time.
        Service* service = acquireClassDBManager();
        for (int i = 0; i < m_count; ++i) {
            // The prefix keeps the threads apart: "first-0" and "second-0" never collide, so any
            // failure here is a real one.
            KiruVisionStudent own = makeStudent(QString("%1-%2").arg(m_prefix).arg(i), "Own");
            if (service->createStudent(own) != 0 || service->joinClass(own, makeClass("Shared")) != 0)
                ++failures;
            // Both threads race for the same ids: exactly one wins each.
            KiruVisionStudent shared = makeStudent(QString("shared-%1").arg(i), "Shared");
            // Losing the race gives StudentExists, which is expected and not counted. Any other
            // code is a failure.
            const int result = service->createStudent(shared);
            if (result == 0)
                ++sharedCreated;
            else if (result != Service::StudentExists)
                ++failures;
            QList<KiruVisionStudent> members;
            // Reads the whole class while the other thread may be writing to it; a read that fails
            // because the database is busy would be counted.
            if (service->queryStudents(makeClass("Shared"), members, true, KiruVisionStudent::CsidAscending) != 0)
                ++failures;
        }
    }

private:
    QString m_prefix;
    int m_count;
};

} // namespace

void TestClassDBService::twoThreadsKeepTheFileConsistent()
{
    // Stored before the threads start, because their joins need it from the first pass on.
    create(makeClass("Shared"));
    constexpr int PerThread = 60;
    Writer first("first", PerThread);
    Writer second("second", PerThread);
    first.start();
    second.start();
    // Waits up to two minutes, so a deadlock between the threads ends as a failed check instead of
    // a hanging run.
    QVERIFY(first.wait(120000));
    QVERIFY(second.wait(120000));
    QCOMPARE(first.failures, 0);
    QCOMPARE(second.failures, 0);
    // For each of the 60 shared ids one thread must succeed. A sum above 60 would mean an id
    // created twice, a sum below it an id that both were refused.
    QCOMPARE(first.sharedCreated + second.sharedCreated, PerThread);
    const QString file = VisionDatabaseManager::databasePath();
    QCOMPARE(sqlite3(file, "PRAGMA integrity_check"), QStringList{"ok"});
    // 60 own students per thread and 60 shared ones make 180 rows. The second count folds the
    // letter case and must agree, so the expected line is "180|180".
    QCOMPARE(sqlite3(file, "SELECT COUNT(*), COUNT(DISTINCT lower(studentId)) FROM Student"),
             QStringList{QString("%1|%1").arg(3 * PerThread)});
    // The shared students never join the class, so 120 memberships remain, 60 from each thread.
    QCOMPARE(countRows("ClassStudent"), 2 * PerThread);
}

// Needs an event loop object but no windows, so the program runs without a display.
QTEST_GUILESS_MAIN(TestClassDBService)
#include "tst_classdb_service.moc"
