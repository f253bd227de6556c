#pragma once
// The cloud page of the storage dialog: the whole backups in the folder
// "KiruClass" of Dropbox or Google Drive, a new backup of the active
// classes there, a restore of the chosen backup (replacing everything) and
// its removal. Every call blocks inside the class-database service while
// the transfer runs; the busy indicator is application-modal meanwhile, so
// nothing re-enters the package code.

#include "StoragePage.h"
#include "ui_CloudStorageSetting.h"

#include <QList>
#include <QPair>
#include <QTimer>

class QButtonGroup;

class CloudStorageSetting : public StoragePage, public Ui::CloudStorageSetting
{
    Q_OBJECT
public:
    enum CLOUDSTORAGETYPE { Dropbox = 0, GoogleDrive = 1 };

    explicit CloudStorageSetting(QWidget* parent);
    ~CloudStorageSetting() override;

    // Chooses the service and lists its backups.
    void setStorageType(CLOUDSTORAGETYPE type);
    CLOUDSTORAGETYPE storageType() const { return m_type; }
    void updateString();

    // (remote path, remote id) of each row, in row order.
    const QList<QPair<QString, QString>>& packages() const { return m_packages; }
    QTimer* refreshTimer() { return &m_refresh; }
    // The file name the next backup gets, from the local time.
    static QString backupName(const QDateTime& now);

public slots:
    void btnBackupClicked();
    void btnRestoreClicked();
    void btnDeleteClicked();
    void checkBoxClicked(int row, int column);
    void tableColumnSelect(int id);
    void updateItem();

private:
    void resetTable();
    void fillTable();
    int checkedRow() const;

    CLOUDSTORAGETYPE m_type = Dropbox;
    QList<QPair<QString, QString>> m_packages;
    QButtonGroup* m_group;
    QTimer m_refresh;
};
