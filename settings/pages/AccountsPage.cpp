/*
 * Fills the account rows of the settings form from the upload module, stores them again, and runs
 * the slow jobs of a row: linking, checking an account and browsing for a folder. m_requests holds
 * one state per site and decides whether a check or browse answer still counts. A folder choice
 * goes from validateFTP or validateFacebook through startCheck (Checking) and openBrowser
 * (Browsing) to setFolder, which stores the path. m_folders keeps the full folder texts, as the
 * labels may show them shortened. load has to run before save, or empty rows would be stored.
 */
#include "AccountsPage.h"

#include "Prompt.h"
#include "ui_SettingDialog.h"

#include <QCoreApplication>
#include <QFontMetrics>

#include <algorithm>

namespace {

// The page's texts belong to the dialog's translation context, as the
// form's own texts do.
QString trDialog(const char* text)
{
    return QCoreApplication::translate("SettingDialog", text);
}

// QT_TRANSLATE_NOOP only marks a text for extraction. trDialog translates it when it is shown, in
// the language then in force.
const char* const LinkText = QT_TRANSLATE_NOOP("SettingDialog", "Link");
const char* const UnlinkText = QT_TRANSLATE_NOOP("SettingDialog", "Unlink");
const char* const AccountWarning = QT_TRANSLATE_NOOP("SettingDialog", "The username or password is incorrect");
// Folder of a newly cleared or never chosen album or FTP row.
const QString DefaultFolder = QStringLiteral("KiruVision");
const QString DropboxDefaultFolder = QStringLiteral("Public/KiruVision");
// What openDialogForBrowsingPath and verifyAccount answer when they refuse
// the account texts and open or start nothing.
constexpr int Refused = -1000;

// The visible button text is the same for each linked site, so the accessible name adds the site.
struct LinkNames
{
    const char* link;
    const char* unlink;
};

LinkNames linkNames(UploadIntf::SOCIALSITE site)
{
    switch (site) {
    case UploadIntf::Dropbox:
        return {QT_TRANSLATE_NOOP("SettingDialog", "Link Dropbox"), QT_TRANSLATE_NOOP("SettingDialog", "Unlink Dropbox")};
    case UploadIntf::Facebook:
        return {QT_TRANSLATE_NOOP("SettingDialog", "Link Facebook"),
                QT_TRANSLATE_NOOP("SettingDialog", "Unlink Facebook")};
    default:
        return {QT_TRANSLATE_NOOP("SettingDialog", "Link Google Drive"),
                QT_TRANSLATE_NOOP("SettingDialog", "Unlink Google Drive")};
    }
}

}

// The upload module may be null. The rows are then disabled and left unconnected, and load, save
// and finish do nothing.
AccountsPage::AccountsPage(Ui::SettingDialog* ui, QWidget* dialog, UploadIntf* upload, QObject* parent)
    : QObject(parent), ui(ui), m_dialog(dialog), m_upload(upload)
{
    ui->widget_5->setEnabled(upload != nullptr);
    // Account names and folders come from the sites: shown as they are,
    // never read as markup.
    for (QLabel* label : {ui->dropboxAccount, ui->facebookAccount, ui->googledriveAccount, ui->dropboxFolder,
                          ui->facebookFolder, ui->googledriveFolder, ui->picasaFolder, ui->ftpFolder})
        label->setTextFormat(Qt::PlainText);
    if (upload)
        connectControls();
}

