// Starting an upload from the upload window: the title check, the remote
// folder check, one record per file (or per segment of a long YouTube
// video) with a pause before each file, schedules, and choosing folders.

#include "UploadMainWidget.h"

#include "FolderChecker.h"
#include "FolderExplorer.h"
#include "KiruMediaProcessorIntf.h"
#include "Prompt.h"
#include "SocialNetwork.h"
#include "UploadManager.h"
#include "UploadSites.h"
#include "ValidationAndResultDlg.h"
#include "YouTubeLimits.h"

// Turns the task's files into upload records, either at once or for a schedule. checkFolderExist
// looks at the titles and, except for YouTube, has the remote folder checked before startUpload
// begins the stepping; makeRecordsStep then handles one row per timer step and hides the window
// after the last. saveScheduleToFile builds its records in a single pass and starts none of them.
// Both roads use recordForRow to read the fields and appendRecord to store the result. The folder
// dialogs supply m_remoteFolder, which is copied into the records as they are made, so it has to
// be set before that.
void UploadMainWidget::enableTaskButtons(bool enabled)
{
    for (QPushButton* b : {btnUpload, btnCancel, btnBrowser, btnSchedule, btnClose})
        b->setEnabled(enabled);
}

// The texts come from the view and the file path from m_taskFiles, so both must keep the same row
// order. When ok comes back false the callers skip the row.
ItemInfo UploadMainWidget::recordForRow(int row, bool* ok)
{
    QString path, empty, titleText, author, keyword, description, permission;
    *ok = uploadView->getItemContent(row, path, empty, titleText, author, keyword, description, permission);
    ItemInfo r;
    r.title = titleText;
    r.author = author;
    r.keyword = keyword;
    r.description = description;
    r.permission = permission;
    r.remotePath = m_remoteFolder;
    r.socialNetwork = m_currentNetwork ? m_currentNetwork->getName() : QString();
    r.filePath = m_taskFiles.value(row);
    r.status = UploadStatus::ReadyToUpload;
    // -1 marks a whole file; segments of a long video replace it with 0, 1, 2 and so on.
    r.section = -1;
    r.uploadTime = UploadSupport::now().toString(UploadDayFormat);
    return r;
}

// Keeps the window's own list and the manager's list in step by adding to both. The new record is
// the manager's last one, so with three records already there it is started as index 3.
void UploadMainWidget::appendRecord(const ItemInfo& record, bool start)
{
    m_records.append(record);
    m_manager->addItemInfo(record);
    if (start)
        m_manager->startUpload(int(m_manager->records().size()) - 1);
}

void UploadMainWidget::checkFolderExist()
{
    bool titleMissing = false;
    bool shortened = false;
    // Goes through every row before any message, so the user sees one box however many rows are
    // concerned.
    for (int row = 0; row < uploadView->rowCount(); ++row) {
        QString path, empty, titleText, author, keyword, description, permission;
        uploadView->getItemContent(row, path, empty, titleText, author, keyword, description, permission);
        if (titleText.isEmpty() && (m_currentSite == UploadIntf::YouTube || m_currentSite == UploadIntf::Picasa))
            titleMissing = true;
        // Only the flag is used; the fitted text is dropped, and the fields in the window keep
        // what the user typed.
        if (m_currentSite == UploadIntf::YouTube)
            shortened |= YouTubeLimits::fit(titleText, description, {keyword}, path).shortened;
    }
    if (titleMissing) {
        Prompt::warning(nullptr, UploadSupport::applicationName(), tr("Title cannot be empty."));
        return;
    }
    if (shortened) // YouTube would refuse them whole: they go cut
        Prompt::information(this, UploadSupport::applicationName(),
                            tr("Some titles, descriptions or keywords are longer than YouTube allows. "
                               "They will be shortened."));
    // Off while the check runs, so that a second click cannot start the same task again.
    // folderCheckFailed turns the buttons back on.
    enableTaskButtons(false);
    if (m_currentSite == UploadIntf::YouTube) {
        startUpload(); // no folders there
        return;
    }
    // Also without a folder chosen: the listing of the site's top folder
    // then shows that the site answers, before any file is queued.
    auto* checker = new FolderChecker(m_currentNetwork, m_currentAccount, folderAlbum->text());
    // The check reports by signal: success goes straight on to startUpload, failure to
    // folderCheckFailed. Both are connected before the check starts.
    connect(checker, &FolderChecker::checkOver, this, &UploadMainWidget::startUpload);
    connect(checker, &FolderChecker::checkFailed, this, &UploadMainWidget::folderCheckFailed);
    checker->startCheckFolder();
}

void UploadMainWidget::folderCheckFailed(int code)
{
    // Nothing is queued; the user can try again. The box belongs to the
    // window, whose files it speaks of.
    enableTaskButtons(true);
    Prompt::warning(this, UploadSupport::applicationName(),
                    QStringLiteral("<html>%1</html>")
                        .arg(ValidationAndResultDlg::getErrorString(
                            code, m_currentNetwork ? UploadSites::titleOf(m_currentNetwork->getName()) : QString())));
}

void UploadMainWidget::startUpload()
{
    // One file per timer step: the pause before each file keeps the window
    // alive without a nested event loop, and stops with the window.
    m_taskQueued = true;
    // Must be set before the timer runs: with a negative row the step would take the task as
    // finished and hide the window.
    m_nextRow = 0;
    m_stepTimer.start();
}

