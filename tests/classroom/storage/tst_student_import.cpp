// Student import: the CSV reader on fixtures with readable twins and on bad
// input, the merge through the import windows (new students, collisions,
// the replace window), the import grid, and the local storage page's
// export and import of full classes.

#include "ImportStudentDialog.h"
#include "ImportStudentIconView.h"
#include "ImportStudentIconWidget.h"
#include "ImportStudentsProfile.h"
#include "ImportStudentsReplace.h"
#include "LocalStorageSetting.h"
#include "RecordingPrompt.h"
#include "StorageSetting.h"
#include "StorageTestSupport.h"
#include "StudentImportMerge.h"
#include "StudentListReader.h"
#include "SuitePaths.h"

#include <QButtonGroup>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace StorageTest;

namespace {

// FIXTURES_DIR has to be a string literal set by the build, because it is joined to "/" by literal
// concatenation inside QStringLiteral.
QString fixture(const QString& name)
{
    return QStringLiteral(FIXTURES_DIR "/") + name;
}

// Students as "S|first|last|id|f/m" and memberships as "M|subject|id".
QStringList storedRows()
{
    QStringList rows;
    QList<KiruVisionStudent> students;
    service()->queryStudents(students, true, KiruVisionStudent::FirstNameAscending);
    for (const KiruVisionStudent& s : std::as_const(students)) {
        // replace() edits in place, so it works on a copy of the name. A line break becomes the
        // two characters \n, which keeps a student on one row and lets an expected file, read line
        // by line, describe such a name.
        QString first = s.firstName;
        rows << QStringLiteral("S|%1|%2|%3|%4")
                    .arg(first.replace(QLatin1Char('\n'), QLatin1String("\\n")), s.lastName, s.studentId,
                         s.gender ? QStringLiteral("m") : QStringLiteral("f"));
    }
    QList<KiruVisionClass> classes;
    service()->queryAvailableClasses(classes, true, KiruVisionClass::CidAscending);
    for (const KiruVisionClass& c : std::as_const(classes)) {
        // Memberships are asked for class by class: a student in two classes gives two M rows, and
        // a class without students gives none, so an empty class does not show in the result.
        QList<KiruVisionStudent> members;
        service()->queryStudents(c, members, true, KiruVisionStudent::FirstNameAscending);
        for (const KiruVisionStudent& m : std::as_const(members))
            rows << QStringLiteral("M|%1|%2").arg(c.subject, m.studentId);
    }
    // Sorting makes comparisons independent of query order. Lists compared with this result must
    // be sorted too; M rows come before S rows.
    rows.sort();
    return rows;
}

// Creates one class per subject name. Tests call this before a merge because the Class column of a
// list is matched against stored classes, and a subject without one is only reported as unmatched.
void addClasses(const QStringList& subjects)
{
    for (const QString& subject : subjects) {
        KiruVisionClass c = schoolClass(subject);
        service()->createClass(c);
    }
}

// QVERIFY returns from this helper only: if the file cannot be opened the test is marked as
// failed, but the caller runs on. The file is closed, and so flushed, when the function returns,
// so callers can read it at once.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

} // namespace

// Qt Test runs the private slots in declared order: initTestCase once, init before each test and
// again before each data row, and a slot ending in _data to supply the rows of the test it is
// named after. The tests share the database behind service(), the temporary folder and the
// recording prompt; init renews the first and the last, while the folder keeps its files.
class TestStudentImport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void csvFixtures_data();
    void csvFixtures();
    void sampleListImports();
    void badInput_data();
    void badInput();
    void separatorFromHeader_data();
    void separatorFromHeader();
    void hostileTextReadsBackVerbatim();

    void mergeNewStudentsAndCollisions();
    void yesToAllKeepsStoredContactFields();
    void packageSourceRestoresPickedStudents();
    void duplicateIdsArePickedOnce();

    void gridScrollsToTheLastRow_data();
    void gridScrollsToTheLastRow();

    void exportThenImportFullClasses();
    void exportReplacesOnlyWhenComplete();
    void pageReportsUnreadableLists();
    void importDialogAsksForASource();
    void storageChoiceAnswersItsLabels_data();
    void storageChoiceAnswersItsLabels();

private:
    // Lives as long as the test object, so files written by one test are still there for the next.
    // Tests therefore use file names of their own, or remove or overwrite a file before relying on
    // it.
    QTemporaryDir m_dir;
    // Records the questions the windows ask and hands out the answers queued in it. No window is
    // given this pointer, so constructing the object has to be enough to put it in place.
    RecordingPrompt* m_prompt = nullptr;
};

void TestStudentImport::initTestCase()
{
    // A failure in initTestCase makes Qt Test skip the tests, so none of them runs without a
    // folder to write to.
    QVERIFY(m_dir.isValid());
    service();
    // The suite's data beside the program, as in a build or install tree.
    const QString share = QCoreApplication::applicationDirPath() + QStringLiteral("/../share/kiru/Class");
    QDir().mkpath(share);
    // QFile::copy refuses to overwrite, so a copy left by an earlier run has to go first. The
    // result of remove is ignored because on a first run there is nothing to remove.
    QFile::remove(share + QStringLiteral("/Sample students.csv"));
    QVERIFY(QFile::copy(QStringLiteral(SAMPLE_LIST), share + QStringLiteral("/Sample students.csv")));
}

