// The upload window's account checks: validation for the options dialog,
// the browser authorisations, the window's own check when a task arrives,
// the Dropbox road and the login form's result.

#include "UploadMainWidget.h"

#include "LoginWidget.h"
#include "Prompt.h"
#include "SocialCodes.h"
#include "SocialNetwork.h"
#include "UploadDialogs.h"
#include "UploadManager.h"
#include "UploadSites.h"
#include "Validator.h"

#include <QApplication>

// Runs the account checks and chooses the dialog that follows each result. verifyAccount starts a
// check whose answer leaves through validateOver as the validateDone signal. validateMEOver takes
// the result of the window's own check and either shows the window or goes on to the Dropbox
// permission, a network message or the login form. Dropbox takes a longer road: permission, token
// request, waiting notice, a new check and validateDropboxOver, which leads back to the permission
// question on failure. These roads share m_currentNetwork and m_currentAccount, so starting one
// replaces what another had set.
int UploadMainWidget::verifyAccount(int site, QString userName, QString password, QString server)
{
    if (!UploadSites::byNumber(site))
        return -1000;
    // Browser sites are checked under their placeholder name, and whatever name was passed in is
    // ignored. The other sites need both a user name and a password.
    if (UploadSites::isBrowserSite(site))
        userName = UploadSites::placeholderOf(site);
    else if (userName.isEmpty() || password.isEmpty())
        return -1000;
    setCurrentSNandAccount(site, userName, password, server);
    auto* validator = new Validator(m_currentNetwork, m_currentAccount);
    // Connected before the start, so that a result reported during startValidate is not missed.
    connect(validator, &Validator::validateResult, this, &UploadMainWidget::validateOver);
    connect(validator, &Validator::tokenAccountChanged, this, &UploadMainWidget::snHttpTokenAccountChanged);
    const int result = validator->startValidate();
    // A negative result means the check did not start, so the validator is deleted here. Otherwise
    // it must stay alive to deliver its signals.
    if (result < 0)
        delete validator;
    return result;
}

// Translates the site name into the number that listeners of validateDone expect.
void UploadMainWidget::validateOver(QString siteName, bool ok, int code)
{
    emit validateDone(UploadIntf::SOCIALSITE(UploadSites::numberOf(siteName)), ok, code);
}

void UploadMainWidget::startFacebookValidate()
{
    // Empty strings are enough, since verifyAccount puts in the placeholder for a browser site.
    verifyAccount(UploadIntf::Facebook, QString(), QString(), QString());
}

void UploadMainWidget::startGoogleDriveValidate()
{
    verifyAccount(UploadIntf::GoogleDrive, QString(), QString(), QString());
}

// Speaks up for two codes only and ignores the rest, so callers can hand over a result without
// testing it first.
void UploadMainWidget::showNetworkFailure(int code)
{
    if (code == SocialCode::NetworkError)
        UploadSupport::runModal(m_networkErrorDlg.get());
    else if (code == SocialCode::TimedOut)
        Prompt::warning(nullptr, UploadSupport::applicationName(), tr("Connection time out"));
}

// Asks for permission and requests the token without the waiting notice, so no check follows by
// itself. dropboxPermissionFlow is the variant that goes on to one.
void UploadMainWidget::startDropboxValidate()
{
    m_currentNetwork = network(UploadIntf::Dropbox);
    UploadSites::apply(m_currentNetwork, UploadSites::windowParameters(UploadIntf::Dropbox));
    if (Prompt::warning(nullptr, UploadSupport::applicationName(),
                        tr("Corvik2 does not have permission to upload files to your account. Do you want to grant "
                           "permission to Corvik2?"),
                        QMessageBox::Ok | QMessageBox::Cancel)
        != QMessageBox::Ok)
        return;
    auto* dialog = new DropboxTokenRequestDialog(m_currentNetwork, QApplication::activeWindow());
    const int result = dialog->showAndStartRequestToken(
        SocialNetworkAccount(QString(), UploadSites::placeholderOf(UploadIntf::Dropbox), QString()));
    showNetworkFailure(result);
}

void UploadMainWidget::dropboxPermissionFlow()
{
    m_currentNetwork = network(UploadIntf::Dropbox);
    UploadSites::apply(m_currentNetwork, UploadSites::windowParameters(UploadIntf::Dropbox));
    if (Prompt::warning(nullptr, UploadSupport::applicationName(),
                        tr("Corvik2 does not have permission to upload files to your account. Do you want to grant "
                           "permission to Corvik2?"),
                        QMessageBox::Ok | QMessageBox::Cancel)
        != QMessageBox::Ok)
        return;
    auto* dialog = new DropboxTokenRequestDialog(m_currentNetwork, QApplication::activeWindow());
    const int result = dialog->showAndStartRequestToken(
        SocialNetworkAccount(QString(), UploadSites::placeholderOf(UploadIntf::Dropbox), QString()));
    // Once the request is under way, the notice leads the user on to startToValidateDropbox. Only
    // a negative result is reported as a failure.
    if (result >= 0)
        showWaitForValidate();
    else
        showNetworkFailure(result);
}

