#pragma once
// A closed outline drawn by dragging a box: the chosen template, defined in
// the unit square, is stretched to the box.

#include "BaseGraphic.h"

#include <QGraphicsPathItem>

class ShapeGraphic : public QGraphicsPathItem, public BaseGraphic
{
public:
    enum ShapeType : unsigned int {
        Rectangle = 0,
        Ellipse = 1,
        Parallelogram = 2,
        Pentagon = 3,
        Rhombus = 4,
        Triangle = 5,
        RightTriangle = 6,
        Hexagon = 7,
        Octagon = 8,
        Nonagon = 9,
        Decagon = 10,
        Dodecagon = 11,
        Star = 12,
        BlockArrow = 13,
        ThoughtBalloon = 14,
        SpeechBalloon = 15,
        Trapezoid = 16,
        RoundedRectangle = 17,
    };
    enum { Type = QGraphicsItem::UserType + 1 };
    static constexpr unsigned int Capabilities = 0x2FDFD;

    explicit ShapeGraphic(ShapeType type, QGraphicsItem* parent = nullptr);
    ~ShapeGraphic() override;

    int type() const override { return Type; }
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    static Qt::PenJoinStyle preferredJoinStyle(ShapeType type);
    // The template of the current type in the unit square.
    QPainterPath generatePath() const;
    QPolygonF generateMultiSidedPolygon() const;

    QPen strokePen() const override;
    void setStrokePen(const QPen& pen) override;
    QBrush fillBrush() const override;
    void setFillBrush(const QBrush& brush) override;
    unsigned int currentShape() const override;
    // Switches the template, keeping the outline's box and taking the
    // template's join.
    void setCurrentShape(unsigned int shape) override;
    bool beginCreation(const QPointF& point) override;
    bool proceedCreation(const QPointF& point) override;
    void endCreation() override;
    void encode(CanvasEncoder& encoder) const override;
    bool decode(CanvasDecoder& decoder) override;

    // The unit-square template stretched to `box`.
    static QPainterPath fitToBox(const QPainterPath& unit, const QRectF& box);

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    void contextMenuEvent(QGraphicsSceneContextMenuEvent* event) override;

private:
    // Fill region (when filled) united with the stroked outline.
    QPainterPath outlinePath() const;

    ShapeType m_shapeType;
    QPointF m_dragOrigin;
};