void TestStudentImport::init()
{
    // Runs before each data row as well, so a row cannot see students or classes stored by the
    // previous one, and a test has to create the classes it needs itself.
    resetDatabase();
    // The old prompt is destroyed before the new one is made, so two never exist at once; on the
    // first run the pointer is null and delete does nothing. Starting with an empty record lets
    // tests compare asked.size() with exact counts.
    delete m_prompt;
    m_prompt = new RecordingPrompt;
}

void TestStudentImport::csvFixtures_data()
{
    QTest::addColumn<QString>("name");
    // The suite's language, which chooses the code page of lists that are not UTF.
    QTest::addColumn<QString>("language");
    // The code page the list was read in; empty for UTF-8 and UTF-16.
    QTest::addColumn<QByteArray>("codePage");
    // The name is both the row's label and the base name of its .csv and .expected files. These
    // lists run under ru_RU yet expect an empty code page: a list that is valid UTF-8 must not be
    // decoded with the language's code page.
    for (const char* name : {"utf8-names", "quoted-commas", "empty-middle", "crlf-blank-lines", "bom-cr"})
        QTest::newRow(name) << QString::fromLatin1(name) << QStringLiteral("ru_RU") << QByteArray();
    QTest::newRow("latin1") << QStringLiteral("latin1") << QStringLiteral("en_US") << QByteArray("windows-1252");
    QTest::newRow("cp1251-semicolon") << QStringLiteral("cp1251-semicolon") << QStringLiteral("ru_RU")
                                      << QByteArray("windows-1251");
    QTest::newRow("shift-jis") << QStringLiteral("shift-jis") << QStringLiteral("ja_JP") << QByteArray("Shift_JIS");
    QTest::newRow("big5-tab") << QStringLiteral("big5-tab") << QStringLiteral("zh_TW") << QByteArray("Big5");
    // The byte order mark decides here, so the code pages belonging to ja_JP and zh_TW must not be
    // used and the reported code page stays empty.
    QTest::newRow("utf16le-bom") << QStringLiteral("utf16le-bom") << QStringLiteral("ja_JP") << QByteArray();
    QTest::newRow("utf16be-bom") << QStringLiteral("utf16be-bom") << QStringLiteral("zh_TW") << QByteArray();
}

