/*
 * Shows uploads as rows and addresses them by an index the caller supplies, not by their position
 * in the list. Calls from outside go through itemsOf to the matching rows, which do the actual
 * work. In the other direction, addItem connects the signals of each row, and the view passes them
 * on with the row's index in place of its pointer. Placing, scrolling and deleting the rows is
 * left to RowListView.
 */
#include "UploadManageView.h"

#include "ItemInfo.h"
#include "SocialNetwork.h"
#include "UploadManagerItem.h"

namespace {
const QString NormalBorder = QStringLiteral("#border {\nborder: 1px solid rgb(56,56,56);\n}");
}

UploadManageView::UploadManageView(QWidget* parent) : RowListView(0, 0, parent) {}

QList<UploadManagerItem*> UploadManageView::items() const
{
    QList<UploadManagerItem*> out;
    // The cast is unchecked. It holds because addItem appends nothing but UploadManagerItem rows;
    // a row of another type would break every method that uses items().
    for (QWidget* row : rows())
        out.append(static_cast<UploadManagerItem*>(row));
    return out;
}

// Nothing keeps an index unique, so the callers act on each match, and an unknown index gives an
// empty list and no effect. The list is a copy, which lets removeItem take rows out while it
// loops.
QList<UploadManagerItem*> UploadManageView::itemsOf(int index) const
{
    QList<UploadManagerItem*> out;
    for (UploadManagerItem* row : items()) {
        if (row->getIndex() == index)
            out.append(row);
    }
    return out;
}

// Compares with the UploadStatus texts, so the caller has to pass exactly those. The -1 for any
// other text tells addItem and updateItem to leave the row's status alone.
int UploadManageView::statusOf(const QString& text)
{
    if (text == UploadStatus::Uploading)
        return UploadManagerItem::Uploading;
    if (text == UploadStatus::Queuing)
        return UploadManagerItem::Queuing;
    if (text == UploadStatus::Succeeded)
        return UploadManagerItem::Succeeded;
    if (text == UploadStatus::Failed)
        return UploadManagerItem::Failed;
    if (text == UploadStatus::Canceled)
        return UploadManagerItem::Canceled;
    if (text == UploadStatus::Spliting)
        return UploadManagerItem::Spliting;
    return -1;
}

void UploadManageView::addItem(const QPixmap* thumbnail, const QString& nameText, const QString&,
                               const QString& filePath, const QString& author, const QString& description,
                               const QString& link, const QString& keyword, const QString& remotePath,
                               const QString& title, const QString& permission, const QString& status, int index,
                               SocialNetwork* network, const SocialNetworkAccount& account,
                               const QString& uploadTime, int section)
{
    auto* row = new UploadManagerItem(this);
    // Shortened to the label's present width, for display. The title is likewise shortened in its
    // label, while setItemInfo receives it in full.
    row->fileName->setText(row->fileName->fontMetrics().elidedText(nameText, Qt::ElideRight, row->fileName->width()));
    row->createDate->setText(uploadTime);
    row->statusText->setText(status);
    row->setIndex(index);
    row->setCurrentSN(network);
    row->setAccount(account);
    row->setItemInfo(title, keyword, description, permission, filePath, remotePath, author, link, section, uploadTime);
    // A null network is allowed and gives an empty name, which hides the title fields like any
    // site other than the two below.
    const QString site = network ? network->getName() : QString();
    if (site == QLatin1String("YouTube") || site == QLatin1String("Picasa")) {
        row->labelTitle->show();
        row->titleText->show();
        row->labelTitle->raise();
        row->titleText->raise();
        row->titleText->setText(row->titleText->fontMetrics().elidedText(title, Qt::ElideRight,
                                                                         row->titleText->width()));
    } else {
        row->labelTitle->hide();
        row->titleText->hide();
    }
    // The text was already put on the row above, so an unknown status still shows its wording
    // although setStatus is not called.
    const int mapped = statusOf(status);
    if (mapped >= 0)
        row->setStatus(mapped);
    if (thumbnail && !thumbnail->isNull())
        row->icon->setPixmap(*thumbnail);
    connect(row, &UploadManagerItem::setClickIndex, this, &UploadManageView::onClickIndex);
    connect(row, &UploadManagerItem::saveUploadResultToFile, this, &UploadManageView::triSaveUploadResultToFile);
    connect(row, &UploadManagerItem::cancelSplit, this, &UploadManageView::cancelSplit);
    // The row passes itself, and the index is read when the signal arrives, so a later setIndex is
    // taken into account.
    connect(row, &UploadManagerItem::resumeSessionChanged, this,
            [this](UploadManagerItem* r, const QString& session) { emit onResumeSessionChanged(r->getIndex(), session); });
    connect(row, &UploadManagerItem::progressChanged, this,
            [this](UploadManagerItem* r, int percent) { emit onProgress(r->getIndex(), percent); });
    // Comes last, so the row is filled and connected before it is shown and placed.
    appendRow(row);
}

