#pragma once
// The media-library module. Implemented by MediaLibraryImpl.

#include <QImage>
#include <QList>
#include <QObject>
#include <QString>

class QWidget;

class MediaLibraryIntf : public QObject
{
    Q_OBJECT
public:
    ~MediaLibraryIntf() override {}

    virtual void release() = 0;
    virtual QWidget* allocateMediaLibraryWidget(QWidget* parent) = 0;
    virtual void releaseMediaLibraryWidget(QWidget* widget) = 0;
    // Show or hide all of the module's widgets.
    virtual void showMediaLibrary() = 0;
    virtual void hideMediaLibrary() = 0;
    virtual bool isMediaLibraryShow() = 0;
    // 1 when every path was locked, -1 otherwise.
    virtual int lockFile(QList<QString> paths) = 0;
    // 1 or -1.
    virtual int unlockFile(QString path) = 0;
    virtual int lockFiles(QList<QString> paths) = 0;
    virtual int unlockFiles(QList<QString> paths) = 0;
    virtual void updateLanguageUI() = 0;
    virtual QImage getVideoThumbnail(QString path) = 0;
    virtual QImage getImageThumbnail(QString path) = 0;

signals:
    void mediaLibraryShowed();
    void mediaLibraryHidden();
};

// The shared media-library module; counted, never null.
MediaLibraryIntf* acquireMediaLibraryImpl();