// Reads a list, merges it straight into the database without any window, and compares both the
// stored rows and the reader's reports with the readable twin of the fixture.
void TestStudentImport::csvFixtures()
{
    QFETCH(QString, name);
    QFETCH(QString, language);
    QFETCH(QByteArray, codePage);
    // "Math, Advanced" holds a comma, so it can only be matched if the reader keeps a quoted
    // subject in one piece.
    addClasses({QStringLiteral("Math"), QStringLiteral("Art"), QStringLiteral("Math, Advanced")});
    const StudentList::Result list =
        StudentList::read(fixture(name + QStringLiteral(".csv")), StudentList::codePageFor(language));
    QCOMPARE(int(list.failure), int(StudentList::Failure::None));

    QFile twin(fixture(name + QStringLiteral(".expected")));
    QVERIFY(twin.open(QIODevice::ReadOnly));
    QStringList expected;
    QStringList withoutId;
    QStringList duplicates;
    QStringList unmatched;
    for (const QString& line : QString::fromUtf8(twin.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (line.startsWith(QLatin1Char('#')))
            continue;
        // The twin mixes reports and stored rows, told apart by prefix. section('|', 1) keeps what
        // follows the first bar, so "without-id|4" adds "4"; a line without a known prefix is a
        // row as storedRows() writes it.
        if (line.startsWith(QLatin1String("without-id|")))
            withoutId << line.section(QLatin1Char('|'), 1);
        else if (line.startsWith(QLatin1String("duplicate|")))
            duplicates << line.section(QLatin1Char('|'), 1);
        else if (line.startsWith(QLatin1String("unmatched|")))
            unmatched << line.section(QLatin1Char('|'), 1);
        else
            expected << line;
    }
    // Only the stored rows are sorted, to match storedRows(). The three report lists are compared
    // in the order the twin gives them, so that order has to be the one in which the reader and
    // the merge report.
    expected.sort();

    QList<KiruVisionStudent> fresh;
    StudentClasses classes;
    for (const StudentList::Row& row : list.rows) {
        // A repeated ID is not written as a second student, but its subjects are still added to
        // the class list below, so a later line can put the same student into a further class.
        if (!row.duplicate)
            fresh << row.student;
        classes.append({row.student, row.subjects});
    }
    const StudentImportMerge::Report report = StudentImportMerge(service()).write(fresh, {}, {}, true, classes);
    QCOMPARE(storedRows(), expected);
    // The reader gives line numbers as integers and the twin gives text, so they are turned into
    // text before the comparison.
    QStringList skipped;
    for (int line : list.withoutId)
        skipped << QString::number(line);
    QCOMPARE(skipped, withoutId);
    QCOMPARE(list.duplicateIds, duplicates);
    QCOMPARE(report.unmatchedSubjects, unmatched);
    QCOMPARE(list.codePage, codePage);
}

// Keeps the sample list handed to teachers importable. The numbers below are tied to that file and
// change with it: five students and, with Math and Art stored, six memberships, which means at
// least one student is in both classes.
void TestStudentImport::sampleListImports()
{
    const QString sample = QStringLiteral(SAMPLE_LIST);
    addClasses({QStringLiteral("Math"), QStringLiteral("Art")});
    const StudentList::Result list = StudentList::read(sample);
    QCOMPARE(list.rows.size(), 5);
    QList<KiruVisionStudent> fresh;
    StudentClasses classes;
    for (const StudentList::Row& row : list.rows) {
        fresh << row.student;
        classes.append({row.student, row.subjects});
    }
    const StudentImportMerge::Report report = StudentImportMerge(service()).write(fresh, {}, {}, true, classes);
    QCOMPARE(report.written, 5);
    QVERIFY(report.unmatchedSubjects.isEmpty());
    // filter() finds "M|" anywhere in a row, so the count relies on no name or ID in the sample
    // list ending in a capital M.
    QCOMPARE(storedRows().filter(QStringLiteral("M|")).size(), 6);
}

void TestStudentImport::badInput_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("failure");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("reported");
    const QByteArray header("First,Last,ID,Gender\n");
    // The explicit length of 10 is needed because a QByteArray made from a plain C string ends at
    // the first NUL. Without a byte order mark these bytes are not taken for UTF-16, so the NULs
    // make the input count as no text.
    QTest::newRow("NUL bytes (UTF-16)") << QByteArray("F\0i\0r\0s\0t\0", 10) << int(StudentList::Failure::NotText)
                                        << 0 << QString();
    // The byte 0xFF is not valid UTF-8, which would lead to the fallback code page; the NUL after
    // it must still get the input refused. The length of 20 covers the whole row, including that
    // NUL.
    QTest::newRow("NUL bytes, not UTF-8") << header + QByteArray("Ann\xff\0,Lee,U1,female\n", 20)
                                          << int(StudentList::Failure::NotText) << 0 << QString();
    QTest::newRow("a 10 MB line") << header + "A,B,X1,male\n" + QByteArray(10 << 20, 'x') + ",Y,X2,male\nC,D,X3,male\n"
                                  << int(StudentList::Failure::None) << 2 << QStringLiteral("tooLong:3");
    // Bytes that are not UTF-8 but hold no NUL are no failure: the row is read in the code page
    // passed to parse, and list.codePage says so.
    QTest::newRow("invalid UTF-8") << header + "Ann\xff\xfe,Lee,U1,female\n" << int(StudentList::Failure::None) << 1
                                   << QStringLiteral("latin1");
    QTest::newRow("unbalanced quotes") << header + "Ann,Lee,U1,female\n\"Bob,Lee,U2,male\n"
                                       << int(StudentList::Failure::OpenQuote) << 0 << QStringLiteral("line:3");
    // The IDs run from ID0 to ID99999 without a repeat, so no row is a duplicate. The subject
    // needs no stored class because the test only parses.
    QByteArray many = header;
    for (int i = 0; i < 100000; ++i)
        many += "First" + QByteArray::number(i) + ",Last,ID" + QByteArray::number(i) + ",male,Math\n";
    QTest::newRow("100,000 rows") << many << int(StudentList::Failure::None) << 100000 << QString();
    QTest::newRow("ID over 256 bytes") << header + "Ann,Lee," + QByteArray(257, 'i') + ",female\nBo,Li,B1,male\n"
                                       << int(StudentList::Failure::None) << 1 << QStringLiteral("idTooLong:2");
    // A list without students is not a failure for the reader, and neither is an empty file;
    // telling the user about it is left to the page.
    QTest::newRow("header only") << header << int(StudentList::Failure::None) << 0 << QString();
    QTest::newRow("empty file") << QByteArray() << int(StudentList::Failure::None) << 0 << QString();
}

void TestStudentImport::badInput()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, failure);
    QFETCH(int, rows);
    QFETCH(QString, reported);
    const StudentList::Result list = StudentList::parse(bytes, "windows-1252");
    QCOMPARE(int(list.failure), failure);
    QCOMPARE(int(list.rows.size()), rows);
    // The numbers given to mid() are the lengths of the prefixes: 8, 10 and 5. "idTooLong:" does
    // not start with "tooLong:", so a row meets only the check meant for it.
    if (reported.startsWith(QLatin1String("tooLong:")))
        QCOMPARE(list.tooLong, QList<int>{reported.mid(8).toInt()});
    if (reported.startsWith(QLatin1String("idTooLong:")))
        QCOMPARE(list.idTooLong, QList<int>{reported.mid(10).toInt()});
    if (reported == QLatin1String("latin1"))
        QCOMPARE(list.codePage, QByteArray("windows-1252"));
    if (reported.startsWith(QLatin1String("line:")))
        QCOMPARE(list.failureLine, reported.mid(5).toInt());
}

void TestStudentImport::separatorFromHeader_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QChar>("separator");
    // The first row's fields as read, joined by "|".
    QTest::addColumn<QString>("fields");
    QTest::newRow("comma") << QByteArray("F,L,ID,G\nAnn,Lee,U1,female\n") << QChar(u',') << "Ann|Lee|U1";
    // Only the header decides. The comma in "Ann, Jr." comes later and stays part of the first
    // name.
    QTest::newRow("semicolon, commas in names")
        << QByteArray("F;L;ID;G\nAnn, Jr.;Lee;U1;female\n") << QChar(u';') << "Ann, Jr.|Lee|U1";
    QTest::newRow("tab") << QByteArray("F\tL\tID\tG\nAnn;x\tLee\tU1\tfemale\n") << QChar(u'\t') << "Ann;x|Lee|U1";
    // The header holds three semicolons but all are inside quotes, while two commas stand outside.
    // Counting the quoted ones would choose the semicolon and split "Ann;B".
    QTest::newRow("semicolons quoted in a comma header")
        << QByteArray("\"F;a;b;c\",L,ID\nAnn;B,Lee,U1\n") << QChar(u',') << "Ann;B|Lee|U1";
    // The quoted line break spreads the header over two lines of the file. The search has to go on
    // past the break to reach the semicolons, and the comma inside the quotes does not count.
    QTest::newRow("a quoted header line break") << QByteArray("\"F\n,x\";L;ID\nAnn;Lee;U1\n") << QChar(u';')
                                                << "Ann|Lee|U1";
    QTest::newRow("one column: comma") << QByteArray("Name\nAnn\n") << QChar(u',') << "Ann||";
}

