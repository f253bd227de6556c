#pragma once
// A menu that triggers the entry under the released mouse button and stays
// open, so several entries can be chosen in a row.

#include <QMenu>

class CamMenu : public QMenu
{
    Q_OBJECT
public:
    explicit CamMenu(QWidget* parent = nullptr);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
