/*
 * Feeds a grid of file cells from the reports of a hub. A report is dispatched to one of the slots
 * that add, rename, refresh or remove cells on the canvas, and the layout that adding and removing
 * need is put off until reportsApplied. Folder cells are built at once, while files are listed by
 * path and get their cells later from the cell maker. The scroll size follows on a throttle of its
 * own. The slots need the scroll area and the canvas, and return without effect until both exist.
 */
#include "MEBaseThumbnailView.h"

#include "AccessibleNames.h"

#include "MEBaseGraphicsItem.h"
#include "MEBaseViewWidget.h"
#include "MEFileKinds.h"
#include "MEFileManager.h"
#include "UQScrollArea.h"
#include "UQViewWidget.h"

#include <QEvent>
#include <QTimer>

// The first function builds a cell that leaves registration to the caller, because addPaths has
// already registered the batch with monitorFiles. The second is its counterpart and ends that
// registration path by path.
UQViewWidget::CellMaker MEBaseThumbnailView::fileCellMaker(MEFileManager* manager)
{
    // Only the manager, which outlives every grid, is captured.
    return {[](const QString& path) -> UQGraphicsItem* {
                return new MEBaseGraphicsItem(path, MEFileKinds::kindOfFile(path),
                                              MEBaseGraphicsItem::Registration::ByCaller);
            },
            [manager](const QStringList& paths) {
                for (const QString& path : paths)
                    manager->stopMonitorFile(path);
            }};
}

MEBaseThumbnailView::MEBaseThumbnailView(QWidget* parent)
    : MEBaseThumbnailView(true, parent)
{
}

MEBaseThumbnailView::MEBaseThumbnailView(bool buildNow, QWidget* parent)
    : MultiSelectThumbnailView(parent)
    , m_manager(MEFileManager::acquireInst())
{
    // A virtual call made in a constructor reaches this class's initWidgets, not an override. A
    // derived view with its own canvas therefore passes false and makes both calls in its own
    // constructor.
    if (buildNow) {
        initWidgets();
        UQThumbnailView::initUI();
    }
    FileReportHub::instance()->addReceiver(this);
}

MEBaseThumbnailView::~MEBaseThumbnailView()
{
    // The hub holds a plain pointer to this view, so it has to be taken out before the object
    // goes.
    FileReportHub::instance()->removeReceiver(this);
}

void MEBaseThumbnailView::receiveReport(const FileReportHub::Report& report)
{
    using Report = FileReportHub::Report;
    // While this is set, layoutAfterChange only notes that a layout is due. A slot called
    // directly, outside a report, lays out at once.
    m_draining = true;
    switch (report.kind) {
    case Report::Folders: addFolders(report.paths); break;
    case Report::Files: addFiles(report.paths); break;
    case Report::Renamed: renameFiles(report.pairs); break;
    case Report::Modified: modifyFiles(report.paths); break;
    case Report::Removed: removeFiles(report.paths); break;
    // value(0) yields an empty string for an empty list, where at(0) would assert.
    case Report::Complete: revBrowsingComplete(report.paths.value(0)); break;
    }
    m_draining = false;
}

void MEBaseThumbnailView::reportsApplied()
{
    if (m_layoutPending)
        layoutAfterChange();
}

void MEBaseThumbnailView::layoutAfterChange()
{
    if (m_draining) {
        m_layoutPending = true;
        return;
    }
    m_layoutPending = false;
    if (!m_viewWidget)
        return;
    // Cells that change repaint by themselves; the rest of a long listing
    // lands below the screen and needs no repaint.
    m_viewWidget->updateVisibleRegion(false);
    syncSizeSoon();
    updateAccessibleSummary();
}

void MEBaseThumbnailView::syncSizeSoon()
{
    if (m_sizeSyncPending)
        return;
    // Without an earlier synchronisation the full interval counts as elapsed, so the first change
    // is applied at once. A change 20 ms after the last one starts a 30 ms timer; further changes
    // in that time find the pending flag and return, and the timer's run covers them too.
    const qint64 since = m_sizeSynced.isValid() ? m_sizeSynced.elapsed() : SizeSyncMs;
    if (since >= SizeSyncMs) {
        syncSize();
        m_sizeSynced.start();
        return;
    }
    // The last change of a burst is synchronised at most SizeSyncMs later.
    m_sizeSyncPending = true;
    // With this view as the context object, the call is dropped if the view is destroyed before
    // the timer fires.
    QTimer::singleShot(SizeSyncMs - since, this, [this] {
        m_sizeSyncPending = false;
        syncSize();
        m_sizeSynced.start();
    });
}

