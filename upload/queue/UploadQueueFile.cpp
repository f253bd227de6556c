#include "UploadQueueFile.h"

#include "PrivateFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryFile>

#include <cstdio>
#include <unistd.h>

namespace UploadQueueFile {

namespace {
QString normalisedStatus(const QString& status)
{
    // What the previous run left running, and what no one knows, failed:
    // every row gets a state and a button.
    if (status == UploadStatus::Queuing || status == UploadStatus::Succeeded || status == UploadStatus::Failed
        || status == UploadStatus::Canceled)
        return status;
    return UploadStatus::Failed;
}
}

QList<ItemInfo> read(const QString& path)
{
    QSettings file(path, QSettings::IniFormat);
    bool ok = false;
    const qint64 total = file.value(QStringLiteral("totalFile")).toLongLong(&ok);
    QList<ItemInfo> records;
    if (!ok || total <= 0)
        return records;
    static const QRegularExpression groupName(QStringLiteral("^File(0|[1-9][0-9]{0,9})$"));
    QList<qint64> indexes;
    for (const QString& group : file.childGroups()) {
        const QRegularExpressionMatch m = groupName.match(group);
        if (!m.hasMatch())
            continue;
        const qint64 index = m.captured(1).toLongLong();
        if (index < total)
            indexes.append(index);
    }
    std::sort(indexes.begin(), indexes.end());
    for (qint64 index : std::as_const(indexes)) {
        file.beginGroup(QStringLiteral("File%1").arg(index));
        ItemInfo r;
        r.filePath = file.value(QStringLiteral("FilePath")).toString();
        r.remotePath = file.value(QStringLiteral("RemotePath")).toString();
        r.scheduleTime = file.value(QStringLiteral("ScheduleTime")).toString();
        r.status = normalisedStatus(file.value(QStringLiteral("Status")).toString());
        r.title = file.value(QStringLiteral("Title")).toString();
        r.author = file.value(QStringLiteral("Author")).toString();
        r.keyword = file.value(QStringLiteral("Keyword")).toString();
        r.description = file.value(QStringLiteral("Description")).toString();
        r.permission = file.value(QStringLiteral("Permission")).toString();
        r.link = file.value(QStringLiteral("Link")).toString();
        r.socialNetwork = file.value(QStringLiteral("SocialNetwork")).toString();
        const int section = file.value(QStringLiteral("Section")).toInt(&ok);
        r.section = ok ? section : 0;
        r.subPath = file.value(QStringLiteral("SubPath")).toString();
        r.uploadTime = file.value(QStringLiteral("UploadTime")).toString();
        file.endGroup();
        records.append(r);
    }
    return records;
}

bool write(const QString& path, const QList<ItemInfo>& records)
{
    if (!PrivateFiles::prepare(path))
        return false;
    // The new queue is written beside the old one and renamed over it in one
    // step: a writer killed at any moment leaves the old file or the new one.
    // (QSettings' own lock file is not used: one left by a killed writer
    // would hold the next write for half a minute.)
    const QFileInfo target(path);
    const QString prefix = target.fileName() + QStringLiteral(".tmp-");
    QDir folder = target.absoluteDir();
    for (const QString& stale : folder.entryList({prefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden))
        folder.remove(stale); // left by a writer that died
    QTemporaryFile temporary(folder.filePath(prefix + QStringLiteral("XXXXXX")));
    temporary.setAutoRemove(false);
    if (!temporary.open())
        return false;
    const QString temporaryPath = temporary.fileName();
    temporary.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    temporary.close();
    bool ok = false;
    {
        QSettings file(temporaryPath, QSettings::IniFormat);
        file.setAtomicSyncRequired(false);
        int written = 0;
        for (const ItemInfo& r : records) {
            if (r.filePath.isEmpty())
                continue;
            file.beginGroup(QStringLiteral("File%1").arg(written++));
            file.setValue(QStringLiteral("SocialNetwork"), r.socialNetwork);
            file.setValue(QStringLiteral("FilePath"), r.filePath);
            file.setValue(QStringLiteral("RemotePath"), r.remotePath);
            file.setValue(QStringLiteral("ScheduleTime"), r.scheduleTime);
            file.setValue(QStringLiteral("Status"), r.status);
            file.setValue(QStringLiteral("Title"), r.title);
            file.setValue(QStringLiteral("Author"), r.author);
            file.setValue(QStringLiteral("Keyword"), r.keyword);
            file.setValue(QStringLiteral("Description"), r.description);
            file.setValue(QStringLiteral("Permission"), r.permission);
            file.setValue(QStringLiteral("Link"), r.link);
            file.setValue(QStringLiteral("Section"), r.section);
            file.setValue(QStringLiteral("SubPath"), r.subPath);
            file.setValue(QStringLiteral("UploadTime"), r.uploadTime);
            file.endGroup();
        }
        file.setValue(QStringLiteral("totalFile"), written);
        file.sync();
        ok = file.status() == QSettings::NoError;
    }
    QFile::remove(temporaryPath + QStringLiteral(".lock"));
    if (ok) {
        QFile written(temporaryPath);
        if (written.open(QIODevice::ReadWrite)) {
            ok = written.flush() && ::fsync(written.handle()) == 0;
            written.close();
        }
    }
    ok = ok && std::rename(QFile::encodeName(temporaryPath).constData(), QFile::encodeName(path).constData()) == 0;
    if (!ok)
        QFile::remove(temporaryPath);
    return ok;
}

}
