// The class list window with its editors and the class-management module, on
// the real class database: listing, picking, refusals while a class is open,
// creating, renaming, duplicating, enabling, disabling and deleting classes,
// sorting, the teacher profile, and the module's windows.

#include "ClassIconWidget.h"
#include "ClassInfoDialog.h"
#include "ClassManagementImpl.h"
#include "ClassManager.h"
#include "ClassWindowsTestSupport.h"
#include "LogSystem.h"
#include "MemoryLogger.h"
#include "RecordingPrompt.h"
#include "SelectClass.h"
#include "StorageSettingPort.h"
#include "StudentPhotoDialog.h"
#include "TeacherInfoDialog.h"
#include "VelorDataManager.h"

#include <QAction>
#include <QFrame>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <QTranslator>
#include <QTest>

#include <functional>

using namespace ClassWindowsTest;
using Operation = std::function<void(ClassManager&, const KiruVisionClass&)>;
// Lets a std::function travel in a QVariant, which addColumn<Operation>() and QFETCH need. The
// macro has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Operation)

namespace {
// Titles in the order shown. The "All students" tile has no subject, so it appears as an empty
// string at the front of the expected lists.
QStringList tileTitles(ClassManager& window)
{
    QStringList titles;
    for (int i = 0; i < window.iconView->count(); ++i)
        titles << window.iconView->classAt(i).subject;
    return titles;
}

// Asks the database and not the window, so a test can tell a stale grid from a wrong record. The
// order is by title whatever sorting the window uses.
QStringList storedSubjects(bool active)
{
    QList<KiruVisionClass> classes;
    service()->queryAvailableClasses(classes, active, KiruVisionClass::SubjectAscending);
    QStringList subjects;
    for (const KiruVisionClass& c : classes)
        subjects << c.subject;
    return subjects;
}

KiruVisionClass stored(const QString& subject)
{
    // Enabled classes are searched before disabled ones, and the subject must match in letter case
    // too: stored("math") does not find "Math".
    for (bool active : {true, false}) {
        QList<KiruVisionClass> classes;
        service()->queryAvailableClasses(classes, active, KiruVisionClass::CidAscending);
        for (const KiruVisionClass& c : classes) {
            if (c.subject == subject)
                return c;
        }
    }
    // A class that is not found comes back default-constructed, not as an error, so a caller that
    // checks one field compares it with that default.
    return KiruVisionClass();
}

// A modal run of the class editor that types `title` and presses Save.
int saveClassAs(QDialog* dialog, const QString& title)
{
    auto* editor = qobject_cast<ClassInfoDialog*>(dialog);
    // The value -1 is neither Accepted nor Rejected, so a wrong dialog is not mistaken for a saved
    // or cancelled one.
    if (!editor)
        return -1;
    editor->subjectEdit->setText(title);
    editor->btnSave->click();
    // Save has already run its checks when click() returns. A refused title leaves the editor
    // without Accepted as its result.
    return editor->result();
}

// The language is held by the data broker, outside any window, and stays set after this function
// returns. The test macros leave only this function when they fail, not the test that called it.
void setBrokerLanguage(const QString& code)
{
    VelorDataManager broker;
    // Keeps the event loop running while it waits for the broker to become ready, and fails on
    // timeout.
    QTRY_VERIFY(broker.isReady());
    QCOMPARE(broker.setVisionCurrentLang(code), 0);
}
}

// Qt Test runs these slots in the order declared, with init() and cleanup() around each test and
// around each data row. Tests share the database, the broker's language, the log and the temporary
// folder; init() resets the database and the log, but not the other two.
class TestClassWinClassList : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void listWithoutClassesShowsAllStudentsOnly();
    void pickerWithoutClassesFallsBackToTheList();
    void pickerRunsOverTheBackdrop();
    void pickerNamesItsWindow_data();
    void pickerNamesItsWindow();
    void refusalsWhileAClassIsOpen_data();
    void refusalsWhileAClassIsOpen();
    void createRefusesATakenSubject();
    void renames();
    void sortAndViews();
    void languagePlacesTheNoClassMessage();
    void titleChecks_data();
    void titleChecks();
    void editorModes();
    void duplicateAndEnableDisable();
    void deleteAsksFirst();
    void databaseFailuresAreShown_data();
    void databaseFailuresAreShown();
    void classPackagesSayHowTheyEnded();
    void classEditorLabelsKeepOneLine();
    void photoFilterIsTranslated();
    void teacherProfile();
    void teacherProfileSaveFailureStaysOpen();
    void moduleWindows();

private:
    // Handed to the log system by address, so it has to stay alive while any test logs.
    MemoryLogger m_log;
    // Records every question and message in `asked` and answers from the `buttonAnswers` queue. It
    // is rebuilt for each test so that neither list carries over.
    std::unique_ptr<RecordingPrompt> m_prompt;
    // One folder for the whole run; files written by different tests need different names.
    QTemporaryDir m_dir;
};

// The logger is in place before logging starts, so editorModes() has real lines to search. English
// is chosen because the tests compare message texts literally.
void TestClassWinClassList::initTestCase()
{
    LogSystem::getSysLogSystem()->setLogger(&m_log);
    LogSystem::getSysLogSystem()->setLogLevel(7);
    LogSystem::getSysLogSystem()->startLog();
    setBrokerLanguage(QStringLiteral("EN_US"));
}

// The teacher profile is overwritten with a blank one separately from the classes, so what a
// profile test saved cannot reach the next test. The log is cleared last, which also drops the
// lines of this preparation.
void TestClassWinClassList::init()
{
    emptyDatabase();
    service()->writeTeacherInfo(KiruVisionTeacher());
    m_prompt = std::make_unique<RecordingPrompt>();
    m_log.clear();
}

// Runs even after a failed check has left the test early. Modal runners capture locals of the test
// by reference, so one left installed would refer to variables that are gone.
void TestClassWinClassList::cleanup()
{
    ClassWindows::setModalRunner(nullptr);
    m_prompt.reset();
}

