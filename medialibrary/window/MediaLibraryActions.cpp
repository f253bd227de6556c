// The media-library window's actions on the teacher's files and its
// hand-offs to other modules: new folder, the desktop's file manager, search,
// comparison, upload, the upload manager button and the class page's buttons.

#include "ClassPagePorts.h"
#include "DesktopOpening.h"
#include "ImageComparsionIntf.h"
#include "MEFileKinds.h"
#include "MEPopupMessageCenter.h"
#include "MediaLibraryWidget.h"
#include "NeighbourModules.h"
#include "PanelWidget.h"
#include "PlatformUtils.h"
#include "SearchPanelWidget.h"
#include "UQAnimateButton.h"
#include "UploadIntf.h"
#include "UploadPopupWidget.h"
#include "ui_MediaLibraryWidget.h"

#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QTimer>

namespace {
// Every notice here uses a stock message type, so the custom message is passed empty.
void showMessage(MEPopupMessageCenter::MsgType type)
{
    MEPopupMessageCenter::acquireInst()->showMessageBox(type, MECustomMessage());
}
}

// Asks the page on show for its selection, trying the folder panels by cast and then the class and
// search pages. The count is only an out-parameter and is not read. With no page current the list
// is empty.
QStringList MediaLibraryWidget::selectedPaths() const
{
    QWidget* page = ui->tabWidget->currentWidget();
    unsigned int count = 0;
    if (auto* panel = qobject_cast<PanelWidget*>(page))
        return panel->getSelectedPath(count);
    if (page == m_classPanel)
        return m_classPanel->getSelectedPath();
    if (page == m_searchPanel)
        return m_searchPanel->getSelectedPath(count);
    return {};
}

// Takes the first free name in the current folder: with "New folder" and "New folder(1)" present,
// n reaches 2 and "New folder(2)" is made.
void MediaLibraryWidget::createNewFolder()
{
    const QString base = tr("New folder");
    const QDir current(m_currentFolder);
    // Any entry of the name, file or folder, counts as taken.
    QString candidate = current.absoluteFilePath(base);
    // exists() follows links and answers false for a broken one, so isSymLink() is needed to count
    // that name as taken.
    for (int n = 1; QFileInfo::exists(candidate) || QFileInfo(candidate).isSymLink(); ++n)
        candidate = current.absoluteFilePath(QStringLiteral("%1(%2)").arg(base).arg(n));
    QDir::root().mkpath(candidate);
    // The panel is the timer's context object, so the delayed notice is dropped if the panel is
    // destroyed first. The Class and Search pages have no folder panel to tell.
    if (auto* panel = currentPanel())
        QTimer::singleShot(NewFolderNoticeMs, panel, &PanelWidget::recvNewFolderNotified);
}

void MediaLibraryWidget::openFileExplorer()
{
    // The desktop's file manager, through the opener tests replace.
    DesktopOpening::open(m_currentFolder);
}

void MediaLibraryWidget::revSearchRequest()
{
    m_searchPanel->startSearch(QStringList{m_imagePanel->getCurrentFolderPath(), m_videoPanel->getCurrentFolderPath()});
}

void MediaLibraryWidget::revSearchingFolder(QString)
{
    if (QWidget* page = ui->tabWidget->currentWidget())
        page->update();
}

void MediaLibraryWidget::revSearchComplete(QStringList, QStringList)
{
    if (QWidget* page = ui->tabWidget->currentWidget())
        page->update();
}

void MediaLibraryWidget::revBrowsingCompleted()
{
    if (QWidget* page = ui->tabWidget->currentWidget())
        page->update();
}

// Loading each selected file decides whether it counts as a picture. Files that fail share one
// notice, and the pictures that did load still go on to the comparison.
void MediaLibraryWidget::doComparison()
{
    QList<QImage> images;
    bool refused = false;
    for (const QString& path : selectedPaths()) {
        const QImage image(path);
        if (image.isNull())
            refused = true;
        else
            images.append(image);
    }
    if (refused)
        showMessage(MEPopupMessageCenter::CompareImagesOnly);
    if (!m_comparison)
        return;
    // With no comparison running, the list starts one even when it is empty. A running comparison
    // is left alone by an empty list.
    if (!m_comparison->isImageComparsionStart()) {
        m_comparison->startNewComparsion(images);
        return;
    }
    if (images.isEmpty())
        return;
    // A single picture joins the running comparison, through insertImage() at exactly 6 items and
    // addNewImage() at other counts. Two or more start a new comparison instead.
    if (images.size() == 1) {
        if (m_comparison->getCurrentItemNum() == 6)
            m_comparison->insertImage(images.first());
        else
            m_comparison->addNewImage(images.first());
        return;
    }
    m_comparison->resetVision();
    m_comparison->startNewComparsion(images);
}

