// Students, photos, notes, evaluations and the teacher profile through the
// class-database service, on the real file and photo folder.

#include "ClassDBTestSupport.h"
#include "KiruVisionClassDBManager.h"
#include "KiruVisionClassDBManagerIntf.h"
#include "LogSystem.h"
#include "MemoryLogger.h"
#include "PhotoStore.h"
#include "VisionDatabaseManager.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <random>
#include <sys/resource.h>

using namespace ClassDBTest;
using Service = KiruVisionClassDBManagerIntf;

namespace {

// Holds both quote characters and a statement separator, so a text pasted into SQL instead of
// being bound would break the statement. The tests use it as a new id, a note and a teacher's
// first name and expect it back unchanged.
const QString Hostile = QStringLiteral("a'b\"; DROP TABLE Class;--");

// A file that cannot be opened reads as an empty array. Comparing a copy with m_png therefore
// fails when the copy is missing, since initTestCase() made sure that the source was written.
QByteArray bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Counts plain files, sorted by name, so a result can be compared with an exact list. A folder
// that does not exist gives an empty list, which is the state init() leaves behind.
QStringList photoFiles()
{
    return QDir(classPhotoFolder()).entryList(QDir::Files, QDir::Name);
}

// The crop is set even when no photo is given, so that a test can see the service reset it to
// zero. The first name is built from the id: "s1" gives "First s1".
KiruVisionStudent makeStudent(const QString& id, const QString& photo = QString())
{
    KiruVisionStudent student;
    student.studentId = id;
    student.firstName = QStringLiteral("First ") + id;
    student.lastName = QStringLiteral("Last");
    student.photoPath = photo;
    student.cropX = 4;
    student.cropY = 5;
    student.cropWidth = 20;
    student.cropHeight = 30;
    return student;
}

// Sets the subject alone and leaves cid at its default, so a call that takes such a record has to
// find the class by its subject.
KiruVisionClass makeClass(const QString& subject)
{
    KiruVisionClass cls;
    cls.subject = subject;
    return cls;
}

} // namespace

// Qt Test runs init() and cleanup() around each test and each data row, so the tests do not depend
// on their order. The service, the log and the source pictures live for the whole run.
class TestClassDBStudents : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void createStudentCopiesThePhoto();
    void photoNames_data();
    void photoNames();
    void collisionsGetCounters();
    void writeStudentReplacesThePhoto();
    void failedWriteKeepsThePhotos();
    void deleteStudentRemovesWhatHangsOnIt();
    void changeStudentId();
    void notesRoundTrip();
    void notesAndEvaluationsNeedTheirMembership();
    void evaluationPeriods();
    void teacherProfile();
    void teacherPhoto();
    void fullPhotoFolderKeepsEverything_data();
    void fullPhotoFolderKeepsEverything();
    void teacherProfileRows();

private:
    Service* m_service = nullptr;
    // The log system gets the address of this member, and init() clears it, so a test that counts
    // log lines sees just its own.
    MemoryLogger m_log;
    // Source pictures live here, apart from the service's photo folder. Whatever turns up in that
    // folder during a test is therefore a copy made by the service.
    QTemporaryDir m_pictures;
    QString m_png;
    QString m_otherPng;

    // Answers the full path, or an empty string when the picture could not be saved; callers check
    // for that before they use the path.
    QString image(const QString& name, const QColor& color)
    {
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(color);
        const QString path = m_pictures.filePath(name);
        // A file left under the same name goes first, so that a failed save cannot pass off an old
        // picture as the new one.
        QFile::remove(path);
        // The format comes from the caller: the name may carry no suffix.
        return picture.save(path, "PNG") ? path : QString();
    }
    // Asks the worker directly instead of the service and drops the result code. An id that is not
    // found leaves the default record with sid 0, which member() takes as "not stored yet".
    KiruVisionStudent stored(const QString& id)
    {
        KiruVisionStudent student;
        KiruVisionClassDBManager::classDBManager()->worker()->getStudentById(id, student, QSqlDatabase());
        return student;
    }
    // Works like stored(), with cid 0 as the sign that no class has this subject.
    KiruVisionClass storedClass(const QString& subject)
    {
        KiruVisionClass cls;
        KiruVisionClassDBManager::classDBManager()->worker()->getClassBySubject(subject, cls, QSqlDatabase::database());
        return cls;
    }
    // A stored class and a stored student who is its member.
    void member(const QString& subject, const QString& id)
    {
        // Class and student are created just when their lookup finds nothing, so calls can share a
        // record: member("A", "s1") followed by member("B", "s1") gives one student with two
        // memberships. Calling it twice with the same pair would join twice.
        KiruVisionClass cls = makeClass(subject);
        if (storedClass(subject).cid == 0)
            QCOMPARE(m_service->createClass(cls), 0);
        KiruVisionStudent student = makeStudent(id);
        if (stored(id).sid == 0)
            QCOMPARE(m_service->createStudent(student), 0);
        QCOMPARE(m_service->joinClass(student, cls), 0);
    }
};

