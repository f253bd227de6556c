// The student window on the real class database: sorts kept in the broker,
// the student editor's checks and retries, adding, moving, duplicating and
// removing students, the Reports tab over fixed clocks, the period menus,
// adding from other classes, and the window frame.

#include "ClassManager.h"
#include "ClassWindowsTestSupport.h"
#include "DetectionWidget.h"
#include "RecordingPrompt.h"
#include "ReportPeriods.h"
#include "SelectClass.h"
#include "SelectDateMenu.h"
#include "SelectFromClassDialog.h"
#include "StudentIconView.h"
#include "StudentIconWidget.h"
#include "StudentInfoDialog.h"
#include "StudentNameIconView.h"
#include "StudentNameIconWidget.h"
#include "StudentPhotoDialog.h"
#include "VelorClassManagement.h"
#include "VelorDataManager.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace ClassWindowsTest;
using Fill = std::function<void(StudentInfoDialog*)>;
// A test data column needs a type known to QVariant, which std::function is not by itself. The
// macro has to stand at global scope, before the first column of this type.
Q_DECLARE_METATYPE(Fill)

namespace {
// Ids are listed in the order of the tiles, so comparing the result checks the sort as well as
// which students are shown.
QStringList tileIds(VelorClassManagement& window)
{
    QStringList ids;
    for (int i = 0; i < window.tileGrid()->studentCount(); ++i)
        ids << window.tileGrid()->studentAt(i).studentId;
    return ids;
}

// The query takes enabled and disabled students separately, so the total needs both. This way a
// student who was merely disabled does not pass for a deleted one.
int countStudents()
{
    QList<KiruVisionStudent> all;
    service()->queryStudents(all, true, KiruVisionStudent::StudentIdAscending);
    QList<KiruVisionStudent> disabled;
    service()->queryStudents(disabled, false, KiruVisionStudent::StudentIdAscending);
    return int(all.size() + disabled.size());
}

// Reads the class again by its cid, because the copies kept by the tests date from when the class
// was added. The result of the lookup is not checked: for an unknown cid the caller gets whatever
// is in the fresh object.
KiruVisionClass refreshed(const KiruVisionClass& c)
{
    KiruVisionClass again;
    service()->getClassById(c.cid, again);
    return again;
}

// Answers the class picker with the class of that subject.
int pickClass(QDialog* backdrop, const QString& subject, QStringList* offered = nullptr)
{
    // The picker is found inside the backdrop, the dialog that is actually run. Negative results
    // tell the failures apart: -1 for no picker, -2 for titles that are empty or do not match.
    auto* picker = backdrop->findChild<SelectClass*>();
    if (!picker)
        return -1;
    // The backdrop is the window on the desktop: it carries the picker's title.
    if (picker->message->text().isEmpty() || backdrop->windowTitle() != picker->message->text()
        || backdrop->accessibleName() != picker->message->text())
        return -2;
    const QList<KiruVisionClass>& listed = picker->listedClasses();
    // The subjects are noted in a pass of their own, before a double click can end the dialog.
    // They are appended, so a list used for several pickers keeps growing.
    for (int i = 0; i < listed.size(); ++i) {
        if (offered)
            *offered << listed.at(i).subject;
    }
    for (int i = 0; i < listed.size(); ++i) {
        if (listed.at(i).subject == subject)
            picker->doubleClickedClass(i);
    }
    // If no class has the subject, nothing is clicked and the dialog's result is returned as it
    // stands.
    return backdrop->result();
}

// The text must have all three digits of the milliseconds, or the result is an invalid date. It is
// read as local time, so daylight saving applies.
QDateTime at(const char* text)
{
    return QDateTime::fromString(QString::fromLatin1(text), QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"));
}
}

// Each test starts from an emptied database with two classes, Math and Art, and without students,
// as init runs before every test function and every data row. Most tests drive the real windows
// through their actions and buttons, then compare the tiles shown with the rows stored. Dialogs
// that would wait for the teacher are answered by a ModalAnswers function while the triggering
// call is still running.
class TestClassWinStudents : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void sortsAreStoredAndRestored();
    void editorWarnings_data();
    void editorWarnings();
    void newStudentGetsTileAndMembership();
    void editorRetriesOnlyWhatFailed();
    void editedStudents();
    void studentGetsAPhoto();
    void moveAndDuplicate();
    void failedJoinKeepsTheMembershipAndItsNotes();
    void removeAsksInAllStudentsOnly();
    void reportCounts_data();
    void reportCounts();
    void periodsAreWholeDays();
    void periodMenus();
    void addFromOtherClasses();
    void frameResizesAndMaximises_data();
    void frameResizesAndMaximises();
    void languageKeepsTheClassTitle();
    void tabsAndTilesShowWhatIsShown();

private:
    struct Pair
    {
        // Members are destroyed in reverse order, so the window goes before the class list whose
        // pointer it was given. Swapping the two declarations would leave the window with a
        // dangling pointer during its own destruction.
        std::unique_ptr<ClassManager> list;
        std::unique_ptr<VelorClassManagement> window;
    };
    Pair open(const KiruVisionClass& c);

    std::unique_ptr<RecordingPrompt> m_prompt;
    KiruVisionClass m_math;
    KiruVisionClass m_art;
};

// Opens the student window the way the class list does, through doEditWidget. A class without a
// subject stands for all students; it has no row to read again, so it is passed as it is, while
// other classes are refreshed first.
TestClassWinStudents::Pair TestClassWinStudents::open(const KiruVisionClass& c)
{
    Pair pair;
    pair.list = std::make_unique<ClassManager>(nullptr);
    pair.window = std::make_unique<VelorClassManagement>(pair.list.get());
    if (c.subject.isEmpty())
        pair.list->doEditWidget(c);
    else
        pair.list->doEditWidget(refreshed(c));
    return pair;
}

