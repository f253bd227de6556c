#pragma once
// The teacher profile editor: names, e-mail and photo with its crop, read
// and written through the class-database service.

#include "KiruVisionTeacher.h"
#include "ProfileEditor.h"
#include "ui_TeacherInfoDialog.h"

class TeacherInfoDialog : public ProfileEditor, public Ui::TeacherInfoDialog
{
    Q_OBJECT
public:
    explicit TeacherInfoDialog(QWidget* parent);
    ~TeacherInfoDialog() override;

    // Reads the stored profile into the fields; called before every opening.
    void editTeacher();
    void updateString();

protected:
    bool save() override;
    void showPhoto() override;

private:
    bool checkTeacherContent();
    void saveTableToTeacher();

    KiruVisionTeacher m_teacher;
};
