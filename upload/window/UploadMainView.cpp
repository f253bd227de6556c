/*
 * Builds a list of file rows and translates between row pointers and positions. Rows report clicks
 * and deletions with their own pointer, and the slots here look up the position and pass it on.
 * Calls from outside come in with a position, which item() checks.
 */
#include "UploadMainView.h"

#include "UploadItem.h"
#include "UploadResources.h"

namespace {
const QString NormalBorder = QStringLiteral("#border {\nborder: 1px solid rgb(56,56,56);\n}");
}

UploadMainView::UploadMainView(QWidget* parent) : RowListView(5, 5, parent)
{
    ensureUploadResources();
    setStyleSheet(QStringLiteral("UploadMainView { background-color: white; }"));
}

UploadItem* UploadMainView::item(int position) const
{
    if (position < 0 || position >= rowCount())
        return nullptr;
    // The cast holds because addItem() fills this list and appends nothing but UploadItem rows.
    return static_cast<UploadItem*>(rows().at(position));
}

void UploadMainView::addItem(const QPixmap* thumbnail, const QString& nameText, const QString& sizeInKB,
                             const QString& date, const QString& title, const QString& keyword,
                             const QString& description, const QString& filePath)
{
    auto* row = new UploadItem(this);
    row->filename->setText(nameText);
    row->filesize->setText(sizeInKB + QStringLiteral(" KB"));
    row->filedate->setText(date);
    row->setItemData(title, keyword, description, filePath);
    // A missing or null pixmap leaves the icon label as the form set it up.
    if (thumbnail && !thumbnail->isNull())
        row->icon->setPixmap(*thumbnail);
    connect(row, &UploadItem::eDeleteItem, this, &UploadMainView::triDeleteItem);
    connect(row, &UploadItem::eMouseClickItem, this, &UploadMainView::triMouseClickItem);
    appendRow(row);
}

void UploadMainView::clearAll()
{
    clearRows();
}

void UploadMainView::setSNType(int site)
{
    bool titleRow, keywordRow, descriptionRow;
    switch (site) {
    case 0: titleRow = keywordRow = descriptionRow = true; break;
    case 1: titleRow = keywordRow = false; descriptionRow = true; break;
    case 3: titleRow = true; keywordRow = descriptionRow = false; break;
    case 2:
    case 5:
    case 6: titleRow = keywordRow = descriptionRow = false; break;
    default: return;
    }
    // Only the rows present now are changed, so this has to run after the addItem() calls. A
    // number outside the switch, such as 4, has already returned with the rows untouched.
    for (QWidget* w : rows()) {
        auto* row = static_cast<UploadItem*>(w);
        row->titleLabel->setVisible(titleRow);
        row->title->setVisible(titleRow);
        row->keywordLabel->setVisible(keywordRow);
        row->keyword->setVisible(keywordRow);
        row->descriptionLabel->setVisible(descriptionRow);
        row->description->setVisible(descriptionRow);
    }
}

void UploadMainView::updateField(int position, const QString& title, const QString& keyword,
                                 const QString& description, const QString& permission)
{
    if (UploadItem* row = item(position))
        row->updateField(title, keyword, description, permission);
}

bool UploadMainView::getItemContent(int position, QString& out1, QString& out2, QString& out3, QString& out4,
                                    QString& out5, QString& out6, QString& out7)
{
    UploadItem* row = item(position);
    // On false the seven outputs keep what the caller had in them.
    if (!row)
        return false;
    row->getItemContent(out1, out2, out3, out4, out5, out6, out7);
    row->btnDelete->setEnabled(false);
    return true;
}

void UploadMainView::triDeleteItem(UploadItem* row)
{
    const int position = int(rows().indexOf(row));
    // The position is found and emitted before the row leaves: UploadMainWidget uses it to drop
    // the same entry from its file list, and after takeRow() it would no longer name this row.
    emit onDeleteUploadItem(position);
    takeRow(row);
}

void UploadMainView::triMouseClickItem(UploadItem* row, QString title, QString keyword, QString description,
                                       QString permission)
{
    // Clears the former selection; the clicked row colors its own border once this signal has been
    // handled.
    for (QWidget* w : rows())
        static_cast<UploadItem*>(w)->border->setStyleSheet(NormalBorder);
    emit onMouseClickItem(int(rows().indexOf(row)), title, keyword, description, permission);
}
