#pragma once
// Erases whole items, one per event; a pass (press to release) is one undo
// step "Undo Eraser".

#include "BaseTool.h"

#include <QList>
#include <Qt>

class QGraphicsScene;

class EraserTool : public BaseTool
{
public:
    explicit EraserTool(QObject* editor);
    ~EraserTool() override;

    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    // Records the erased items of an unfinished pass.
    void commitPass() override;

private:
    void erase(QGraphicsItem* item);

    Qt::MouseButton m_pressedButton = Qt::NoButton;
    QList<QGraphicsItem*> m_erasedItems;
    QGraphicsScene* m_passScene = nullptr;
};