void TestClassDBStudents::initTestCase()
{
    // The logger is in place before the service is acquired, so that lines written while the
    // service starts go to m_log too.
    LogSystem::getSysLogSystem()->setLogger(&m_log);
    LogSystem::getSysLogSystem()->setLogLevel(7);
    LogSystem::getSysLogSystem()->startLog();
    m_service = acquireClassDBManager();
    QVERIFY(m_pictures.isValid());
    // Two colours give two files with different bytes, which lets bytes() tell which of the
    // pictures a copy was made from.
    m_png = image("portrait.png", Qt::red);
    m_otherPng = image("other.png", Qt::blue);
    QVERIFY(!m_png.isEmpty() && !m_otherPng.isEmpty());
}

void TestClassDBStudents::init()
{
    emptyTables();
    QSqlQuery(QSqlDatabase::database()).exec("DELETE FROM Profile");
    // One row with just the version set is the normal state of the profile. teacherProfile() takes
    // this row away to test an empty table, and teacherProfileRows() adds a second one.
    QSqlQuery(QSqlDatabase::database()).exec("INSERT INTO Profile (version) VALUES (101)");
    // The whole folder goes, not just its files, so the first copy in a test also has to work
    // without an existing folder.
    QDir(classPhotoFolder()).removeRecursively();
    m_log.clear();
}

void TestClassDBStudents::cleanup()
{
    // Qt Test calls cleanup() after a failed test as well, so the fixed time set by photoNames()
    // or collisionsGetCounters() cannot reach the next test.
    setPhotoClock({});
}

void TestClassDBStudents::createStudentCopiesThePhoto()
{
    KiruVisionStudent student = makeStudent("s1", m_png);
    // A value other than 1 is set on purpose: the service replaces it, and both the record handed
    // in and the stored row must show 1 afterwards.
    student.deviceId = 9;
    QCOMPARE(m_service->createStudent(student), 0);
    const QFileInfo copy(student.photoPath);
    // The service writes the path of its copy back into the caller's record, so photoPath no
    // longer names the source picture here.
    QCOMPARE(copy.absolutePath() + "/", classPhotoFolder());
    // The 17 digits are year, month, day, hour, minute, second and milliseconds without
    // separators. The clock runs freely in this test, so just the shape can be checked;
    // photoNames() checks the digits.
    QVERIFY2(QRegularExpression("^\\d{17}\\.png$").match(copy.fileName()).hasMatch(), qPrintable(copy.fileName()));
    // The file is copied as it is. Decoding the picture and saving it again could change the bytes
    // even if it looked the same.
    QCOMPARE(bytes(student.photoPath), bytes(m_png));
    QCOMPARE(student.deviceId, 1u);
    const KiruVisionStudent read = stored("s1");
    QCOMPARE(read.photoPath, student.photoPath);
    QCOMPARE(read.cropWidth, 20u);
    QCOMPARE(read.deviceId, 1u);
    QCOMPARE(student.sid, 0u); // the new sid is read back, not handed out
    QVERIFY(read.sid > 0);

    // A missing photo: empty path, zero crop, one log line.
    KiruVisionStudent without = makeStudent("s2", m_pictures.filePath("gone.png"));
    // A photo that cannot be copied does not stop the creation: the student is stored, just
    // without a picture.
    QCOMPARE(m_service->createStudent(without), 0);
    QCOMPARE(without.photoPath, QString());
    QCOMPARE(without.cropX, 0);
    QCOMPARE(without.cropHeight, 0u);
    QCOMPARE(stored("s2").cropWidth, 0u);
    QCOMPARE(m_log.lines().filter("Copy photo failed").size(), 1);

    // A case variant of an existing id is refused and copies nothing.
    KiruVisionStudent variant = makeStudent("S1", m_png);
    // The refusal must leave no file behind. The one photo counted next belongs to "s1", and the
    // two rows are "s1" and "s2".
    QCOMPARE(m_service->createStudent(variant), Service::StudentExists);
    QCOMPARE(photoFiles().size(), 1);
    QCOMPARE(countRows("Student"), 2);
}

