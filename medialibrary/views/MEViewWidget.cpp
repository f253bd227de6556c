/*
 * Turns menu entries, keys, mouse presses and drags on the file grid into file operations.
 * Commands start from the selected cells, whose paths and combined type bits are gathered by
 * getSelectedFiles. Browsing and uploading go to the owning view, renaming to the inherited
 * editor, and deleting, copying and moving to the file manager. A drag out and a drop share
 * m_ownDrag, which decides between moving and copying, while m_drag makes the paint step frame the
 * folder under the pointer.
 */
#include "MEViewWidget.h"

#include "DesktopOpening.h"
#include "FileNameEdit.h"
#include "MEBaseGraphicsItem.h"
#include "MEFileKinds.h"
#include "MEFileManager.h"
#include "MEPopupMessageCenter.h"
#include "METhumbnailManager.h"
#include "METhumbnailView.h"
#include "PlatformUtils.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDir>
#include <QDrag>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QUrl>

namespace {
// Half the height of a cell's picture area: the depth of the automatic
// scrolling zone at the top and bottom edge while dragging.
constexpr int ScrollZone = 37;
// With 13 items skipped, the message names ten and adds a line for the 3 others.
constexpr int ListedSkips = 10;

QList<QUrl> fileUrls(const QStringList& paths)
{
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls.append(QUrl::fromLocalFile(path));
    return urls;
}
}

// The owner is kept as a plain pointer and used without a null check, so it must be given and must
// stay alive while this canvas handles input.
MEViewWidget::MEViewWidget(METhumbnailView* owner, QWidget* parent)
    : MEBaseViewWidget(parent)
    , m_owner(owner)
    // Without a parent: the page's dark style sheet stays off the menu.
    , m_menu(new QMenu)
{
    renameEditor()->setStyleSheet(QStringLiteral("background-color: white;"));
    setAcceptDrops(true);
    // An entry chosen through the accessibility bus triggers its action
    // without the menu's own closing; the menu closes all the same, so that
    // the keys typed next reach the window (the rename editor).
    connect(m_menu, &QMenu::triggered, m_menu, &QMenu::hide);
}

MEViewWidget::~MEViewWidget()
{
    clearMenu();
    // The menu has no parent that would delete it.
    delete m_menu;
}

unsigned int MEViewWidget::getFileType(const QString& path)
{
    return MEBaseGraphicsItem::getFileType(path);
}

// Bits are only added to typeBits, so the caller has to set it to 0 first. Items that are not file
// cells are passed over.
QStringList MEViewWidget::getSelectedFiles(unsigned int& typeBits) const
{
    QStringList paths;
    for (int index : getSelectedItems()) {
        if (auto* cell = qobject_cast<MEBaseGraphicsItem*>(itemAt(index))) {
            paths.append(cell->getFilePath());
            typeBits |= cell->typeBit();
        }
    }
    return paths;
}

// --- menu --------------------------------------------------------------------------

void MEViewWidget::clearMenu()
{
    for (QAction* action : {m_uploadAction, m_deleteAction, m_renameAction, m_previewAction}) {
        if (action)
            action->disconnect(this);
    }
    // clear() deletes the actions the menu owns, so the four pointers would dangle if they were
    // not reset right after it.
    m_menu->clear();
    m_uploadAction = m_deleteAction = m_renameAction = m_previewAction = nullptr;
}

void MEViewWidget::arrangePopupMenu()
{
    clearMenu();
    unsigned int typeBits = 0;
    getSelectedFiles(typeBits);
    auto make = [this](const QString& text, void (MEViewWidget::*slot)()) {
        auto* action = new QAction(text, m_menu);
        // The queued connection runs the slot from the event loop, after the menu has finished
        // handling the choice.
        connect(action, &QAction::triggered, this, slot, Qt::QueuedConnection);
        return action;
    };
    // One folder in the selection is enough to leave out Preview and Upload: an image and a folder
    // together set both bits, and only Delete and Rename remain. An empty selection has no bits
    // and leaves them out too.
    if (typeBits != 0 && !(typeBits & MEFileKinds::FolderBit)) {
        m_previewAction = make(tr("Preview"), &MEViewWidget::previewSelectedFile);
        m_uploadAction = make(tr("Upload"), &MEViewWidget::uploadSelectedFile);
    }
    m_deleteAction = make(tr("Delete"), &MEViewWidget::deleteSelectedFile);
    m_renameAction = make(tr("Rename"), &MEViewWidget::renameFirstSelectedFile);
    for (QAction* action : {m_previewAction, m_uploadAction, m_deleteAction, m_renameAction}) {
        if (action)
            m_menu->addAction(action);
    }
    // With nothing selected the two entries stay in the menu but are greyed out.
    if (typeBits == 0) {
        m_deleteAction->setEnabled(false);
        m_renameAction->setEnabled(false);
    }
}

