#pragma once
// Adds students of other classes to the class on show: the combo box offers
// all active students outside the class, or the students of one other class
// who are not members yet; the teacher clicks the students wanted and
// confirms with OK, which joins each of them to the class.

#include "FramelessDrag.h"
#include "KiruVisionClass.h"
#include "KiruVisionStudent.h"
#include "ui_SelectFromClassDialog.h"

#include <QDialog>
#include <QList>

class KiruVisionClassDBManagerIntf;

class SelectFromClassDialog : public QDialog, public Ui::SelectFromClassDialog
{
    Q_OBJECT
public:
    explicit SelectFromClassDialog(QWidget* parent);
    ~SelectFromClassDialog() override;

    void setCurClass(KiruVisionClass cls) { m_curClass = cls; }
    const KiruVisionClass& curClass() const { return m_curClass; }
    void updateString();

    const QList<KiruVisionStudent>& chosenStudents() const { return m_chosen; }
    const QList<KiruVisionClass>& offeredClasses() const { return m_offered; }

private slots:
    void okClicked();
    void cancelClicked();
    void boxIndexChanged(int index);
    void selectStudent(KiruVisionStudent student);

protected:
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    FramelessDrag m_drag;
    KiruVisionClassDBManagerIntf* m_service;
    KiruVisionClass m_curClass;
    QList<KiruVisionStudent> m_chosen;
    QList<KiruVisionClass> m_offered;
};
