// Class packages through the class-database service: a round trip of the
// whole fixture, the keep bits of a restore, students packages, the chosen
// students' restore, comparisons, and single-class export and import.

#include "ClassPackageOperations.h"
#include "PackagePaths.h"
#include "PackageProgress.h"
#include "StorageTestSupport.h"
#include "ZipFixture.h"
#include "ZipHelpers.h"
#include "ZipReader.h"
#include "ZipWriter.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace StorageTest;
using Kind = ClassPackages::Kind;

// Each test starts from the empty database that init() leaves, seeds the fixture, exports it and
// reads the package back through the service or through the unzip and sqlite3 tools. The restore
// tests load the package first, then reset or change the database, and restore last. The service
// and the folder m_dir are shared by all tests, so a loaded package and written files outlast the
// test that made them; tests use their own file names or remove the target first.
class TestPackages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test calls this before every test function and again before every data row.
    void init();

    void roundTrip();
    void exportRefusals_data();
    void exportRefusals();
    void restoreKeepBits_data();
    void restoreKeepBits();
    void studentsPackage();
    void restoreChosenStudents();
    void restoreRowsAsBefore_data();
    void restoreRowsAsBefore();
    void comparisons();
    void singleClass();
    void singleClassRefusals_data();
    void singleClassRefusals();
    void loadKeepsEarlierPackage();
    void zipHelpers();
    void deleteDirNeverFollowsLinks();

private:
    QString path(const QString& name) const { return m_dir.filePath(name); }
    // Answers the path of the new package, or the error code in hexadecimal if the export failed.
    // Callers check that a file exists under the answer.
    QString exportFixture(const QString& name = QStringLiteral("all.zvq"));

    QTemporaryDir m_dir;
    QString m_images;
};

void TestPackages::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_images = m_dir.filePath(QStringLiteral("images"));
    QDir().mkpath(m_images);
    // The result is not needed; the call is made so that the service is there before init() resets
    // the database.
    service();
}

void TestPackages::init()
{
    resetDatabase();
}

QString TestPackages::exportFixture(const QString& name)
{
    seedFixture(m_images);
    const QString target = path(name);
    // exportToLocal() refuses a path at which a file exists, and data-driven tests come here
    // several times with the same name.
    QFile::remove(target);
    const int result = service()->exportToLocal(activeClasses(), target, true);
    // A failure with code 26, say, would come back as "1a". No such file exists, so the caller's
    // check fails, and roundTrip() prints the text.
    return result == 0 ? target : QString::number(result, 16);
}

void TestPackages::roundTrip()
{
    // The spy has to be connected before the export, or the signals sent during it would be
    // missed.
    QSignalSpy progress(PackageProgress::instance(), &PackageProgress::progressed);
    const QString package = exportFixture();
    QVERIFY2(QFile::exists(package), qPrintable(package));
    // Both snapshots describe the database before the reset further down and are what the restored
    // state is measured against.
    const QStringList before = snapshot(true);
    const QStringList beforeAll = snapshot(false, true);

    // The layout, as outside tools read it: photos first under their own
    // names, the database last; six photos (the teacher's and five of six
    // students: s6's file is gone), the inactive class's other member left out.
    const QStringList entries = tool(QStringLiteral("unzip"), {QStringLiteral("-Z1"), package});
    QCOMPARE(entries.size(), 7);
    QCOMPARE(entries.last(), QStringLiteral("visionBackup.db"));
    for (const QString& entry : entries)
        QVERIFY2(!entry.contains(QLatin1Char('/')), qPrintable(entry));
    // The mask keeps the read bits of group and others, and neither may be set: the package holds
    // personal data, so just its owner may read it.
    QCOMPARE(QFile::permissions(package) & (QFileDevice::ReadOther | QFileDevice::ReadGroup), QFileDevice::Permissions());
    QVERIFY(!progress.isEmpty());
    // The last progress signal must count the database too, so its first argument is 7 and not the
    // 6 of the photos.
    QCOMPARE(progress.last().at(0).toLongLong(), qint64(entries.size()));

    const QString unpacked = path(QStringLiteral("unpacked"));
    tool(QStringLiteral("unzip"), {QStringLiteral("-q"), package, QStringLiteral("-d"), unpacked});
    const QString db = unpacked + QStringLiteral("/visionBackup.db");
    QCOMPARE(tool(QStringLiteral("sqlite3"), {db, QStringLiteral("SELECT version FROM Profile")}),
             QStringList{QStringLiteral("101")});
    QCOMPARE(tool(QStringLiteral("sqlite3"), {db, QStringLiteral("SELECT subject FROM Class")}),
             (QStringList{QStringLiteral("Art"), QStringLiteral("Math")}));
    // The package's table exists but stays empty: move records are not exported.
    QCOMPARE(tool(QStringLiteral("sqlite3"), {db, QStringLiteral("SELECT count(*) FROM StudentMoveRecord")}),
             QStringList{QStringLiteral("0")});
    // One row per student, one membership per class, notes per membership.
    QCOMPARE(tool(QStringLiteral("sqlite3"), {db, QStringLiteral("SELECT count(*), count(DISTINCT lower(studentId)) FROM Student")}),
             QStringList{QStringLiteral("6|6")});
    // s2 belongs to two classes, so one student row must carry two membership rows.
    QCOMPARE(tool(QStringLiteral("sqlite3"),
                  {db, QStringLiteral("SELECT count(*) FROM ClassStudent cs JOIN Student s ON s.sid = cs.sid "
                                      "WHERE s.studentId = 's2'")}),
             QStringList{QStringLiteral("2")});
    QCOMPARE(tool(QStringLiteral("sqlite3"), {db, QStringLiteral("SELECT count(*) FROM StudentNote")}),
             QStringList{QStringLiteral("6")});
    // Photos by name only; s6 keeps the name of its missing file.
    QCOMPARE(tool(QStringLiteral("sqlite3"),
                  {db, QStringLiteral("SELECT count(*) FROM Student WHERE photoPath LIKE '%/%'")}),
             QStringList{QStringLiteral("0")});
    QCOMPARE(tool(QStringLiteral("sqlite3"),
                  {db, QStringLiteral("SELECT photoPath <> '' FROM Student WHERE studentId = 's6'")}),
             QStringList{QStringLiteral("1")});

    // Load and compare: equal in every sense.
    QCOMPARE(service()->loadBackupPackageFromLocal(package), 0);
    QVERIFY(service()->backupExists());
    QVERIFY(service()->equalToBackupTeachers());
    QVERIFY(service()->equalToBackupClasses());
    QVERIFY(service()->equalToBackupStudents());
    QList<KiruVisionStudent> listed;
    QCOMPARE(service()->queryStudentsFromBackup(listed, true, KiruVisionStudent::FirstNameAscending), 0);
    // The database in the package holds six students; the query asks for active ones, which leaves
    // out s4.
    QCOMPARE(listed.size(), 5);
    for (const KiruVisionStudent& s : std::as_const(listed)) {
        // Photos point into the unpacked package, s6's is gone.
        QCOMPARE(s.photoPath.isEmpty(), s.studentId == QLatin1String("s6"));
        // The photo paths are compared with the canonical folder, since a link in the temp path
        // would otherwise make the prefixes differ.
        QVERIFY(s.photoPath.isEmpty() || s.photoPath.startsWith(QFileInfo(ClassPackages::backupFolder()).canonicalFilePath()));
    }

    // Restore into an empty database: the same rows, photo bytes, notes and
    // evaluations (inactive members are not joined, so their notes stay out).
    resetDatabase();
    // Empty flags keep nothing of the current database, so everything the package holds is taken.
    QCOMPARE(service()->restoreFromBackup({}), 0);
    // What the package cannot carry: the inactive class that was not
    // exported, and the crop of s6, whose photo file was already gone.
    QStringList expected;
    // The loop takes a copy of each line because s6's line is edited before it joins the expected
    // ones.
    for (QString line : before) {
        if (line.startsWith(QLatin1String("C|Old|")) || line.startsWith(QLatin1String("M|Old|")))
            continue;
        // Finn is s6. Its photo field is already "-" in both states; just the four crop numbers
        // after it turn to 0.
        if (line.startsWith(QLatin1String("S|Finn|")))
            line.replace(QLatin1String("|-|1|2|10|12|"), QLatin1String("|-|0|0|0|0|"));
        expected << line;
    }
    QCOMPARE(snapshot(true), expected);
    QStringList notes;
    // Of the notes and evaluations from before, those of the class Old and of the inactive s4 are
    // dropped, as a restore does not bring them back.
    for (const QString& line : beforeAll) {
        if ((line.startsWith(QLatin1String("StudentNote|")) || line.startsWith(QLatin1String("StudentEvaluation|")))
            && !line.contains(QLatin1String("|Old|")) && !line.contains(QLatin1String("|s4|")))
            notes << line;
    }
    // The fixed count guards the next comparison: if the filters matched nothing, two empty lists
    // would be equal.
    QCOMPARE(notes.size(), 10);
    QStringList restoredNotes = snapshot(false, true).filter(QRegularExpression(QStringLiteral("^Student(Note|Evaluation)\\|")));
    QCOMPARE(restoredNotes, notes);
    // Again: nothing is added twice.
    QCOMPARE(service()->restoreFromBackup({}), 0);
    QCOMPARE(snapshot(false, true).filter(QRegularExpression(QStringLiteral("^Student(Note|Evaluation)\\|"))), notes);
    // A restore leaves a file at this path, and it must still be there after the second run.
    QVERIFY(QFile::exists(ClassPackages::beforeRestorePath()));
}

