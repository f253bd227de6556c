#pragma once
// The control panel that a comparison pane shows along its bottom edge
// while the pointer is over it: focus, zoom, turn, fit to screen and remove.
// The pane hands it made mouse events in the panel's own coordinates: a
// press clicks every visible, enabled button under it, a move shows the tool
// tip of the button under it.

#include "ui_InsidePanel.h"

#include <QList>
#include <QWidget>

class QToolButton;

class InsidePanel : public QWidget, public Ui_InsidePanel
{
    Q_OBJECT
public:
    explicit InsidePanel(QWidget* parent = nullptr);
    ~InsidePanel() override;

    // The eight buttons, left to right.
    const QList<QToolButton*>& buttons() const { return buttonList; }
    void updateString();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QList<QToolButton*> buttonList;
};
