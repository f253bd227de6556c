// The student window's actions on students: add, edit, move, duplicate,
// enable, disable and remove.

#include "ClassWindowSupport.h"
#include "KiruVisionClassDBManagerIntf.h"
#include "ModuleLogs.h"
#include "PlatformUtils.h"
#include "SelectClass.h"
#include "SelectFromClassDialog.h"
#include "StudentIconView.h"
#include "StudentInfoDialog.h"
#include "StudentNameIconView.h"
#include "TransDialog.h"
#include "VelorClassManagement.h"

#include <QCursor>
#include <QGridLayout>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>

// Puts changes to students into the database through m_service, some after a modal dialog, and
// then brings the lists up to date. After adding, removing, moving or duplicating, the lists are
// read again: updateStudentManagement does it in all-students mode, classChosen with the unchanged
// m_currentClass otherwise. An edit instead updates the tile in place and refills only the name
// list. Moving and duplicating share pickClassFor and differ in whether the student then leaves
// m_currentClass.
void VelorClassManagement::addClicked()
{
    if (m_allStudents)
        addNew();
    else
        m_addMenu->popup(QCursor::pos());
}

// The dialog's result is not used here; the relisting after a creation is in doStudentCreate.
void VelorClassManagement::addNew()
{
    m_editor->createStudent(m_currentClass);
    m_editor->firstName->setFocus(Qt::OtherFocusReason);
    ClassWindows::runModal(m_editor);
}

void VelorClassManagement::getInformation(KiruVisionStudent student)
{
    m_editor->editStudent(student);
    m_editor->firstName->setFocus(Qt::OtherFocusReason);
    ClassWindows::runModal(m_editor);
    // Reached however the editor was closed, since its result is not tested, so a cancelled edit
    // resets the clicked state too.
    m_tiles->setIsClicked(false);
}

void VelorClassManagement::addFromOthers()
{
    // Only a result of 1 reads the class again; with any other result the lists stay as they are.
    if (ClassWindows::runModal(m_fromClass) == 1)
        classChosen(m_currentClass);
}

void VelorClassManagement::doStudentCreate(KiruVisionStudent)
{
    if (m_allStudents)
        updateStudentManagement();
    else
        classChosen(m_currentClass);
}

// The name list is cleared and queried again because an edited name or id can change the student's
// place in the order. In all-students mode, or with no class chosen, it stays empty.
void VelorClassManagement::doStudentModified(KiruVisionStudent student)
{
    m_tiles->updateItem(student);
    m_names->clearAll();
    if (m_allStudents || m_currentClass.subject.isEmpty())
        return;
    QList<KiruVisionStudent> students;
    m_service->queryStudents(m_currentClass, students, m_activeFilter, m_order);
    for (const KiruVisionStudent& each : std::as_const(students))
        m_names->addItem(each);
    // Must follow the refill: the report writes its counts into items that are already in the name
    // list.
    repeatReport();
}

// Removing has two meanings. In all-students mode the student is deleted from the database; in
// class mode it only leaves m_currentClass, without a question. A failure is logged and the lists
// are read again all the same, so they show what the database holds.
void VelorClassManagement::doRemoveWidget(KiruVisionStudent student)
{
    if (m_allStudents) {
        // Deleting a student removes it from every class with its notes and
        // evaluations: the teacher confirms first.
        if (!ClassWindows::ask(this, tr("Are you sure you want to delete this student?")))
            return;
        const int code = m_service->deleteStudent(student);
        if (code != KiruVisionClassDBManagerIntf::Success)
            _visionWidgetLog::log(4, "Delete student failed : 0x%x", unsigned(code));
        updateStudentManagement();
        return;
    }
    const int code = m_service->disjoinClass(student, m_currentClass);
    if (code != KiruVisionClassDBManagerIntf::Success)
        _visionWidgetLog::log(4, "Disjoinclass failed : 0x%x", unsigned(code));
    classChosen(m_currentClass);
}

void VelorClassManagement::doDuplicateWidget(KiruVisionStudent student)
{
    pickClassFor(student, Pick::Duplicate);
}