// Mode 1 opens the list for managing classes. "All students" counts as a tile even over an empty
// database, so the hints for an empty list stay hidden and sorting stays available.
void TestClassWinClassList::listWithoutClassesShowsAllStudentsOnly()
{
    ClassManager window(nullptr);
    window.showClassManagement(nullptr, 1);
    QVERIFY(window.isVisible());
    QCOMPARE(window.iconView->count(), 1);
    QCOMPARE(window.iconView->classTileAt(0)->title->text(), QStringLiteral("All students"));
    QVERIFY(!window.noClassMsg->isVisible());
    QVERIFY(!window.labelAdd->isVisible());
    QVERIFY(window.btnSort->isVisible());
}

void TestClassWinClassList::pickerWithoutClassesFallsBackToTheList()
{
    addClass(QStringLiteral("Retired"), false);
    ClassManager window(nullptr);
    // Starts the window on its disabled classes. With no enabled class to pick, the picker has to
    // fall back to this window and switch it to the enabled view, which isEnabledView() checks
    // below.
    window.getInitSort(KiruVisionClass::CidDescending, false);
    QSignalSpy picked(&window, &ClassManager::selectedClass);

    window.showClassManagement(nullptr, 0);
    QVERIFY(window.isVisible());
    QVERIFY(window.noClassMsg->isVisible());
    QVERIFY(window.labelAdd->isVisible());
    QVERIFY(!window.btnSort->isVisible());
    QVERIFY(window.isEnabledView());
    // Not even "All students" is listed here, unlike in mode 1 over an empty database.
    QCOMPARE(window.iconView->count(), 0);
    // Closing without adding a class reports nothing.
    window.close();
    QCOMPARE(picked.count(), 0);

    window.showClassManagement(nullptr, 0);
    // Set up before the click, because btnAdd runs the editor modally and returns only when that
    // run has ended.
    ModalAnswers answers([](QDialog* d) { return saveClassAs(d, QStringLiteral("Grade 5 Science")); });
    window.btnAdd->click();
    // Adding the first class brings the "All students" tile with it, the empty string in front.
    QCOMPARE(tileTitles(window), (QStringList{QString(), QStringLiteral("Grade 5 Science")}));
    QVERIFY(!window.noClassMsg->isVisible());
    window.close();
    // In picker mode a class added from the fallback list counts as the choice, and exactly one
    // signal reports it.
    QCOMPARE(picked.count(), 1);
    QCOMPARE(picked.at(0).at(0).value<KiruVisionClass>().subject, QStringLiteral("Grade 5 Science"));
}

// With enabled classes present, mode 0 runs a SelectClass picker inside a backdrop dialog and
// leaves the list window hidden. The first run cancels, the second picks.
void TestClassWinClassList::pickerRunsOverTheBackdrop()
{
    addClass(QStringLiteral("Older"));
    addClass(QStringLiteral("Newer"));
    addClass(QStringLiteral("Gone"), false);
    ClassManager window(nullptr);
    QSignalSpy picked(&window, &ClassManager::selectedClass);
    // The runner appends to this list on both runs, so it is compared after the first one only;
    // after the second it would hold four titles.
    QStringList offered;
    bool choose = false;
    ModalAnswers answers([&](QDialog* backdrop) {
        auto* picker = backdrop->findChild<SelectClass*>();
        // The test macros cannot be used in a lambda that returns a value, so a failed condition
        // ends the run with a negative number and no button pressed. The second run then lacks its
        // pick, and picked.count() shows it.
        if (!picker)
            return -1;
        for (const KiruVisionClass& c : picker->listedClasses())
            offered << c.subject;
        if (picker->message->text() != QStringLiteral("Select one class"))
            return -2;
        // The backdrop is the window on the desktop: it is named like the picker.
        if (backdrop->windowTitle() != picker->message->text() || backdrop->accessibleName() != picker->message->text())
            return -3;
        // Index 1 of the offered list {"Newer", "Older"} is "Older".
        if (choose)
            picker->doubleClickedClass(1);
        else
            picker->btnCancel->click();
        // The modal run belongs to the backdrop, not to the picker in it, so the backdrop's result
        // is what the caller gets.
        return backdrop->result();
    });
    window.showClassManagement(nullptr, 0);
    // Newest first, and the disabled class "Gone" is not offered.
    QCOMPARE(offered, (QStringList{"Newer", "Older"}));
    QCOMPARE(picked.count(), 0);
    QVERIFY(!window.isVisible());
    QVERIFY(!window.btnSort->isVisibleTo(&window));

    choose = true;
    window.showClassManagement(nullptr, 0);
    QCOMPARE(picked.count(), 1);
    QCOMPARE(picked.at(0).at(0).value<KiruVisionClass>().subject, QStringLiteral("Older"));
    // The choice is also remembered in the window, which later decides which class counts as open.
    QCOMPARE(window.pickedClass().subject, QStringLiteral("Older"));
    QVERIFY(!window.isVisible());
}

void TestClassWinClassList::pickerNamesItsWindow_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("name");
    QTest::newRow("the caller's title") << QStringLiteral("Select destination class to move student.")
                                        << QStringLiteral("Select destination class to move student.");
    // Without a title the message label is hidden, but the window still needs a name for the
    // desktop and for assistive tools, so a general one is used.
    QTest::newRow("no title") << QString() << QStringLiteral("Select a class");
}

void TestClassWinClassList::pickerNamesItsWindow()
{
    QFETCH(QString, title);
    QFETCH(QString, name);
    QDialog backdrop;
    // The frame sits between picker and backdrop, so the name has to reach the top-level window
    // and not just the direct parent.
    auto* holder = new QFrame(&backdrop);
    // Built without a parent: the backdrop can get its name only when setParent() is called
    // afterwards. From then on the holder owns the picker.
    auto* picker = new SelectClass(nullptr, title, KiruVisionClass(), KiruVisionClass());
    // Placed on a backdrop, as its callers do, through a holder frame.
    picker->setParent(holder);
    QCOMPARE(picker->windowTitle(), name);
    QCOMPARE(picker->accessibleName(), name);
    // isVisibleTo() tells whether the label would appear once the picker is shown, so nothing has
    // to be opened.
    QCOMPARE(picker->message->isVisibleTo(picker), !title.isEmpty());
    QCOMPARE(backdrop.windowTitle(), name);
    QCOMPARE(backdrop.accessibleName(), name);
}

