/*
 * Keeps a list of the panels it makes and treats them as one: showing, hiding and re-translating
 * walk that list, and m_shown records the common state. Panels enter and leave the list under the
 * module's mutex. File locks and thumbnails are passed on to the file manager and the thumbnail
 * manager, so this class keeps no record of them.
 */
#include "MediaLibraryImpl.h"

#include "MEFileKinds.h"
#include "MEFileManager.h"
#include "METhumbnailManager.h"
#include "MediaLibraryWidget.h"

MediaLibraryIntf* acquireMediaLibraryImpl()
{
    return ModuleInstance<MediaLibraryImpl>::acquire();
}

MediaLibraryImpl::MediaLibraryImpl() = default;

// The panels belong to their Qt parents; only the list goes.
MediaLibraryImpl::~MediaLibraryImpl() = default;

void MediaLibraryImpl::release()
{
    ModuleInstance<MediaLibraryImpl>::release();
}

void MediaLibraryImpl::incRef()
{
    ModuleInstance<MediaLibraryImpl>::incRef();
}

QWidget* MediaLibraryImpl::allocateMediaLibraryWidget(QWidget* parent)
{
    QMutexLocker locker(&ModuleInstance<MediaLibraryImpl>::mutex());
    auto* panel = new MediaLibraryWidget(*this, parent);
    m_widgets.append(panel);
    return panel;
}

void MediaLibraryImpl::releaseMediaLibraryWidget(QWidget* widget)
{
    QMutexLocker locker(&ModuleInstance<MediaLibraryImpl>::mutex());
    // Only a widget found in the list is deleted, so a foreign widget, or one already given back,
    // is left alone.
    if (m_widgets.take(widget))
        delete widget;
}

void MediaLibraryImpl::showMediaLibrary()
{
    // A repeated call changes nothing and emits nothing, so the shown and hidden signals strictly
    // alternate.
    if (m_shown)
        return;
    for (QWidget* panel : m_widgets.widgets()) {
        if (panel && !panel->isVisible())
            panel->setVisible(true);
    }
    m_shown = true;
    emit mediaLibraryShowed();
}

void MediaLibraryImpl::hideMediaLibrary()
{
    if (!m_shown)
        return;
    for (QWidget* panel : m_widgets.widgets()) {
        if (panel && panel->isVisible())
            panel->setVisible(false);
    }
    m_shown = false;
    emit mediaLibraryHidden();
}

int MediaLibraryImpl::lockFile(QList<QString> paths)
{
    MEFileManager* manager = MEFileManager::acquireInst();
    // The lock call stands before "&& all" so that it is made for each path even after one has
    // failed. Locks already gained are kept when the answer is -1, and an empty list answers 1.
    bool all = true;
    for (const QString& path : paths)
        all = manager->lockFile(path, MEFileManager::LockedForModule) && all;
    return all ? 1 : -1;
}

int MediaLibraryImpl::lockFiles(QList<QString> paths)
{
    return lockFile(paths);
}

int MediaLibraryImpl::unlockFile(QString path)
{
    return MEFileManager::acquireInst()->unlockFile(path) ? 1 : -1;
}

int MediaLibraryImpl::unlockFiles(QList<QString> paths)
{
    MEFileManager* manager = MEFileManager::acquireInst();
    bool all = true;
    for (const QString& path : paths)
        all = manager->unlockFile(path) && all;
    return all ? 1 : -1;
}

void MediaLibraryImpl::updateLanguageUI()
{
    for (QWidget* panel : m_widgets.widgets()) {
        if (auto* library = qobject_cast<MediaLibraryWidget*>(panel))
            library->retranslate();
    }
}

QImage MediaLibraryImpl::getVideoThumbnail(QString path)
{
    return METhumbnailManager::acquireInst()->getThumbnail(path, MEFileKinds::VideoBit);
}

QImage MediaLibraryImpl::getImageThumbnail(QString path)
{
    return METhumbnailManager::acquireInst()->getThumbnail(path, MEFileKinds::ImageBit);
}
