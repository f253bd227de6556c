#pragma once
// A key store for tests, behind the keyring's interface: secrets live in
// memory for the process, so "a restart" is a new window in the same test.

#include "SecretStore.h"

#include <QHash>

class MemorySecretStore : public SecretStore
{
public:
    MemorySecretStore() { SecretStore::setInstance(this); }
    ~MemorySecretStore() override { SecretStore::setInstance(nullptr); }
    bool isAvailable() override { return true; }
    Result read(const QString& key, QString* value) override
    {
        if (!secrets.contains(key))
            return Result::NotFound;
        *value = secrets.value(key);
        return Result::Ok;
    }
    Result write(const QString& key, const QString& value) override
    {
        secrets.insert(key, value);
        return Result::Ok;
    }
    Result remove(const QString& key) override
    {
        secrets.remove(key);
        return Result::Ok;
    }
    QHash<QString, QString> secrets;
};