void AccountsPage::connectControls()
{
    connect(ui->btnFacebookFolder, &QPushButton::clicked, this, &AccountsPage::validateFacebook);
    connect(ui->btnFtpFolder, &QPushButton::clicked, this, &AccountsPage::validateFTP);
    connect(ui->dropLinkbutton, &QPushButton::clicked, this, &AccountsPage::openDropboxLink);
    connect(ui->facebookLinkBtn, &QPushButton::clicked, this, &AccountsPage::openFacebookLink);
    connect(ui->googledriveLinkBtn, &QPushButton::clicked, this, &AccountsPage::openGoogleDriveLink);
    connect(ui->youtubeClearButton, &QToolButton::clicked, this, &AccountsPage::youtubeClear);
    connect(ui->picasaClearButton, &QToolButton::clicked, this, &AccountsPage::picasaClear);
    connect(ui->ftpClearButton, &QToolButton::clicked, this, &AccountsPage::ftpClear);
    // Any change of a typed row offers its clear button; only clearing
    // hides it again.
    for (QLineEdit* field : {ui->youtubeAccount, ui->youtubePassword})
        connect(field, &QLineEdit::textChanged, ui->youtubeClearButton, &QWidget::show);
    for (QLineEdit* field : {ui->picasaAccount, ui->picasaPassword})
        connect(field, &QLineEdit::textChanged, ui->picasaClearButton, &QWidget::show);
    for (QLineEdit* field : {ui->ftpAccount, ui->ftpPassword, ui->ftpAdress})
        connect(field, &QLineEdit::textChanged, ui->ftpClearButton, &QWidget::show);

    // verifyCompleted ends a check or a link attempt, setDefaultPath ends a browse, and
    // httpTokenAccountChanged brings the account name of a link.
    connect(m_upload, &UploadIntf::verifyCompleted, this, &AccountsPage::validateComplete2);
    connect(m_upload, &UploadIntf::setDefaultPath, this, &AccountsPage::setFolder);
    connect(m_upload, &UploadIntf::httpTokenAccountChanged, this, &AccountsPage::setLinkedAccount);
}

// Bundles the widgets of one linked site so that the link code can treat the three alike. The last
// value tells whether the folder survives unlinking, and Dropbox has no folder button. Any other
// site would yield the Google Drive row, so callers pass only these three or filter first.
AccountsPage::LinkedRow AccountsPage::linkedRow(UploadIntf::SOCIALSITE site) const
{
    switch (site) {
    case UploadIntf::Dropbox:
        return {site, ui->dropboxAccount, ui->dropLinkbutton, ui->dropboxFolder, nullptr, false};
    case UploadIntf::Facebook:
        return {site, ui->facebookAccount, ui->facebookLinkBtn, ui->facebookFolder, ui->btnFacebookFolder, false};
    default:
        // Google Drive keeps its folder when unlinked: linking again finds it.
        return {UploadIntf::GoogleDrive, ui->googledriveAccount, ui->googledriveLinkBtn, ui->googledriveFolder,
                ui->btnGoogledriveFolder, true};
    }
}

// Null for a site without a folder button. release tests for that; startCheck and openBrowser do
// not, and are reached only with sites that have one.
QAbstractButton* AccountsPage::folderButton(UploadIntf::SOCIALSITE site) const
{
    switch (site) {
    case UploadIntf::Facebook: return ui->btnFacebookFolder;
    case UploadIntf::FTP: return ui->btnFtpFolder;
    case UploadIntf::GoogleDrive: return ui->btnGoogledriveFolder;
    default: return nullptr;
    }
}

// Blanks around the address are dropped, so a field holding only blanks counts as empty in
// validateFTP.
QString AccountsPage::ftpServer() const
{
    return ui->ftpAdress->text().trimmed();
}

// --- loading and saving ------------------------------------------------------

