/*
 * Drives one upload job and turns its callbacks into the row's look and into status reports for
 * the manager. The network, account and file details must be set before an upload starts. m_job
 * points to the job while it runs, and the callbacks drop it when the job ends. m_status decides
 * both what the button says and what a click on it does, so the two cannot drift apart. Several
 * methods depend on the order of bar value, status and report, because setStatus reads the bar to
 * decide whether the button may appear.
 */
#include "UploadManagerItem.h"

#include "ItemInfo.h"
#include "SocialCodes.h"
#include "SocialNetwork.h"
#include "SocialUrlOpener.h"
#include "UploadSites.h"
#include "UploadSupport.h"

#include <QFileInfo>
#include <QMouseEvent>

namespace {
// The selector limits the rule to the widget named border, so its child widgets do not get a frame
// of their own.
const QString SelectedBorder = QStringLiteral("#border {\nborder: 1px solid rgb(180,56,56);\n}");
}

UploadManagerItem::UploadManagerItem(QWidget* parent) : QWidget(parent)
{
    setupUi(this);
    for (QLabel* label : {fileName, titleText, createDate, statusText})
        label->setTextFormat(Qt::PlainText); // names and titles are shown as typed
    connect(btnAction, &QPushButton::clicked, this, &UploadManagerItem::doAction);
    UploadSupport::nameControls(this);
}

UploadManagerItem::~UploadManagerItem()
{
    // A job still running is cancelled by the listener base; nothing more
    // will reach this row.
}

// Only stores the values; updateString puts the file name, upload time and title into the labels.
// Network, account, segment path and session have their own setters.
void UploadManagerItem::setItemInfo(const QString& title, const QString& keyword, const QString& description,
                                    const QString& permission, const QString& filePath, const QString& remotePath,
                                    const QString& author, const QString& link, int section,
                                    const QString& uploadTime)
{
    m_title = title;
    m_keyword = keyword;
    m_description = description;
    m_permission = permission;
    m_filePath = filePath;
    m_remotePath = remotePath;
    m_author = author;
    m_link = link;
    m_section = section;
    m_uploadTime = uploadTime;
}

int UploadManagerItem::checkType(const QString& path)
{
    return UploadFileKind::checkType(path);
}

void UploadManagerItem::setStatus(int value)
{
    // At 99 everything is sent and only the site's answer is awaited, so the button
    // progressUpdated has hidden must stay hidden, even when the row is shown again. Below that it
    // is brought back, since an earlier status may have hidden it.
    if (progressBar->value() < 99) {
        btnAction->show();
        btnAction->raise();
    }
    // Numbers outside 0 to 5 leave the status alone; -1, which stands for an unknown status text,
    // ends here.
    if (value < Uploading || value > Spliting)
        return;
    m_status = Status(value);
    m_hasStatus = true;
    switch (m_status) {
    case Uploading:
        progressBar->show();
        progressBar->raise();
        statusText->hide();
        btnAction->setText(tr("Cancel"));
        break;
    case Failed:
        progressBar->hide();
        // A withdrawn grant is not a failure a retry mends: the row says
        // what the teacher has to do.
        statusText->setText(m_signInAgain && m_network
                                ? tr("Sign in to %1 again").arg(UploadSites::titleOf(m_network->getName()))
                                : tr("Failed"));
        btnAction->setText(tr("Retry"));
        break;
    case Succeeded:
        progressBar->hide();
        statusText->show();
        statusText->raise();
        statusText->setText(tr("Succeeded"));
        btnAction->setText(tr("Open Link"));
        // Without a link, or for FTP, there is no page to open, so the button shown at the top is
        // hidden again.
        if (m_link.isEmpty() || (m_network && m_network->getName() == QLatin1String("Ftp")))
            btnAction->hide();
        break;
    case Queuing:
        progressBar->hide();
        statusText->setText(tr("Queuing"));
        btnAction->setText(tr("Cancel"));
        break;
    case Canceled:
        progressBar->hide();
        statusText->setText(tr("Canceled"));
        btnAction->setText(tr("Upload"));
        break;
    case Spliting:
        progressBar->show();
        progressBar->raise();
        statusText->hide();
        statusText->setText(tr("Splitting"));
        btnAction->setText(tr("Cancel"));
        break;
    }
    // The button changes its meaning with the status, so its accessible name has to follow the
    // text.
    btnAction->setAccessibleName(btnAction->text());
}

