// Hostile Unicode in every text field of the class database: each text goes
// in through a creation and a rewrite and comes back through the service's
// reads (Qt's and our own row reader) and, byte for byte, from the file; or
// it is refused with InvalidText and nothing changes.

#include "ClassDBTestSupport.h"
#include "KiruVisionClassDBManager.h"
#include "KiruVisionClassDBManagerIntf.h"
#include "LogSystem.h"
#include "MemoryLogger.h"
#include "VisionDatabaseManager.h"

#include <QSqlQuery>
#include <QTest>

#include <functional>
#include <string_view>

using namespace ClassDBTest;
using Service = KiruVisionClassDBManagerIntf;

namespace {

// UTF-16 code units as they are, lone surrogates included.
QString u16(std::u16string_view units)
{
    // QChar holds one UTF-16 unit, so the units can be taken over unconverted. The length is
    // passed along because a NUL inside the text would otherwise end it.
    return QString(reinterpret_cast<const QChar*>(units.data()), qsizetype(units.size()));
}

// For the subject "Base" this gives the description "About Base" and the password "pw", the values
// that allFields() expects when a text was refused. Changing one means changing the other.
KiruVisionClass makeClass(const QString& subject)
{
    KiruVisionClass cls;
    cls.subject = subject;
    cls.description = QStringLiteral("About ") + subject;
    cls.password = QStringLiteral("pw");
    cls.isActive = true;
    return cls;
}

// The id "base" gives the first name "First base"; allFields() names it and the last name as the
// values of the untouched record.
KiruVisionStudent makeStudent(const QString& id)
{
    KiruVisionStudent student;
    student.studentId = id;
    student.firstName = QStringLiteral("First ") + id;
    student.lastName = QStringLiteral("Last");
    student.isActive = true;
    return student;
}

// One text field: `create` makes a new record holding the text, `rewrite`
// puts it into the record made by setUp(); `read` answers the field of
// every record, through the service; `column` is "table.column" in the file.
struct TextField
{
    // Marks texts by which records are found, the student id and the class subject. They must be
    // unique, and they refuse a NUL that other fields accept.
    bool key = false;
    // Both functions answer the service's result code, so the test can compare them directly with
    // 0 or InvalidText.
    std::function<int(Service*, const QString&)> create;
    std::function<int(Service*, const QString&)> rewrite;
    std::function<QStringList(Service*)> read;
    QString column;
    // What read() answers when both writes were refused (the base record).
    QStringList untouched;
    // Records holding the field after both writes.
    int records = 2;
};
using Fields = QList<QPair<QString, TextField>>;

// Declared ahead because setUp() needs the stored records, and with them their row ids, before the
// definitions follow.
KiruVisionClass baseClass();
KiruVisionStudent baseStudent();

// The base records: class "Base" with its member "base", a note and an
// evaluation on that membership, the teacher profile.
void setUp(Service* s)
{
    // The order matters: a membership needs its class and its student, and a note or an evaluation
    // needs the membership, otherwise its creation is refused.
    KiruVisionClass cls = makeClass(QStringLiteral("Base"));
    KiruVisionStudent student = makeStudent(QStringLiteral("base"));
    QCOMPARE(s->createClass(cls), 0);
    QCOMPARE(s->createStudent(student), 0);
    QCOMPARE(s->joinClass(student, cls), 0);
    KiruVisionNote note;
    note.note = QStringLiteral("plain note");
    // The records are read back instead of using cls and student, because creating a student does
    // not hand out its row id.
    QCOMPARE(s->createNote(baseClass(), baseStudent(), note), 0);
    KiruVisionEvaluation evaluation;
    evaluation.note = QStringLiteral("plain evaluation");
    QCOMPARE(s->createEvaluation(baseClass(), baseStudent(), evaluation), 0);
    KiruVisionTeacher teacher;
    teacher.firstName = QStringLiteral("Tess");
    teacher.lastName = QStringLiteral("Teacher");
    teacher.email = QStringLiteral("t@example.org");
    QCOMPARE(s->writeTeacherInfo(teacher), 0);
}

// The stored base records, with their row ids (notes go by them).
KiruVisionClass baseClass()
{
    KiruVisionClass cls;
    KiruVisionClassDBManager::classDBManager()->worker()->getClassBySubject(QStringLiteral("Base"), cls,
                                                                            QSqlDatabase::database());
    return cls;
}

KiruVisionStudent baseStudent()
{
    KiruVisionStudent student;
    KiruVisionClassDBManager::classDBManager()->worker()->getStudentById(QStringLiteral("base"), student,
                                                                         QSqlDatabase());
    return student;
}

// The ascending order puts the base student first, on which the rewrite in studentField() relies.
// A failed query gives an empty list, which then fails the comparison of the values read.
QList<KiruVisionStudent> allStudents(Service* s)
{
    QList<KiruVisionStudent> list;
    s->queryStudents(list, true, KiruVisionStudent::CsidAscending);
    return list;
}

// A student text field (not the id) reached through `member`.
TextField studentField(QString KiruVisionStudent::*member, const QString& column, const QString& plain)
{
    TextField field;
    field.column = QStringLiteral("Student.") + column;
    // The member pointer is captured by value, so it outlives this function. One set of functions
    // can thus serve eight student fields that differ in nothing but the member.
    field.create = [member](Service* s, const QString& text) {
        KiruVisionStudent student = makeStudent(QStringLiteral("new"));
        student.*member = text;
        return s->createStudent(student);
    };
    field.rewrite = [member](Service* s, const QString& text) {
        // Starts from the stored record, so the rewrite changes this one field and hands back the
        // others as they were. A freshly made record would overwrite them.
        KiruVisionStudent student = allStudents(s).value(0);
        student.*member = text;
        return s->writeStudent(student);
    };
    field.read = [member](Service* s) {
        QStringList values;
        // The listing (our own row reader), then the lookup by id (Qt's).
        for (const KiruVisionStudent& listed : allStudents(s)) {
            // Each student gives two values, one for each way of reading. Base and new student
            // together give four, and a difference between the two readers shows up as a value
            // that was never written.
            values << listed.*member;
            KiruVisionStudent found;
            KiruVisionClassDBManager::classDBManager()->worker()->getStudentById(listed.studentId, found,
                                                                                 QSqlDatabase());
            values << found.*member;
        }
        return values;
    };
    // The base student alone is left when both writes were refused, and its plain value is then
    // read twice.
    field.untouched = QStringList{plain, plain};
    return field;
}

Fields allFields()
{
    Fields fields;
    TextField id;
    id.key = true;
    id.column = QStringLiteral("Student.studentId");
    id.create = [](Service* s, const QString& text) {
        KiruVisionStudent student = makeStudent(text);
        const int created = s->createStudent(student);
        // A new student joins the base class at once, because read() also checks the membership.
        // If the id was refused, its code is answered and no join is tried.
        return created != 0 ? created : s->joinClass(student, makeClass(QStringLiteral("Base")));
    };
    id.rewrite = [](Service* s, const QString& text) {
        KiruVisionStudent student = makeStudent(QStringLiteral("base"));
        // An id is rewritten through changeStudentId(), since writeStudent() uses the id to find
        // the row and allows no more than another case.
        return s->changeStudentId(student, text);
    };
    id.read = [](Service* s) {
        QStringList values;
        for (const KiruVisionStudent& listed : allStudents(s)) {
            // The exact id finds the student, and membership by it holds.
            KiruVisionStudent found;
            KiruVisionClassDBManager::classDBManager()->worker()->getStudentById(listed.studentId, found,
                                                                                 QSqlDatabase());
            KiruVisionClass base = makeClass(QStringLiteral("Base"));
            const bool member = s->isStudentInClass(base, listed.studentId);
            // A lost membership adds words to the value, so it matches none of the expected texts
            // and the test fails without a check of its own.
            values << listed.studentId << found.studentId + (member ? QString() : QStringLiteral(" (not member)"));
        }
        return values;
    };
    id.untouched = QStringList{"base", "base"};
    fields.append({"student id", id});
    fields.append({"student first name", studentField(&KiruVisionStudent::firstName, "firstName", "First base")});
    fields.append({"student last name", studentField(&KiruVisionStudent::lastName, "lastName", "Last")});
    fields.append({"student phone", studentField(&KiruVisionStudent::phone, "phone", "")});
    fields.append({"student e-mail", studentField(&KiruVisionStudent::email, "email", "")});
    fields.append({"student address", studentField(&KiruVisionStudent::address, "address", "")});
    fields.append({"parent's name", studentField(&KiruVisionStudent::parentName, "parentName", "")});
    fields.append({"parent's phone", studentField(&KiruVisionStudent::parentPhone, "parentPhone", "")});
    fields.append({"parent's e-mail", studentField(&KiruVisionStudent::parentEmail, "parentEmail", "")});

    // Builds the functions for a class field, much as studentField() does for a student, but with
    // one value per class because just the listing is read.
    const auto classField = [](QString KiruVisionClass::*member, const QString& column, const QString& plain) {
        TextField field;
        field.column = QStringLiteral("Class.") + column;
        field.create = [member](Service* s, const QString& text) {
            KiruVisionClass cls = makeClass(QStringLiteral("New"));
            cls.*member = text;
            return s->createClass(cls);
        };
        field.rewrite = [member](Service* s, const QString& text) {
            // makeClass() gives the same values as the stored base class, so writing the whole
            // record changes nothing but the chosen field.
            KiruVisionClass cls = makeClass(QStringLiteral("Base"));
            cls.*member = text;
            return s->writeClass(cls);
        };
        field.read = [member](Service* s) {
            QList<KiruVisionClass> classes;
            s->queryAvailableClasses(classes, true, KiruVisionClass::CidAscending);
            QStringList values;
            for (const KiruVisionClass& cls : std::as_const(classes))
                values << cls.*member;
            return values;
        };
        field.untouched = QStringList{plain};
        return field;
    };
    fields.append({"class description", classField(&KiruVisionClass::description, "description", "About Base")});
    fields.append({"class password", classField(&KiruVisionClass::password, "password", "pw")});
    TextField subject = classField(&KiruVisionClass::subject, "subject", "Base");
    // The subject begins as an ordinary class field and then replaces what differs for a key: how
    // it is rewritten and how it is read.
    subject.key = true;
    subject.rewrite = [](Service* s, const QString& text) {
        KiruVisionClass cls = makeClass(QStringLiteral("Base"));
        return s->changeClassSubject(cls, text);
    };
    // The plain reader is copied before subject.read is replaced. The new function needs the old
    // one, and calling subject.read from inside it would call itself.
    const auto readSubjects = subject.read;
    subject.read = [readSubjects](Service* s) {
        // Each stored subject finds its class again.
        QStringList values;
        for (const QString& stored : readSubjects(s)) {
            KiruVisionClass found;
            KiruVisionClassDBManager::classDBManager()->worker()->getClassBySubject(stored, found,
                                                                                    QSqlDatabase::database());
            // The subject comes from the record found by the lookup. If a stored subject no longer
            // found its class, an empty text would appear here and fail the test.
            values << found.subject;
        }
        return values;
    };
    fields.append({"class subject", subject});

    const auto teacherField = [](QString KiruVisionTeacher::*member, const QString& column, const QString& plain) {
        TextField field;
        field.column = QStringLiteral("Profile.") + column;
        field.create = [member](Service* s, const QString& text) {
            KiruVisionTeacher teacher;
            // The current profile is loaded first, so the write changes one field and keeps the
            // other two texts.
            s->teacherInfo(teacher);
            teacher.*member = text;
            return s->writeTeacherInfo(teacher);
        };
        // There is a single profile row, so creating and rewriting are the same step and the
        // second write replaces the first. For that reason one record is expected instead of two.
        field.rewrite = field.create;
        field.records = 1;
        field.read = [member](Service* s) {
            KiruVisionTeacher teacher;
            s->teacherInfo(teacher);
            return QStringList{teacher.*member};
        };
        field.untouched = QStringList{plain};
        return field;
    };
    fields.append({"teacher first name", teacherField(&KiruVisionTeacher::firstName, "teacherFirstName", "Tess")});
    fields.append({"teacher last name", teacherField(&KiruVisionTeacher::lastName, "teacherLastName", "Teacher")});
    fields.append({"teacher e-mail", teacherField(&KiruVisionTeacher::email, "teacherEmail", "t@example.org")});

    // Notes and evaluations share their store; both are checked.
    TextField note;
    note.column = QStringLiteral("StudentNote.note");
    note.create = [](Service* s, const QString& text) {
        KiruVisionNote made;
        made.note = text;
        return s->createNote(baseClass(), baseStudent(), made);
    };
    note.rewrite = [](Service* s, const QString& text) {
        // The list is fetched to get the note with its ids, because writeNote() finds the row by
        // them.
        QList<KiruVisionNote> notes;
        s->queryNotes(baseClass(), baseStudent(), notes);
        // The base note: the oldest, listed last.
        KiruVisionNote base = notes.value(notes.size() - 1);
        base.note = text;
        return s->writeNote(base);
    };
    note.read = [](Service* s) {
        QList<KiruVisionNote> notes;
        s->queryNotes(baseClass(), baseStudent(), notes);
        QStringList values;
        for (const KiruVisionNote& n : std::as_const(notes))
            values << n.note;
        return values;
    };
    note.untouched = QStringList{"plain note"};
    fields.append({"note", note});
    // Evaluations have calls, a record type and a table of their own, so they need a separate
    // entry although the steps are those of the notes.
    TextField evaluation;
    evaluation.column = QStringLiteral("StudentEvaluation.note");
    evaluation.create = [](Service* s, const QString& text) {
        KiruVisionEvaluation made;
        made.note = text;
        return s->createEvaluation(baseClass(), baseStudent(), made);
    };
    evaluation.rewrite = [](Service* s, const QString& text) {
        QList<KiruVisionEvaluation> list;
        s->queryEvaluations(baseClass(), baseStudent(), list);
        // The list runs from newest to oldest, so the base evaluation from setUp() is the last
        // entry. An empty list would give a default record, which names no row.
        KiruVisionEvaluation base = list.value(list.size() - 1);
        base.note = text;
        return s->writeEvaluation(base);
    };
    evaluation.read = [](Service* s) {
        QList<KiruVisionEvaluation> list;
        s->queryEvaluations(baseClass(), baseStudent(), list);
        QStringList values;
        for (const KiruVisionEvaluation& e : std::as_const(list))
            values << e.note;
        return values;
    };
    evaluation.untouched = QStringList{"plain evaluation"};
    fields.append({"evaluation", evaluation});
    return fields;
}

// The hex of every value of `column` ("table.column") in the file.
QStringList storedHex(const QString& column)
{
    const QStringList parts = column.split(QLatin1Char('.'));
    QSqlQuery query(QSqlDatabase::database());
    QStringList values;
    // The table and column names come from allFields(), not from the texts under test, so they can
    // be put into the statement: "Student.phone" becomes SELECT hex(phone) FROM Student. SQLite's
    // hex() shows the stored bytes before Qt turns them into a string.
    if (!query.exec(QStringLiteral("SELECT hex(%2) FROM %1").arg(parts[0], parts[1])))
        return {QStringLiteral("query failed")};
    while (query.next())
        values << query.value(0).toString();
    return values;
}

// RefusedInKeys covers texts whose result depends on the field: refused as an id or a subject,
// stored as anything else.
enum class Outcome { Stored, Refused, RefusedInKeys };

} // namespace

