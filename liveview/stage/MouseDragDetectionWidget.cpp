#include "MouseDragDetectionWidget.h"

#include <QMouseEvent>
#include <QPainter>

MouseDragDetectionWidget::MouseDragDetectionWidget(QWidget* parent)
    : QWidget(parent)
{
}

MouseDragDetectionWidget::~MouseDragDetectionWidget() = default;

void MouseDragDetectionWidget::setIsDragable(bool on)
{
    draggable = on;
    if (on) {
        setCursor(Qt::OpenHandCursor);
    } else {
        dragging = false;
        unsetCursor();
    }
}

void MouseDragDetectionWidget::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton || !draggable)
        return;
    setCursor(Qt::ClosedHandCursor);
    dragging = true;
    lastPos = event->globalPosition().toPoint();
}

void MouseDragDetectionWidget::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    if (!dragging)
        return;
    const QPoint pos = event->globalPosition().toPoint();
    const QPoint delta = pos - lastPos;
    lastPos = pos;
    emit mouseDrag(delta);
}

void MouseDragDetectionWidget::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton || !draggable)
        return;
    setCursor(Qt::OpenHandCursor);
    dragging = false;
}

void MouseDragDetectionWidget::paintEvent(QPaintEvent*)
{
    // Invisible but painted, so the overlay keeps covering the picture.
    QPainter painter(this);
    painter.setOpacity(0.0);
    painter.fillRect(rect(), Qt::red);
}

// Our meta-objects are compiled with this file, so that a user of these
// classes does not link the meta-objects of the whole library.
#include "moc_MouseDragDetectionWidget.cpp"
