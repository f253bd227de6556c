/*
 * Shows the stored classes as tiles and turns button, menu and tile actions into calls on the
 * database service. The editors store nothing: their signals bring a record to a slot here, which
 * writes it and then either touches one tile or queries the whole grid again. The order in m_order
 * and the Enabled/Disabled mark in the sort menu decide what a query lists, so both must be set
 * before a refresh. m_pickerMode changes the flow: the window then serves to pick a class, and
 * closing it hands over m_pickedClass. That same record, together with m_classOpened, tells which
 * class is open and must not be changed.
 */
#include "ClassManager.h"

#include "ClassInfoDialog.h"
#include "ClassPictures.h"
#include "ClassWindowSupport.h"
#include "KiruVisionClassDBManagerIntf.h"
#include "ModuleLogs.h"
#include "Prompt.h"
#include "SelectClass.h"
#include "StorageSettingPort.h"
#include "TeacherInfoDialog.h"
#include "TransDialog.h"
#include "VelorDataManager.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QGridLayout>
#include <QMenu>
#include <QScreen>
#include <QStandardPaths>

namespace {
// The longest class title the editor takes.
constexpr int MaxTitleLength = 255;

// Titles identify classes in this window. Letter case is ignored but blanks count: "Art 1" equals
// "ART 1", while "Art 1 " is another class. Two empty titles match.
bool sameSubject(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

// The pattern is joined on outside the translated text, so a translation cannot change the file
// extension. A free function has no tr(), hence the context given by name.
QString classPackageFilter()
{
    return QCoreApplication::translate("ClassManager", "Class database") + QStringLiteral(" (*.zvqs)");
}

// mkpath creates a missing folder and does nothing to an existing one. Its result is not checked:
// the path is returned even if the folder could not be made.
QString documentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QDir().mkpath(documents);
    return documents + QLatin1Char('/');
}
}

// The order matters: setupUi creates the widgets that later steps use, and connectParts comes
// after the menu, the editors, the service and the storage dialog because it connects to all of
// them.
ClassManager::ClassManager(QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint)
{
    ClassWindows::ensureResources();
    setupUi(this);
    setAttribute(Qt::WA_TranslucentBackground);
    // The grid knows its size (and so which tiles show) before the window
    // is first shown.
    mainFrame->layout()->activate();

    // Both editors are made without a parent, so Qt does not delete them with this window; the
    // destructor does.
    m_classEditor = new ClassInfoDialog(nullptr);
    m_classEditor->subjectEdit->setMaxLength(MaxTitleLength);
    m_teacherEditor = new TeacherInfoDialog(nullptr);
    m_service = ClassWindows::service();

    makeMenu();
    m_storage = StorageSettingPorts::make();
    m_broker = new VelorDataManager(QString{});
    connectParts();

    // This size holds until updateString finds the current language in its table and sets 18 or 20
    // points instead.
    QFont messageFont = noClassMsg->font();
    messageFont.setPointSize(27);
    noClassMsg->setFont(messageFont);
}

// Frees the objects made in the constructor that no parent owns. m_service is merely borrowed from
// ClassWindows and is left alone.
ClassManager::~ClassManager()
{
    delete m_classEditor;
    delete m_teacherEditor;
    delete m_storage;
    delete m_broker;
}

// The object deletes itself when the count reaches zero, so it must live on the heap and a caller
// must not touch it after this call.
void ClassManager::decRef()
{
    if (--m_refs <= 0)
        delete this;
}

// Runs before connectParts, and setChecked does not emit triggered, so setting the first marks
// starts no query.
void ClassManager::makeMenu()
{
    m_sort = std::make_unique<SortMenu>(this, 2);
    setSortTexts();
    // Until the stored sort arrives (getInitSort), the window lists the
    // enabled classes newest first, the stored sort's default.
    m_sort->field(DateCreated)->setChecked(true);
    m_sort->descending()->setChecked(true);
    m_sort->enabled()->setChecked(true);
}

// Called at construction and again on a language change, because tr() gives the texts of the
// language in force at the time of the call.
void ClassManager::setSortTexts()
{
    m_sort->setTexts({tr("Date created"), tr("Title")}, tr("Ascending"), tr("Descending"), tr("Enabled"),
                     tr("Disabled"));
}

