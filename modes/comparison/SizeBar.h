#pragma once
// A draggable grid line of the comparison layout, 4 pixels thick. A
// vertical bar moves sideways, the horizontal bar up and down; every move
// while pressed reports the accumulated offset, which does not grow in a
// direction the layout has refused. The layout hands the bar its events in
// the layout's coordinates.

#include "ui_SizeBar.h"

#include <QWidget>

class SizeBar : public QWidget, public Ui_SizeBar
{
    Q_OBJECT
public:
    SizeBar(Qt::Orientation orientation, QWidget* parent = nullptr);
    ~SizeBar() override;

    bool isVertical() const { return vertical; }
    // Whether drags toward smaller / larger coordinates are accepted.
    void setMoveFlag(bool mayMoveBack, bool mayMoveForward);
    bool mayMoveBack() const { return moveBack; }
    bool mayMoveForward() const { return moveForward; }
    // Both accumulated offsets back to 0.
    void setInitialPos();
    // The layout's offset of this bar, so that the next drag continues from
    // where the bar is drawn (after a refused drag or a correction).
    void setOffset(int offset) { (vertical ? offsetX : offsetY) = offset; }
    int offset() const { return vertical ? offsetX : offsetY; }
    Qt::CursorShape barCursor() const { return vertical ? Qt::SizeHorCursor : Qt::SizeVerCursor; }

signals:
    void emitMove(int offset);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool vertical;
    int offsetX = 0;
    int offsetY = 0;
    bool pressed = false;
    QPoint pressPoint;
    bool moveBack = true;
    bool moveForward = true;
};