void UploadManageView::setResumeSession(int index, const QString& session)
{
    for (UploadManagerItem* row : itemsOf(index))
        row->setResumeSession(session);
}

void UploadManageView::removeItem(int index)
{
    for (UploadManagerItem* row : itemsOf(index)) {
        // Stopped while it is still in the list. takeRow then hides it and leaves the deletion to
        // the event loop, so the pointer stays valid for the rest of this pass.
        row->stopUpload();
        takeRow(row);
    }
}

void UploadManageView::clearAll()
{
    // All uploads are stopped before the first row goes, so that clearRows discards rows already
    // told to stop.
    for (UploadManagerItem* row : items())
        row->stopUpload();
    clearRows();
}

void UploadManageView::updateString()
{
    for (UploadManagerItem* row : items())
        row->updateString();
}

void UploadManageView::setStatus(int index, int status)
{
    for (UploadManagerItem* row : itemsOf(index))
        row->setStatus(status);
}

void UploadManageView::setProgress(int index, int value)
{
    for (UploadManagerItem* row : itemsOf(index))
        row->setProgress(value);
}

void UploadManageView::startUpload(int index)
{
    for (UploadManagerItem* row : itemsOf(index))
        row->startUpload();
}

void UploadManageView::startSubVideoUpload(int index, const QString& segmentFile)
{
    for (UploadManagerItem* row : itemsOf(index)) {
        // The segment has to be set first, as startUpload takes no path. Called for each segment
        // in turn, this reuses the same row.
        row->setSubPath(segmentFile);
        row->startUpload();
    }
}

void UploadManageView::updateItem(int index, const QString& status, const QString& link)
{
    for (UploadManagerItem* row : itemsOf(index)) {
        // The link is replaced even when the status text is unknown, and an empty link overwrites
        // the one before.
        row->setLink(link);
        const int mapped = statusOf(status);
        if (mapped >= 0)
            row->setStatus(mapped);
    }
}

void UploadManageView::setOriginalBorder(int index)
{
    for (UploadManagerItem* row : itemsOf(index))
        row->border->setStyleSheet(NormalBorder);
}

// Appends in row order without clearing the list first, so a caller that reuses a list gets the
// old entries too. Rows with the same index add it more than once.
void UploadManageView::getItemIndexs(QList<int>& out) const
{
    for (UploadManagerItem* row : items())
        out.append(row->getIndex());
}

// Puts the status text back in place of the progress bar, then reports the outcome; the result is
// stored by whoever receives the signal.
void UploadManageView::triSaveUploadResultToFile(UploadManagerItem* row, QString status, QString link)
{
    row->statusText->show();
    row->progressBar->hide();
    emit onSaveUploadResultToFile(row->getIndex(), status, link);
}

void UploadManageView::cancelSplit(QString filePath)
{
    // Sent once and before the rows are handled, even if no row has this path.
    emit triCancelSplit();
    // Rows of one source file share its path and differ by section. With sections 0, 1 and 2, the
    // row of section 0 is stopped unless already canceled, and the indexes of the other two are
    // reported through makeIndexClear. A negative section is left alone. The loop runs over a
    // copy, so a receiver may call removeItem meanwhile.
    for (UploadManagerItem* row : items()) {
        if (row->getFilePath() != filePath)
            continue;
        if (row->getSection() >= 1)
            emit makeIndexClear(row->getIndex());
        else if (row->getSection() == 0 && row->status() != UploadManagerItem::Canceled)
            row->stopUpload();
    }
}