void MEViewWidget::contextMenuEvent(QContextMenuEvent* event)
{
    arrangePopupMenu();
    // popup() returns at once, so the menu's actions must outlive this call; they stay until the
    // next clearMenu.
    m_menu->popup(event->globalPos());
}

// --- commands ----------------------------------------------------------------------

int MEViewWidget::firstSelectedFileCell(bool skipFolders) const
{
    // Returns the index of the first file cell in the order of getSelectedItems, or -1. Callers
    // hand that -1 on to itemAt and act only if a cell comes back.
    for (int index : getSelectedItems()) {
        auto* cell = qobject_cast<MEBaseGraphicsItem*>(itemAt(index));
        if (cell && !(skipFolders && cell->getFileType() == MEFileKinds::Folder))
            return index;
    }
    return -1;
}

void MEViewWidget::previewSelectedFile()
{
    if (auto* cell = qobject_cast<MEBaseGraphicsItem*>(itemAt(firstSelectedFileCell(true))))
        DesktopOpening::open(cell->getFilePath());
}

void MEViewWidget::uploadSelectedFile()
{
    unsigned int typeBits = 0;
    const QStringList paths = getSelectedFiles(typeBits);
    m_owner->revUploadRequest(paths);
}

void MEViewWidget::renameFirstSelectedFile()
{
    // The selection is read before resetItemStatus, because the loop below still needs the indices
    // afterwards.
    const QList<int> selected = getSelectedItems();
    resetItemStatus();
    update();
    for (int index : selected) {
        if (qobject_cast<MEBaseGraphicsItem*>(itemAt(index))) {
            startRename(index);
            return;
        }
    }
}

void MEViewWidget::deleteSelectedFile()
{
    unsigned int typeBits = 0;
    const QStringList paths = getSelectedFiles(typeBits);
    if (paths.isEmpty())
        return;
    // The modifiers are compared for equality, so the flag is true for Shift alone and false for
    // Ctrl+Shift.
    MEFileManager::acquireInst()->removeFiles(paths, QApplication::keyboardModifiers() == Qt::ShiftModifier);
}

bool MEViewWidget::openFirstSelected(bool clearOpenedFile)
{
    auto* cell = qobject_cast<MEBaseGraphicsItem*>(itemAt(firstSelectedFileCell(false)));
    if (!cell)
        return false;
    const QString path = cell->getFilePath();
    // Folders are browsed inside the view and keep their selection; clearOpenedFile concerns files
    // only.
    if (cell->getFileType() == MEFileKinds::Folder) {
        m_owner->revBrowseFolderRequest(path);
        return true;
    }
    if (clearOpenedFile) {
        cell->setSelected(false);
        cell->setCover(false);
        update();
    }
    DesktopOpening::open(path);
    return true;
}

// --- mouse and keys ----------------------------------------------------------------------

void MEViewWidget::mousePressEvent(QMouseEvent* event)
{
    // The time since the previous press has to be read before the timer is started again. -1
    // stands for no usable previous press.
    const qint64 elapsed = m_lastPress.isValid() ? m_lastPress.elapsed() : -1;
    m_lastPress.start();
    const int index = hitTest(event->position().toPoint());
    // Two presses on one cell within the double-click interval open it, also
    // where the system delivers the second one as a plain press.
    if (elapsed >= 0 && elapsed < QApplication::doubleClickInterval() && index != -1 && index == m_lastPressIndex) {
        // With an interval of 400 ms, a second press on the same cell after 250 ms ends up here,
        // while one after 500 ms or on another cell is handled as a plain press. The base class
        // does not see this press, so the selection stays as the first one left it.
        mouseDoubleClickEvent(event);
        return;
    }
    m_lastPressIndex = index;
    MEBaseViewWidget::mousePressEvent(event);
}

