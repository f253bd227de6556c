/*
 * Collects students in m_chosen and joins them to m_curClass on OK. Showing the dialog refills the
 * class box; its index change runs boxIndexChanged, which queries the matching students and fills
 * the tile grid, whose clicks arrive in selectStudent. Box items and m_offered run in parallel, so
 * a box index finds its class. setCurClass has to come before the dialog is shown, because the
 * class list and both student queries depend on it.
 */
#include "SelectFromClassDialog.h"

#include "ClassWindowSupport.h"
#include "KiruVisionClassDBManagerIntf.h"

SelectFromClassDialog::SelectFromClassDialog(QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint)
{
    ClassWindows::ensureResources();
    setupUi(this);
    setAttribute(Qt::WA_TranslucentBackground);
    connect(btnOK, &QPushButton::clicked, this, &SelectFromClassDialog::okClicked);
    connect(btnClose, &QToolButton::clicked, this, &SelectFromClassDialog::cancelClicked);
    connect(fromClassBox, &QComboBox::currentIndexChanged, this, &SelectFromClassDialog::boxIndexChanged);
    m_service = ClassWindows::service();
    connect(iconView, &StudentNameIconView::selectStudent, this, &SelectFromClassDialog::selectStudent);
    // The visible title names the window for screen readers too.
    setWindowTitle(selectFromClassTitle->text());
}

SelectFromClassDialog::~SelectFromClassDialog() = default;

void SelectFromClassDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Clearing a filled box reports index -1, and boxIndexChanged then empties the grid and
    // m_chosen without a query.
    fromClassBox->clear();
    m_offered.clear();
    QList<KiruVisionClass> classes;
    m_service->queryAvailableClasses(classes, true, KiruVisionClass::CidDescending);
    // The box's first item stands for every student (the first record
    // offered, a default class); it reads in the teacher's language.
    fromClassBox->addItem(tr("All students"));
    // An empty box makes its first item current, which can run boxIndexChanged(0) before this
    // record exists; index 0 does not read m_offered.
    m_offered.append(KiruVisionClass());
    for (const KiruVisionClass& c : std::as_const(classes)) {
        if (QString::compare(c.subject, m_curClass.subject, Qt::CaseInsensitive) == 0)
            continue;
        // Appended before the box item so that a change of item finds it.
        m_offered.append(c);
        fromClassBox->addItem(c.subject);
    }
}

void SelectFromClassDialog::boxIndexChanged(int index)
{
    iconView->clearAll();
    iconView->resetScroll();
    // Choices do not carry over: students picked from one class are dropped when the teacher
    // switches to another.
    m_chosen.clear();
    QList<KiruVisionStudent> students;
    // Index 0 asks for all students outside the class; index 2 uses m_offered.at(2), the second
    // other class in the box. With -1 neither query runs and the grid stays empty.
    if (index == 0)
        m_service->queryStudentsNotInClass(m_curClass, students, true, KiruVisionStudent::FirstNameAscending);
    else if (index > 0 && index < m_offered.size())
        m_service->compareClassStudents(m_curClass, m_offered.at(index), students);
    for (const KiruVisionStudent& student : std::as_const(students))
        iconView->addItem(student);
}

void SelectFromClassDialog::selectStudent(KiruVisionStudent student)
{
    for (int i = m_chosen.size() - 1; i >= 0; --i) {
        // Ids are compared without letter case, and a student already chosen is not appended a
        // second time.
        if (QString::compare(m_chosen.at(i).studentId, student.studentId, Qt::CaseInsensitive) == 0) {
            m_chosen.removeOne(student);
            return;
        }
    }
    m_chosen.append(student);
}

void SelectFromClassDialog::okClicked()
{
    // With nothing chosen the loop does no work and the dialog still closes with 1.
    for (const KiruVisionStudent& student : std::as_const(m_chosen))
        m_service->joinClass(student, m_curClass);
    done(1);
}

void SelectFromClassDialog::cancelClicked()
{
    done(0);
}

void SelectFromClassDialog::updateString()
{
    retranslateUi(this);
    iconView->updateString();
    // The visible title names the window for screen readers too.
    setWindowTitle(selectFromClassTitle->text());
    // Item 0 was added in code, so retranslateUi does not know it. The box is empty before the
    // first show, and the other items are class subjects, which are not translated.
    if (fromClassBox->count() > 0)
        fromClassBox->setItemText(0, tr("All students"));
}

void SelectFromClassDialog::mousePressEvent(QMouseEvent* event)
{
    m_drag.press(this, event, topFrame);
}

void SelectFromClassDialog::mouseMoveEvent(QMouseEvent* event)
{
    m_drag.move(this, event);
}

void SelectFromClassDialog::mouseReleaseEvent(QMouseEvent* event)
{
    m_drag.release(event);
}
