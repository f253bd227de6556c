#pragma once
// The media library as the upload tests see it: a video thumbnail of one
// colour, and a count of the module's holders.

#include "MediaLibraryIntf.h"

class FakeMediaLibrary : public MediaLibraryIntf
{
    Q_OBJECT
public:
    void release() override;
    QWidget* allocateMediaLibraryWidget(QWidget*) override { return nullptr; }
    void releaseMediaLibraryWidget(QWidget*) override {}
    void showMediaLibrary() override {}
    void hideMediaLibrary() override {}
    bool isMediaLibraryShow() override { return false; }
    int lockFile(QList<QString>) override { return 1; }
    int unlockFile(QString) override { return 1; }
    int lockFiles(QList<QString>) override { return 1; }
    int unlockFiles(QList<QString>) override { return 1; }
    void updateLanguageUI() override {}
    QImage getVideoThumbnail(QString path) override;
    QImage getImageThumbnail(QString) override { return {}; }

    static int holders;
    static QStringList thumbnailsAsked;
};
