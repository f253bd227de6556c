#pragma once
// Where the tiles of a scrolling grid go: rows from left to right, as many
// tiles per row as fit in the view's width, scrolled vertically. All tiles of
// a grid have one size. Positions are in content coordinates (the top of the
// first row is 0); the view shows the content from `offset` down.

#include <QPoint>
#include <QSize>

namespace TileGridGeometry {

// Tiles per row: the view's width divided by the tile's, at least 1.
int columns(int viewWidth, int tileWidth);
// Rows holding `count` tiles, a partial last row included.
int rows(int count, int columns);
QPoint tilePosition(int index, int columns, const QSize& tile);
int contentHeight(int count, int columns, int tileHeight);
// The scroll bar is needed when the last row would not fit entirely.
bool needsScrollBar(int count, int columns, int tileHeight, int viewHeight);
// How far the content can scroll: the last row, partial or not, ends at the
// bottom of the view.
int maxOffset(int count, int columns, int tileHeight, int viewHeight);

// Indexes of the first and last tile that show in the view at `offset`
// (first > last when none does).
struct Range
{
    int first = 0;
    int last = -1;
};
Range visibleTiles(int count, int columns, int tileHeight, int offset, int viewHeight);

} // namespace TileGridGeometry