// The order matters: the database is emptied before the classes are added, and the prompt is in
// place before a test can raise a message.
void TestClassWinStudents::init()
{
    emptyDatabase();
    m_prompt = std::make_unique<RecordingPrompt>();
    m_math = addClass(QStringLiteral("Math"));
    m_art = addClass(QStringLiteral("Art"));
    VelorDataManager broker;
    QTRY_VERIFY(broker.isReady());
    // Sorts outlive the windows, so one test's sort would otherwise decide the tile order in the
    // next. Tests that pick tiles by index rely on ascending first names.
    broker.setVisionStudentDisplaySort(KiruVisionStudent::FirstNameAscending, true);
}

// Runs after failed tests too, which leave early. Without it a runner could stay installed that
// refers to locals of a finished test.
void TestClassWinStudents::cleanup()
{
    ClassWindows::setModalRunner(nullptr);
    m_prompt.reset();
}

// The first names and ids are chosen so that the two sorts differ: by first name Ann, Bo, Cleo
// gives c3, A1, b2, while by id downwards it is c3, b2, A1.
void TestClassWinStudents::sortsAreStoredAndRestored()
{
    join(addStudent(QStringLiteral("b2"), QStringLiteral("Cleo"), QStringLiteral("X")), m_math);
    join(addStudent(QStringLiteral("A1"), QStringLiteral("Bo"), QStringLiteral("Y")), m_math);
    join(addStudent(QStringLiteral("c3"), QStringLiteral("Ann"), QStringLiteral("Z")), m_math);
    {
        Pair pair = open(m_math);
        QCOMPARE(tileIds(*pair.window), (QStringList{"c3", "A1", "b2"}));
        const QList<QAction*> actions = pair.window->menuActions();
        // Field and direction are separate choices, so two triggers are needed to get from
        // ascending first names to descending ids.
        actions.at(2)->trigger(); // Student ID
        actions.at(4)->trigger(); // Descending
        QCOMPARE(tileIds(*pair.window), (QStringList{"c3", "b2", "A1"}));
        // The Reports tab lists the same order.
        QCOMPARE(pair.window->nameGrid()->studentAt(0).studentId, QStringLiteral("c3"));
        // The class list's sort is stored through the student window.
        pair.list->sortActions().at(1)->trigger(); // Title
        pair.list->sortActions().at(2)->trigger(); // Ascending
    }
    // Both windows of the first pair are gone by now, so the values read here were really stored
    // and not just held by a window. The -1 and false would show a call that reports success
    // without filling them in.
    VelorDataManager broker;
    int order = -1;
    bool active = false;
    QCOMPARE(broker.getVisionStudentDisplaySort(order, active), 0);
    QCOMPARE(order, int(KiruVisionStudent::StudentIdDescending));
    QVERIFY(active);
    QCOMPARE(broker.getVisionClassDisplaySort(order, active), 0);
    QCOMPARE(order, int(KiruVisionClass::SubjectAscending));
    QVERIFY(active);

    // A second pair has to take its order, its check marks and its tiles from the stored sort
    // alone.
    Pair again = open(m_math);
    QCOMPARE(again.window->studentOrder(), KiruVisionStudent::StudentIdDescending);
    const QList<QAction*> actions = again.window->menuActions();
    QVERIFY(actions.at(2)->isChecked());
    QVERIFY(actions.at(4)->isChecked());
    QVERIFY(!actions.at(0)->isChecked());
    QVERIFY(actions.at(5)->isChecked()); // Enabled
    QCOMPARE(tileIds(*again.window), (QStringList{"c3", "b2", "A1"}));
    QCOMPARE(again.list->order(), KiruVisionClass::SubjectAscending);
    QVERIFY(again.list->sortActions().at(1)->isChecked());
}

void TestClassWinStudents::editorWarnings_data()
{
    QTest::addColumn<bool>("editing");
    QTest::addColumn<Fill>("fill");
    QTest::addColumn<QString>("warning");
    // The texts are captured by value because the returned function runs much later, in the test,
    // when the parameters of form no longer exist.
    auto form = [](QString first, QString last, QString id) {
        return Fill([=](StudentInfoDialog* d) {
            d->firstName->setText(first);
            d->lastName->setText(last);
            d->studentID->setText(id);
        });
    };
    // The checks stop at the first problem: first name, then last name, then id, so a form with
    // several gaps still gives one message. A name of spaces counts as empty.
    QTest::newRow("no first name") << false << form("", "Lee", "x1") << "First name field cannot be empty.";
    QTest::newRow("no names at all: first name only")
        << false << form("", "", "x1") << "First name field cannot be empty.";
    QTest::newRow("blank last name") << false << form("Ann", "  ", "x1") << "Last name field cannot be empty.";
    QTest::newRow("no student id") << false << form("Ann", "Lee", "") << "Student ID field cannot be empty.";
    // The stored id is "taken", so "TAKEN" and "Taken" collide only because letter case is
    // ignored. Creating and editing use different wordings for the same clash.
    QTest::newRow("an id taken in another letter case")
        << false << form("Ann", "Lee", "TAKEN")
        << "A student with the same Student ID already exists. Please use another value.";
    QTest::newRow("edited onto a taken id") << true << form("Ann", "Lee", "Taken") << "A student with this Student ID already exists.";
}