// Each row runs one operation on the open class or on another one. Class operations are refused
// for the open class alone; the storage settings are refused whatever class is passed, as the last
// row has it.
void TestClassWinClassList::refusalsWhileAClassIsOpen_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<bool>("onOpenClass");
    QTest::addColumn<bool>("refused");
    const Operation duplicate = [](ClassManager& w, const KiruVisionClass& c) { w.doDuplicateWidget(c); };
    const Operation information = [](ClassManager& w, const KiruVisionClass& c) { w.getInformation(c); };
    const Operation disable = [](ClassManager& w, const KiruVisionClass& c) { w.doDisableWidget(c); };
    const Operation students = [](ClassManager& w, const KiruVisionClass& c) { w.doEditWidget(c); };
    const Operation storage = [](ClassManager& w, const KiruVisionClass&) { w.showStorageSetting(); };
    QTest::newRow("duplicate the open class") << duplicate << true << true;
    QTest::newRow("duplicate another class") << duplicate << false << false;
    QTest::newRow("information on the open class") << information << true << true;
    QTest::newRow("information on another class") << information << false << false;
    QTest::newRow("disable the open class") << disable << true << true;
    QTest::newRow("disable another class") << disable << false << false;
    QTest::newRow("students of the open class") << students << true << true;
    QTest::newRow("students of another class") << students << false << false;
    QTest::newRow("storage, whatever class") << storage << false << true;
}

// Picks a class, marks it open and runs the row's operation. A refusal must show the warning and
// change nothing, while an operation on another class must go through without that warning.
void TestClassWinClassList::refusalsWhileAClassIsOpen()
{
    QFETCH(Operation, operation);
    QFETCH(bool, onOpenClass);
    QFETCH(bool, refused);
    addClass(QStringLiteral("Open Class"));
    const KiruVisionClass other = addClass(QStringLiteral("Other"));
    ClassManager window(nullptr);
    // The list is newest first: {"Other", "Open Class"}. The last index, 2 - 1 = 1, is therefore
    // "Open Class".
    ModalAnswers answers([&](QDialog* d) {
        if (auto* picker = d->findChild<SelectClass*>())
            picker->doubleClickedClass(int(picker->listedClasses().size()) - 1);
        return d->result();
    });
    window.showClassManagement(nullptr, 0); // picks "Open Class" (the oldest, last)
    QCOMPARE(window.pickedClass().subject, QStringLiteral("Open Class"));
    // Marks the class picked just before as the open one, so the pick has to come first.
    window.setClassOpened(true);
    // From here on a dialog ends with the result it already has, 0 for one nobody answered. An
    // allowed operation can thus open its editor and have it cancelled at once.
    ClassWindows::setModalRunner([](QDialog* d) { return d->result(); });

    // The open class named in another letter case is still the open class.
    KiruVisionClass target = onOpenClass ? stored(QStringLiteral("Open Class")) : other;
    // Only this local copy is renamed; the database still has "Open Class".
    if (onOpenClass)
        target.subject = QStringLiteral("OPEN class");
    QSignalSpy chosen(&window, qOverload<KiruVisionClass>(&ClassManager::classChosen));
    // Drops whatever was asked while the class was picked, so the check below sees only the
    // operation's own messages.
    m_prompt->asked.clear();
    operation(window, target);
    // The refusal says what is in the way and what to do.
    const bool warned = !m_prompt->asked.isEmpty()
        && m_prompt->asked.first().message.text.contains("open in the classroom. Close the class first");
    // An allowed disable also asks a question, so the text decides and not merely whether
    // something was asked.
    QCOMPARE(warned, refused);
    QCOMPARE(stored(QStringLiteral("Open Class")).isActive, true);
    // After a refusal the grid must not stay marked as clicked.
    if (refused)
        QVERIFY(!window.iconView->isClicked());
    else if (QByteArray(QTest::currentDataTag()).startsWith("students"))
        QCOMPARE(chosen.count(), 1);
    // Closing the class lifts the refusal without reopening the window: the same storage call now
    // opens its dialog and asks nothing.
    window.setClassOpened(false);
    m_prompt->asked.clear();
    window.showStorageSetting();
    QVERIFY(m_prompt->asked.isEmpty());
    QVERIFY(window.storageDialog()->isVisible());
}

void TestClassWinClassList::createRefusesATakenSubject()
{
    addClass(QStringLiteral("Math"));
    ClassManager window(nullptr);
    window.showClassManagement(nullptr, 1);
    // Titles are compared without regard to letter case, so "MATH" collides with the stored
    // "Math".
    ModalAnswers answers([](QDialog* d) { return saveClassAs(d, QStringLiteral("MATH")); });
    window.btnAdd->click();
    QCOMPARE(m_prompt->asked.size(), 1);
    QCOMPARE(m_prompt->asked.first().message.text, QStringLiteral("A class with this title already exists."));
    QCOMPARE(m_prompt->asked.first().message.title, QCoreApplication::applicationName());
    // Neither the grid nor the database gains an entry from the refused attempt.
    QCOMPARE(tileTitles(window), (QStringList{QString(), QStringLiteral("Math")}));
    QCOMPARE(storedSubjects(true), QStringList{"Math"});
}

