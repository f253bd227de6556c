#pragma once

#include <QString>

#include <memory>

class QLockFile;

// A named lock shared by all processes of the user (Miniband's single instance).
class KiruInterProcessLock
{
public:
    explicit KiruInterProcessLock(const QString& name);
    ~KiruInterProcessLock();

    KiruInterProcessLock(const KiruInterProcessLock&) = delete;
    KiruInterProcessLock& operator=(const KiruInterProcessLock&) = delete;

    // True when this process now holds the lock, false when another does.
    bool lock();
    void unlock();

private:
    QString m_path;
    std::unique_ptr<QLockFile> m_file;
};
