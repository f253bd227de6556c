/*
 * Lays out, paints and scrolls cells whose places follow from their index, the widget's width and
 * the two offsets. List changes keep m_items, m_unmadeKeys and the key counts in step under
 * m_itemLock, and inserts and removals also start the timer that asks for a size synchronisation.
 * Offset and size changes run decideVisibleRegion, which settles the range that paintEvent draws.
 * Mouse events reach a cell through hitTest, in the cell's own coordinates. The lock is not
 * recursive, so code holding it must use the Locked helpers, not count or itemAt.
 */
#include "UQViewWidget.h"

#include "UQGridAccessible.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>

namespace {
// Rounds towards minus infinity, where plain division rounds towards zero. With divisor 100, -1
// and -100 give -1 and -101 gives -2, so a point just left of or above the grid does not fall into
// column or row 0.
int floorDiv(int value, int divisor)
{
    return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor);
}
}

UQViewWidget::UQViewWidget(QWidget* parent)
    : QWidget(parent)
{
    UQGridAccessible::install();
    // Single shot, so that a burst of changes ends in one size request.
    m_deferredUpdate.setSingleShot(true);
    connect(&m_deferredUpdate, &QTimer::timeout, this, &UQViewWidget::emitSyncReq);
}

UQViewWidget::~UQViewWidget()
{
    // The timer is silenced before the list goes, so no size request leaves a view that is being
    // destroyed.
    m_deferredUpdate.disconnect(this);
    m_deferredUpdate.stop();
    m_verticalOffset = m_horizontalOffset = 0;
    m_firstVisible = m_lastVisible = -1;
    disposeAll();
}

// --- the list -----------------------------------------------------------------

void UQViewWidget::keyAdded(UQGraphicsItem* item)
{
    const QString key = item->identityKey();
    // Keys are counted, not just recorded: insertItem admits a second cell with a listed key when
    // no listed cell declares itself equal to it. Cells without a key are not filed at all.
    if (!key.isEmpty())
        ++m_keys[key];
    ++m_keyRevision;
}

void UQViewWidget::keyRemoved(const QString& key)
{
    if (key.isEmpty())
        return;
    auto it = m_keys.find(key);
    // The entry goes with its last cell. At a count of 2, one removal leaves 1 and the key still
    // counts as listed.
    if (it != m_keys.end() && --it.value() <= 0)
        m_keys.erase(it);
    ++m_keyRevision;
}

QStringList UQViewWidget::identityKeys() const
{
    QMutexLocker locker(&m_itemLock);
    return m_keys.keys();
}

UQGraphicsItem* UQViewWidget::findTwinLocked(UQGraphicsItem* probe, int* index) const
{
    const QString key = probe->identityKey();
    // A key that is not filed proves there is no twin and saves the scan. An empty key proves
    // nothing, so such a probe is compared with the whole list.
    if (!key.isEmpty() && !m_keys.contains(key))
        return nullptr;
    return scanForTwinLocked(probe, index);
}

UQGraphicsItem* UQViewWidget::scanForTwinLocked(UQGraphicsItem* probe, int* index) const
{
    // An unmade cell is its key: equal keys are equal cells.
    const QString key = m_unmadeKeys.isEmpty() ? QString() : probe->identityKey();
    // The lowest matching index wins. Made cells are asked through isEqual, unmade ones are
    // compared by key alone, so the scan itself makes no cell except the one it answers.
    for (int i = 0; i < m_items.size(); ++i) {
        UQGraphicsItem* cell = m_items.at(i);
        if (cell ? cell->isEqual(probe) : (!key.isEmpty() && m_unmadeKeys.at(i) == key)) {
            if (index)
                *index = i;
            return cellLocked(i);
        }
    }
    return nullptr;
}

// Makes a cell on first use and puts it in its slot, so later calls return the same object. It is
// const because plain queries such as itemAt come through here, hence the mutable lists and the
// const_cast.
UQGraphicsItem* UQViewWidget::cellLocked(int index) const
{
    UQGraphicsItem* cell = m_items.at(index);
    if (cell)
        return cell;
    cell = m_maker.make(m_unmadeKeys.at(index));
    // The slot and its key stay as they were, so the next request for this index tries again.
    if (!cell)
        return nullptr;
    // Emptied, not removed: the key list must keep matching m_items index by index.
    m_unmadeKeys[index] = QString();
    auto* self = const_cast<UQViewWidget*>(this);
    m_items[index] = cell;
    cell->m_view = self;
    // Made inside the visible range: it takes the state its neighbours got
    // from the last decision, and leaves it as they do.
    if (index >= m_firstVisible && index <= m_lastVisible) {
        cell->setVisible(true);
        self->m_visibleCells.insert(cell);
    }
    return cell;
}

