/*
 * Lays equal-sized tiles out in rows on a canvas that is moved up behind the widget's edge to
 * scroll. m_tiles holds one slot per entry, null while its tile is not made, and m_remakable tells
 * in parallel which tiles may be dropped. Appending, resizing and scrolling all end in
 * showVisibleTiles, which makes the tiles in view; scrolling and resizing also release distant
 * ones. m_offset keeps the position asked for, while effectiveOffset() gives the one that fits the
 * present content.
 */
#include "TileGrid.h"

#include "TileGridGeometry.h"

#include <QCoreApplication>
#include <QLinearGradient>
#include <QPalette>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QWheelEvent>

using namespace TileGridGeometry;

TileGrid::TileGrid(QWidget* parent)
    : QWidget(parent)
    , m_canvas(new QWidget(this))
    , m_scrollBar(new QScrollBar(Qt::Vertical, this))
{
    m_canvas->setObjectName(QStringLiteral("tileCanvas"));
    m_canvas->setGeometry(0, 0, width(), height());
    m_scrollBar->setObjectName(QStringLiteral("tileScrollBar"));
    m_scrollBar->setGeometry(width() - ScrollBarWidth, 0, ScrollBarWidth, height());
    m_scrollBar->setRange(0, 0);
    m_scrollBar->hide();
    connect(m_scrollBar, &QScrollBar::valueChanged, this, &TileGrid::vScrollClick);
}

TileGrid::~TileGrid()
{
    // The scroll bar is a child, destroyed by the base class after this part of the object is
    // gone; no signal of its may reach the slot then.
    disconnect(m_scrollBar, nullptr, this, nullptr);
}

QWidget* TileGrid::tileAt(int index) const
{
    return index >= 0 && index < m_tiles.size() ? m_tiles.at(index) : nullptr;
}

int TileGrid::offset() const
{
    return effectiveOffset();
}

// Tile 0 stands for all while it is made. It can be released, so m_standardSize has to match the
// real tile size, or the layout would shift at that moment.
QSize TileGrid::tileSize() const
{
    if (!m_tiles.isEmpty() && m_tiles.first())
        return m_tiles.first()->size();
    return m_standardSize;
}

QPoint TileGrid::tileViewPosition(int index) const
{
    // A tile 600 pixels down the canvas appears at 150 when the offset is 450.
    return tilePosition(index, m_columns, tileSize()) - QPoint(0, effectiveOffset());
}

QWidget* TileGrid::ensureTile(int index)
{
    if (index < 0 || index >= m_tiles.size())
        return nullptr;
    if (QWidget* made = m_tiles.at(index))
        return made;
    QWidget* tile = makeTile(index);
    // The slot stays null, so the next call tries again.
    if (!tile)
        return nullptr;
    tile->setParent(m_canvas);
    m_tiles[index] = tile;
    tile->move(tilePosition(index, m_columns, tileSize()));
    // setParent() hides a widget, so it has to be shown explicitly.
    tile->show();
    return tile;
}

// Releases nothing by itself, but a later scroll or resize may drop the distant remakable tiles
// again.
void TileGrid::makeAllTiles()
{
    for (int i = 0; i < m_tiles.size(); ++i)
        ensureTile(i);
}

void TileGrid::setOpaqueBackdrop()
{
    QLinearGradient backdrop(0, 0, 0, 1);
    // Object mode maps 0 to 1 onto the painted area, so the gradient follows the widget's height
    // without being rebuilt on a resize.
    backdrop.setCoordinateMode(QGradient::ObjectMode);
    backdrop.setColorAt(0, QColor(0x34, 0x37, 0x3c));
    backdrop.setColorAt(1, QColor(0x1d, 0x1f, 0x23));
    QPalette palette = this->palette();
    palette.setBrush(QPalette::Window, QBrush(backdrop));
    setPalette(palette);
    setAutoFillBackground(true);
}

void TileGrid::resetScroll()
{
    m_offset = 0;
    updateScrollRange();
    showVisibleTiles(true);
}

void TileGrid::vScrollClick(int value)
{
    m_offset = value;
    m_canvas->move(0, -effectiveOffset());
    showVisibleTiles(true);
}

void TileGrid::appendTile(QWidget* tile)
{
    tile->setParent(m_canvas);
    m_tiles.append(tile);
    m_remakable.append(false);
    placeNewest();
}

void TileGrid::appendEntry()
{
    m_tiles.append(nullptr);
    m_remakable.append(true);
    placeNewest();
}

void TileGrid::clearTiles()
{
    for (QWidget* tile : std::as_const(m_tiles)) {
        if (tile) {
            tile->hide();
            // Deletion waits for the event loop, because the call may come from a handler of the
            // tile's own signal; hiding takes the tile off the screen meanwhile.
            tile->deleteLater();
        }
    }
    m_tiles.clear();
    m_remakable.clear();
    // m_offset is kept, so a refilled grid returns to its old position as far as the content
    // allows. resetScroll() goes back to the top.
    updateScrollRange();
}