void AccountsPage::load()
{
    if (!m_upload)
        return;
    // A module that cannot answer (its return is negative) leaves the row
    // empty: not linked, nothing typed.
    auto read = [this](UploadIntf::SOCIALSITE site, QString& account, QString& password, QString& folder,
                       QString& server) {
        account.clear();
        password.clear();
        if (m_upload->getCurrentAccount(site, account, password, folder, server) < 0) {
            account.clear();
            password.clear();
            folder.clear();
            server.clear();
        }
    };
    QString account, password, folder, server;

    read(UploadIntf::YouTube, account, password, folder, server);
    ui->youtubeAccount->setText(account);
    ui->youtubePassword->setText(password);

    for (UploadIntf::SOCIALSITE site : {UploadIntf::Dropbox, UploadIntf::GoogleDrive, UploadIntf::Facebook}) {
        read(site, account, password, folder, server);
        const LinkedRow row = linkedRow(site);
        showLinked(row, account);
        // An empty account means not linked, and the folder of such a row is not shown.
        if (!account.isEmpty())
            showFolder(site, folder);
    }

    read(UploadIntf::Picasa, account, password, folder, server);
    ui->picasaAccount->setText(account);
    ui->picasaPassword->setText(password);
    // The album row always offers its default album; the stored one is not
    // shown.
    showFolder(UploadIntf::Picasa, DefaultFolder);

    read(UploadIntf::FTP, account, password, folder, server);
    ui->ftpAccount->setText(account);
    ui->ftpPassword->setText(password);
    ui->ftpAdress->setText(server);
    // A stored folder counts only together with an account. With a folder but no account name, the
    // row offers the default.
    showFolder(UploadIntf::FTP, !account.isEmpty() && !folder.isEmpty() ? folder : DefaultFolder);

    // The dialog hides the clear buttons before load runs, so rows that hold stored texts bring
    // theirs back here.
    if (!ui->youtubeAccount->text().isEmpty() || !ui->youtubePassword->text().isEmpty())
        ui->youtubeClearButton->show();
    if (!ui->picasaAccount->text().isEmpty() || !ui->picasaPassword->text().isEmpty())
        ui->picasaClearButton->show();
    if (!ui->ftpAccount->text().isEmpty() || !ui->ftpPassword->text().isEmpty())
        ui->ftpClearButton->show();
}

// Stores the typed rows. The linked sites need no store here, because setLinkedAccount and
// toggleLink write them as they change. Folders come from m_folders and not from the labels, whose
// text may be cut.
void AccountsPage::save()
{
    if (!m_upload)
        return;
    // Names and passwords go to the module exactly as typed.
    m_upload->setCurrentAccount(UploadIntf::YouTube, ui->youtubeAccount->text(), ui->youtubePassword->text(),
                                QString());
    finish();
    m_upload->setCurrentAccount(UploadIntf::Picasa, ui->picasaAccount->text(), ui->picasaPassword->text(), QString());
    m_upload->setCurrentUploadPath(UploadIntf::Picasa, ui->picasaAccount->text(), ui->picasaPassword->text(),
                                   m_folders[UploadIntf::Picasa]);
    m_upload->setCurrentAccount(UploadIntf::FTP, ui->ftpAccount->text(), ui->ftpPassword->text(), ftpServer());
    m_upload->setCurrentUploadPath(UploadIntf::FTP, ui->ftpAccount->text(), ui->ftpPassword->text(),
                                   m_folders[UploadIntf::FTP]);
}

// Asks for a Dropbox check when a link was started from this page but no account name has arrived
// by the time the dialog closes. validateComplete2 handles a good result and stores the default
// folder if there is none yet.
void AccountsPage::finish()
{
    if (!m_upload || !m_dropboxLinkStarted || !ui->dropboxAccount->text().isEmpty())
        return;
    m_dropboxLinkStarted = false; // once, whether OK or Cancel comes first
    m_upload->verifyAccount(UploadIntf::Dropbox, QString(), QString(), QString());
}

// Returns each waiting site to None, so a late check or browse answer for it is ignored. A second
// call changes nothing more, which lets the dialog call this both directly and through its
// finished signal.
void AccountsPage::endWaits()
{
    for (int site = 0; site < SiteCount; ++site) {
        if (m_requests[site] != Request::None)
            release(UploadIntf::SOCIALSITE(site));
    }
    updateCursor();
}

// --- choosing a folder --------------------------------------------------------

void AccountsPage::validateFTP()
{
    if (ui->ftpAccount->text().isEmpty() || ui->ftpPassword->text().isEmpty() || ftpServer().isEmpty()) {
        warnAccount();
        return;
    }
    startCheck(UploadIntf::FTP, ui->ftpAccount->text(), ui->ftpPassword->text(), ftpServer());
}

