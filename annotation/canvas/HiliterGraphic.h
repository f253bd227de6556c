#pragma once
// The freehand stroke as a translucent marker: its pen colour always carries
// alpha 127.

#include "FreehandGraphic.h"

class HiliterGraphic : public FreehandGraphic
{
public:
    enum { Type = QGraphicsItem::UserType + 5 };
    static constexpr int Alpha = 127;

    explicit HiliterGraphic(QGraphicsItem* parent = nullptr);
    ~HiliterGraphic() override;

    int type() const override { return Type; }
    void setStrokePen(const QPen& pen) override;
};
