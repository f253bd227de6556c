#pragma once

#include "PassThroughOverlay.h"
#include "SpotlightModel.h"

class SpotlightImpl;

// The spotlight: a grey cover over the live picture with a hole (circle,
// triangle or rectangle, blue border) that the teacher moves by dragging and
// resizes by dragging its sides. Clicks inside the hole reach the widget
// underneath (the annotation canvas), so drawing goes on through it. Made
// and driven only by its module (SpotlightImpl).
class SpotlightWidget : public PassThroughOverlay
{
    Q_OBJECT
public:
    static constexpr QRgb CoverColor = 0xff969696; // RGB(150, 150, 150)
    static constexpr QRgb BorderColor = 0xff3f48cc; // RGB(63, 72, 204)

    SpotlightWidget(SpotlightImpl& service, QWidget* parent);
    ~SpotlightWidget() override;

    // Only a reset is asked of it: the default hole at the next paint,
    // opaque. The other arguments are not used.
    void setSpotProperty(bool reset, QPointF centre = QPointF(),
                         SpotlightIntf::SHAPE shape = SpotlightIntf::ShapeCircle, double halfWidth = 0,
                         double halfHeight = 0, bool unused = false, int opacityPercent = 0);
    void updateString();

    const SpotlightModel& model() const { return geometry; }
    QAction* triangleAction() const { return actTriangle; }
    QAction* rectangleAction() const { return actRectangle; }
    QAction* circleAction() const { return actCircle; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    QPainterPath maskPathForMask(QTransform& transform) const override;
    bool dragInProgress() const override { return geometry.isDragging(); }
    void opacityChosen(double opacity) override;
    // Initialises when due, checks the menu entries, places the buttons.
    void prepareGeometry() override;
    // Over an adapted region the cover reaches the region's edges, also
    // where they lie beyond the widget.
    void paintSnapshotCover(QPainter& painter, const QRect& region, bool adapt) override;

private slots:
    void hideWidget();
    void setTriangleShape();
    void setRectangleShape();
    void setCircleShape();

private:
    void setShape(SpotlightIntf::SHAPE shape);
    void paintOverlay(QPainter& painter, const QRect& screenCover);

    SpotlightModel geometry;
    QAction* actTriangle;
    QAction* actRectangle;
    QAction* actCircle;
    QActionGroup* shapeGroup;
};
