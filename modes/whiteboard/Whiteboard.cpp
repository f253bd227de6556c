/*
 * Fills the whole widget rectangle white on every paint, as the ground beneath the pages.
 */
#include "Whiteboard.h"

#include <QPainter>

Whiteboard::Whiteboard(QWidget* parent)
    : QWidget(parent)
{
}

Whiteboard::~Whiteboard() = default;

void Whiteboard::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
}