void MEViewWidget::pressItem(int index)
{
    // An invalid timer gives -1 at the next mouse press, so that press cannot form a pair with one
    // made before this call.
    m_lastPress.invalidate();
    MEBaseViewWidget::pressItem(index);
}

void MEViewWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    // No cell was pressed last, or its pair has already been used, so there is nothing to open
    // here.
    if (m_lastPressIndex == -1) {
        MEBaseViewWidget::mouseDoubleClickEvent(event);
        return;
    }
    // The pair is used up: a third quick press on the same cell starts a new one and does not open
    // the cell again.
    m_lastPressIndex = -1;
    if (event->button() == Qt::LeftButton) {
        // The base class gets the event only if no selected file cell was found to open.
        if (!openFirstSelected(true))
            MEBaseViewWidget::mouseDoubleClickEvent(event);
        return;
    }
    MEBaseViewWidget::mouseDoubleClickEvent(event);
}

void MEViewWidget::mouseReleaseEvent(QMouseEvent* event)
{
    m_ownDrag = false;
    MEBaseViewWidget::mouseReleaseEvent(event);
    update();
}

int MEViewWidget::screenful() const
{
    return parentWidget() ? parentWidget()->height() : height();
}

void MEViewWidget::keyPressEvent(QKeyEvent* event)
{
    // The offsets are relative, and negative ones go up. Up and Down move by the height of a
    // picture area; Home and End multiply it by the number of cells, which gives 0 for an empty
    // grid.
    const int page = MEBaseGraphicsItem::GraphicAreaSize.height();
    const int n = count();
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: openFirstSelected(false); break;
    case Qt::Key_Home: emit changeSliderOffSetRequest(Qt::Vertical, -page * n); break;
    case Qt::Key_End: emit changeSliderOffSetRequest(Qt::Vertical, page * n); break;
    case Qt::Key_Up: emit changeSliderOffSetRequest(Qt::Vertical, -page); break;
    case Qt::Key_Down: emit changeSliderOffSetRequest(Qt::Vertical, page); break;
    // A screenful: the height of the viewport this canvas scrolls in.
    case Qt::Key_PageUp: emit changeSliderOffSetRequest(Qt::Vertical, -screenful()); break;
    case Qt::Key_PageDown: emit changeSliderOffSetRequest(Qt::Vertical, screenful()); break;
    default: MEBaseViewWidget::keyPressEvent(event); break;
    }
}

// --- drag out --------------------------------------------------------------------------