void UploadManagerItem::setProgress(int value)
{
    progressBar->setValue(value);
}

void UploadManagerItem::report(const QString& status, const QString& link)
{
    // A row stopped twice (cancelled, then cleared) reports "Canceled" once.
    if (status == UploadStatus::Canceled && m_lastReport == UploadStatus::Canceled)
        return;
    // Stored before the signal, so a slot that stops the row again already meets the check above.
    // A new run reports "Uploading" or "Failed" first, which lets its own cancel through.
    m_lastReport = status;
    emit saveUploadResultToFile(this, status, link);
}

// Used for the first start and for every retry, so it also clears the sign-in hint of the run
// before. m_jobStarted stays set from here on, even if the upload is refused.
void UploadManagerItem::startUpload()
{
    m_jobStarted = true;
    m_signInAgain = false;
    setStatus(Uploading);
    if (!m_network) {
        report(UploadStatus::Failed);
        return;
    }
    // The keyword text goes over as a single entry; "a, b" is not split into two.
    const QStringList keywords{m_keyword};
    QMap<QString, QString> parameters;
    if (m_permission == QLatin1String("Private"))
        parameters.insert(QStringLiteral("private"), QStringLiteral("true"));
    if (!m_resumeSession.isEmpty())
        parameters.insert(QStringLiteral("resumeSession"), m_resumeSession);
    const QString site = m_network->getName();
    const int kind = checkType(m_filePath);
    // A file that is neither picture nor video makes no upload call and keeps this value, which
    // must be negative for the check below to catch it.
    int result = SocialCode::InvalidArgument;
    if (kind == UploadFileKind::Picture) {
        // These three sites take pictures without the row's account; the others get it with the
        // call.
        if (site == QLatin1String("DropboxOAuth") || site == QLatin1String("Facebook")
            || site == QLatin1String("Googledrive"))
            result = m_network->uploadPhoto(m_remotePath, m_filePath, m_title, m_author, m_description, keywords,
                                            parameters, &m_job, this);
        else
            result = m_network->uploadPhotoWithAccount(m_account, m_remotePath, m_filePath, m_title, m_author,
                                                       m_description, keywords, parameters, &m_job, this);
    } else if (kind == UploadFileKind::Video) {
        // The kind was judged by the source file, but a segment, if there is one, is what gets
        // sent. Apart from whole videos to Dropbox, videos always go with the account, also for
        // Facebook and Google Drive.
        if (!m_subPath.isEmpty())
            result = m_network->uploadVideoWithAccount(m_account, m_remotePath, m_subPath, m_title, m_author,
                                                       m_description, keywords, parameters, &m_job, this);
        else if (site == QLatin1String("DropboxOAuth"))
            result = m_network->uploadVideo(m_remotePath, m_filePath, m_title, m_author, m_description, keywords,
                                            parameters, &m_job, this);
        else
            result = m_network->uploadVideoWithAccount(m_account, m_remotePath, m_filePath, m_title, m_author,
                                                       m_description, keywords, parameters, &m_job, this);
    }
    // A file of neither kind, a file that is gone or is no regular file, and
    // a job the layer refuses all fail at once.
    if (result < 0) {
        m_job = nullptr;
        report(UploadStatus::Failed);
        return;
    }
    // Reported only once the job is accepted, so a refused upload is recorded as "Failed" without
    // ever having been "Uploading".
    report(UploadStatus::Uploading);
}

void UploadManagerItem::progressUpdated(SNUploadJob*, unsigned int, unsigned int percent)
{
    // All bytes sent is not yet success, so the bar stops at 99 and cancelling is no longer
    // offered; uploadCompleted or failed settles the outcome.
    if (percent >= 100) {
        btnAction->hide();
        progressBar->setValue(99);
    } else if (!m_subPath.isEmpty()) {
        // A segment's upload fills the upper half of the bar: 40 percent shows as 70, and 99 as
        // 99.
        progressBar->setValue(int(percent) / 2 + 50);
    } else {
        progressBar->setValue(int(percent));
    }
}

