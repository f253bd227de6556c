#include "AreaCaptureWidget.h"

#include <QMouseEvent>
#include <QRubberBand>
#include <QShortcut>

AreaCaptureWidget::AreaCaptureWidget(QWidget* parent)
    : StageAreaCapture(parent)
    , band(new QRubberBand(QRubberBand::Rectangle, this))
{
    band->hide();
    // The overlay is shown only in area-capture mode, so its window's
    // Escape is taken only then, wherever the keyboard focus is.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &AreaCaptureWidget::cancel);
}

AreaCaptureWidget::~AreaCaptureWidget() = default;

void AreaCaptureWidget::cancel()
{
    if (!isAreaCaptureMode())
        return;
    leaveAreaCaptureMode();
    hide();
}

void AreaCaptureWidget::enterAreaCaptureMode()
{
    StageAreaCapture::enterAreaCaptureMode();
    dragging = false;
    band->hide();
}

void AreaCaptureWidget::leaveAreaCaptureMode()
{
    StageAreaCapture::leaveAreaCaptureMode();
    dragging = false;
    band->hide();
}

void AreaCaptureWidget::mousePressEvent(QMouseEvent* event)
{
    if (!isAreaCaptureMode() || event->button() != Qt::LeftButton)
        return;
    dragging = true;
    origin = event->position().toPoint();
    band->setGeometry(QRect(origin, QSize()));
    band->show();
}

void AreaCaptureWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (dragging)
        band->setGeometry(QRect(origin, event->position().toPoint()).normalized().intersected(rect()));
}

void AreaCaptureWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (!dragging || event->button() != Qt::LeftButton)
        return;
    dragging = false;
    band->hide();
    // Every release is reported, a click without dragging too: the stage
    // leaves area-capture mode and refuses the empty rectangle itself.
    const QPoint end = event->position().toPoint();
    const QRect area = QRect(QPoint(qMin(origin.x(), end.x()), qMin(origin.y(), end.y())),
                             QPoint(qMax(origin.x(), end.x()) - 1, qMax(origin.y(), end.y()) - 1));
    emit captureVisionArea(area.intersected(rect()).isValid() ? area.intersected(rect()) : area);
}
