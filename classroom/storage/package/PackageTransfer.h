#pragma once
// The cloud side of the package operations: how a package reaches a folder
// of a cloud service and comes back. The cloud transfer object implements
// it; without one the cloud operations answer BadState (0xC0000000).

#include <QList>
#include <QString>

class PackageTransfer
{
public:
    enum class Service { Dropbox, GoogleDrive };

    struct RemoteObject
    {
        // The full remote path ("/KiruClass/backup.zvq") and the identifier
        // by which it is downloaded and removed.
        QString path;
        QString id;
        bool isFolder = false;
        qint64 size = -1;
    };

    virtual ~PackageTransfer() = default;

    // Each answers 0, or a negative code when the transfer failed.
    // Appends the objects of the folder (found by name) to `objects`.
    virtual int browseFiles(Service service, const QString& folder, QList<RemoteObject>& objects) = 0;
    // Writes the remote object into `localPath`, a file of ours.
    virtual int download(Service service, const QString& remoteId, const QString& localPath) = 0;
    virtual int removeFile(Service service, const QString& remoteId) = 0;
    // Uploads `localPath` into the folder (made when missing) as `name`.
    virtual int upload(Service service, const QString& localPath, const QString& folder, const QString& name) = 0;
};
