#pragma once

#include <QPoint>
#include <QWidget>

// The transparent drag overlay laid over the picture in original-size mode.
// While dragging is allowed it shows an open hand (a closed one while the
// left button is down) and reports every pointer movement of a drag in
// screen pixels. It takes the mouse events it receives, so presses on it do
// not reach the widgets beneath.
class MouseDragDetectionWidget : public QWidget
{
    Q_OBJECT
public:
    explicit MouseDragDetectionWidget(QWidget* parent = nullptr);
    ~MouseDragDetectionWidget() override;

    void setIsDragable(bool on);
    bool isDragable() const { return draggable; }
    bool isDragging() const { return dragging; }

signals:
    void mouseDrag(QPoint delta);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPoint lastPos;
    bool dragging = false;
    bool draggable = false;
};