void TestStudentImport::separatorFromHeader()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QChar, separator);
    QFETCH(QString, fields);
    const StudentList::Result list = StudentList::parse(bytes, "windows-1252");
    QCOMPARE(list.separator, separator);
    if (list.rows.isEmpty()) {
        QCOMPARE(list.withoutId, QList<int>{2});
        return;
    }
    const KiruVisionStudent& s = list.rows.first().student;
    QCOMPARE(QStringList({s.firstName, s.lastName, s.studentId}).join(QLatin1Char('|')), fields);
}

// Sends SQL and HTML fragments through reader, merge and queries. The ID holds apostrophes and is
// used for the student as well as for the class membership, so both paths have to treat it as
// plain data for the two rows to come back unchanged.
void TestStudentImport::hostileTextReadsBackVerbatim()
{
    addClasses({QStringLiteral("Math")});
    const QByteArray csv = "First,Last,ID,Gender,Class\n"
                           "\"Robert'); DROP TABLE Student;--\",<b>Bold</b>,\"x' OR '1'='1\",female,Math\n";
    const StudentList::Result list = StudentList::parse(csv);
    QCOMPARE(list.rows.size(), 1);
    StudentClasses classes{{list.rows.first().student, list.rows.first().subjects}};
    StudentImportMerge(service()).write({list.rows.first().student}, {}, {}, true, classes);
    QCOMPARE(storedRows(), (QStringList{QStringLiteral("M|Math|x' OR '1'='1"),
                                        QStringLiteral("S|Robert'); DROP TABLE Student;--|<b>Bold</b>|x' OR '1'='1|f")}));
}

void TestStudentImport::mergeNewStudentsAndCollisions()
{
    addClasses({QStringLiteral("Math")});
    // Stored as S2 while the list says s2: IDs are matched without regard to case, so this is a
    // collision and not a new student.
    KiruVisionStudent stored = student(QStringLiteral("S2"), QStringLiteral("Stored"));
    service()->createStudent(stored);
    KiruVisionStudent same = student(QStringLiteral("S3"), QStringLiteral("Same"));
    service()->createStudent(same);

    ImportStudentsProfile window(nullptr);
    // One row for each case of the merge: S1 is new, s2 meets a stored student with other data,
    // and S3 repeats the stored data exactly. Only s2 needs a decision; S3 just gains its class.
    const StudentList::Result list = StudentList::parse(
        "First,Last,ID,Gender,Class\nNew,One,S1,male,Math\nOther,Name,s2,male,Math\nSame,Last S3,S3,male,Math\n");
    StudentClasses classes;
    QList<KiruVisionStudent> students;
    for (const StudentList::Row& row : list.rows) {
        students << row.student;
        classes.append({row.student, row.subjects});
    }
    window.addClassesList(classes);
    window.addStudentList(students, true);

    // OK with nothing picked: a message, the window stays, nothing written.
    window.show();
    window.btnOK->click();
    QCOMPARE(m_prompt->asked.size(), 1);
    QCOMPARE(m_prompt->asked.first().message.text, QStringLiteral("Select at least one student!"));
    QVERIFY(window.isVisible());

    window.boxSelectAll->click();
    QCOMPARE(window.iconView->pickedCount(), 3);
    window.btnOK->click();
    // The collision goes to the replace window; nothing is written yet.
    ImportStudentsReplace* replace = window.replaceWindow();
    QVERIFY(replace->isVisible());
    QVERIFY(!window.isVisible());
    QCOMPARE(replace->iconView->studentCount(), 1);
    QCOMPARE(replace->iconView->studentAt(0).studentId, QStringLiteral("s2"));
    QStringList before = storedRows();
    // Closing the replace window writes nothing, not even the new student.
    replace->btnClose->click();
    QVERIFY(!replace->isVisible());
    QCOMPARE(storedRows(), before);

    // Again, with OK and nothing picked there: only the new student (and the
    // unchanged one's class) are written; the stored one stays.
    window.addClassesList(classes);
    window.addStudentList(students, true);
    window.boxSelectAll->click();
    window.btnOK->click();
    replace->btnOK->click();
    const QStringList after = storedRows();
    QVERIFY(after.contains(QStringLiteral("S|New|One|S1|m")));
    QVERIFY(after.contains(QStringLiteral("M|Math|S1")));
    QVERIFY(after.contains(QStringLiteral("M|Math|S3")));
    // The "|t" at the end is a placeholder, swapped for the stored student's own gender letter, so
    // the check does not depend on which gender the student() helper sets.
    QVERIFY(after.contains(QStringLiteral("S|Stored|Last S2|S2|t").replace(QLatin1String("|t"), stored.gender ? QLatin1String("|m") : QLatin1String("|f"))));
    // A collision that is not picked is left out entirely: the stored student does not get the
    // class named in the list either.
    QVERIFY(!after.contains(QStringLiteral("M|Math|S2")));
}

