/*
 * Keeps account names in a hash that is read from the INI file once, at construction, and written
 * back whole after each change. Passwords and tokens go to the keyring under keys derived from the
 * site name. account() joins the two halves and saveAccount() splits them again, so the hash and
 * the file never receive a password.
 */
#include "RC4SimpleSNAccountFileStore.h"

#include "PrivateFiles.h"
#include "SecretStore.h"
#include "SocialCodes.h"
#include "SocialLog.h"

#include <QSettings>

namespace {
// The site "Ftp" gives "Ftp/password" and "Ftp/token", so one secret can be removed without
// touching the other.
QString passwordKey(const QString& site) { return site + QStringLiteral("/password"); }
QString tokenKey(const QString& site) { return site + QStringLiteral("/token"); }
}

RC4SimpleSNAccountFileStore::RC4SimpleSNAccountFileStore(QString path, const QByteArray&) : m_path(std::move(path))
{
    load();
}

void RC4SimpleSNAccountFileStore::retain()
{
    ++m_refs;
}

void RC4SimpleSNAccountFileStore::release()
{
    // The count starts at 1 for the creator, so a release() with no retain() before it deletes the
    // store. It is a plain int, so calls from several threads must not overlap.
    if (--m_refs <= 0)
        delete this;
}

bool RC4SimpleSNAccountFileStore::secretsAvailable() const
{
    return SecretStore::instance()->isAvailable();
}

void RC4SimpleSNAccountFileStore::load()
{
    QSettings file(m_path, QSettings::IniFormat);
    // One group is one site. A missing file has no groups and leaves the hash empty; a missing key
    // gives an empty name.
    for (const QString& group : file.childGroups()) {
        file.beginGroup(group);
        SocialNetworkAccount account(file.value(QStringLiteral("server")).toString(),
                                     file.value(QStringLiteral("userName")).toString(), QString());
        file.endGroup();
        m_names.insert(group, account);
    }
}

bool RC4SimpleSNAccountFileStore::writeFile() const
{
    const bool ok = PrivateFiles::writeIni(m_path, [this](QSettings& file) {
        // The new file starts empty, so a site taken out of the hash disappears from disk with
        // this write.
        for (auto it = m_names.cbegin(); it != m_names.cend(); ++it) {
            file.beginGroup(it.key());
            file.setValue(QStringLiteral("server"), it.value().server);
            file.setValue(QStringLiteral("userName"), it.value().userName);
            file.endGroup();
        }
    });
    if (!ok)
        SocialLog::log(3, "Account store %s could not be written", qUtf8Printable(m_path));
    return ok;
}

SocialNetworkAccount RC4SimpleSNAccountFileStore::account(const QString& site) const
{
    SocialNetworkAccount account = m_names.value(site);
    // The keyring is asked only when a user name is stored. If the read fails, the account comes
    // back without a password and without an error.
    if (!account.userName.isEmpty()) {
        QString password;
        if (SecretStore::instance()->read(passwordKey(site), &password) == SecretStore::Result::Ok)
            account.password = password;
    }
    return account;
}

int RC4SimpleSNAccountFileStore::saveAccount(const QString& site, const SocialNetworkAccount& account)
{
    m_names.insert(site, SocialNetworkAccount(account.server, account.userName, QString()));
    writeFile();
    SecretStore* secrets = SecretStore::instance();
    // An empty password deletes the stored one, or account() would pair the old password with the
    // new names.
    if (account.password.isEmpty()) {
        secrets->remove(passwordKey(site));
        return SocialCode::Ok;
    }
    return secrets->write(passwordKey(site), account.password) == SecretStore::Result::Ok ? SocialCode::Ok
                                                                                         : SocialCode::NoKeyring;
}

void RC4SimpleSNAccountFileStore::removeAccount(const QString& site)
{
    m_names.remove(site);
    writeFile();
    // The site's token stays in the keyring; removeToken() has to be called for that.
    SecretStore::instance()->remove(passwordKey(site));
}

QString RC4SimpleSNAccountFileStore::token(const QString& site) const
{
    QString value;
    // A token that does not exist and a keyring that cannot be read both give an empty string.
    if (SecretStore::instance()->read(tokenKey(site), &value) == SecretStore::Result::Ok)
        return value;
    return QString();
}

int RC4SimpleSNAccountFileStore::saveToken(const QString& site, const QString& token)
{
    return SecretStore::instance()->write(tokenKey(site), token) == SecretStore::Result::Ok ? SocialCode::Ok
                                                                                           : SocialCode::NoKeyring;
}

void RC4SimpleSNAccountFileStore::removeToken(const QString& site)
{
    SecretStore::instance()->remove(tokenKey(site));
}
