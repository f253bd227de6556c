#include "SecretStore.h"

#include "SocialLog.h"

#include <QEventLoop>
#include <QTimer>

#include <qt6keychain/keychain.h>

namespace {
SecretStore* g_installed = nullptr;

// The keyring's service name under which every secret of the suite is kept.
const QString KeyringService = QStringLiteral("Kiru online accounts");
constexpr int KeyringWaitMs = 3000; // a keyring that answers at all answers in milliseconds

SecretStore::Result resultOf(QKeychain::Error error)
{
    switch (error) {
    case QKeychain::NoError:
        return SecretStore::Result::Ok;
    case QKeychain::EntryNotFound:
        return SecretStore::Result::NotFound;
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented:
        return SecretStore::Result::NoKeyring;
    default:
        return SecretStore::Result::Failed;
    }
}

// Runs a keychain job and waits for it; a job that does not answer in time
// counts as no keyring. Such a job is left running: the keyring library keeps
// a pointer to it until its answer comes, so it may only go once finished.
SecretStore::Result runJob(QKeychain::Job* job)
{
    job->setAutoDelete(false);
    job->setInsecureFallback(false);
    QEventLoop loop;
    bool finished = false;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    QTimer::singleShot(KeyringWaitMs, &loop, &QEventLoop::quit);
    job->start();
    if (!finished)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!finished) {
        // The callers' handlers point into frames that are gone by then.
        QObject::disconnect(job, &QKeychain::Job::finished, nullptr, nullptr);
        job->setAutoDelete(true);
        return SecretStore::Result::NoKeyring;
    }
    const SecretStore::Result result = resultOf(job->error());
    delete job;
    return result;
}
}

SecretStore* SecretStore::instance()
{
    if (g_installed)
        return g_installed;
    static NullSecretStore none;
    static KeychainSecretStore keychain;
    if (qEnvironmentVariable("KIRU_SOCIAL_KEYRING") == QLatin1String("none"))
        return &none;
    return &keychain;
}

void SecretStore::setInstance(SecretStore* store)
{
    g_installed = store;
}

bool KeychainSecretStore::isAvailable()
{
    if (m_available < 0) {
        QString ignored;
        const Result probe = readFromKeyring(QStringLiteral("probe"), &ignored);
        m_available = (probe == Result::Ok || probe == Result::NotFound) ? 1 : 0;
        if (!m_available)
            SocialLog::log(4, "No desktop keyring: passwords and tokens are kept for this session only");
    }
    return m_available == 1;
}

SecretStore::Result KeychainSecretStore::read(const QString& key, QString* value)
{
    // One probe decides for the session: without a keyring, reads cost nothing.
    if (!isAvailable())
        return Result::NoKeyring;
    return readFromKeyring(key, value);
}

SecretStore::Result KeychainSecretStore::readFromKeyring(const QString& key, QString* value)
{
    auto* job = new QKeychain::ReadPasswordJob(KeyringService);
    job->setKey(key);
    QString text;
    QObject::connect(job, &QKeychain::Job::finished, job, [job, &text] {
        if (job->error() == QKeychain::NoError)
            text = job->textData();
    });
    const Result result = runJob(job);
    if (result == Result::Ok && value)
        *value = text;
    return result;
}

SecretStore::Result KeychainSecretStore::write(const QString& key, const QString& value)
{
    if (!isAvailable())
        return Result::NoKeyring;
    auto* job = new QKeychain::WritePasswordJob(KeyringService);
    job->setKey(key);
    job->setTextData(value);
    return runJob(job);
}

SecretStore::Result KeychainSecretStore::remove(const QString& key)
{
    if (!isAvailable())
        return Result::NoKeyring;
    auto* job = new QKeychain::DeletePasswordJob(KeyringService);
    job->setKey(key);
    const Result result = runJob(job);
    return result == Result::NotFound ? Result::Ok : result;
}