// An empty expected name stands for a refused source, and photoNames() picks its checks by that.
void TestClassDBStudents::photoNames_data()
{
    QTest::addColumn<QString>("sourceName");
    QTest::addColumn<QString>("expected");
    QTest::newRow("lower-case suffix") << "a.png" << "20260304050607089.png";
    QTest::newRow("upper-case suffix kept") << "b.PNG" << "20260304050607089.PNG";
    QTest::newRow("no suffix") << "portrait" << "20260304050607089";
    // The dot belongs to the folder, so it must not be taken for the start of a suffix; otherwise
    // "d/portrait" would end up in the file name.
    QTest::newRow("dotted folder, no suffix") << "dir.d/portrait" << "20260304050607089";
    // The suffix "p ng" is dropped as a whole instead of being shortened or repaired, so the copy
    // carries the bare time stamp.
    QTest::newRow("suffix with a blank") << "c.p ng" << "20260304050607089";
    QTest::newRow("not an image") << "notes.txt" << "";
    QTest::newRow("a folder") << "folder.png" << "";
}

void TestClassDBStudents::photoNames()
{
    QFETCH(QString, sourceName);
    QFETCH(QString, expected);
    // A fixed time makes the name predictable. Each part is padded with zeros: 4 March 2026,
    // 05:06:07 and 89 ms give 20260304050607089.
    setPhotoClock([] { return QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7, 89)); });
    QString source = m_pictures.filePath(sourceName);
    // Needed for "dir.d/portrait", whose folder does not exist yet. For the other names the folder
    // is there already and the call changes nothing.
    QDir().mkpath(QFileInfo(source).absolutePath());
    if (sourceName == "notes.txt") {
        QFile file(source);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a picture");
    } else if (sourceName == "folder.png") {
        // A directory with an image suffix exists and looks right by its name, so the copy has to
        // notice that it is not a file.
        QVERIFY(QDir().mkpath(source));
    } else {
        QVERIFY(!image(sourceName, Qt::green).isEmpty());
    }
    const QStringList dataBefore = QDir(VisionDatabaseManager::classManagementFolder()).entryList(QDir::AllEntries);
    // Calls the copy function directly, without a student or a row, so the naming rules are tested
    // apart from the database.
    const QString copy = _copyPhotoToDatabase(source, QRect(1, 2, 3, 4));
    if (expected.isEmpty()) {
        QCOMPARE(copy, QString());
        QVERIFY(photoFiles().isEmpty());
    } else {
        QCOMPARE(copy, classPhotoFolder() + expected);
        QCOMPARE(photoFiles(), QStringList{expected});
        QCOMPARE(bytes(copy), bytes(source));
    }
    // Nothing is written beside the photo folder.
    QStringList dataAfter = QDir(VisionDatabaseManager::classManagementFolder()).entryList(QDir::AllEntries);
    // init() removed the photo folder before the first listing was taken, so "photos" can appear
    // in the second one alone and has to be taken out before the two are compared.
    dataAfter.removeAll("photos");
    QCOMPARE(dataAfter, dataBefore);
}

void TestClassDBStudents::collisionsGetCounters()
{
    setPhotoClock([] { return QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7, 89)); });
    const QString stamp = "20260304050607089";
    QStringList copies;
    for (int i = 0; i < 3; ++i)
        copies << QFileInfo(_copyPhotoToDatabase(m_png, QRect())).fileName();
    // A counter is added to the name tried last, so counters pile up. The second copy finds the
    // stamp taken and adds "-1"; the third finds both names taken and adds "-2" to the second,
    // which gives "-1-2".
    QCOMPARE(copies, (QStringList{stamp + ".png", stamp + "-1.png", stamp + "-1-2.png"}));
    const QString bare = m_pictures.filePath("bare");
    QVERIFY(QFile::copy(m_png, bare));
    // Names are compared with their suffix. Three files with this stamp exist, but all end in
    // ".png", so the bare stamp is still free and needs no counter.
    QCOMPARE(QFileInfo(_copyPhotoToDatabase(bare, QRect())).fileName(), stamp);
    QCOMPARE(QFileInfo(_copyPhotoToDatabase(bare, QRect())).fileName(), stamp + "-1");
    // Three copies with a suffix and two without: no copy has overwritten another.
    QCOMPARE(photoFiles().size(), 5);
}

