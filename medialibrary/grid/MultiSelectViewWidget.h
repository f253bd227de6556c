#pragma once
// The grid canvas with multiple selection: a click toggles a cell, a
// Shift-click toggles the range from the anchor, a band drawn from empty
// space flips what it touches, and pressing a cell and moving the drag
// distance drags the selection (execDragAction, which derived views
// implement). A gesture edits cover flags only; when it ends every cell's
// selected flag is set from its cover flag ("settling").

#include "UQViewWidget.h"

#include <QPoint>
#include <QRect>

class MultiSelectGraphicsItem;

class MultiSelectViewWidget : public UQViewWidget
{
    Q_OBJECT
public:
    explicit MultiSelectViewWidget(QWidget* parent = nullptr);

    // Indexes of the selected multi-selection cells, ascending.
    QList<int> getSelectedItems() const;
    // Indexes from the first to the last visible cell whose rectangle meets `area`.
    QList<int> rectHitTest(const QRect& area) const;
    // Every multi-selection cell unselected and uncovered.
    void resetItemStatus();
    // Visible cells: cover = selected.
    void resetVisibleCoverItem();
    // Every cell: selected = cover.
    void settleCoverItem();

    bool isBanding() const { return m_band; }
    bool isDragging() const { return m_drag; }
    QRect bandRect() const { return m_bandRect; }

protected:
    virtual void execDragAction() {}

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    MultiSelectGraphicsItem* multiItemAt(int index) const;
    void clearAll();
    void resetCoverToSelection();

    int m_anchorIndex = 0;
    MultiSelectGraphicsItem* m_anchorItem = nullptr;
    MultiSelectGraphicsItem* m_pressedItem = nullptr;
    QRect m_bandRect;
    QPoint m_pressPoint;
    bool m_band = false;
    bool m_drag = false;
    bool m_pressed = false;
};
