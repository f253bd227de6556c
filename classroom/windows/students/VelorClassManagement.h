#pragma once
// The student window: the students of one class as tiles (class mode, with a
// Reports tab counting each student's evaluations over a period), or every
// student of the database (all-students mode). Students are added (new, or
// from other classes), edited, moved or duplicated into another class,
// enabled, disabled and removed here; the grid is sorted by first name, last
// name or student id. The class list window drives the window with its
// signals; the window is a frameless top-level window that moves, resizes
// and maximises itself.

#include "KiruVisionClass.h"
#include "KiruVisionStudent.h"
#include "SortMenu.h"
#include "ui_VelorClassManagement.h"

#include <QDateTime>
#include <QMainWindow>
#include <QPointer>
#include <QTranslator>

#include <functional>
#include <memory>

class ClassManager;
class KiruVisionClassDBManagerIntf;
class QAction;
class QMenu;
class SelectDateMenu;
class SelectFromClassDialog;
class StudentIconView;
class StudentInfoDialog;
class StudentNameIconView;
class VelorDataManager;

class VelorClassManagement : public QMainWindow, public Ui::VelorClassManagement
{
    Q_OBJECT
public:
    static constexpr int StartWidth = 800;
    static constexpr int StartHeight = 600;

    explicit VelorClassManagement(ClassManager* classList);
    ~VelorClassManagement() override;

    void updateString();

    // The clock the reports count to (the current time unless replaced).
    void setClock(std::function<QDateTime()> clock);

    // State for the class list window and tests.
    bool isAllStudentsMode() const { return m_allStudents; }
    const KiruVisionClass& currentClass() const { return m_currentClass; }
    bool activeFilter() const { return m_activeFilter; }
    KiruVisionStudent::StudentOrderType studentOrder() const { return m_order; }
    int reportPeriodIndex() const { return m_reportIndex; }
    bool isMaximised() const { return m_maximised; }
    StudentIconView* tileGrid() const { return m_tiles; }
    StudentNameIconView* nameGrid() const { return m_names; }
    StudentInfoDialog* studentEditor() const { return m_editor; }
    SelectFromClassDialog* addFromClassDialog() const { return m_fromClass; }
    SelectDateMenu* weekMenu() const { return m_weekMenu; }
    SelectDateMenu* monthMenu() const { return m_monthMenu; }
    QMenu* sortMenu() const;
    QMenu* addMenu() const { return m_addMenu; }
    // First name, Last name, Student ID, Ascending, Descending, Enabled,
    // Disabled, New, From other classes.
    QList<QAction*> menuActions() const;

private slots:
    void homeClicked();
    void maxToggled(bool maximise);
    void btnMinClicked();
    void switchTab(int id);
    void classChosen(KiruVisionClass c);
    void addClicked();
    void sortClicked();
    void sortActClicked(QAction* action);
    void showEnableStudent(bool unused);
    void showDisableStudent(bool unused);
    void getInformation(KiruVisionStudent student);
    void doMoveWidget(KiruVisionStudent student);
    void doDuplicateWidget(KiruVisionStudent student);
    void doDisableWidget(KiruVisionStudent student);
    void doEnableWidget(KiruVisionStudent student);
    void doRemoveWidget(KiruVisionStudent student);
    void doStudentCreate(KiruVisionStudent student);
    void doStudentModified(KiruVisionStudent student);
    void startResizer();
    void resizeWindow(QPoint offset);
    void changeCursor();
    void desktopAreaChanged();
    void raiseClassManagement();
    void raiseStudentManagement();
    void setSortTypeToDataManager(KiruVisionClass::ClassOrderType order, bool enabledView);
    void addNew();
    void addFromOthers();
    void getTodayReport();
    void showWeeks();
    void showMonths();
    void getWeekReport(int index);
    void getMonthReport(int index);
    void dataManagerReady();
    void changeLanguage(QString code);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    enum class Pick { Move, Duplicate };

    // The sort menu's fields, in menu order.
    enum SortField { FirstName, LastName, StudentId };

    void makeMenus();
    void setSortTexts();
    void connectParts();
    void readStoredSorts();
    void menuChange();
    void syncMenuUI();
    void sortStudent();
    void switchClassStudentUI(bool allStudents);
    void updateStudentManagement();
    // Clears both grids and lists the current class into them.
    void listClass();
    void storeStudentSort();
    // Lists the enabled (true) or the disabled students and stores the choice.
    void showFilter(bool active);
    void pickClassFor(const KiruVisionStudent& student, Pick pick);
    void getEvalution(const QDateTime& from, const QDateTime& to);
    void repeatReport();
    void relayout();
    QList<QWidget*> resizers() const;

    QPointer<ClassManager> m_classList;
    KiruVisionClassDBManagerIntf* m_service = nullptr;
    VelorDataManager* m_broker = nullptr;
    KiruVisionClass m_currentClass;
    bool m_allStudents = false;
    bool m_activeFilter = true;
    KiruVisionStudent::StudentOrderType m_order = KiruVisionStudent::FirstNameDescending;
    int m_reportIndex = 0;
    bool m_maximised = false;
    // Placed in the middle of the screen when first shown.
    bool m_placed = false;
    QRect m_savedGeometry;
    bool m_dragging = false;
    QPoint m_pressPos;
    QRect m_resizeStart;
    QTranslator m_translator;
    std::function<QDateTime()> m_clock;

    StudentIconView* m_tiles = nullptr;
    StudentNameIconView* m_names = nullptr;
    StudentInfoDialog* m_editor = nullptr;
    SelectFromClassDialog* m_fromClass = nullptr;
    std::unique_ptr<SortMenu> m_sort;
    QMenu* m_addMenu = nullptr;
    QAction* m_new = nullptr;
    QAction* m_fromOthers = nullptr;
    SelectDateMenu* m_weekMenu = nullptr;
    SelectDateMenu* m_monthMenu = nullptr;
};