QList<QAction*> ClassManager::sortActions() const
{
    return m_sort->actions();
}

QMenu* ClassManager::sortMenu() const
{
    return m_sort->menu();
}

// Sender and receiver live in the same thread, so these connections are direct: a slot has
// finished before the emitting code goes on. Saving an edit relies on this.
void ClassManager::connectParts()
{
    connect(btnAdd, &QToolButton::clicked, this, &ClassManager::addClass);
    connect(btnStorage, &QToolButton::clicked, this, &ClassManager::showStorageSetting);
    connect(btnExit, &QToolButton::clicked, this, &ClassManager::close);
    connect(btnSort, &QToolButton::clicked, this, &ClassManager::sortClicked);
    connect(btnTeacher, &QToolButton::clicked, this, &ClassManager::showTeacherInfo);
    connect(m_sort->fieldGroup(), &QActionGroup::triggered, this, &ClassManager::sortActClicked);
    connect(m_sort->directionGroup(), &QActionGroup::triggered, this, &ClassManager::sortActClicked);
    // The view actions are connected by triggered, which a click and trigger() both emit;
    // getInitSort uses the latter to fill the grid.
    connect(m_sort->enabled(), &QAction::triggered, this, &ClassManager::showEnableClass);
    connect(m_sort->disabled(), &QAction::triggered, this, &ClassManager::showDisableClass);

    // The editor emits these from its Save handler before it closes, so a warning raised in a slot
    // appears while the editor is still open.
    connect(m_classEditor, &ClassInfoDialog::addClass, this, &ClassManager::doAddClass);
    connect(m_classEditor, &ClassInfoDialog::eEditClass, this, &ClassManager::doSaveEditClass);
    connect(m_classEditor, &ClassInfoDialog::eDuplicateEditClass, this, &ClassManager::doSaveDuplicateEditClass);
    connect(m_classEditor, &ClassInfoDialog::eChangeSubject, this, &ClassManager::doChangeSubject);

    connect(iconView, &ClassIconView::triggerInformation, this, &ClassManager::getInformation);
    connect(iconView, &ClassIconView::triggerEditWidget, this, &ClassManager::doEditWidget);
    connect(iconView, &ClassIconView::triggerDuplicateWidget, this, &ClassManager::doDuplicateWidget);
    connect(iconView, &ClassIconView::triggerExportWidget, this, &ClassManager::doExportWidget);
    connect(iconView, &ClassIconView::triggerDisableWidget, this, &ClassManager::doDisableWidget);
    connect(iconView, &ClassIconView::triggerEnableWidget, this, &ClassManager::doEnableWidget);
    connect(iconView, &ClassIconView::triggerRemoveWidget, this, &ClassManager::doRemoveWidget);

    connect(m_storage, &StorageSettingPort::classManagementRefresh, this, &ClassManager::classManagementRefresh);
    connect(m_service, &KiruVisionClassDBManagerIntf::classDBConnected, this, &ClassManager::init);
}

// The menu's check mark serves as the state, so the mark must already be right when a grid method
// asks.
bool ClassManager::isEnabledView() const
{
    return m_sort->enabled()->isChecked();
}

void ClassManager::setIsClicked(bool clicked)
{
    iconView->setIsClicked(clicked);
}

// --- Filling the grid ------------------------------------------------------

void ClassManager::classManagementRefresh()
{
    // The tiles and the flag are reset together. With the flag left true,
    // addStudentManagementToView would return early and the cleared grid would lack its
    // all-students tile.
    iconView->clearAll();
    m_allStudentsShown = false;
    QList<KiruVisionClass> classes;
    m_service->queryAvailableClasses(classes, isEnabledView(), m_order);
    // With no enabled class, the all-students tile stands alone. In picker mode it is left out,
    // because there the window asks for a class to be added.
    if (isEnabledView() && classes.isEmpty() && !m_pickerMode) {
        addStudentManagementToView();
        return;
    }
    for (const KiruVisionClass& c : std::as_const(classes))
        newClassToView(c);
}

