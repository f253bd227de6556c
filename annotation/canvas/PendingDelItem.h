#pragma once
// Deletes an item taken out of its scene on the next pass of the event loop
// (deletions without an undo stack).

#include <QObject>

class QGraphicsItem;

class PendingDelItem : public QObject
{
public:
    // Creates the holder and schedules it at once.
    static void schedule(QGraphicsItem* item);
    ~PendingDelItem() override;

private:
    explicit PendingDelItem(QGraphicsItem* item);

    QGraphicsItem* m_item;
};
