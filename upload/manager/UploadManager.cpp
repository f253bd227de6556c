/*
 * Keeps the upload queue as a plain list in which a record's position is its identity: rows,
 * views, signals and the selection all refer to it by that index. A record is matched by site name
 * to one of six tabs, gets a row there, and from then on changes through the reports its row sends
 * up. Each accepted report is written into the record first and then handed back to the row, so
 * record and row show the same state. Because positions must stay stable, clearing empties a
 * record but never takes it out of the list. Accounts have to be set before records are added,
 * since a row is given its account when it is made.
 */
#include "UploadManager.h"

#include "KiruMediaProcessorIntf.h"
#include "MediaLibraryIntf.h"
#include "SocialNetwork.h"
#include "SocialNetworkManager.h"
#include "UploadManageView.h"
#include "UploadManagerItem.h"
#include "UploadResources.h"
#include "UploadSites.h"

#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>

namespace {
const QSize ThumbnailSize(100, 100);
}

// The match is exact and case-sensitive, and any other name gives null, which callers test for.
// The returned pointer stays valid for the whole run because the table is static.
const UploadManager::SiteRow* UploadManager::siteRowOf(const QString& siteName)
{
    // The columns are site name, site number and position in setAccounts. The number indexes
    // m_accounts and picks the view, and it differs from the position: Picasa is site 3 but comes
    // at position 2, Dropbox is site 2 at position 3. Number 4 is not used.
    static const SiteRow Rows[] = {
        {"DropboxOAuth", 2, 3}, {"YouTube", 0, 0}, {"Facebook", 1, 1},
        {"Picasa", 3, 2},       {"Ftp", 5, 4},     {"Googledrive", 6, 5},
    };
    for (const SiteRow& row : Rows) {
        if (siteName == QLatin1String(row.siteName))
            return &row;
    }
    return nullptr;
}

UploadManager::UploadManager(QWidget* parent) : QMainWindow(parent)
{
    ensureUploadResources();
    setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    m_snManager = SocialNetworkManager::getSocialNetworkManager();
    m_snManager->configure(-1, 10);
    connectViews();

    m_scheduleTimer.setInterval(ScheduleCheckMs);
    connect(&m_scheduleTimer, &QTimer::timeout, this, &UploadManager::checkSchedule);
    m_scheduleTimer.start();
    // Single shot, so each start of this timer leads to one runNextDue call; the constructor only
    // prepares it and does not start it.
    m_dueWait.setSingleShot(true);
    m_dueWait.setInterval(DueRecordWaitMs);
    connect(&m_dueWait, &QTimer::timeout, this, &UploadManager::runNextDue);

    m_mediaLibrary = acquireMediaLibraryImpl();
    m_processor = acquireMediaPorcessorImpl();
    connect(m_processor, &KiruMediaProcessorIntf::subVideoCreated, this, &UploadManager::subVideoCreate);
    connect(m_processor, &KiruMediaProcessorIntf::processingSegmentProgress, this,
            &UploadManager::processingSegmentProgress);
    connect(m_processor, &KiruMediaProcessorIntf::error, this, &UploadManager::errorInSplitVideo);
    // Only the YouTube tab is wired to the split handling, as only its videos are cut into
    // segments.
    connect(youtubeMgrView, &UploadManageView::triCancelSplit, this, &UploadManager::doCancelSplit);
    connect(youtubeMgrView, &UploadManageView::makeIndexClear, this, &UploadManager::doIndexClear);
    UploadSupport::nameControls(this);
}

UploadManager::~UploadManager()
{
    m_scheduleTimer.stop();
    m_dueWait.stop();
    if (m_snManager)
        m_snManager->release();
    if (m_mediaLibrary)
        m_mediaLibrary->release();
    // The processor's signals are cut before it is released, so nothing it emits meanwhile can
    // reach a window that is half destroyed.
    if (m_processor) {
        disconnect(m_processor, nullptr, this, nullptr);
        m_processor->release();
    }
}