QStringList UQViewWidget::addUnmade(const QStringList& keys)
{
    QStringList taken;
    // Both callbacks are required up front: without make the cells could never appear, and
    // disposeAll calls drop for whatever is still unmade.
    if (!m_maker.make || !m_maker.drop)
        return taken;
    taken.reserve(keys.size());
    int first = -1;
    {
        QMutexLocker locker(&m_itemLock);
        // The key list is kept only once unmade cells have been added. Here it gets one empty
        // entry for each cell already listed, so that the appends below land on the same index in
        // both lists.
        if (m_unmadeKeys.isEmpty())
            m_unmadeKeys.resize(m_items.size());
        // A listing comes in thousands of small batches: the key table grows
        // four times at a step, so its keys are hashed again fewer times.
        const qsizetype needed = m_keys.size() + keys.size();
        // With 3000 keys filed and 1000 arriving, a table with room for fewer than 4000 is
        // enlarged to hold 16000.
        if (needed > m_keys.capacity())
            m_keys.reserve(needed * KeyTableGrowth);
        for (const QString& key : keys) {
            if (key.isEmpty())
                continue;
            // The count rises at once, so a repeat within the same batch is refused too: a, b, a
            // on an empty grid takes a and b.
            int& listed = m_keys[key];
            if (listed > 0)
                continue;
            ++listed;
            ++m_keyRevision;
            // Remembers where the new cells start. As they are all appended, testing this one
            // index below tells whether they can touch the view.
            if (first < 0)
                first = int(m_items.size());
            m_items.append(nullptr);
            m_unmadeKeys.append(key);
            taken.append(key);
        }
    }
    if (first < 0)
        return taken;
    if (first <= m_lastVisible || intersectsView(first))
        update();
    // A running timer is left alone, so a steady stream of batches cannot keep pushing the size
    // request back.
    if (!m_deferredUpdate.isActive())
        m_deferredUpdate.start(DeferredUpdateMs);
    return taken;
}

bool UQViewWidget::isMade(int index) const
{
    QMutexLocker locker(&m_itemLock);
    return index >= 0 && index < m_items.size() && m_items.at(index);
}

void UQViewWidget::disposeAll()
{
    // The lists are swapped out under the lock and worked through after it is released, so
    // release() and drop run without it. m_visibleCells is emptied too, since decideVisibleRegion
    // would otherwise still call cells that have been released.
    QList<UQGraphicsItem*> items;
    QList<QString> keys;
    {
        QMutexLocker locker(&m_itemLock);
        items.swap(m_items);
        keys.swap(m_unmadeKeys);
        m_keys.clear();
        ++m_keyRevision;
        m_visibleCells.clear();
    }
    QStringList unmade;
    for (int i = 0; i < items.size(); ++i) {
        // An item that is null has its key at the same index, because the key list is as long as
        // m_items while unmade cells exist.
        if (items.at(i))
            items.at(i)->release();
        else
            unmade.append(keys.at(i));
    }
    if (!unmade.isEmpty())
        m_maker.drop(unmade);
}

int UQViewWidget::addItem(UQGraphicsItem* item)
{
    // The largest int is clamped to the end of the list. Going through the virtual insertItem lets
    // a derived view's override see appended cells as well.
    return insertItem(item, std::numeric_limits<int>::max());
}

int UQViewWidget::insertItem(UQGraphicsItem* item, int index)
{
    if (!item)
        return -1;
    {
        QMutexLocker locker(&m_itemLock);
        // One look at the key index both finds a possible twin and files the cell.
        const QString key = item->identityKey();
        // Without a key the index cannot rule out a twin, so each such insert scans the list. A
        // refused item is neither stored nor released here; it stays with the caller.
        if (key.isEmpty()) {
            if (scanForTwinLocked(item))
                return -1;
        } else {
            // A new key starts at 0 and skips the scan, which keeps long listings cheap. A filed
            // key only hints at a twin; the scan decides.
            int& listed = m_keys[key];
            if (listed > 0 && scanForTwinLocked(item))
                return -1;
            ++listed;
            ++m_keyRevision;
        }
        // Out of range: prepended below 0, appended past the end.
        index = qBound(0, index, int(m_items.size()));
        m_items.insert(index, item);
        // The key list shifts with m_items; otherwise each unmade cell behind this one would be
        // made from its neighbour's key.
        if (!m_unmadeKeys.isEmpty())
            m_unmadeKeys.insert(index, QString());
        item->m_view = this;
    }
    // A cell placed after the visible ones moves none of them (a listing
    // appends thousands): nothing on screen changes.
    if (index <= m_lastVisible || intersectsView(index))
        update();
    // One size request for a burst of inserts, not one per cell.
    if (!m_deferredUpdate.isActive())
        m_deferredUpdate.start(DeferredUpdateMs);
    return 0;
}

