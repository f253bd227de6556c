#pragma once
// A straight line with optional heads; records its drawn angle as its
// rotation degree.

#include "BaseGraphic.h"

#include <QGraphicsLineItem>

class LineGraphic : public QGraphicsLineItem, public BaseGraphic
{
public:
    static constexpr unsigned int Capabilities = 0x2F9FB;

    explicit LineGraphic(QGraphicsItem* parent = nullptr);
    ~LineGraphic() override;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    QPen strokePen() const override;
    void setStrokePen(const QPen& pen) override;
    void setStartAnchor(StrokeAnchor kind) override;
    void setEndAnchor(StrokeAnchor kind) override;
    bool beginCreation(const QPointF& point) override;
    bool proceedCreation(const QPointF& point) override;
    void endCreation() override;
    void encode(CanvasEncoder& encoder) const override;
    bool decode(CanvasDecoder& decoder) override;

    // The clockwise screen angle of a line: 360 - QLineF::angle() when that
    // is positive, else 0.
    static double drawnDegree(const QLineF& line);

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    void contextMenuEvent(QGraphicsSceneContextMenuEvent* event) override;

private:
    // The rectangle QGraphicsLineItem computes for this line and pen, taken
    // without going through our virtual shape().
    QRectF lineItemRect() const;
    void setAnchor(StrokeAnchor& stored, StrokeAnchor kind);
};
