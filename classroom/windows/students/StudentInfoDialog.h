#pragma once
// The student editor: adds a new student to the class on show, or edits a
// student's profile, and stores the result itself through the class-database
// service. Only a stored result is emitted; on failure the editor warns and
// stays open with the teacher's input. A Save after a partial failure redoes
// only what failed (a student created but not joined is not created again).

#include "FramelessDrag.h"
#include "KiruVisionClass.h"
#include "KiruVisionStudent.h"
#include "ui_StudentInfoDialog.h"

#include <QDialog>
#include <QRect>

class KiruVisionClassDBManagerIntf;

class StudentInfoDialog : public QDialog, public Ui::StudentInfoDialog
{
    Q_OBJECT
public:
    explicit StudentInfoDialog(QWidget* parent);
    ~StudentInfoDialog() override;

    // An empty form for a new student of `cls` (no class when its subject
    // is empty).
    void createStudent(KiruVisionClass cls);
    // The form filled with `student` for editing.
    void editStudent(KiruVisionStudent student);
    void updateString();

    bool isCreateMode() const { return m_createMode; }
    QString photoPath() const { return m_photoPath; }
    QRect cropRect() const { return m_crop; }

signals:
    void newStudentCreated(KiruVisionStudent student);
    void studentModified(KiruVisionStudent student);

private slots:
    void saveClicked();
    void cancelClicked();
    void showPhotoDialog();
    void genderSelectChange(int index);

protected:
    void reject() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    bool checkStudentContent();
    void saveTableToStudent();
    void clearTable();
    void updateICONPhoto(QString path, QRect crop);
    // Stores the profile of a student that exists (edit mode, or a created
    // student whose join failed); false after a warning.
    bool writeExisting();
    bool save();

    FramelessDrag m_drag;
    KiruVisionClassDBManagerIntf* m_service;
    bool m_createMode = false;
    // The student was created but joining the class failed: the next Save
    // rewrites it and joins, and still reports a new student.
    bool m_joinPending = false;
    KiruVisionStudent m_working;
    KiruVisionStudent m_unedited;
    KiruVisionClass m_class;
    QString m_photoPath;
    QRect m_crop;
    // Set while a Save runs (its warnings run nested event loops): a second
    // Save does nothing and Cancel does not close the editor.
    bool m_busy = false;
};