// Replacing a student takes over the name, gender and class from the list. A list has no phone,
// e-mail, parent or photo, so those have to come from the stored student rather than being
// emptied.
void TestStudentImport::yesToAllKeepsStoredContactFields()
{
    addClasses({QStringLiteral("Math")});
    const QString photo = writeImage(m_dir.filePath(QStringLiteral("kept.png")), qRgb(9, 9, 9));
    KiruVisionStudent stored = student(QStringLiteral("K1"), QStringLiteral("Old"), true, photo);
    service()->createStudent(stored);
    // The student is read back before the import so that the later comparison uses the values the
    // database holds, including its photo path, and not those passed to createStudent.
    QList<KiruVisionStudent> before;
    service()->queryStudents(before, true, KiruVisionStudent::FirstNameAscending);

    ImportStudentsProfile window(nullptr);
    // The first line counts as the header whatever it says, and columns go by position. A header
    // without a separator means comma, so a single "h" is enough.
    const StudentList::Result list = StudentList::parse("h\nNew,Name,k1,female,Math\n");
    window.addClassesList({{list.rows.first().student, list.rows.first().subjects}});
    window.addStudentList({list.rows.first().student}, true);
    window.boxSelectAll->click();
    window.btnOK->click();
    ImportStudentsReplace* replace = window.replaceWindow();
    QVERIFY(replace->isVisible());
    replace->boxSelectAll->click();
    replace->btnOK->click();

    QList<KiruVisionStudent> after;
    service()->queryStudents(after, true, KiruVisionStudent::FirstNameAscending);
    QCOMPARE(after.size(), 1);
    const KiruVisionStudent& s = after.first();
    QCOMPARE(s.firstName, QStringLiteral("New"));
    QCOMPARE(s.lastName, QStringLiteral("Name"));
    QCOMPARE(s.gender, false);
    QCOMPARE(s.phone, before.first().phone);
    QCOMPARE(s.email, before.first().email);
    QCOMPARE(s.parentName, before.first().parentName);
    QCOMPARE(s.photoPath, before.first().photoPath);
    QVERIFY(QFile::exists(s.photoPath));
    // The list said k1, yet the membership is under K1: the replaced student keeps the stored
    // spelling of the ID.
    QVERIFY(storedRows().contains(QStringLiteral("M|Math|K1")));
    // A clean import says nothing.
    QVERIFY(replace->lastSummary().isEmpty());
}

// Exports the fixture to a package, empties the database, and picks two of the package's students
// through the page. One of them collides with a stored student, so the import also passes through
// the replace window.
void TestStudentImport::packageSourceRestoresPickedStudents()
{
    const QString images = m_dir.filePath(QStringLiteral("images"));
    QDir().mkpath(images);
    seedFixture(images);
    const QString package = m_dir.filePath(QStringLiteral("source.zvq"));
    QFile::remove(package);
    QCOMPARE(service()->exportToLocal(activeClasses(), package, true), 0);
    resetDatabase();
    // Has the ID of the package's Zoe but another name, so picking Zoe has to open the replace
    // window.
    KiruVisionStudent existing = student(QStringLiteral("s1"), QStringLiteral("Someone else"));
    service()->createStudent(existing);

    LocalStorageSetting page(nullptr);
    page.startImport(package);
    ImportStudentsProfile* window = page.selectionDialog();
    QVERIFY(window->isVisible());
    QCOMPARE(window->iconView->studentCount(), 5);
    // Pick Ben (s2) and Zoe (s1, stored with other data).
    for (int i = 0; i < window->iconView->studentCount(); ++i) {
        const QString id = window->iconView->studentAt(i).studentId;
        if (id == QLatin1String("s1") || id == QLatin1String("s2")) {
            // The click needs an existing cell widget, so the grid is asked for the tile before
            // cellAt(i) is used.
            window->iconView->ensureTile(i);
            QTest::mouseClick(window->iconView->cellAt(i), Qt::LeftButton);
        }
    }
    QCOMPARE(window->iconView->pickedCount(), 2);
    window->btnOK->click();
    ImportStudentsReplace* replace = window->replaceWindow();
    QVERIFY(replace->isVisible());
    replace->boxSelectAll->click();
    replace->btnOK->click();
    QList<KiruVisionStudent> all;
    service()->queryStudents(all, true, KiruVisionStudent::FirstNameAscending);
    // Two and not three: Zoe took the place of the stored s1 instead of being added beside it, and
    // the package students that were not picked stayed out.
    QCOMPARE(all.size(), 2);
    for (const KiruVisionStudent& s : std::as_const(all)) {
        QVERIFY2(isDatabasePhoto(s.photoPath), qPrintable(s.studentId));
        QVERIFY(s.firstName == QLatin1String("Ben") || s.firstName == QLatin1String("Zoe"));
    }
}

