#pragma once
// The scrolling grid of file cells that follows the file manager: cells for
// the folders and files a listing reaches (through a type-bit filter),
// renamed, refreshed and removed as the manager reports.

#include "MultiSelectThumbnailView.h"

#include <QElapsedTimer>
#include <QList>
#include <QPair>
#include <QQueue>
#include <QStringList>
#include <QTimer>

class MEFileManager;

class MEBaseThumbnailView : public MultiSelectThumbnailView
{
    Q_OBJECT
public:
    explicit MEBaseThumbnailView(QWidget* parent = nullptr);
    // `buildNow` false: a derived view builds its own widgets.
    MEBaseThumbnailView(bool buildNow, QWidget* parent);
    ~MEBaseThumbnailView() override;

    void setFileTypeFilters(unsigned int bits) { m_filter = bits; }
    unsigned int getFileTypeFilters() const { return m_filter; }

    // The manager's reports are taken in slices of at most this long, so
    // that a listing of thousands of batches never holds the GUI thread.
    static constexpr int SliceMs = 8;
    // Reports received and not yet applied (tests, benchmarks).
    int pendingReports() const { return int(m_inbox.size()); }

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

protected:
    struct Report
    {
        enum Kind { Folders, Files, Renamed, Modified, Removed, Complete } kind;
        QStringList paths;
        QList<QPair<QString, QString>> pairs;
    };

    void connectFileManager();
    void post(Report report);
    void drainInbox();
    void addPaths(const QStringList& paths, bool folders);
    // Visible range, sizes and the accessible summary after a change of the
    // cells; once per slice while the inbox drains.
    void layoutAfterChange();

    MEFileManager* m_manager = nullptr;
    unsigned int m_filter = 0xFFFFFFFF;

private:
    QQueue<Report> m_inbox;
    QTimer m_drainTimer;
    bool m_draining = false;
    bool m_layoutPending = false;
};
