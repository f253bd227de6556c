/*
 * Holds the state of a cell and draws a numbered coloured placeholder. A new cell starts invisible
 * and paints nothing until it is made visible.
 */
#include "UQGraphicsItem.h"

#include "UQViewWidget.h"

#include <QPainter>
#include <QTextOption>

const QSize UQGraphicsItem::ItemSize(110, 100);

UQGraphicsItem::UQGraphicsItem(int index, QObject* parent)
    : QObject(parent)
    , m_index(index)
{
}

void UQGraphicsItem::release()
{
    // Cells must therefore be created with new and not be used after this call.
    delete this;
}

UQViewWidget* UQGraphicsItem::view() const
{
    // The QPointer turns null when the grid is destroyed.
    return static_cast<UQViewWidget*>(m_view.data());
}

bool UQGraphicsItem::isEqual(UQGraphicsItem*)
{
    return false;
}

void UQGraphicsItem::paint(QPainter* painter)
{
    if (!m_visible || m_index < 0)
        return;
    static const Qt::GlobalColor colours[] = {Qt::green, Qt::red, Qt::blue, Qt::yellow, Qt::gray};
    const QRect cell(QPoint(0, 0), ItemSize);
    // The colours repeat every five cells: index 7 gives blue. The guard above keeps the subscript
    // from being negative.
    painter->fillRect(cell, colours[m_index % 5]);
    painter->drawText(QRectF(cell), QString::number(m_index), QTextOption());
}
