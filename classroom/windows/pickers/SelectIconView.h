#pragma once
// The picker's tile grid: one tile per offered class; a click selects a tile
// (exactly one is highlighted), a double click chooses it at once.

#include "TileGrid.h"

class QPixmap;
class SelectIconWidget;

class SelectIconView : public TileGrid
{
    Q_OBJECT
public:
    explicit SelectIconView(QWidget* parent);
    ~SelectIconView() override;

    // Appends a tile: the picture (null keeps the form's), the subject
    // elided to the title's width; the description is not shown. `selected`
    // highlights the tile without changing the selected index.
    virtual void addItem(QPixmap* picture, QString subject, QString description, bool selected);
    // Does nothing.
    virtual void removeItem();
    // Removes every tile; the selected index stays.
    virtual void clearAll();

    int selectedIndex() const { return m_selectedIndex; }
    SelectIconWidget* selectTileAt(int index) const;

signals:
    // A tile became the selected one by a single click.
    void itemSelected();
    void itemDoubleClicked(int index);

public slots:
    void itemClicked(QWidget* tile);
    void itemDoubleClicked(QWidget* tile);

private:
    void select(QWidget* tile);

    int m_selectedIndex = -1;
};