void ClassManager::newClassToView(const KiruVisionClass& c)
{
    // This comes before addItem so that the all-students tile precedes the first class; for the
    // following classes the flag makes the call do nothing.
    if (isEnabledView())
        addStudentManagementToView();
    QPixmap picture = ClassPictures::classIcon(c.icon);
    iconView->addItem(&picture, c);
    // Each added class replaces the pick. A class just created in picker mode is therefore the one
    // handed over on closing, and after a refresh it is the last class listed.
    if (m_pickerMode)
        m_pickedClass = c;
    noClassMsg->hide();
    labelAdd->hide();
}

// Adds the tile at most once per filling of the grid; whoever clears the grid must also clear
// m_allStudentsShown.
void ClassManager::addStudentManagementToView()
{
    if (m_allStudentsShown)
        return;
    QPixmap picture = ClassPictures::allStudents();
    // The tile carries a default record. doEditWidget recognises it by its empty title.
    iconView->addItem(&picture, KiruVisionClass());
    m_allStudentsShown = true;
}

// Used after a successful write, so the tile is updated from the saved record without a new query.
void ClassManager::editClassOnView(const KiruVisionClass& c)
{
    QPixmap picture = ClassPictures::classIcon(c.icon);
    iconView->updateItem(&picture, c);
}

// Fills the grid for the chosen view and adapts the buttons to it. newClassToView asks the menu
// and not this parameter, so the menu mark must already agree; it does when a menu action led
// here.
void ClassManager::showView(bool enabledView)
{
    iconView->clearAll();
    m_allStudentsShown = false;
    QList<KiruVisionClass> classes;
    m_service->queryAvailableClasses(classes, enabledView, m_order);
    // Unlike classManagementRefresh, this does not look at m_pickerMode: the all-students tile
    // appears for an empty enabled list in either mode.
    if (enabledView && classes.isEmpty()) {
        addStudentManagementToView();
    } else {
        for (const KiruVisionClass& c : std::as_const(classes))
            newClassToView(c);
    }
    // Adding a class, the teacher's data and the storage dialog are offered in the enabled view
    // alone.
    btnAdd->setVisible(enabledView);
    btnTeacher->setVisible(enabledView);
    btnStorage->setVisible(enabledView);
    emit emitSetSortType(m_order, isEnabledView());
}

void ClassManager::showEnableClass(bool)
{
    showView(true);
}

void ClassManager::showDisableClass(bool)
{
    showView(false);
}

// --- Order menu --------------------------------------------------------------

void ClassManager::sortClicked()
{
    // The menu opens 30 pixels left of and 30 below the button's top left corner: a button at
    // (700, 20) gives (670, 50), then mapped to the screen. popup() returns at once; the choice
    // arrives later through the triggered signals.
    m_sort->menu()->popup(mapToGlobal(btnSort->geometry().topLeft() + QPoint(-30, 30)));
}

// A click changes either the field or the direction, so both marks are read afresh and the clicked
// action is ignored. Title with Ascending gives SubjectAscending; if Title is not marked, the
// order goes by date.
void ClassManager::sortActClicked(QAction*)
{
    const bool ascending = m_sort->ascending()->isChecked();
    if (m_sort->field(Title)->isChecked())
        m_order = ascending ? KiruVisionClass::SubjectAscending : KiruVisionClass::SubjectDescending;
    else
        m_order = ascending ? KiruVisionClass::CidAscending : KiruVisionClass::CidDescending;
    // The refresh queries with m_order, so it has to follow the assignment above.
    classManagementRefresh();
    emit emitSetSortType(m_order, isEnabledView());
}

// Takes over a stored order and view: first the order and its menu marks, then the view, whose
// action fills the grid.
void ClassManager::getInitSort(KiruVisionClass::ClassOrderType order, bool enabledView)
{
    m_order = order;
    switch (order) {
    case KiruVisionClass::CidAscending:
        m_sort->markOrder(DateCreated, true);
        break;
    case KiruVisionClass::CidDescending:
        m_sort->markOrder(DateCreated, false);
        break;
    case KiruVisionClass::SubjectAscending:
        m_sort->markOrder(Title, true);
        break;
    case KiruVisionClass::SubjectDescending:
        m_sort->markOrder(Title, false);
        break;
    default:
        // An unknown stored order lists newest first, without a menu mark.
        m_sort->markOrder(-1, false);
        // The unknown value is replaced here so that it never reaches the query.
        m_order = KiruVisionClass::CidDescending;
        break;
    }
    // trigger() acts like a click: it sets the mark and emits triggered, which runs showView. That
    // queries with m_order, so the order must be settled by now. setChecked alone would leave the
    // grid unfilled.
    if (enabledView)
        m_sort->enabled()->trigger();
    else
        m_sort->disabled()->trigger();
}