void AccountsPage::validateFacebook()
{
    if (ui->facebookAccount->text().isEmpty()) {
        warnAccount();
        return;
    }
    // A linked site has no typed password or server, so both are passed empty.
    startCheck(UploadIntf::Facebook, ui->facebookAccount->text(), QString(), QString());
}

void AccountsPage::startCheck(UploadIntf::SOCIALSITE site, const QString& account, const QString& password,
                              const QString& server)
{
    if (!m_upload)
        return;
    // State, button and cursor are set before the module is called, so they are already right if
    // the answer arrives during the call.
    m_requests[site] = Request::Checking;
    folderButton(site)->setEnabled(false);
    updateCursor();
    // The state is tested again after the call. If a failed result came in meanwhile,
    // validateComplete2 has already released the row and warned, and a second warning would follow
    // without the test.
    const int started = m_upload->verifyAccount(site, account, password, server);
    // A negative answer means no check runs and no result will come.
    if (started < 0 && m_requests[site] == Request::Checking) {
        release(site);
        updateCursor();
        warnAccount();
    }
}

// Sorts a check result by what the page was waiting for. Checking goes on to the folder browser or
// ends with a warning. Linking ends either way, and only a failure is reported, since the account
// name comes separately through setLinkedAccount.
void AccountsPage::validateComplete2(UploadIntf::SOCIALSITE site, bool ok, int)
{
    // Dropbox is handled apart from m_requests, because starting its link sets
    // m_dropboxLinkStarted and no request.
    if (site == UploadIntf::Dropbox) {
        // A Dropbox account that checks out gets the default folder, unless
        // a folder is already stored for it.
        if (!ok || !m_upload)
            return;
        QString account, password, folder, server;
        m_upload->getCurrentAccount(UploadIntf::Dropbox, account, password, folder, server);
        if (folder.isEmpty()) {
            folder = DropboxDefaultFolder;
            m_upload->setCurrentUploadPath(UploadIntf::Dropbox, ui->dropboxAccount->text(), QString(), folder);
        }
        // The name can still be empty, as finish asks for this check in just that case. The folder
        // is then stored but not shown.
        if (!ui->dropboxAccount->text().isEmpty())
            showFolder(UploadIntf::Dropbox, folder);
        return;
    }
    if (site != UploadIntf::Facebook && site != UploadIntf::FTP && site != UploadIntf::GoogleDrive)
        return;
    const Request asked = m_requests[site];
    if (asked == Request::Checking) {
        if (ok) {
            // The row goes straight from Checking to Browsing, so its folder button stays disabled
            // in between.
            openBrowser(site);
            return;
        }
        release(site);
        updateCursor();
        warnAccount();
    } else if (asked == Request::Linking) {
        m_requests[site] = Request::None;
        if (!ok)
            warnAccount();
    }
    // Results of checks this page did not ask for change nothing here.
}

void AccountsPage::openBrowser(UploadIntf::SOCIALSITE site)
{
    // Set before the call, because setFolder accepts a path only in this state and the answer may
    // come before the call returns.
    m_requests[site] = Request::Browsing;
    folderButton(site)->setEnabled(false);
    int opened = Refused;
    if (site == UploadIntf::FTP)
        opened = m_upload->openDialogForBrowsingPath(site, ui->ftpAccount->text(), ui->ftpPassword->text(),
                                                     ftpServer());
    else
        opened = m_upload->openDialogForBrowsingPath(site, linkedRow(site).account->text(), QString(), QString());
    // This row is no longer Checking, so the wait cursor goes unless another row is still being
    // checked.
    updateCursor();
    // Refused: nothing opened, so no answer will come.
    if (opened == Refused && m_requests[site] == Request::Browsing) {
        release(site);
        warnAccount();
    }
}

