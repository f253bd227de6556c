#pragma once
// The account store of the online services. Despite its name it enciphers
// nothing and holds no secret: the file ("KiruVision4SNAccount.dat", INI,
// 0600 in a 0700 folder, replaced atomically) keeps only names (server, user
// name, the account name a browser authorisation reported), one group per
// site; passwords and tokens go to the desktop keyring (SecretStore). The key
// given to the constructor is accepted for the callers' sake and unused.
//
// Reference counted: the creator holds one reference and calls release();
// SocialNetworkManager::setAccountStore takes its own.

#include "SocialNetworkAccount.h"

#include <QByteArray>
#include <QHash>
#include <QString>

class RC4SimpleSNAccountFileStore
{
public:
    RC4SimpleSNAccountFileStore(QString path, const QByteArray& key);

    void retain();
    void release();

    QString path() const { return m_path; }
    // Whether passwords and tokens can be kept (a keyring answers).
    bool secretsAvailable() const;

    // The stored account of `site` (a site name such as "Ftp"), the password
    // read from the keyring; empty when none.
    SocialNetworkAccount account(const QString& site) const;
    // Stores names in the file and the password in the keyring.
    // SocialCode::NoKeyring when a password was given and not kept.
    int saveAccount(const QString& site, const SocialNetworkAccount& account);
    void removeAccount(const QString& site);

    QString token(const QString& site) const;
    // SocialCode::NoKeyring when it could not be kept.
    int saveToken(const QString& site, const QString& token);
    void removeToken(const QString& site);

private:
    ~RC4SimpleSNAccountFileStore() = default;
    void load();
    bool writeFile() const;

    QString m_path;
    int m_refs = 1;
    QHash<QString, SocialNetworkAccount> m_names; // passwords left empty
};
