#pragma once
// What the owners of an explorer view (the folder panels, the search panel)
// are told, in registration order: a request to browse into a folder and a
// request to upload files.

#include <QString>
#include <QStringList>

class ThumbnailViewObserver
{
public:
    virtual ~ThumbnailViewObserver() = default;
    virtual void revBrowseFolderRequest(QString path) = 0;
    virtual void revUploadRequest(QStringList paths) = 0;
};
