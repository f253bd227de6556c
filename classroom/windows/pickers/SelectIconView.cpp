/*
 * Builds the picker's tiles and tracks which one is selected. Tile signals run through lambdas
 * into the two slots, which both call select before they emit, so a receiver reading selectedIndex
 * gets the new value.
 */
#include "SelectIconView.h"

#include "ClassWindowSupport.h"
#include "SelectIconWidget.h"

SelectIconView::SelectIconView(QWidget* parent)
    : TileGrid(parent)
{
    setStandardTileSize(QSize(119, 149));
}

SelectIconView::~SelectIconView() = default;

void SelectIconView::addItem(QPixmap* picture, QString subject, QString, bool selected)
{
    auto* tile = new SelectIconWidget(this);
    tile->title->setText(ClassWindows::elided(tile->title, subject));
    tile->setToolTip(subject);
    tile->setAccessibleName(subject);
    if (picture)
        tile->icon->setPixmap(*picture);
    appendTile(tile);
    // The lambdas add the tile itself, which the widget's signals do not carry; the int overload
    // of itemDoubleClicked is the outgoing signal.
    connect(tile, &SelectIconWidget::clicked, this, [this, tile] { itemClicked(tile); });
    connect(tile, &SelectIconWidget::doubleClicked, this, [this, tile] { itemDoubleClicked(tile); });
    if (selected)
        tile->setSelected(true);
}

void SelectIconView::removeItem()
{
}

void SelectIconView::clearAll()
{
    clearTiles();
}

SelectIconWidget* SelectIconView::selectTileAt(int index) const
{
    return qobject_cast<SelectIconWidget*>(tileAt(index));
}

void SelectIconView::select(QWidget* tile)
{
    // All highlights are cleared first, which also removes that of a preselected tile, about which
    // m_selectedIndex knows nothing.
    for (int i = 0; i < count(); ++i) {
        if (SelectIconWidget* each = selectTileAt(i))
            each->setSelected(false);
    }
    if (auto* chosen = qobject_cast<SelectIconWidget*>(tile))
        chosen->setSelected(true);
    m_selectedIndex = indexOf(tile);
}

void SelectIconView::itemClicked(QWidget* tile)
{
    select(tile);
    emit itemSelected();
}

void SelectIconView::itemDoubleClicked(QWidget* tile)
{
    select(tile);
    emit itemDoubleClicked(m_selectedIndex);
}