// Edits run through the tile's own information action, so the path from tile to window to editor
// to database is covered, not just the saving.
void TestClassWinClassList::renames()
{
    const KiruVisionClass math = addClass(QStringLiteral("Math"));
    const KiruVisionClass art = addClass(QStringLiteral("Art"), true, 3);
    ClassManager window(nullptr);
    window.showClassManagement(nullptr, 1);
    // Finds its tile by the title "Art", so it works only while the class has that name. After the
    // rename to "Art History" the last edit has to look up its tile itself.
    auto editArt = [&](const QString& title, const QString& description) {
        ModalAnswers answers([&](QDialog* d) {
            auto* editor = qobject_cast<ClassInfoDialog*>(d);
            // The description is changed together with the title, so a refused title can be shown
            // to hold back the whole edit and not only the rename.
            editor->descriptionEdit->setPlainText(description);
            return saveClassAs(d, title);
        });
        ClassIconWidget* tile = window.iconView->ensureClassTile(tileTitles(window).indexOf(QStringLiteral("Art")));
        tile->onInformation();
    };
    // Onto another class's title: refused, and nothing of the edit written.
    editArt(QStringLiteral("math"), QStringLiteral("overwritten?"));
    QCOMPARE(m_prompt->asked.size(), 1);
    QCOMPARE(m_prompt->asked.first().message.text, QStringLiteral("A class with this title already exists."));
    // Both sides are checked: the class that owns the title is not overwritten, and the edited
    // class keeps its old description.
    QCOMPARE(stored(QStringLiteral("Math")).description, math.description);
    QCOMPARE(stored(QStringLiteral("Art")).description, art.description);
    QCOMPARE(storedSubjects(true), (QStringList{"Art", "Math"}));

    // A new title, then a change of letter case only: both stored, the
    // class keeps its picture.
    editArt(QStringLiteral("Art History"), QStringLiteral("<b>Renaissance</b> & more"));
    QCOMPARE(stored(QStringLiteral("Art History")).description, QStringLiteral("<b>Renaissance</b> & more"));
    QVERIFY(tileTitles(window).contains(QStringLiteral("Art History")));
    // The refusal from the first edit is still recorded; without clearing it the next emptiness
    // check could not pass.
    m_prompt->asked.clear();
    // The new title differs from the class's own only in letter case. The check for taken titles
    // must not count the class as its own rival.
    ModalAnswers answers([&](QDialog* d) { return saveClassAs(d, QStringLiteral("ART HISTORY")); });
    window.iconView->ensureClassTile(tileTitles(window).indexOf(QStringLiteral("Art History")))->onInformation();
    QVERIFY(m_prompt->asked.isEmpty());
    // The same picture and id show that the record was changed in place and not replaced by a new
    // class.
    QCOMPARE(stored(QStringLiteral("ART HISTORY")).icon, 3);
    QCOMPARE(stored(QStringLiteral("ART HISTORY")).cid, art.cid);
}

// Created as Beta, Alpha, Gamma, so ascending ids give that order and it differs from both title
// orders. Each expected list can then come from one sorting only.
void TestClassWinClassList::sortAndViews()
{
    addClass(QStringLiteral("Beta"));
    addClass(QStringLiteral("Alpha"));
    addClass(QStringLiteral("Gamma"));
    addClass(QStringLiteral("Zeta"), false);
    ClassManager window(nullptr);
    QSignalSpy sorts(&window, &ClassManager::emitSetSortType);
    window.getInitSort(KiruVisionClass::CidAscending, true);
    QCOMPARE(tileTitles(window), (QStringList{QString(), "Beta", "Alpha", "Gamma"}));

    // Entries 0 to 3 set the order, with 1 for the title and 3 for descending; entry 5 switches to
    // the disabled classes.
    const QList<QAction*> entries = window.sortActions();
    entries.at(1)->trigger(); // Title
    entries.at(3)->trigger(); // Descending
    QCOMPARE(tileTitles(window), (QStringList{QString(), "Gamma", "Beta", "Alpha"}));
    // Key and direction are separate menu entries but are reported as one combined order. The
    // second argument of the signal tells whether the enabled classes are shown.
    QCOMPARE(sorts.last().at(0).value<KiruVisionClass::ClassOrderType>(), KiruVisionClass::SubjectDescending);
    QCOMPARE(sorts.last().at(1).toBool(), true);

    // The disabled view: no All students tile, no add, teacher or storage.
    entries.at(5)->trigger();
    QCOMPARE(tileTitles(window), QStringList{"Zeta"});
    QVERIFY(!window.btnAdd->isVisibleTo(&window));
    QVERIFY(window.btnExit->isVisibleTo(&window));
    // The view switch is reported through the same signal, so a listener can store order and view
    // together.
    QCOMPARE(sorts.last().at(1).toBool(), false);

    // An unknown stored order marks no order entry and fills the view.
    window.getInitSort(KiruVisionClass::ClassOrderType(7), false);
    // Only the four order entries must be unmarked; the entry for the view is not part of this
    // loop.
    for (int i = 0; i < 4; ++i)
        QVERIFY(!entries.at(i)->isChecked());
    QCOMPARE(tileTitles(window), QStringList{"Zeta"});
}

// Size and position of the hints depend on the broker's language and not on an installed
// translator. Russian gets 18 points instead of 27, and the add label moves 60 pixels to the
// right, from 510 to 570.
void TestClassWinClassList::languagePlacesTheNoClassMessage()
{
    ClassManager window(nullptr);
    QCOMPARE(window.noClassMsg->font().pointSize(), 27);
    setBrokerLanguage(QStringLiteral("RU_RU"));
    // The open window picks up a changed language only through this call.
    window.updateString();
    QCOMPARE(window.noClassMsg->font().pointSize(), 18);
    QCOMPARE(window.labelAdd->pos(), QPoint(570, 175));
    // init() does not reset the language, and later tests compare English texts, so it is put back
    // here.
    setBrokerLanguage(QStringLiteral("EN_US"));
    window.updateString();
    QCOMPARE(window.labelAdd->pos(), QPoint(510, 175));
}

void TestClassWinClassList::titleChecks_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("empty") << QString() << false;
    // Spaces and tabs alone count as an empty title.
    QTest::newRow("blanks only") << QStringLiteral("   \t") << false;
    // Must come back from the database character for character, so quotes cannot break the
    // statement and markup is kept as plain text.
    QTest::newRow("quotes and markup") << QStringLiteral("'Room' \"7\" <i>B</i>") << true;
    QTest::newRow("right to left and emoji") << QStringLiteral("כיתה ה 📐") << true;
}

// The accepted flag drives both outcomes: an accepted title is stored exactly as typed with no
// message, a refused one stores nothing and is explained.
void TestClassWinClassList::titleChecks()
{
    QFETCH(QString, title);
    QFETCH(bool, accepted);
    ClassManager window(nullptr);
    window.showClassManagement(nullptr, 1);
    ModalAnswers answers([&](QDialog* d) { return saveClassAs(d, title); });
    window.btnAdd->click();
    QCOMPARE(storedSubjects(true), accepted ? QStringList{title} : QStringList{});
    QCOMPARE(m_prompt->asked.isEmpty(), accepted);
    if (!accepted) {
        QCOMPARE(m_prompt->asked.first().message.text, QStringLiteral("Title field cannot be empty."));
        // A refused save must not leave the editor in edit mode, or the next new class would be
        // taken for a change to an existing one.
        QVERIFY(!window.classEditor()->isEditMode());
    }
    // A title longer than the editor takes is cut to its limit as typed.
    window.classEditor()->subjectEdit->setText(QString(400, QLatin1Char('x')));
    QCOMPARE(window.classEditor()->subjectEdit->text().size(), 255);
}