QPixmap MEViewWidget::createDragIcon(const QStringList& paths, unsigned int typeBits) const
{
    const QSize size = MEBaseGraphicsItem::ThumbnailSize;
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    METhumbnailManager* cache = METhumbnailManager::acquireInst();
    QList<QImage> pictures;
    // One default picture is added per kind present, however many files of it are dragged. Files
    // with only OtherBit contribute none, and the badge is then drawn alone.
    for (unsigned int bit : {MEFileKinds::DriveBit, MEFileKinds::FolderBit, MEFileKinds::ImageBit, MEFileKinds::VideoBit}) {
        if (typeBits & bit)
            pictures.append(cache->getDefaultThumbnail(bit));
    }
    const int n = pictures.size();
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QRect stack(QPoint(0, 0), QSize(size.width() - 2 * n, size.height() - 2 * n));
    stack.moveCenter(pixmap.rect().center() + QPoint(-2 * n, 2 * n));
    for (const QImage& picture : std::as_const(pictures)) {
        const QImage scaled = picture.scaled(stack.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        // Keeping the aspect ratio can leave the picture narrower or lower than the stack area, so
        // it is centred there.
        QRect target(QPoint(0, 0), scaled.size());
        target.moveCenter(stack.center());
        painter.drawImage(target, scaled);
        stack.moveCenter(stack.center() + QPoint(-2, 2));
    }
    const int diameter = qMin(size.width(), size.height()) / 3;
    QRect badge(0, 0, diameter, diameter);
    badge.moveCenter(pixmap.rect().center());
    painter.setPen(Qt::white);
    painter.setBrush(Qt::blue);
    painter.drawEllipse(badge);
    // The badge counts the dragged paths, not the kinds. It is drawn last so that the pictures do
    // not cover it.
    painter.drawText(pixmap.rect(), Qt::AlignCenter, QString::number(paths.size()));
    return pixmap;
}

void MEViewWidget::execDragAction()
{
    m_ownDrag = true;
    unsigned int typeBits = 0;
    const QStringList paths = getSelectedFiles(typeBits);
    if (paths.isEmpty())
        return;
    // The drag and the clipboard each take ownership of their QMimeData, so one object cannot
    // serve both.
    auto* data = new QMimeData;
    data->setUrls(fileUrls(paths));
    auto* clipboard = new QMimeData;
    clipboard->setUrls(fileUrls(paths));
    QApplication::clipboard()->setMimeData(clipboard, QClipboard::Clipboard);
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->setPixmap(createDragIcon(paths, typeBits));
    drag->setHotSpot(QPoint(10, 10));
    // exec() returns when the drag has ended. Its result is not used: for a drop on this canvas,
    // dropEvent itself asks for the move.
    drag->exec(Qt::CopyAction | Qt::MoveAction);
}

// --- drops ---------------------------------------------------------------------------------

namespace {
// Local paths of the URLs; the rest are listed in `skipped`.
QStringList localPaths(const QMimeData* data, QStringList* skipped)
{
    QStringList paths;
    // skipped may be null, as in dragEnterEvent, where only the local paths matter.
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile())
            paths.append(url.toLocalFile());
        else if (skipped)
            skipped->append(url.toDisplayString());
    }
    return paths;
}
}

void MEViewWidget::dragEnterEvent(QDragEnterEvent* event)
{
    if (!event->mimeData()->hasUrls())
        return;
    // Drives and files of other kinds refuse the whole drag; URLs that are not
    // local files are skipped at the drop, with a word.
    const QStringList paths = localPaths(event->mimeData(), nullptr);
    // A drag that holds nothing but web links is refused here, while one that mixes them with
    // local files goes on to the check of kinds.
    if (paths.isEmpty())
        return;
    for (const QString& path : paths) {
        const unsigned int bit = MEBaseGraphicsItem::getFileType(path);
        if (bit == MEFileKinds::DriveBit || bit == MEFileKinds::OtherBit)
            return;
    }
    event->acceptProposedAction();
    // From here on paintEvent frames a folder or drive under the pointer.
    m_drag = true;
    update();
}

void MEViewWidget::dragMoveEvent(QDragMoveEvent* event)
{
    // The step grows towards the edge. In a canvas 500 pixels high, y = 10 asks for 10 - 37 = -27
    // and y = 490 for 490 - 463 = 27; between 37 and 463 nothing scrolls.
    const int y = event->position().toPoint().y();
    const int h = height();
    if (y >= 0 && y <= ScrollZone)
        emit changeSliderOffSetRequest(Qt::Vertical, y - ScrollZone);
    else if (y >= h - ScrollZone && y <= h)
        emit changeSliderOffSetRequest(Qt::Vertical, y - (h - ScrollZone));
    event->acceptProposedAction();
    update();
}

