#pragma once
// The roll call's student grid. It follows the class the teacher chooses in
// the class management, lists the class's active students through the
// class module (one tile each; ids that differ only in letter case are one
// student) and reports the names and counts to the dialog. GUI thread only.

#include "ClassViewServices.h"
#include "KiruVisionClass.h"
#include "KiruVisionTeacher.h"
#include "MultiSelectThumbnailView.h"

#include <QList>

class ClassGraphicsItem;
class RollCallStudentWidget;

class RollCallStudentView : public MultiSelectThumbnailView
{
    Q_OBJECT
public:
    explicit RollCallStudentView(QWidget* parent = nullptr, const ClassViewServices& services = {});
    ~RollCallStudentView() override;

    void initWidgets() override;
    void initItems() override;

    RollCallStudentWidget* studentWidget() const;
    QList<ClassGraphicsItem*> tiles() const { return m_tiles; }
    KiruVisionClass currentClass() const { return m_currentClass; }
    // The teacher's name as the roll call shows it.
    static QString shownTeacherName(const KiruVisionTeacher& teacher);

signals:
    void setClassName(QString name);
    void setTeacherName(QString name);
    void setTotalStudents(QString total);
    void setOnlineStudents(QString online);

public slots:
    void addClass(KiruVisionClass cls);
    void deleteClass();

private:
    ClassViewServices m_given;
    ServiceRef<ClassIntf> m_classModule;
    ServiceRef<ClassManagementIntf> m_classManagement;
    KiruVisionClassDBManagerIntf* m_database;
    QList<ClassGraphicsItem*> m_tiles;
    KiruVisionClass m_currentClass;
};
