/*
 * Prepares one upload task at a time: setSocialNetwork() takes a site and its files and starts the
 * account check, setUiShowup() fills the list and shows the fields the site uses, and edits go to
 * the row at m_selectedRow. m_taskFiles and the rows of uploadView run in parallel, so a position
 * in one serves for the other. Regular files of the task, and of stored records still queuing, are
 * kept in m_heldFiles until fileClose() or the destructor lets them go. Stored records are loaded
 * at construction and synced a last time at destruction.
 */
#include "UploadMainWidget.h"

#include "KiruMediaProcessorIntf.h"
#include "MediaLibraryIntf.h"
#include "RC4SimpleSNAccountFileStore.h"
#include "ScheduleWidget.h"
#include "SocialNetwork.h"
#include "SocialNetworkManager.h"
#include "UploadDialogs.h"
#include "UploadManager.h"
#include "UploadQueueStore.h"
#include "UploadResources.h"
#include "UploadSites.h"
#include "Validator.h"
#include "VelorDataManager.h"

#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMouseEvent>

UploadMainWidget::UploadMainWidget(QWidget* parent) : QMainWindow(parent)
{
    ensureUploadResources();
    // These three get no Qt parent; the unique_ptrs alone own them.
    m_schedule = std::make_unique<ScheduleWidget>(nullptr);
    m_manager = std::make_unique<UploadManager>(nullptr);
    m_networkErrorDlg = std::make_unique<NetworkErrorDlg>(nullptr);
    setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);

    m_snManager = SocialNetworkManager::getSocialNetworkManager();
    m_snManager->configure(-1, 10);
    // Filled before currentIndexChanged is connected below: adding the first item changes the
    // index, which would otherwise call updateEditField().
    boxPermission->addItem(QStringLiteral("Public"));
    boxPermission->addItem(QStringLiteral("Private"));

    m_broker = std::make_unique<VelorDataManager>(QString());
    // dataManagerReady() sets the locale of m_schedule, so that widget has to exist by now. A
    // broker that is ready already gets the direct call, since waiting for its signal could be in
    // vain.
    if (m_broker->isReady())
        dataManagerReady();
    else
        connect(m_broker.get(), &VelorDataManager::serverReady, this, &UploadMainWidget::dataManagerReady);

    connect(btnUpload, &QPushButton::clicked, this, &UploadMainWidget::checkFolderExist);
    connect(uploadView, &UploadMainView::onDeleteUploadItem, this, &UploadMainWidget::doDeleteUploadItem);
    connect(uploadView, &UploadMainView::onMouseClickItem, this, &UploadMainWidget::doSetCurrentModifyItem);
    connect(editTitle, &QLineEdit::textEdited, this, &UploadMainWidget::updateEditField);
    connect(editKeyword, &QLineEdit::textEdited, this, &UploadMainWidget::updateEditField);
    // textEdited fires for typing only, but textChanged here and currentIndexChanged below also
    // fire when code changes the value. m_skipNextEdit swallows one such call.
    connect(editDescription, &QTextEdit::textChanged, this, &UploadMainWidget::updateEditField);
    connect(boxPermission, &QComboBox::currentIndexChanged, this, &UploadMainWidget::updateEditField);
    connect(btnSchedule, &QPushButton::clicked, this, &UploadMainWidget::showSchedule);
    connect(btnBrowser, &QPushButton::clicked, this, &UploadMainWidget::showExplorer);
    connect(m_schedule.get(), qOverload<QString>(&ScheduleWidget::saveScheduleToFile), this,
            &UploadMainWidget::saveScheduleToFile);
    connect(btnClose, &QPushButton::clicked, this, &QWidget::close);
    connect(btnCancel, &QPushButton::clicked, this, &QWidget::close);
    connect(m_manager.get(), &UploadManager::newUploadEvent, this, &UploadMainWidget::notifyNewUploadEvent);
    connect(m_manager.get(), &UploadManager::fileClose, this, &UploadMainWidget::fileClose);

    // The account store: names in its file, secrets in the keyring.
    auto* store = new RC4SimpleSNAccountFileStore(UploadSupport::dataFile(QStringLiteral("KiruVision4SNAccount.dat")),
                                                  generateKey());
    m_snManager->setAccountStore(store);
    // The constructor gives up its own hold once the manager has the store; the pointer must not
    // be used below this line.
    store->release();

    m_mediaLibrary = acquireMediaLibraryImpl();
    m_processor = acquireMediaPorcessorImpl();

    // Needed before loadFile(), which reads through it. It is given the manager's plain pointer,
    // so the manager has to outlive it.
    m_queueStore = std::make_unique<UploadQueueStore>(m_manager.get());
    loadAccountsFile();
    loadFile();

    QFont captionFont = title->font();
    captionFont.setPointSize(captionFont.pointSize() + 2);
    title->setFont(captionFont);
    for (QPushButton* button : findChildren<QPushButton*>()) {
        QFont f = button->font();
        f.setPointSize(f.pointSize() + 4);
        button->setFont(f);
    }
    for (QLabel* label : {accountText, folderAlbum})
        label->setTextFormat(Qt::PlainText);

    // Single shot: each start of the timer brings one makeRecordsStep() call, PauseBeforeFileMs
    // later.
    m_stepTimer.setSingleShot(true);
    m_stepTimer.setInterval(PauseBeforeFileMs);
    connect(&m_stepTimer, &QTimer::timeout, this, &UploadMainWidget::makeRecordsStep);
    UploadSupport::nameControls(this);
}

