/*
 * Runs the window that lists students in two grids, full tiles and report tiles, for one class or
 * for the whole school database. m_allStudents says which of the two is on show, while m_order and
 * m_activeFilter go into each student query. The constructor builds the grids and menus, takes the
 * stored sorting from the broker once that is ready, and connects the parts. After that
 * classChosen() fills both grids for a class, and raiseStudentManagement() fills the full tiles
 * with students of no particular class. Refilling drops the report counts, so the class paths ask
 * for the report again.
 */
#include "VelorClassManagement.h"

#include "ClassManager.h"
#include "ClassWindowSupport.h"
#include "KiruVisionClassDBManagerIntf.h"
#include "ModuleLogs.h"
#include "SelectDateMenu.h"
#include "SelectFromClassDialog.h"
#include "StudentIconView.h"
#include "StudentInfoDialog.h"
#include "StudentNameIconView.h"
#include "SuitePaths.h"
#include "VelorDataManager.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>

namespace {
// Numbers of entries offered by the week and month menus.
constexpr int WeekRows = 4;
constexpr int MonthRows = 12;
}

VelorClassManagement::VelorClassManagement(ClassManager* classList)
    : QMainWindow(nullptr, Qt::CustomizeWindowHint)
    , m_classList(classList)
    , m_clock([] { return QDateTime::currentDateTime(); })
{
    ClassWindows::ensureResources();
    setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);

    // These ids are what idClicked hands to switchTab().
    buttonGroup->setId(btnClass, 0);
    buttonGroup->setId(btnReport, 1);

    m_tiles = new StudentIconView(this);
    m_names = new StudentNameIconView(content, true);
    m_tiles->setOpaqueBackdrop();
    m_names->setOpaqueBackdrop();
    auto* grids = new QGridLayout(content);
    // The tabs reach below the tool bar into the content; the grids start
    // below them, so no tile's top lies under a tab.
    grids->setContentsMargins(1, qMax(0, tabBar->maximumHeight() - toolbar->maximumHeight()), 1, 1);
    grids->addWidget(m_tiles, 0, 0);
    grids->addWidget(m_names, 1, 0);
    // The window starts on the student tab, so the report grid and its three buttons are hidden.
    m_names->hide();
    btnToday->hide();
    btnWeek->hide();
    btnMonth->hide();
    // The info bar's class line is never shown.
    infoBar->hide();

    m_editor = new StudentInfoDialog(this);
    m_fromClass = new SelectFromClassDialog(this);

    makeMenus();
    // Needs the grids in their starting state, since it decides by which one is visible.
    menuChange();
    resize(StartWidth, StartHeight);

    m_service = ClassWindows::service();
    m_broker = new VelorDataManager(QString{});
    // The broker may become ready only later; dataManagerReady() then does this work. Either way
    // it needs the menus, dialogs and m_service made above, because the texts and the listing use
    // them.
    if (m_broker->isReady()) {
        updateString();
        readStoredSorts();
        connect(m_broker, &VelorDataManager::languageSettingChanged, this, &VelorClassManagement::changeLanguage);
    } else {
        connect(m_broker, &VelorDataManager::serverReady, this, &VelorClassManagement::dataManagerReady);
    }
    connectParts();
    classInfo->hide();
}

VelorClassManagement::~VelorClassManagement()
{
    // Takes the translator out of the application while the member still exists. The broker has no
    // parent, so it is deleted by hand.
    QCoreApplication::removeTranslator(&m_translator);
    delete m_broker;
}

// An empty function brings back the system time, so m_clock can be called without a test.
void VelorClassManagement::setClock(std::function<QDateTime()> clock)
{
    m_clock = clock ? std::move(clock) : [] { return QDateTime::currentDateTime(); };
}

// Runs before updateString() and connectParts(), which both use these menus and actions without
// checking for null. The sort menu gets three fields, matching the three names in setSortTexts().
void VelorClassManagement::makeMenus()
{
    // The filter part of the sort menu says which students are listed: the
    // enabled ones or the disabled ones.
    m_sort = std::make_unique<SortMenu>(this, 3);
    setSortTexts();

    m_new = new QAction(tr("New"), this);
    m_fromOthers = new QAction(tr("From other classes"), this);
    m_addMenu = new QMenu(this);
    m_addMenu->addAction(m_new);
    m_addMenu->addAction(m_fromOthers);

    m_weekMenu = new SelectDateMenu(WeekRows, this);
    m_monthMenu = new SelectDateMenu(MonthRows, this);
    m_weekMenu->hide();
    m_monthMenu->hide();
    menuBackground->hide();
}

