/*
 * Fills the explorer grid with the results of a file search. The filter of 0 makes the inherited
 * addPaths turn down listed folders and files, so cells come from addMatchedFiles instead. The
 * manager's signals are connected as queued and therefore handled in the event loop of this view's
 * thread.
 */
#include "MESearchThumbnailView.h"

#include "MEBaseGraphicsItem.h"
#include "MEFileKinds.h"
#include "MEFileManager.h"
#include "MEViewWidget.h"

MESearchThumbnailView::MESearchThumbnailView(QWidget* parent)
    : METhumbnailView(parent)
{
    setFileTypeFilters(0);
    if (m_viewWidget)
        m_viewWidget->setAcceptDrops(false);
    if (!m_manager)
        return;
    connect(m_manager, &MEFileManager::matchFiles, this, &MESearchThumbnailView::addMatchedFiles, Qt::QueuedConnection);
    connect(m_manager, &MEFileManager::searchingFolder, this, &MESearchThumbnailView::revSearchingFolder,
            Qt::QueuedConnection);
    connect(m_manager, &MEFileManager::searchComplete, this, &MESearchThumbnailView::revSearchComplete,
            Qt::QueuedConnection);
}

void MESearchThumbnailView::addMatchedFiles(QStringList paths)
{
    if (!m_scrollArea || !m_viewWidget)
        return;
    for (const QString& path : paths) {
        auto* cell = new MEBaseGraphicsItem(path);
        const int kind = cell->getFileType();
        // The kind is tested first, so addItem sees only images and videos. A cell that is refused
        // on either ground is still owned here and has to be released.
        if ((kind != MEFileKinds::Image && kind != MEFileKinds::Video) || m_viewWidget->addItem(cell) != 0)
            cell->release();
    }
    layoutAfterChange();
}

void MESearchThumbnailView::revSearchingFolder(QString)
{
    // Sizes the grid again.
    syncSize();
    update();
}

void MESearchThumbnailView::revSearchComplete(QStringList, QStringList)
{
    syncSize();
    update();
}
