/*
 * Adds in-place renaming, tool tips, delayed repaints and name neighbours to the canvas of file
 * cells. One editor serves all cells: startRename lays it over a cell, and finishEditing hides it,
 * checks the name, gives the cell its new path and then asks the file manager to rename the file,
 * taking the cell's path back if that fails. Before a paint, visible cells whose names are not
 * painted whole receive the names next to theirs from a sorted list, which is kept between paints
 * and rebuilt when the key revision changes.
 */
#include "MEBaseViewWidget.h"

#include "AccessibleNames.h"

#include "FileNameEdit.h"
#include "FileNameRules.h"
#include "MEBaseGraphicsItem.h"
#include "MEFileManager.h"
#include "MEPopupMessageCenter.h"
#include "METhumbnailManager.h"

#include <QFileInfo>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>

#include <algorithm>

MEBaseViewWidget::MEBaseViewWidget(QWidget* parent)
    : MultiSelectViewWidget(parent)
    , m_editor(new FileNameEdit(this))
{
    m_editor->hide();
    AccessibleNames::setTranslatedName(m_editor, staticMetaObject.className(), QT_TR_NOOP("New name"));
    // QLineEdit emits this on Return and on loss of focus, so clicking elsewhere commits as well.
    connect(m_editor, &QLineEdit::editingFinished, this, &MEBaseViewWidget::finishEditing);
    connect(METhumbnailManager::acquireInst(), &METhumbnailManager::thumbnailCreated, this,
            &MEBaseViewWidget::startUpdateTimer);
    // This timer repeats by default; doUpdate stops it, which makes it fire once per start.
    connect(&m_repaint, &QTimer::timeout, this, &MEBaseViewWidget::doUpdate);
    m_resort.setSingleShot(true);
    connect(&m_resort, &QTimer::timeout, this, qOverload<>(&QWidget::update));
}

MEBaseViewWidget::~MEBaseViewWidget()
{
    // The editor is a child and is destroyed by the QWidget destructor, after this class's members
    // are gone. A signal it emits on the way must no longer reach finishEditing.
    m_editor->disconnect(this);
}

bool MEBaseViewWidget::isRenaming() const
{
    return m_editor->isVisible();
}

int MEBaseViewWidget::updateItem(UQGraphicsItem* probe)
{
    if (!probe)
        return -1;
    MEBaseGraphicsItem* cell = nullptr;
    {
        // The lock covers the lookup alone; the refresh and the update of the visible region run
        // after it is released.
        QMutexLocker locker(&m_itemLock);
        cell = qobject_cast<MEBaseGraphicsItem*>(findTwinLocked(probe));
    }
    if (!cell)
        return 1;
    cell->updateInfo();
    update();
    updateVisibleRegion();
    return 0;
}

QString MEBaseViewWidget::toolTipAt(const QPoint& point) const
{
    auto* cell = qobject_cast<MEBaseGraphicsItem*>(itemAt(hitTest(point)));
    return cell ? cell->fileName() : QString();
}

bool MEBaseViewWidget::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int index = hitTest(help->pos());
        const QString tip = toolTipAt(help->pos());
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, this, itemGeometry(index));
        return true;
    }
    return MultiSelectViewWidget::event(event);
}

void MEBaseViewWidget::startUpdateTimer()
{
    // Starting a running timer would begin its delay again, and a steady stream of thumbnails
    // could then hold the repaint back indefinitely.
    if (!m_repaint.isActive())
        m_repaint.start(RepaintDelayMs);
}

void MEBaseViewWidget::doUpdate()
{
    m_repaint.stop();
    update();
}

void MEBaseViewWidget::beforeOffsetChanged()
{
    // The editor does not move with the cells, so a scroll would leave it over a different one.
    if (m_editor->isVisible())
        finishEditing();
}

void MEBaseViewWidget::mousePressEvent(QMouseEvent* event)
{
    // Taking the focus ends a running edit through editingFinished.
    setFocus(Qt::OtherFocusReason);
    MultiSelectViewWidget::mousePressEvent(event);
}

void MEBaseViewWidget::mouseReleaseEvent(QMouseEvent* event)
{
    MultiSelectViewWidget::mouseReleaseEvent(event);
}

void MEBaseViewWidget::startRename(int index)
{
    auto* cell = qobject_cast<MEBaseGraphicsItem*>(itemAt(index));
    if (!cell)
        return;
    m_renaming = cell;
    const QRect r = itemGeometry(index);
    // Both corner points belong to the rectangle, so the editor is 110 pixels wide and 25 high.
    m_editor->setGeometry(QRect(QPoint(r.left(), r.top() + 74), QPoint(r.left() + 109, r.top() + 98)));
    const QFileInfo info(cell->getFilePath());
    // The suffix is not edited: its length is taken off the limit here, and finishEditing appends
    // it again. For "a.tar.gz" the editor shows "a.tar" and the suffix is "gz".
    m_editor->setMaxLength(FileNameRules::MaxNameBytes - int(info.suffix().size()));
    m_editor->setText(info.completeBaseName());
    m_editor->setAlignment(Qt::AlignCenter);
    m_editor->show();
    m_editor->setFocus(Qt::OtherFocusReason);
    m_editor->selectAll();
}

