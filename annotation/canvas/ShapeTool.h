#pragma once
// Draws a shape of the editor's template by dragging its box.

#include "BaseTool.h"

class ShapeTool : public BaseTool
{
public:
    explicit ShapeTool(QObject* editor);
    ~ShapeTool() override;

    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
};
