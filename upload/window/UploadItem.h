#pragma once
// One file of the upload window's list: thumbnail, name, size, date, and
// the title, keywords and description the user gives it.

#include <QWidget>

#include "ui_UploadItem.h"

class UploadItem : public QWidget, public Ui::UploadItem
{
    Q_OBJECT
public:
    explicit UploadItem(QWidget* parent = nullptr);

    void setItemData(const QString& title, const QString& keyword, const QString& description,
                     const QString& filePath);
    void updateField(const QString& title, const QString& keyword, const QString& description,
                     const QString& permission);
    // File path, "", title, "", keywords, description, permission.
    void getItemContent(QString& filePath, QString& empty1, QString& title, QString& author, QString& keyword,
                        QString& description, QString& permission) const;

public slots:
    void clickDelete();

signals:
    void eDeleteItem(UploadItem* row);
    void eMouseClickItem(UploadItem* row, QString title, QString keyword, QString description, QString permission);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void showTexts();

    QString m_title, m_keyword, m_description, m_permission, m_filePath;
};