void TestClassWinStudents::editorWarnings()
{
    QFETCH(bool, editing);
    QFETCH(Fill, fill);
    QFETCH(QString, warning);
    // Two students exist: one holds the id that the rows collide with, the other is the one
    // edited. Only the first is in Math, so a membership added by mistake would show.
    const KiruVisionStudent taken = join(addStudent(QStringLiteral("taken"), QStringLiteral("T"), QStringLiteral("K")), m_math);
    const KiruVisionStudent other = addStudent(QStringLiteral("other"), QStringLiteral("O"), QStringLiteral("P"));
    StudentInfoDialog editor(nullptr);
    QSignalSpy created(&editor, &StudentInfoDialog::newStudentCreated);
    QSignalSpy modified(&editor, &StudentInfoDialog::studentModified);
    if (editing)
        editor.editStudent(other);
    else
        editor.createStudent(refreshed(m_math));
    editor.show();
    fill(&editor);
    editor.saveButton->click();
    // Exactly one message, even where several fields are wrong.
    QCOMPARE(m_prompt->asked.size(), 1);
    QCOMPARE(m_prompt->asked.first().message.text, warning);
    QVERIFY(editor.isVisible());
    // The form has to stay open and usable after a refusal, so that the teacher can correct the
    // entry or give up.
    QVERIFY(editor.saveButton->isEnabled() && editor.cancelButton->isEnabled());
    // A refused save sends neither signal and stores nothing: there are still two students, Math
    // has the one member, and the edited student keeps the old name although the form held "Ann".
    QCOMPARE(created.count() + modified.count(), 0);
    QCOMPARE(countStudents(), 2);
    QCOMPARE(memberIds(m_math), QStringList{"taken"});
    QCOMPARE(storedStudent(QStringLiteral("other")).firstName, QStringLiteral("O"));
    // Cancel after a failure closes without storing.
    editor.cancelButton->click();
    QVERIFY(!editor.isVisible());
    Q_UNUSED(taken);
}

void TestClassWinStudents::newStudentGetsTileAndMembership()
{
    Pair pair = open(m_math);
    QVERIFY(pair.window->isVisible());
    // Opening a class must not leave the class list waiting; otherwise it would not take the next
    // click.
    QVERIFY(!pair.list->iconView->isClicked());
    // The id takes ASCII letters and digits only.
    ModalAnswers answers([](QDialog* d) {
        auto* editor = qobject_cast<StudentInfoDialog*>(d);
        if (!editor)
            return -1;
        // 300 Hebrew letters make the name far too wide for a tile, and the rest tries quotes,
        // markup and an emoji. The rest counts 9 UTF-16 units, seven plain characters and two for
        // the emoji, so 309 are expected in the database.
        editor->firstName->setText(QString(300, QChar(0x05D0)) + QStringLiteral(" \"<b>\" 🙂"));
        editor->lastName->setText(QStringLiteral("O'Neil"));
        // The id is typed key by key, because the filter under test is about typing. Of "n 1-",
        // the accented letter and "2", only n, 1 and 2 may remain.
        QTest::keyClicks(editor->studentID, QStringLiteral("n 1-"));
        QKeyEvent accented(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("é"));
        QCoreApplication::sendEvent(editor->studentID, &accented);
        QTest::keyClicks(editor->studentID, QStringLiteral("2"));
        editor->genderComboBox->setCurrentIndex(1);
        editor->saveButton->click();
        return editor->result();
    });
    // The trigger returns only after the editor has been answered, so the database and the tiles
    // can be checked straight after it.
    pair.window->menuActions().at(7)->trigger(); // Add > New
    const KiruVisionStudent stored = storedStudent(QStringLiteral("n12"));
    QCOMPARE(stored.studentId, QStringLiteral("n12"));
    // The second entry of the gender box, index 1, is stored as false.
    QVERIFY(!stored.gender);
    QCOMPARE(stored.firstName.size(), 300 + 9);
    QCOMPARE(memberIds(m_math), QStringList{"n12"});
    QCOMPARE(tileIds(*pair.window), QStringList{"n12"});
    StudentIconWidget* tile = pair.window->tileGrid()->studentTileAt(0);
    // Plain text keeps the "<b>" in the name from being taken as markup. The title is cut with an
    // ellipsis for display only; the stored name was checked above in full length.
    QCOMPARE(tile->title->textFormat(), Qt::PlainText);
    QVERIFY(tile->title->text().endsWith(QChar(0x2026)));
    QCOMPARE(tile->description->text(), QStringLiteral("O'Neil"));
}

// Saving takes two steps, storing the student and joining the class, and the second one is made to
// fail. The student row from the first step stays, so the retry must update and join that row.
// Making it again would run into its own id, already taken.
void TestClassWinStudents::editorRetriesOnlyWhatFailed()
{
    StudentInfoDialog editor(nullptr);
    QSignalSpy created(&editor, &StudentInfoDialog::newStudentCreated);
    editor.createStudent(refreshed(m_math));
    editor.show();
    editor.firstName->setText(QStringLiteral("Ada"));
    editor.lastName->setText(QStringLiteral("L"));
    editor.studentID->setText(QStringLiteral("ada1"));
    // Only inserts into ClassStudent fail, so the student itself still gets stored. The failure is
    // lifted right after the click, before the checks and the retry.
    QVERIFY(injectFailure(QStringLiteral("INSERT"), QStringLiteral("ClassStudent")));
    editor.saveButton->click();
    dropFailure();
    QCOMPARE(m_prompt->asked.last().message.text, QStringLiteral("Unable to add a new student to class."));
    QCOMPARE(countStudents(), 1);
    QVERIFY(memberIds(m_math).isEmpty());
    // The signal waits until both steps are done, and the editor stays in create mode for the next
    // try.
    QCOMPARE(created.count(), 0);
    QVERIFY(editor.isCreateMode());

    // The retry joins the student it made, with the changes typed since.
    editor.lastName->setText(QStringLiteral("Lovelace"));
    editor.saveButton->click();
    // Still the one message from the first attempt: the retry did not warn about the id it had
    // stored itself.
    QCOMPARE(m_prompt->asked.size(), 1);
    QCOMPARE(created.count(), 1);
    QCOMPARE(countStudents(), 1);
    QCOMPARE(memberIds(m_math), QStringList{"ada1"});
    QCOMPARE(storedStudent(QStringLiteral("ada1")).lastName, QStringLiteral("Lovelace"));
    QVERIFY(!editor.isVisible());

    // Without a class (all students), the student is made and joins nothing.
    editor.createStudent(KiruVisionClass());
    editor.firstName->setText(QStringLiteral("Bo"));
    editor.lastName->setText(QStringLiteral("B"));
    editor.studentID->setText(QStringLiteral("bo1"));
    editor.saveButton->click();
    // The spy keeps counting across both uses of the editor, so this is the first student plus
    // this one.
    QCOMPARE(created.count(), 2);
    QCOMPARE(memberIds(m_math), QStringList{"ada1"});
}

