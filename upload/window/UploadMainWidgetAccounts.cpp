// The upload window's accounts: the six site accounts, the remembered
// folders, the account paths file "KiruVision4SNAccount.ini" (nine keys, no
// secret) and the layer's store.

#include "UploadMainWidget.h"

#include "PrivateFiles.h"
#include "SecretStore.h"
#include "SocialNetwork.h"
#include "SocialNetworkManager.h"
#include "UploadManager.h"
#include "UploadSites.h"

#include <QNetworkInterface>
#include <QSettings>

namespace {
// Holds each site's account and upload folder in arrays indexed by site number and moves them
// between the network objects, a small ini file and the upload manager. Loading takes the network
// objects' accounts first and then lays the ini values over them. The setters for account and
// folder change the arrays and then save, which rewrites the ini file and gives the upload manager
// a fresh list. Browser sites are special: their network object holds a placeholder user name,
// while the name shown to the user lives in the arrays and the ini file.
QString accountsFile()
{
    return UploadSupport::dataFile(QStringLiteral("KiruVision4SNAccount.ini"));
}
// The list handed to the upload manager follows this order, so an account's position there comes
// from its place here and not from its site number.
const int SiteOrder[] = {UploadIntf::YouTube, UploadIntf::Facebook, UploadIntf::Picasa,
                         UploadIntf::Dropbox, UploadIntf::FTP,      UploadIntf::GoogleDrive};
}

SocialNetwork* UploadMainWidget::network(int site) const
{
    // An unknown site number gives null, so a caller that uses the result unchecked must pass a
    // known site.
    const UploadSites::Site* entry = UploadSites::byNumber(site);
    return entry ? m_snManager->getSocialNetwork(QString::fromLatin1(entry->serviceName)) : nullptr;
}

SocialNetworkAccount UploadMainWidget::siteAccount(int site) const
{
    // The number is checked before it indexes the array; an unknown site gets an empty account.
    // The result is a copy, so changing it leaves the stored account alone.
    return UploadSites::byNumber(site) ? m_siteAccounts[site] : SocialNetworkAccount();
}

QString UploadMainWidget::sitePath(int site) const
{
    return UploadSites::byNumber(site) ? m_sitePaths[site] : QString();
}

bool UploadMainWidget::canRememberPasswords() const
{
    return SecretStore::instance()->isAvailable();
}

QList<SocialNetworkAccount> UploadMainWidget::accountsForManager() const
{
    QList<SocialNetworkAccount> out;
    for (int site : SiteOrder)
        out.append(m_siteAccounts[site]);
    return out;
}

// Joins the USER variable and the first hardware address found: "ann" and 00:11:22:33:44:55 give
// "ann00:11:22:33:44:55". With neither present the key is empty.
QByteArray UploadMainWidget::generateKey()
{
    // Kept for the store's constructor; it guards no secret any more (those
    // live in the keyring).
    QByteArray key = qgetenv("USER");
    for (const QNetworkInterface& iface : QNetworkInterface::allInterfaces()) {
        const QString address = iface.hardwareAddress();
        if (!address.isEmpty()) {
            key += address.toLatin1();
            break;
        }
    }
    return key;
}

void UploadMainWidget::loadAccountsFile()
{
    for (int site : SiteOrder) {
        if (SocialNetwork* n = network(site))
            m_siteAccounts[site] = n->getAccount();
    }
    QSettings file(accountsFile(), QSettings::IniFormat);
    auto text = [&file](const char* key) { return file.value(QLatin1String(key)).toString(); };
    // From here on the file wins over the network object. A missing key reads as an empty string
    // and still overwrites, so without "FacebookAccount" the user name ends up empty.
    m_siteAccounts[UploadIntf::Facebook].userName = text("FacebookAccount");
    m_sitePaths[UploadIntf::Facebook] = text("FacebookPath");
    m_sitePaths[UploadIntf::Picasa] = text("PicasaPath");
    m_siteAccounts[UploadIntf::Dropbox].userName = text("DropboxAccount");
    m_sitePaths[UploadIntf::Dropbox] = text("DropboxPath");
    m_siteAccounts[UploadIntf::FTP].server = text("FtpServer");
    m_sitePaths[UploadIntf::FTP] = text("FtpPath");
    m_siteAccounts[UploadIntf::GoogleDrive].userName = text("GoogledriveAccount");
    m_sitePaths[UploadIntf::GoogleDrive] = text("GoogledrivePath");
    // Comes last, because the manager must get the accounts with the file's values already in
    // them.
    m_manager->setAccounts(accountsForManager());
}

void UploadMainWidget::saveToAccountsFile()
{
    // Browser sites are left out: adding their array entry would put the display name where the
    // network object keeps its placeholder. The old account is removed before the new one is
    // added.
    for (int site : {int(UploadIntf::YouTube), int(UploadIntf::Picasa), int(UploadIntf::FTP)}) {
        SocialNetwork* n = network(site);
        n->removeAccount(n->getAccount(), true);
        n->addAccount(m_siteAccounts[site]);
    }
    saveAccountPaths();
    m_manager->setAccounts(accountsForManager());
}

