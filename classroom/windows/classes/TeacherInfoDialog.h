#pragma once
// The teacher profile editor: names, e-mail and photo with its crop, read
// and written through the class-database service.

#include "FramelessDrag.h"
#include "KiruVisionTeacher.h"
#include "ui_TeacherInfoDialog.h"

#include <QDialog>
#include <QRect>

class KiruVisionClassDBManagerIntf;

class TeacherInfoDialog : public QDialog, public Ui::TeacherInfoDialog
{
    Q_OBJECT
public:
    explicit TeacherInfoDialog(QWidget* parent);
    ~TeacherInfoDialog() override;

    // Reads the stored profile into the fields; called before every opening.
    void editTeacher();
    void updateString();

    QString photoPath() const { return m_photoPath; }
    QRect cropRect() const { return m_crop; }

private slots:
    void saveClicked();
    void cancelClicked();
    void showPhotoDialog();

protected:
    void reject() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    bool checkTeacherContent();
    void saveTableToTeacher();
    void updateICONPhoto(QString path, QRect crop);
    void finishSave();

    FramelessDrag m_drag;
    KiruVisionClassDBManagerIntf* m_service;
    KiruVisionTeacher m_teacher;
    QString m_photoPath;
    QRect m_crop;
    // Set while a save runs (its message boxes run nested event loops), so
    // that a second Save does nothing and Cancel does not close the editor.
    bool m_saving = false;
};
