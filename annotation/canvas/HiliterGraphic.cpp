/*
 * Reuses the freehand stroke, but replaces the alpha of each pen before the base class gets it.
 */
#include "HiliterGraphic.h"

HiliterGraphic::HiliterGraphic(QGraphicsItem* parent)
    : FreehandGraphic(parent)
{
    m_capabilities &= ~unsigned(CapOpacity);
}

HiliterGraphic::~HiliterGraphic() = default;

void HiliterGraphic::setStrokePen(const QPen& pen)
{
    QPen p(pen);
    QColor c = p.color();
    c.setAlpha(Alpha);
    p.setColor(c);
    FreehandGraphic::setStrokePen(p);
}