// --- Showing -------------------------------------------------------------------

void ClassManager::showClassManagement(QWidget* parent, int mode)
{
    // Set before anything is filled, because classManagementRefresh and newClassToView behave
    // differently in picker mode. Mode 0 picks a class; other values open the management window.
    m_pickerMode = (mode == 0);
    QList<KiruVisionClass> classes;
    // A failure is just logged. In mode 0 an empty list then leads to the window that asks for a
    // first class.
    const int code = m_service->queryAvailableClasses(classes, true, KiruVisionClass::CidDescending);
    if (code != KiruVisionClassDBManagerIntf::Success)
        _visionWidgetLog::log(2, "queryAvailableClass failed : %s", qUtf8Printable(QString::number(code, 16)));

    if (mode != 0) {
        btnSort->show();
        noClassMsg->hide();
        labelAdd->hide();
        classManagementRefresh();
        show();
        raise();
        activateWindow();
        return;
    }
    // When there are classes to pick from, a modal picker is shown over a backdrop and this window
    // itself is not opened.
    if (!classes.isEmpty()) {
        auto* backdrop = new TransDialog(parent, 0);
        // The virtual geometry spans all screens of the desktop, so the backdrop covers more than
        // the primary one.
        const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
        backdrop->setGeometry(desktop);
        auto* picker = new SelectClass(nullptr, tr("Select one class"), KiruVisionClass(), KiruVisionClass());
        auto* holder = new QFrame(backdrop);
        holder->setGeometry(0, 0, desktop.width(), desktop.height());
        picker->setParent(holder);
        // The holder's origin is the desktop's top left corner, which is negative with a screen
        // left of the primary one. An active window at (100, 50) on a desktop starting at (-1920,
        // 0) puts the picker at (2020, 50) inside the holder. With no active window it is centred.
        if (QWidget* active = QApplication::activeWindow())
            picker->move(active->pos() - desktop.topLeft());
        else
            picker->move((desktop.width() - picker->width()) / 2, (desktop.height() - picker->height()) / 2);
        picker->show();
        // The picker's result becomes the backdrop's result, which ends the modal run below.
        connect(picker, &SelectClass::selectDone, backdrop, &QDialog::done);
        // The pick changes and is announced only on Chosen; any other way out keeps the earlier
        // m_pickedClass.
        if (ClassWindows::runModal(backdrop) == SelectClass::Chosen) {
            picker->selectedClass(m_pickedClass);
            emit selectedClass(m_pickedClass);
        }
        btnSort->hide();
        // Deletion waits for the event loop, so events still under way for these widgets can
        // finish.
        picker->deleteLater();
        backdrop->deleteLater();
        return;
    }
    btnSort->hide();
    noClassMsg->show();
    labelAdd->show();
    // The disabled view hides btnAdd, which the teacher needs here to create the first class.
    if (m_sort->disabled()->isChecked())
        m_sort->enabled()->trigger();
    // Also takes away the all-students tile that the switch of view above may have added, as this
    // refresh leaves it out in picker mode.
    classManagementRefresh();
    show();
    raise();
    activateWindow();
}

// --- Refusals while a class is open ---------------------------------------------

void ClassManager::showClassOpenedMsgBox()
{
    ClassWindows::warn(nullptr, tr("This class is open in the classroom. Close the class first, then change, "
                                   "export or disable it."));
}

// Only the open class is protected: the classroom holds it, while the
// teacher may go on editing the other classes.
bool ClassManager::isOpenClass(const KiruVisionClass& c) const
{
    // The open class is m_pickedClass, compared by title. While m_classOpened is false nothing is
    // refused.
    return m_classOpened && sameSubject(c.subject, m_pickedClass.subject);
}

// --- Class operations ------------------------------------------------------------

void ClassManager::addClass()
{
    // The same editor serves new, edited and duplicated classes, so the last values are emptied
    // first. The new record comes back through doAddClass while the modal run still lasts.
    m_classEditor->clearForNewClass();
    ClassWindows::runModal(m_classEditor);
}