void TestClassWinStudents::editedStudents()
{
    KiruVisionStudent s;
    s.studentId = QStringLiteral("ab12");
    s.firstName = QStringLiteral("Ann");
    s.lastName = QStringLiteral("Lee");
    s.phone = QStringLiteral("555-0101");
    // The photo file does not exist, which must not keep the student from being shown or edited.
    s.photoPath = QStringLiteral("/nowhere/gone.jpg");
    s.gender = false;
    service()->createStudent(s);
    s = join(storedStudent(QStringLiteral("ab12")), m_math);

    Pair pair = open(m_math);
    QSignalSpy modified(pair.window->studentEditor(), &StudentInfoDialog::studentModified);
    ModalAnswers answers([](QDialog* d) {
        auto* editor = qobject_cast<StudentInfoDialog*>(d);
        // The editor has to show the stored gender, false, as index 1. Otherwise nothing is saved,
        // and the counts below fail.
        if (editor->genderComboBox->currentIndex() != 1)
            return -1;
        editor->studentID->setText(QStringLiteral("AB12"));
        editor->firstName->setText(QStringLiteral("Anna"));
        editor->saveButton->click();
        return editor->result();
    });
    QTest::mouseDClick(pair.window->tileGrid()->studentTileAt(0), Qt::LeftButton);
    // A change of letter case only: stored as typed, without a warning.
    QVERIFY(m_prompt->asked.isEmpty());
    QCOMPARE(modified.count(), 1);
    // Looking up the old spelling finds the row with the new one, so the same student was changed
    // and the lookup ignores letter case.
    const KiruVisionStudent stored = storedStudent(QStringLiteral("ab12"));
    QCOMPARE(stored.studentId, QStringLiteral("AB12"));
    QCOMPARE(stored.firstName, QStringLiteral("Anna"));
    // The phone number was not touched in the form, so it has to survive the save.
    QCOMPARE(stored.phone, QStringLiteral("555-0101"));
    QCOMPARE(pair.window->tileGrid()->studentTileAt(0)->title->text(), QStringLiteral("Anna"));
    // The grid takes the next request once the editor has closed.
    QVERIFY(!pair.window->tileGrid()->isClicked());
}

void TestClassWinStudents::studentGetsAPhoto()
{
    QTemporaryDir dir;
    const QString photo = writePhoto(dir.filePath(QStringLiteral("dana.jpg")), QSize(600, 720), Qt::green);
    join(addStudent(QStringLiteral("d1"), QStringLiteral("Dana"), QStringLiteral("Reyes")), m_math);
    Pair pair = open(m_math);
    ClassWindows::setOpenFileChooser([&](QWidget*, const QString&, const QString&, const QString&) { return photo; });
    // The same function answers two dialogs, one inside the other. Clicking the picture in the
    // editor opens the cropper, which calls this function again; that inner call chooses the file
    // and accepts, and only then does the outer one save.
    ModalAnswers answers([&](QDialog* d) {
        if (auto* cropper = qobject_cast<StudentPhotoDialog*>(d)) {
            cropper->btnChoose->click();
            cropper->btnOkay->click();
            return cropper->result();
        }
        auto* editor = qobject_cast<StudentInfoDialog*>(d);
        editor->iconImageLabel->clicked();
        editor->saveButton->click();
        return editor->result();
    });
    QTest::mouseDClick(pair.window->tileGrid()->studentTileAt(0), Qt::LeftButton);
    ClassWindows::setOpenFileChooser(nullptr);
    const KiruVisionStudent stored = storedStudent(QStringLiteral("d1"));
    // The stored path differs from the chosen one: the student refers to a separate file and not
    // to the picture where the teacher picked it.
    QVERIFY2(!stored.photoPath.isEmpty() && stored.photoPath != photo, qPrintable(stored.photoPath));
    QVERIFY(QFileInfo::exists(stored.photoPath));
    QVERIFY(stored.cropWidth > 0 && stored.cropHeight > 0);
}

