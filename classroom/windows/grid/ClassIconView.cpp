#include "ClassIconView.h"

#include "ClassIconWidget.h"
#include "ClassWindowSupport.h"

ClassIconView::ClassIconView(QWidget* parent)
    : IconView(parent)
{
}

ClassIconView::~ClassIconView() = default;

void ClassIconView::showClass(ClassIconWidget* tile, QPixmap* picture, const KiruVisionClass& c)
{
    tile->description->setText(ClassWindows::elided(tile->description, c.description));
    tile->description->hide();
    tile->title->setText(ClassWindows::elided(tile->title, c.subject));
    tile->setToolTip(c.subject);
    tile->setAccessibleName(c.subject);
    if (picture)
        tile->icon->setPixmap(*picture);
}

void ClassIconView::addItem(QPixmap* picture, KiruVisionClass c)
{
    auto* tile = new ClassIconWidget(this);
    if (c.subject.isEmpty()) {
        const QString allStudents = tr("All students");
        tile->title->setText(ClassWindows::elided(tile->title, allStudents));
        tile->setAccessibleName(allStudents);
        tile->description->hide();
        if (picture)
            tile->icon->setPixmap(*picture);
        m_classes.insert(tile, c);
        appendTile(tile);
        connect(tile, &ClassIconWidget::eEditWidget, this, &ClassIconView::mapEditWidget);
        tile->btnMenu->hide();
        return;
    }
    showClass(tile, picture, c);
    if (!c.isActive)
        tile->changeAction(true);
    m_classes.insert(tile, c);
    appendTile(tile);
    connect(tile, &ClassIconWidget::eInformation, this, &ClassIconView::mapInformation);
    connect(tile, &ClassIconWidget::eEditWidget, this, &ClassIconView::mapEditWidget);
    connect(tile, &ClassIconWidget::eDuplicateWidget, this, &ClassIconView::mapDuplicateWidget);
    connect(tile, &ClassIconWidget::eExportWidget, this, &ClassIconView::mapExportWidget);
    connect(tile, &ClassIconWidget::eDisableWidget, this, &ClassIconView::mapDisableWidget);
    connect(tile, &ClassIconWidget::eEnableWidget, this, &ClassIconView::mapEnableWidget);
    connect(tile, &ClassIconWidget::eRemoveWidget, this, &ClassIconView::mapRemoveWidget);
}

void ClassIconView::updateItem(QPixmap* picture, KiruVisionClass c)
{
    if (!m_informationTile)
        return;
    showClass(m_informationTile, picture, c);
    m_classes.insert(m_informationTile, c);
}

void ClassIconView::removeItem(KiruVisionClass)
{
}

void ClassIconView::clearAll()
{
    m_classes.clear();
    m_informationTile = nullptr;
    IconView::clearAll();
}

void ClassIconView::updateString()
{
    for (int i = 0; i < count(); ++i) {
        if (IconWidget* tile = iconWidgetAt(i))
            tile->updateString();
    }
}

ClassIconWidget* ClassIconView::classTileAt(int index) const
{
    return qobject_cast<ClassIconWidget*>(tileAt(index));
}

KiruVisionClass ClassIconView::classOf(ClassIconWidget* tile) const
{
    return m_classes.value(tile);
}

void ClassIconView::mapInformation(ClassIconWidget* tile)
{
    m_informationTile = tile;
    emit triggerInformation(classOf(tile));
}

void ClassIconView::mapEditWidget(ClassIconWidget* tile)
{
    if (m_clicked)
        return;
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