void UploadManager::connectViews()
{
    for (UploadManageView* view :
         {googledriveMgrView, dropboxMgrView, youtubeMgrView, facebookMgrView, picasaMgrView, ftpMgrView}) {
        connect(view, &UploadManageView::onSaveUploadResultToFile, this, &UploadManager::doSaveUploadResultToFile);
        connect(view, &UploadManageView::onResumeSessionChanged, this, [this](int index, const QString& session) {
            // An unchanged session is dropped here, which spares a write of the queue. An empty
            // session is a real change: a row sends it after success, and the record then forgets
            // the old one.
            if (index < 0 || index >= m_records.size() || m_records[index].resumeSession == session)
                return;
            m_records[index].resumeSession = session;
            emit recordsMustBeKept(); // a killed program goes on from here
        });
        connect(view, &UploadManageView::onClickIndex, this, &UploadManager::doClickIndex);
        connect(view, &UploadManageView::onProgress, this, &UploadManager::uploadProgress);
    }
    connect(googledriveClear, &QPushButton::clicked, this, &UploadManager::doGoogledriveClear);
    connect(dropboxClear, &QPushButton::clicked, this, &UploadManager::doDropboxClear);
    connect(youtubeClear, &QPushButton::clicked, this, &UploadManager::doYoutubeClear);
    connect(facebookClear, &QPushButton::clicked, this, &UploadManager::doFacebookClear);
    connect(picasaClear, &QPushButton::clicked, this, &UploadManager::doPicasaClear);
    connect(ftpClear, &QPushButton::clicked, this, &UploadManager::doFtpClear);
    connect(googledriveClearAll, &QPushButton::clicked, this, &UploadManager::doGoogledriveClearAll);
    connect(dropboxClearAll, &QPushButton::clicked, this, &UploadManager::doDropboxClearAll);
    connect(youtubeClearAll, &QPushButton::clicked, this, &UploadManager::doYoutubeClearAll);
    connect(facebookClearAll, &QPushButton::clicked, this, &UploadManager::doFacebookClearAll);
    connect(picasaClearAll, &QPushButton::clicked, this, &UploadManager::doPicasaClearAll);
    connect(ftpClearAll, &QPushButton::clicked, this, &UploadManager::doFtpClearAll);
    connect(btnClose, &QPushButton::clicked, this, &QWidget::close);
}

UploadManageView* UploadManager::viewOf(const QString& siteName) const
{
    const SiteRow* row = siteRowOf(siteName);
    if (!row)
        return nullptr;
    switch (row->siteNumber) {
    case 0: return youtubeMgrView;
    case 1: return facebookMgrView;
    case 2: return dropboxMgrView;
    case 3: return picasaMgrView;
    case 5: return ftpMgrView;
    // Reached only for site 6, Google Drive, because siteRowOf returns no numbers but 0, 1, 2, 3,
    // 5 and 6. A new table entry needs its own case, or its records land in this tab.
    default: return googledriveMgrView;
    }
}

// The new index is the old size: with two records queued, the third gets index 2. The row is made
// before the signal goes out, so a slot that starts the upload at once finds it.
void UploadManager::addItemInfo(const ItemInfo& record)
{
    m_records.append(record);
    addItemToView(record, int(m_records.size()) - 1);
    emit recordsMustBeKept();
}

// Row i belongs to record i. No signal is emitted, so taking over a list does not ask for a write
// of it.
void UploadManager::setItemInfos(const QList<ItemInfo>& records)
{
    m_records = records;
    for (int i = 0; i < m_records.size(); ++i)
        addItemToView(m_records[i], i);
}

