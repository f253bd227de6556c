/*
 * Turns mouse events into selection changes. A press records the anchor, the press point and the
 * pressed cell; a move then becomes either a band or a drag, and the release settles the covers
 * into the selection. m_pressedItem is the pending toggle: if it is still set at the release, that
 * cell flips, while starting a drag or a right press clears it. Loops that walk m_items directly
 * hold m_itemLock.
 */
#include "MultiSelectViewWidget.h"

#include "MultiSelectGraphicsItem.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

MultiSelectViewWidget::MultiSelectViewWidget(QWidget* parent)
    : UQViewWidget(parent)
{
}

MultiSelectGraphicsItem* MultiSelectViewWidget::multiItemAt(int index) const
{
    // Null for a cell of another type, so callers test the result before using it.
    return qobject_cast<MultiSelectGraphicsItem*>(itemAt(index));
}

QList<int> MultiSelectViewWidget::getSelectedItems() const
{
    QList<int> selected;
    QMutexLocker locker(&m_itemLock);
    for (int i = 0; i < m_items.size(); ++i) {
        auto* cell = qobject_cast<MultiSelectGraphicsItem*>(m_items.at(i));
        if (cell && cell->isSelected())
            selected.append(i);
    }
    return selected;
}

QList<int> MultiSelectViewWidget::rectHitTest(const QRect& area) const
{
    QList<int> hits;
    const int n = count();
    if (n == 0)
        return hits;
    // Only visible cells are tested, so a band does not reach cells scrolled out of sight. The
    // bounds are clamped to the list.
    for (int i = qMax(0, firstVisibleIndex()); i <= lastVisibleIndex() && i < n; ++i) {
        if (itemGeometry(i).intersects(area))
            hits.append(i);
    }
    return hits;
}

void MultiSelectViewWidget::resetItemStatus()
{
    QMutexLocker locker(&m_itemLock);
    for (UQGraphicsItem* item : std::as_const(m_items)) {
        if (auto* cell = qobject_cast<MultiSelectGraphicsItem*>(item)) {
            cell->setCover(false);
            cell->setSelected(false);
        }
    }
}

void MultiSelectViewWidget::clearAll()
{
    QMutexLocker locker(&m_itemLock);
    for (UQGraphicsItem* item : std::as_const(m_items)) {
        if (auto* cell = qobject_cast<MultiSelectGraphicsItem*>(item)) {
            // Both flags must go: a cover left set would become a selection again at the next
            // settleCoverItem().
            cell->setSelected(false);
            cell->setCover(false);
        }
    }
}

void MultiSelectViewWidget::resetVisibleCoverItem()
{
    const int first = firstVisibleIndex();
    const int last = lastVisibleIndex();
    QMutexLocker locker(&m_itemLock);
    for (int i = qMax(0, first); i <= last && i < m_items.size(); ++i) {
        if (auto* cell = qobject_cast<MultiSelectGraphicsItem*>(m_items.at(i)))
            cell->setCover(cell->isSelected());
    }
}

void MultiSelectViewWidget::settleCoverItem()
{
    QMutexLocker locker(&m_itemLock);
    for (UQGraphicsItem* item : std::as_const(m_items)) {
        // This covers the whole list, not just the cells a gesture touched, so cells outside the
        // gesture must already have cover equal to selected or their selection changes here.
        if (auto* cell = qobject_cast<MultiSelectGraphicsItem*>(item))
            cell->setSelected(cell->isCover());
    }
}

