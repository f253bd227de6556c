#pragma once
// The upload window and the hub of the upload: it takes a task (site and
// files), checks the site's account, shows the files with their fields,
// starts the upload or schedules it, and keeps the accounts, the queue file
// and the upload manager. Its operations are spread over
// UploadMainWidget.cpp (window, task, fields, files, language),
// UploadMainWidgetAccounts.cpp (accounts and their files),
// UploadMainWidgetValidation.cpp (validation and authorisation) and
// UploadMainWidgetStart.cpp (folder check, records, schedule, folders).

#include "ItemInfo.h"
#include "SocialNetworkAccount.h"
#include "UploadIntf.h"
#include "UploadSupport.h"

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>

#include "ui_UploadMainWidget.h"

#include <memory>

class KiruMediaProcessorIntf;
class MediaLibraryIntf;
class NetworkErrorDlg;
class QFile;
class ScheduleWidget;
class SocialNetwork;
class SocialNetworkManager;
class UploadManager;
class UploadQueueStore;
class VelorDataManager;

class UploadMainWidget : public QMainWindow, public Ui::UploadMainWidget
{
    Q_OBJECT
public:
    static constexpr int PauseBeforeFileMs = 1000;
    static constexpr qint64 LongVideoMs = 900000;

    explicit UploadMainWidget(QWidget* parent = nullptr);
    ~UploadMainWidget() override;

    // --- task and window ---------------------------------------------------
    int setSocialNetwork(int site, QList<QString> files);
    void showManager();
    bool isUploadingProcess() const;
    static int checkType(const QString& file) { return UploadFileKind::checkType(file); }
    UploadManager* manager() const { return m_manager.get(); }
    ScheduleWidget* scheduleWidget() const { return m_schedule.get(); }
    NetworkErrorDlg* networkErrorDialog() const { return m_networkErrorDlg.get(); }
    int currentSite() const { return m_currentSite; }
    const QList<QString>& taskFiles() const { return m_taskFiles; }
    QStringList heldFiles() const;
    int selectedRow() const { return m_selectedRow; }
    const QList<ItemInfo>& queueRecords() const { return m_records; }
    QString remoteFolder() const { return m_remoteFolder; }

    // --- accounts ----------------------------------------------------------
    int getCurrentAccount(int site, QString& userName, QString& password, QString& path, QString& server);
    int setCurrentAccount(int site, QString userName, QString password, QString server);
    int setCurrentUploadPath(int site, QString, QString, QString path);
    void removeAccAndToken(int site);
    static QByteArray generateKey();
    SocialNetworkAccount siteAccount(int site) const;
    QString sitePath(int site) const;
    // Whether passwords can be remembered on this computer (a keyring).
    bool canRememberPasswords() const;

    // --- validation --------------------------------------------------------
    int verifyAccount(int site, QString userName, QString password, QString server);
    void startFacebookValidate();
    void startGoogleDriveValidate();
    void startDropboxValidate();
    void showWaitForValidate();

    // --- folders -----------------------------------------------------------
    int openDialogForBrowsingPath(int site, QString first, QString second, QString third);

public slots:
    void setUiShowup();
    void updateEditField();
    void doSetCurrentModifyItem(int index, QString title, QString keywords, QString description, QString permission);
    void doDeleteUploadItem(int index);
    void fileClose(QString path);
    void dataManagerReady();
    void updateString();
    void showSchedule();
    // validation
    void validateOver(QString siteName, bool ok, int code);
    void validateMEOver(QString siteName, bool ok, int code);
    void startToValidateDropbox();
    void validateDropboxOver(QString siteName, bool ok, int code);
    void loginOver(QString siteName, SocialNetworkAccount account, bool staySignedIn);
    void snHttpTokenAccountChanged(UploadIntf::SOCIALSITE site, QString account);
    void doSetDefaultPath(QString siteName, QString path);
    // starting
    void checkFolderExist();
    void startUpload();
    void saveScheduleToFile(QString time);
    void showExplorer();
    void setRemotePath(QString site, QString path);

signals:
    void validateDone(UploadIntf::SOCIALSITE site, bool ok, int code);
    void setDefaultPath(UploadIntf::SOCIALSITE site, QString path);
    void notifyNewUploadEvent();
    void httpTokenAccountChanged(UploadIntf::SOCIALSITE site, QString account);

protected:
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // accounts
    void loadAccountsFile();
    void saveToAccountsFile();
    // The account paths file alone (names and folders, no secret).
    void saveAccountPaths();
    void setCurrentSNandAccount(int site, QString userName, QString password, QString server);
    QList<SocialNetworkAccount> accountsForManager() const;
    SocialNetwork* network(int site) const;
    void showAccountName(const QString& name);
    // validation
    void dropboxPermissionFlow();
    void showNetworkFailure(int code);
    // queue file
    void loadFile();
    void syncWithFile(bool atShutdown);
    // starting
    void folderCheckFailed(int code);
    void makeRecordsStep();
    ItemInfo recordForRow(int row, bool* ok);
    void enableTaskButtons(bool enabled);
    void holdFile(const QString& path);
    void appendRecord(const ItemInfo& record, bool start);
    // The task's uploads on the window's progress bar: their mean percent;
    // the window goes once all of them have ended.
    void showTaskProgress();
    void taskRecordsChanged();

    int m_currentSite = 0;
    SocialNetworkManager* m_snManager = nullptr;
    SocialNetwork* m_currentNetwork = nullptr;
    SocialNetworkAccount m_currentAccount;
    QList<QString> m_taskFiles;
    QList<QFile*> m_heldFiles;
    std::unique_ptr<ScheduleWidget> m_schedule;
    int m_selectedRow = 0;
    QString m_remoteFolder;
    std::unique_ptr<UploadManager> m_manager;
    std::unique_ptr<UploadQueueStore> m_queueStore;
    std::unique_ptr<NetworkErrorDlg> m_networkErrorDlg;
    QList<ItemInfo> m_records;
    UploadSupport::TitleBarDrag m_drag;
    SocialNetworkAccount m_siteAccounts[7];
    // Server and user name of each site's last login (no password).
    SocialNetworkAccount m_loginHints[7];
    QString m_sitePaths[7];
    MediaLibraryIntf* m_mediaLibrary = nullptr;
    KiruMediaProcessorIntf* m_processor = nullptr;
    bool m_skipNextEdit = true;
    std::unique_ptr<VelorDataManager> m_broker;
    // The upload in the making: one file per timer step.
    QTimer m_stepTimer;
    int m_nextRow = -1;
    bool m_taskQueued = false;
    // The records this task started, and the percent each has reached.
    QHash<int, int> m_taskProgress;
    bool m_allRecordsMade = false;
};
