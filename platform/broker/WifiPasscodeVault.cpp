#include "WifiPasscodeVault.h"

#include "MacAddressText.h"
#include "SecretStore.h"

#include <QHash>
#include <QLoggingCategory>
#include <QMutex>
#include <QUuid>

Q_LOGGING_CATEGORY(lcPasscodes, "kiru.broker.passcodes")

namespace {

struct Remembered {
    QString stamp;
    QString passcode;
};

QMutex vaultMutex;
// By camera key, with the stamp they belong to: answers already had from the
// keyring, and passwords that no keyring could take (this session's only
// copy, given while no other program has stored a newer one, a newer stamp).
QHash<QString, Remembered> remembered;
bool sessionOnlySaid = false;

void sayKeptForSession()
{
    if (sessionOnlySaid)
        return;
    sessionOnlySaid = true;
    qCWarning(lcPasscodes, "No desktop keyring: wireless camera passwords are kept for this session only");
}

} // namespace

namespace WifiPasscodeVault {

QString cameraKey(const QString& mac)
{
    const QString normal = MacAddressText::normalized(mac);
    return normal.isEmpty() ? mac : normal;
}

QString keyringKey(const QString& mac)
{
    return QStringLiteral("wireless camera ") + cameraKey(mac);
}

QString newStamp()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

bool remembersAcrossSessions()
{
    return SecretStore::instance()->isAvailable();
}

// The lock is never held while the keyring is asked: its answer is awaited
// in an event loop, which may run another read on this thread.
QString read(const QString& mac, const QString& stamp)
{
    const QString key = cameraKey(mac);
    {
        QMutexLocker locker(&vaultMutex);
        if (const auto it = remembered.constFind(key); it != remembered.cend() && it->stamp == stamp)
            return it->passcode;
    }
    QString passcode;
    switch (SecretStore::instance()->read(keyringKey(mac), &passcode)) {
    case SecretStore::Result::Ok:
        break;
    case SecretStore::Result::NotFound:
    case SecretStore::Result::NoKeyring:
        passcode.clear();
        break;
    case SecretStore::Result::Failed:
        // Not remembered: the next read asks the keyring again.
        qCWarning(lcPasscodes, "The keyring did not give the password of wireless camera %s",
                  qUtf8Printable(key));
        return {};
    }
    QMutexLocker locker(&vaultMutex);
    remembered.insert(key, {stamp, passcode});
    return passcode;
}

Kept write(const QString& mac, const QString& passcode, const QString& stamp)
{
    const QString key = cameraKey(mac);
    SecretStore* store = SecretStore::instance();
    const SecretStore::Result result
        = passcode.isEmpty() ? store->remove(keyringKey(mac)) : store->write(keyringKey(mac), passcode);
    QMutexLocker locker(&vaultMutex);
    if (result == SecretStore::Result::Ok) {
        remembered.insert(key, {stamp, passcode});
        return Kept::Keyring;
    }
    if (result == SecretStore::Result::Failed)
        qCWarning(lcPasscodes, "The keyring refused the password of wireless camera %s", qUtf8Printable(key));
    sayKeptForSession();
    if (passcode.isEmpty())
        remembered.remove(key);
    else
        remembered.insert(key, {stamp, passcode});
    return Kept::SessionOnly;
}

} // namespace WifiPasscodeVault