void AccountsPage::setFolder(UploadIntf::SOCIALSITE site, QString path)
{
    if (site != UploadIntf::Facebook && site != UploadIntf::FTP && site != UploadIntf::GoogleDrive)
        return;
    if (m_requests[site] != Request::Browsing)
        return; // a browser this page did not open
    // Released before the path is looked at, so a cancelled browse frees the button too.
    release(site);
    updateCursor();
    if (path.isEmpty())
        return; // cancelled: the row keeps its folder
    if (site == UploadIntf::FTP)
        m_upload->setCurrentUploadPath(site, ui->ftpAccount->text(), ui->ftpPassword->text(), path);
    else
        m_upload->setCurrentUploadPath(site, linkedRow(site).account->text(), QString(), path);
    // Updates m_folders along with the label, so a later save writes this same FTP folder and not
    // the previous one.
    showFolder(site, path);
}

// Leaves the cursor alone; a caller that may be ending a check runs updateCursor afterwards.
void AccountsPage::release(UploadIntf::SOCIALSITE site)
{
    m_requests[site] = Request::None;
    if (QAbstractButton* button = folderButton(site))
        button->setEnabled(true);
}

void AccountsPage::updateCursor()
{
    // Several sites can be checked at once, so the cursor follows all of them: with FTP and
    // Facebook both Checking, the end of one leaves the wait cursor on.
    const bool checking = std::find(m_requests.begin(), m_requests.end(), Request::Checking) != m_requests.end();
    if (checking)
        m_dialog->setCursor(Qt::WaitCursor);
    else
        m_dialog->unsetCursor();
}

void AccountsPage::warnAccount()
{
    Prompt::warning(nullptr, QCoreApplication::applicationName(), trDialog(AccountWarning));
}

// --- linking ------------------------------------------------------------------

void AccountsPage::showLinked(const LinkedRow& row, const QString& account)
{
    const LinkNames names = linkNames(row.site);
    // The label doubles as the link state: toggleLink reads an empty text as not linked.
    row.account->setText(account);
    row.link->setText(trDialog(account.isEmpty() ? LinkText : UnlinkText));
    row.link->setAccessibleName(trDialog(account.isEmpty() ? names.link : names.unlink));
}

// Shows and stores the account name the module reports, whatever m_requests says, so a link made
// without this page's button is taken too. An empty name turns the row back to unlinked and leaves
// its folder label as it was.
void AccountsPage::setLinkedAccount(UploadIntf::SOCIALSITE site, QString account)
{
    if (!m_upload
        || (site != UploadIntf::Dropbox && site != UploadIntf::Facebook && site != UploadIntf::GoogleDrive))
        return;
    const LinkedRow row = linkedRow(site);
    showLinked(row, account);
    m_upload->setCurrentAccount(site, account, QString(), QString());
    if (account.isEmpty())
        return;
    // The module gives a new link its site's default folder; show what it
    // holds.
    QString stored, password, folder, server;
    // If the module cannot answer or holds no folder, the label keeps what it showed.
    if (m_upload->getCurrentAccount(site, stored, password, folder, server) >= 0 && !folder.isEmpty())
        showFolder(site, folder);
}

void AccountsPage::openDropboxLink()
{
    toggleLink(UploadIntf::Dropbox);
}

void AccountsPage::openFacebookLink()
{
    toggleLink(UploadIntf::Facebook);
}

void AccountsPage::openGoogleDriveLink()
{
    toggleLink(UploadIntf::GoogleDrive);
}

