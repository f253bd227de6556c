/*
 * Turns upload records into numbered INI groups and back. Reading first settles which group
 * numbers to visit, then fills one record from each group that has keys; writing numbers the kept
 * records afresh and stores their count. Both sides spell out the same key names, so a key changed
 * in one must be changed in the other, or its value is lost on the next load.
 */
#include "UploadQueueFile.h"

#include "PrivateFiles.h"

#include <QRegularExpression>
#include <QSettings>

namespace UploadQueueFile {

namespace {
QString normalisedStatus(const QString& status)
{
    // What the previous run left running, and what no one knows, failed:
    // every row gets a state and a button.
    if (status == UploadStatus::Queuing || status == UploadStatus::Succeeded || status == UploadStatus::Failed
        || status == UploadStatus::Canceled)
        return status;
    // A missing "Status" key reads as an empty text and ends here too.
    return UploadStatus::Failed;
}
}

QList<ItemInfo> read(const QString& path)
{
    QSettings file(path, QSettings::IniFormat);
    bool ok = false;
    const qint64 total = file.value(QStringLiteral("totalFile")).toLongLong(&ok);
    QList<ItemInfo> records;
    // A missing or non-numeric count leaves ok false; that, zero and a negative count all give an
    // empty list.
    if (!ok || total <= 0)
        return records;
    QList<qint64> indexes;
    const QStringList groups = file.childGroups();
    if (total <= groups.size()) {
        // A sane count: the groups by number, as they were written.
        for (qint64 i = 0; i < total; ++i)
            indexes.append(i);
    } else {
        // A count larger than the groups present (hand-edited, damaged):
        // only the groups that are there cost anything.
        static const QRegularExpression groupName(QStringLiteral("^File(0|[1-9][0-9]{0,9})$"));
        // With a "totalFile" of 1000000 and only File0 and File7 present, this collects two
        // indexes instead of trying a million. The pattern refuses leading zeros, so File07 cannot
        // stand beside File7 as the same index, and its limit of ten digits keeps the number well
        // within qint64.
        for (const QString& group : groups) {
            const QRegularExpressionMatch m = groupName.match(group);
            if (!m.hasMatch())
                continue;
            const qint64 index = m.captured(1).toLongLong();
            if (index < total)
                indexes.append(index);
        }
        // Numeric order restores the order of the queue: File2 comes before File10, which sorting
        // by name would turn round.
        std::sort(indexes.begin(), indexes.end());
    }
    for (qint64 index : std::as_const(indexes)) {
        file.beginGroup(QStringLiteral("File%1").arg(index));
        if (file.childKeys().isEmpty()) {
            // The group has to be closed on this path as well, or the next beginGroup() would nest
            // inside it.
            file.endGroup();
            continue; // a missing group: a cleared record, which a write drops anyway
        }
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
        // toInt() clears ok for a missing or unreadable value; the 0 then replaces the struct's
        // default of -1.
        r.section = ok ? section : 0;
        r.subPath = file.value(QStringLiteral("SubPath")).toString();
        r.uploadTime = file.value(QStringLiteral("UploadTime")).toString();
        r.resumeSession = file.value(QStringLiteral("ResumeSession")).toString();
        file.endGroup();
        records.append(r);
    }
    return records;
}

bool write(const QString& path, const QList<ItemInfo>& records)
{
    return PrivateFiles::writeIni(path, [&records](QSettings& file) {
        int written = 0;
        for (const ItemInfo& r : records) {
            // Skipped records use up no number: of three records with the second one cleared, the
            // others become File0 and File1 and the count is 2. Positions can therefore shift
            // between a save and the next load.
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
            // Leaving the key out loses nothing, since read() gives an empty text for a missing
            // key.
            if (!r.resumeSession.isEmpty())
                file.setValue(QStringLiteral("ResumeSession"), r.resumeSession);
            file.endGroup();
        }
        // Counts the groups written, not the records passed in, because read() takes it as the
        // upper bound of the group numbers.
        file.setValue(QStringLiteral("totalFile"), written);
    });
}

}
