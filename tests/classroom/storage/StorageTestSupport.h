/*
 * Brings the class database to a known state and turns its contents into text that two runs can
 * compare. Seeding goes through the service's own calls, while resetting and reading back use SQL
 * on the default connection, so a check does not rely on the code that wrote the rows. The usual
 * order is reset, seed, act, then snapshot, since seeding does not clear what is already there.
 * The snapshot does not start the service itself, so service() must have run before it.
 */
#pragma once
// Shared by the class storage tests: a class database with classes, active
// and inactive students, memberships, notes, evaluations and photos; a view
// of its rows that does not depend on row ids or photo names; and resets.

#include "ClassStorageInstall.h"
#include "KiruVisionClassDBManagerIntf.h"
#include "PhotoStore.h"
#include "VisionDatabaseManager.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace StorageTest {

using Service = KiruVisionClassDBManagerIntf;

// Acquires the service and installs the storage on the first call, in that order. Later calls
// return the same pointer, and because the function is inline, all source files of one test
// program share it.
inline Service* service()
{
    static Service* const made = [] {
        Service* s = acquireClassDBManager();
        installClassStorage();
        return s;
    }();
    return made;
}

// A file that cannot be opened gives the same empty result as an empty file.
inline QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Stands for a photo by its content: the first 12 hex digits of its SHA-1, or "-" when the path is
// empty or the file is gone. Two copies under different names therefore compare equal.
inline QString digest(const QString& path)
{
    if (path.isEmpty() || !QFile::exists(path))
        return QStringLiteral("-");
    return QString::fromLatin1(QCryptographicHash::hash(fileBytes(path), QCryptographicHash::Sha1).toHex().left(12));
}

// A small PNG of one colour at `path`.
inline QString writeImage(const QString& path, QRgb colour, int size = 24)
{
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(colour);
    image.setPixel(0, 0, qRgb(size, 3, 7)); // makes every size's bytes differ
    image.save(path, "PNG");
    return path;
}

// Empties the class database and the photo folder; the teacher profile
// goes back to a blank one.
inline void resetDatabase()
{
    // Called for its side effect: the storage has to be set up before the default connection is
    // used.
    service();
    QSqlQuery query(QSqlDatabase::database());
    // A table name cannot be a bound SQL parameter, so it is put into the text from this fixed
    // list.
    for (const char* table : {"Class", "Student", "ClassStudent", "StudentNote", "StudentEvaluation"})
        query.exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
    // The row is blanked rather than deleted, so a Profile row that exists stays there for later
    // updates.
    query.exec(QStringLiteral("UPDATE Profile SET teacherFirstName = '', teacherLastName = '', teacherEmail = '', "
                              "teacherPhotoPath = '', cropX = 0, cropY = 0, cropWidth = 0, cropHeight = 0"));
    // Removes the folder itself as well as the files in it.
    QDir(classPhotoFolder()).removeRecursively();
}

// Derives the fields from the id, so the same arguments give the same student and different ids
// are easy to tell apart in a snapshot.
inline KiruVisionStudent student(const QString& id, const QString& first, bool active = true,
                                 const QString& photo = QString())
{
    KiruVisionStudent s;
    s.studentId = id;
    s.firstName = first;
    s.lastName = QStringLiteral("Last ") + id;
    // Follows the length of the id: "s1" gives true, "s10" gives false.
    s.gender = (id.size() % 2) == 0;
    s.phone = QStringLiteral("555-") + id;
    s.email = id + QStringLiteral("@school.example");
    // The apostrophe and the accented letters would expose SQL built without quoting, or text
    // stored in the wrong encoding.
    s.address = QStringLiteral("1, Rue d'Été");
    s.parentName = QStringLiteral("Parent ") + id;
    s.parentPhone = QStringLiteral("556-") + id;
    s.parentEmail = QStringLiteral("p.") + id + QStringLiteral("@home.example");
    s.photoPath = photo;
    // A crop rectangle is set just for students with a photo; the others keep the type's defaults.
    if (!photo.isEmpty()) {
        s.cropX = 1;
        s.cropY = 2;
        s.cropWidth = 10;
        s.cropHeight = 12;
    }
    s.isActive = active;
    return s;
}

inline KiruVisionClass schoolClass(const QString& subject, bool active = true, const QString& password = {})
{
    KiruVisionClass c;
    c.subject = subject;
    c.description = QStringLiteral("About ") + subject;
    // Depends on the length of the subject and stays within 3 to 7, with the icon within 1 to 4.
    // "Math" gets grade 3 + 4 % 5 = 7 and icon 1 + 4 % 4 = 1.
    c.grade = 3 + subject.size() % 5;
    c.icon = 1 + subject.size() % 4;
    c.isActive = active;
    c.password = password;
    return c;
}

