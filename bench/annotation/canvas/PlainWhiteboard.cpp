/*
 * The mouse handlers draw each segment into a transparent layer and mark only its surroundings for
 * repaint; paintEvent then lays the dirty parts over white. m_current holds points only between
 * press and release, so moves outside a stroke draw nothing.
 */
#include "PlainWhiteboard.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

PlainWhiteboard::PlainWhiteboard(QWidget* parent)
    : QWidget(parent)
    , m_pen(Qt::red, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
{
    // paintEvent fills each dirty rectangle itself, so Qt need not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PlainWhiteboard::resizeEvent(QResizeEvent*)
{
    // Ink keeps its place at the top left; shrinking crops it for good, as strokes are not redrawn
    // from m_strokes.
    QImage grown(size(), QImage::Format_ARGB32_Premultiplied);
    grown.fill(Qt::transparent);
    if (!m_layer.isNull()) {
        QPainter painter(&grown);
        painter.drawImage(0, 0, m_layer);
    }
    m_layer = grown;
}

void PlainWhiteboard::mousePressEvent(QMouseEvent* event)
{
    m_current = QPolygonF{event->position()};
    segmentTo(event->position());
}

void PlainWhiteboard::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_current.isEmpty())
        segmentTo(event->position());
}

void PlainWhiteboard::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_current.isEmpty())
        return;
    segmentTo(event->position());
    m_strokes.push_back({m_current, m_current.boundingRect()});
    m_current.clear();
}

void PlainWhiteboard::segmentTo(const QPointF& point)
{
    const QPointF from = m_current.last();
    {
        QPainter painter(&m_layer);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(m_pen);
        painter.drawLine(from, point);
    }
    // A release where the last move ended adds no duplicate point.
    if (point != from)
        m_current << point;
    // Half the pen width plus 2 px for antialiased edges: 4 / 2 + 2 = 4 px on each side.
    const double margin = m_pen.widthF() / 2 + 2;
    update(QRectF(from, point).normalized().adjusted(-margin, -margin, margin, margin).toAlignedRect());
}

void PlainWhiteboard::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    for (const QRect& r : event->region()) {
        painter.fillRect(r, Qt::white);
        painter.drawImage(r, m_layer, r);
    }
}
