/*
 * Builds a tile with a fixed identity, so isEqual() matches two folder tiles even when their
 * folder paths differ; updateString() looks the caption up again in the current translation.
 */
#include "ClassFolderItem.h"

#include "ClassViewResources.h"

ClassFolderItem::ClassFolderItem(int index, QObject* parent)
    : ClassFixedItem(QStringLiteral("FOLDER"), index, parent)
{
    initClassViewResources();
    setThumbnailFrom(QImage(QStringLiteral(":/icons/resources/mediaLibrary/icon_newFolder.png")));
    updateString();
}

bool ClassFolderItem::isEqual(UQGraphicsItem* other)
{
    auto* tile = qobject_cast<ClassFolderItem*>(other);
    return tile && QString::compare(tile->m_identity, m_identity, Qt::CaseInsensitive) == 0;
}

void ClassFolderItem::updateString()
{
    m_caption = tr("Class document");
}
