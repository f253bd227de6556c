#pragma once
// The scrolling grid of fixed-size tiles on which the class windows show
// classes and students; base of the class and student tile grids.

#include "TileGrid.h"

class IconWidget;
class QPixmap;

class IconView : public TileGrid
{
    Q_OBJECT
public:
    explicit IconView(QWidget* parent);
    ~IconView() override;

    // Appends a plain tile: the picture (may be null), the title as given
    // (wrapped in its label) and the description, hidden.
    virtual void addItem(QPixmap* picture, QString title, QString description);
    // Does nothing; grids are refilled, not edited tile by tile.
    virtual void removeItem();
    // Removes every tile.
    virtual void clearAll();
    // Re-translates the tiles; nothing in the base.
    virtual void updateString();

    // The tile of entry `index`, null while it is not made.
    IconWidget* iconWidgetAt(int index) const;
};
