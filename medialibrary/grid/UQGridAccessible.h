#pragma once
// The owner-drawn grids (thumbnails, student tiles) on the accessibility
// bus: the grid is a list whose children are its cells, each a list item
// with the cell's name, its selected state, its place on screen and two
// actions, "Press" (what a click runs) and "ShowMenu" (the context menu a
// right click opens). The cells are no widgets, so Qt alone would show the
// grid as one element without children.

class QAccessibleInterface;
class QObject;
class QString;

namespace UQGridAccessible {
// Installs the factory for grids and cells once; the first grid made calls it.
void install();
}
