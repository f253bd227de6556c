#pragma once
// A tile of the class picker: the class picture and subject; painted in the
// selection colour while selected.

#include "ui_SelectIconWidget.h"

#include <QWidget>

class SelectIconWidget : public QWidget, public Ui::SelectIconWidget
{
    Q_OBJECT
public:
    explicit SelectIconWidget(QWidget* parent);
    ~SelectIconWidget() override;

    // Stores the state; repaints only when it changes.
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }

signals:
    void clicked();
    void doubleClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_selected = false;
};