// Test data columns carry their values as QVariant, which needs these declarations for types of
// our own. They stand outside the unnamed namespace because the macro specialises a Qt template.
Q_DECLARE_METATYPE(TextField)
Q_DECLARE_METATYPE(Outcome)

class TestClassDBTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void textsStoredExactlyOrRefused_data();
    void textsStoredExactlyOrRefused();
    void loneSurrogateNeverFindsAnotherStudent();
    void leadingBomNeverFindsAnotherRecord();

private:
    Service* m_service = nullptr;
    MemoryLogger m_log;
};

void TestClassDBTexts::initTestCase()
{
    // Set before the service is acquired, so that lines from its start are caught as well. The
    // refusal check below looks for its message in this log.
    LogSystem::getSysLogSystem()->setLogger(&m_log);
    LogSystem::getSysLogSystem()->setLogLevel(7);
    LogSystem::getSysLogSystem()->startLog();
    m_service = acquireClassDBManager();
    QVERIFY(m_service);
}

void TestClassDBTexts::init()
{
    // Runs before each data row, so each combination of field and text meets just the base records
    // and the expected number of values holds.
    emptyTables();
    setUp(m_service);
}

void TestClassDBTexts::textsStoredExactlyOrRefused_data()
{
    QTest::addColumn<TextField>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Outcome>("outcome");
    // Texts with a NUL give their length, since a view made from the plain literal would end at
    // the NUL. Some literals are split after an escape because "b" and "a" are hex digits:
    // "\xFEFFb" would be read as one longer number.
    const QList<std::tuple<const char*, QString, Outcome>> texts{
        {"lone high surrogate before a letter", u16(u"\xD800lone"), Outcome::Refused},
        {"lone high surrogate at the end", u16(u"end\xDBFF"), Outcome::Refused},
        {"lone low surrogate", u16(u"\xDC00low"), Outcome::Refused},
        {"pair in reverse order", u16(u"x\xDC00\xD800y"), Outcome::Refused},
        // SQLite reads U+FFFE and U+FFFF back as U+FFFD: refused.
        {"non-characters U+FFFE, U+FFFF", u16(u"a\xFFFE\xFFFF" "b"), Outcome::Refused},
        {"non-characters U+FDD0 to U+FDEF", u16(u"\xFDD0-\xFDEF"), Outcome::Stored},
        {"plane-16 non-character", u16(u"\xDBFF\xDFFF!"), Outcome::Stored},
        {"NUL inside", u16(std::u16string_view(u"a\0b", 3)), Outcome::RefusedInKeys},
        {"NUL alone", u16(std::u16string_view(u"\0", 1)), Outcome::RefusedInKeys},
        {"4-byte characters", QStringLiteral("\U0001F600 \U00010348\U0002A6D6"), Outcome::Stored},
        {"what the merge would give", QStringLiteral("\U00010C6Cone"), Outcome::Stored},
        {"combining marks, bidi controls, BOM", u16(u"e\x0301\x202E" "abc\xFEFF"), Outcome::Stored},
        // SQLite drops a U+FEFF that begins a text bound as UTF-16: refused.
        {"leading BOM", u16(u"\xFEFF" "bomkey"), Outcome::Refused},
        {"BOM alone", u16(u"\xFEFF"), Outcome::Refused},
        {"BOM after a space", u16(u" \xFEFF" "bomkey"), Outcome::Stored},
    };
    // Combines each field with each text: 17 fields and 15 texts give 255 rows. A new field or
    // text thus needs one entry and is tested against all the others.
    for (const auto& [name, field] : allFields())
        for (const auto& [label, text, outcome] : texts)
            QTest::addRow("%s: %s", qPrintable(name), label) << field << text << outcome;
}