void MultiSelectViewWidget::mousePressEvent(QMouseEvent* event)
{
    m_band = m_drag = m_pressed = false;
    const QPoint at = event->position().toPoint();
    const int index = hitTest(at);
    bool basePress = false;
    if (event->button() == Qt::RightButton) {
        MultiSelectGraphicsItem* cell = multiItemAt(index);
        // A context menu then works on the whole selection.
        if (cell && cell->isSelected())
            return;
        basePress = true;
    }

    MultiSelectGraphicsItem* anchorCell = multiItemAt(m_anchorIndex);
    // The range applies only with Shift alone, and only while the remembered cell still sits at
    // the anchor index. If the list has changed, the press counts as a plain one; the comparison
    // also comes before m_anchorItem is dereferenced.
    if (event->modifiers() == Qt::ShiftModifier && index >= 0 && anchorCell && anchorCell == m_anchorItem) {
        const int from = qMin(m_anchorIndex, index);
        const int to = qMax(m_anchorIndex, index);
        // The anchor is unselected first so that the flip below covers it again. With cell 2
        // selected as anchor and a Shift-click on 5, cells 2 to 5 end up covered if 3 to 5 were
        // unselected. The clicked cell becomes the next anchor.
        m_anchorItem->setSelected(false);
        m_anchorIndex = index;
        m_anchorItem = multiItemAt(index);
        for (int i = from; i <= to; ++i) {
            if (MultiSelectGraphicsItem* cell = multiItemAt(i))
                cell->setCover(!cell->isSelected());
        }
        m_pressPoint = at;
        m_pressed = event->buttons() & Qt::LeftButton;
        m_bandRect = QRect();
        update();
        return;
    }

    if (index >= 0) {
        if (MultiSelectGraphicsItem* cell = multiItemAt(index)) {
            m_anchorIndex = index;
            m_anchorItem = cell;
            m_pressedItem = cell;
        }
    } else {
        // The old selection is dropped first, so the band starts from unselected cells.
        clearAll();
        m_band = true;
    }
    m_pressPoint = at;
    // Only the left button arms the move handler; after any other press, moves are ignored.
    m_pressed = event->buttons() & Qt::LeftButton;
    m_bandRect = QRect();
    if (basePress) {
        // The base press selects the cell under the pointer alone; the
        // covers follow, and the release toggles nothing, so that a context
        // menu and what it acts on agree.
        m_pressedItem = nullptr;
        UQViewWidget::mousePressEvent(event);
        resetCoverToSelection();
    }
    update();
}

void MultiSelectViewWidget::resetCoverToSelection()
{
    QMutexLocker locker(&m_itemLock);
    for (UQGraphicsItem* item : std::as_const(m_items)) {
        if (auto* cell = qobject_cast<MultiSelectGraphicsItem*>(item))
            cell->setCover(cell->isSelected());
    }
}

void MultiSelectViewWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_pressed)
        return;
    const QPoint at = event->position().toPoint();
    if (m_band) {
        // Minimum and absolute difference keep the rectangle positive in every direction: a press
        // at (200,150) and a pointer at (120,180) give origin (120,150) and size 80 by 30.
        m_bandRect = QRect(QPoint(qMin(m_pressPoint.x(), at.x()), qMin(m_pressPoint.y(), at.y())),
                           QSize(qAbs(at.x() - m_pressPoint.x()), qAbs(at.y() - m_pressPoint.y())));
        // Covers are rebuilt from the selection at each move, so cells the band has left again go
        // back to their former state.
        resetVisibleCoverItem();
        for (int i : rectHitTest(m_bandRect)) {
            if (MultiSelectGraphicsItem* cell = multiItemAt(i))
                cell->setCover(!cell->isSelected());
        }
        update();
        return;
    }
    if (m_drag)
        return;
    // Below the platform's drag distance the gesture still counts as a click.
    if ((at - m_pressPoint).manhattanLength() < QApplication::startDragDistance())
        return;
    // Dragging an unselected cell adds it to the selection. Clearing m_pressedItem afterwards
    // keeps the release from toggling it.
    if (m_pressedItem && !m_pressedItem->isSelected())
        m_pressedItem->setCover(true);
    m_pressedItem = nullptr;
    m_drag = true;
    // Settled before the drag runs, so that getSelectedItems() already names what is being
    // dragged. clearAll() afterwards also drops the covers, so a later release settles to an empty
    // selection.
    settleCoverItem();
    execDragAction();
    clearAll();
    update();
}

void MultiSelectViewWidget::mouseReleaseEvent(QMouseEvent*)
{
    if (m_pressedItem) {
        // A plain click only flips the cover; the settling below turns it into the selected state.
        // Bands and Shift-clicks arrive here with their covers already set.
        m_pressedItem->setCover(!m_pressedItem->isSelected());
        m_pressedItem = nullptr;
    }
    settleCoverItem();
    m_band = m_drag = m_pressed = false;
    update();
}

void MultiSelectViewWidget::wheelEvent(QWheelEvent* event)
{
    // The press point and band are kept in widget coordinates that scrolling does not adjust, so
    // the wheel is swallowed while a band is open.
    if (m_band) {
        event->accept();
        return;
    }
    UQViewWidget::wheelEvent(event);
}

void MultiSelectViewWidget::paintEvent(QPaintEvent* event)
{
    // The cells are painted first so that the band lies on top.
    UQViewWidget::paintEvent(event);
    if (!m_band)
        return;
    QPainter painter(this);
    painter.save();
    painter.setBrush(QColor(150, 150, 150, 100));
    painter.setPen(QColor(255, 154, 0));
    painter.drawRect(m_bandRect);
    painter.restore();
}