void VelorClassManagement::doMoveWidget(KiruVisionStudent student)
{
    pickClassFor(student, Pick::Move);
}

// Runs the class picker in the middle of a backdrop that covers the whole virtual desktop, so
// every screen and not just the primary one. The database is touched only when the backdrop closes
// with SelectClass::Chosen.
void VelorClassManagement::pickClassFor(const KiruVisionStudent& student, Pick pick)
{
    auto* backdrop = new TransDialog(nullptr, 0);
    setWidgetNonActivating(backdrop);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        backdrop->setGeometry(screen->virtualGeometry());
    // The class on show is not offered: a student cannot move into, or be
    // duplicated into, the class it is in.
    const QString title = pick == Pick::Duplicate ? tr("Select destination class to duplicate student.")
                                                  : tr("Select destination class to move student.");
    auto* picker = new SelectClass(nullptr, title, m_currentClass, KiruVisionClass());
    auto* layout = new QGridLayout(backdrop);
    layout->addWidget(picker, 0, 0, Qt::AlignCenter);
    // The picker's result code becomes the backdrop's own, which ends the modal run and is
    // compared with Chosen below.
    connect(picker, &SelectClass::selectDone, backdrop, &QDialog::done);

    if (ClassWindows::runModal(backdrop) == SelectClass::Chosen) {
        KiruVisionClass target;
        picker->selectedClass(target);
        bool done = false;
        if (pick == Pick::Duplicate) {
            const int code = m_service->joinClass(student, target);
            if (code == KiruVisionClassDBManagerIntf::NotFound)
                ClassWindows::warn(this, tr("Unable to move student because the Student ID does not exist."));
            else if (code != KiruVisionClassDBManagerIntf::Success)
                ClassWindows::warn(this, tr("Failed to duplicate the student."));
            done = code == KiruVisionClassDBManagerIntf::Success;
        } else {
            // The student joins the target first and leaves the class on
            // show only when that worked: a failure loses no membership and
            // none of its notes.
            const int join = m_service->joinClass(student, target);
            if (join == KiruVisionClassDBManagerIntf::NotFound)
                ClassWindows::warn(this, tr("Unable to move student because the Student ID does not exist."));
            else if (join != KiruVisionClassDBManagerIntf::Success)
                ClassWindows::warn(this, tr("Failed to join student."));
            done = join == KiruVisionClassDBManagerIntf::Success;
            // Without a class on show there is nothing to leave, so a move then only joins the
            // target.
            if (done && !m_allStudents && !m_currentClass.subject.isEmpty()) {
                KiruVisionStudent leaving = student;
                const int leave = m_service->disjoinClass(leaving, m_currentClass);
                if (leave == KiruVisionClassDBManagerIntf::NotFound)
                    ClassWindows::warn(this, tr("Unable to move student because the Student ID does not exist."));
                else if (leave != KiruVisionClassDBManagerIntf::Success)
                    ClassWindows::warn(this, tr("Failed to remove class student."));
            }
        }
        // For a move, done reports the join alone. If the join succeeds and the leave returns
        // NotFound, the teacher is warned, done stays true and the lists are still read again,
        // with the student now in both classes.
        if (done) {
            if (m_allStudents)
                updateStudentManagement();
            else
                classChosen(m_currentClass);
        }
    }
    // The picker had to outlive the modal run because selectedClass reads the choice from it. The
    // layout made it a child of the backdrop, and Qt drops a pending deletion if the parent goes
    // first.
    picker->deleteLater();
    backdrop->deleteLater();
}

// Sets the flag on the slot's own copy and writes it before the list is shown again, so that the
// new query sees the change. doEnableWidget works the same way with the other list.
void VelorClassManagement::doDisableWidget(KiruVisionStudent student)
{
    student.isActive = false;
    m_service->writeStudent(student);
    showEnableStudent(true);
}

void VelorClassManagement::doEnableWidget(KiruVisionStudent student)
{
    student.isActive = true;
    m_service->writeStudent(student);
    showDisableStudent(true);
}