void VelorClassManagement::setSortTexts()
{
    m_sort->setTexts({tr("First name"), tr("Last name"), tr("Student ID")}, tr("Ascending"), tr("Descending"),
                     tr("Enabled"), tr("Disabled"));
}

QList<QAction*> VelorClassManagement::menuActions() const
{
    return m_sort->actions() + QList<QAction*>{m_new, m_fromOthers};
}

QMenu* VelorClassManagement::sortMenu() const
{
    return m_sort->menu();
}

// Each query starts from defaults and counts as failed when it returns a negative value. A failure
// is logged and leaves the sorting in force as it was; the class and student parts do not depend
// on each other.
void VelorClassManagement::readStoredSorts()
{
    int classOrder = KiruVisionClass::CidDescending;
    bool enabledView = true;
    if (m_broker->getVisionClassDisplaySort(classOrder, enabledView) >= 0) {
        if (m_classList)
            m_classList->getInitSort(KiruVisionClass::ClassOrderType(classOrder), enabledView);
    } else {
        _visionWidgetLog::log(4, "Get class sort failed");
    }
    int studentOrder = m_order;
    bool active = m_activeFilter;
    if (m_broker->getVisionStudentDisplaySort(studentOrder, active) >= 0) {
        // An order outside the listings' orders lists by first name.
        m_order = (studentOrder >= KiruVisionStudent::FirstNameAscending
                   && studentOrder <= KiruVisionStudent::DeviceIdDescending)
                      ? KiruVisionStudent::StudentOrderType(studentOrder)
                      : KiruVisionStudent::FirstNameDescending;
        m_activeFilter = active;
        // The marks are set from the order just read. sortStudent() then lists and also stores the
        // values again, so an order replaced above is replaced in the store too.
        syncMenuUI();
        sortStudent();
    } else {
        _visionWidgetLog::log(4, "Get student sort failed");
    }
}

// The translator must be installed before updateString(), since tr() looks texts up at the time of
// the call. The code is checked before it becomes part of a file name: "de" gives
// VelorClassManagement_de.qm.
void VelorClassManagement::dataManagerReady()
{
    QString code;
    m_broker->getCurrentLang(code);
    if (SuitePaths::isValidLanguageCode(code)) {
        (void)m_translator.load(SuitePaths::languageFile(code, QStringLiteral("VelorClassManagement_") + code + QStringLiteral(".qm")));
        QCoreApplication::installTranslator(&m_translator);
    }
    updateString();
    readStoredSorts();
    // A repeated serverReady must not connect the slot twice, or one language change would update
    // the texts twice.
    connect(m_broker, &VelorDataManager::languageSettingChanged, this, &VelorClassManagement::changeLanguage,
            Qt::UniqueConnection);
}

void VelorClassManagement::changeLanguage(QString)
{
    updateString();
}