void MEViewWidget::dropEvent(QDropEvent* event)
{
    m_drag = false;
    if (!event->mimeData()->hasUrls()) {
        update();
        return;
    }
    QStringList skipped;
    const QStringList paths = localPaths(event->mimeData(), &skipped);
    const int index = hitTest(event->position().toPoint());
    auto* cell = qobject_cast<MEBaseGraphicsItem*>(itemAt(index));
    const bool onFolder = cell && (cell->getFileType() == MEFileKinds::Folder || cell->getFileType() == MEFileKinds::Drive);
    QString target;
    const bool move = m_ownDrag;
    // A drag from this canvas needs a folder or drive under it, otherwise the target stays empty
    // and the drop ends below. A drag from elsewhere can also land on a file, which means that
    // file's folder, or beside the cells, which means the current folder.
    if (m_ownDrag) {
        if (onFolder)
            target = cell->getFilePath();
    } else if (onFolder) {
        target = cell->getFilePath();
    } else if (cell) {
        target = QFileInfo(cell->getFilePath()).absolutePath();
    } else {
        target = MEFileManager::acquireInst()->getCurrentFolderPath();
    }
    // This also catches a folder that has disappeared since it was listed.
    if (target.isEmpty() || !QFileInfo(target).isDir()) {
        update();
        return;
    }
    const QDir targetDir(target);
    // Both sides of the comparisons below are absolute paths, so a relative target still matches.
    const QString targetAbsolute = QFileInfo(target).absoluteFilePath();
    QList<QPair<QString, QString>> pairs;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        // Reading is all a copy needs; a folder never goes onto itself.
        if (!info.exists() || !info.isReadable() || info.absoluteFilePath() == targetAbsolute) {
            skipped.append(info.fileName());
            continue;
        }
        // Already in the target folder: a move there changes nothing.
        if (move && info.absolutePath() == targetAbsolute)
            continue;
        // Dropping "/a/x.jpg" on "/b" gives the pair "/a/x.jpg" and "/b/x.jpg".
        pairs.append({path, targetDir.absoluteFilePath(info.fileName())});
    }
    if (!skipped.isEmpty()) {
        QStringList lines{tr("These items were not taken:")};
        lines += skipped.mid(0, ListedSkips);
        if (skipped.size() > ListedSkips)
            lines.append(tr("... and %n more", nullptr, int(skipped.size() - ListedSkips)));
        MECustomMessage message;
        message.text = lines.join(QLatin1Char('\n'));
        MEPopupMessageCenter::acquireInst()->showMessageBox(MEPopupMessageCenter::AccessDenied, message);
    }
    // Skipped items do not stop the rest: the remaining pairs are still handed over in one call,
    // after the message.
    if (!pairs.isEmpty()) {
        if (move)
            MEFileManager::acquireInst()->moveFiles(pairs);
        else
            MEFileManager::acquireInst()->copyFiles(pairs);
        event->acceptProposedAction();
    }
    update();
}

void MEViewWidget::paintEvent(QPaintEvent* event)
{
    MEBaseViewWidget::paintEvent(event);
    if (!m_drag)
        return;
    // A paint event carries no pointer position, so it is taken from the cursor. dragMoveEvent
    // requests a repaint on each move, which lets the frame follow.
    const int index = hitTest(mapFromGlobal(QCursor::pos()));
    auto* cell = qobject_cast<MEBaseGraphicsItem*>(itemAt(index));
    if (!cell || (cell->getFileType() != MEFileKinds::Folder && cell->getFileType() != MEFileKinds::Drive))
        return;
    QPainter painter(this);
    painter.save();
    QPen pen(Qt::white);
    pen.setWidth(3);
    painter.setPen(pen);
    painter.drawRect(itemGeometry(index));
    painter.restore();
}

// --- rename in the grid -------------------------------------------------------------------

int MEViewWidget::modifyItem(UQGraphicsItem* oldItem, UQGraphicsItem* newItem)
{
    if (!oldItem || !newItem)
        return -1;
    // A result of 1 means that no cell equals oldItem. After an in-place rename from a.jpg to
    // b.jpg the cell already answers to b.jpg, so a later report of the same rename finds nothing
    // under a.jpg and the search goes on with newItem.
    const int replaced = MEBaseViewWidget::modifyItem(oldItem, newItem);
    if (replaced != 1)
        return replaced;
    // The cell already carries the new path (after an in-place rename).
    MEBaseGraphicsItem* cell = nullptr;
    {
        QMutexLocker locker(&m_itemLock);
        cell = qobject_cast<MEBaseGraphicsItem*>(findTwinLocked(newItem));
    }
    // newItem is not released on this path; a result other than 0 leaves that to the caller, as
    // renameFiles does.
    if (!cell)
        return 1;
    cell->updateInfo();
    update();
    // The existing cell stays in the grid and newItem is not needed. Since 0 tells the caller that
    // newItem has been taken care of, it has to be released here.
    newItem->release();
    return 0;
}