// Sorted by first name, Bea (b1) is tile 0 and Mo (m1) is tile 1. Bea is already in both classes,
// which makes her the case where a move meets an existing membership.
void TestClassWinStudents::moveAndDuplicate()
{
    const KiruVisionClass history = addClass(QStringLiteral("History"));
    join(addStudent(QStringLiteral("m1"), QStringLiteral("Mo"), QStringLiteral("V")), m_math);
    const KiruVisionStudent both = join(addStudent(QStringLiteral("b1"), QStringLiteral("Bea"), QStringLiteral("W")), m_math);
    join(both, m_art);
    Pair pair = open(m_math);
    QStringList offered;
    QString target = QStringLiteral("Art");
    // Target is captured by reference, so the same answer serves the moves to Art and later the
    // duplicate to History.
    ModalAnswers answers([&](QDialog* d) { return pickClass(d, target, &offered); });

    // Move: the class on show is not offered; one membership, in the target.
    pair.window->tileGrid()->studentTileAt(1)->moveAction()->trigger();
    QVERIFY(!offered.contains(QStringLiteral("Math")));
    // Three classes exist and Math is on show, which leaves Art and History. This is checked
    // before the second move, since the picker's subjects are appended to the list.
    QCOMPARE(offered.size(), 2);
    QCOMPARE(memberIds(m_art), (QStringList{"b1", "m1"}));
    QCOMPARE(memberIds(m_math), QStringList{"b1"});
    QCOMPARE(tileIds(*pair.window), QStringList{"b1"});
    // Already a member of the target: still one membership, no warning.
    pair.window->tileGrid()->studentTileAt(0)->moveAction()->trigger();
    QVERIFY(m_prompt->asked.isEmpty());
    QCOMPARE(memberIds(m_art), (QStringList{"b1", "m1"}));
    // The move of Bea still ends her membership in Math, although there was nothing to add in Art.
    QVERIFY(memberIds(m_math).isEmpty());

    // Duplicate: a membership more.
    Pair artPair = open(m_art);
    target = QStringLiteral("History");
    artPair.window->tileGrid()->studentTileAt(0)->duplicateAction()->trigger();
    // Bea is now in History and, unlike after a move, also still in Art.
    QCOMPARE(memberIds(history), QStringList{"b1"});
    QCOMPARE(memberIds(m_art), (QStringList{"b1", "m1"}));
}

// A note belongs to a student in a class, so ending the old membership before the new one is
// secured could lose it. With the insert made to fail, the old membership, its note and the tile
// all have to be there afterwards.
void TestClassWinStudents::failedJoinKeepsTheMembershipAndItsNotes()
{
    const KiruVisionStudent s = join(addStudent(QStringLiteral("n1"), QStringLiteral("Ned"), QStringLiteral("N")), m_math);
    KiruVisionNote note;
    note.note = QStringLiteral("reads well");
    QCOMPARE(service()->createNote(refreshed(m_math), s, note), 0);
    Pair pair = open(m_math);
    ModalAnswers answers([](QDialog* d) { return pickClass(d, QStringLiteral("Art")); });
    // The failure covers just the move: it is lifted before the checks.
    QVERIFY(injectFailure(QStringLiteral("INSERT"), QStringLiteral("ClassStudent")));
    pair.window->tileGrid()->studentTileAt(0)->moveAction()->trigger();
    dropFailure();
    QCOMPARE(m_prompt->asked.size(), 1);
    QCOMPARE(m_prompt->asked.first().message.text, QStringLiteral("Failed to join student."));
    QCOMPARE(memberIds(m_math), QStringList{"n1"});
    QVERIFY(memberIds(m_art).isEmpty());
    QList<KiruVisionNote> notes;
    service()->queryNotes(refreshed(m_math), storedStudent(QStringLiteral("n1")), notes);
    QCOMPARE(notes.size(), 1);
    QCOMPARE(tileIds(*pair.window), QStringList{"n1"});
}

void TestClassWinStudents::removeAsksInAllStudentsOnly()
{
    join(addStudent(QStringLiteral("r1"), QStringLiteral("Ria"), QStringLiteral("R")), m_math);
    Pair pair = open(m_math);
    // In a class: only the membership ends, without a question.
    pair.window->tileGrid()->studentTileAt(0)->deleteAction()->trigger();
    QVERIFY(m_prompt->asked.isEmpty());
    QVERIFY(memberIds(m_math).isEmpty());
    // The student row remains, which is why the student can still be found under all students
    // below.
    QCOMPARE(countStudents(), 1);

    pair.list->doEditWidget(KiruVisionClass()); // All students
    QVERIFY(pair.window->isAllStudentsMode());
    // isVisibleTo asks about the button itself and not about the window on screen, so this shows
    // that reports are hidden when no class is chosen.
    QVERIFY(!pair.window->btnReport->isVisibleTo(pair.window.get()));
    QCOMPARE(tileIds(*pair.window), QStringList{"r1"});
    // Answers are queued before the click that raises the question, one for each. After No the
    // student must still be there, so the same tile can be tried again with Yes.
    m_prompt->buttonAnswers.enqueue(QMessageBox::No);
    pair.window->tileGrid()->studentTileAt(0)->deleteAction()->trigger();
    QCOMPARE(countStudents(), 1);
    m_prompt->buttonAnswers.enqueue(QMessageBox::Yes);
    pair.window->tileGrid()->studentTileAt(0)->deleteAction()->trigger();
    QCOMPARE(m_prompt->asked.last().message.text, QStringLiteral("Are you sure you want to delete this student?"));
    QCOMPARE(countStudents(), 0);
    QCOMPARE(pair.window->tileGrid()->studentCount(), 0);

    // Add in all-students mode opens the editor directly.
    int runs = 0;
    // Counts only student editors, so a menu or class picker opened instead would leave the count
    // at 0. Nothing is saved.
    ModalAnswers answers([&](QDialog* d) {
        runs += qobject_cast<StudentInfoDialog*>(d) ? 1 : 0;
        return 0;
    });
    pair.window->btnAdd->click();
    QCOMPARE(runs, 1);
}