// Called once, after the widgets, menus and dialogs exist. The class list may be null, and its
// connections are left out then.
void VelorClassManagement::connectParts()
{
    connect(btnClose, &QToolButton::clicked, this, &VelorClassManagement::homeClicked);
    connect(btnMax, &QToolButton::toggled, this, &VelorClassManagement::maxToggled);
    connect(btnMin, &QToolButton::clicked, this, &VelorClassManagement::btnMinClicked);
    connect(buttonGroup, &QButtonGroup::idClicked, this, &VelorClassManagement::switchTab);
    if (m_classList) {
        connect(m_classList, qOverload<KiruVisionClass>(&ClassManager::classChosen), this,
                &VelorClassManagement::classChosen);
        connect(m_classList, &ClassManager::hideStudentPage, this, &VelorClassManagement::homeClicked);
    }
    connect(btnAdd, &QToolButton::clicked, this, &VelorClassManagement::addClicked);
    connect(btnSort, &QToolButton::clicked, this, &VelorClassManagement::sortClicked);
    // triggered comes from a user's pick, not from setChecked(), so syncMenuUI() can mark the menu
    // without causing a new listing.
    connect(m_sort->fieldGroup(), &QActionGroup::triggered, this, &VelorClassManagement::sortActClicked);
    connect(m_sort->directionGroup(), &QActionGroup::triggered, this, &VelorClassManagement::sortActClicked);
    connect(m_sort->enabled(), &QAction::triggered, this, &VelorClassManagement::showEnableStudent);
    connect(m_sort->disabled(), &QAction::triggered, this, &VelorClassManagement::showDisableStudent);

    connect(m_tiles, &StudentIconView::triggerInformation, this, &VelorClassManagement::getInformation);
    connect(m_tiles, &StudentIconView::triggerMoveWidget, this, &VelorClassManagement::doMoveWidget);
    connect(m_tiles, &StudentIconView::triggerDuplicateWidget, this, &VelorClassManagement::doDuplicateWidget);
    connect(m_tiles, &StudentIconView::triggerDisableWidget, this, &VelorClassManagement::doDisableWidget);
    connect(m_tiles, &StudentIconView::triggerEnableWidget, this, &VelorClassManagement::doEnableWidget);
    connect(m_tiles, &StudentIconView::triggerRemoveWidget, this, &VelorClassManagement::doRemoveWidget);
    connect(m_editor, &StudentInfoDialog::newStudentCreated, this, &VelorClassManagement::doStudentCreate);
    connect(m_editor, &StudentInfoDialog::studentModified, this, &VelorClassManagement::doStudentModified);

    const QList<QWidget*> strips = resizers();
    for (QWidget* strip : strips) {
        // The cast is unchecked: resizers() must return DetectionWidget objects only.
        auto* sensor = static_cast<DetectionWidget*>(strip);
        connect(sensor, &DetectionWidget::mouseLeftClicked, this, &VelorClassManagement::startResizer);
        connect(sensor, &DetectionWidget::mouseDragWidget, this, &VelorClassManagement::resizeWindow);
    }
    for (QWidget* strip : strips) {
        auto* sensor = static_cast<DetectionWidget*>(strip);
        connect(sensor, &DetectionWidget::mouseEnterWidget, this, &VelorClassManagement::changeCursor);
        connect(sensor, &DetectionWidget::mouseLeaveWidget, this, &VelorClassManagement::changeCursor);
    }
    if (QScreen* screen = QGuiApplication::primaryScreen())
        connect(screen, &QScreen::availableGeometryChanged, this, &VelorClassManagement::desktopAreaChanged);

    if (m_classList) {
        connect(m_classList, &ClassManager::raiseClassManagement, this, &VelorClassManagement::raiseClassManagement);
        connect(m_classList, &ClassManager::raiseStudentManagement, this,
                &VelorClassManagement::raiseStudentManagement);
        connect(m_classList, &ClassManager::emitSetSortType, this, &VelorClassManagement::setSortTypeToDataManager);
    }
    connect(m_new, &QAction::triggered, this, &VelorClassManagement::addNew);
    connect(m_fromOthers, &QAction::triggered, this, &VelorClassManagement::addFromOthers);
    connect(btnToday, &QToolButton::clicked, this, &VelorClassManagement::getTodayReport);
    connect(btnWeek, &QToolButton::clicked, this, &VelorClassManagement::showWeeks);
    connect(btnMonth, &QToolButton::clicked, this, &VelorClassManagement::showMonths);
    connect(m_weekMenu, &SelectDateMenu::getSelectedIndex, this, &VelorClassManagement::getWeekReport);
    connect(m_monthMenu, &SelectDateMenu::getSelectedIndex, this, &VelorClassManagement::getMonthReport);
}

// --- Language ------------------------------------------------------------------

void VelorClassManagement::updateString()
{
    // Puts the form's own texts back, so the texts set from code have to follow it. The tab text
    // stays empty unless a class is on show.
    retranslateUi(this);
    m_editor->updateString();
    m_fromClass->updateString();
    m_tiles->updateString();
    m_weekMenu->updateString();
    m_monthMenu->updateString();
    setSortTexts();
    m_new->setText(tr("New"));
    m_fromOthers->setText(tr("From other classes"));
    tabInfo->clear();
    if (!m_allStudents && !m_currentClass.subject.isEmpty()) {
        appLabel->setText(ClassWindows::elided(appLabel, m_currentClass.subject));
        tabInfo->setText(m_names->isVisibleTo(this) ? tr("Reports") : tr("Students"));
    }
}

// --- Modes and tabs -------------------------------------------------------------

void VelorClassManagement::raiseClassManagement()
{
    // Changes only the mode and the layout; the students on show stay until a class is chosen.
    m_allStudents = false;
    switchClassStudentUI(false);
    raise();
}

void VelorClassManagement::raiseStudentManagement()
{
    // Must be set before updateStudentManagement(), which passes it on to the layout.
    m_allStudents = true;
    m_tiles->resetScroll();
    updateStudentManagement();
    show();
    raise();
    activateWindow();
}