void UploadMainWidget::makeRecordsStep()
{
    // Covers a step with no row left to do. An empty task ends here too: row 0 is not below a size
    // of 0.
    if (m_nextRow < 0 || m_nextRow >= m_taskFiles.size()) {
        m_nextRow = -1;
        hide();
        return;
    }
    // Advanced before the work, so a row that is skipped or fails still lets the task move on to
    // the next file.
    const int row = m_nextRow++;
    bool ok = false;
    ItemInfo record = recordForRow(row, &ok);
    if (ok) {
        const qint64 length = m_currentSite == UploadIntf::YouTube
            ? KiruMediaProcessorIntf::getVideoDuration(record.filePath)
            : 0;
        // The limit itself still goes up whole: 900000 ms makes one record, 900001 ms is split.
        // Other sites have a length of 0 here and are not split.
        if (m_currentSite == UploadIntf::YouTube && length > LongVideoMs) {
            int count = 0;
            if (m_processor->splitVideo(record.filePath, UploadManager::SegmentSeconds, &count) != 0) {
                // A split that cannot start: one failed record and a word.
                record.status = UploadStatus::Failed;
                appendRecord(record, false);
                Prompt::warning(nullptr, UploadSupport::applicationName(),
                                tr("The video %1 could not be prepared for uploading.").arg(record.filePath));
            } else {
                const QString base = record.title;
                // With the title "Trip" and a count of 3 the records are Trip_0, Trip_1 and
                // Trip_2, with sections 0 to 2. They are added without being started, as the video
                // is still being cut.
                for (int k = 0; k < count; ++k) {
                    ItemInfo segment = record;
                    segment.title = base + QLatin1Char('_') + QString::number(k);
                    segment.section = k;
                    segment.status = UploadStatus::Spliting;
                    appendRecord(segment, false);
                }
            }
        } else {
            appendRecord(record, true);
        }
    }
    // With two files, row 0 leaves m_nextRow at 1 and the timer is started again; row 1 leaves it
    // at 2, which ends the task.
    if (m_nextRow < m_taskFiles.size())
        m_stepTimer.start();
    else {
        m_nextRow = -1;
        hide();
    }
}

void UploadMainWidget::saveScheduleToFile(QString time)
{
    // The text must follow ScheduleTimeFormat. If it cannot be parsed, the date is invalid and
    // uploadTime becomes an empty string.
    const QDateTime when = QDateTime::fromString(time, ScheduleTimeFormat);
    for (int row = 0; row < m_taskFiles.size(); ++row) {
        bool ok = false;
        ItemInfo record = recordForRow(row, &ok);
        if (!ok)
            continue;
        record.status = UploadStatus::Queuing;
        record.scheduleTime = time;
        record.uploadTime = when.date().toString(UploadDayFormat);
        const qint64 length = m_currentSite == UploadIntf::YouTube
            ? KiruMediaProcessorIntf::getVideoDuration(record.filePath)
            : 0;
        // Nothing is cut yet; the number of segments is worked out from the length alone. 2000000
        // ms gives 2899999 / 900000 = 3 segments, and exactly 1800000 ms gives 2699999 / 900000 =
        // 2. The segments keep the status Queuing.
        if (m_currentSite == UploadIntf::YouTube && length > LongVideoMs) {
            // ceil(length / 900 s): exact multiples get no empty segment.
            const int count = int((length + LongVideoMs - 1) / LongVideoMs);
            const QString base = record.title;
            for (int k = 0; k < count; ++k) {
                ItemInfo segment = record;
                segment.title = base + QLatin1Char('_') + QString::number(k);
                segment.section = k;
                appendRecord(segment, false);
            }
        } else {
            appendRecord(record, false);
        }
    }
    m_taskQueued = true;
    hide();
}

void UploadMainWidget::showExplorer()
{
    // Stays off until the explorer answers through setRemotePath, so only one explorer is opened
    // at a time from this button.
    btnBrowser->setEnabled(false);
    auto* explorer = new FolderExplorer(m_currentNetwork, m_currentAccount, this);
    connect(explorer, &FolderExplorer::setRemotePath, this, &UploadMainWidget::setRemotePath);
    explorer->startDirBrowser();
}

void UploadMainWidget::setRemotePath(QString, QString path)
{
    // Comes before the test for an empty path, because the button must return even when no folder
    // was chosen. An empty path leaves the earlier folder in force.
    btnBrowser->setEnabled(true);
    if (path.isEmpty())
        return;
    if (UploadSites::byNumber(m_currentSite) && m_currentSite != UploadIntf::YouTube)
        m_sitePaths[m_currentSite] = path;
    // The member goes into the records and the text field is what checkFolderExist checks, so the
    // two must change together.
    m_remoteFolder = path;
    folderAlbum->setText(path);
}

// Opens the explorer for a site's default folder. Facebook and Google Drive get their placeholder
// name, Dropbox needs a user name, and the remaining sites need a user name and password. -1000
// means refused; otherwise the explorer's own result is returned.
int UploadMainWidget::openDialogForBrowsingPath(int site, QString first, QString second, QString third)
{
    if (!UploadSites::byNumber(site) || site == UploadIntf::YouTube)
        return -1000;
    if (site == UploadIntf::Facebook || site == UploadIntf::GoogleDrive)
        first = UploadSites::placeholderOf(site);
    else if (site == UploadIntf::Dropbox) {
        if (first.isEmpty())
            return -1000;
    } else if (first.isEmpty() || second.isEmpty()) {
        return -1000;
    }
    // The three strings serve as user name, password and server. This also replaces the window's
    // current network and account.
    setCurrentSNandAccount(site, first, second, third);
    auto* explorer = new FolderExplorer(m_currentNetwork, m_currentAccount, nullptr);
    // Unlike in showExplorer, the choice goes out as a signal and leaves the window's own folder
    // alone.
    connect(explorer, &FolderExplorer::setRemotePath, this, &UploadMainWidget::doSetDefaultPath);
    return explorer->startDirBrowser();
}