// Uses the editor alone, without a window or database behind it. Each mode ends in its own signal,
// so the four spies show which mode the editor believed it was in.
void TestClassWinClassList::editorModes()
{
    ClassInfoDialog editor(nullptr);
    QSignalSpy added(&editor, &ClassInfoDialog::addClass);
    QSignalSpy edited(&editor, &ClassInfoDialog::eEditClass);
    QSignalSpy renamed(&editor, &ClassInfoDialog::eChangeSubject);
    QSignalSpy duplicated(&editor, &ClassInfoDialog::eDuplicateEditClass);

    KiruVisionClass c;
    c.subject = QStringLiteral("Chem");
    c.icon = 3;
    c.grade = 40; // outside the list
    c.password = QStringLiteral("p@ss");
    c.cid = 12;
    editor.editClass(c);
    // Grade 40 is not among the entries, so nothing is selected. Since the user makes no choice
    // either, saving must hand back 40 and not a value derived from index -1.
    QCOMPARE(editor.gradeComboBox->currentIndex(), -1);
    QCOMPARE(editor.passcodeEdit->echoMode(), QLineEdit::Password);
    // The first action of the passcode field switches between hidden and readable text.
    editor.passcodeEdit->actions().first()->trigger();
    QCOMPARE(editor.passcodeEdit->echoMode(), QLineEdit::Normal);
    editor.btnSave->click();
    // An unchanged title sends the edit signal alone.
    QCOMPARE(renamed.count(), 0);
    QCOMPARE(edited.count(), 1);
    const KiruVisionClass saved = edited.first().first().value<KiruVisionClass>();
    QCOMPARE(saved.icon, 3);
    QCOMPARE(saved.grade, 40u);
    QCOMPARE(saved.cid, 12u);
    QCOMPARE(saved.password, QStringLiteral("p@ss"));

    editor.editClass(c);
    editor.subjectEdit->setText(QStringLiteral("CHEM"));
    editor.btnSave->click();
    // A change of letter case is enough for the rename signal. The edit signal is sent as well,
    // which brings its count to 2.
    QCOMPARE(renamed.count(), 1);
    QCOMPARE(edited.count(), 2);

    // Abandoned edits leave create mode behind.
    editor.editClass(c);
    // Two ways out are tried, the Close button after an edit and Escape after a duplication.
    // Neither may leave its mode or its class behind for the new class that follows.
    editor.btnClose->click();
    editor.duplicateEditClass(c, KiruVisionClass());
    QTest::keyClick(&editor, Qt::Key_Escape);
    editor.clearForNewClass();
    editor.subjectEdit->setText(QStringLiteral("New"));
    editor.btnSave->click();
    QCOMPARE(added.count(), 1);
    // Still 2: the new class was not sent as an edit of the abandoned one.
    QCOMPARE(edited.count(), 2);
    // Icon 1 and grade 0 are the values of a fresh form; 3 and 40 would have come from the class
    // edited before.
    QCOMPARE(added.first().first().value<KiruVisionClass>().icon, 1);
    QCOMPARE(added.first().first().value<KiruVisionClass>().grade, 0u);

    editor.duplicateEditClass(c, KiruVisionClass());
    editor.subjectEdit->setText(QStringLiteral("Chem copy"));
    editor.btnSave->click();
    QCOMPARE(duplicated.count(), 1);
    // The signal carries the source first and the copy second, so the receiver can take over what
    // the form does not hold, such as the members.
    QCOMPARE(duplicated.first().at(0).value<KiruVisionClass>().subject, QStringLiteral("Chem"));
    const KiruVisionClass copy = duplicated.first().at(1).value<KiruVisionClass>();
    // Id 0 means that the copy has no record yet; the source's id 12 must not travel along.
    QCOMPARE(copy.cid, 0u);
    QVERIFY(copy.isActive);
    QCOMPARE(copy.icon, 3); // looks like its source
    // The passcode is never logged.
    QVERIFY(!m_log.lines().join(QLatin1Char('\n')).contains(QStringLiteral("p@ss")));
}

