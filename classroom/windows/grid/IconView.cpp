/*
 * Adds ready-made picture tiles to the scrolling grid and gives it the tile size and look.
 * Subclasses that want tiles made on demand append entries instead and override makeTile.
 */
#include "IconView.h"

#include "IconWidget.h"

IconView::IconView(QWidget* parent)
    : TileGrid(parent)
{
    // The grid's layout uses this size while its first tile is not made.
    setStandardTileSize(QSize(120, 150));
    // The tiles' look, parsed once for the grid rather than once per tile.
    setStyleSheet(QStringLiteral(
        "QLabel { color: white; }\n"
        "QToolButton#btnMenu { border: none; "
        "background-image: url(:/classManagement/pics/classManager/propertynormal.png); }\n"
        "QToolButton#btnMenu:hover, QToolButton#btnMenu:pressed, QToolButton#btnMenu:checked { "
        "background-image: url(:/classManagement/pics/classManager/propertyselect.png); }"));
}

IconView::~IconView() = default;

void IconView::addItem(QPixmap* picture, QString title, QString description)
{
    auto* tile = new IconWidget(this);
    tile->description->setText(description);
    tile->description->hide();
    tile->title->setText(title);
    if (picture)
        tile->icon->setPixmap(*picture);
    // A tile appended this way is not released when scrolled away, since makeTile could not
    // rebuild it.
    appendTile(tile);
}

void IconView::removeItem()
{
}

void IconView::clearAll()
{
    clearTiles();
}

void IconView::updateString()
{
}

IconWidget* IconView::iconWidgetAt(int index) const
{
    return qobject_cast<IconWidget*>(tileAt(index));
}
