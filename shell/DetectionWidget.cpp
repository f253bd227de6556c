/*
 * Turns mouse events into signals: a left press stores the global press point and starts a drag,
 * moves report their distance from that point, and the left release ends it.
 */
#include "DetectionWidget.h"

#include <QMouseEvent>
#include <QPainter>

DetectionWidget::DetectionWidget(QWidget* parent)
    : QWidget(parent)
{
}

DetectionWidget::~DetectionWidget() = default;

void DetectionWidget::paintEvent(QPaintEvent*)
{
    // Filled at opacity 0: the widgets below show through.
    QPainter painter(this);
    painter.setOpacity(0.0);
    painter.fillRect(rect(), Qt::black);
}

void DetectionWidget::enterEvent(QEnterEvent*)
{
    emit mouseEnterWidget();
}

void DetectionWidget::leaveEvent(QEvent*)
{
    emit mouseLeaveWidget();
}

void DetectionWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_dragging = true;
    // Fixed for the whole drag, so offsets are totals, not steps: pressed at (100, 50), moves to
    // (110, 50) and (130, 50) report (10, 0), then (30, 0).
    m_pressGlobal = event->globalPosition().toPoint();
    emit mouseLeftClicked();
}

void DetectionWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging)
        return;
    emit mouseDragWidget(event->globalPosition().toPoint() - m_pressGlobal);
}

void DetectionWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_dragging = false;
    emit mouseLeftRelease();
}
