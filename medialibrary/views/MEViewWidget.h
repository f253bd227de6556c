#pragma once
// The explorer's grid canvas: the context menu (Preview, Upload, Delete,
// Rename), opening on Return, Enter and double click, scrolling keys (Up,
// Down, Page Up, Page Down, Home, End), drag out of the selection as file
// URLs with a composed drag picture, and drops of files and folders, moved
// (own drag) or copied through the file manager.

#include "MEBaseViewWidget.h"

#include <QElapsedTimer>
#include <QPixmap>
#include <QStringList>

class METhumbnailView;
class QMenu;
class QAction;

class MEViewWidget : public MEBaseViewWidget
{
    Q_OBJECT
public:
    MEViewWidget(METhumbnailView* owner, QWidget* parent = nullptr);
    ~MEViewWidget() override;

    // Paths of the selected file cells in grid order; their type bits are ORed
    // into `typeBits` (which the caller sets to 0).
    QStringList getSelectedFiles(unsigned int& typeBits) const;
    // Rebuilds the menu for the selection (also what the menu shows in tests).
    void arrangePopupMenu();
    QMenu* contextMenu() const { return m_menu; }
    QPixmap createDragIcon(const QStringList& paths, unsigned int typeBits) const;
    static unsigned int getFileType(const QString& path);

    int modifyItem(UQGraphicsItem* oldItem, UQGraphicsItem* newItem) override;
    // Each accessibility press is a click of its own, never the second half
    // of a double click.
    void pressItem(int index) override;

public slots:
    void previewSelectedFile();
    void uploadSelectedFile();
    void renameFirstSelectedFile();
    void deleteSelectedFile();

signals:
    // Declared for the owner's connections; the owner is called directly.
    void browseFolderRequest(QString path);
    void uploadRequest(QStringList paths);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void execDragAction() override;

private:
    void clearMenu();
    // The first selected file cell: a folder is browsed into, a file opened.
    // Answers false when nothing is selected.
    bool openFirstSelected(bool clearOpenedFile);
    int firstSelectedFileCell(bool skipFolders) const;
    // What Page Up and Page Down scroll: the visible height of the grid.
    int screenful() const;

    METhumbnailView* m_owner;
    QMenu* m_menu;
    QAction* m_uploadAction = nullptr;
    QAction* m_deleteAction = nullptr;
    QAction* m_renameAction = nullptr;
    QAction* m_previewAction = nullptr;
    QElapsedTimer m_lastPress;
    int m_lastPressIndex = -1;
    bool m_ownDrag = false;
};