void UploadMainWidget::validateMEOver(QString siteName, bool ok, int code)
{
    if (ok) {
        // The name comes from the stored account, because the account used for checking a browser
        // site carries just the placeholder.
        if (siteName == QLatin1String("Facebook"))
            showAccountName(m_siteAccounts[UploadIntf::Facebook].userName);
        else if (siteName == QLatin1String("Googledrive"))
            showAccountName(m_siteAccounts[UploadIntf::GoogleDrive].userName);
        show();
        setUiShowup();
        return;
    }
    // Tested before the code, so a Dropbox failure leads to the permission question whatever the
    // code is. validateDropboxOver relies on this when it passes 0.
    if (siteName == QLatin1String("DropboxOAuth")) {
        dropboxPermissionFlow();
        return;
    }
    if (code == SocialCode::NetworkError || code == SocialCode::TimedOut) {
        showNetworkFailure(code);
        return;
    }
    // What remains is a refused account, so the user is asked to log in. The form's answer arrives
    // later through loginOver.
    auto* login = new LoginWidget(m_currentNetwork, this);
    connect(login, &LoginWidget::loginOK, this, &UploadMainWidget::loginOver);
    const int site = UploadSites::numberOf(siteName);
    // A name that belongs to no site gives a negative number, which must not index the arrays; the
    // form then opens without prefilled fields.
    if (site >= 0) {
        // The last login of this session is preferred. The stored account is used only if the hint
        // has neither user name nor server, so a hint with just a server still counts.
        const SocialNetworkAccount& last = m_loginHints[site].userName.isEmpty() && m_loginHints[site].server.isEmpty()
            ? m_siteAccounts[site]
            : m_loginHints[site];
        login->prefill(last.server, last.userName);
    }
    login->show();
    login->raise();
}

// The notice does not block: the method returns at once, and the check starts when the notice
// sends its signal.
void UploadMainWidget::showWaitForValidate()
{
    auto* notice = new WaitValidateDialog(this);
    connect(notice, &WaitValidateDialog::startToValidateDropbox, this, &UploadMainWidget::startToValidateDropbox);
    notice->show();
}

void UploadMainWidget::startToValidateDropbox()
{
    // Sets the current network and account again, as another check may have changed them while the
    // notice was open.
    setCurrentSNandAccount(UploadIntf::Dropbox, UploadSites::placeholderOf(UploadIntf::Dropbox), QString(), QString());
    auto* validator = new Validator(m_currentNetwork, m_currentAccount);
    connect(validator, &Validator::validateResult, this, &UploadMainWidget::validateDropboxOver);
    connect(validator, &Validator::tokenAccountChanged, this, &UploadMainWidget::snHttpTokenAccountChanged);
    // As in verifyAccount, a check that did not start sends no result, so its validator is removed
    // here.
    if (validator->startValidate() < 0)
        delete validator;
}

void UploadMainWidget::validateDropboxOver(QString, bool ok, int code)
{
    if (ok) {
        showAccountName(m_siteAccounts[UploadIntf::Dropbox].userName);
        // The field is what the folder check reads and m_remoteFolder is what the records carry,
        // so both get the same path.
        folderAlbum->setText(QStringLiteral("Public/KiruVision"));
        m_remoteFolder = QStringLiteral("Public/KiruVision");
        show();
        setUiShowup();
        return;
    }
    Prompt::warning(nullptr, UploadSupport::applicationName(), tr("The username or password is incorrect"));
    Q_UNUSED(code);
    // Goes back to the permission question by way of the site name. The round can repeat until the
    // check succeeds or the user cancels.
    validateMEOver(QStringLiteral("DropboxOAuth"), false, 0);
}

void UploadMainWidget::loginOver(QString siteName, SocialNetworkAccount account, bool staySignedIn)
{
    const int site = UploadSites::numberOf(siteName);
    if (site < 0)
        return; // a result for no site of ours changes nothing
    // Only this choice changes the stored accounts and saves them. Without it the account goes no
    // further than m_currentAccount, the login hint and the manager's temporary account.
    if (staySignedIn) {
        setCurrentAccount(site, account.userName, account.password, account.server);
        if (!account.password.isEmpty() && !canRememberPasswords())
            Prompt::information(nullptr, UploadSupport::applicationName(),
                                tr("The password cannot be remembered on this computer: there is no keyring. The "
                                   "account serves this session only."));
    }
    m_currentAccount = account;
    // Offered again at the next login of this session; never the password.
    m_loginHints[site] = SocialNetworkAccount(account.server, account.userName, QString());
    showAccountName(account.userName);
    // Given to the manager with either choice, so that uploads in this session can use the account
    // even when it is not stored.
    m_manager->setTempAccount(site, m_currentAccount);
    // The folder chosen before stays chosen.
    setRemotePath(m_currentNetwork ? m_currentNetwork->getName() : siteName,
                  m_sitePaths[site].isEmpty() ? QStringLiteral("KiruVision") : m_sitePaths[site]);
    show();
    setUiShowup();
}

// Takes the account name learned during a browser authorisation, stores it and passes it on. Sites
// without such an authorisation leave through the default branch, with nothing changed and no
// signal sent.
void UploadMainWidget::snHttpTokenAccountChanged(UploadIntf::SOCIALSITE site, QString account)
{
    switch (site) {
    case UploadIntf::Facebook:
        m_siteAccounts[site].userName = account;
        setCurrentAccount(site, account, QString(), QString());
        break;
    case UploadIntf::Dropbox:
        m_siteAccounts[site].userName = account;
        // Set before setCurrentAccount, whose save then writes the folder and the name together.
        // An earlier folder choice is replaced, whereas Facebook keeps its own.
        m_sitePaths[site] = QStringLiteral("Public/KiruVision");
        setCurrentAccount(site, account, QString(), QString());
        break;
    case UploadIntf::GoogleDrive:
        m_siteAccounts[site].userName = account;
        // Google Drive also starts again from its default folder after an authorisation, and the
        // save on the next line stores it.
        m_sitePaths[site] = QStringLiteral("KiruVision");
        setCurrentAccount(site, account, QString(), QString());
        break;
    default:
        return;
    }
    // The options page learns the authorised account.
    emit httpTokenAccountChanged(site, account);
}