void TestPackages::exportRefusals_data()
{
    // "students" picks the export function, "emptyList" passes no classes, and "withUnassigned"
    // also asks for the students of no class. The code 0 marks the rows that must succeed.
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("students");
    QTest::addColumn<bool>("emptyList");
    QTest::addColumn<bool>("withUnassigned");
    QTest::addColumn<int>("code");
    QTest::newRow("whole package to zvqx") << "a.zvqx" << false << false << true << int(Service::InvalidArgument);
    QTest::newRow("students package to zvq") << "a.zvq" << true << false << true << int(Service::InvalidArgument);
    // The ending is compared with its letter case, so ".ZVQ" is refused where ".zvq" is taken.
    QTest::newRow("upper-case ending") << "a.ZVQ" << false << false << true << int(Service::InvalidArgument);
    QTest::newRow("nothing asked for") << "a.zvq" << false << true << false << int(Service::InvalidArgument);
    // With an empty class list the request is still valid as long as the students of no class are
    // asked for; the row above asks for neither and is refused.
    QTest::newRow("only the students of no class") << "b.zvq" << false << true << true << 0;
    // The check looks at the last letters and needs no dot before them.
    QTest::newRow("ending without a dot") << "packagezvq" << false << false << true << 0;
}

void TestPackages::exportRefusals()
{
    QFETCH(QString, name);
    QFETCH(bool, students);
    QFETCH(bool, emptyList);
    QFETCH(bool, withUnassigned);
    QFETCH(int, code);
    seedFixture(m_images);
    const QString target = path(name);
    // A file left by an earlier row would itself cause a refusal and hide the reason this row is
    // about.
    QFile::remove(target);
    const QList<KiruVisionClass> classes = emptyList ? QList<KiruVisionClass>{} : activeClasses();
    const int result = students ? service()->exportStudentsToLocal(classes, target, withUnassigned)
                                : service()->exportToLocal(classes, target, withUnassigned);
    QCOMPARE(result, code);
    // A refused export must leave no file behind, and a successful one must have made it.
    QCOMPARE(QFile::exists(target), code == 0);
    // The service refuses a path at which a file exists.
    if (code == 0)
        QCOMPARE(service()->exportToLocal(classes, target, true), int(Service::InvalidArgument));
}