// The fixture: Math and Art (active), Old (inactive); s1..s6 with photos
// (s4 inactive, s5 in no class, s2 in Math and Art, s6's photo file then
// removed); notes and evaluations on memberships; a teacher with a photo.
inline void seedFixture(const QString& imageFolder)
{
    // The image folder must already exist, as the pictures are saved straight into it.
    Service* db = service();
    KiruVisionTeacher teacher;
    teacher.firstName = QStringLiteral("Ana");
    teacher.lastName = QStringLiteral("Teach");
    teacher.email = QStringLiteral("ana@school.example");
    teacher.photoPath = writeImage(imageFolder + QStringLiteral("/teacher.png"), qRgb(200, 10, 10));
    teacher.cropWidth = 5;
    teacher.cropHeight = 6;
    db->writeTeacherInfo(teacher);

    QList<KiruVisionClass> classes = {schoolClass(QStringLiteral("Math"), true, QStringLiteral("pass1")),
                                      schoolClass(QStringLiteral("Art")),
                                      schoolClass(QStringLiteral("Old"), false)};
    for (KiruVisionClass& c : classes)
        db->createClass(c);
    // Id, first name, active flag, and the subjects of the classes to join.
    const QList<std::tuple<QString, QString, bool, QStringList>> students = {
        {QStringLiteral("s1"), QStringLiteral("Zoe"), true, {QStringLiteral("Math")}},
        {QStringLiteral("s2"), QStringLiteral("Ben"), true, {QStringLiteral("Math"), QStringLiteral("Art")}},
        {QStringLiteral("s3"), QStringLiteral("Cleo"), true, {QStringLiteral("Art"), QStringLiteral("Old")}},
        {QStringLiteral("s4"), QStringLiteral("Dan"), false, {QStringLiteral("Math")}},
        {QStringLiteral("s5"), QStringLiteral("Eva"), true, {}},
        {QStringLiteral("s6"), QStringLiteral("Finn"), true, {QStringLiteral("Art")}},
    };
    int colour = 1;
    for (const auto& [id, first, active, memberOf] : students) {
        // Colour and size both change with the counter, so no two photos share a digest: s1 gets a
        // 21-pixel square and s6 a 26-pixel one.
        const QString photo =
            writeImage(imageFolder + QStringLiteral("/%1.png").arg(id), qRgb(10 * colour, 20, 255 - colour), 20 + colour);
        ++colour;
        KiruVisionStudent s = student(id, first, active, photo);
        db->createStudent(s);
        // The class is passed as a newly built value without a row id from the database, so the
        // subject is what ties it to the stored class.
        for (const QString& subject : memberOf)
            db->joinClass(s, schoolClass(subject));
    }
    // Notes and evaluations, read back to get the row ids of records.
    for (const KiruVisionClass& c : classes) {
        KiruVisionClass stored;
        QList<KiruVisionClass> all;
        // The query returns either active or inactive classes, so the flag has to match the class
        // being looked up, or "Old" would not be found.
        db->queryAvailableClasses(all, c.isActive, KiruVisionClass::CidAscending);
        for (const KiruVisionClass& found : std::as_const(all)) {
            if (found.subject == c.subject)
                stored = found;
        }
        QList<KiruVisionStudent> members;
        QList<KiruVisionStudent> inactive;
        // Active and inactive members come from separate queries. Without the second one, s4 would
        // get no note in Math.
        db->queryStudents(stored, members, true, KiruVisionStudent::FirstNameAscending);
        db->queryStudents(stored, inactive, false, KiruVisionStudent::FirstNameAscending);
        members += inactive;
        for (const KiruVisionStudent& m : std::as_const(members)) {
            KiruVisionNote note;
            note.note = QStringLiteral("Note on %1 in %2").arg(m.studentId, c.subject);
            // Fixed times keep snapshots repeatable. An id of two characters gives 09:02:05.120,
            // and the milliseconds show whether a copy keeps the full precision.
            note.dateTime = QDateTime(QDate(2024, 3, 1), QTime(9, m.studentId.size(), 5, 120));
            db->createNote(stored, m, note);
            KiruVisionEvaluation evaluation;
            evaluation.note = QStringLiteral("Good in %1").arg(c.subject);
            evaluation.dateTime = QDateTime(QDate(2024, 4, 2), QTime(10, 0, 0, 1));
            db->createEvaluation(stored, m, evaluation);
        }
    }
    // s6's stored photo goes missing.
    KiruVisionStudent finn;
    QList<KiruVisionStudent> all;
    // s6 is active, so the query for active students finds it. The path comes from the database,
    // so the file removed is the one the row points to, and the row stays and shows "-" as its
    // photo.
    db->queryStudents(all, true, KiruVisionStudent::FirstNameAscending);
    for (const KiruVisionStudent& s : std::as_const(all)) {
        if (s.studentId == QLatin1String("s6"))
            QFile::remove(s.photoPath);
    }
}

