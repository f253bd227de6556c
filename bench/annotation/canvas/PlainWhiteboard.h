#pragma once
// The anchor of the drawing benchmarks: a plain whiteboard widget as one
// would write it without a scene. Each new segment is drawn into an ARGB
// layer with an antialiased 4 px round pen, finished strokes are kept as
// polylines with their bounding boxes, and a repaint covers only the dirty
// rectangle.

#include <QImage>
#include <QPen>
#include <QPolygonF>
#include <QWidget>

#include <vector>

class PlainWhiteboard : public QWidget
{
public:
    explicit PlainWhiteboard(QWidget* parent = nullptr);

    int strokeCount() const { return int(m_strokes.size()); }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct Stroke
    {
        QPolygonF points;
        QRectF box;
    };

    void segmentTo(const QPointF& point);

    QImage m_layer;
    QPen m_pen;
    QPolygonF m_current;
    std::vector<Stroke> m_strokes;
};