void TestClassWinClassList::duplicateAndEnableDisable()
{
    const KiruVisionClass math = addClass(QStringLiteral("Math"), true, 2);
    const KiruVisionClass art = addClass(QStringLiteral("Art"));
    // Gives the source a member, so the copy can be checked for members as well as for its own
    // fields.
    const KiruVisionStudent ada = join(addStudent(QStringLiteral("a1"), QStringLiteral("Ada"), QStringLiteral("L")), math);
    ClassManager window(nullptr);
    window.showClassManagement(nullptr, 1);
    {
        // The braces limit each set of answers to one duplication; the second needs a different
        // title.
        ModalAnswers answers([](QDialog* d) { return saveClassAs(d, QStringLiteral("Math 2")); });
        window.doDuplicateWidget(math);
    }
    // The copy has the same student and icon as its source.
    QCOMPARE(memberIds(stored(QStringLiteral("Math 2"))), QStringList{"a1"});
    QCOMPARE(stored(QStringLiteral("Math 2")).icon, 2);
    QVERIFY(tileTitles(window).contains(QStringLiteral("Math 2")));
    {
        // Collides with "Art" although the letter case differs, so the rule for new titles holds
        // for copies too.
        ModalAnswers answers([](QDialog* d) { return saveClassAs(d, QStringLiteral("art")); });
        window.doDuplicateWidget(math);
    }
    QCOMPARE(m_prompt->asked.last().message.text, QStringLiteral("A class with this title already exists."));

    // Disabling the class on the student page hides it; another class
    // refreshes the page.
    QSignalSpy hide(&window, &ClassManager::hideStudentPage);
    QSignalSpy chosen(&window, qOverload<KiruVisionClass>(&ClassManager::classChosen));
    window.doEditWidget(math);
    // Together with the call before it, this makes Math the class on a visible student page. What
    // disabling does to that page depends on this state.
    window.setIsStudentPageHide(false);
    // Disabling asks first, saying where the class goes; No keeps it.
    m_prompt->asked.clear();
    // Answers are queued before the call that asks, because the question is answered inside that
    // call.
    m_prompt->buttonAnswers.enqueue(QMessageBox::No);
    window.doDisableWidget(art);
    QCOMPARE(m_prompt->asked.size(), 1);
    QVERIFY2(m_prompt->asked.last().message.text.contains(QStringLiteral("\"Art\"")) &&
                 m_prompt->asked.last().message.text.contains(QStringLiteral("Sort > Disabled")),
             qPrintable(m_prompt->asked.last().message.text));
    QCOMPARE(stored(QStringLiteral("Art")).isActive, true);
    QVERIFY(tileTitles(window).contains(QStringLiteral("Art")));
    m_prompt->buttonAnswers.enqueue(QMessageBox::Yes);
    window.doDisableWidget(art);
    // Art is not the class on the page, so the page stays open and is only refreshed: Math is
    // announced once more.
    QCOMPARE(hide.count(), 0);
    QCOMPARE(chosen.last().first().value<KiruVisionClass>().subject, QStringLiteral("Math"));
    m_prompt->buttonAnswers.enqueue(QMessageBox::Yes);
    window.doDisableWidget(math);
    // Disabling the class on the page itself is the one case that hides it.
    QCOMPARE(hide.count(), 1);
    QCOMPARE(storedSubjects(false), (QStringList{"Art", "Math"}));
    QVERIFY(!tileTitles(window).contains(QStringLiteral("Math")));
    // stored() finds Math among the disabled classes, so the record passed on has its current
    // state and not the one from the start of the test.
    window.doEnableWidget(stored(QStringLiteral("Math")));
    QCOMPARE(storedSubjects(true), (QStringList{"Math", "Math 2"}));
    Q_UNUSED(ada);
}

// Deleting is done from the disabled view. It has no "All students" tile, so index 0 is the class
// itself.
void TestClassWinClassList::deleteAsksFirst()
{
    const KiruVisionClass old = addClass(QStringLiteral("Old"), false);
    ClassManager window(nullptr);
    window.getInitSort(KiruVisionClass::CidAscending, false);
    m_prompt->buttonAnswers.enqueue(QMessageBox::No);
    window.iconView->classTileAt(0)->onRemoveWidget();
    QCOMPARE(m_prompt->asked.last().message.text, QStringLiteral("Are you sure you want to delete this class?"));
    // NoButton means that the question sets no default answer of its own.
    QCOMPARE(m_prompt->asked.last().message.defaultButton, QMessageBox::NoButton);
    QCOMPARE(storedSubjects(false), QStringList{"Old"});
    m_prompt->buttonAnswers.enqueue(QMessageBox::Yes);
    // Tile 0 is still the same class, because the first attempt was answered with No.
    window.iconView->classTileAt(0)->onRemoveWidget();
    QCOMPARE(storedSubjects(false), QStringList{});
    QCOMPARE(window.iconView->count(), 0);
    Q_UNUSED(old);
}

// `failing` is the kind of SQL statement made to fail on the class table: INSERT for operations
// that add a class, UPDATE for those that change one. All of them end in the same warning.
void TestClassWinClassList::databaseFailuresAreShown_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<QString>("failing");
    QTest::addColumn<QString>("warning");
    // The answers live inside the operation, so they are in force only while it runs and not while
    // the test prepares its data.
    const Operation create = [](ClassManager& w, const KiruVisionClass&) {
        ModalAnswers answers([](QDialog* d) { return saveClassAs(d, QStringLiteral("New")); });
        w.btnAdd->click();
    };
    const Operation edit = [](ClassManager& w, const KiruVisionClass& c) {
        ModalAnswers answers([](QDialog* d) {
            qobject_cast<ClassInfoDialog*>(d)->descriptionEdit->setPlainText(QStringLiteral("changed"));
            // The title stays the same and only the description changes, so the save fails on
            // writing and not on the check for taken titles.
            return saveClassAs(d, QStringLiteral("Math"));
        });
        // Tile 0 is "All students", so the only class is tile 1.
        w.iconView->ensureClassTile(1)->onInformation();
        Q_UNUSED(c);
    };
    const Operation disable = [](ClassManager& w, const KiruVisionClass& c) { w.doDisableWidget(c); };
    const Operation duplicate = [](ClassManager& w, const KiruVisionClass& c) {
        ModalAnswers answers([](QDialog* d) { return saveClassAs(d, QStringLiteral("Math copy")); });
        w.doDuplicateWidget(c);
    };
    QTest::newRow("create") << create << "INSERT" << "Unable to save the class.";
    QTest::newRow("edit") << edit << "UPDATE" << "Unable to save the class.";
    QTest::newRow("disable") << disable << "UPDATE" << "Unable to save the class.";
    QTest::newRow("duplicate") << duplicate << "INSERT" << "Unable to save the class.";
}

void TestClassWinClassList::databaseFailuresAreShown()
{
    QFETCH(Operation, operation);
    QFETCH(QString, failing);
    QFETCH(QString, warning);
    const KiruVisionClass math = addClass(QStringLiteral("Math"));
    ClassManager window(nullptr);
    window.showClassManagement(nullptr, 1);
    // Injected after the class is stored and the window filled, so only the operation under test
    // meets the failure.
    QVERIFY(injectFailure(failing, QStringLiteral("Class")));
    const bool asks = QByteArray(QTest::currentDataTag()) == "disable"; // answered Yes
    if (asks)
        m_prompt->buttonAnswers.enqueue(QMessageBox::Yes);
    operation(window, math);
    // Lifted before the checks, so that a failing check cannot leave the failure active for the
    // next row.
    dropFailure();
    // Disabling first asks for confirmation and then warns, which makes two messages; the others
    // only warn.
    QCOMPARE(m_prompt->asked.size(), asks ? 2 : 1);
    QCOMPARE(m_prompt->asked.last().message.text, warning);
    // The grid shows what is stored.
    QCOMPARE(tileTitles(window), (QStringList{QString(), QStringLiteral("Math")}));
    // For the edit row this shows that "changed" was not written.
    QCOMPARE(stored(QStringLiteral("Math")).description, math.description);
    // A failed create or duplicate must leave no half-made class behind.
    QCOMPARE(storedSubjects(true), QStringList{"Math"});
}