void TestStudentImport::duplicateIdsArePickedOnce()
{
    ImportStudentsProfile window(nullptr);
    const StudentList::Result list = StudentList::parse("h\nA,One,D1,male\nB,Two,d1,male\nC,Three,D2,male\n");
    QList<KiruVisionStudent> students;
    // Rows flagged as duplicates by the reader are passed on as well, so the grid has to notice by
    // itself that d1 repeats D1.
    for (const StudentList::Row& row : list.rows)
        students << row.student;
    window.addStudentList(students, true);
    window.show();
    ImportStudentIconView* grid = window.iconView;
    grid->makeAllTiles();
    // The names lie beside the picture, none of their letters under it.
    for (QLabel* name : {grid->cellAt(0)->firstName, grid->cellAt(0)->lastName}) {
        // right() of a QRect is its last pixel column, so a greater x means the label and the
        // picture share no column.
        QVERIFY(name->x() > grid->cellAt(0)->headIcon->geometry().right());
        QVERIFY(name->geometry().right() <= grid->cellAt(0)->background->geometry().right());
    }
    QVERIFY(grid->cellAt(1)->isDuplicate());
    // isVisibleTo asks whether the mark shows whenever its cell does, so the answer does not
    // depend on the cell being scrolled into view.
    QVERIFY(grid->cellAt(1)->duplicateMark->isVisibleTo(grid->cellAt(1)));
    QTest::mouseClick(grid->cellAt(1), Qt::LeftButton);
    QCOMPARE(grid->pickedCount(), 0);
    // Cells are picked one by one, in picking order; a right press picks too.
    QTest::mouseClick(grid->cellAt(2), Qt::RightButton);
    QTest::mouseClick(grid->cellAt(0), Qt::LeftButton);
    QCOMPARE(grid->pickedStudents().size(), 2);
    QCOMPARE(grid->pickedStudents().first().studentId, QStringLiteral("D2"));
    // Every pickable cell is picked: the box shows it; clicking it drops all.
    QVERIFY(window.boxSelectAll->isChecked());
    window.boxSelectAll->click();
    QCOMPARE(grid->pickedCount(), 0);
    window.boxSelectAll->click();
    // Two of three cells: selecting all passes over the duplicate, which is also why the box
    // counted as checked with two picks above.
    QCOMPARE(grid->pickedCount(), 2);
    QTest::mouseClick(grid->cellAt(0), Qt::LeftButton);
    QVERIFY(!window.boxSelectAll->isChecked());
}

void TestStudentImport::gridScrollsToTheLastRow_data()
{
    QTest::addColumn<int>("students");
    QTest::addColumn<bool>("scrollBar");
    // With three columns, nine students fill three rows and a tenth begins a fourth. Four rows of
    // 90 pixel tiles need at least 360 pixels, more than the 321 the grid gets, so the scroll bar
    // has to appear exactly there.
    QTest::newRow("nine: three full rows") << 9 << false;
    QTest::newRow("ten: a fourth row") << 10 << true;
    QTest::newRow("a thousand") << 1000 << true;
}

void TestStudentImport::gridScrollsToTheLastRow()
{
    QFETCH(int, students);
    QFETCH(bool, scrollBar);
    ImportStudentIconView grid(nullptr);
    // The data rows depend on this size, which gives three columns and room for three rows.
    grid.resize(471, 321);
    // A child widget only counts as visible while its parent is shown, so without this the scroll
    // bar checks would fail.
    grid.show();
    for (int i = 0; i < students; ++i)
        grid.addItem(student(QStringLiteral("G%1").arg(i), QStringLiteral("N%1").arg(i)));
    QCOMPARE(grid.columns(), 3);
    QCOMPARE(grid.scrollBar()->isVisible(), scrollBar);
    if (!scrollBar)
        return;
    grid.scrollBar()->setValue(grid.scrollBar()->maximum());
    // The last row lies wholly in the view at the bottom of the range.
    const QPoint last = grid.tileViewPosition(students - 1);
    // The position is relative to the view, and 90 is the height of a tile: both the top and the
    // bottom edge have to lie inside. For ten students this is index 9, alone in the fourth row.
    QVERIFY2(last.y() >= 0 && last.y() + 90 <= grid.height(), qPrintable(QString::number(last.y())));
    QVERIFY(grid.ensureTile(students - 1)->isVisible());
    // Emptied, the grid is back at the top.
    grid.clearAll();
    grid.addItem(student(QStringLiteral("X"), QStringLiteral("X")));
    QCOMPARE(grid.offset(), 0);
    QVERIFY(!grid.scrollBar()->isVisible());
}