void UploadManagerItem::uploadSessionChanged(SNUploadJob*, QString session)
{
    // Kept in the row as well as sent up, so a retry in this run can continue without asking the
    // manager.
    m_resumeSession = session;
    emit resumeSessionChanged(this, session);
}

void UploadManagerItem::uploadCompleted(SNUploadJob*, QString, QString link, QMap<QString, QVariant>)
{
    // The link must be in place before setStatus, which hides the button when it is empty.
    m_link = link;
    if (!m_resumeSession.isEmpty()) {
        m_resumeSession.clear(); // the file is there: nothing to go on with
        emit resumeSessionChanged(this, QString());
    }
    setStatus(Succeeded);
    // Back to 0 before the report, so that the next setStatus may show the button again.
    progressBar->setValue(0);
    m_job = nullptr;
    report(UploadStatus::Succeeded, link);
}

void UploadManagerItem::completed(SNAccessJob* job, QMap<QString, QVariant>)
{
    // The pointer is cleared only if it still means this job, so that of a newer run survives. The
    // job itself is deleted here or in failed, whichever callback ends it.
    if (job == m_job)
        m_job = nullptr;
    delete job;
}

void UploadManagerItem::failed(SNAccessJob* job, int code)
{
    delete job;
    m_job = nullptr;
    // Bar and sign-in flag come before setStatus: the first lets the Retry button appear, the
    // second picks the text.
    progressBar->setValue(0);
    m_signInAgain = code == SocialCode::SignInAgain;
    setStatus(Failed);
    // A cancelled job arrives here too. It looks failed for a moment, until the "Canceled" report
    // comes back through the view and sets the final look.
    report(code == SocialCode::Canceled ? UploadStatus::Canceled : UploadStatus::Failed);
}

void UploadManagerItem::stopUpload()
{
    // A running job is only told to cancel, and its report is left to failed. A row that never
    // started has no job to answer for it and reports here. If a job was started but has ended,
    // its outcome is already reported and only the look changes.
    if (m_jobStarted && m_job)
        m_job->cancel();
    else if (!m_jobStarted)
        report(UploadStatus::Canceled);
    setStatus(Canceled);
}

void UploadManagerItem::cancelQueueUpload()
{
    report(UploadStatus::Canceled);
    setStatus(Canceled);
}

void UploadManagerItem::cancelVideoSplit()
{
    report(UploadStatus::Canceled);
    // The split is named by its source file, not by the row's index or a segment.
    emit cancelSplit(m_filePath);
    setStatus(Canceled);
}

// A retry starts right here rather than through the manager, which learns of it from the report
// startUpload sends.
void UploadManagerItem::doAction()
{
    switch (m_status) {
    case Uploading:
        stopUpload();
        break;
    case Failed:
    case Canceled:
        startUpload();
        break;
    case Succeeded:
        // Only web addresses are opened, through the browser seam.
        SocialUrlOpener::open(QUrl(m_link));
        break;
    case Queuing:
        cancelQueueUpload();
        break;
    case Spliting:
        cancelVideoSplit();
        break;
    }
}

void UploadManagerItem::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The signal goes first, so the manager has reset the other rows before this one gets its
    // border.
    emit setClickIndex(m_index);
    border->setStyleSheet(SelectedBorder);
}

void UploadManagerItem::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // m_status begins as Queuing, so without this flag a row that was never given a status would
    // look queued.
    if (m_hasStatus)
        setStatus(m_status);
}

void UploadManagerItem::updateString()
{
    // This puts the form's own texts back, so the status and the labels have to be filled in after
    // it. The file name is shortened to the label's width at the time of the call.
    retranslateUi(this);
    if (m_hasStatus)
        setStatus(m_status);
    fileName->setText(fileName->fontMetrics().elidedText(QFileInfo(m_filePath).fileName(), Qt::ElideRight,
                                                         fileName->width()));
    createDate->setText(m_uploadTime);
    titleText->setText(m_title);
}
