#pragma once
// What the two windows of a student import share: a frameless modal window,
// dragged by its top strip, over a grid of students the teacher picks, with a
// "select all" box that follows the picks. A window binds its form's parts
// once its setupUi has run.

#include "FramelessDrag.h"

#include <QDialog>

class ImportStudentIconView;
class KiruVisionClassDBManagerIntf;
class QCheckBox;
class QLabel;

class ImportStudentsWindow : public QDialog
{
    Q_OBJECT
protected:
    explicit ImportStudentsWindow(QWidget* parent);

    // `title` names the window too; `dragHandle` is the strip that drags it.
    void bindForm(QLabel* title, QWidget* dragHandle, ImportStudentIconView* grid, QCheckBox* selectAll);
    // After retranslateUi: the window's title, the grid's texts.
    void retranslateWindow();
    // Empties the grid and unticks the box.
    void clearGrid();

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    KiruVisionClassDBManagerIntf* classDB;

private:
    void followPicks();
    void selectAll(bool checked);

    FramelessDrag m_drag;
    QLabel* m_title = nullptr;
    QWidget* m_dragHandle = nullptr;
    ImportStudentIconView* m_grid = nullptr;
    QCheckBox* m_selectAll = nullptr;
};