void TestPackages::restoreKeepBits_data()
{
    // The flags are a sum of bits: 1 keeps the teacher, 2 the existing classes, 4 the existing
    // students. So 6 keeps classes and students but replaces the teacher. The other columns are
    // what must be found after the restore.
    QTest::addColumn<int>("flags");
    QTest::addColumn<QString>("teacher");
    QTest::addColumn<QString>("mathDescription");
    QTest::addColumn<int>("mathMembers");
    QTest::addColumn<QString>("s1Name");
    // The three members are the database's own one and the package's two active ones: replacing a
    // class adds members but removes none.
    QTest::newRow("replace everything") << 0 << "Ana" << "About Math" << 3 << "Zoe";
    QTest::newRow("keep the teacher") << 1 << "Kept" << "About Math" << 3 << "Zoe";
    // A kept class gets no members from the package, so its own one remains alone. s1 is still
    // replaced, because the student bit is not set.
    QTest::newRow("keep existing classes") << 2 << "Ana" << "Changed" << 1 << "Zoe";
    QTest::newRow("keep existing students") << 4 << "Ana" << "About Math" << 3 << "Changed";
    QTest::newRow("keep classes and students") << 6 << "Ana" << "Changed" << 1 << "Changed";
    QTest::newRow("keep everything") << 7 << "Kept" << "Changed" << 1 << "Changed";
}

// The package is loaded before the database is rebuilt with conflicting content. Every conflict
// differs from the package in letter case as well, so the test also shows that subjects and
// student IDs are matched without regard to case.
void TestPackages::restoreKeepBits()
{
    QFETCH(int, flags);
    QFETCH(QString, teacher);
    QFETCH(QString, mathDescription);
    QFETCH(int, mathMembers);
    QFETCH(QString, s1Name);
    const QString package = exportFixture(QStringLiteral("keep.zvq"));
    QVERIFY(QFile::exists(package));
    QCOMPARE(service()->loadBackupPackageFromLocal(package), 0);

    // The database now: another teacher; Math with another description and
    // one member of its own; s1 (as "S1") with another name.
    resetDatabase();
    KiruVisionTeacher kept;
    kept.firstName = QStringLiteral("Kept");
    kept.photoPath = writeImage(path(QStringLiteral("kept.png")), qRgb(1, 2, 3));
    service()->writeTeacherInfo(kept);
    KiruVisionClass math = schoolClass(QStringLiteral("MATH"));
    math.description = QStringLiteral("Changed");
    service()->createClass(math);
    KiruVisionStudent own = student(QStringLiteral("own"), QStringLiteral("Own"));
    service()->createStudent(own);
    service()->joinClass(own, math);
    KiruVisionStudent s1 = student(QStringLiteral("S1"), QStringLiteral("Changed"));
    service()->createStudent(s1);
    // The teacher is read back because the stored photo path is needed here, not the path of the
    // picture that was handed in.
    KiruVisionTeacher current;
    service()->teacherInfo(current);
    const QString keptPhoto = current.photoPath;

    QCOMPARE(service()->restoreFromBackup(Service::RestoreReplacementFlags(flags)), 0);

    service()->teacherInfo(current);
    QCOMPARE(current.firstName, teacher);
    // The teacher's former photo is gone unless the profile was kept.
    QCOMPARE(QFile::exists(keptPhoto), bool(flags & 1));
    QList<KiruVisionClass> classes = activeClasses();
    KiruVisionClass stored;
    // The subject may be "MATH" or "Math" depending on the flags, so the search ignores letter
    // case. If nothing matches, "stored" stays empty and the checks below fail.
    for (const KiruVisionClass& c : classes) {
        if (c.subject.compare(QLatin1String("math"), Qt::CaseInsensitive) == 0)
            stored = c;
    }
    QCOMPARE(stored.description, mathDescription);
    // A replaced class also takes over the package's spelling of the subject; a kept one retains
    // its own.
    QCOMPARE(stored.subject, (flags & 2) ? QStringLiteral("MATH") : QStringLiteral("Math"));
    QList<KiruVisionStudent> members;
    QList<KiruVisionStudent> inactiveMembers;
    service()->queryStudents(stored, members, true, KiruVisionStudent::FirstNameAscending);
    service()->queryStudents(stored, inactiveMembers, false, KiruVisionStudent::FirstNameAscending);
    // Active and inactive members are added up, so a member that came back inactive would be
    // counted too.
    QCOMPARE(members.size() + inactiveMembers.size(), mathMembers);
    QList<KiruVisionStudent> all;
    service()->queryStudents(all, true, KiruVisionStudent::FirstNameAscending);
    // s1 and S1 are the same student, so the restore must neither add a second row nor lose the
    // first.
    int s1Count = 0;
    for (const KiruVisionStudent& s : std::as_const(all)) {
        if (s.studentId.compare(QLatin1String("s1"), Qt::CaseInsensitive) == 0) {
            ++s1Count;
            QCOMPARE(s.firstName, s1Name);
        }
    }
    QCOMPARE(s1Count, 1);
    // Inactive package students come back inactive, in no class.
    QList<KiruVisionStudent> inactive;
    service()->queryStudents(inactive, false, KiruVisionStudent::FirstNameAscending);
    QCOMPARE(inactive.size(), 1);
    QCOMPARE(inactive.first().studentId, QStringLiteral("s4"));
    // The notes of the package's active memberships come with their classes.
    QCOMPARE(snapshot(false, true).filter(QStringLiteral("StudentNote|Math|")).size(), (flags & 2) ? 0 : 2);
    // Art is not in the database before the restore, so no flag protects it and its three notes
    // arrive in every row.
    QCOMPARE(snapshot(false, true).filter(QStringLiteral("StudentNote|Art|")).size(), 3);
}

// A students package has the same tables as a whole one, but classes, memberships and notes are
// empty and the teacher is left out.
void TestPackages::studentsPackage()
{
    seedFixture(m_images);
    const QString target = path(QStringLiteral("students.zvqx"));
    QFile::remove(target);
    QCOMPARE(service()->exportStudentsToLocal(activeClasses(), target, true), 0);
    const QString unpacked = path(QStringLiteral("students-unpacked"));
    // The option "o" overwrites without asking, so unzip cannot stop at a prompt if the folder
    // exists.
    tool(QStringLiteral("unzip"), {QStringLiteral("-qo"), target, QStringLiteral("-d"), unpacked});
    const QString db = unpacked + QStringLiteral("/visionBackup.db");
    // One query gives all five facts on one line: no classes, no memberships, six students, no
    // notes, and 1 because the teacher's first name is NULL.
    QCOMPARE(tool(QStringLiteral("sqlite3"),
                  {db, QStringLiteral("SELECT (SELECT count(*) FROM Class) || '|' || (SELECT count(*) FROM ClassStudent)"
                                      " || '|' || (SELECT count(*) FROM Student) || '|' || "
                                      "(SELECT count(*) FROM StudentNote) || '|' || (SELECT teacherFirstName IS NULL FROM Profile)")}),
             QStringList{QStringLiteral("0|0|6|0|1")});

    // Restored with any flags only students change.
    const QStringList teacherAndClasses = snapshot().filter(QRegularExpression(QStringLiteral("^[TC]\\|")));
    QCOMPARE(service()->loadBackupPackageFromLocal(target), 0);
    // The students are deleted directly, so those found afterwards must come from the package. Of
    // its six, five are active.
    QSqlQuery(QSqlDatabase::database()).exec(QStringLiteral("DELETE FROM Student"));
    QCOMPARE(service()->restoreFromBackup({}), 0);
    QCOMPARE(snapshot().filter(QRegularExpression(QStringLiteral("^[TC]\\|"))), teacherAndClasses);
    QList<KiruVisionStudent> all;
    service()->queryStudents(all, true, KiruVisionStudent::FirstNameAscending);
    QCOMPARE(all.size(), 5);
}