void TestClassDBStudents::writeStudentReplacesThePhoto()
{
    KiruVisionStudent student = makeStudent("s1", m_png);
    QCOMPARE(m_service->createStudent(student), 0);
    const QString first = student.photoPath;

    // The same path: nothing copied, nothing removed, crop kept.
    student.cropX = 7;
    // The path already names the service's own copy. Copying it again and removing the former file
    // would be needless work and would change the stored path.
    QCOMPARE(m_service->writeStudent(student), 0);
    QCOMPARE(student.photoPath, first);
    QCOMPARE(photoFiles().size(), 1);
    QCOMPARE(stored("s1").cropX, 7);

    // A new picture: a new copy, the former one removed.
    student.photoPath = m_otherPng;
    QCOMPARE(m_service->writeStudent(student), 0);
    // The new copy must not take over the old name: the former file has to stay until the row
    // names the new one, as failedWriteKeepsThePhotos() shows.
    QVERIFY(student.photoPath != first);
    QVERIFY(!QFile::exists(first));
    QCOMPARE(bytes(student.photoPath), bytes(m_otherPng));
    QCOMPARE(photoFiles().size(), 1);
    QCOMPARE(stored("s1").photoPath, student.photoPath);

    // The identifier's case can change; the row is found without case.
    student.studentId = "S1";
    QCOMPARE(m_service->writeStudent(student), 0);
    // The lookup with "s1" finds the row whose id is now spelled "S1". changeStudentId() refuses
    // such a change of case, while writeStudent() allows it.
    QCOMPARE(stored("s1").studentId, "S1");

    // No picture: the copy goes, the crop is zero.
    const QString second = student.photoPath;
    student.photoPath.clear();
    QCOMPARE(m_service->writeStudent(student), 0);
    QVERIFY(!QFile::exists(second));
    // The crop is reset in both places: cropX is read from the stored row, cropHeight from the
    // record that was handed in.
    QCOMPARE(stored("s1").cropX, 0);
    QCOMPARE(student.cropHeight, 0u);
    QVERIFY(photoFiles().isEmpty());

    KiruVisionStudent nobody = makeStudent("nobody");
    QCOMPARE(m_service->writeStudent(nobody), Service::NotFound);
}

void TestClassDBStudents::failedWriteKeepsThePhotos()
{
    KiruVisionStudent student = makeStudent("s1", m_png);
    QCOMPARE(m_service->createStudent(student), 0);
    const QString first = student.photoPath;
    // The trigger makes SQLite abort an update of a Student row while reads still work. The write
    // therefore fails at the database, and the row can be inspected afterwards.
    QVERIFY(QSqlQuery(QSqlDatabase::database())
                .exec("CREATE TRIGGER injected_failure BEFORE UPDATE ON Student BEGIN SELECT RAISE(ABORT, 'no'); END"));
    student.photoPath = m_otherPng;
    QCOMPARE(m_service->writeStudent(student), Service::QueryFailed);
    // The row still names the first copy, which is still there; the copy
    // made for the failed write is gone.
    QCOMPARE(stored("s1").photoPath, first);
    QVERIFY(QFile::exists(first));
    // One exact name proves both halves: the first copy is still there and the copy of the blue
    // picture left no file.
    QCOMPARE(photoFiles(), QStringList{QFileInfo(first).fileName()});
}

void TestClassDBStudents::deleteStudentRemovesWhatHangsOnIt()
{
    // Three memberships in all: "s1" in A and B, "s2" in A. Deleting "s1" must end two of them and
    // leave the third.
    member("A", "s1");
    member("B", "s1");
    member("A", "s2");
    const KiruVisionStudent s1 = stored("s1");
    const KiruVisionStudent s2 = stored("s2");
    for (const char* subject : {"A", "B"}) {
        KiruVisionNote note;
        KiruVisionEvaluation evaluation;
        // After this loop and the note for "s2" there are three notes and two evaluations. Two
        // notes and both evaluations belong to "s1", so one note and no evaluation may remain.
        QCOMPARE(m_service->createNote(storedClass(subject), s1, note), 0);
        QCOMPARE(m_service->createEvaluation(storedClass(subject), s1, evaluation), 0);
    }
    KiruVisionNote kept;
    QCOMPARE(m_service->createNote(storedClass("A"), s2, kept), 0);

    // A stored path outside the photo folder names a file that is not ours.
    const QString outside = image("outside.png", Qt::yellow);
    // Written with plain SQL because the service would copy the picture into its folder and store
    // the path of the copy.
    QSqlQuery query(QSqlDatabase::database());
    query.prepare("UPDATE Student SET photoPath = ? WHERE studentId = 's1'");
    query.addBindValue(outside);
    QVERIFY(query.exec());

    // The record spells the id in another case and carries no photo path. The service has to find
    // the row without regard to case, and the outside path can come from that row alone.
    KiruVisionStudent victim = makeStudent("S1");
    QCOMPARE(m_service->deleteStudent(victim), 0);
    QVERIFY(QFile::exists(outside));
    QCOMPARE(countRows("Student"), 1);
    QCOMPARE(countRows("ClassStudent"), 1);
    QCOMPARE(countRows("StudentNote"), 1);
    QCOMPARE(countRows("StudentEvaluation"), 0);
    // A second deletion reports that there is no such student, so callers can tell it from a
    // success.
    QCOMPARE(m_service->deleteStudent(victim), Service::NotFound);

    // A photo inside the folder goes with its student.
    KiruVisionStudent withPhoto = makeStudent("s3", m_png);
    QCOMPARE(m_service->createStudent(withPhoto), 0);
    QCOMPARE(m_service->deleteStudent(withPhoto), 0);
    QVERIFY(photoFiles().isEmpty());
}

