#pragma once
// A small reference-counted record of one path and the modification time the
// file manager saw for it. acquire() adds a hold only while the record is
// alive; release() drops one and deletes the record with the last.

#include <QDateTime>
#include <QMutex>
#include <QString>

class MEFileInfo
{
public:
    MEFileInfo(const QString& path, const QDateTime& lastModified);

    // False when the record is already being deleted.
    bool acquire();
    void release();

    QString getFilePath() const;
    void setFilePath(const QString& path);
    QDateTime getLastModifiedTime() const;
    void setLastModifiedTime(const QDateTime& time);

private:
    ~MEFileInfo() = default;

    mutable QMutex m_mutex;
    QString m_path;
    QDateTime m_lastModified;
    int m_references = 1;
};