void TestPackages::restoreChosenStudents()
{
    const QString package = exportFixture(QStringLiteral("chosen.zvq"));
    QCOMPARE(service()->loadBackupPackageFromLocal(package), 0);
    resetDatabase();
    // The ID differs in letter case from the package's s2. If the two were not matched, three
    // students would be found below instead of two.
    KiruVisionStudent existing = student(QStringLiteral("S2"), QStringLiteral("Other"));
    service()->createStudent(existing);

    // Not in the package: skipped, 0.
    QCOMPARE(service()->restoreStudentsFromBackup({student(QStringLiteral("nobody"), {})}), 0);
    // The package's record is taken, not the chosen one; an existing
    // student is overwritten and still answers 0.
    KiruVisionStudent chosen = student(QStringLiteral("s1"), QStringLiteral("Ignored"));
    QCOMPARE(service()->restoreStudentsFromBackup({chosen, student(QStringLiteral("s2"), {})}), 0);
    QList<KiruVisionStudent> all;
    service()->queryStudents(all, true, KiruVisionStudent::FirstNameAscending);
    QCOMPARE(all.size(), 2);
    // The list is sorted by first name: Ben is s2, which was "Other" before, and Zoe is s1, whose
    // chosen name "Ignored" was not used.
    QCOMPARE(all.at(0).firstName, QStringLiteral("Ben"));
    QCOMPARE(all.at(1).firstName, QStringLiteral("Zoe"));
    QVERIFY(!all.at(1).photoPath.isEmpty());
    // No memberships come with them.
    QCOMPARE(snapshot().filter(QStringLiteral("M|")).size(), 0);

    // Without a package: NotFound.
    QCOMPARE(service()->loadBackupPackageFromLocal(path(QStringLiteral("missing.zvq"))), int(Service::NotFound));
}