// Highest class id first, so the class created last leads the list.
inline QList<KiruVisionClass> activeClasses()
{
    QList<KiruVisionClass> classes;
    service()->queryAvailableClasses(classes, true, KiruVisionClass::CidDescending);
    return classes;
}

// The rows of the class database as sorted text, without row ids and with
// photos by their bytes: teacher, classes, students, memberships (only those
// of active students when `activeMembersOnly`), notes when `withNotes`.
inline QStringList snapshot(bool activeMembersOnly = false, bool withNotes = false)
{
    QStringList lines;
    QSqlDatabase db = QSqlDatabase::database();
    QSqlQuery query(db);
    query.exec(QStringLiteral("SELECT teacherFirstName, teacherLastName, teacherEmail, teacherPhotoPath, cropX, "
                              "cropY, cropWidth, cropHeight FROM Profile"));
    while (query.next()) {
        // The photo is represented by its digest, as the stored path may differ between two
        // databases with equal content.
        lines << QStringLiteral("T|%1|%2|%3|%4|%5,%6,%7,%8")
                     .arg(query.value(0).toString(), query.value(1).toString(), query.value(2).toString(),
                          digest(query.value(3).toString()))
                     .arg(query.value(4).toInt())
                     .arg(query.value(5).toInt())
                     .arg(query.value(6).toInt())
                     .arg(query.value(7).toInt());
    }
    query.exec(QStringLiteral("SELECT subject, description, grade, icon, isActive, password FROM Class"));
    while (query.next()) {
        QStringList fields;
        // The bound must equal the number of columns selected above.
        for (int i = 0; i < 6; ++i)
            fields << query.value(i).toString();
        lines << QStringLiteral("C|") + fields.join(QLatin1Char('|'));
    }
    query.exec(QStringLiteral("SELECT firstName, lastName, gender, studentId, phone, email, address, parentName, "
                              "parentPhone, parentEmail, photoPath, cropX, cropY, cropWidth, cropHeight, isActive "
                              "FROM Student"));
    while (query.next()) {
        QStringList fields;
        // Sixteen columns are selected, and index 10 is photoPath, the one replaced by its digest.
        for (int i = 0; i < 16; ++i)
            fields << (i == 10 ? digest(query.value(i).toString()) : query.value(i).toString());
        lines << QStringLiteral("S|") + fields.join(QLatin1Char('|'));
    }
    // Names both ends by subject and student id instead of row ids. These are inner joins, so a
    // membership whose class or student row is missing gives no line.
    query.exec(QStringLiteral("SELECT Class.subject, Student.studentId, Student.isActive FROM ClassStudent "
                              "JOIN Class ON Class.cid = ClassStudent.cid JOIN Student ON Student.sid = ClassStudent.sid"));
    while (query.next()) {
        if (activeMembersOnly && query.value(2).toInt() == 0)
            continue;
        lines << QStringLiteral("M|%1|%2").arg(query.value(0).toString(), query.value(1).toString());
    }
    // The activeMembersOnly filter does not apply here: notes of inactive students are still
    // listed.
    if (withNotes) {
        for (const char* table : {"StudentNote", "StudentEvaluation"}) {
            query.exec(QStringLiteral("SELECT Class.subject, Student.studentId, t.dateTime, t.note FROM %1 t "
                                      "JOIN ClassStudent cs ON cs.csid = t.csid JOIN Class ON Class.cid = cs.cid "
                                      "JOIN Student ON Student.sid = cs.sid")
                           .arg(QLatin1String(table)));
            while (query.next()) {
                lines << QStringLiteral("%1|%2|%3|%4|%5")
                             .arg(QLatin1String(table), query.value(0).toString(), query.value(1).toString(),
                                  query.value(2).toString(), query.value(3).toString());
            }
        }
    }
    // The queries have no ORDER BY, so sorting is what makes two snapshots comparable line by
    // line.
    lines.sort();
    return lines;
}

// The output lines of a command-line tool.
inline QStringList tool(const QString& program, const QStringList& arguments, int* exitCode = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    // Blocks for at most 60 seconds. Just standard output is returned; error output is not part of
    // the result.
    process.waitForFinished(60000);
    if (exitCode)
        *exitCode = process.exitCode();
    QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'));
    // Output that ends in a newline splits into an extra empty string: "a\nb\n" becomes "a", "b"
    // and "". Blank lines between others are kept.
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace StorageTest