// Shows or hides the controls that make sense only for a class. Without the two tabs the tool
// buttons move left, from x 170 to 5. The grids are not switched here.
void VelorClassManagement::switchClassStudentUI(bool allStudents)
{
    if (allStudents) {
        menuBackground->hide();
        btnToday->hide();
        btnWeek->hide();
        btnMonth->hide();
        tabInfo->hide();
        btnAdd->show();
        toolBtns->move(5, toolBtns->y());
        btnClass->hide();
        btnReport->hide();
    } else {
        // The report buttons return only when the report tab is the checked one; on the student
        // tab they stay hidden.
        if (btnReport->isChecked()) {
            menuBackground->show();
            btnToday->show();
            btnWeek->show();
            btnMonth->show();
            btnAdd->hide();
        }
        toolBtns->move(170, toolBtns->y());
        tabInfo->show();
        btnClass->show();
        btnReport->show();
    }
    relayout();
}

// Shows one grid and hides the other, along with the buttons of each. It is called from the tab
// buttons and from updateStudentManagement(); an id other than 0 or 1 only renews the layout.
void VelorClassManagement::switchTab(int id)
{
    if (id == 0) {
        m_names->hide();
        m_tiles->show();
        btnAdd->show();
        tabInfo->setText(tr("Students"));
        btnToday->hide();
        btnWeek->hide();
        btnMonth->hide();
        menuBackground->hide();
        m_weekMenu->hide();
        m_monthMenu->hide();
        // Comes after the grids were switched, because it reads their visibility.
        menuChange();
        syncMenuUI();
    } else if (id == 1) {
        m_tiles->hide();
        btnAdd->hide();
        m_names->show();
        btnToday->show();
        btnWeek->show();
        btnMonth->show();
        menuBackground->show();
        menuChange();
        tabInfo->setText(tr("Reports"));
        btnToday->raise();
        btnWeek->raise();
        btnMonth->raise();
    }
    relayout();
}

// isVisibleTo() tells whether a grid would show with the window, so this also works while the
// window itself is hidden.
void VelorClassManagement::menuChange()
{
    // The tab on show cannot be clicked again.
    if (m_tiles->isVisibleTo(this)) {
        btnReport->setEnabled(true);
        btnClass->setEnabled(false);
    } else if (m_names->isVisibleTo(this)) {
        btnReport->setEnabled(false);
        btnClass->setEnabled(true);
    }
}

// The orders come in pairs, ascending and descending, one pair per field. LastNameAscending lies
// above FirstNameDescending and not above LastNameDescending, so it marks LastName; the parity
// tells the direction. An order outside the three pairs leaves the field at -1.
void VelorClassManagement::syncMenuUI()
{
    int field = -1;
    if (m_order >= KiruVisionStudent::FirstNameAscending && m_order <= KiruVisionStudent::StudentIdDescending) {
        field = m_order <= KiruVisionStudent::FirstNameDescending  ? FirstName
                : m_order <= KiruVisionStudent::LastNameDescending ? LastName
                                                                   : StudentId;
    }
    m_sort->markOrder(field, m_order % 2 == 0);
    // The filter marks the students listed.
    (m_activeFilter ? m_sort->enabled() : m_sort->disabled())->setChecked(true);
}

// --- Listing ---------------------------------------------------------------------

void VelorClassManagement::listClass()
{
    // Both grids get the same students in the same order, so changing tabs needs no new query.
    // Without a subject they stay empty.
    m_tiles->clearAll();
    m_names->clearAll();
    if (m_currentClass.subject.isEmpty())
        return;
    QList<KiruVisionStudent> students;
    m_service->queryStudents(m_currentClass, students, m_activeFilter, m_order);
    for (const KiruVisionStudent& student : std::as_const(students)) {
        m_tiles->addItem(student);
        m_names->addItem(student);
    }
}