namespace {

// The rows of a package that a restore has to match up with the class
// database: student IDs differing in letter case only, an empty and a
// missing ID, inactive members, first names that tie, a membership listed
// twice, memberships stored out of student order, notes that repeat exactly,
// notes without time or text, and evaluations. Everything follows from the
// indexes, so the same SQL gives the same package every time.
QString restorePackageSql()
{
    // Deleting from sqlite_sequence makes the automatic row ids start at 1 again, so the notes
    // inserted below get the same ids each time.
    QStringList sql = {QStringLiteral("DELETE FROM Class; DELETE FROM Student; DELETE FROM ClassStudent; "
                                      "DELETE FROM StudentNote; DELETE FROM StudentEvaluation; "
                                      "DELETE FROM sqlite_sequence;")};
    const QStringList subjects = {QStringLiteral("Math"), QStringLiteral("Art"), QStringLiteral("Music"),
                                  QStringLiteral("Old")};
    // The first round gives the row (1, 'Math', 'About Math', 2, 1, 1, ''). The fourth class, Old,
    // is the inactive one.
    for (int c = 0; c < subjects.size(); ++c)
        sql << QStringLiteral("INSERT INTO Class (cid, subject, description, grade, icon, isActive, password) "
                              "VALUES (%1, '%2', 'About %2', %3, 1, %4, '');")
                   .arg(c + 1)
                   .arg(subjects.at(c))
                   .arg(c + 2)
                   .arg(c == 3 ? 0 : 1);
    const QStringList firstNames = {QStringLiteral("Ana"), QStringLiteral("Ben"), QStringLiteral("Cleo")};
    constexpr int Students = 18;
    for (int i = 1; i <= Students; ++i) {
        // The quotes are part of the text, so that the ID can also be the bare word NULL. Student
        // 3 gets 's03', 6 and 12 get 'S06' and 'S12'; 17 has an empty ID and 18 a missing one.
        QString id = QStringLiteral("'s%1'").arg(i, 2, 10, QLatin1Char('0'));
        if (i % 6 == 0)
            id = id.toUpper();
        if (i == 17)
            id = QStringLiteral("''");
        if (i == 18)
            id = QStringLiteral("NULL");
        // The first name follows from i % 3, so each of the three names is shared by six students
        // and sorting by name alone leaves ties. Students 5 and 14 are inactive.
        sql << QStringLiteral("INSERT INTO Student (sid, firstName, lastName, studentId, photoPath, isActive) "
                              "VALUES (%1, '%2', 'Last %1', %3, '', %4);")
                   .arg(i)
                   .arg(firstNames.at(i % 3))
                   .arg(id)
                   .arg(i == 5 || i == 14 ? 0 : 1);
    }
    // Memberships in an order unrelated to the students' row ids.
    QList<QPair<int, int>> memberships;
    for (int step = 0; step < Students; ++step) {
        // 7 and 18 have no common factor, so the 18 steps reach every student once, in the order
        // 1, 8, 15, 4, 11, 18, 7 and so on.
        const int i = 1 + (step * 7) % Students;
        memberships << qMakePair(1 + i % 3, i);
        // Students 4, 8, 12 and 16 are also in the inactive class Old.
        if (i % 4 == 0)
            memberships << qMakePair(4, i);
        // Students 5, 10 and 15 get a second class, which is never their first: student 5 is in
        // class 3 and then in class 1.
        if (i % 5 == 0)
            memberships << qMakePair(1 + (i + 1) % 3, i);
        // This repeats the pair from the top of the loop, so students 7 and 9 are listed twice in
        // the same class. Altogether there are 18 + 4 + 3 + 2 = 27 memberships.
        if (i == 7 || i == 9)
            memberships << qMakePair(1 + i % 3, i);
    }
    for (int m = 0; m < memberships.size(); ++m)
        sql << QStringLiteral("INSERT INTO ClassStudent (csid, cid, sid) VALUES (%1, %2, %3);")
                   .arg(m + 1)
                   .arg(memberships.at(m).first)
                   .arg(memberships.at(m).second);
    // Notes newest membership first, so their row ids run against the memberships'.
    for (int m = memberships.size(); m >= 1; --m) {
        const auto [cid, sid] = memberships.at(m - 1);
        // The time and the text come as finished SQL, quotes included, so that NULL can be passed
        // for either.
        auto note = [&](const char* table, const QString& dateTime, const QString& text) {
            sql << QStringLiteral("INSERT INTO %1 (csid, dateTime, note) VALUES (%2, %3, %4);")
                       .arg(QLatin1String(table))
                       .arg(m)
                       .arg(dateTime, text);
        };
        // The day turns with the student, so time order and insertion order differ: student 1 gets
        // the 2nd, the 3rd and then the 1st of March.
        for (int n = 0; n < 3; ++n)
            note("StudentNote", QStringLiteral("'2024-03-0%1 09:00:00.000'").arg(1 + (sid + n) % 3),
                 QStringLiteral("'Note %1 on %2 in %3'").arg(n).arg(sid).arg(cid));
        // Same time and text as the note with n = 0 above, so these memberships hold one note
        // twice.
        if (m % 3 == 0)
            note("StudentNote", QStringLiteral("'2024-03-0%1 09:00:00.000'").arg(1 + sid % 3),
                 QStringLiteral("'Note 0 on %1 in %2'").arg(sid).arg(cid));
        if (m % 4 == 0)
            note("StudentNote", QStringLiteral("NULL"), QStringLiteral("'Undated'"));
        if (m % 5 == 0) {
            note("StudentNote", QStringLiteral("'2024-05-01 10:00:00.000'"), QStringLiteral("NULL"));
            note("StudentNote", QStringLiteral("'2024-05-01 10:00:00.000'"), QStringLiteral("NULL"));
        }
        // For even student numbers both evaluations have the same time; for odd ones the second is
        // a day later.
        for (int n = 0; n < 2; ++n)
            note("StudentEvaluation", QStringLiteral("'2024-04-0%1 10:00:00.000'").arg(1 + (sid * n) % 2),
                 QStringLiteral("'Evaluation %1 of %2 in %3'").arg(n).arg(sid).arg(cid));
    }
    return sql.join(QLatin1Char('\n'));
}

// The class database before the restore: Math in other letters with one
// member whose note the package repeats, a student of the package under
// another name and in other letters, and what the package does not hold.
void seedRestoreTarget()
{
    QSqlQuery query(QSqlDatabase::database());
    // The ids follow from the order of the inserts: MATH is class 1 and Drama 2, Zed is student 1
    // and Xia 3. The first note repeats one of the package exactly: student 3 is in class 1 + 3 %
    // 3 = 1, and its note 0 is dated 1 March.
    const QStringList statements = {
        QStringLiteral("DELETE FROM sqlite_sequence"),
        QStringLiteral("INSERT INTO Class (subject, description) VALUES ('MATH', 'Changed')"),
        QStringLiteral("INSERT INTO Class (subject, description) VALUES ('Drama', 'Kept')"),
        QStringLiteral("INSERT INTO Student (firstName, lastName, studentId) VALUES ('Zed', 'Here', 's03')"),
        QStringLiteral("INSERT INTO Student (firstName, lastName, studentId) VALUES ('Yan', 'Here', 's12')"),
        QStringLiteral("INSERT INTO Student (firstName, lastName, studentId) VALUES ('Xia', 'Here', 's30')"),
        QStringLiteral("INSERT INTO ClassStudent (cid, sid) VALUES (1, 1)"),
        QStringLiteral("INSERT INTO ClassStudent (cid, sid) VALUES (2, 3)"),
        QStringLiteral("INSERT INTO StudentNote (csid, dateTime, note) VALUES (1, '2024-03-01 09:00:00.000', "
                       "'Note 0 on 3 in 1')"),
        QStringLiteral("INSERT INTO StudentNote (csid, dateTime, note) VALUES (1, '2024-06-01 09:00:00.000', "
                       "'Already here')"),
        QStringLiteral("INSERT INTO StudentEvaluation (csid, dateTime, note) VALUES (2, '2024-06-01 09:00:00.000', "
                       "'Drama only')"),
    };
    // Later statements rely on the ids of earlier ones, so the first failure ends the list.
    for (const QString& statement : statements)
        QVERIFY2(query.exec(statement), qPrintable(statement));
}

// Every row of the class database with its row id, in row-id order, and
// the tables' sequences.
QStringList rowsWithIds()
{
    QStringList lines;
    QSqlQuery query(QSqlDatabase::database());
    // NULL gets its own mark, because toString() would turn it into the same empty text as an
    // empty ID, and the package holds both.
    auto text = [&query](int column) {
        const QVariant value = query.value(column);
        return value.isNull() ? QStringLiteral("<null>") : value.toString();
    };
    // The number beside each statement is its count of columns and has to change together with the
    // SELECT list.
    const QList<QPair<QString, int>> tables = {
        {QStringLiteral("SELECT cid, subject, description, grade, icon, isActive, password FROM Class ORDER BY cid"), 7},
        {QStringLiteral("SELECT sid, studentId, firstName, lastName, photoPath, isActive FROM Student ORDER BY sid"), 6},
        {QStringLiteral("SELECT csid, cid, sid FROM ClassStudent ORDER BY csid"), 3},
        {QStringLiteral("SELECT snid, csid, dateTime, note FROM StudentNote ORDER BY snid"), 4},
        {QStringLiteral("SELECT seid, csid, dateTime, note FROM StudentEvaluation ORDER BY seid"), 4},
        {QStringLiteral("SELECT name, seq FROM sqlite_sequence ORDER BY name"), 2},
    };
    for (const auto& [statement, columns] : tables) {
        if (!query.exec(statement)) {
            // A failed query becomes a line of its own, so it shows up as a difference from the
            // expected rows.
            lines << QStringLiteral("failed: ") + statement;
            continue;
        }
        // The table's name is cut out of the statement: what follows " FROM " is "Class ORDER BY
        // cid", and its first word is "Class".
        const QString table = statement.section(QStringLiteral(" FROM "), 1).section(QLatin1Char(' '), 0, 0);
        while (query.next()) {
            QStringList fields = {table};
            for (int i = 0; i < columns; ++i)
                fields << text(i);
            lines << fields.join(QLatin1Char('|'));
        }
    }
    return lines;
}

} // namespace