UploadMainWidget::~UploadMainWidget()
{
    // The timer stops first so that no further step can run, and the sync comes next because it
    // needs both the manager and the queue store alive.
    m_stepTimer.stop();
    syncWithFile(true);
    if (m_snManager)
        m_snManager->release();
    if (m_mediaLibrary)
        m_mediaLibrary->release();
    if (m_processor)
        m_processor->release();
    // Deleting a QFile closes it, so every file still held is let go here.
    qDeleteAll(m_heldFiles);
    m_heldFiles.clear();
    // Reset by hand so that the store is gone before the manager it points to, whatever the order
    // of the members.
    m_queueStore.reset();
    m_broker.reset();
}

void UploadMainWidget::loadFile()
{
    m_records = m_queueStore->loadFile();
    for (const ItemInfo& r : std::as_const(m_records)) {
        // Only records still waiting need their files kept; those in other states are listed
        // without a hold.
        if (r.status == UploadStatus::Queuing)
            holdFile(r.filePath);
    }
}

void UploadMainWidget::syncWithFile(bool atShutdown)
{
    m_manager->getLatestItemInfo(m_records);
    m_queueStore->syncWithFile(atShutdown);
}

void UploadMainWidget::holdFile(const QString& path)
{
    // Only regular files are held; a FIFO must not block the window.
    if (!UploadSupport::isRegularFile(path))
        return;
    // Each call adds its own entry, even for a path held already. fileClose() removes one entry
    // per call, so a file held twice needs two closes.
    auto* file = new QFile(path);
    file->open(QIODevice::ReadOnly);
    m_heldFiles.append(file);
}

QStringList UploadMainWidget::heldFiles() const
{
    QStringList out;
    for (QFile* f : m_heldFiles)
        out.append(f->fileName());
    return out;
}

int UploadMainWidget::setSocialNetwork(int site, QList<QString> files)
{
    // A visible window still has a task in hand, so the new one is turned down before any state
    // changes.
    if (isVisible())
        return -1;
    const UploadSites::Site* entry = UploadSites::byNumber(site);
    if (!entry)
        return -1000; // 4 and unknown numbers: no site, nothing held
    m_currentSite = site;
    m_taskFiles = files;
    m_skipNextEdit = true;
    m_selectedRow = 0;
    m_taskQueued = false;

    m_currentNetwork = network(site);
    UploadSites::apply(m_currentNetwork, UploadSites::windowParameters(site));
    // Browser sites begin with an account built around a placeholder; the others use the account
    // remembered for the site.
    if (UploadSites::isBrowserSite(site))
        m_currentAccount = SocialNetworkAccount(QString(), UploadSites::placeholderOf(site), QString());
    else
        m_currentAccount = m_siteAccounts[site];
    // YouTube has no folder to choose, so no remote path is set for it.
    if (site != UploadIntf::YouTube)
        setRemotePath(QString::fromLatin1(entry->siteName), m_sitePaths[site]);
    showAccountName(m_siteAccounts[site].userName);

    auto* validator = new Validator(m_currentNetwork, m_currentAccount);
    connect(validator, &Validator::validateResult, this, &UploadMainWidget::validateMEOver);
    connect(validator, &Validator::tokenAccountChanged, this, &UploadMainWidget::snHttpTokenAccountChanged);
    const int result = validator->startValidate();
    // A negative result means the check did not start. The validator has no parent, so it is
    // deleted here, and for FTP the outcome is passed to validateMEOver() by hand.
    if (result < 0) {
        delete validator;
        // An FTP account without a usable server goes to the login form.
        if (site == UploadIntf::FTP)
            validateMEOver(QStringLiteral("Ftp"), false, -1);
    }
    // The files are held whatever startValidate() returned; only the two early returns above leave
    // them alone.
    for (const QString& path : std::as_const(m_taskFiles))
        holdFile(path);
    return result;
}

