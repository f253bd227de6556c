#pragma once
// What the class view tests share: a class-management stand-in that records
// what the views tell it and lets a test pick a class, and a fixed clock.

#include "ClassManagementIntf.h"
#include "ClassViewClock.h"
#include "KiruVisionClassDBManagerIntf.h"

#include <QMouseEvent>
#include <QWidget>

namespace ClassViewTest {

class FakeClassManagement : public ClassManagementIntf
{
public:
    void release() override {}
    QWidget* allocateClassManagementWidget(QWidget*) override { return nullptr; }
    void releaseClassManagementWidget(QWidget*) override {}
    void showClassManagement(QWidget*, int mode) override { shown << mode; }
    void updateLanguageUI() override {}
    void setClassOpened(bool opened) override
    {
        m_opened = opened;
        openedCalls << opened;
    }
    bool isClassOpened() const override { return m_opened; }
    // The teacher picks `cls` in the class picker.
    void pick(const KiruVisionClass& cls) { emit getSelectClass(cls); }

    QList<int> shown;
    QList<bool> openedCalls;

private:
    bool m_opened = false;
};

// The class of that subject as the database holds it (with its id).
inline KiruVisionClass storedClass(const QString& subject)
{
    QList<KiruVisionClass> classes;
    acquireClassDBManager()->queryAvailableClasses(classes, true, KiruVisionClass::CidAscending);
    for (const KiruVisionClass& cls : std::as_const(classes))
        if (cls.subject == subject)
            return cls;
    return {};
}

inline KiruVisionStudent storedStudent(const QString& id)
{
    QList<KiruVisionStudent> students;
    acquireClassDBManager()->queryStudents(students, true, KiruVisionStudent::StudentIdAscending);
    for (const KiruVisionStudent& s : std::as_const(students))
        if (s.studentId == id)
            return s;
    return {};
}

// A left-button press, a move with the button held and a release.
inline void pressMoveRelease(QWidget* widget, QPoint from, QPoint to)
{
    const QPointF global = widget->mapToGlobal(QPointF(from));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(from), global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    QMouseEvent move(QEvent::MouseMove, QPointF(to), widget->mapToGlobal(QPointF(to)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(to), widget->mapToGlobal(QPointF(to)), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &release);
}

} // namespace ClassViewTest