void TestClassDBTexts::textsStoredExactlyOrRefused()
{
    QFETCH(TextField, field);
    QFETCH(QString, text);
    QFETCH(Outcome, outcome);
    // "NUL inside" shows the difference: as a student id it counts as refused and InvalidText is
    // expected, as a phone number it counts as stored and 0 is expected.
    const bool stored = outcome == Outcome::Stored || (outcome == Outcome::RefusedInKeys && !field.key);
    const int expected = stored ? 0 : Service::InvalidText;
    // A key is unique: the rewrite gives the base record a text of its own.
    const QString rewritten = field.key ? text + QStringLiteral("~") : text;
    // Taken after setUp() and before the first write, so it holds the base record's bytes to
    // compare with after a refusal.
    const QStringList hexBefore = storedHex(field.column);

    QCOMPARE(field.create(m_service, text), expected);
    // The added "~" does not turn a refused key into a valid one: a leading BOM still leads, and a
    // high surrogate at the end is still followed by something other than its partner.
    QCOMPARE(field.rewrite(m_service, rewritten), expected);

    const QStringList read = field.read(m_service);
    if (!stored) {
        QCOMPARE(read, field.untouched);
        // Reading alone could hide a change that the decoding smooths over, so the bytes in the
        // file are compared too.
        QCOMPARE(storedHex(field.column), hexBefore);
        QVERIFY(m_log.lines().join(QLatin1Char('\n')).contains(QLatin1String("is refused")));
        return;
    }
    // Shows a text as the hex of its UTF-16 units, because an invisible or broken character would
    // make a failure message useless. The bytes appear in the machine's order: "a" reads 6100 on a
    // little-endian one.
    const auto units = [](const QString& t) {
        return QString::fromLatin1(
            QByteArray::fromRawData(reinterpret_cast<const char*>(t.utf16()), t.size() * 2).toHex());
    };
    // The number of values depends on the field: two readings of two students make four, two
    // classes make two, and the one teacher profile makes one.
    QCOMPARE(read.size(), field.untouched.size() * field.records);
    for (const QString& value : read)
        QVERIFY2(value == text || value == rewritten,
                 qPrintable(QStringLiteral("read back %1, wrote %2").arg(units(value), units(text))));
    // The loop above would also pass if one text had replaced the other everywhere; this line
    // makes sure that both came back. Outside the keys the two texts are equal.
    QVERIFY(read.contains(text) && read.contains(rewritten));
    // In the file: the UTF-8 bytes of the texts, nothing merged or replaced.
    const QStringList hex = storedHex(field.column);
    // SQLite's hex() writes capital letters, so the expected hex is turned to capitals as well.
    // For example, U+1F600 must appear as F09F9880. The rows come in no fixed order, so the list
    // is searched.
    for (const QString& t : {text, rewritten})
        QVERIFY2(hex.contains(QString::fromLatin1(t.toUtf8().toHex().toUpper())), qPrintable(hex.join(',')));
}