// The clock stands at 31 March 2027, 10:00, and a menu index of n means n + 1 weeks or months.
// Four weeks start on 4 March and take in five of the dates below; one month starts on 1 March and
// takes in six. Twelve months start on 1 April 2026, which leaves out only the last date, 31 March
// 2026.
void TestClassWinStudents::reportCounts_data()
{
    QTest::addColumn<int>("button"); // 0 today, 1 weeks, 2 months
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("counts"); // busy student, quiet student
    QTest::newRow("today, to its last millisecond") << 0 << 0 << "2,0";
    QTest::newRow("the past week: seven days") << 1 << 0 << "4,0";
    QTest::newRow("the past four weeks") << 1 << 3 << "5,0";
    QTest::newRow("the past month: from the 1st") << 2 << 0 << "6,0";
    QTest::newRow("two months") << 2 << 1 << "7,0";
    QTest::newRow("three months") << 2 << 2 << "8,0";
    QTest::newRow("twelve months") << 2 << 11 << "10,0";
}

void TestClassWinStudents::reportCounts()
{
    QFETCH(int, button);
    QFETCH(int, index);
    QFETCH(QString, counts);
    const KiruVisionStudent busy = join(addStudent(QStringLiteral("busy"), QStringLiteral("A"), QStringLiteral("B")), m_math);
    join(addStudent(QStringLiteral("quiet"), QStringLiteral("Q"), QStringLiteral("R")), m_math);
    // The times sit in pairs on both sides of a border. The past week, for example, starts on 25
    // March at 00:00, so that time counts and the one a millisecond earlier does not. Today runs
    // to the end of the day, so 23:59:59.500 counts although the clock says 10:00.
    for (const char* stamp : {"2027-03-31 00:00:00.000", "2027-03-31 23:59:59.500", "2027-03-30 23:59:59.999",
                              "2027-03-25 00:00:00.000", "2027-03-24 23:59:59.999", "2027-03-01 08:00:00.000",
                              "2027-02-28 23:00:00.000", "2027-01-01 00:00:00.000", "2026-12-31 12:00:00.000",
                              "2026-04-01 00:00:00.000", "2026-03-31 12:00:00.000"}) {
        KiruVisionEvaluation evaluation;
        evaluation.dateTime = at(stamp);
        QCOMPARE(service()->createEvaluation(refreshed(m_math), busy, evaluation), 0);
    }
    Pair pair = open(m_math);
    // The clock has to be set before a period is chosen, because the period is worked out from it.
    pair.window->setClock([] { return at("2027-03-31 10:00:00.000"); });
    pair.window->btnReport->click();
    QVERIFY(pair.window->nameGrid()->isVisibleTo(pair.window.get()));
    QCOMPARE(pair.window->tabInfo->text(), QStringLiteral("Reports"));
    if (button == 0) {
        pair.window->btnToday->click();
    } else {
        QAbstractButton* periodButton = button == 1 ? pair.window->btnWeek : pair.window->btnMonth;
        SelectDateMenu* menu = button == 1 ? pair.window->weekMenu() : pair.window->monthMenu();
        periodButton->click();
        QVERIFY(menu->isVisible());
        QTest::mouseMove(menu, menu->row(index)->geometry().center());
        // The move is also sent straight to the menu, so that the hovered row is set without
        // relying on what the platform does with the pointer. The release then chooses that row.
        QMouseEvent move(QEvent::MouseMove, QPointF(menu->row(index)->geometry().center()),
                         QPointF(menu->mapToGlobal(menu->row(index)->geometry().center())), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(menu, &move);
        QTest::mouseRelease(menu, Qt::LeftButton, {}, menu->row(index)->geometry().center());
        QVERIFY(!menu->isVisible());
        QCOMPARE(pair.window->reportPeriodIndex(), index);
    }
    // With ascending first names, A is at index 0 and Q at index 1, which gives the busy student
    // first.
    const QString shown = pair.window->nameGrid()->countTextAt(0) + QLatin1Char(',')
                          + pair.window->nameGrid()->countTextAt(1);
    QCOMPARE(shown, counts);

    // A new sort repeats the period's report.
    pair.window->menuActions().at(4)->trigger(); // Descending
    // The sort turned the two rows around, so the indexes are swapped to get the same text. Counts
    // left in their old places would come out as "0,2" instead of "2,0".
    const QString again = pair.window->nameGrid()->countTextAt(1) + QLatin1Char(',')
                          + pair.window->nameGrid()->countTextAt(0);
    QCOMPARE(again, counts);

    // A failed count shows nothing rather than a number.
    QSqlQuery(QSqlDatabase::database()).exec(QStringLiteral("ALTER TABLE StudentEvaluation RENAME TO Hidden"));
    // The table is hidden just for this click, so the count query fails. It gets its name back
    // before the check, which may leave the test early.
    pair.window->btnToday->click();
    QSqlQuery(QSqlDatabase::database()).exec(QStringLiteral("ALTER TABLE Hidden RENAME TO StudentEvaluation"));
    QCOMPARE(pair.window->nameGrid()->countTextAt(0), QString());
}

void TestClassWinStudents::periodsAreWholeDays()
{
    // The tests run in Europe/Berlin, where summer time starts on
    // 28 March 2027.
    const QDateTime now = at("2027-03-31 10:00:00.000");
    const ReportPeriods::Period week = ReportPeriods::pastWeeks(now, 0);
    QCOMPARE(week.from, at("2027-03-25 00:00:00.000"));
    QCOMPARE(week.to, at("2027-03-31 23:59:59.999"));
    // Seven days have 604800 seconds. One hour is missing because the clocks go forward on 28
    // March, and one second because the period ends at .999 and secsTo drops the fraction. Adding
    // fixed days of 24 hours would miss the real midnight.
    QCOMPARE(week.from.secsTo(week.to), qint64(7 * 24 * 3600 - 3600 - 1));
    const ReportPeriods::Period today = ReportPeriods::today(at("2027-03-28 12:00:00.000"));
    // The day of the change itself has just 23 hours.
    QCOMPARE(today.from.secsTo(today.to), qint64(23 * 3600 - 1));
    // Both starts match one month back and then one day on. From 31 March that is 28 February, the
    // last day there is, and so 1 March; from 15 March it is 15 February and so the 16th.
    QCOMPARE(ReportPeriods::pastMonths(now, 0).from, at("2027-03-01 00:00:00.000"));
    QCOMPARE(ReportPeriods::pastMonths(at("2027-03-15 08:00:00.000"), 0).from, at("2027-02-16 00:00:00.000"));
}

void TestClassWinStudents::periodMenus()
{
    SelectDateMenu weeks(4, nullptr);
    SelectDateMenu months(12, nullptr);
    // Rows are 20 pixels high, so 4 rows make 80 and 12 make 240, and the last row starts at 11 *
    // 20 = 220.
    QCOMPARE(weeks.size(), QSize(95, 80));
    QCOMPARE(months.size(), QSize(95, 240));
    QStringList texts;
    for (int i = 0; i < weeks.rowCount(); ++i)
        texts << weeks.row(i)->text();
    QCOMPARE(texts, (QStringList{"1 week  ", "2 weeks", "3 weeks", "4 weeks"}));
    QCOMPARE(months.row(0)->text(), QStringLiteral("1 month  "));
    QCOMPARE(months.row(11)->text(), QStringLiteral("12 months"));
    QCOMPARE(months.row(11)->geometry(), QRect(0, 220, 95, 20));

    months.show();
    QSignalSpy chosen(&months, &SelectDateMenu::getSelectedIndex);
    // At 20 pixels a row, y = 50 falls in row 50 / 20 = 2, whose highlight starts at y = 40.
    QMouseEvent move(QEvent::MouseMove, QPointF(40, 50), QPointF(months.mapToGlobal(QPoint(40, 50))), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&months, &move);
    QCOMPARE(months.hoveredIndex(), 2);
    QVERIFY(months.selectedImageLabel->isVisibleTo(&months));
    QCOMPARE(months.selectedImageLabel->pos(), QPoint(0, 40));
    QTest::mouseRelease(&months, Qt::LeftButton, {}, QPoint(40, 50));
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.first().first().toInt(), 2);
    QVERIFY(!months.isVisible());
    months.show();
    QEvent leave(QEvent::Leave);
    // Leaving the menu closes it without a choice, so the signal count stays at the one from the
    // release.
    QCoreApplication::sendEvent(&months, &leave);
    QVERIFY(!months.isVisible());
    QCOMPARE(chosen.count(), 1);
}