int UQViewWidget::modifyItem(UQGraphicsItem* oldItem, UQGraphicsItem* newItem)
{
    if (!oldItem || !newItem)
        return -1;
    UQGraphicsItem* replaced = nullptr;
    {
        QMutexLocker locker(&m_itemLock);
        int index = -1;
        // An unmade twin is made here first, because the replaced cell has to be released as an
        // object.
        replaced = findTwinLocked(oldItem, &index);
        if (!replaced)
            return 1;
        m_items[index] = newItem;
        keyRemoved(replaced->identityKey());
        keyAdded(newItem);
        newItem->m_view = this;
        replaced->m_view = nullptr;
        // The new cell takes over the visible state, and the old pointer leaves the set before
        // release() so that no later decision calls it.
        if (m_visibleCells.remove(replaced)) {
            newItem->setVisible(true);
            m_visibleCells.insert(newItem);
        }
    }
    replaced->release();
    update();
    return 0;
}

int UQViewWidget::removeItem(UQGraphicsItem* item)
{
    if (!item)
        return -1;
    UQGraphicsItem* removed = nullptr;
    {
        QMutexLocker locker(&m_itemLock);
        int index = -1;
        removed = findTwinLocked(item, &index);
        if (!removed)
            return 1;
        // Both lists lose the same index, so the remaining unmade cells keep their own keys.
        m_items.removeAt(index);
        if (!m_unmadeKeys.isEmpty())
            m_unmadeKeys.removeAt(index);
        keyRemoved(removed->identityKey());
        removed->m_view = nullptr;
        m_visibleCells.remove(removed);
    }
    removed->release();
    update();
    // Unlike an insert, a removal restarts a running timer, so the size request comes 100 ms after
    // the last removal of a series.
    m_deferredUpdate.start(DeferredUpdateMs);
    return 0;
}

void UQViewWidget::clearItems()
{
    disposeAll();
    // Lets the next size synchronisation shrink the widget again.
    resize(0, 0);
}

void UQViewWidget::identityChanged(UQGraphicsItem* item, const QString& oldKey)
{
    QMutexLocker locker(&m_itemLock);
    // The cell is looked up by pointer, not by equality, since its identity has already changed. A
    // cell that is not listed leaves the counts untouched.
    if (!item || !m_items.contains(item))
        return;
    if (!oldKey.isEmpty()) {
        auto it = m_keys.find(oldKey);
        if (it != m_keys.end() && --it.value() <= 0)
            m_keys.erase(it);
    }
    keyAdded(item); // counts the revision
}

int UQViewWidget::count() const
{
    QMutexLocker locker(&m_itemLock);
    return m_items.size();
}

UQGraphicsItem* UQViewWidget::itemAt(int index) const
{
    QMutexLocker locker(&m_itemLock);
    // Asking for an unmade cell makes it, so loops over the whole list should not use this merely
    // to look. Use isMade to test without making.
    return index >= 0 && index < m_items.size() ? cellLocked(index) : nullptr;
}

int UQViewWidget::indexOf(UQGraphicsItem* item) const
{
    QMutexLocker locker(&m_itemLock);
    return m_items.indexOf(item);
}

// --- geometry ------------------------------------------------------------------

void UQViewWidget::setOffset(int vertical, int horizontal)
{
    // Runs while the old offsets are still readable, so an override can work with the position
    // being left.
    beforeOffsetChanged();
    m_verticalOffset = vertical;
    m_horizontalOffset = horizontal;
    decideVisibleRegion();
    update();
}

QRect UQViewWidget::itemGeometry(int index) const
{
    const int columns = columnCount();
    if (index < 0 || columns < 1)
        return QRect(0, 0, 0, 0);
    const QSize size = UQGraphicsItem::ItemSize;
    // Cells fill rows from left to right. With 4 columns, index 10 sits in column 2 of row 2, and
    // scrolling down by 50 moves its rectangle up by 50.
    return QRect((index % columns) * size.width() - m_horizontalOffset,
                 (index / columns) * size.height() - m_verticalOffset, size.width(), size.height());
}

