#pragma once
// The scrolling grid of file cells that follows the file manager: cells for
// the folders and files a listing reaches (through a type-bit filter),
// renamed, refreshed and removed as the manager reports.

#include "FileReportHub.h"
#include "MultiSelectThumbnailView.h"
#include "UQViewWidget.h"

#include <QElapsedTimer>
#include <QList>
#include <QPair>
#include <QStringList>

class MEFileManager;

class MEBaseThumbnailView : public MultiSelectThumbnailView, public FileReportHub::Receiver
{
    Q_OBJECT
public:
    explicit MEBaseThumbnailView(QWidget* parent = nullptr);
    // `buildNow` false: a derived view builds its own widgets.
    MEBaseThumbnailView(bool buildNow, QWidget* parent);
    ~MEBaseThumbnailView() override;

    void setFileTypeFilters(unsigned int bits) { m_filter = bits; }
    unsigned int getFileTypeFilters() const { return m_filter; }

    void initWidgets() override;
    void initItems() override {}
    void clearItems() override;
    // The grid's accessible name and its description, which counts the cells
    // (what a screen reader says of an owner-drawn grid).
    void updateAccessibleSummary();
    // Scrolls to the end of the grid, where a new folder's cell is appended.
    void notifyNewFolderCreated();

public slots:
    void addFolders(QStringList paths);
    void addFiles(QStringList paths);
    void renameFiles(QList<QPair<QString, QString>> pairs);
    void removeFiles(QStringList paths);
    void modifyFiles(QStringList paths);
    virtual void revBrowsingComplete(QString folder) { Q_UNUSED(folder); }

    // The manager's reports, through the hub: applied in slices, laid out
    // once per slice.
    void receiveReport(const FileReportHub::Report& report) override;
    void reportsApplied() override;

protected:
    // The summary follows a language change.
    void changeEvent(QEvent* event) override;
    void addPaths(const QStringList& paths, bool folders);
    // Visible range, sizes and the accessible summary after a change of the
    // cells; once per slice while the inbox drains.
    void layoutAfterChange();
    // Makes the listed file cells a grid holds unmade (registered by the
    // caller), and ends the registration of those that go unmade.
    static UQViewWidget::CellMaker fileCellMaker(MEFileManager* manager);

    MEFileManager* m_manager = nullptr;
    unsigned int m_filter = 0xFFFFFFFF;

private:
    // The scroll range follows a long listing a few times a second rather
    // than after every slice: each new range repaints the scroll bar.
    static constexpr int SizeSyncMs = 50;
    void syncSizeSoon();

    bool m_draining = false;
    bool m_layoutPending = false;
    bool m_sizeSyncPending = false;
    QElapsedTimer m_sizeSynced;
};
