#pragma once
// A small student tile with head picture, first and last name: in report
// mode with the student's evaluation count, in selection mode compact and
// toggled by a click.

#include "ui_StudentNameIconWidget.h"

#include <QWidget>

class StudentNameIconWidget : public QWidget, public Ui::StudentNameIconWidget
{
    Q_OBJECT
public:
    static QSize reportSize() { return QSize(176, 130); }
    static QSize selectionSize() { return QSize(150, 90); }

    StudentNameIconWidget(bool reportMode, QWidget* parent);
    ~StudentNameIconWidget() override;

    bool isReportMode() const { return m_reportMode; }
    bool isSelected() const { return m_selected; }
    // Shows the highlight without reporting a click.
    void setSelected(bool selected);
    // No translatable text: names, count and pictures stay.
    void updateString();

signals:
    void eSelectStudent(StudentNameIconWidget* tile);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool m_selected = false;
    bool m_reportMode;
};