void MEBaseViewWidget::finishEditing()
{
    if (!m_editor->isVisible())
        return;
    // Hiding moves the focus away and can emit editingFinished again; the visibility check above
    // ends that nested call.
    m_editor->hide();
    MEBaseGraphicsItem* cell = m_renaming;
    m_renaming = nullptr;
    // The cell may have been destroyed during the edit, which clears the QPointer, or taken out of
    // the grid. The edit is then dropped.
    if (!cell || indexOf(cell) < 0)
        return;
    const QString oldPath = cell->getFilePath();
    const QFileInfo oldInfo(oldPath);
    const QString typed = m_editor->text();
    const QString name = oldInfo.suffix().isEmpty() ? typed : typed + QStringLiteral(".%1").arg(oldInfo.suffix());
    MEPopupMessageCenter* messages = MEPopupMessageCenter::acquireInst();
    // Pasted text is checked here; the editor only keeps keys out.
    if (FileNameRules::check(typed) == FileNameRules::Verdict::Blank)
        return;
    // Blankness is tested on the typed part, since an appended ".jpg" would hide it. The remaining
    // rules apply to the full name.
    const FileNameRules::Verdict verdict = FileNameRules::check(name);
    if (verdict != FileNameRules::Verdict::Accepted) {
        messages->showMessageBox(MEPopupMessageCenter::MsgType(FileNameRules::messageType(verdict)));
        return;
    }
    const QString newPath = oldInfo.absoluteDir().absoluteFilePath(name);
    // A change of letter case alone is a new name on Linux and is applied.
    if (newPath == oldPath)
        return;
    // exists() follows links and is false for a link whose target is gone, so the link itself is
    // tested too.
    if (QFileInfo::exists(newPath) || QFileInfo(newPath).isSymLink()) {
        messages->showMessageBox(MEPopupMessageCenter::FileExists);
        return;
    }
    // Renaming needs the folder's write permission (the file's own does not matter on Linux).
    if (!oldInfo.exists() || !QFileInfo(oldInfo.absolutePath()).isWritable()) {
        messages->showMessageBox(MEPopupMessageCenter::AccessDenied);
        return;
    }
    // The path changes first and identityChanged is then told the former one. A failed rename
    // repeats the two steps in the same order with the paths swapped.
    cell->setFilePath(newPath);
    identityChanged(cell, oldPath);
    if (!MEFileManager::acquireInst()->renameFile(oldPath, newPath)) {
        cell->setFilePath(oldPath);
        identityChanged(cell, newPath);
    }
    update();
}

void MEBaseViewWidget::paintEvent(QPaintEvent* event)
{
    updateNameNeighbours();
    MultiSelectViewWidget::paintEvent(event);
}

void MEBaseViewWidget::updateNameNeighbours()
{
    validateVisibleRange();
    // Names painted whole need no neighbours: a long listing of short names
    // sorts nothing while it grows.
    bool allWhole = true;
    // A negative first index means that no cell is visible; both loops then do nothing.
    for (int i = firstVisibleIndex(); allWhole && i >= 0 && i <= lastVisibleIndex(); ++i) {
        auto* cell = qobject_cast<MEBaseGraphicsItem*>(itemAt(i));
        allWhole = !cell || cell->paintedWhole();
    }
    if (allWhole)
        return;
    // The list is out of date but was sorted less than ResortMs ago, so it is used as it stands.
    // If that was 150 ms ago, a paint is requested in 50 ms.
    if (m_namesRevision != keyRevision() && m_sortedAt.isValid() && m_sortedAt.elapsed() < ResortMs) {
        if (!m_resort.isActive())
            m_resort.start(int(ResortMs - m_sortedAt.elapsed()));
    } else if (m_namesRevision != keyRevision()) {
        m_namesRevision = keyRevision();
        m_sortedAt.start();
        m_sortedNames.clear();
        // A key "/a/b.jpg" gives "b.jpg". Without a slash lastIndexOf returns -1 and the whole key
        // is kept.
        for (const QString& key : identityKeys())
            m_sortedNames.append(key.mid(key.lastIndexOf(QLatin1Char('/')) + 1));
        std::sort(m_sortedNames.begin(), m_sortedNames.end());
    }
    for (int i = firstVisibleIndex(); i >= 0 && i <= lastVisibleIndex(); ++i) {
        auto* cell = qobject_cast<MEBaseGraphicsItem*>(itemAt(i));
        if (!cell || cell->paintedWhole() || cell->nameNeighboursStamp() == m_namesRevision)
            continue;
        const QString name = cell->fileName();
        // Equal names are skipped as a group: in a, b, b, c the neighbours of b are a and c. The
        // first and the last name have a neighbour on one side only.
        const auto first = std::lower_bound(m_sortedNames.cbegin(), m_sortedNames.cend(), name);
        const auto after = std::upper_bound(first, m_sortedNames.cend(), name);
        QStringList neighbours;
        if (first != m_sortedNames.cbegin())
            neighbours.append(*(first - 1));
        if (after != m_sortedNames.cend())
            neighbours.append(*after);
        cell->setNameNeighbours(neighbours, m_namesRevision);
    }
}