void UploadManager::addItemToView(const ItemInfo& record, int index)
{
    QPixmap thumbnail;
    const int kind = checkType(record.filePath);
    if (kind == UploadFileKind::Picture) {
        thumbnail = UploadSupport::pictureThumbnail(record.filePath, ThumbnailSize);
    } else if (kind == UploadFileKind::Video && m_mediaLibrary && UploadSupport::isRegularFile(record.filePath)) {
        const QImage image = m_mediaLibrary->getVideoThumbnail(record.filePath);
        // The image is fitted into the square with its proportions kept: 1920 by 1080 becomes 100
        // by 56.
        if (!image.isNull())
            thumbnail = QPixmap::fromImage(image.scaled(ThumbnailSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    const SiteRow* site = siteRowOf(record.socialNetwork);
    if (site) {
        const UploadSites::Site* entry = UploadSites::byNumber(site->siteNumber);
        SocialNetwork* network = m_snManager->getSocialNetwork(QString::fromLatin1(entry->serviceName));
        UploadSites::apply(network, UploadSites::queueParameters(site->siteNumber));
        m_lastNetwork = network;
        const QFileInfo info(record.filePath);
        const QString created = info.exists() ? info.birthTime().date().toString(UploadDayFormat) : QString();
        // The thumbnail is a local, so its pointer is good only during this call, and null means
        // there is no picture to show. The view cannot be null here because the site was found
        // above. Only YouTube records pass their section; the others pass -1.
        viewOf(record.socialNetwork)
            ->addItem(thumbnail.isNull() ? nullptr : &thumbnail, info.fileName(), created, record.filePath,
                      record.author, record.description, record.link, record.keyword, record.remotePath,
                      record.title, record.permission, record.status, index, network, m_accounts[site->siteNumber],
                      record.uploadTime, site->siteNumber == 0 ? record.section : -1);
        // The session is addressed by index, so it can be set only once the row exists.
        viewOf(record.socialNetwork)->setResumeSession(index, record.resumeSession);
    }
    setAllOriginalBorder(m_selected);
}

// Only passes the request on; the record's status changes later, when the row reports back to
// doSaveUploadResultToFile. Unknown indexes and sites are ignored.
void UploadManager::startUpload(int index)
{
    if (index < 0 || index >= m_records.size())
        return;
    if (UploadManageView* view = viewOf(m_records[index].socialNetwork))
        view->startUpload(index);
}

// Works from the recorded statuses, not from the rows. Waiting and splitting records count as busy
// too, not just those being sent.
bool UploadManager::isUploadingProcess() const
{
    for (const ItemInfo& r : m_records) {
        if (r.status == UploadStatus::Uploading || r.status == UploadStatus::Spliting
            || r.status == UploadStatus::Queuing)
            return true;
    }
    return false;
}

void UploadManager::setAccounts(const QList<SocialNetworkAccount>& accounts)
{
    // A shorter list is ignored as a whole, so accounts are never half replaced.
    if (accounts.size() < 6)
        return;
    m_accounts[0] = accounts[0];
    m_accounts[1] = accounts[1];
    // From here on list position and site number part: position 2 is Picasa, site 3, and position
    // 3 is Dropbox, site 2. The order must agree with the last column of the table in siteRowOf.
    m_accounts[3] = accounts[2];
    m_accounts[2] = accounts[3];
    m_accounts[5] = accounts[4];
    m_accounts[6] = accounts[5];
}

void UploadManager::setTempAccount(int site, const SocialNetworkAccount& account)
{
    // This lookup is also the bounds check for m_accounts, which has seven entries, so a site
    // numbered above 6 needs a larger array.
    if (UploadSites::byNumber(site))
        m_accounts[site] = account;
}

SocialNetworkAccount UploadManager::account(int site) const
{
    return UploadSites::byNumber(site) ? m_accounts[site] : SocialNetworkAccount();
}

void UploadManager::updateString()
{
    retranslateUi(this);
    for (UploadManageView* view :
         {googledriveMgrView, dropboxMgrView, youtubeMgrView, facebookMgrView, picasaMgrView, ftpMgrView})
        view->updateString();
}

void UploadManager::deleteSegmentFile(const QString& subPath)
{
    if (KiruMediaProcessorIntf::isSegmentFile(subPath))
        QFile::remove(subPath);
}

// Takes every status a row reports, including the start of an upload, and is where the record and
// the row are brought into line.
void UploadManager::doSaveUploadResultToFile(int index, QString status, QString link)
{
    if (index < 0 || index >= m_records.size())
        return;
    if ((status == UploadStatus::Succeeded || status == UploadStatus::Uploading || status == UploadStatus::Failed)
        && !isVisible())
        emit newUploadEvent();
    if (status == UploadStatus::Succeeded || status == UploadStatus::Canceled || status == UploadStatus::Failed)
        emit fileClose(m_records[index].filePath);
    // The reference is taken after the signals above, since a slot that appends a record could
    // move the list's storage and leave an earlier reference dangling.
    ItemInfo& record = m_records[index];
    // Any report ends the schedule, even "Uploading". The link is replaced each time as well, so a
    // report without one, such as "Failed", empties it.
    record.scheduleTime.clear();
    record.status = status;
    record.link = link;
    // A failed or canceled upload keeps its segment, so that a retry still has something to send.
    if (status == UploadStatus::Succeeded && !record.subPath.isEmpty())
        deleteSegmentFile(record.subPath); // sent: the segment is no longer needed
    updateItemUIStatus(index, status, link);
    emit recordsMustBeKept();
}

// The index must already be checked, as it is used here without a test.
void UploadManager::updateItemUIStatus(int index, const QString& status, const QString& link)
{
    if (UploadManageView* view = viewOf(m_records[index].socialNetwork))
        view->updateItem(index, status, link);
}

void UploadManager::doClickIndex(int index)
{
    m_selected = index;
    setAllOriginalBorder(index);
}

// There is one selection across all six tabs, so the records of every site are walked. With keep
// at -1 no row is spared.
void UploadManager::setAllOriginalBorder(int keep)
{
    for (int i = 0; i < m_records.size(); ++i) {
        if (i == keep)
            continue;
        if (UploadManageView* view = viewOf(m_records[i].socialNetwork))
            view->setOriginalBorder(i);
    }
}

void UploadManager::clearRecord(int index)
{
    if (index < 0 || index >= m_records.size())
        return;
    deleteSegmentFile(m_records[index].subPath);
    // The entry stays in the list with an empty path. Removing entry 1 of three would turn record
    // 2 into record 1 while its row still reported index 2.
    m_records[index].filePath.clear();
    emit recordsChanged();
}

void UploadManager::clearSelected(UploadManageView* view)
{
    // Only a selected row of this very tab is cleared.
    if (m_selected < 0 || m_selected >= m_records.size() || view->itemsOf(m_selected).isEmpty())
        return;
    // The row goes first: should it report on its way out, the record still has the path that
    // fileClose passes on.
    view->removeItem(m_selected);
    clearRecord(m_selected);
    m_selected = -1;
}

void UploadManager::clearAll(UploadManageView* view)
{
    // The indexes are collected before anything is removed, so the loop does not walk a list that
    // shrinks under it.
    QList<int> indexes;
    view->getItemIndexs(indexes);
    for (int index : std::as_const(indexes)) {
        view->removeItem(index);
        clearRecord(index);
    }
}

void UploadManager::mousePressEvent(QMouseEvent* event)
{
    // Only presses the title bar drag does not take reach the base class.
    if (!m_drag.press(this, titleBar, event))
        QMainWindow::mousePressEvent(event);
}

void UploadManager::mouseMoveEvent(QMouseEvent* event)
{
    m_drag.move(this, event);
}

void UploadManager::mouseReleaseEvent(QMouseEvent* event)
{
    m_drag.release(event);
}

void UploadManager::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    setAllOriginalBorder(m_selected);
}
