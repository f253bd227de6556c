#pragma once
// Where passwords and tokens live: the desktop keyring (Secret Service,
// through QtKeychain). Never a file of ours. KIRU_SOCIAL_KEYRING=none chooses
// the null backend (no keyring: nothing secret is kept); tests may install a
// store of their own.

#include <QString>

class SecretStore
{
public:
    enum class Result { Ok, NotFound, NoKeyring, Failed };

    virtual ~SecretStore() = default;
    // Whether secrets can be kept at all.
    virtual bool isAvailable() = 0;
    virtual Result read(const QString& key, QString* value) = 0;
    virtual Result write(const QString& key, const QString& value) = 0;
    virtual Result remove(const QString& key) = 0;

    // The store in force; never null.
    static SecretStore* instance();
    // Installs `store` (not owned); null goes back to the default.
    static void setInstance(SecretStore* store);
};

// The desktop keyring. Each call waits for the keyring's answer (a local
// event loop, at most a few seconds), so callers stay synchronous.
class KeychainSecretStore : public SecretStore
{
public:
    bool isAvailable() override;
    Result read(const QString& key, QString* value) override;
    Result write(const QString& key, const QString& value) override;
    Result remove(const QString& key) override;

private:
    Result readFromKeyring(const QString& key, QString* value);

    int m_available = -1; // unknown, 0, 1
};

// No keyring: reads find nothing and writes keep nothing.
class NullSecretStore : public SecretStore
{
public:
    bool isAvailable() override { return false; }
    Result read(const QString&, QString*) override { return Result::NoKeyring; }
    Result write(const QString&, const QString&) override { return Result::NoKeyring; }
    Result remove(const QString&) override { return Result::NoKeyring; }
};