void UploadMainWidget::showAccountName(const QString& name)
{
    accountText->setText(accountText->fontMetrics().elidedText(name, Qt::ElideRight, accountText->width()));
}

void UploadMainWidget::setUiShowup()
{
    uploadView->clearAll();
    enableTaskButtons(true);
    // Rows are added in the order of m_taskFiles, which makes a row's position valid as an index
    // into that list.
    for (const QString& path : std::as_const(m_taskFiles)) {
        const QFileInfo info(path);
        const int kind = checkType(path);
        QPixmap thumbnail;
        if (kind == UploadFileKind::Picture)
            thumbnail = UploadSupport::pictureThumbnail(path, QSize(100, 100));
        else if (kind == UploadFileKind::Video && m_mediaLibrary && UploadSupport::isRegularFile(path))
            thumbnail = QPixmap::fromImage(m_mediaLibrary->getVideoThumbnail(path));
        // Whole kilobytes, rounded down: 2560 bytes shows as 2 and 1000 bytes as 0. A missing file
        // gets an empty size and the words "missing file" for its date.
        const QString size = info.exists() ? QString::number(info.size() / 1024) : QString();
        const QString date = info.exists() ? info.birthTime().date().toString(UploadDayFormat) : tr("missing file");
        // The file name also serves as the first title. The pixmap is local to this pass, which is
        // enough because setPixmap() keeps its own copy.
        uploadView->addItem(thumbnail.isNull() ? nullptr : &thumbnail, info.fileName(), size, date, info.fileName(),
                            QString(), QString(), path);
    }
    // Comes after the loop because it changes only rows that already exist.
    uploadView->setSNType(m_currentSite);
    // Set before the fields are cleared: clearing editDescription can fire textChanged, and
    // updateEditField() would then write blank texts over the title of row 0.
    m_skipNextEdit = true;
    m_selectedRow = 0;
    editTitle->clear();
    editKeyword->clear();
    editDescription->clear();

    struct Rows
    {
        bool title, keyword, description, permission;
        int folder; // 1 shown, 0 hidden, -1 by the first file
        bool browser;
        const char* caption;
    };
    Rows rows{};
    switch (m_currentSite) {
    // QT_TR_NOOP only marks the caption for translation; the table keeps the plain text, and tr()
    // below translates it when it is shown.
    case UploadIntf::YouTube: rows = {true, true, true, true, 0, false, QT_TR_NOOP("Upload to YouTube")}; break;
    case UploadIntf::Facebook: rows = {false, false, true, false, -1, false, QT_TR_NOOP("Upload to Facebook")}; break;
    case UploadIntf::Dropbox: rows = {false, false, false, false, 1, false, QT_TR_NOOP("Upload to Dropbox")}; break;
    case UploadIntf::Picasa: rows = {true, false, false, false, 1, false, QT_TR_NOOP("Upload to Google Photos")}; break;
    case UploadIntf::FTP: rows = {false, false, false, false, 1, true, QT_TR_NOOP("Upload to Ftp")}; break;
    case UploadIntf::GoogleDrive:
        rows = {false, false, false, false, 1, false, QT_TR_NOOP("Upload to Google Drive")};
        break;
    default: return;
    }
    labelTitle->setVisible(rows.title);
    editTitle->setVisible(rows.title);
    labelKeyword->setVisible(rows.keyword);
    editKeyword->setVisible(rows.keyword);
    labelDescription->setVisible(rows.description);
    editDescription->setVisible(rows.description);
    labelPermission->setVisible(rows.permission);
    boxPermission->setVisible(rows.permission);
    bool folderShown = rows.folder == 1;
    // Only Facebook uses -1, and the first file decides for the whole task: a picture followed by
    // videos shows the folder and its browse button, a video first hides both. Any other kind, or
    // an empty list, goes by whether the folder label is visible now.
    if (rows.folder == -1) {
        const int firstKind = m_taskFiles.isEmpty() ? UploadFileKind::Other : checkType(m_taskFiles.first());
        folderShown = firstKind == UploadFileKind::Picture ? true
            : firstKind == UploadFileKind::Video          ? false
                                                          : folderLabel->isVisible();
        rows.browser = folderShown;
    }
    folderLabel->setVisible(folderShown);
    folderAlbum->setVisible(folderShown);
    btnBrowser->setVisible(rows.browser);
    // YouTube, and a Facebook video, have no folder: their records carry none.
    if (!folderShown) {
        m_remoteFolder.clear();
        folderAlbum->clear();
    }
    title->setText(tr(rows.caption));
    setWindowTitle(tr(rows.caption));
}

