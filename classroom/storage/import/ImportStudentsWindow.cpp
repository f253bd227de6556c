/*
 * Gives both import windows their shared behaviour: the link between the grid and the "select all"
 * box, and dragging without a system title bar. The constructor fetches the database service, but
 * the form's widgets are unknown until bindForm() is called, and the other methods use those
 * pointers unchecked.
 */
#include "ImportStudentsWindow.h"

#include "ClassWindowSupport.h"
#include "ImportStudentIconView.h"
#include "StorageResources.h"

#include <QCheckBox>
#include <QLabel>

ImportStudentsWindow::ImportStudentsWindow(QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint)
{
    ensureStorageResources();
    setAttribute(Qt::WA_TranslucentBackground);
    setModal(true);
    classDB = ClassWindows::service();
}

void ImportStudentsWindow::bindForm(QLabel* title, QWidget* dragHandle, ImportStudentIconView* grid,
                                    QCheckBox* selectAll)
{
    m_title = title;
    m_dragHandle = dragHandle;
    m_grid = grid;
    m_selectAll = selectAll;
    setWindowTitle(m_title->text());
    connect(m_grid, &ImportStudentIconView::selectStudent, this, [this] { followPicks(); });
    // Connected to clicked, not toggled: setChecked() in followPicks() and clearGrid() does not
    // emit clicked, so updating the box from code never changes the picks.
    connect(m_selectAll, &QCheckBox::clicked, this, &ImportStudentsWindow::selectAll);
}

void ImportStudentsWindow::retranslateWindow()
{
    setWindowTitle(m_title->text());
    m_grid->updateString();
}

void ImportStudentsWindow::clearGrid()
{
    m_grid->clearAll();
    m_selectAll->setChecked(false);
}

void ImportStudentsWindow::followPicks()
{
    // The grid keeps the picks; the box follows them.
    const int picked = m_grid->pickedCount();
    // The test for more than zero keeps the box unticked on a grid where nothing can be picked,
    // where 0 == 0 would otherwise tick it.
    m_selectAll->setChecked(picked > 0 && picked == m_grid->pickableCount());
}

void ImportStudentsWindow::selectAll(bool checked)
{
    if (checked)
        m_grid->selectAll();
    else
        m_grid->unselectAll();
}

void ImportStudentsWindow::mousePressEvent(QMouseEvent* event)
{
    if (!m_drag.press(this, event, m_dragHandle))
        QDialog::mousePressEvent(event);
}

void ImportStudentsWindow::mouseMoveEvent(QMouseEvent* event)
{
    m_drag.move(this, event);
}

void ImportStudentsWindow::mouseReleaseEvent(QMouseEvent* event)
{
    m_drag.release(event);
}
