#pragma once
// The class editor: title, passcode, grade and description of a new class,
// an edited class or the new class of a duplicate. It stores nothing: Save
// checks the title and emits the record; the class list window stores it.

#include "FramelessDrag.h"
#include "KiruVisionClass.h"
#include "ui_ClassInfoDialog.h"

#include <QDialog>

class QAction;

class ClassInfoDialog : public QDialog, public Ui::ClassInfoDialog
{
    Q_OBJECT
public:
    // Entries of the grade list: Kindergarten, 1st to 12th, Higher Education.
    static constexpr int GradeCount = 14;

    explicit ClassInfoDialog(QWidget* parent);
    ~ClassInfoDialog() override;

    // Empties the fields for a new class (grade index 0, passcode masked).
    void clearForNewClass();
    // Loads `c` and enters edit mode.
    void editClass(KiruVisionClass c);
    // Loads `newClass` and enters duplicate mode for `source`.
    void duplicateEditClass(KiruVisionClass source, KiruVisionClass newClass);
    void updateString();

    bool isEditMode() const { return m_editMode; }
    bool isDuplicateMode() const { return m_duplicateMode; }

signals:
    void addClass(KiruVisionClass c);
    void eEditClass(KiruVisionClass c);
    void eDuplicateEditClass(KiruVisionClass source, KiruVisionClass newClass);
    void eChangeSubject(KiruVisionClass unedited, QString newSubject);

private slots:
    void createClass();
    void cancel();
    void checkIcon1();
    void checkIcon2();
    void checkIcon3();
    void checkIcon4();
    void revealPasscode(bool reveal);

protected:
    void reject() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool checkClassContent();
    void load(const KiruVisionClass& c);
    void nameGrades();
    void fill(KiruVisionClass& c) const;
    void leaveModes();

    FramelessDrag m_drag;
    QAction* m_reveal;
    int m_icon = 1;
    bool m_editMode = false;
    bool m_duplicateMode = false;
    KiruVisionClass m_working;
    KiruVisionClass m_source;
    KiruVisionClass m_unedited;
};