void UploadMainWidget::updateEditField()
{
    // The flag covers one call only and is cleared by it, whichever field caused the call.
    if (m_skipNextEdit) {
        m_skipNextEdit = false;
        return;
    }
    uploadView->updateField(m_selectedRow, editTitle->text(), editKeyword->text(), editDescription->toPlainText(),
                            boxPermission->currentText());
}

void UploadMainWidget::doSetCurrentModifyItem(int index, QString titleText, QString keywords, QString description,
                                              QString)
{
    if (index < 0 || index >= uploadView->rowCount())
        return;
    // The row has to change before the fields do: setPlainText() fires textChanged, and
    // updateEditField() writes the fields back to m_selectedRow. The description is set last, so
    // by then title and keywords already belong to this row.
    m_selectedRow = index;
    editTitle->setText(titleText);
    editKeyword->setText(keywords);
    editDescription->setPlainText(description);
}

void UploadMainWidget::doDeleteUploadItem(int index)
{
    // The view emits the index before it removes its row, so list and rows still agree here.
    // Deleting position 1 of three moves the third file to position 1 in both.
    if (index >= 0 && index < m_taskFiles.size())
        fileClose(m_taskFiles.takeAt(index));
    m_selectedRow = 0; // the rows moved up
    m_skipNextEdit = true;
}

void UploadMainWidget::fileClose(QString path)
{
    for (int i = 0; i < m_heldFiles.size(); ++i) {
        // The held name is made absolute but the given path is not, so callers must pass an
        // absolute path. Letter case is ignored. Only the first match is let go, and a path that
        // is not held changes nothing.
        if (QFileInfo(m_heldFiles[i]->fileName()).absoluteFilePath().toLower() == path.toLower()) {
            QFile* file = m_heldFiles.takeAt(i);
            file->close();
            delete file;
            return;
        }
    }
}

void UploadMainWidget::dataManagerReady()
{
    QString code;
    m_broker->getVisionCurrentLang(code);
    // Only "zh_TW" gives the calendar Chinese names; every other code, an empty one included,
    // gives English.
    m_schedule->setLocale(code == QLatin1String("zh_TW") ? QLocale(QLocale::Chinese, QLocale::AnyTerritory)
                                                          : QLocale(QLocale::English, QLocale::AnyTerritory));
}

void UploadMainWidget::updateString()
{
    retranslateUi(this);
    // Run again because the language may have changed since the locale of m_schedule was last set.
    dataManagerReady();
    m_schedule->updateString();
    m_manager->updateString();
}

void UploadMainWidget::showManager()
{
    m_manager->show();
    m_manager->activateWindow();
}

bool UploadMainWidget::isUploadingProcess() const
{
    return m_manager->isUploadingProcess();
}

void UploadMainWidget::showSchedule()
{
    // Showing it runs ScheduleWidget::showEvent(), which sets the time editor to the present time.
    m_schedule->show();
}

void UploadMainWidget::closeEvent(QCloseEvent* event)
{
    // Closed without queueing: the task's files are let go.
    if (!m_taskQueued) {
        for (const QString& path : std::as_const(m_taskFiles))
            fileClose(path);
    }
    QMainWindow::closeEvent(event);
}

void UploadMainWidget::mousePressEvent(QMouseEvent* event)
{
    if (!m_drag.press(this, titleBar, event))
        QMainWindow::mousePressEvent(event);
}

void UploadMainWidget::mouseMoveEvent(QMouseEvent* event)
{
    m_drag.move(this, event);
}

void UploadMainWidget::mouseReleaseEvent(QMouseEvent* event)
{
    m_drag.release(event);
}