// The subjects "MATH II" and "art 2" come close to the real ones, so leaving out the open class,
// or finding Art, must not go by part of a name or by letter case.
void TestClassWinStudents::addFromOtherClasses()
{
    addClass(QStringLiteral("MATH II"));
    const KiruVisionClass twin = addClass(QStringLiteral("art 2"));
    join(addStudent(QStringLiteral("a1"), QStringLiteral("Al"), QStringLiteral("A")), m_math);
    // This student is in both classes and must therefore not be offered from Art.
    const KiruVisionStudent a1 = storedStudent(QStringLiteral("a1"));
    join(a1, m_art);
    for (const char* id : {"b1", "b2", "b3"})
        join(addStudent(QString::fromLatin1(id), QString::fromLatin1(id).toUpper(), QStringLiteral("B")), m_art);
    addStudent(QStringLiteral("loner"), QStringLiteral("Lo"), QStringLiteral("N"));
    Pair pair = open(m_math);
    SelectFromClassDialog* dialog = pair.window->addFromClassDialog();
    QStringList boxItems;
    // Stays -1 if the dialog never gets to its OK, so an early way out of the function below
    // cannot pass unnoticed.
    int result = -1;
    ModalAnswers answers([&](QDialog* d) {
        auto* from = qobject_cast<SelectFromClassDialog*>(d);
        if (!from)
            return -1;
        from->show();
        for (int i = 0; i < from->fromClassBox->count(); ++i)
            boxItems << from->fromClassBox->itemText(i);
        // All students outside the class first.
        if (from->iconView->studentCount() != 4)
            return -3;
        QTest::mouseClick(from->iconView->nameTileAt(0), Qt::LeftButton);
        // Another class: the chosen are forgotten; its members not in Math.
        from->fromClassBox->setCurrentIndex(boxItems.indexOf(QStringLiteral("Art")));
        // Art has four members, but a1 is already in Math, so three are left to choose from.
        if (!from->chosenStudents().isEmpty() || from->iconView->studentCount() != 3)
            return -2;
        // The third tile is clicked twice, which chooses it and takes it back. Only b1 is left for
        // OK to add.
        QTest::mouseClick(from->iconView->nameTileAt(0), Qt::LeftButton);
        QTest::mouseClick(from->iconView->nameTileAt(2), Qt::LeftButton);
        QTest::mouseClick(from->iconView->nameTileAt(2), Qt::LeftButton);
        from->btnOK->click();
        result = from->result();
        return result;
    });
    pair.window->menuActions().at(8)->trigger(); // From other classes
    QCOMPARE(result, 1);
    QCOMPARE(boxItems.first(), QStringLiteral("All students"));
    QVERIFY(!boxItems.contains(QStringLiteral("Math")));
    QVERIFY(boxItems.contains(QStringLiteral("MATH II")));
    QCOMPARE(memberIds(m_math), (QStringList{"a1", "b1"}));
    QCOMPARE(tileIds(*pair.window), (QStringList{"a1", "b1"}));
    Q_UNUSED(twin);
    Q_UNUSED(dialog);
}

