/*
 * Turns a tile count, a tile size and a view size into rows, positions and a scroll range by
 * integer arithmetic, keeping no state between calls, so a caller must pass the same column count
 * to each function for the results to agree.
 */
#include "TileGridGeometry.h"

#include <algorithm>

namespace TileGridGeometry {

int columns(int viewWidth, int tileWidth)
{
    if (tileWidth <= 0)
        return 1;
    return std::max(1, viewWidth / tileWidth);
}

int rows(int count, int columns)
{
    if (count <= 0)
        return 0;
    columns = std::max(1, columns);
    // Rounds up: 10 tiles in 3 columns give (10 + 2) / 3 = 4 rows.
    return (count + columns - 1) / columns;
}

QPoint tilePosition(int index, int columns, const QSize& tile)
{
    columns = std::max(1, columns);
    return QPoint(tile.width() * (index % columns), tile.height() * (index / columns));
}

int contentHeight(int count, int columns, int tileHeight)
{
    return rows(count, columns) * tileHeight;
}

bool needsScrollBar(int count, int columns, int tileHeight, int viewHeight)
{
    if (count <= 0)
        return false;
    const int lastRowTop = (rows(count, columns) - 1) * tileHeight;
    return lastRowTop > viewHeight - tileHeight;
}

int maxOffset(int count, int columns, int tileHeight, int viewHeight)
{
    return std::max(0, contentHeight(count, columns, tileHeight) - viewHeight);
}

Range visibleTiles(int count, int columns, int tileHeight, int offset, int viewHeight)
{
    Range range;
    if (count <= 0 || tileHeight <= 0 || viewHeight <= 0)
        return range;
    columns = std::max(1, columns);
    const int firstRow = std::max(0, offset / tileHeight);
    // The - 1 keeps a row that starts exactly at the view's bottom edge from counting as shown.
    // With 10 tiles in 3 columns, tile height 150, offset 150 and view height 300, rows 1 and 2
    // show: tiles 3 to 8.
    const int lastRow = std::max(0, (offset + viewHeight - 1) / tileHeight);
    range.first = std::min(count, firstRow * columns);
    range.last = std::min(count - 1, (lastRow + 1) * columns - 1);
    return range;
}

} // namespace TileGridGeometry
