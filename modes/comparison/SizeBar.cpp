/*
 * Turns a press and the moves after it into an offset along the bar's one free axis, reported
 * through emitMove.
 */
#include "SizeBar.h"

#include <QMouseEvent>
#include <QPainter>

SizeBar::SizeBar(Qt::Orientation orientation, QWidget* parent)
    : QWidget(parent)
    , vertical(orientation == Qt::Vertical)
{
    setupUi(this);
    setMouseTracking(true);
}

SizeBar::~SizeBar() = default;

void SizeBar::setMoveFlag(bool mayMoveBack, bool mayMoveForward)
{
    moveBack = mayMoveBack;
    moveForward = mayMoveForward;
}

void SizeBar::setInitialPos()
{
    offsetX = 0;
    offsetY = 0;
}

void SizeBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(100, 100, 100));
    painter.drawRect(rect());
}

void SizeBar::mousePressEvent(QMouseEvent* event)
{
    pressed = true;
    pressPoint = mapFromParent(event->position().toPoint());
}

void SizeBar::mouseMoveEvent(QMouseEvent* event)
{
    setCursor(barCursor());
    if (!pressed)
        return;
    const QPoint p = mapFromParent(event->position().toPoint());
    // The press point stays fixed because the bar is expected to follow. Pressed at 102 with the
    // bar at 100, it is 2; a move to 110 gives 8, and once the bar is at 108 the same pointer
    // position gives 0.
    const int delta = vertical ? p.x() - pressPoint.x() : p.y() - pressPoint.y();
    const bool refused = (delta < 0 && !moveBack) || (delta > 0 && !moveForward);
    if (!refused)
        (vertical ? offsetX : offsetY) += delta;
    emit emitMove(offset());
}

void SizeBar::mouseReleaseEvent(QMouseEvent*)
{
    pressed = false;
}