// Walks the whole round trip through the windows: choose local storage, export, empty the
// database, restore. The database contents before and after are then compared line by line.
void TestStudentImport::exportThenImportFullClasses()
{
    const QString images = m_dir.filePath(QStringLiteral("page-images"));
    QDir().mkpath(images);
    seedFixture(images);
    const QStringList before = snapshot(true);

    StorageSetting dialog(nullptr);
    QSignalSpy refresh(&dialog, &StorageSettingPort::classManagementRefresh);
    // Clears the storage choice, so Next starts out disabled until the local option is clicked.
    dialog.radioBtnRelease();
    dialog.show();
    QVERIFY(!dialog.btnNext->isEnabled());
    dialog.radioLocal->click();
    QVERIFY(dialog.btnNext->isEnabled());
    dialog.btnNext->click();
    LocalStorageSetting* page = dialog.localPage();
    QVERIFY(page->isVisible());
    QVERIFY(!dialog.isVisible());

    // Cancelled: nothing happens.
    page->btnExport->click();
    QVERIFY(page->isVisible());
    QCOMPARE(m_prompt->asked.size(), 1);

    // A name without the ending gets ".zvq".
    const QString target = page->packageFolder() + QStringLiteral("/backup");
    m_prompt->saveFileAnswers.enqueue(target);
    page->btnExport->click();
    QVERIFY(QFile::exists(target + QStringLiteral(".zvq")));
    QVERIFY(!page->isVisible());
    QCOMPARE(m_prompt->asked.last().message.text,
             QStringLiteral("The classes were exported to %1.").arg(target + QStringLiteral(".zvq")));
    // Hidden files are listed too, so this also shows that the export leaves no temporary file
    // behind. It needs the folder to hold nothing else when the test starts.
    QCOMPARE(QDir(page->packageFolder()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("backup.zvq")});

    // Import full classes of that file into an emptied database.
    resetDatabase();
    dialog.showDialog();
    dialog.btnNext->click();
    // The restore asks first; No leaves everything as it is.
    m_prompt->openFileAnswers.enqueue(target + QStringLiteral(".zvq"));
    m_prompt->buttonAnswers.enqueue(QMessageBox::No);
    page->btnImport->click();
    QVERIFY(m_prompt->asked.last().message.text.startsWith(QStringLiteral("Restoring replaces the classes")));
    QCOMPARE(refresh.count(), 0);
    QVERIFY(page->isVisible());
    QVERIFY(snapshot(true) != before);
    m_prompt->openFileAnswers.enqueue(target + QStringLiteral(".zvq"));
    m_prompt->buttonAnswers.enqueue(QMessageBox::Yes);
    page->btnImport->click();
    // The signal tells the class management that its data changed: none after No, exactly one
    // after the restore.
    QCOMPARE(refresh.count(), 1);
    QVERIFY(!page->isVisible());
    QCOMPARE(m_prompt->asked.last().message.text, QStringLiteral("The classes were restored from the backup."));
    // The restored data differs from the fixture in two expected ways: the class Old and its
    // memberships are missing, and the numbers 1, 2, 10 and 12 in Finn's row come back as 0.
    // Finn's row itself stays, and the other lines have to match unchanged.
    QStringList expected;
    for (QString line : before) {
        if (line.startsWith(QLatin1String("C|Old|")) || line.startsWith(QLatin1String("M|Old|")))
            continue;
        if (line.startsWith(QLatin1String("S|Finn|")))
            line.replace(QLatin1String("|-|1|2|10|12|"), QLatin1String("|-|0|0|0|0|"));
        expected << line;
    }
    QCOMPARE(snapshot(true), expected);

    // Back on the page shows the dialog with its choice.
    dialog.btnNext->click();
    page->btnBack->click();
    QVERIFY(dialog.isVisible());
    QVERIFY(!page->isVisible());
    QVERIFY(dialog.radioLocal->isChecked());
}

void TestStudentImport::exportReplacesOnlyWhenComplete()
{
    addClasses({QStringLiteral("Math")});
    LocalStorageSetting page(nullptr);
    const QString target = page.packageFolder() + QStringLiteral("/existing.zvq");
    writeFile(target, "old package");

    // The dialog confirmed the existing name: the new package replaces it.
    m_prompt->saveFileAnswers.enqueue(target);
    page.show();
    page.btnExport->click();
    // A package is a ZIP file, which begins with the letters PK, so the old text is gone.
    QVERIFY(fileBytes(target).startsWith("PK"));

    // An export that fails keeps the old file: here the private temporary
    // folder is replaced by a link, which the package code refuses.
    writeFile(target, "old package");
    const QString temp = SuitePaths::privateTempFolder();
    QVERIFY(QDir().rename(temp, temp + QStringLiteral(".away")));
    // The first argument is the target and the second the link, so the private folder's name now
    // leads to the general temporary folder.
    QVERIFY(QFile::link(QDir::tempPath(), temp));
    m_prompt->saveFileAnswers.enqueue(target);
    // The successful export closed the page. It is shown again so that its being visible after the
    // failed export means something.
    page.show();
    page.btnExport->click();
    // The folder is put back before any check, because a failing check leaves the test at once and
    // later tests would find the link. The link goes first, since rename does not replace an
    // existing entry.
    QFile::remove(temp);
    QVERIFY(QDir().rename(temp + QStringLiteral(".away"), temp));
    QCOMPARE(fileBytes(target), QByteArray("old package"));
    QVERIFY(page.isVisible());
    // The reason comes with the failure.
    QVERIFY(m_prompt->asked.last().message.text.startsWith(QStringLiteral("Export full classes failed!\nThe package could not be read, written")));
    // No temporary file is left beside it.
    QCOMPARE(QDir(page.packageFolder()).entryList({QStringLiteral(".*")}, QDir::Files | QDir::Hidden), QStringList());
}