void TestClassDBStudents::changeStudentId()
{
    member("A", "ABC");
    KiruVisionStudent other = makeStudent("other");
    QCOMPARE(m_service->createStudent(other), 0);
    const unsigned int sid = stored("ABC").sid;
    KiruVisionStudent record = makeStudent("ABC");
    // The new id differs from the student's own one in case alone, and it still counts as taken.
    QCOMPARE(m_service->changeStudentId(record, "abc"), Service::StudentExists);
    QCOMPARE(m_service->changeStudentId(record, "OTHER"), Service::StudentExists);
    KiruVisionStudent missing = makeStudent("missing");
    QCOMPARE(m_service->changeStudentId(missing, "new"), Service::NotFound);
    // The record names the student in another case: the student found is renamed.
    record.studentId = "abc";
    QCOMPARE(m_service->changeStudentId(record, Hostile), 0);
    // The caller's record keeps the old id. Code that goes on using it must set the new id itself.
    QCOMPARE(record.studentId, "abc");
    // The same sid shows that the row was renamed in place, not deleted and created again.
    // Memberships survive such a change, which the last lines of this test confirm.
    QCOMPARE(stored(Hostile).sid, sid);
    KiruVisionClass a = makeClass("A");
    QVERIFY(m_service->isStudentInClass(a, Hostile));
}