QSize UQViewWidget::realSize() const
{
    const int n = count();
    if (n == 0)
        return QSize(-1, -1);
    // Both rectangles are shifted by the same offset, so the height does not depend on the scroll
    // position.
    return QSize(width(), itemGeometry(n - 1).bottom() - itemGeometry(0).top());
}

int UQViewWidget::hitTest(const QPoint& point) const
{
    if (point.x() < 0 || point.y() < 0 || point.x() > width() || point.y() > height())
        return -1;
    const int columns = columnCount();
    if (columns < 1)
        return -1;
    const int column = floorDiv(point.x() + m_horizontalOffset, UQGraphicsItem::ItemSize.width());
    const int row = floorDiv(point.y() + m_verticalOffset, UQGraphicsItem::ItemSize.height());
    // The strip to the right of the last full column belongs to no cell. Without the column test,
    // a point there would land on the first cell of the next row.
    if (column < 0 || column >= columns || row < 0)
        return -1;
    const int index = row * columns + column;
    return index < count() ? index : -1;
}

bool UQViewWidget::intersectsView(int index) const
{
    const QRect cell = itemGeometry(index);
    // With less than one column the geometry is an empty rectangle, which counts as not showing.
    return cell.isValid() && cell.intersects(rect());
}

void UQViewWidget::validateVisibleRange()
{
    QMutexLocker locker(&m_itemLock);
    const int n = m_items.size();
    if (n == 0) {
        m_firstVisible = m_lastVisible = 0;
        return;
    }
    // The list may have shrunk since the range was decided. A range of 8 to 12 becomes 8 to 9 with
    // 10 cells, and 4 to 4 with 5.
    m_firstVisible = qBound(0, m_firstVisible, n - 1);
    m_lastVisible = qBound(0, m_lastVisible, n - 1);
    if (m_lastVisible < m_firstVisible)
        m_lastVisible = m_firstVisible;
}

bool UQViewWidget::decideVisibleRegion()
{
    const int n = count();
    const int columns = columnCount();
    int first = 0;
    int last = n - 1;
    if (n > 0 && columns >= 1) {
        // The first cell that shows lies in the row at the top edge; a short
        // walk from that row's start finds it (cells are laid out by index).
        const int topRow = qMax(0, floorDiv(m_verticalOffset, UQGraphicsItem::ItemSize.height()));
        // With 4 columns and row 3 at the top edge the walk starts at index 12 and stops before
        // 21, or at the end of a shorter list. Its length depends on the columns, not on the size
        // of the list.
        const int from = qMin(n, topRow * columns);
        const int until = qMin(n, from + 2 * columns + 1);
        for (int i = from; i < until; ++i) {
            if (intersectsView(i)) {
                first = i;
                break;
            }
        }
        // The range ends with the first cell after it that does not show.
        for (int i = first; i < n; ++i) {
            if (!intersectsView(i)) {
                // This cell is included although it does not show. With 4 columns and exactly
                // three rows in view from the top, the range is 0 to 12; if the remaining cells
                // all show, it ends at the last one.
                last = i;
                break;
            }
        }
    }
    // Stored before the cells are fetched below, because cellLocked compares an index with this
    // range to decide whether a newly made cell starts out visible.
    m_firstVisible = first;
    m_lastVisible = last;
    validateVisibleRange();

    // Only cells that enter or leave the range change state, so a cell that
    // stays in view keeps what it holds (its thumbnail).
    QSet<UQGraphicsItem*> shown;
    {
        QMutexLocker locker(&m_itemLock);
        if (!m_items.isEmpty() && m_lastVisible >= m_firstVisible) {
            for (int i = m_firstVisible; i <= m_lastVisible; ++i)
                shown.insert(cellLocked(i));
        }
    }
    // The new set is in place and the lock is released before setVisible is called on the cells
    // that changed.
    const QSet<UQGraphicsItem*> before = std::exchange(m_visibleCells, shown);
    bool changed = false;
    for (UQGraphicsItem* cell : before) {
        if (!shown.contains(cell)) {
            cell->setVisible(false);
            changed = true;
        }
    }
    for (UQGraphicsItem* cell : std::as_const(shown)) {
        if (!before.contains(cell)) {
            cell->setVisible(true);
            changed = true;
        }
    }
    return changed;
}

void UQViewWidget::updateVisibleRegion(bool repaintUnchanged)
{
    // The decision has to stand first: with the flag in front, a true value would skip it and
    // leave the old range.
    if (decideVisibleRegion() || repaintUnchanged)
        update();
    m_deferredUpdate.start(DeferredUpdateMs);
}

