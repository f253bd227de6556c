#pragma once
// The grid canvas for file cells: in-place renaming of a cell with a
// file-name editor, one repaint a second after thumbnails arrive, and names
// shown apart from the names beside them in sorted order.

#include "MultiSelectViewWidget.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

class FileNameEdit;
class MEBaseGraphicsItem;

class MEBaseViewWidget : public MultiSelectViewWidget
{
    Q_OBJECT
public:
    static constexpr int RepaintDelayMs = 1000;

    explicit MEBaseViewWidget(QWidget* parent = nullptr);
    ~MEBaseViewWidget() override;

    // Refreshes the file cell equal to `probe`: 0, 1 when none matches, -1 for null.
    virtual int updateItem(UQGraphicsItem* probe);

    FileNameEdit* renameEditor() const { return m_editor; }
    bool isRenaming() const;
    // The tool tip of the cell under `point`: its file's whole name; empty
    // off the cells.
    QString toolTipAt(const QPoint& point) const;

public slots:
    // Edits the name of the file cell at `index` (the editor sits over the
    // cell's name strip; the pointer is never moved).
    void startRename(int index);
    // Commits the edit: every way of ending it commits.
    void finishEditing();
    void cancelRename() { finishEditing(); }
    void startUpdateTimer();
    void doUpdate();

protected:
    bool event(QEvent* event) override;
    void beforeOffsetChanged() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Hands the visible cells the names beside theirs before they paint.
    void paintEvent(QPaintEvent* event) override;

private:
    void updateNameNeighbours();

    FileNameEdit* m_editor;
    QPointer<MEBaseGraphicsItem> m_renaming;
    QTimer m_repaint;
    // The file names of every listed cell, sorted, as of m_namesRevision.
    // While a listing grows they are sorted again at most every
    // ResortMs: a paint in between uses the names as last sorted and asks
    // for another paint when that time is up.
    static constexpr int ResortMs = 200;
    QStringList m_sortedNames;
    quint64 m_namesRevision = ~quint64(0);
    QElapsedTimer m_sortedAt;
    QTimer m_resort;
};
