#pragma once
// The upload manager window: one tab per site, one row per queued record. It
// owns the queue while the program runs: makes each record's row, starts
// uploads, writes the rows' results into the records, clears records, starts
// scheduled records when due and feeds the segments of split videos to their
// records (UploadManagerSchedule.cpp).

#include "ItemInfo.h"
#include "SocialNetworkAccount.h"
#include "UploadSupport.h"

#include <QMainWindow>
#include <QSet>
#include <QTimer>

#include "ui_UploadManager.h"

class KiruMediaProcessorIntf;
class MediaLibraryIntf;
class SocialNetwork;
class SocialNetworkManager;

class UploadManager : public QMainWindow, public Ui::UploadManager
{
    Q_OBJECT
public:
    // The schedule check's period and the wait before each due record.
    static constexpr int ScheduleCheckMs = 60000;
    static constexpr int DueRecordWaitMs = 2000;
    // Segment length of long YouTube videos.
    static constexpr int SegmentSeconds = 900;

    explicit UploadManager(QWidget* parent = nullptr);
    ~UploadManager() override;

    void addItemInfo(const ItemInfo& record);
    void setItemInfos(const QList<ItemInfo>& records);
    void getLatestItemInfo(QList<ItemInfo>& out) const { out = m_records; }
    const QList<ItemInfo>& records() const { return m_records; }
    void startUpload(int index);
    bool isUploadingProcess() const;
    // Six accounts: YouTube, Facebook, Picasa, Dropbox, FTP, Google Drive.
    void setAccounts(const QList<SocialNetworkAccount>& accounts);
    void setTempAccount(int site, const SocialNetworkAccount& account);
    SocialNetworkAccount account(int site) const;
    void updateString();
    static int checkType(const QString& path) { return UploadFileKind::checkType(path); }
    int selectedIndex() const { return m_selected; }
    // The view of a site name; null for names outside the six.
    UploadManageView* viewOf(const QString& siteName) const;
    // Deletes the segment file of a record when it lies in the media
    // processor's own folder (program end).
    static void deleteSegmentFile(const QString& subPath);

public slots:
    void doSaveUploadResultToFile(int index, QString status, QString link);
    void doClickIndex(int index);
    void doGoogledriveClear() { clearSelected(googledriveMgrView); }
    void doDropboxClear() { clearSelected(dropboxMgrView); }
    void doYoutubeClear() { clearSelected(youtubeMgrView); }
    void doFacebookClear() { clearSelected(facebookMgrView); }
    void doPicasaClear() { clearSelected(picasaMgrView); }
    void doFtpClear() { clearSelected(ftpMgrView); }
    void doGoogledriveClearAll() { clearAll(googledriveMgrView); }
    void doDropboxClearAll() { clearAll(dropboxMgrView); }
    void doYoutubeClearAll() { clearAll(youtubeMgrView); }
    void doFacebookClearAll() { clearAll(facebookMgrView); }
    void doPicasaClearAll() { clearAll(picasaMgrView); }
    void doFtpClearAll() { clearAll(ftpMgrView); }
    // Schedule and split (UploadManagerSchedule.cpp).
    void checkSchedule();
    void subVideoCreate(QString source, QString segmentFile);
    void processingSegmentProgress(QString source, int segment, unsigned percent);
    void errorInSplitVideo(QString source, int code);
    void doCancelSplit();
    void doIndexClear(int index);

signals:
    // A row reported "Succeeded", "Uploading" or "Failed" while the window
    // was hidden.
    void newUploadEvent();
    // The upload of the record with this file has ended.
    void fileClose(QString path);
    // The records changed: the queue file is due for a write.
    void recordsChanged();
    // A record was added, or its state or upload session changed: the queue
    // file is written at once, so the record is on disk before its transfer
    // sends a byte (a program killed then finds it at its next start).
    void recordsMustBeKept();
    // The upload of the record at `index` moved (0 to 100).
    void uploadProgress(int index, int percent);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct SiteRow
    {
        const char* siteName;
        int siteNumber;
        int accountSlot; // position in setAccounts
    };
    static const SiteRow* siteRowOf(const QString& siteName);

    void addItemToView(const ItemInfo& record, int index);
    void updateItemUIStatus(int index, const QString& status, const QString& link);
    void setAllOriginalBorder(int keep);
    void clearSelected(UploadManageView* view);
    void clearAll(UploadManageView* view);
    void clearRecord(int index);
    void connectViews();
    // Schedule pass: records found due wait their turn here.
    void runNextDue();
    void startDue(int index);
    void failSegmentsWithoutFile(const QString& source);

    SocialNetworkManager* m_snManager = nullptr;
    SocialNetwork* m_lastNetwork = nullptr;
    QList<ItemInfo> m_records;
    QTimer m_scheduleTimer;
    QTimer m_dueWait;
    QList<int> m_dueQueue;
    QSet<int> m_startedByCheck;
    QSet<QString> m_splitRequested;
    int m_selected = -1;
    UploadSupport::TitleBarDrag m_drag;
    SocialNetworkAccount m_accounts[7];
    MediaLibraryIntf* m_mediaLibrary = nullptr;
    KiruMediaProcessorIntf* m_processor = nullptr;
};