void ClassManager::showStoredAfterFailure(const QString& text)
{
    // The teacher is told, and the grid shows what the database holds.
    ClassWindows::warn(nullptr, text);
    classManagementRefresh();
}

// Sends the last chosen class again so that a listener can reload it; while the student page is
// hidden nothing is sent.
void ClassManager::refreshStudentPage()
{
    if (!m_studentPageHidden)
        emit classChosen(m_chosenClass);
}

// A taken title changes nothing in the database, so a warning is enough. Other failures leave the
// stored state uncertain and reload the grid. The editor closes after each outcome, since its Save
// accepts once this slot returns.
void ClassManager::doAddClass(KiruVisionClass c)
{
    const int code = m_service->createClass(c);
    if (code == KiruVisionClassDBManagerIntf::Success) {
        newClassToView(c);
    } else if (code == KiruVisionClassDBManagerIntf::ClassExists) {
        ClassWindows::warn(nullptr, tr("A class with this title already exists."));
    } else {
        _visionWidgetLog::log(2, "Access DB failed, createClass return error 0x%x", unsigned(code));
        showStoredAfterFailure(tr("Unable to save the class."));
    }
    refreshStudentPage();
}

// The check comes before the editor opens, so no edit of the open class can be started and then
// lost.
void ClassManager::editClass(KiruVisionClass c)
{
    if (isOpenClass(c)) {
        showClassOpenedMsgBox();
        return;
    }
    m_classEditor->editClass(c);
    ClassWindows::runModal(m_classEditor);
}

void ClassManager::getInformation(KiruVisionClass c)
{
    editClass(c);
}

// First half of saving an edit: Save emits the title change before the record itself. `c` still
// has the old title, by which the service is told what to rename. An unchanged title does not lead
// here.
void ClassManager::doChangeSubject(KiruVisionClass c, QString newSubject)
{
    // Cleared at the start so that a refusal concerns this edit alone.
    m_renameRefused = false;
    // A change of letter case only is written by the edit's writeClass,
    // which stores the record's case (the service would find the new title
    // taken by the class itself).
    if (sameSubject(c.subject, newSubject))
        return;
    const int code = m_service->changeClassSubject(c, newSubject);
    if (code == KiruVisionClassDBManagerIntf::Success)
        return;
    _visionWidgetLog::log(2, "In change class subject : Access DB failed, return error 0x%x", unsigned(code));
    // A refused rename stops the whole edit: the write that follows would
    // otherwise find, and overwrite, the class that has the new title.
    m_renameRefused = true;
    ClassWindows::warn(nullptr, code == KiruVisionClassDBManagerIntf::ClassExists
                                    ? tr("A class with this title already exists.")
                                    : tr("Unable to save the class."));
}

// Second half of saving an edit. Renaming "Art" to "Music" while "Music" exists: doChangeSubject
// gets ClassExists and sets m_renameRefused, so this slot writes nothing and the reloaded grid
// still shows "Art".
void ClassManager::doSaveEditClass(KiruVisionClass c)
{
    if (m_renameRefused) {
        // The rename failed: nothing else of the edit is written, and the
        // grid shows what is stored.
        m_renameRefused = false;
        // The flag has done its work and is cleared, so the next edit, which may not change the
        // title, is written normally.
        classManagementRefresh();
        return;
    }
    const int code = m_service->writeClass(c);
    if (code != KiruVisionClassDBManagerIntf::Success) {
        _visionWidgetLog::log(2, "In do save edit class : Access DB failed, writeClass return error 0x%x",
                              unsigned(code));
        showStoredAfterFailure(tr("Unable to save the class."));
        return;
    }
    editClassOnView(c);
}

void ClassManager::doDuplicateWidget(KiruVisionClass c)
{
    if (isOpenClass(c)) {
        showClassOpenedMsgBox();
        return;
    }
    // The new record starts blank, so the teacher has to enter a title; the editor takes the
    // picture from the source.
    m_classEditor->duplicateEditClass(c, KiruVisionClass());
    ClassWindows::runModal(m_classEditor);
}