void TestClassDBTexts::loneSurrogateNeverFindsAnotherStudent()
{
    // "\xD800lone" would be stored as the character U+10C6C followed by
    // "one": a lookup by it must not find that student, nor "lone".
    KiruVisionStudent merged = makeStudent(QStringLiteral("\U00010C6Cone"));
    // This is the id that would be left if the lone surrogate were simply dropped, so both ways of
    // misreading the text have a student they could hit.
    KiruVisionStudent plain = makeStudent(QStringLiteral("lone"));
    QCOMPARE(m_service->createStudent(merged), 0);
    QCOMPARE(m_service->createStudent(plain), 0);
    KiruVisionClass base = makeClass(QStringLiteral("Base"));
    // Both students join the class, so that a wrong match in isStudentInClass() would answer true
    // instead of being hidden by a missing membership.
    QCOMPARE(m_service->joinClass(merged, base), 0);
    QCOMPARE(m_service->joinClass(plain, base), 0);

    const QString hostile = u16(u"\xD800lone");
    KiruVisionStudent found;
    VisionDatabaseManager* worker = KiruVisionClassDBManager::classDBManager()->worker();
    QCOMPARE(worker->getStudentById(hostile, found, QSqlDatabase()), Service::NotFound);
    QVERIFY(!m_service->isStudentInClass(base, hostile));
    KiruVisionStudent byHostile = makeStudent(hostile);
    // Deleting and renaming are the dangerous cases: a lookup that hit the wrong student would
    // destroy or rename a real record. The new id "taken" is free, so NotFound can be about the
    // old id alone.
    QCOMPARE(m_service->deleteStudent(byHostile), Service::NotFound);
    QCOMPARE(m_service->changeStudentId(byHostile, QStringLiteral("taken")), Service::NotFound);

    // The exact ids still find their own students.
    QCOMPARE(worker->getStudentById(merged.studentId, found, QSqlDatabase()), 0);
    QCOMPARE(found.studentId, merged.studentId);
    // The lookup still ignores case for ordinary ids: "LONE" finds "lone". Being strict about
    // broken text must not turn this off.
    QCOMPARE(worker->getStudentById(QStringLiteral("LONE"), found, QSqlDatabase()), 0);
    QCOMPARE(found.studentId, QStringLiteral("lone"));
    QVERIFY(m_service->isStudentInClass(base, merged.studentId));

    // A class subject with a lone surrogate finds no class either.
    KiruVisionClass byHostileSubject = makeClass(u16(u"Base\xD800"));
    QList<KiruVisionStudent> members;
    QCOMPARE(m_service->queryStudents(byHostileSubject, members, true, KiruVisionStudent::CsidAscending),
             Service::NotFound);
    QVERIFY(members.isEmpty());
}

