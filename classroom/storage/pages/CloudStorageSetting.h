#pragma once
// The cloud page of the storage dialog: the whole backups in the folder
// "KiruClass" of Dropbox or Google Drive, a new backup of the active
// classes there, a restore of the chosen backup (replacing everything) and
// its removal. Every call blocks inside the class-database service while
// the transfer runs; the busy indicator is application-modal meanwhile, so
// nothing re-enters the package code.

#include "ui_CloudStorageSetting.h"

#include <QDialog>
#include <QList>
#include <QPair>
#include <QTimer>

class KiruVisionClassDBManagerIntf;
class PackageProgressView;
class QButtonGroup;

class CloudStorageSetting : public QDialog, public Ui::CloudStorageSetting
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
    PackageProgressView* busyDialog() const { return m_busy; }
    QTimer* refreshTimer() { return &m_refresh; }
    // The file name the next backup gets, from the local time.
    static QString backupName(const QDateTime& now);

signals:
    void back();
    void classManagementRefresh();

public slots:
    void showDialog();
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
    void plainMessage(const QString& text);

    KiruVisionClassDBManagerIntf* m_service;
    CLOUDSTORAGETYPE m_type = Dropbox;
    QList<QPair<QString, QString>> m_packages;
    QButtonGroup* m_group;
    PackageProgressView* m_busy;
    QTimer m_refresh;
};