// Feeds the page one unusable source after another and reads the last message each time. The
// selection window may open only when at least one row can be imported, and what was left out then
// appears in the summary.
void TestStudentImport::pageReportsUnreadableLists()
{
    LocalStorageSetting page(nullptr);
    page.show();
    page.startImport(m_dir.filePath(QStringLiteral("missing.csv")));
    QVERIFY(page.isVisible());
    QVERIFY(m_prompt->asked.last().message.text.contains(QStringLiteral("cannot be opened")));
    QVERIFY(!page.selectionDialog()->isVisible());

    const QString binary = m_dir.filePath(QStringLiteral("binary.csv"));
    writeFile(binary, QByteArray("F\0i\0r\0s\0t\0", 10));
    page.startImport(binary);
    QVERIFY(m_prompt->asked.last().message.text.contains(QStringLiteral("not a text file")));

    // A package that cannot be loaded says why.
    page.startImport(m_dir.filePath(QStringLiteral("missing.zvq")));
    QCOMPARE(m_prompt->asked.last().message.text,
             QStringLiteral("Load backup package from local failed!\nThe file does not exist."));

    // Nothing readable: the teacher is told which lines were skipped and
    // why, instead of an empty selection.
    const int asked = int(m_prompt->asked.size());
    const QString unusable = m_dir.filePath(QStringLiteral("unusable.csv"));
    writeFile(unusable, "First|Last|ID\nAnn|Lee|U1\nBo|Li|U2\n");
    page.startImport(unusable);
    QCOMPARE(m_prompt->asked.size(), asked + 1);
    const QString told = m_prompt->asked.last().message.text;
    QVERIFY2(told.contains(QStringLiteral("Lines without a student ID were skipped: 2, 3.")), qPrintable(told));
    QVERIFY2(told.contains(QStringLiteral("unusable.csv")), qPrintable(told));
    QVERIFY(!page.selectionDialog()->isVisible());
    QVERIFY(page.isVisible());
    writeFile(unusable, "First,Last,ID\n");
    page.startImport(unusable);
    QVERIFY(m_prompt->asked.last().message.text.contains(QStringLiteral("no line below its header")));
    QVERIFY(!page.selectionDialog()->isVisible());

    // A skipped row is named in the summary after the import.
    const QString partial = m_dir.filePath(QStringLiteral("partial.csv"));
    writeFile(partial, "h\nA,B,,male\nC,D,P1,male,Nowhere\n");
    page.startImport(partial);
    ImportStudentsProfile* window = page.selectionDialog();
    QVERIFY(window->isVisible());
    window->boxSelectAll->click();
    window->btnOK->click();
    QVERIFY(window->lastSummary().contains(QStringLiteral("2")));
    QVERIFY(window->lastSummary().contains(QStringLiteral("Nowhere")));
    QCOMPARE(m_prompt->asked.last().message.text, window->lastSummary());

    // The sample list is saved where the teacher says.
    ImportStudentDialog* dialog = page.importDialog();
    // Chosen without an ending; the saved file gets .csv and has to equal the sample list byte for
    // byte.
    const QString copy = m_dir.filePath(QStringLiteral("my students"));
    m_prompt->saveFileAnswers.enqueue(copy);
    dialog->btnSample->click();
    QCOMPARE(fileBytes(copy + QStringLiteral(".csv")), fileBytes(QStringLiteral(SAMPLE_LIST)));
}

void TestStudentImport::importDialogAsksForASource()
{
    LocalStorageSetting page(nullptr);
    ImportStudentDialog* dialog = page.importDialog();
    dialog->show();
    // OK without a source: the dialog says why and stays open.
    dialog->btnOK->click();
    QVERIFY(dialog->isVisible());
    QCOMPARE(m_prompt->asked.size(), 1);
    QVERIFY2(m_prompt->asked.last().message.text.contains(QStringLiteral("Choose the student list")),
             qPrintable(m_prompt->asked.last().message.text));
    QVERIFY(!page.selectionDialog()->isVisible());

    // The file dialog offers student lists first, then packages.
    const QString list = m_dir.filePath(QStringLiteral("chosen.csv"));
    // Separated by semicolons on purpose: if they were not recognised, the line would have no ID
    // and the selection window below would not open.
    writeFile(list, "F;L;ID;G;Class\nAnn;Lee;C1;female;Math\n");
    m_prompt->openFileAnswers.enqueue(list);
    dialog->btnOpenFile->click();
    // Qt separates the filters of a file dialog by ";;", and the prompt records that text as the
    // first choice.
    const QStringList filters = m_prompt->asked.last().choices.first().split(QStringLiteral(";;"));
    QCOMPARE(filters.size(), 2);
    QVERIFY2(filters.first().endsWith(QStringLiteral("(*.csv)")), qPrintable(filters.first()));
    QVERIFY2(filters.last().endsWith(QStringLiteral("(*.zvq)")), qPrintable(filters.last()));
    QCOMPARE(dialog->filePathLine->text(), list);
    dialog->btnOK->click();
    QVERIFY(!dialog->isVisible());
    ImportStudentsProfile* window = page.selectionDialog();
    QVERIFY(window->isVisible());
    QCOMPARE(window->iconView->studentCount(), 1);
    QCOMPARE(window->iconView->studentAt(0).firstName, QStringLiteral("Ann"));
}

void TestStudentImport::storageChoiceAnswersItsLabels_data()
{
    QTest::addColumn<QString>("label");
    // The texts are object names, by which the test finds the widgets in the dialog, so renaming
    // them in the form breaks these rows.
    QTest::newRow("the name") << QStringLiteral("textLocal");
    QTest::newRow("the icon") << QStringLiteral("imageLocal");
}

void TestStudentImport::storageChoiceAnswersItsLabels()
{
    QFETCH(QString, label);
    StorageSetting dialog(nullptr);
    dialog.radioBtnRelease();
    dialog.show();
    // The window has to be laid out before the click, as the middle of the target is taken from
    // its current size.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* target = dialog.findChild<QWidget*>(label);
    // findChild gives null when no widget has that name; stopping here keeps the click from using
    // a null pointer.
    QVERIFY(target);
    QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
    QVERIFY(dialog.radioLocal->isChecked());
    QVERIFY(dialog.btnNext->isEnabled());
    dialog.btnNext->click();
    QVERIFY(dialog.localPage()->isVisible());
}

// Supplies main() with the application object that the widgets need. The .moc include below is
// required because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestStudentImport)
#include "tst_student_import.moc"
