#pragma once
// One queued upload: what is sent where, its state and its result. Records
// travel by value; the queue names them by their position.

#include <QString>

struct ItemInfo
{
    QString socialNetwork; // site name: "YouTube", "Facebook", "DropboxOAuth", "Picasa", "Ftp", "Googledrive"
    QString title;         // a segment's title ends in "_" and its index
    QString keyword;
    QString description;
    QString permission;    // "Public" or "Private"
    QString filePath;      // empty: the record was cleared
    QString remotePath;
    QString author;
    QString status;        // one of the status texts below
    QString scheduleTime;  // "yyyy-MM-dd hh:mm:ss"; empty for an immediate upload
    QString link;
    QString subPath;       // the segment file of a split video
    QString uploadTime;    // "yyyy/MM/dd"
    int section = -1;      // segment index, -1 for a whole file
    // The service's upload session of a resumable upload (a capability, like
    // a password: kept in the 0600 queue file, never logged), so an upload
    // that was cut or killed goes on from the last acknowledged byte when
    // the queue runs again. Empty once the upload ended.
    QString resumeSession;

    bool operator==(const ItemInfo&) const = default;
};

namespace UploadStatus {
inline const QString ReadyToUpload = QStringLiteral("ReadyToUpload");
inline const QString Queuing = QStringLiteral("Queuing");
inline const QString Spliting = QStringLiteral("Spliting");
inline const QString Uploading = QStringLiteral("Uploading");
inline const QString Succeeded = QStringLiteral("Succeeded");
inline const QString Failed = QStringLiteral("Failed");
inline const QString Canceled = QStringLiteral("Canceled");
}

namespace UploadFileKind {
enum Kind { Picture = 1, Video = 2, Other = 3 };
// By the end of the name, ignoring case: pictures .jpg .jpeg .jpe .jfif
// .png .bmp .tiff .tif, videos .mov, anything else other.
int checkType(const QString& path);
}

// The date format of scheduleTime, and of uploadTime.
inline const QString ScheduleTimeFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");
inline const QString UploadDayFormat = QStringLiteral("yyyy/MM/dd");