// In Russian the editor's labels are longer than in English: each keeps one
// line and its whole text, and no field overlaps another.
void TestClassWinClassList::classEditorLabelsKeepOneLine()
{
    // Installed before the editor is built, because its labels take their texts at that point.
    QTranslator russian;
    QVERIFY(russian.load(QStringLiteral("Corvik2_ru_RU"), QStringLiteral(KIRU_LANGUAGES_DIR "/ru_RU")));
    QCoreApplication::installTranslator(&russian);
    ClassInfoDialog editor(nullptr);
    editor.show();
    // Widths are reliable only once the window is shown and its layout has been applied.
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    // Taken out before the measuring, so a failed check there cannot leave later tests in Russian.
    QCoreApplication::removeTranslator(&russian);
    // Confirms that the labels still hold Russian text after the translator is gone; otherwise the
    // widths below would be measured on the short English words.
    QCOMPARE(editor.gradeLabel->text(), QStringLiteral("Класс обучения:"));
    for (QLabel* label : {editor.labeTitle, editor.gradeLabel, editor.passcode, editor.descriptionLabel}) {
        const QFontMetrics metrics = label->fontMetrics();
        // Label texts may contain markup, which takes no room on screen. Measuring the raw string
        // would ask for too much width.
        const QString plain = QTextDocumentFragment::fromHtml(label->text()).toPlainText();
        QVERIFY2(label->width() >= metrics.horizontalAdvance(plain), qPrintable(plain));
        QVERIFY2(!label->wordWrap(), qPrintable(plain));
    }
    const std::pair<QWidget*, QWidget*> rows[] = {{editor.labeTitle, editor.subjectEdit},
                                                  {editor.gradeLabel, editor.gradeComboBox},
                                                  {editor.passcode, editor.passcodeEdit}};
    for (const auto& [label, field] : rows) {
        // QRect::right() is left + width - 1, so a label at 10 with width 90 ends at 99 and a
        // field starting at 100 passes.
        QVERIFY2(label->geometry().right() < field->geometry().left(), qPrintable(field->objectName()));
        // Keeps the longer labels from getting their room by squeezing the fields.
        QVERIFY2(field->width() >= field->sizeHint().width(), qPrintable(field->objectName()));
    }
}

// The photo chooser's filter names its pictures in the teacher's language;
// the patterns stay.
void TestClassWinClassList::photoFilterIsTranslated()
{
    // The filter is translated when imageFilter() is called, so the same static function gives
    // Russian while the translator is installed and English after it is removed.
    QTranslator russian;
    QVERIFY(russian.load(QStringLiteral("Corvik2_ru_RU"), QStringLiteral(KIRU_LANGUAGES_DIR "/ru_RU")));
    QCoreApplication::installTranslator(&russian);
    const QString filter = StudentPhotoDialog::imageFilter();
    QCoreApplication::removeTranslator(&russian);
    QVERIFY2(filter.startsWith(QStringLiteral("Изображения (*.png *.bmp *.jpg")), qPrintable(filter));
    QVERIFY(StudentPhotoDialog::imageFilter().startsWith(QStringLiteral("Images (*.png")));
}

// (These tests run without the package operations; the storage tests cover
// the successes.)
void TestClassWinClassList::classPackagesSayHowTheyEnded()
{
    const KiruVisionClass math = addClass(QStringLiteral("Math"));
    ClassManager window(nullptr);
    window.showClassManagement(nullptr, 1);
    // Both choosers below capture this variable by reference, so assigning a new path later
    // redirects them. The first path lies in a folder that is never created.
    QString target = m_dir.filePath(QStringLiteral("no such folder/math.zvqs"));
    ClassWindows::setSaveFileChooser([&](QWidget*, const QString&, const QString&, const QString&) { return target; });
    ClassWindows::setOpenFileChooser([&](QWidget*, const QString&, const QString&, const QString&) { return target; });
    auto lastText = [this] { return m_prompt->asked.last().message.text; };

    window.doExportWidget(math);
    // The message must be a sentence for the teacher and must not contain a hexadecimal error
    // code.
    QVERIFY2(lastText().startsWith(QStringLiteral("The class could not be exported.\n")) &&
                 !lastText().contains(QStringLiteral("0x")),
             qPrintable(lastText()));
    const QString garbage = m_dir.filePath(QStringLiteral("garbage.zvqs"));
    QFile file(garbage);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a package");
    // Closed before the import, so the bytes are on disk when the file is read.
    file.close();
    target = garbage;
    window.importClass();
    QVERIFY2(lastText().startsWith(QStringLiteral("The class could not be imported.\n")) &&
                 !lastText().contains(QStringLiteral("0x")),
             qPrintable(lastText()));
    // cleanup() resets only the modal runner, and these choosers refer to a local variable, so
    // they are removed here.
    ClassWindows::setSaveFileChooser(nullptr);
    ClassWindows::setOpenFileChooser(nullptr);
}