void TestClassDBStudents::notesRoundTrip()
{
    member("A", "s1");
    const KiruVisionClass a = storedClass("A");
    const KiruVisionStudent s1 = stored("s1");
    KiruVisionNote older;
    older.note = Hostile;
    older.dateTime = QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5, 678));
    KiruVisionNote newer;
    newer.note = QString::fromUtf8("Zweite Notiz ✓");
    // The two notes are one millisecond apart, so a store or a sort that dropped the milliseconds
    // would lose their order.
    newer.dateTime = older.dateTime.addMSecs(1);
    QCOMPARE(m_service->createNote(a, s1, older), 0);
    QCOMPARE(m_service->createNote(a, s1, newer), 0);
    // createNote() fills in the note's own id and that of its membership. writeNote() and
    // deleteNote() find the row by these, so a record has to keep both.
    QVERIFY(older.snid > 0 && older.csid > 0);

    QList<KiruVisionNote> notes;
    QCOMPARE(m_service->queryNotes(a, s1, notes), 0);
    QCOMPARE(notes.size(), 2);
    // The newest note comes first, although it was created last.
    QCOMPARE(notes[0].snid, newer.snid);
    QCOMPARE(notes[1].note, Hostile);
    QCOMPARE(notes[1].dateTime, older.dateTime);
    QCOMPARE(notes[1].dateTime.time().msec(), 678);
    QCOMPARE(notes[1].csid, older.csid);
    // Reads the database file by its path, so the check does not rest on the service's own date
    // conversion. The padded fields, from year down to milliseconds, make the order of the texts
    // the order of the times.
    QCOMPARE(sqlite3(VisionDatabaseManager::databasePath(), "SELECT dateTime FROM StudentNote ORDER BY snid"),
             (QStringList{"2026-01-02-03-04-05-678", "2026-01-02-03-04-05-679"}));

    // Only the text changes; a record of another membership changes nothing.
    older.note = "Changed";
    // A new time is set to show that writeNote() ignores it. The old time is still there below,
    // and the note therefore keeps its place at index 1.
    older.dateTime = QDateTime::currentDateTime();
    QCOMPARE(m_service->writeNote(older), 0);
    KiruVisionNote wrong = newer;
    // The note id is right and the membership id is not. Both have to match, otherwise a mixed-up
    // record could change another student's note.
    wrong.csid += 1000;
    wrong.note = "Never";
    QCOMPARE(m_service->writeNote(wrong), Service::NotFound);
    QCOMPARE(m_service->deleteNote(wrong), Service::NotFound);
    notes.clear();
    QCOMPARE(m_service->queryNotes(a, s1, notes), 0);
    QCOMPARE(notes[1].note, "Changed");
    QCOMPARE(notes[1].dateTime.time().msec(), 678);
    QCOMPARE(notes[0].note, newer.note);

    QCOMPARE(m_service->deleteNote(older), 0);
    QCOMPARE(m_service->writeNote(older), Service::NotFound);
    QCOMPARE(m_service->deleteNote(older), Service::NotFound);
    QCOMPARE(countRows("StudentNote"), 1);

    // Evaluations follow the same rules as notes: creation fills in the ids, and a rewrite or
    // deletion goes by them.
    KiruVisionEvaluation evaluation;
    evaluation.note = "Good";
    QCOMPARE(m_service->createEvaluation(a, s1, evaluation), 0);
    evaluation.note = "Better";
    QCOMPARE(m_service->writeEvaluation(evaluation), 0);
    QList<KiruVisionEvaluation> evaluations;
    QCOMPARE(m_service->queryEvaluations(a, s1, evaluations), 0);
    QCOMPARE(evaluations.size(), 1);
    QCOMPARE(evaluations[0].note, "Better");
    QCOMPARE(evaluations[0].seid, evaluation.seid);
    QCOMPARE(m_service->deleteEvaluation(evaluation), 0);
    QCOMPARE(m_service->writeEvaluation(evaluation), Service::NotFound);
}

void TestClassDBStudents::notesAndEvaluationsNeedTheirMembership()
{
    member("A", "s1");
    KiruVisionClass b = makeClass("B");
    // Class B exists and so does the student; what is lacking is the link between them. The
    // NotFound answers below are therefore about the membership.
    QCOMPARE(m_service->createClass(b), 0);
    const KiruVisionStudent s1 = stored("s1");
    KiruVisionNote note;
    QCOMPARE(m_service->createNote(b, s1, note), Service::NotFound);
    KiruVisionEvaluation evaluation;
    QCOMPARE(m_service->createEvaluation(b, s1, evaluation), Service::NotFound);
    QList<KiruVisionNote> notes;
    QCOMPARE(m_service->queryNotes(b, s1, notes), Service::NotFound);
    // A failed creation hands out no id, so the caller's record does not look stored.
    QCOMPARE(note.snid, 0u);
    // Counts cannot be negative, so a sum of zero means that both tables are empty.
    QCOMPARE(countRows("StudentNote") + countRows("StudentEvaluation"), 0);
}

void TestClassDBStudents::evaluationPeriods()
{
    member("A", "s1");
    const KiruVisionClass a = storedClass("A");
    const KiruVisionStudent s1 = stored("s1");
    const QDate day(2026, 5, 11);
    // Five times around the limits: the last millisecond of 10 May, then 00:00, 01:00 and
    // 23:59:59.999 on 11 May, and 00:00 on 12 May. A query for 11 May must return the three in the
    // middle.
    const QDateTime stamps[] = {day.startOfDay().addMSecs(-1), day.startOfDay(), day.startOfDay().addSecs(3600),
                                day.endOfDay(), day.endOfDay().addMSecs(1)};
    for (const QDateTime& stamp : stamps) {
        KiruVisionEvaluation evaluation;
        evaluation.dateTime = stamp;
        evaluation.note = stamp.toString(Qt::ISODateWithMs);
        QCOMPARE(m_service->createEvaluation(a, s1, evaluation), 0);
    }
    QList<KiruVisionEvaluation> list;
    QCOMPARE(m_service->queryEvaluations(a, s1, day.startOfDay(), day.endOfDay(), list), 0);
    QCOMPARE(list.size(), 3);
    QCOMPARE(list.first().dateTime, day.endOfDay()); // newest first, both ends included
    QCOMPARE(list.last().dateTime, day.startOfDay());
    list.clear();
    // Equal ends are a valid period and hold the one evaluation made at that instant. Swapped ends
    // are refused as an argument error, not answered with an empty success.
    QCOMPARE(m_service->queryEvaluations(a, s1, day.startOfDay(), day.startOfDay(), list), 0);
    QCOMPARE(list.size(), 1);
    list.clear();
    QCOMPARE(m_service->queryEvaluations(a, s1, day.endOfDay(), day.startOfDay(), list), Service::InvalidArgument);
    QVERIFY(list.isEmpty());
}