void UQViewWidget::emitSyncReq()
{
    // A direct call also cancels a pending request, so the same change is not announced twice.
    m_deferredUpdate.stop();
    emit syncSizeRequest();
}

void UQViewWidget::selectItem(int index)
{
    {
        QMutexLocker locker(&m_itemLock);
        for (int i = 0; i < m_items.size(); ++i) {
            // Only the cell being selected is made if needed. Other unmade cells are skipped,
            // since they cannot be selected. An index of -1 matches none and so clears the
            // selection.
            UQGraphicsItem* cell = i == index ? cellLocked(i) : m_items.at(i);
            if (!cell)
                continue;
            if (i != index && cell->isSelected())
                cell->setSelected(false);
            else if (i == index && !cell->isSelected())
                cell->setSelected(true);
        }
    }
    update();
}

void UQViewWidget::pressItem(int index)
{
    if (index < 0 || index >= count())
        return;
    // The events are sent through the widget's normal delivery, so overridden mouse handlers in
    // derived views run as they do for a real click. sendEvent returns after delivery, which is
    // why events on the stack are enough.
    const QPointF centre = QRectF(itemGeometry(index)).center();
    const QPointF global = mapToGlobal(centre);
    QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(this, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(this, &release);
}

void UQViewWidget::showItemMenu(int index)
{
    if (index < 0 || index >= count())
        return;
    const QPoint centre = itemGeometry(index).center();
    const QPoint global = mapToGlobal(centre);
    QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QCoreApplication::sendEvent(this, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::RightButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(this, &release);
    // sendEvent delivers just the event it is given, so the context menu event has to follow the
    // right click explicitly.
    QContextMenuEvent menu(QContextMenuEvent::Mouse, centre, global);
    QCoreApplication::sendEvent(this, &menu);
}

// --- events ----------------------------------------------------------------------

void UQViewWidget::forwardMouseEvent(QMouseEvent* event)
{
    const int index = hitTest(event->position().toPoint());
    // A miss gives -1, for which itemAt answers null. itemAt has also released the lock by the
    // time the cell's handler runs, so the handler may call back into the list.
    UQGraphicsItem* cell = itemAt(index);
    if (!cell)
        return;
    // A cell sees its own top-left corner as (0, 0); the global position is passed on unchanged.
    const QPointF local = event->position() - itemGeometry(index).topLeft();
    QMouseEvent forwarded(event->type(), local, event->globalPosition(), event->button(), event->buttons(),
                          event->modifiers());
    switch (event->type()) {
    case QEvent::MouseButtonPress: cell->mousePressEvent(&forwarded); break;
    case QEvent::MouseButtonRelease: cell->mouseReleaseEvent(&forwarded); break;
    case QEvent::MouseButtonDblClick: cell->mouseDoubleClickEvent(&forwarded); break;
    case QEvent::MouseMove: cell->mouseMoveEvent(&forwarded); break;
    default: break;
    }
}

void UQViewWidget::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::OtherFocusReason);
    // Selection comes before forwarding, so the cell's press handler already finds itself
    // selected. A press on empty space clears the selection.
    selectItem(hitTest(event->position().toPoint()));
    forwardMouseEvent(event);
}

void UQViewWidget::mouseReleaseEvent(QMouseEvent* event)
{
    forwardMouseEvent(event);
}

void UQViewWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    forwardMouseEvent(event);
}

void UQViewWidget::mouseMoveEvent(QMouseEvent* event)
{
    forwardMouseEvent(event);
}

void UQViewWidget::wheelEvent(QWheelEvent* event)
{
    // Travels up to the thumbnail view, which scrolls.
    event->ignore();
}

void UQViewWidget::keyPressEvent(QKeyEvent* event)
{
    // Keys go to the cell under the pointer, which need not be the selected one.
    if (UQGraphicsItem* cell = itemAt(hitTest(mapFromGlobal(QCursor::pos()))))
        cell->keyPressEvent(event);
}

void UQViewWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (count() == 0)
        return;
    // The list can change between the last decision and this repaint, so the range is clamped to
    // the present count before it is used.
    validateVisibleRange();
    for (int i = m_firstVisible; i <= m_lastVisible; ++i) {
        UQGraphicsItem* cell = itemAt(i);
        if (!cell)
            continue;
        // Saving and restoring keeps one cell's translation and pen settings from carrying over to
        // the next.
        painter.save();
        painter.translate(itemGeometry(i).topLeft());
        cell->paint(&painter);
        painter.restore();
    }
}

void UQViewWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A new width can change the column count and so move cells to other rows, and a new height
    // shows more or fewer of them.
    decideVisibleRegion();
    update();
}