void TileGrid::relayoutWidget()
{
    m_columns = TileGridGeometry::columns(width(), tileSize().width());
    const QSize size = tileSize();
    for (int i = 0; i < m_tiles.size(); ++i) {
        if (QWidget* tile = m_tiles.at(i))
            tile->move(tilePosition(i, m_columns, size));
    }
    updateScrollRange();
    showVisibleTiles(true);
}

QWidget* TileGrid::makeTile(int)
{
    return nullptr;
}

void TileGrid::tilesShown(int, int)
{
}

void TileGrid::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_scrollBar->setGeometry(width() - ScrollBarWidth, 0, ScrollBarWidth, height());
    // The column count may be stale after this; placeNewest() compares it with the width when the
    // first tile arrives.
    if (m_tiles.isEmpty()) {
        updateScrollRange();
        return;
    }
    relayoutWidget();
}

void TileGrid::wheelEvent(QWheelEvent* event)
{
    if (m_scrollBar->isVisible())
        QCoreApplication::sendEvent(m_scrollBar, event);
    else
        QWidget::wheelEvent(event);
}

void TileGrid::placeNewest()
{
    const int index = m_tiles.size() - 1;
    const int columnsNow = TileGridGeometry::columns(width(), tileSize().width());
    // A different column count moves the earlier tiles too, so everything is laid out again.
    // Otherwise the cheaper path places just the new one.
    if (columnsNow != m_columns) {
        relayoutWidget();
        return;
    }
    if (QWidget* tile = m_tiles.at(index)) {
        tile->move(tilePosition(index, m_columns, tileSize()));
        tile->show();
    }
    updateScrollRange();
    showVisibleTiles();
}

void TileGrid::updateScrollRange()
{
    const int tileHeight = tileSize().height();
    const int count = m_tiles.size();
    const int content = contentHeight(count, m_columns, tileHeight);
    m_canvas->resize(width(), qMax(content, height()));
    // Without the blocker, setRange() and setValue() could call vScrollClick(), overwriting
    // m_offset with a clamped value and starting to make tiles from inside a layout step. The
    // canvas is therefore moved by hand below.
    const QSignalBlocker blocker(m_scrollBar);
    if (needsScrollBar(count, m_columns, tileHeight, height())) {
        m_scrollBar->setRange(0, maxOffset(count, m_columns, tileHeight, height()));
        m_scrollBar->setPageStep(qMax(1, height()));
        // A fifth of a tile per step: 30 pixels for a height of 150.
        m_scrollBar->setSingleStep(qMax(1, tileHeight / 5));
        m_scrollBar->setValue(effectiveOffset());
        m_scrollBar->show();
        m_scrollBar->raise();
    } else {
        m_scrollBar->setRange(0, 0);
        m_scrollBar->hide();
    }
    m_canvas->move(0, -effectiveOffset());
}

void TileGrid::showVisibleTiles(bool release)
{
    // Making a tile may run code that fills or scrolls the grid again.
    if (m_showing)
        return;
    m_showing = true;
    const Range range = visibleTiles(m_tiles.size(), m_columns, tileSize().height(), effectiveOffset(), height());
    // An empty range has first above last, so the loop does not run.
    for (int i = range.first; i <= range.last; ++i)
        ensureTile(i);
    if (range.first <= range.last) {
        // Appending never moves the rows on show: only scrolls and resizes
        // leave tiles behind.
        if (release)
            releaseDistantTiles(range.first, range.last);
        tilesShown(range.first, range.last);
    }
    m_showing = false;
}

// With tiles 60 to 79 on show, keep is 40, so 20 to 119 stay and those outside are candidates.
// Tiles that makeTile cannot rebuild and a tile holding the keyboard focus are spared.
void TileGrid::releaseDistantTiles(int first, int last)
{
    // Two screens above and below stay made, so scrolling back is instant.
    const int keep = 2 * (last - first + 1);
    const int from = first - keep;
    const int to = last + keep;
    for (int i = 0; i < m_tiles.size(); ++i) {
        if (i >= from && i <= to) {
            // Jumps over the kept block: the loop's increment continues at to + 1.
            i = to;
            continue;
        }
        QWidget* tile = m_tiles.at(i);
        if (!tile || !m_remakable.at(i) || tile->hasFocus())
            continue;
        tile->hide();
        tile->deleteLater();
        m_tiles[i] = nullptr;
    }
}

int TileGrid::effectiveOffset() const
{
    const int tileHeight = tileSize().height();
    if (!needsScrollBar(m_tiles.size(), m_columns, tileHeight, height()))
        return 0;
    // With m_offset at 500 and a maximum of 300 the result is 300; once the content grows again,
    // 500 applies again.
    return qBound(0, m_offset, maxOffset(m_tiles.size(), m_columns, tileHeight, height()));
}