void MEBaseThumbnailView::initWidgets()
{
    m_scrollArea = new UQScrollArea(this);
    m_viewWidget = new MEBaseViewWidget(nullptr);
    updateAccessibleSummary();
}

void MEBaseThumbnailView::clearItems()
{
    MultiSelectThumbnailView::clearItems();
    updateAccessibleSummary();
}

void MEBaseThumbnailView::updateAccessibleSummary()
{
    if (!m_viewWidget)
        return;
    AccessibleNames::setTranslatedName(m_viewWidget, staticMetaObject.className(), QT_TR_NOOP("Thumbnails"));
    m_viewWidget->setAccessibleDescription(tr("%n items", nullptr, m_viewWidget->count()));
}

void MEBaseThumbnailView::changeEvent(QEvent* event)
{
    MultiSelectThumbnailView::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        updateAccessibleSummary();
}

void MEBaseThumbnailView::notifyNewFolderCreated()
{
    if (m_viewWidget)
        emit m_viewWidget->changeSliderOffSetRequest(Qt::Vertical, m_viewWidget->maximumHeight());
}

void MEBaseThumbnailView::addPaths(const QStringList& paths, bool folders)
{
    if (!m_scrollArea || !m_viewWidget)
        return;
    // A reached file is a file: its kind comes from its suffix, and a file
    // the filter leaves out costs no cell.
    const unsigned int fileBits = m_filter & (MEFileKinds::VideoBit | MEFileKinds::ImageBit | MEFileKinds::OtherBit);
    QStringList listed;
    listed.reserve(paths.size());
    for (const QString& path : paths) {
        if (folders) {
            // Folder or drive is told from the built cell, so the cell comes before the filter. A
            // result of 0 from addItem hands the cell to the canvas; otherwise it still belongs
            // here and is released.
            auto* cell = new MEBaseGraphicsItem(path);
            const int kind = cell->getFileType();
            const bool wanted = ((m_filter & MEFileKinds::FolderBit) && kind == MEFileKinds::Folder)
                                || ((m_filter & MEFileKinds::DriveBit) && kind == MEFileKinds::Drive);
            if (!wanted || m_viewWidget->addItem(cell) != 0)
                cell->release();
            continue;
        }
        if (fileBits & MEFileKinds::typeBit(MEFileKinds::kindOfFile(path)))
            listed.append(path);
    }
    if (!listed.isEmpty()) {
        // File cells are made when first shown or asked for; one
        // registration for the batch: their paths are watched from here on.
        if (!m_viewWidget->hasCellMaker())
            m_viewWidget->setCellMaker(fileCellMaker(m_manager));
        // Registration covers the paths addUnmade returns, not the whole batch.
        const QStringList shown = m_viewWidget->addUnmade(listed);
        if (!shown.isEmpty())
            m_manager->monitorFiles(shown);
    }
    layoutAfterChange();
}

void MEBaseThumbnailView::addFolders(QStringList paths)
{
    addPaths(paths, true);
}

void MEBaseThumbnailView::addFiles(QStringList paths)
{
    addPaths(paths, false);
}

void MEBaseThumbnailView::removeFiles(QStringList paths)
{
    if (!m_scrollArea || !m_viewWidget)
        return;
    for (const QString& path : paths) {
        // The probe lives on the stack and serves only to find the listed cell equal to it.
        MEBaseGraphicsItem probe(path);
        m_viewWidget->removeItem(&probe);
    }
    layoutAfterChange();
}

void MEBaseThumbnailView::renameFiles(QList<QPair<QString, QString>> pairs)
{
    if (!m_scrollArea || !m_viewWidget)
        return;
    for (const auto& [oldPath, newPath] : pairs) {
        MEBaseGraphicsItem probe(oldPath);
        auto* cell = new MEBaseGraphicsItem(newPath);
        // Only a result of 0 means that the new cell has been taken over.
        if (m_viewWidget->modifyItem(&probe, cell) != 0)
            cell->release();
    }
}

void MEBaseThumbnailView::modifyFiles(QStringList paths)
{
    auto* canvas = qobject_cast<MEBaseViewWidget*>(m_viewWidget);
    if (!m_scrollArea || !canvas)
        return;
    for (const QString& path : paths) {
        MEBaseGraphicsItem probe(path);
        canvas->updateItem(&probe);
    }
}
