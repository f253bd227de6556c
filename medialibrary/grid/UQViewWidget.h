#pragma once
// The canvas of the thumbnail grid: owns the list of cells, lays them out row
// by row from their index and the scroll offsets, decides which cells are
// visible, paints those and routes mouse and key events to the cell under
// the pointer. Geometry is computed, never stored per cell, so the visible
// range of a grid of any size is found in time proportional to what shows.
//
// List results: -1 for a null or duplicate argument, 1 for an item that is
// not in the list, 0 for success. GUI thread only; the item lock guards the
// list and is not held while a cell's handlers run.

#include "UQGraphicsItem.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QRect>
#include <QSet>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>

class UQViewWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int DeferredUpdateMs = 100;

    explicit UQViewWidget(QWidget* parent = nullptr);
    ~UQViewWidget() override;

    // Cells listed before they are made: a long listing hands the grid one
    // identity key per cell, and the cell object is made by `make` the first
    // time anything asks for it (itemAt, the visible range, a twin search or
    // removal that meets it). `make` answers a cell whose identityKey() is
    // the key; an unmade cell is unselected and uncovered. `drop` hears the
    // keys of unmade cells that leave the grid unmade (cleared, destroyed).
    // Both must outlive the grid and must not call back into it.
    struct CellMaker
    {
        std::function<UQGraphicsItem*(const QString& key)> make;
        std::function<void(const QStringList& keys)> drop;
    };
    void setCellMaker(CellMaker maker) { m_maker = std::move(maker); }
    bool hasCellMaker() const { return bool(m_maker.make); }
    // Appends unmade cells for the keys not listed yet (needs a maker; empty
    // keys are refused) and answers the keys it took, in order.
    QStringList addUnmade(const QStringList& keys);
    // Whether the cell at `index` exists as an object yet (tests, benchmarks).
    bool isMade(int index) const;

    virtual int addItem(UQGraphicsItem* item);
    virtual int insertItem(UQGraphicsItem* item, int index);
    virtual int modifyItem(UQGraphicsItem* oldItem, UQGraphicsItem* newItem);
    virtual int removeItem(UQGraphicsItem* item);
    virtual void clearItems();
    // Files a listed cell under its present identity key after its identity
    // changed in place (a renamed file's cell); `oldKey` is the key it was
    // listed under. Without this, a report of the new identity would not find
    // the cell and would list it a second time.
    void identityChanged(UQGraphicsItem* item, const QString& oldKey);
    // The identity keys of every listed cell, made or not, in no order; and
    // a number that changes whenever that set may have changed.
    QStringList identityKeys() const;
    quint64 keyRevision() const { return m_keyRevision; }
    // Called before every change of the offsets.
    virtual void beforeOffsetChanged() {}

    void setOffset(int vertical, int horizontal);
    int verticalOffset() const { return m_verticalOffset; }
    int horizontalOffset() const { return m_horizontalOffset; }

    // The cell's rectangle in this widget's coordinates; null for a negative
    // index or fewer than one column.
    QRect itemGeometry(int index) const;
    // Width of this widget and height of the rows; (-1, -1) when empty.
    QSize realSize() const;
    // The cell under `point`, -1 for none.
    int hitTest(const QPoint& point) const;
    void validateVisibleRange();
    // Answers whether a cell entered or left the visible range.
    bool decideVisibleRegion();
    // Visible range, repaint, and the coalesced size request 100 ms later.
    // `repaintUnchanged` false: no repaint when the same cells stay in view
    // (for callers whose changes repaint by themselves).
    void updateVisibleRegion(bool repaintUnchanged = true);
    // Single selection: only `index` selected; -1 selects nothing.
    void selectItem(int index);

    int count() const;
    UQGraphicsItem* itemAt(int index) const;
    int indexOf(UQGraphicsItem* item) const;
    int firstVisibleIndex() const { return m_firstVisible; }
    int lastVisibleIndex() const { return m_lastVisible; }
    int columnCount() const { return width() / UQGraphicsItem::ItemSize.width(); }

    // What the accessibility bus asks of a cell (UQGridAccessible.h): a
    // press runs what a left click on the cell's centre runs; the menu
    // action selects the cell as a right click would and asks for the
    // context menu there.
    virtual void pressItem(int index);
    virtual void showItemMenu(int index);

signals:
    void syncSizeRequest();
    // Emitted by derived views to scroll (dragging near an edge, keys).
    void changeSliderOffSetRequest(unsigned short orientation, int delta);

public slots:
    void emitSyncReq();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    // Hands a mouse event to the cell under it, in the cell's coordinates.
    void forwardMouseEvent(QMouseEvent* event);
    // The first cell of the list that `probe` declares equal, or null.
    // Callers hold the item lock.
    UQGraphicsItem* findTwinLocked(UQGraphicsItem* probe, int* index = nullptr) const;
    // The same without asking the key index first.
    UQGraphicsItem* scanForTwinLocked(UQGraphicsItem* probe, int* index = nullptr) const;

    // Null where a cell is listed but not made yet (see CellMaker); loops over
    // the list skip those, which are neither selected nor covered.
    mutable QList<UQGraphicsItem*> m_items;
    mutable QMutex m_itemLock;
    // The cell at `index`, made now if it was not; callers hold the item lock.
    UQGraphicsItem* cellLocked(int index) const;

private:
    bool intersectsView(int index) const;
    void keyAdded(UQGraphicsItem* item);
    void keyRemoved(const QString& key);
    // Takes the list out for disposal: made cells released, unmade keys dropped.
    void disposeAll();
    void forgetVisible(UQGraphicsItem* item) { m_visibleCells.remove(item); }

    QTimer m_deferredUpdate;
    int m_verticalOffset = 0;
    int m_horizontalOffset = 0;
    int m_firstVisible = -1;
    int m_lastVisible = -1;
    static constexpr int KeyTableGrowth = 4;
    // Identity keys of the listed cells, so a twin is found without a scan.
    QHash<QString, int> m_keys;
    quint64 m_keyRevision = 0;
    // Cells whose visible flag this widget has set.
    QSet<UQGraphicsItem*> m_visibleCells;
    // Keys of the unmade cells by their index; empty for made ones. Kept the
    // length of m_items while any cell is unmade, empty otherwise.
    mutable QList<QString> m_unmadeKeys;
    CellMaker m_maker;
};