void MediaLibraryWidget::revUploadRequest()
{
    const QStringList paths = selectedPaths();
    if (!paths.isEmpty())
        revUploadRequest(paths);
}

void MediaLibraryWidget::revUploadRequest(QStringList paths)
{
    const QPoint cursor = QCursor::pos();
    // The popup's bottom edge sits at the cursor unless its top would fall below 0: with height
    // 200, a cursor at y 500 gives 300, while one at y 150 would give -50 and so stays at 150.
    const QPoint at(cursor.x(), cursor.y() - m_uploadPopup->height() >= 0 ? cursor.y() - m_uploadPopup->height() : cursor.y());
    QStringList kept;
    bool rejected = false;
    for (const QString& path : paths) {
        const unsigned int bit = PanelWidget::getFileType(path);
        if (bit & (MEFileKinds::VideoBit | MEFileKinds::ImageBit))
            kept.append(path);
        else
            rejected = true;
    }
    // The refusal notice appears only when nothing is left to upload. A mixed selection opens the
    // popup with its pictures and videos, and an empty list does neither.
    if (!kept.isEmpty()) {
        m_uploadPopup->move(at);
        m_uploadPopup->setPathList(kept);
        m_uploadPopup->show();
    } else if (rejected) {
        showMessage(MEPopupMessageCenter::TypeCannotBeUploaded);
    }
}

// Takes a counted reference for this call alone and gives it back at the end, apart from the one
// held in m_upload. The files are those the popup holds when the queued signal arrives.
void MediaLibraryWidget::revSocialNetworkSelected(int site)
{
    UploadIntf* upload = NeighbourModules::acquireUpload();
    if (!upload)
        return;
    const QStringList files = filterUploadList(site, m_uploadPopup->getPathList());
    if (!files.isEmpty())
        upload->addNewUploadTask(site, files, nullptr);
    upload->release();
}

QStringList MediaLibraryWidget::filterUploadList(int site, const QStringList& paths)
{
    if (site != UploadIntf::YouTube)
        return paths;
    // The video site takes no pictures.
    QStringList kept;
    bool dropped = false;
    for (const QString& path : paths) {
        if (QImage(path).isNull())
            kept.append(path);
        else
            dropped = true;
    }
    if (dropped)
        showMessage(MEPopupMessageCenter::NoImageToYouTube);
    return kept;
}

void MediaLibraryWidget::showUploadManager()
{
    ui->uploadManagerBtn->setIcon(QIcon(QStringLiteral(":/icons/resources/mediaLibrary/btn_open_upload_manager.png")));
    ui->uploadManagerBtn->stop();
    if (UploadIntf* upload = NeighbourModules::acquireUpload()) {
        upload->showUploadManager(nullptr);
        upload->release();
    }
}

void MediaLibraryWidget::revUploadNewEvent()
{
    // Further events are ignored while the animation runs, so a burst of uploads does not restart
    // it.
    if (ui->uploadManagerBtn->isAnimeRunning())
        return;
    ui->uploadManagerBtn->start(QImage(QStringLiteral(":/icons/resources/mediaLibrary/btn_open_upload_manager_1.png")),
                                UploadAnimationMs);
    ui->uploadManagerBtn->setIcon(QIcon(QStringLiteral(":/icons/resources/mediaLibrary/btn_open_upload_manager_2.png")));
}

void MediaLibraryWidget::showRollCallDialog()
{
    m_rollCall->showMaximized();
}

void MediaLibraryWidget::rollCallBtnEnable()
{
    ui->rollCallBtn->setEnabled(true);
}

void MediaLibraryWidget::rollCallBtnDisable()
{
    ui->rollCallBtn->setEnabled(false);
}

void MediaLibraryWidget::openPushImageFolder(QString folder)
{
    if (!QFileInfo(folder).isDir())
        QDir::root().mkpath(folder);
    // The image page is made current first, because this window's revBrowseFolderRequest() gives a
    // path to the video panel while that page is on show.
    ui->tabWidget->setCurrentWidget(m_imagePanel);
    m_imagePanel->revBrowseFolderRequest(folder);
}

void MediaLibraryWidget::imageComparsionStarted()
{
    ui->comparisonBtn->setEnabled(true);
}

void MediaLibraryWidget::imageComparsionEnd()
{
    ui->comparisonBtn->setEnabled(false);
}

void MediaLibraryWidget::whiteboardModeStarted()
{
    ui->comparisonBtn->setEnabled(false);
}
