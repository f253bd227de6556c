#pragma once
// One cell of the import grid: the student's head picture, first and last
// name on a background that tells whether the cell is picked. A press of
// any mouse button toggles it. A cell whose student ID appeared earlier in
// the same file is marked and cannot be picked.

#include "ui_ImportStudentIconWidget.h"

#include <QWidget>

class ImportStudentIconWidget : public QWidget, public Ui::ImportStudentIconWidget
{
    Q_OBJECT
public:
    static QSize cellSize() { return QSize(150, 90); }

    explicit ImportStudentIconWidget(QWidget* parent);
    ~ImportStudentIconWidget() override;

    bool isSelected() const { return m_selected; }
    // Picks the cell and reports it.
    void select();
    // Drops the cell without reporting it.
    void unselect();
    // Shows the pick without reporting it (a cell made again on scrolling).
    void showSelected(bool selected);
    void setDuplicate(bool duplicate);
    bool isDuplicate() const { return m_duplicate; }
    void updateString();

signals:
    void eSelectStudent(ImportStudentIconWidget* cell);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool m_selected = false;
    bool m_duplicate = false;
};
