/*
 * Fills the roll call grid with tiles for the class chosen in the class management. addClass()
 * takes down the previous class through deleteClass(), builds the new tiles, zeroes the canvas's
 * online count and emits the names and counts for the dialog. Later online counts come from the
 * canvas and are passed on by setOnlineStudents. m_tiles holds the tiles the canvas accepted, so
 * its size is the class total.
 */
#include "RollCallStudentView.h"

#include "ClassGraphicsItem.h"
#include "ModuleLogs.h"
#include "RollCallStudentWidget.h"
#include "UQScrollArea.h"

RollCallStudentView::RollCallStudentView(QWidget* parent, const ClassViewServices& services)
    : MultiSelectThumbnailView(parent)
    , m_given(services)
    , m_classModule(services.classModule, &acquireClassImpl)
    , m_classManagement(services.classManagement, &acquireClassManagementImpl)
    , m_database(classDatabase(services))
{
    // Creates the scroll area and the canvas, which the connections below need as senders or
    // receivers.
    initWidgets();
    initUI();
    connect(m_classManagement.get(), &ClassManagementIntf::getSelectClass, this, &RollCallStudentView::addClass);
    connect(studentWidget(), &RollCallStudentWidget::updateOnlineStudent, this,
            &RollCallStudentView::setOnlineStudents);
    connect(m_scrollArea, &UQScrollArea::offsetChanged, studentWidget(), &RollCallStudentWidget::updateLabelPosition);
}

RollCallStudentView::~RollCallStudentView()
{
    // Cut off here and not left to QObject's destructor, which runs only after this class's
    // members are gone.
    m_classModule->disconnect(this);
    m_classManagement->disconnect(this);
    m_currentClass = KiruVisionClass();
}

void RollCallStudentView::initWidgets()
{
    m_scrollArea = new UQScrollArea(this);
    m_viewWidget = new RollCallStudentWidget(nullptr, m_given);
}

void RollCallStudentView::initItems() {}

RollCallStudentWidget* RollCallStudentView::studentWidget() const
{
    return static_cast<RollCallStudentWidget*>(m_viewWidget);
}

void RollCallStudentView::addClass(KiruVisionClass cls)
{
    // Runs before the checks, so choosing a class with an empty subject still clears the previous
    // one and leaves the N/A texts showing.
    deleteClass();
    m_currentClass = cls;
    if (m_currentClass.subject.isEmpty() || !m_scrollArea || !m_viewWidget)
        return;
    QList<KiruVisionStudent> students;
    m_classModule->getTotalStudents(m_currentClass, students);
    RollCallStudentWidget* canvas = studentWidget();
    for (const KiruVisionStudent& student : std::as_const(students)) {
        auto* tile = new ClassGraphicsItem(student, 0);
        // A non-zero answer means the canvas did not take the tile, so it is deleted here and
        // stays out of m_tiles. Twenty students of whom two share an id give a total of 19.
        if (canvas->addItem(tile) != 0) {
            _visionWidgetLog::log(4, "Roll call: student %s shares an id with another student; one tile shown.",
                                  qUtf8Printable(student.studentId));
            delete tile;
            continue;
        }
        connect(tile, &ClassGraphicsItem::changed, canvas, qOverload<>(&QWidget::update));
        m_tiles.append(tile);
    }
    canvas->resetClass();
    KiruVisionTeacher teacher;
    m_database->teacherInfo(teacher);
    emit setClassName(m_currentClass.subject);
    emit setTeacherName(shownTeacherName(teacher));
    emit setTotalStudents(QString::number(m_tiles.size()));
    emit setOnlineStudents(QString::number(0));
    canvas->updateVisibleRegion();
    syncSize();
}

// "Teacher" and "Lee" are shown as "Lee", "Ann" and "Name" as "Ann"; only both defaults together
// give the translated text.
QString RollCallStudentView::shownTeacherName(const KiruVisionTeacher& teacher)
{
    // The class database reads a name part that was never stored as
    // "Teacher" or "Name"; those stand-ins are shown in the teacher's language.
    const bool noFirst = teacher.firstName == QLatin1String("Teacher");
    const bool noLast = teacher.lastName == QLatin1String("Name");
    if (noFirst && noLast)
        return tr("Teacher Name");
    if (noFirst)
        return teacher.lastName;
    if (noLast)
        return teacher.firstName;
    return teacher.firstName + QLatin1Char(' ') + teacher.lastName;
}

void RollCallStudentView::deleteClass()
{
    // An empty subject means no class is shown, so a repeated call removes no tiles and emits
    // nothing.
    if (m_currentClass.subject.isEmpty())
        return;
    m_currentClass = KiruVisionClass();
    RollCallStudentWidget* canvas = studentWidget();
    for (ClassGraphicsItem* tile : std::as_const(m_tiles))
        canvas->removeItem(tile);
    m_tiles.clear();
    emit setClassName(QStringLiteral("N/A"));
    emit setTeacherName(QStringLiteral("N/A"));
    emit setTotalStudents(QStringLiteral("A"));
    emit setOnlineStudents(QStringLiteral("N"));
    canvas->updateVisibleRegion();
    syncSize();
}
