#pragma once
// The class list window: the teacher's classes as a grid of tiles with a
// small toolbar. From here classes are added, edited, duplicated, enabled,
// disabled and deleted, opened in the student window, the teacher profile is
// edited and the storage dialog opened; the order and the view (enabled or
// disabled classes) are chosen in the sort menu. In picker mode the window
// runs the class picker instead and reports the chosen class.
//
// While the classroom has a class open, the operations that would change or
// remove it, and the storage dialog, are refused with "Class is opening".

#include "FramelessDrag.h"
#include "KiruVisionClass.h"
#include "SortMenu.h"
#include "ui_ClassManager.h"

#include <QDialog>

#include <memory>

class ClassInfoDialog;
class KiruVisionClassDBManagerIntf;
class QAction;
class QMenu;
class StorageSettingPort;
class TeacherInfoDialog;
class VelorDataManager;

class ClassManager : public QDialog, public Ui::ClassManager
{
    Q_OBJECT
public:
    explicit ClassManager(QWidget* parent);
    ~ClassManager() override;

    void incRef() { ++m_refs; }
    // Deletes the window when the last reference goes.
    void decRef();

    // Mode 0: the class picker (over a backdrop with `parent`); any other
    // mode: the class list.
    void showClassManagement(QWidget* parent, int mode);
    void setClassOpened(bool opened) { m_classOpened = opened; }
    bool isClassOpened() const { return m_classOpened; }
    // Told by the student window whether its student page is hidden.
    void setIsStudentPageHide(bool hidden) { m_studentPageHidden = hidden; }
    // Releases (false) or sets the grid's click latch.
    void setIsClicked(bool clicked);
    // Applies a stored order and view to the menu and fills the grid.
    void getInitSort(KiruVisionClass::ClassOrderType order, bool enabledView);
    void updateString();

    // State for the student window and tests.
    KiruVisionClass::ClassOrderType order() const { return m_order; }
    bool isEnabledView() const;
    bool isPickerMode() const { return m_pickerMode; }
    const KiruVisionClass& pickedClass() const { return m_pickedClass; }
    const KiruVisionClass& chosenClass() const { return m_chosenClass; }
    ClassInfoDialog* classEditor() const { return m_classEditor; }
    TeacherInfoDialog* teacherEditor() const { return m_teacherEditor; }
    StorageSettingPort* storageDialog() const { return m_storage; }
    QMenu* sortMenu() const;
    // The six sort menu entries: Date created, Title, Ascending, Descending,
    // Enabled, Disabled.
    QList<QAction*> sortActions() const;

signals:
    void classChosen(KiruVisionClass c);
    void raiseClassManagement();
    void raiseStudentManagement();
    void closeClassManagement();
    void emitSetSortType(KiruVisionClass::ClassOrderType order, bool enabledView);
    void hideStudentPage();
    void selectedClass(KiruVisionClass c);

public slots:
    void init();
    void classChosen();
    void addClass();
    void importClass();
    void editClass(KiruVisionClass c);
    void sortClicked();
    void showTeacherInfo();
    void sortActClicked(QAction* action);
    void doAddClass(KiruVisionClass c);
    void doSaveEditClass(KiruVisionClass c);
    void doSaveDuplicateEditClass(KiruVisionClass source, KiruVisionClass n);
    void getInformation(KiruVisionClass c);
    void doEditWidget(KiruVisionClass c);
    void doDuplicateWidget(KiruVisionClass c);
    void doExportWidget(KiruVisionClass c);
    void doDisableWidget(KiruVisionClass c);
    void doEnableWidget(KiruVisionClass c);
    void doRemoveWidget(KiruVisionClass c);
    void showStorageSetting();
    void doChangeSubject(KiruVisionClass c, QString newSubject);
    void showEnableClass(bool unused);
    void showDisableClass(bool unused);
    void showStudentManagement();
    void classManagementRefresh();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The sort menu's fields, in menu order.
    enum SortField { DateCreated, Title };

    void makeMenu();
    void setSortTexts();
    void connectParts();
    void newClassToView(const KiruVisionClass& c);
    void addStudentManagementToView();
    void editClassOnView(const KiruVisionClass& c);
    void showView(bool enabledView);
    void showClassOpenedMsgBox();
    bool isOpenClass(const KiruVisionClass& c) const;
    void refreshStudentPage();
    void showStoredAfterFailure(const QString& text);

    FramelessDrag m_drag;
    ClassInfoDialog* m_classEditor;
    TeacherInfoDialog* m_teacherEditor;
    KiruVisionClassDBManagerIntf* m_service;
    std::unique_ptr<SortMenu> m_sort;
    KiruVisionClass::ClassOrderType m_order = KiruVisionClass::CidDescending;
    QString m_language;
    KiruVisionClass m_chosenClass;
    bool m_studentPageHidden = true;
    int m_refs = 1;
    bool m_pickerMode = false;
    KiruVisionClass m_pickedClass;
    StorageSettingPort* m_storage;
    bool m_allStudentsShown = false;
    bool m_classOpened = false;
    // Set when a rename was refused: the edit's write that follows is skipped.
    bool m_renameRefused = false;
    VelorDataManager* m_broker;
};