// One button does both jobs, chosen by the account label. Empty starts a link in the web browser
// and returns before there is an account; otherwise the account is unlinked at once.
void AccountsPage::toggleLink(UploadIntf::SOCIALSITE site)
{
    if (!m_upload)
        return;
    const LinkedRow row = linkedRow(site);
    if (row.account->text().isEmpty()) {
        // The new account arrives as httpTokenAccountChanged. Facebook and
        // Google Drive end with a check result, which tells a failed link.
        if (site == UploadIntf::Dropbox)
            m_dropboxLinkStarted = true;
        else
            m_requests[site] = Request::Linking;
        m_upload->openWebBrowserToGetHttpToken(site);
        return;
    }
    // A folder choice under way ends with the link it belonged to.
    if (m_requests[site] != Request::None) {
        // With the state back at None, setFolder drops a path that still arrives for the old
        // account.
        release(site);
        updateCursor();
    }
    m_upload->removeExistHttpToken(site);
    showLinked(row, QString());
    if (!row.keepsFolderOnUnlink)
        showFolder(site, QString());
    // The stored account is emptied for each site, but the stored folder only where the row's own
    // folder was emptied above.
    m_upload->setCurrentAccount(site, QString(), QString(), QString());
    if (!row.keepsFolderOnUnlink)
        m_upload->setCurrentUploadPath(site, QString(), QString(), QString());
}

// --- clearing -----------------------------------------------------------------

void AccountsPage::youtubeClear()
{
    if (!m_upload)
        return;
    ui->youtubeAccount->clear();
    ui->youtubePassword->clear();
    // Clearing is stored at once, here and in the two methods below, so Cancel does not bring the
    // account back.
    m_upload->setCurrentAccount(UploadIntf::YouTube, QString(), QString(), QString());
    // Hidden last, because emptying the fields emits textChanged, which shows this button again.
    ui->youtubeClearButton->hide();
}

void AccountsPage::picasaClear()
{
    if (!m_upload)
        return;
    ui->picasaAccount->clear();
    ui->picasaPassword->clear();
    // The row falls back to the default folder and not to an empty one, and the module is given
    // the same value below.
    showFolder(UploadIntf::Picasa, DefaultFolder);
    m_upload->setCurrentAccount(UploadIntf::Picasa, QString(), QString(), QString());
    m_upload->setCurrentUploadPath(UploadIntf::Picasa, QString(), QString(), DefaultFolder);
    ui->picasaClearButton->hide();
}

void AccountsPage::ftpClear()
{
    if (!m_upload)
        return;
    // A folder choice under way was for the account being cleared.
    if (m_requests[UploadIntf::FTP] != Request::None) {
        // A check result that still arrives then finds no request and opens no folder browser for
        // the cleared account.
        release(UploadIntf::FTP);
        updateCursor();
    }
    ui->ftpAccount->clear();
    ui->ftpPassword->clear();
    showFolder(UploadIntf::FTP, DefaultFolder);
    ui->ftpAdress->clear();
    m_upload->setCurrentAccount(UploadIntf::FTP, QString(), QString(), QString());
    m_upload->setCurrentUploadPath(UploadIntf::FTP, QString(), QString(), DefaultFolder);
    ui->ftpClearButton->hide();
}

// --- folder labels ------------------------------------------------------------

void AccountsPage::showFolder(UploadIntf::SOCIALSITE site, const QString& folder)
{
    // Sets label and m_folders together, so what is shown and what save stores agree.
    QLabel* label = nullptr;
    switch (site) {
    case UploadIntf::Facebook: label = ui->facebookFolder; break;
    case UploadIntf::Dropbox: label = ui->dropboxFolder; break;
    case UploadIntf::Picasa: label = ui->picasaFolder; break;
    case UploadIntf::FTP: label = ui->ftpFolder; break;
    case UploadIntf::GoogleDrive: label = ui->googledriveFolder; break;
    // A site without a folder label, such as YouTube, leaves m_folders untouched.
    default: return;
    }
    m_folders[site] = folder;
    // Shown shortened at the right to the label's width; the full folder is
    // what gets stored, and the tool tip shows it when it does not fit.
    const QString shown = QFontMetrics(label->font()).elidedText(folder, Qt::ElideRight, label->width());
    // The text is fitted to the label's width and font at the time of the call and is not fitted
    // again afterwards, so both should be final before load runs.
    label->setText(shown);
    // An empty tool tip removes the one left by an earlier, longer folder.
    label->setToolTip(shown == folder ? QString() : folder);
}