void TestClassDBStudents::teacherProfile()
{
    QSqlQuery(QSqlDatabase::database()).exec("DELETE FROM Profile");
    // A write on an empty table creates the row.
    KiruVisionTeacher teacher;
    teacher.firstName = Hostile;
    teacher.email = "t@example.org";
    teacher.cropX = 9;
    QCOMPARE(m_service->writeTeacherInfo(teacher), 0);
    // Unlike writeStudent(), this call leaves the caller's crop alone. The value 9 stays in the
    // record, while the stored profile gets zero because there is no photo.
    QCOMPARE(teacher.cropX, 9);
    KiruVisionTeacher read;
    QCOMPARE(m_service->teacherInfo(read), 0);
    QCOMPARE(read.firstName, Hostile);
    // The last name was never set, so reading puts a placeholder in its place.
    QCOMPARE(read.lastName, "Name");
    QCOMPARE(read.email, "t@example.org");
    QCOMPARE(read.cropX, 0); // no photo, no crop
    QCOMPARE(sqlite3(VisionDatabaseManager::databasePath(), "SELECT version, quote(teacherLastName) FROM Profile"),
             QStringList{"101|NULL"}); // the placeholder is never stored

    // An empty table read: the row is made and the placeholders come back.
    QSqlQuery(QSqlDatabase::database()).exec("DELETE FROM Profile");
    read = KiruVisionTeacher();
    // A left-over value shows that a read replaces the fields of the record it is given instead of
    // filling just the empty ones.
    read.email = "old";
    QCOMPARE(m_service->teacherInfo(read), 0);
    QCOMPARE(read.firstName, "Teacher");
    QCOMPARE(read.lastName, "Name");
    QCOMPARE(read.email, QString());
    QCOMPARE(countRows("Profile"), 1);

    // The connection forms: a closed connection is read through the worker's
    // own, never written.
    VisionDatabaseManager* worker = KiruVisionClassDBManager::classDBManager()->worker();
    QSqlDatabase closed = QSqlDatabase::addDatabase("QSQLITE", "ClosedForTest");
    QCOMPARE(worker->teacherInfo(read, closed), 0);
    QCOMPARE(worker->writeTeacherInfo(teacher, closed), Service::QueryFailed);
    // The handle has to be let go first: Qt warns about a connection still in use if
    // removeDatabase() is called while a copy of it exists.
    closed = QSqlDatabase();
    QSqlDatabase::removeDatabase("ClosedForTest");
}

void TestClassDBStudents::teacherPhoto()
{
    KiruVisionTeacher teacher;
    teacher.firstName = "Tea";
    teacher.photoPath = m_png;
    teacher.cropWidth = 10;
    QCOMPARE(m_service->writeTeacherInfo(teacher), 0);
    KiruVisionTeacher read;
    QCOMPARE(m_service->teacherInfo(read), 0);
    QVERIFY(isDatabasePhoto(read.photoPath));
    QCOMPARE(read.cropWidth, 10u);
    QCOMPARE(bytes(read.photoPath), bytes(m_png));
    // Saving the same photo again leaves one file, the one the profile names.
    QCOMPARE(m_service->writeTeacherInfo(read), 0);
    KiruVisionTeacher again;
    QCOMPARE(m_service->teacherInfo(again), 0);
    QCOMPARE(photoFiles(), QStringList{QFileInfo(again.photoPath).fileName()});
    QCOMPARE(bytes(again.photoPath), bytes(m_png));
    // A photo that is gone: empty path, zero crop, the old copy removed.
    teacher.photoPath = m_pictures.filePath("gone.png");
    QCOMPARE(m_service->writeTeacherInfo(teacher), 0);
    QCOMPARE(m_service->teacherInfo(read), 0);
    QCOMPARE(read.photoPath, QString());
    QCOMPARE(read.cropWidth, 0u);
    QVERIFY(photoFiles().isEmpty());
}

