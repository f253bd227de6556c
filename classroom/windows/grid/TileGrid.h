#pragma once
// The scrolling grid under every tile view of the class windows (class
// tiles, student tiles, name tiles, picker tiles): tiles of one size in rows
// from left to right, as many per row as fit in the view's width, and a
// vertical scroll bar along the right edge that shows only when the tiles do
// not fit. The last column may lie under the scroll bar.
//
// The tiles sit on a canvas as tall as the rows; scrolling moves the canvas,
// not every tile. A grid may also hold entries whose tiles are made only when
// they scroll into view (appendEntry and makeTile) and are let go again when
// they are a few screens away, so that thousands of entries cost no more
// than a few screens of tiles, however far the teacher scrolls.
//
// The scroll position survives clearTiles(): a grid refilled with the same
// entries (after an edit, a new sort) stays where the teacher left it;
// resetScroll() returns to the top for other content.

#include <QList>
#include <QSize>
#include <QWidget>

class QScrollBar;

class TileGrid : public QWidget
{
    Q_OBJECT
public:
    static constexpr int ScrollBarWidth = 20;

    explicit TileGrid(QWidget* parent);
    ~TileGrid() override;

    // Entries in grid order; tileAt() is null for an entry whose tile has
    // not been made yet.
    int count() const { return m_tiles.size(); }
    QWidget* tileAt(int index) const;
    int indexOf(const QWidget* tile) const { return m_tiles.indexOf(const_cast<QWidget*>(tile)); }
    int columns() const { return m_columns; }
    // Pixels by which the grid is scrolled up.
    int offset() const;
    QScrollBar* scrollBar() const { return m_scrollBar; }
    // The size every tile has (the first tile's, else the standard size).
    QSize tileSize() const;
    // A tile's place in the view's coordinates.
    QPoint tileViewPosition(int index) const;

    // The tile of entry `index`, made now if it was not.
    QWidget* ensureTile(int index);
    // Makes the tiles of every entry (tests and bulk operations).
    void makeAllTiles();
    // The grid paints its own backdrop (the student window's dark
    // gradient), so scrolling repaints the grid alone, not the window
    // layers under it.
    void setOpaqueBackdrop();
    void resetScroll();

public slots:
    // The scroll bar moved.
    void vScrollClick(int value);

protected:
    // The size of tiles made later; used while the grid has no tile.
    void setStandardTileSize(const QSize& size) { m_standardSize = size; }
    // Appends a made tile (reparented onto the canvas) and places it.
    void appendTile(QWidget* tile);
    // Appends an entry whose tile makeTile() makes when it comes into view.
    void appendEntry();
    // Hides every tile, deletes it later and forgets every entry.
    void clearTiles();
    // Places every tile again for the current width.
    void relayoutWidget();
    // The tile of a lazy entry; null keeps the entry without tile.
    virtual QWidget* makeTile(int index);
    // The entries from `first` to `last` are on show (after scrolling,
    // resizing or filling).
    virtual void tilesShown(int first, int last);

    QWidget* canvas() const { return m_canvas; }

    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void placeNewest();
    void updateScrollRange();
    void showVisibleTiles(bool release = false);
    // Lets go of remade-on-demand tiles far from the rows on show.
    void releaseDistantTiles(int first, int last);
    int effectiveOffset() const;

    QWidget* m_canvas;
    QScrollBar* m_scrollBar;
    QList<QWidget*> m_tiles;
    // Entries added with appendEntry, whose tiles can be made again.
    QList<bool> m_remakable;
    QSize m_standardSize{120, 150};
    int m_columns = 1;
    // The offset the teacher scrolled to; shown as far as the content allows.
    int m_offset = 0;
    bool m_showing = false;
};