void VelorClassManagement::classChosen(KiruVisionClass c)
{
    // Compared before m_currentClass is overwritten. Opening the same class again keeps the scroll
    // position; a different id or subject, letter case aside, starts at the top.
    const bool otherClass = c.cid != m_currentClass.cid
                            || QString::compare(c.subject, m_currentClass.subject, Qt::CaseInsensitive) != 0;
    QList<KiruVisionClass> classes;
    m_service->queryAvailableClasses(classes, true, KiruVisionClass::CidDescending);
    // Set before listClass() refills the grid, so the tiles of this class are made with the flag
    // in place. A tile sets its menu up only once.
    m_tiles->setOneClassFlag(classes.size() == 1);
    m_currentClass = c;
    if (otherClass) {
        m_tiles->resetScroll();
        m_names->resetScroll();
    }
    listClass();
    syncMenuUI();
    updateString();
    m_fromClass->setCurClass(c);
    // updateString() sets this label only outside the all-students mode and with a subject, so it
    // is set here in either case.
    appLabel->setText(ClassWindows::elided(appLabel, c.subject));
    show();
    raise();
    activateWindow();
    if (m_classList)
        m_classList->setIsStudentPageHide(false);
    tabInfo->setText(m_tiles->isVisibleTo(this) ? tr("Students") : tr("Reports"));
    menuChange();
    if (m_classList)
        m_classList->setIsClicked(false);
    // The button is checked to match the report requested next. That report comes after
    // listClass(), whose refill removed the earlier counts.
    btnToday->setChecked(true);
    getTodayReport();
}

void VelorClassManagement::updateStudentManagement()
{
    // The order matters: switchTab(0) shows the controls of the student tab, and
    // switchClassStudentUI() then hides those that belong to a class.
    switchTab(0);
    switchClassStudentUI(m_allStudents);
    m_tiles->clearAll();
    m_names->clearAll();
    // With no current class, updateString() leaves the tab text empty. The report grid also stays
    // empty, since its tab is hidden in this mode.
    m_currentClass = KiruVisionClass();
    QList<KiruVisionStudent> students;
    m_service->queryStudents(students, m_activeFilter, m_order);
    for (const KiruVisionStudent& student : std::as_const(students))
        m_tiles->addItem(student);
    syncMenuUI();
    updateString();
    if (m_classList)
        m_classList->setIsClicked(false);
}

void VelorClassManagement::storeStudentSort()
{
    m_broker->setVisionStudentDisplaySort(m_order, m_activeFilter);
}

// Lists again with the current order and filter and then stores both. In the all-students mode
// only the full tiles are filled.
void VelorClassManagement::sortStudent()
{
    if (m_allStudents) {
        m_tiles->clearAll();
        m_names->clearAll();
        QList<KiruVisionStudent> students;
        m_service->queryStudents(students, m_activeFilter, m_order);
        for (const KiruVisionStudent& student : std::as_const(students))
            m_tiles->addItem(student);
    } else {
        listClass();
        // The refilled report tiles have no counts until the report is repeated.
        repeatReport();
    }
    storeStudentSort();
}

// Serves the field group and the direction group alike, so it reads both instead of the action
// passed in. Last name with descending checked gives LastNameDescending; when neither last name
// nor student ID is checked, the first name is used.
void VelorClassManagement::sortActClicked(QAction*)
{
    const bool ascending = !m_sort->descending()->isChecked();
    if (m_sort->field(LastName)->isChecked())
        m_order = ascending ? KiruVisionStudent::LastNameAscending : KiruVisionStudent::LastNameDescending;
    else if (m_sort->field(StudentId)->isChecked())
        m_order = ascending ? KiruVisionStudent::StudentIdAscending : KiruVisionStudent::StudentIdDescending;
    else
        m_order = ascending ? KiruVisionStudent::FirstNameAscending : KiruVisionStudent::FirstNameDescending;
    sortStudent();
}

void VelorClassManagement::sortClicked()
{
    // Under the button, reaching to its left.
    m_sort->menu()->popup(btnSort->mapToGlobal(QPoint(-55, btnSort->height())));
}

void VelorClassManagement::showEnableStudent(bool)
{
    showFilter(true);
}

void VelorClassManagement::showDisableStudent(bool)
{
    showFilter(false);
}

void VelorClassManagement::showFilter(bool active)
{
    // Set before listing, because the queries read it. Both branches store the choice afterwards,
    // together with the unchanged order.
    m_activeFilter = active;
    if (m_allStudents) {
        updateStudentManagement();
    } else {
        listClass();
        repeatReport();
    }
    storeStudentSort();
}

void VelorClassManagement::setSortTypeToDataManager(KiruVisionClass::ClassOrderType order, bool enabledView)
{
    // A failure is only logged; the class list is not told about it.
    if (m_broker->setVisionClassDisplaySort(order, enabledView) < 0)
        _visionWidgetLog::log(4, "Set class sort failed");
}

// Only hides the window, so its class, sorting and grids are kept. The class list is told, and
// classChosen() tells it the opposite when the window comes back.
void VelorClassManagement::homeClicked()
{
    hide();
    if (m_classList)
        m_classList->setIsStudentPageHide(true);
}

void VelorClassManagement::btnMinClicked()
{
    showMinimized();
}