// Each row starts from 100,100 and 800 by 600. A strip on the left moves the edge while the right
// side stays: 100 pixels in gives x 200 and width 700. A width of 800 - 250 = 550 is already
// refused, so the window has to stay wider than that. At the corner, width and height are judged
// apart: 500 is too narrow, while the height still shrinks to 500 from y 200.
void TestClassWinStudents::frameResizesAndMaximises_data()
{
    QTest::addColumn<QString>("strip");
    QTest::addColumn<QPoint>("drag");
    QTest::addColumn<QRect>("expected"); // from (100, 100, 800, 600)
    QTest::newRow("right, wider") << "rightResizer" << QPoint(50, 30) << QRect(100, 100, 850, 600);
    QTest::newRow("left, narrower") << "leftResizer" << QPoint(100, 0) << QRect(200, 100, 700, 600);
    QTest::newRow("left, below the minimum: refused") << "leftResizer" << QPoint(300, 0) << QRect(100, 100, 800, 600);
    QTest::newRow("to the minimum exactly: refused") << "rightResizer" << QPoint(-250, 0) << QRect(100, 100, 800, 600);
    QTest::newRow("corner: width refused, height follows")
        << "leftUpResizer" << QPoint(300, 100) << QRect(100, 200, 800, 500);
    QTest::newRow("bottom, lower") << "bottomResizer" << QPoint(0, -100) << QRect(100, 100, 800, 500);
}

void TestClassWinStudents::frameResizesAndMaximises()
{
    QFETCH(QString, strip);
    QFETCH(QPoint, drag);
    QFETCH(QRect, expected);
    Pair pair = open(m_math);
    VelorClassManagement& window = *pair.window;
    window.setGeometry(100, 100, 800, 600);
    // The strips are found by their object names, so renaming one breaks the lookup here.
    auto* sensor = window.findChild<DetectionWidget*>(strip);
    QVERIFY(sensor);
    // The press comes before the drag, as with a real mouse, and the drag gives the whole distance
    // from there.
    emit sensor->mouseLeftClicked();
    emit sensor->mouseDragWidget(drag);
    QCOMPARE(window.geometry(), expected);

    // Maximised: the available desktop; strips do nothing; twice back.
    window.setGeometry(100, 100, 800, 600);
    const QPoint inTitle(400, 10);
    QTest::mouseDClick(&window, Qt::LeftButton, {}, inTitle);
    QVERIFY(window.isMaximised());
    // The available geometry leaves out areas such as the task bar, so the window must not cover
    // them.
    QCOMPARE(window.geometry(), QGuiApplication::primaryScreen()->availableGeometry());
    emit sensor->mouseLeftClicked();
    emit sensor->mouseDragWidget(QPoint(-40, -40));
    QCOMPARE(window.geometry(), QGuiApplication::primaryScreen()->availableGeometry());
    QTest::mouseDClick(&window, Qt::LeftButton, {}, inTitle);
    QVERIFY(!window.isMaximised());
    // The second double click brings back the geometry from before maximising, unchanged by the
    // drag tried in between.
    QCOMPARE(window.geometry(), QRect(100, 100, 800, 600));
}

void TestClassWinStudents::languageKeepsTheClassTitle()
{
    Pair pair = open(m_math);
    pair.window->btnReport->click();
    // Setting the texts again for a new language must not replace the class's subject or the
    // heading of the open tab with defaults.
    pair.window->updateString();
    QCOMPARE(pair.window->appLabel->text(), QStringLiteral("Math"));
    QCOMPARE(pair.window->tabInfo->text(), QStringLiteral("Reports"));
    // The window hides with its close button and tells the class list.
    pair.window->btnClose->click();
    QVERIFY(!pair.window->isVisible());
}

// The tab of the page shown carries the highlight; no tile's top lies under
// the tabs, which reach below the tool bar.
void TestClassWinStudents::tabsAndTilesShowWhatIsShown()
{
    join(addStudent(QStringLiteral("t1"), QStringLiteral("Tia"), QStringLiteral("Top")), m_math);
    Pair pair = open(m_math);
    VelorClassManagement& window = *pair.window;
    window.show();
    // Positions and grabbed pictures mean something only once the window is really on screen and
    // laid out.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Gives the average surplus of green over the mean of red and blue. Any grey gives 0, while
    // red 50, green 150, blue 50 gives 100. The highlight can thus be found without knowing its
    // exact colour, and qMax avoids a division by zero for an empty picture.
    auto greenness = [](QWidget* tab) {
        const QImage image = tab->grab().toImage();
        qint64 green = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                green += c.green() - (c.red() + c.blue()) / 2;
            }
        return green / qMax(1, image.width() * image.height());
    };
    // Both tabs are tried in turn, so a highlight stuck on one of them fails in one of the two
    // rounds.
    for (QToolButton* shown : {window.btnClass, window.btnReport}) {
        shown->click();
        QToolButton* other = shown == window.btnClass ? window.btnReport : window.btnClass;
        QVERIFY(shown->isChecked() && !other->isChecked());
        QVERIFY2(greenness(shown) > greenness(other) + 10,
                 qPrintable(QStringLiteral("%1 / %2").arg(greenness(shown)).arg(greenness(other))));
    }
    window.btnClass->click();
    QWidget* first = window.tileGrid()->ensureTile(0);
    QVERIFY(first);
    // Both heights are mapped into the window, since the tabs and the tile have different parents.
    // A tile that starts exactly where the tabs end is fine.
    const int tabsBottom = window.tabBar->mapTo(&window, QPoint(0, window.tabBar->height())).y();
    const int tileTop = first->mapTo(&window, QPoint(0, 0)).y();
    QVERIFY2(tileTop >= tabsBottom, qPrintable(QStringLiteral("%1 < %2").arg(tileTop).arg(tabsBottom)));
}

QTEST_MAIN(TestClassWinStudents)
#include "tst_classwin_students.moc"