void TestClassWinClassList::teacherProfile()
{
    TeacherInfoDialog editor(nullptr);
    // init() has stored a blank profile, and the editor shows "Teacher" and "Name" in place of the
    // missing names.
    editor.editTeacher();
    QCOMPARE(editor.firstName->text(), QStringLiteral("Teacher"));
    QCOMPARE(editor.lastName->text(), QStringLiteral("Name"));
    QVERIFY(editor.email->text().isEmpty());
    // Without a photo the label is still filled exactly by a picture of its own size.
    QCOMPARE(editor.iconImageLabel->pixmap().size(), editor.iconImageLabel->size());

    // Only the first missing name is reported; the buttons work again.
    editor.firstName->clear();
    editor.lastName->clear();
    // Both names are empty, yet only one message may appear, and it is about the first name.
    editor.saveButton->click();
    QCOMPARE(m_prompt->asked.size(), 1);
    QCOMPARE(m_prompt->asked.first().message.text, QStringLiteral("First name field cannot be empty."));
    QVERIFY(editor.saveButton->isEnabled() && editor.cancelButton->isEnabled());

    // The e-mail validator refuses what can never make an address.
    editor.email->clear();
    QTest::keyClicks(editor.email, QStringLiteral("a-b+c@d@e.org"));
    QCOMPARE(editor.email->text(), QStringLiteral("abc@de.org"));

    // A photo chosen in the cropper, saved without crop: stored whole.
    const QString photo = writePhoto(m_dir.filePath(QStringLiteral("teacher.jpg")), QSize(300, 360), Qt::cyan);
    // First run: a file is chosen in the cropper, which is then cancelled, so the profile must not
    // take the photo over.
    ModalAnswers answers([&](QDialog* d) {
        auto* cropper = qobject_cast<StudentPhotoDialog*>(d);
        if (!cropper)
            return -1;
        ClassWindows::setOpenFileChooser([&](QWidget*, const QString&, const QString&, const QString&) { return photo; });
        cropper->btnChoose->click();
        ClassWindows::setOpenFileChooser(nullptr);
        cropper->btnCancel->click();
        return cropper->result();
    });
    editor.iconImageLabel->clicked();
    QVERIFY(editor.photoPath().isEmpty());
    // Two blanks are accepted as a first name and stored as they are; class titles are stricter.
    editor.firstName->setText(QStringLiteral("  "));
    editor.lastName->setText(QStringLiteral("Okafor"));
    // Takes the place of the cancelling runner for the second run, where the photo is confirmed.
    ClassWindows::setModalRunner([&](QDialog* d) {
        auto* cropper = qobject_cast<StudentPhotoDialog*>(d);
        cropper->setPhoto(photo);
        cropper->btnOkay->click();
        return cropper->result();
    });
    editor.iconImageLabel->clicked();
    // Until the profile is saved, the editor only holds the path of the chosen file.
    QCOMPARE(editor.photoPath(), photo);
    editor.saveButton->click();
    QCOMPARE(editor.result(), int(QDialog::Accepted));
    KiruVisionTeacher teacher;
    service()->teacherInfo(teacher);
    QCOMPARE(teacher.firstName, QStringLiteral("  "));
    QCOMPARE(teacher.email, QStringLiteral("abc@de.org"));
    QVERIFY(!teacher.photoPath.isEmpty());
    // No crop was drawn, yet a crop width is stored, so the whole picture counts as the selection.
    QVERIFY(teacher.cropWidth > 0);
}

void TestClassWinClassList::teacherProfileSaveFailureStaysOpen()
{
    TeacherInfoDialog editor(nullptr);
    editor.editTeacher();
    editor.show();
    editor.firstName->setText(QStringLiteral("Grace"));
    // Injected once the profile has been loaded into the editor, so that only the save fails.
    QVERIFY(injectFailure(QStringLiteral("UPDATE"), QStringLiteral("Profile")));
    editor.saveButton->click();
    dropFailure();
    QVERIFY(editor.isVisible());
    QCOMPARE(m_prompt->asked.size(), 1);
    QCOMPARE(m_prompt->asked.first().message.text, QStringLiteral("Unable to save the teacher profile."));
    // The typed name survives the failure, so the second press of Save succeeds without retyping.
    QCOMPARE(editor.firstName->text(), QStringLiteral("Grace"));
    editor.saveButton->click();
    QVERIFY(!editor.isVisible());
    KiruVisionTeacher teacher;
    service()->teacherInfo(teacher);
    QCOMPARE(teacher.firstName, QStringLiteral("Grace"));
}

// Follows one module through its life: a shared instance counted by its users, two list windows of
// which the older is in charge, and a clean start after the last release.
void TestClassWinClassList::moduleWindows()
{
    addClass(QStringLiteral("Math"));
    ClassManagementIntf* module = acquireClassManagementImpl();
    // This call takes a second reference as well as comparing, which is why a release() follows
    // and the count is back at 1.
    QCOMPARE(acquireClassManagementImpl(), module);
    module->release();
    QCOMPARE(ModuleInstance<ClassManagementImpl>::useCount(), 1);
    module->updateLanguageUI();
    // No list window has been allocated yet; showing, asking for the open state and releasing null
    // all have to cope with that.
    module->showClassManagement(nullptr, 1);
    QVERIFY(!module->isClassOpened());
    module->releaseClassManagementWidget(nullptr);

    auto* first = static_cast<ClassManager*>(module->allocateClassManagementWidget(nullptr));
    auto* second = static_cast<ClassManager*>(module->allocateClassManagementWidget(nullptr));
    QSignalSpy picked(module, &ClassManagementIntf::getSelectClass);
    module->setClassOpened(true);
    // The module passes its state on to the window allocated first, and the second knows nothing
    // of it.
    QVERIFY(first->isClassOpened());
    QVERIFY(!second->isClassOpened());
    module->showClassManagement(nullptr, 1);
    QVERIFY(first->isVisible());
    QVERIFY(!second->isVisible());
    // Picks are forwarded from every allocated window, even from the one not in charge.
    emit second->selectedClass(stored(QStringLiteral("Math")));
    QCOMPARE(picked.count(), 1);

    module->releaseClassManagementWidget(first);
    // With the first window gone, the second takes over along with its own state, which was never
    // set to open.
    QVERIFY(!module->isClassOpened());
    module->setClassOpened(true);
    QVERIFY(second->isClassOpened());
    module->releaseClassManagementWidget(second);
    module->release();
    // The last release destroys the instance, so `module` must not be used from here on.
    QCOMPARE(ModuleInstance<ClassManagementImpl>::instance(), nullptr);
    ClassManagementIntf* fresh = acquireClassManagementImpl();
    // Acquiring again builds a new instance with a count of 1, and the open state of the previous
    // one is not carried over.
    QCOMPARE(ModuleInstance<ClassManagementImpl>::useCount(), 1);
    QVERIFY(!fresh->isClassOpened());
    fresh->release();
}

QTEST_MAIN(TestClassWinClassList)
#include "tst_classwin_classlist.moc"
