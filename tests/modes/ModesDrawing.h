#pragma once
// Drawing on an annotation surface in tests: a stroke is a press, moves with
// the button held and a release, sent to the surface's viewport in the
// surface's own coordinates.

#include <QAbstractScrollArea>
#include <QApplication>
#include <QList>
#include <QMouseEvent>
#include <QPointF>

namespace ModesDrawing {

inline void send(QWidget* port, QEvent::Type type, QPointF p, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, p, port->mapToGlobal(p), button, held, Qt::NoModifier);
    QApplication::sendEvent(port, &event);
}

// A stroke through `points` on `surface` (an annotation surface).
inline void stroke(QWidget* surface, const QList<QPointF>& points)
{
    auto* area = qobject_cast<QAbstractScrollArea*>(surface);
    QWidget* port = area ? area->viewport() : surface;
    send(port, QEvent::MouseButtonPress, points.first(), Qt::LeftButton, Qt::LeftButton);
    for (int i = 1; i < points.size(); ++i)
        send(port, QEvent::MouseMove, points.at(i), Qt::NoButton, Qt::LeftButton);
    send(port, QEvent::MouseButtonRelease, points.last(), Qt::LeftButton, Qt::NoButton);
}

// A straight stroke from `a` to `b` in `steps` moves.
inline void line(QWidget* surface, QPointF a, QPointF b, int steps = 12)
{
    QList<QPointF> points;
    for (int i = 0; i <= steps; ++i)
        points << a + (b - a) * (double(i) / steps);
    stroke(surface, points);
}

}