// Works in two writes: the service first makes the copy under the new title, then values from the
// editor are put on that copy and stored.
void ClassManager::doSaveDuplicateEditClass(KiruVisionClass source, KiruVisionClass n)
{
    KiruVisionClass copy;
    int code = m_service->duplicateClass(source, n.subject, copy);
    if (code != KiruVisionClassDBManagerIntf::Success) {
        _visionWidgetLog::log(2, "duplicateClass failed : Access DB failed, return error 0x%x", unsigned(code));
        if (code == KiruVisionClassDBManagerIntf::ClassExists)
            ClassWindows::warn(nullptr, tr("A class with this title already exists."));
        else
            showStoredAfterFailure(tr("Unable to save the class."));
        return;
    }
    copy.subject = n.subject;
    copy.description = n.description;
    copy.grade = n.grade;
    copy.icon = n.icon;
    copy.isActive = n.isActive;
    code = m_service->writeClass(copy);
    if (code != KiruVisionClassDBManagerIntf::Success) {
        _visionWidgetLog::log(2, "writeClass failed : Access DB failed, return error 0x%x", unsigned(code));
        // The copy already exists at this point, so the grid is reloaded and does not go on
        // without it.
        showStoredAfterFailure(tr("Unable to save the class."));
        return;
    }
    newClassToView(copy);
}

void ClassManager::doEnableWidget(KiruVisionClass c)
{
    c.isActive = true;
    if (m_service->writeClass(c) != KiruVisionClassDBManagerIntf::Success)
        ClassWindows::warn(nullptr, tr("Unable to save the class."));
    // Runs after success and failure alike. In the disabled view a class that was enabled leaves
    // the list; one that could not be saved stays.
    classManagementRefresh();
    refreshStudentPage();
}

void ClassManager::doDisableWidget(KiruVisionClass c)
{
    // In picker mode the current pick is refused too, even while no class is open, since it is the
    // one to be handed over.
    if (isOpenClass(c) || (m_pickerMode && sameSubject(c.subject, m_pickedClass.subject))) {
        showClassOpenedMsgBox();
        return;
    }
    if (!ClassWindows::ask(nullptr, tr("Disable the class \"%1\"? It is kept with its students but no longer listed "
                                       "here: Sort > Disabled lists it, where it can be enabled again.")
                                        .arg(c.subject)))
        return;
    c.isActive = false;
    if (m_service->writeClass(c) != KiruVisionClassDBManagerIntf::Success)
        ClassWindows::warn(nullptr, tr("Unable to save the class."));
    classManagementRefresh();
    if (m_studentPageHidden)
        return;
    // If the disabled class is the one last chosen, its student page has to go; otherwise the page
    // stays and its class is sent again.
    if (sameSubject(c.subject, m_chosenClass.subject))
        emit hideStudentPage();
    else
        emit classChosen(m_chosenClass);
}

// Nothing is deleted without a yes. The grid is reloaded even after a failure, so it shows what is
// stored.
void ClassManager::doRemoveWidget(KiruVisionClass c)
{
    if (!ClassWindows::ask(nullptr, tr("Are you sure you want to delete this class?")))
        return;
    if (m_service->deleteClass(c) != KiruVisionClassDBManagerIntf::Success)
        ClassWindows::warn(nullptr, tr("Unable to delete the class."));
    classManagementRefresh();
}

void ClassManager::doEditWidget(KiruVisionClass c)
{
    // An empty title marks the all-students tile, which stands for no single class and opens the
    // student management instead.
    if (c.subject.isEmpty()) {
        emit raiseStudentManagement();
        return;
    }
    if (isOpenClass(c)) {
        showClassOpenedMsgBox();
        // No page opens after the refusal, so the view's clicked state is taken back.
        iconView->setIsClicked(false);
        return;
    }
    emit raiseClassManagement();
    emit classChosen(c);
    // Kept for refreshStudentPage and doDisableWidget, which send this class again or compare with
    // it. A slot run directly by the signals above still finds the previous class here.
    m_chosenClass = c;
}

void ClassManager::doExportWidget(KiruVisionClass c)
{
    if (isOpenClass(c)) {
        showClassOpenedMsgBox();
        return;
    }
    const QString path =
        ClassWindows::chooseSaveFile(this, tr("Export Class"), documentsFolder(), classPackageFilter());
    // An empty path means that no file was chosen; the export ends without a message.
    if (path.isEmpty())
        return;
    const int code = m_service->exportClass(c, path);
    // Negative codes are failures, and packageFailureReason turns them into the second line of the
    // warning.
    if (code < 0)
        ClassWindows::warn(nullptr, tr("The class could not be exported.") + QLatin1Char('\n')
                                        + ClassWindows::packageFailureReason(code));
    else
        Prompt::information(nullptr, QCoreApplication::applicationName(), tr("Class exported successfully"));
}