void TestClassDBStudents::teacherProfileRows()
{
    QSqlQuery query(QSqlDatabase::database());
    QVERIFY(query.exec("INSERT INTO Profile (version, teacherFirstName) VALUES (101, 'Second')"));
    KiruVisionTeacher read;
    // Two rows are reported as a bad state, yet the record is still filled, here from the row
    // inserted last. Neither row is removed, as the count shows.
    QCOMPARE(m_service->teacherInfo(read), Service::BadState);
    QCOMPARE(read.firstName, "Second");
    QCOMPARE(countRows("Profile"), 2);
}

void TestClassDBStudents::fullPhotoFolderKeepsEverything_data()
{
    QTest::addColumn<bool>("teacher");
    QTest::newRow("teacher profile saved again") << true;
    QTest::newRow("student saved with a new photo") << false;
}

void TestClassDBStudents::fullPhotoFolderKeepsEverything()
{
    QFETCH(bool, teacher);
    // A photo larger than the room left: noise does not compress.
    QImage noise(900, 900, QImage::Format_RGB32);
    // A fixed seed gives the same picture on each run, and with it the same file size.
    std::mt19937 random(7);
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, random());
    const QString big = m_pictures.filePath("big.png");
    QVERIFY(noise.save(big));
    const qint64 bigSize = QFileInfo(big).size();

    QString before;
    KiruVisionStudent student = makeStudent("S-full", m_png);
    if (teacher) {
        KiruVisionTeacher profile;
        profile.firstName = "Tea";
        profile.photoPath = m_png;
        QCOMPARE(m_service->writeTeacherInfo(profile), 0);
        // The path of the teacher's copy is read back from the profile, while createStudent()
        // hands it out in the record.
        QCOMPARE(m_service->teacherInfo(profile), 0);
        before = profile.photoPath;
    } else {
        QCOMPARE(m_service->createStudent(student), 0);
        before = student.photoPath;
    }
    QVERIFY(isDatabasePhoto(before));

    // The file-size limit stands in for a full file system: the database
    // (small) still fits, the new photo does not.
    struct rlimit saved;
    QVERIFY(getrlimit(RLIMIT_FSIZE, &saved) == 0);
    // Writing past the file-size limit raises SIGXFSZ, which ends the process by default. With the
    // signal ignored, the write fails with an error that the service can handle.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit tight = saved;
    // The limit is half the photo or four times the database, whichever is larger: 2,400,000 and
    // 100,000 bytes give 1,200,000. Just the soft limit is lowered, so it can be raised again
    // without special rights.
    tight.rlim_cur = rlim_t(std::max<qint64>(bigSize / 2, QFileInfo(VisionDatabaseManager::databasePath()).size() * 4));
    // Guards the test itself: with a database grown too large, the limit would let the photo
    // through and nothing would fail.
    QVERIFY(qint64(tight.rlim_cur) < bigSize);
    QVERIFY(setrlimit(RLIMIT_FSIZE, &tight) == 0);
    int result;
    if (teacher) {
        KiruVisionTeacher profile;
        profile.firstName = "Changed";
        profile.photoPath = big;
        result = m_service->writeTeacherInfo(profile);
    } else {
        student.photoPath = big;
        student.firstName = "Changed";
        result = m_service->writeStudent(student);
    }
    // Limit and handler are restored before the first check on the result. A failed check leaves
    // the function at once, and the lowered limit would then apply to the rest of the run.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    QCOMPARE(result, Service::QueryFailed);
    QVERIFY2(isDatabasePhoto(before), "the old photo was removed");
    QCOMPARE(bytes(before), bytes(m_png));
    // The old photo is the one file left, so no partly written copy stayed in the folder.
    QCOMPARE(photoFiles(), QStringList{QFileInfo(before).fileName()});
    if (teacher) {
        KiruVisionTeacher read;
        QCOMPARE(m_service->teacherInfo(read), 0);
        QCOMPARE(read.photoPath, before);
        // The name change was part of the same call and must be undone or never made: a failed
        // photo fails the whole save.
        QCOMPARE(read.firstName, QStringLiteral("Tea"));
    } else {
        QList<KiruVisionStudent> students;
        QCOMPARE(m_service->queryStudents(students, true, KiruVisionStudent::StudentOrderType(0)), 0);
        QCOMPARE(students.size(), 1);
        QCOMPARE(students.first().photoPath, before);
        QCOMPARE(students.first().firstName, QStringLiteral("First S-full"));
    }
}

// QImage works without a GUI application, so the tests need no display.
QTEST_GUILESS_MAIN(TestClassDBStudents)
#include "tst_classdb_students.moc"