void TestClassDBTexts::leadingBomNeverFindsAnotherRecord()
{
    // "\uFEFFbomkey" would be stored and looked up as "bomkey": it is refused
    // and finds neither the student nor the class of that name.
    KiruVisionStudent plain = makeStudent(QStringLiteral("bomkey"));
    QCOMPARE(m_service->createStudent(plain), 0);
    KiruVisionClass plainClass = makeClass(QStringLiteral("bomkey"));
    // Student and class share the name, so both kinds of lookup have something they could wrongly
    // find.
    QCOMPARE(m_service->createClass(plainClass), 0);
    const QString hostile = u16(u"\xFEFF" "bomkey");
    KiruVisionStudent byHostile = makeStudent(hostile);
    // Creating answers InvalidText, while the lookups below answer NotFound for the same text:
    // writing names the reason, searching just finds nothing.
    QCOMPARE(m_service->createStudent(byHostile), Service::InvalidText);
    KiruVisionClass hostileClass = makeClass(hostile);
    QCOMPARE(m_service->createClass(hostileClass), Service::InvalidText);

    KiruVisionStudent found;
    VisionDatabaseManager* worker = KiruVisionClassDBManager::classDBManager()->worker();
    QCOMPARE(worker->getStudentById(hostile, found, QSqlDatabase()), Service::NotFound);
    // A wrong match here would delete the real student; the lookup by the plain name further down
    // shows that the record is still there.
    QCOMPARE(m_service->deleteStudent(byHostile), Service::NotFound);
    QList<KiruVisionStudent> members;
    QCOMPARE(m_service->queryStudents(hostileClass, members, true, KiruVisionStudent::CsidAscending),
             Service::NotFound);
    QCOMPARE(worker->getStudentById(QStringLiteral("bomkey"), found, QSqlDatabase()), 0);
    // Compares a field other than the id, to make sure that the record found is the one created at
    // the start, with the first name "First bomkey".
    QCOMPARE(found.firstName, plain.firstName);
}

QTEST_GUILESS_MAIN(TestClassDBTexts)
#include "tst_classdb_texts.moc"