void TestPackages::restoreRowsAsBefore_data()
{
    // The number is passed to the restore and also picks the file with the expected rows, so a new
    // row here needs a new file.
    QTest::addColumn<int>("flags");
    QTest::newRow("replace everything") << 0;
    QTest::newRow("keep existing classes") << 2;
}

// The rows a restore leaves, row ids included, are those of the restore that
// matched memberships and notes one row at a time (fixtures/restore-rows-*).
void TestPackages::restoreRowsAsBefore()
{
    QFETCH(int, flags);
    // Exporting the fixture first gives a database with the right tables; its rows are then
    // swapped for the crafted ones.
    const QString sound = exportFixture(QStringLiteral("rows-sound.zvq"));
    QVERIFY(QFile::exists(sound));
    const QString unpacked = path(QStringLiteral("rows-unpacked"));
    // The second data row finds the folder of the first. Unzip without "o" would ask before
    // overwriting, so the folder is removed.
    QDir(unpacked).removeRecursively();
    tool(QStringLiteral("unzip"), {QStringLiteral("-q"), sound, QStringLiteral("visionBackup.db"), QStringLiteral("-d"),
                                   unpacked});
    const QString database = unpacked + QStringLiteral("/visionBackup.db");
    // The start value is a failure, so the 0 checked below has to come from the tool.
    int code = -1;
    tool(QStringLiteral("sqlite3"), {database, restorePackageSql()}, &code);
    QCOMPARE(code, 0);
    const QString package = path(QStringLiteral("rows.zvq"));
    // The crafted students have empty photo paths, so the database alone makes a complete package.
    QVERIFY(ZipFixture::write(package, {ZipFixture::file("visionBackup.db", fileBytes(database))}));
    QCOMPARE(service()->loadBackupPackageFromLocal(package), 0);

    resetDatabase();
    seedRestoreTarget();
    QCOMPARE(service()->restoreFromBackup(Service::RestoreReplacementFlags(flags)), 0);
    const QStringList rows = rowsWithIds();

    QFile expected(QStringLiteral(FIXTURES_DIR "/restore-rows-%1.expected").arg(flags));
    QVERIFY2(expected.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(expected.fileName()));
    const QStringList wanted = QString::fromUtf8(expected.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Comparing line by line makes a failure name the first row that differs. The sizes are
    // compared afterwards, so that a missing or surplus row at the end is found too.
    for (int i = 0; i < qMin(rows.size(), wanted.size()); ++i)
        QCOMPARE(rows.at(i), wanted.at(i));
    QCOMPARE(rows.size(), wanted.size());
}

void TestPackages::comparisons()
{
    const QString package = exportFixture(QStringLiteral("compare.zvq"));
    QCOMPARE(service()->loadBackupPackageFromLocal(package), 0);
    // This is the starting point: each later check changes one thing and sees which comparison
    // notices.
    QVERIFY(service()->equalToBackupStudents());

    // One more current class: classes still equal, students not (the
    // package lacks that class).
    KiruVisionClass extra = schoolClass(QStringLiteral("Extra"));
    service()->createClass(extra);
    QVERIFY(service()->equalToBackupClasses());
    QVERIFY(!service()->equalToBackupStudents());
    // Taking the class away must make the students equal again, which shows that nothing else
    // caused the difference.
    service()->deleteClass(extra);
    QVERIFY(service()->equalToBackupStudents());

    // A current member the package lacks does not count; a changed one does.
    KiruVisionStudent newcomer = student(QStringLiteral("new"), QStringLiteral("New"));
    service()->createStudent(newcomer);
    service()->joinClass(newcomer, schoolClass(QStringLiteral("Art")));
    QVERIFY(service()->equalToBackupStudents());
    QList<KiruVisionStudent> all;
    service()->queryStudents(all, true, KiruVisionStudent::FirstNameAscending);
    KiruVisionStudent zoe;
    for (const KiruVisionStudent& s : all)
        if (s.studentId == QLatin1String("s1"))
            zoe = s;
    // The phone number alone changes, so the comparison has to look beyond ID and name.
    zoe.phone = QStringLiteral("other");
    service()->writeStudent(zoe);
    QVERIFY(!service()->equalToBackupStudents());

    // A class changed in its password: classes differ; the teacher by name.
    KiruVisionClass math = schoolClass(QStringLiteral("math"), true, QStringLiteral("other"));
    service()->writeClass(math);
    QVERIFY(!service()->equalToBackupClasses());
    KiruVisionTeacher teacher;
    service()->teacherInfo(teacher);
    teacher.firstName = QStringLiteral("ANA"); // letter case does not count
    QCOMPARE(service()->equalToBackupTeachers(), true);

    // Subjects that differ in letter case count as the same class and give 0; A against B gives
    // -1.
    QCOMPARE(ClassPackageOperations::compareClasses(schoolClass(QStringLiteral("A")), schoolClass(QStringLiteral("a"))), 0);
    QCOMPARE(ClassPackageOperations::compareClasses(schoolClass(QStringLiteral("A")), schoolClass(QStringLiteral("B"))), -1);
}

void TestPackages::singleClass()
{
    seedFixture(m_images);
    // The stored record is looked up because the export and the later comparison of ids need its
    // cid.
    KiruVisionClass math;
    for (const KiruVisionClass& c : activeClasses())
        if (c.subject == QLatin1String("Math"))
            math = c;
    // The folder "class" is not made here; the export has to create it.
    const QString target = path(QStringLiteral("class/math.zvqs"));
    QFile::remove(target);
    QCOMPARE(service()->exportClass(math, target), 0);
    // "photos/" and the photo's name; the inactive member is left out.
    const QStringList entries = tool(QStringLiteral("unzip"), {QStringLiteral("-Z1"), target});
    // The three entries are the photos of the two active members and the database, which comes
    // last.
    QCOMPARE(entries.size(), 3);
    QVERIFY(entries.at(0).startsWith(QLatin1String("photos/")));
    QCOMPARE(entries.last(), QStringLiteral("visionTemp.db"));

    // An existing file is replaced by the new package only.
    QFile old(target);
    // The three bytes stand in for an earlier export. Unlike exportToLocal(), exportClass()
    // accepts an existing target.
    QVERIFY(old.open(QIODevice::WriteOnly | QIODevice::Truncate));
    old.write("old");
    old.close();
    QCOMPARE(service()->exportClass(math, target), 0);
    QCOMPARE(tool(QStringLiteral("unzip"), {QStringLiteral("-Z1"), target}).size(), 3);

    // Import under another subject: rename the class, import, compare.
    KiruVisionClass renamed = math;
    // The rename frees the subject "Math", as an import refuses a subject that exists. It works on
    // a copy, so "math" keeps the old values for the comparison below.
    QCOMPARE(service()->changeClassSubject(renamed, QStringLiteral("Algebra")), 0);
    KiruVisionStudent ben;
    QList<KiruVisionStudent> all;
    service()->queryStudents(all, true, KiruVisionStudent::FirstNameAscending);
    for (const KiruVisionStudent& s : all)
        if (s.studentId == QLatin1String("s2"))
            ben = s;
    // The package still says "Ben", so the name "Kept" after the import shows that the current
    // student was not overwritten.
    ben.firstName = QStringLiteral("Kept");
    service()->writeStudent(ben);
    KiruVisionClass imported;
    const int before = all.size();
    QCOMPARE(service()->importClass(target, imported), 0);
    QCOMPARE(imported.subject, QStringLiteral("Math"));
    QCOMPARE(imported.password, QStringLiteral("pass1"));
    // The import must create a class of its own and not reuse the renamed one, which still has the
    // old cid.
    QVERIFY(imported.cid != math.cid && imported.cid != 0);
    QList<KiruVisionStudent> members;
    service()->queryStudents(imported, members, true, KiruVisionStudent::FirstNameAscending);
    QCOMPARE(members.size(), 2);
    // Existing students are joined, never changed or duplicated.
    all.clear();
    service()->queryStudents(all, true, KiruVisionStudent::FirstNameAscending);
    QCOMPARE(all.size(), before);
    // The members are sorted by first name, so "Kept" comes first.
    QCOMPARE(members.at(0).firstName, QStringLiteral("Kept"));

    // The same package again: the subject exists.
    KiruVisionClass again;
    QCOMPARE(service()->importClass(target, again), int(Service::ClassExists));
    // A refused import leaves the caller's class as it was, with the cid 0 it started with.
    QCOMPARE(again.cid, 0u);

    // Into an empty database the photos come with the students.
    resetDatabase();
    QCOMPARE(service()->importClass(target, imported), 0);
    members.clear();
    service()->queryStudents(imported, members, true, KiruVisionStudent::FirstNameAscending);
    QCOMPARE(members.size(), 2);
    for (const KiruVisionStudent& m : std::as_const(members))
        QVERIFY2(isDatabasePhoto(m.photoPath), qPrintable(m.photoPath));
}

void TestPackages::singleClassRefusals_data()
{
    // "what" names the file and chooses its content in singleClassRefusals(); "missing" has no
    // branch there, so no file is made.
    QTest::addColumn<QString>("what");
    QTest::addColumn<int>("code");
    QTest::newRow("no such file") << "missing" << int(Service::PackageMissing);
    QTest::newRow("not an archive") << "text" << int(Service::QueryFailed);
    QTest::newRow("no database") << "nodb" << int(Service::PackageInvalid);
    QTest::newRow("an inactive class") << "inactive" << int(Service::PackageInvalid);
    QTest::newRow("a whole package renamed") << "whole" << int(Service::PackageInvalid);
    QTest::newRow("an entry outside photos") << "stray" << int(Service::PackageInvalid);
    // A name that climbs out of its folder is refused while the archive is read, hence
    // QueryFailed; the stray entry above has a plain name that just does not belong.
    QTest::newRow("a parent component") << "parent" << int(Service::QueryFailed);
}

void TestPackages::singleClassRefusals()
{
    QFETCH(QString, what);
    QFETCH(int, code);
    seedFixture(m_images);
    const QString target = path(what + QStringLiteral(".zvqs"));
    QFile::remove(target);
    if (what == QLatin1String("text")) {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a zip");
    } else if (what == QLatin1String("nodb")) {
        QVERIFY(ZipFixture::write(target, {ZipFixture::file("photos/a.png", "x")}));
    } else if (what == QLatin1String("inactive")) {
        QList<KiruVisionClass> inactive;
        service()->queryAvailableClasses(inactive, false, KiruVisionClass::CidAscending);
        // An inactive class can be exported, and the refusal comes with the import.
        QCOMPARE(service()->exportClass(inactive.first(), target), 0);
    } else if (what == QLatin1String("whole")) {
        // exportToLocal() insists on its own ending, so the package is written as "w.zvq" and
        // renamed afterwards.
        QCOMPARE(service()->exportToLocal(activeClasses(), path(QStringLiteral("w.zvq")), true), 0);
        QFile::rename(path(QStringLiteral("w.zvq")), target);
    } else if (what == QLatin1String("stray")) {
        QVERIFY(ZipFixture::write(target, {ZipFixture::file("visionTemp.db", "x"), ZipFixture::file("run.sh", "x")}));
    } else if (what == QLatin1String("parent")) {
        // The name begins with the permitted "photos/", then goes up two levels and would land one
        // level above the folder it is unpacked to.
        QVERIFY(ZipFixture::write(target, {ZipFixture::file("photos/../../x.png", "x")}));
    }
    // Taken after the branches and right before the import, so any difference comes from the
    // import.
    const QStringList before = snapshot(false, true);
    KiruVisionClass imported;
    QCOMPARE(service()->importClass(target, imported), code);
    QCOMPARE(snapshot(false, true), before);
    QVERIFY(!QFileInfo::exists(ClassPackages::workFolder() + QStringLiteral("x.png")));
}

void TestPackages::loadKeepsEarlierPackage()
{
    const QString package = exportFixture(QStringLiteral("first.zvq"));
    QCOMPARE(service()->loadBackupPackageFromLocal(package), 0);
    // Another ending, or a file that is not there: the package stays.
    QCOMPARE(service()->loadBackupPackageFromLocal(path(QStringLiteral("x.zvqs"))), int(Service::NotFound));
    // The content is a good package, so the ending in capitals is the one reason to refuse it.
    QFile::copy(package, path(QStringLiteral("copy.ZVQ")));
    QCOMPARE(service()->loadBackupPackageFromLocal(path(QStringLiteral("copy.ZVQ"))), int(Service::InvalidArgument));
    QVERIFY(service()->backupExists());
    // The same package twice gives the same loaded state.
    QCOMPARE(service()->loadBackupPackageFromLocal(package), 0);
    QList<KiruVisionStudent> listed;
    QCOMPARE(service()->queryStudentsFromBackup(listed, true, KiruVisionStudent::FirstNameAscending), 0);
    // Five and not ten: the second load replaces the loaded package and does not add to it.
    QCOMPARE(listed.size(), 5);
}

void TestPackages::zipHelpers()
{
    // The helpers are called directly here and not through the service, so the test holds the lock
    // itself until it ends.
    QMutexLocker locker(&VisionDatabaseManager::mutex);
    const QString archive = path(QStringLiteral("helpers.zip"));
    const QString empty = path(QStringLiteral("empty.bin"));
    // An entry carries its file's modification time (not 1980-00-00).
    const QDateTime lastChanged(QDate(2023, 9, 4), QTime(8, 15, 30));
    {
        QFile file(empty);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // QFile can set a time just while the file is open. The seconds are even because zip
        // archives classically store times in steps of two seconds.
        QVERIFY(file.setFileTime(lastChanged, QFileDevice::FileModificationTime));
    }
    {
        KiruZip::Writer zip;
        QCOMPARE(zip.open(archive), 0);
        QCOMPARE(_writeFiletoZip(zip, empty, QStringLiteral("empty.bin")), 0);
        // An empty entry name and a missing source file both give -1. Neither adds an entry or
        // spoils the archive: it closes with 0, and the listing below shows one name.
        QCOMPARE(_writeFiletoZip(zip, empty, QString()), -1);
        QCOMPARE(_writeFiletoZip(zip, path(QStringLiteral("nothing")), QStringLiteral("x")), -1);
        QCOMPARE(zip.close(), 0);
    }
    QCOMPARE(tool(QStringLiteral("unzip"), {QStringLiteral("-Z1"), archive}), QStringList{QStringLiteral("empty.bin")});
    {
        KiruZip::Reader dated;
        KiruZip::EntryInfo info;
        QCOMPARE(dated.open(archive), 0);
        // open() already stands on the first entry, so its details can be read without a further
        // step.
        QCOMPARE(dated.currentInfo(info), 0);
        QCOMPARE(info.modified, lastChanged);
    }

    // Folder entries make nothing; sub-folders are made; a file there is
    // replaced; a wrong CRC is written out and stops the rest.
    ZipFixture::Entry crc = ZipFixture::file("b/crc.txt", "checked");
    crc.badCrc = true;
    const QString mixed = path(QStringLiteral("mixed.zip"));
    QVERIFY(ZipFixture::write(mixed, {ZipFixture::file("dir/", ""), ZipFixture::file("a/b/c.txt", "new"), crc,
                                      ZipFixture::file("later.txt", "never")}));
    const QString target = path(QStringLiteral("out/"));
    QDir().mkpath(target + QStringLiteral("a/b"));
    QFile existing(target + QStringLiteral("a/b/c.txt"));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    // The old text is longer than "new", so a file overwritten without being cut first would keep
    // its tail and fail the comparison.
    existing.write("old and longer");
    existing.close();
    KiruZip::Reader reader;
    QCOMPARE(reader.open(mixed), 0);
    // The result must be checked by the caller: the file with the wrong checksum is on the disk by
    // then, and the entries after it are missing.
    QCOMPARE(_extractFromZipToFolder(reader, target), KiruZip::Reader::CrcError);
    QVERIFY(!QFileInfo::exists(target + QStringLiteral("dir")));
    QCOMPARE(fileBytes(target + QStringLiteral("a/b/c.txt")), QByteArray("new"));
    QCOMPARE(fileBytes(target + QStringLiteral("b/crc.txt")), QByteArray("checked"));
    QVERIFY(!QFileInfo::exists(target + QStringLiteral("later.txt")));

    // _checkExportPath makes the folder and leaves a file there alone.
    const QString deep = path(QStringLiteral("x/y/z.zvqs"));
    QCOMPARE(_checkExportPath(deep), 0);
    QVERIFY(QFileInfo(path(QStringLiteral("x/y"))).isDir());
}

void TestPackages::deleteDirNeverFollowsLinks()
{
    const QString outside = path(QStringLiteral("outside"));
    QDir().mkpath(outside);
    QFile keep(outside + QStringLiteral("/keep.txt"));
    QVERIFY(keep.open(QIODevice::WriteOnly));
    keep.close();
    const QString tree = path(QStringLiteral("tree"));
    // Hidden folders and files are used because a listing without them would find the tree empty
    // and then fail to remove it.
    QDir().mkpath(tree + QStringLiteral("/.hidden/deeper"));
    QFile(tree + QStringLiteral("/.hidden/deeper/.dot")).open(QIODevice::WriteOnly);
    // The link inside the tree points to a folder next to it. Deleting the tree has to remove the
    // link itself and leave the target's content alone.
    QFile::link(outside, tree + QStringLiteral("/link"));
    QVERIFY(_deleteDir(tree));
    QVERIFY(!QFileInfo::exists(tree));
    QVERIFY(QFileInfo::exists(outside + QStringLiteral("/keep.txt")));
    // A folder that is not there counts as deleted, so the answer is true. An empty path is
    // refused, which matters because QDir takes an empty path for the current folder.
    QVERIFY(_deleteDir(path(QStringLiteral("never-there"))));
    QVERIFY(!_deleteDir(QString()));
}

QTEST_MAIN(TestPackages)
#include "tst_packages.moc"
