#pragma once

#include <QPoint>
#include <QWidget>

// An invisible mouse sensor, used as a resize strip or drag handle of
// frameless windows. It paints nothing visible but still takes the mouse.
// After a left press, every move reports the offset from the press position
// in global coordinates, so moving the window that holds it does not change
// the offset. Other buttons are ignored.
class DetectionWidget : public QWidget
{
    Q_OBJECT
public:
    explicit DetectionWidget(QWidget* parent = nullptr);
    ~DetectionWidget() override;

signals:
    void mouseEnterWidget();
    void mouseLeaveWidget();
    void mouseLeftClicked();
    void mouseLeftRelease();
    void mouseDragWidget(QPoint offset);

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_dragging = false;
    QPoint m_pressGlobal;
};
