#pragma once
// The student editor: adds a new student to the class on show, or edits a
// student's profile, and stores the result itself through the class-database
// service. Only a stored result is emitted; on failure the editor warns and
// stays open with the teacher's input. A Save after a partial failure redoes
// only what failed (a student created but not joined is not created again).

#include "KiruVisionClass.h"
#include "KiruVisionStudent.h"
#include "ProfileEditor.h"
#include "ui_StudentInfoDialog.h"

class StudentInfoDialog : public ProfileEditor, public Ui::StudentInfoDialog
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

signals:
    void newStudentCreated(KiruVisionStudent student);
    void studentModified(KiruVisionStudent student);

private slots:
    void genderSelectChange(int index);

protected:
    bool save() override;
    void showPhoto() override;
    void cancelling() override;

private:
    bool checkStudentContent();
    void saveTableToStudent();
    void clearTable();
    // Stores the profile of a student that exists (edit mode, or a created
    // student whose join failed); false after a warning.
    bool writeExisting();
    // Creates or rewrites the student and joins the class; false after a warning.
    bool store();

    bool m_createMode = false;
    // The student was created but joining the class failed: the next Save
    // rewrites it and joins, and still reports a new student.
    bool m_joinPending = false;
    KiruVisionStudent m_working;
    KiruVisionStudent m_unedited;
    KiruVisionClass m_class;
};
