#pragma once
// The upload window's file list: one UploadItem per file of the task.
// Positions are places in the list, from 0; every position is checked.

#include "RowListView.h"

class QPixmap;
class UploadItem;

class UploadMainView : public RowListView
{
    Q_OBJECT
public:
    explicit UploadMainView(QWidget* parent = nullptr);

    void addItem(const QPixmap* thumbnail, const QString& nameText, const QString& sizeInKB, const QString& date,
                 const QString& title, const QString& keyword, const QString& description, const QString& filePath);
    void removeItem() {}
    void clearAll();
    void updateString() {}
    void setSNType(int site);
    void updateField(int position, const QString& title, const QString& keyword, const QString& description,
                     const QString& permission);
    // The row's contents (see UploadItem::getItemContent); reading a row
    // locks its delete button. False for a position without a row.
    bool getItemContent(int position, QString& out1, QString& out2, QString& out3, QString& out4, QString& out5,
                        QString& out6, QString& out7);
    UploadItem* item(int position) const;

public slots:
    void triDeleteItem(UploadItem* row);
    void triMouseClickItem(UploadItem* row, QString title, QString keyword, QString description, QString permission);

signals:
    void onDeleteUploadItem(int position);
    void onMouseClickItem(int position, QString title, QString keyword, QString description, QString permission);
};
