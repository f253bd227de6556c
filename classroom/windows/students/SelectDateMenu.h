#pragma once
// The report period list of the Reports tab: 1 to 4 weeks or 1 to 12
// months. A plain child of the student window drawn over it; it hides itself
// after a choice or when the pointer leaves it.

#include "ui_SelectDateMenu.h"

#include <QList>
#include <QWidget>

class QLabel;

class SelectDateMenu : public QWidget, public Ui::SelectDateMenu
{
    Q_OBJECT
public:
    static constexpr int RowHeight = 20;
    static constexpr int MenuWidth = 95;

    SelectDateMenu(int rows, QWidget* parent);
    ~SelectDateMenu() override;

    void updateString();
    int rowCount() const { return m_rows.size(); }
    QLabel* row(int index) const { return m_rows.value(index); }
    int hoveredIndex() const { return m_hovered; }

signals:
    void getSelectedIndex(int index);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QString rowText(int index) const;

    int m_rowCount;
    QList<QLabel*> m_rows;
    // The first row until the pointer has moved over one.
    int m_hovered = 0;
};