void UploadMainWidget::saveAccountPaths()
{
    // The keys must match those in loadAccountsFile, or a value is lost at the next load.
    // Passwords are not among the values written.
    PrivateFiles::writeIni(accountsFile(), [this](QSettings& file) {
        file.setValue(QStringLiteral("FacebookAccount"), m_siteAccounts[UploadIntf::Facebook].userName);
        file.setValue(QStringLiteral("FacebookPath"), m_sitePaths[UploadIntf::Facebook]);
        file.setValue(QStringLiteral("PicasaPath"), m_sitePaths[UploadIntf::Picasa]);
        file.setValue(QStringLiteral("DropboxAccount"), m_siteAccounts[UploadIntf::Dropbox].userName);
        file.setValue(QStringLiteral("DropboxPath"), m_sitePaths[UploadIntf::Dropbox]);
        file.setValue(QStringLiteral("FtpServer"), m_siteAccounts[UploadIntf::FTP].server);
        file.setValue(QStringLiteral("FtpPath"), m_sitePaths[UploadIntf::FTP]);
        file.setValue(QStringLiteral("GoogledriveAccount"), m_siteAccounts[UploadIntf::GoogleDrive].userName);
        file.setValue(QStringLiteral("GoogledrivePath"), m_sitePaths[UploadIntf::GoogleDrive]);
    });
}

void UploadMainWidget::setCurrentSNandAccount(int site, QString userName, QString password, QString server)
{
    if (SocialNetwork* n = network(site)) {
        m_currentNetwork = n;
        UploadSites::apply(n, UploadSites::windowParameters(site));
    }
    // The constructor takes the server first, unlike this method's own parameter order.
    m_currentAccount = SocialNetworkAccount(server, userName, password);
}

int UploadMainWidget::getCurrentAccount(int site, QString& userName, QString& password, QString& path,
                                        QString& server)
{
    // Cleared before the site check, so an unknown site yields an empty folder and server; the
    // user name and password then keep what the caller passed in.
    path.clear();
    server.clear();
    if (!UploadSites::byNumber(site))
        return 0;
    userName = m_siteAccounts[site].userName;
    password = m_siteAccounts[site].password;
    if (site != UploadIntf::YouTube)
        path = m_sitePaths[site];
    if (site == UploadIntf::FTP)
        server = m_siteAccounts[site].server;
    // Reading also has an effect: a browser site with a remembered name gets its placeholder
    // account set in the network object again.
    if (UploadSites::isBrowserSite(site) && !userName.isEmpty())
        network(site)->setAccount(SocialNetworkAccount(QString(), UploadSites::placeholderOf(site), QString()));
    return 0;
}

int UploadMainWidget::setCurrentAccount(int site, QString userName, QString password, QString server)
{
    switch (site) {
    case UploadIntf::YouTube:
    case UploadIntf::Picasa:
        m_siteAccounts[site].userName = userName;
        m_siteAccounts[site].password = password;
        break;
    case UploadIntf::FTP:
        m_siteAccounts[site] = SocialNetworkAccount(server, userName, password);
        break;
    case UploadIntf::Facebook:
    case UploadIntf::Dropbox:
    case UploadIntf::GoogleDrive:
        // Only the name is kept for these sites; password and server are ignored. An existing
        // network account is left in place, and the placeholder is set only where there is none.
        if (network(site)->getAccount().userName.isEmpty())
            network(site)->setAccount(SocialNetworkAccount(QString(), UploadSites::placeholderOf(site), QString()));
        m_siteAccounts[site].userName = userName;
        break;
    default:
        break;
    }
    saveToAccountsFile();
    return 0;
}

int UploadMainWidget::setCurrentUploadPath(int site, QString, QString, QString path)
{
    // YouTube has no upload folder. For it and for unknown sites no folder changes, though the
    // save below still runs.
    if (UploadSites::byNumber(site) && site != UploadIntf::YouTube)
        m_sitePaths[site] = path;
    saveToAccountsFile();
    return 0;
}

// Drops the network object's account and the remembered name of a browser site; the folder stays,
// and other sites are untouched.
void UploadMainWidget::removeAccAndToken(int site)
{
    if (!UploadSites::isBrowserSite(site))
        return;
    SocialNetwork* n = network(site);
    n->removeAccount(n->getAccount(), true);
    m_siteAccounts[site].userName.clear();
}

// Passes on the folder picked in the explorer that openDialogForBrowsingPath opens. Nothing is
// stored here; the signal's receiver gets the site number and the path.
void UploadMainWidget::doSetDefaultPath(QString siteName, QString path)
{
    emit setDefaultPath(UploadIntf::SOCIALSITE(UploadSites::numberOf(siteName)), path);
}
