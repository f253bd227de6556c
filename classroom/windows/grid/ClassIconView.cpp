/*
 * Keeps a record and picture for each class and builds its tile when the base grid asks for it
 * through makeTile. Entry i of m_entries describes tile i of the grid, so the two lists must grow
 * and empty together. Tiles can be released and made again, which is why changes go into the entry
 * first and then to the tile, if there is one. Tile signals arrive at the map slots, which look up
 * the record and emit it.
 */
#include "ClassIconView.h"

#include "ClassIconWidget.h"
#include "ClassWindowSupport.h"

ClassIconView::ClassIconView(QWidget* parent)
    : IconView(parent)
{
}

ClassIconView::~ClassIconView() = default;

// The title may be cut to the label's width, so the tooltip and the accessible name carry the
// whole subject. Without a picture the tile keeps the icon it already has.
void ClassIconView::showClass(ClassIconWidget* tile, const Entry& entry)
{
    tile->description->setText(ClassWindows::elided(tile->description, entry.c.description));
    tile->description->hide();
    tile->title->setText(ClassWindows::elided(tile->title, entry.c.subject));
    tile->setToolTip(entry.c.subject);
    tile->setTileName(entry.c.subject);
    if (!entry.picture.isNull())
        tile->icon->setPixmap(entry.picture);
}

void ClassIconView::addItem(QPixmap* picture, KiruVisionClass c)
{
    // The entry must be stored before appendEntry(), which can call makeTile for this index at
    // once. The pixmap is copied, so the caller's pointer is not needed afterwards.
    m_entries.append({c, picture ? *picture : QPixmap()});
    appendEntry();
}

QWidget* ClassIconView::makeTile(int index)
{
    if (index < 0 || index >= m_entries.size())
        return nullptr;
    const Entry& entry = m_entries.at(index);
    auto* tile = new ClassIconWidget(this);
    // This branch returns before isActive is looked at, so the tile still opens on a double click
    // whatever that field holds.
    if (entry.c.subject.isEmpty()) {
        // The All students tile: no menu, only opening on a double click.
        showAllStudents(tile);
        tile->description->hide();
        if (!entry.picture.isNull())
            tile->icon->setPixmap(entry.picture);
        connect(tile, &ClassIconWidget::eEditWidget, this, &ClassIconView::mapEditWidget);
        tile->btnMenu->hide();
        return tile;
    }
    showClass(tile, entry);
    // Tiles start with the active-class menu; a disabled class is switched over here each time its
    // tile is made.
    if (!entry.c.isActive)
        tile->changeAction(true);
    connect(tile, &ClassIconWidget::eInformation, this, &ClassIconView::mapInformation);
    connect(tile, &ClassIconWidget::eEditWidget, this, &ClassIconView::mapEditWidget);
    connect(tile, &ClassIconWidget::eDuplicateWidget, this, &ClassIconView::mapDuplicateWidget);
    connect(tile, &ClassIconWidget::eExportWidget, this, &ClassIconView::mapExportWidget);
    connect(tile, &ClassIconWidget::eDisableWidget, this, &ClassIconView::mapDisableWidget);
    connect(tile, &ClassIconWidget::eEnableWidget, this, &ClassIconView::mapEnableWidget);
    connect(tile, &ClassIconWidget::eRemoveWidget, this, &ClassIconView::mapRemoveWidget);
    return tile;
}

void ClassIconView::updateItem(QPixmap* picture, KiruVisionClass c)
{
    if (m_informationIndex < 0 || m_informationIndex >= m_entries.size())
        return;
    Entry& entry = m_entries[m_informationIndex];
    entry.c = c;
    // A null pointer means that the picture is unchanged.
    if (picture)
        entry.picture = *picture;
    // While the tile is not made, storing the entry is enough: makeTile will read it.
    if (ClassIconWidget* tile = classTileAt(m_informationIndex))
        showClass(tile, entry);
}

void ClassIconView::removeItem(KiruVisionClass)
{
}

void ClassIconView::clearAll()
{
    m_entries.clear();
    m_informationIndex = -1;
    IconView::clearAll();
}

void ClassIconView::showAllStudents(ClassIconWidget* tile)
{
    const QString allStudents = tr("All students");
    tile->title->setText(ClassWindows::elided(tile->title, allStudents));
    tile->setTileName(allStudents);
}

// Tiles not made yet are skipped, since they take the current language when they are built.
void ClassIconView::updateString()
{
    for (int i = 0; i < count(); ++i) {
        if (IconWidget* tile = iconWidgetAt(i))
            tile->updateString();
        // The All students tile's words are the grid's own, in the teacher's language.
        if (i < m_entries.size() && m_entries.at(i).c.subject.isEmpty()) {
            if (ClassIconWidget* all = classTileAt(i))
                showAllStudents(all);
        }
    }
}

ClassIconWidget* ClassIconView::classTileAt(int index) const
{
    return qobject_cast<ClassIconWidget*>(tileAt(index));
}

ClassIconWidget* ClassIconView::ensureClassTile(int index)
{
    return qobject_cast<ClassIconWidget*>(ensureTile(index));
}

KiruVisionClass ClassIconView::classAt(int index) const
{
    return index >= 0 && index < m_entries.size() ? m_entries.at(index).c : KiruVisionClass();
}

KiruVisionClass ClassIconView::classOf(ClassIconWidget* tile) const
{
    return classAt(tile ? indexOf(tile) : -1);
}

void ClassIconView::mapInformation(ClassIconWidget* tile)
{
    // Remembered before the signal, so that a receiver can call updateItem for this class straight
    // away.
    m_informationIndex = indexOf(tile);
    emit triggerInformation(classOf(tile));
}

void ClassIconView::mapEditWidget(ClassIconWidget* tile)
{
    if (m_clicked)
        return;
    // Stays set until the owner calls setIsClicked(false); clearAll() does not reset it. It is set
    // before the signal, so a second request during the handling is dropped.
    m_clicked = true;
    emit triggerEditWidget(classOf(tile));
}

void ClassIconView::mapDuplicateWidget(ClassIconWidget* tile)
{
    emit triggerDuplicateWidget(classOf(tile));
}

void ClassIconView::mapExportWidget(ClassIconWidget* tile)
{
    emit triggerExportWidget(classOf(tile));
}

void ClassIconView::mapDisableWidget(ClassIconWidget* tile)
{
    emit triggerDisableWidget(classOf(tile));
}

void ClassIconView::mapEnableWidget(ClassIconWidget* tile)
{
    emit triggerEnableWidget(classOf(tile));
}

void ClassIconView::mapRemoveWidget(ClassIconWidget* tile)
{
    emit triggerRemoveWidget(classOf(tile));
}
