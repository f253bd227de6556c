// The Reports tab of the student window: each student's evaluation count in
// the current class over today, the past weeks or the past months.

#include "KiruVisionClassDBManagerIntf.h"
#include "ModuleLogs.h"
#include "ReportPeriods.h"
#include "SelectDateMenu.h"
#include "StudentNameIconView.h"
#include "VelorClassManagement.h"

namespace {
// Turns a period into a from and to time, counts each listed student's evaluations between them
// and writes the counts into the name list. The period comes from ReportPeriods and m_clock, which
// is read again for each report. showWeeks and showMonths only open a menu; getWeekReport and
// getMonthReport do the counting for a given index. m_reportIndex keeps that index so that
// repeatReport can refill the counts after the list was rebuilt.
QString periodPicture(const char* name)
{
    return QStringLiteral(":/classManagement/pics/Report/btn_corvik2_class_report_%1.png").arg(QLatin1String(name));
}
}

// Uses the same filter and order as the name list, so the counts go to the students on show. A
// student with three evaluations in the period gets 3, one with none gets 0. One failed query does
// not stop the remaining students.
void VelorClassManagement::getEvalution(const QDateTime& from, const QDateTime& to)
{
    if (m_currentClass.subject.isEmpty())
        return;
    QList<KiruVisionStudent> students;
    const int listed = m_service->queryStudents(m_currentClass, students, m_activeFilter, m_order);
    if (listed != KiruVisionClassDBManagerIntf::Success)
        _visionWidgetLog::log(4, "queryStudents in getEvalution failed : 0x%x", unsigned(listed));
    for (const KiruVisionStudent& student : std::as_const(students)) {
        QList<KiruVisionEvaluation> evaluations;
        const int code = m_service->queryEvaluations(m_currentClass, student, from, to, evaluations);
        if (code != KiruVisionClassDBManagerIntf::Success) {
            _visionWidgetLog::log(4, "queryEvaluations in getEvalution failed : 0x%x", unsigned(code));
            // Not known: nothing rather than a count that may be wrong.
            m_names->updateItemEvalution(student, -1);
            continue;
        }
        m_names->updateItemEvalution(student, int(evaluations.size()));
    }
}

void VelorClassManagement::getTodayReport()
{
    m_reportIndex = 0;
    menuBackground->setPixmap(QPixmap(periodPicture("today")));
    m_weekMenu->hide();
    m_monthMenu->hide();
    const ReportPeriods::Period period = ReportPeriods::today(m_clock());
    getEvalution(period.from, period.to);
}

void VelorClassManagement::showWeeks()
{
    menuBackground->setPixmap(QPixmap(periodPicture("pastWeek")));
    m_monthMenu->hide();
    // The menu is moved in window coordinates, so the point below the button is mapped to the
    // window first.
    m_weekMenu->move(btnWeek->mapTo(this, QPoint(5, btnWeek->height() + 2)));
    m_weekMenu->show();
    m_weekMenu->raise();
}

void VelorClassManagement::showMonths()
{
    menuBackground->setPixmap(QPixmap(periodPicture("pastMonth")));
    m_weekMenu->hide();
    m_monthMenu->move(btnMonth->mapTo(this, QPoint(5, btnMonth->height() + 2)));
    m_monthMenu->show();
    m_monthMenu->raise();
}

void VelorClassManagement::getWeekReport(int index)
{
    m_reportIndex = index;
    const ReportPeriods::Period period = ReportPeriods::pastWeeks(m_clock(), index);
    getEvalution(period.from, period.to);
}

void VelorClassManagement::getMonthReport(int index)
{
    m_reportIndex = index;
    const ReportPeriods::Period period = ReportPeriods::pastMonths(m_clock(), index);
    getEvalution(period.from, period.to);
}

// Weeks and months share m_reportIndex, so the checked button decides what it means: with 2 stored
// and btnWeek checked, getWeekReport(2) runs. With no button checked nothing is counted.
void VelorClassManagement::repeatReport()
{
    if (btnToday->isChecked())
        getTodayReport();
    else if (btnWeek->isChecked())
        getWeekReport(m_reportIndex);
    else if (btnMonth->isChecked())
        getMonthReport(m_reportIndex);
}
