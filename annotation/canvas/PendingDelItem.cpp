/*
 * Owns a graphics item until Qt's deferred deletion destroys holder and item together.
 */
#include "PendingDelItem.h"

#include <QGraphicsItem>

PendingDelItem::PendingDelItem(QGraphicsItem* item)
    : m_item(item)
{
}

PendingDelItem::~PendingDelItem()
{
    delete m_item;
}

void PendingDelItem::schedule(QGraphicsItem* item)
{
    (new PendingDelItem(item))->deleteLater();
}