void ClassManager::importClass()
{
    const QString path =
        ClassWindows::chooseOpenFile(this, tr("Import Class"), documentsFolder(), classPackageFilter());
    if (path.isEmpty())
        return;
    KiruVisionClass imported;
    const int code = m_service->importClass(path, imported);
    if (code != KiruVisionClassDBManagerIntf::Success) {
        ClassWindows::warn(nullptr, tr("The class could not be imported.") + QLatin1Char('\n')
                                        + ClassWindows::packageFailureReason(code));
        return;
    }
    // The service fills `imported`, so its tile can be added without a new query. In picker mode
    // this also makes it the pick.
    newClassToView(imported);
    Prompt::information(nullptr, QCoreApplication::applicationName(),
                        tr("The class \"%1\" was imported.").arg(imported.subject));
}

void ClassManager::showTeacherInfo()
{
    m_teacherEditor->editTeacher();
    ClassWindows::runModal(m_teacherEditor);
}

void ClassManager::showStorageSetting()
{
    // Any open class blocks the whole dialog, whereas the tile actions refuse just the open class:
    // import and restore are not limited to one class.
    if (m_classOpened) {
        ClassWindows::warn(nullptr, tr("A class is open in the classroom. Close the class first, then import, "
                                       "export or restore classes."));
        return;
    }
    m_storage->radioBtnRelease();
    m_storage->show();
}

void ClassManager::init()
{
}

void ClassManager::classChosen()
{
}

void ClassManager::showStudentManagement()
{
    emit raiseStudentManagement();
}

// --- Closing, language, moving --------------------------------------------------

void ClassManager::closeEvent(QCloseEvent* event)
{
    // A pick made in picker mode is announced before the closing itself. The enabled classes are
    // queried again first, so a pick that was deleted or disabled meanwhile is not sent.
    if (m_pickerMode && !m_pickedClass.subject.isEmpty()) {
        QList<KiruVisionClass> classes;
        m_service->queryAvailableClasses(classes, true, KiruVisionClass::CidDescending);
        for (const KiruVisionClass& c : std::as_const(classes)) {
            if (sameSubject(c.subject, m_pickedClass.subject))
                emit selectedClass(m_pickedClass);
        }
    }
    emit closeClassManagement();
    event->accept();
}

// Texts set from code are not covered by retranslateUi, so the menu and the separate dialogs are
// each told to renew theirs.
void ClassManager::updateString()
{
    retranslateUi(this);
    iconView->updateString();
    m_classEditor->updateString();
    m_teacherEditor->updateString();
    m_storage->updateString();
    setSortTexts();

    m_broker->getVisionCurrentLang(m_language);
    // The table below is in capitals, so "ru_ru" becomes "RU_RU" and matches, giving 18 points and
    // labelAdd at (570, 175).
    m_language = m_language.toUpper();
    struct Placement
    {
        const char* code;
        int points;
        QPoint add;
    };
    static constexpr Placement placements[] = {
        {"ZH_TW", 20, {455, 145}},
        {"EN_US", 20, {510, 175}},
        {"RU_RU", 18, {570, 175}},
        {"JA_JP", 20, {560, 150}},
    };
    // The message differs in length by language, so size and position are set together. A language
    // without an entry keeps the values in force.
    for (const Placement& p : placements) {
        if (m_language == QLatin1String(p.code)) {
            QFont font = noClassMsg->font();
            font.setPointSize(p.points);
            noClassMsg->setFont(font);
            labelAdd->move(p.add);
            break;
        }
    }
}

// A frameless window has no title bar to drag, so the press starts the drag here and the move and
// release handlers carry it on and end it. raise() brings the window forward on a press.
void ClassManager::mousePressEvent(QMouseEvent* event)
{
    raise();
    m_drag.press(this, event);
}

void ClassManager::mouseReleaseEvent(QMouseEvent* event)
{
    m_drag.release(event);
}

void ClassManager::mouseMoveEvent(QMouseEvent* event)
{
    m_drag.move(this, event);
}
