/*
 * Paints the base cell first and the translucent veil over it, so the cell still shows through.
 */
#include "MultiSelectGraphicsItem.h"

#include <QPainter>

MultiSelectGraphicsItem::MultiSelectGraphicsItem(int index, QObject* parent)
    : UQGraphicsItem(index, parent)
{
}

void MultiSelectGraphicsItem::paint(QPainter* painter)
{
    UQGraphicsItem::paint(painter);
    if (m_cover)
        painter->fillRect(QRect(QPoint(0, 0), ItemSize), QColor(0, 0, 255, 100));
}
