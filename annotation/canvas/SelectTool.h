#pragma once
// Selection and moving: Qt selects and moves the items; the tool adds the
// cursor feedback, the "Undo Move" records and the repaints.

#include "BaseTool.h"

#include <QRectF>
#include <Qt>

class SelectTool : public BaseTool
{
public:
    explicit SelectTool(QObject* editor);
    ~SelectTool() override;

    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

private:
    Qt::MouseButton m_pressedButton = Qt::NoButton;
    bool m_moving = false;
    QRectF m_dirtyRect;
    // The press landed on an item, so the drag moves the selection. Decided
    // at the press: a fast first step may already have left a thin line.
    bool m_pressOnItem = false;
};
