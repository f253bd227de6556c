/*
 * Shows one file as a row and keeps its full texts in members, while the labels hold only
 * shortened copies. Clicks and deletions go out as signals carrying the row pointer, and the list
 * that holds the row turns them into positions.
 */
#include "UploadItem.h"

#include "UploadSupport.h"

#include <QMouseEvent>

UploadItem::UploadItem(QWidget* parent) : QWidget(parent)
{
    setupUi(this);
    setAttribute(Qt::WA_StyledBackground);
    // What the user typed is shown as typed, never as markup.
    for (QLabel* label : {filename, filesize, filedate, title, keyword, description})
        label->setTextFormat(Qt::PlainText);
    connect(btnDelete, &QPushButton::clicked, this, &UploadItem::clickDelete);
    UploadSupport::nameControls(this);
}

void UploadItem::showTexts()
{
    auto cut = [](QLabel* label, const QString& text) {
        // One line: line breaks would spill out of the row.
        QString line = text;
        line.replace(QLatin1Char('\n'), QLatin1Char(' '));
        // Cut to the label's width at this moment. The members keep the whole text, so
        // getItemContent() never returns a shortened one.
        label->setText(label->fontMetrics().elidedText(line, Qt::ElideRight, label->width()));
    };
    cut(title, m_title);
    cut(keyword, m_keyword);
    cut(description, m_description);
}

void UploadItem::setItemData(const QString& t, const QString& k, const QString& d, const QString& filePath)
{
    m_title = t;
    m_keyword = k;
    m_description = d;
    m_filePath = filePath;
    showTexts();
}

void UploadItem::updateField(const QString& t, const QString& k, const QString& d, const QString& permission)
{
    m_title = t;
    m_keyword = k;
    m_description = d;
    m_permission = permission;
    showTexts();
}

void UploadItem::getItemContent(QString& filePath, QString& empty1, QString& t, QString& author, QString& k,
                                QString& d, QString& permission) const
{
    filePath = m_filePath;
    empty1.clear();
    t = m_title;
    author.clear();
    k = m_keyword;
    d = m_description;
    permission = m_permission;
}

void UploadItem::clickDelete()
{
    // The list answers by taking the row out, so nothing here may touch the row after the signal.
    emit eDeleteItem(this);
}

void UploadItem::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The signal goes first because UploadMainView answers it by giving every row the normal
    // border; set earlier, the red border would be wiped at once.
    emit eMouseClickItem(this, m_title, m_keyword, m_description, m_permission);
    border->setStyleSheet(QStringLiteral("#border {\nborder: 1px solid rgb(180,56,56);\n}"));
}
