#pragma once
// The media-library module: creates and tracks the media-library panels,
// shows and hides them as one, re-translates them, and offers other modules
// file locks (through the file manager) and thumbnails of single files
// (through the thumbnail cache). Reached through acquireMediaLibraryImpl();
// counted. GUI thread.

#include "MediaLibraryIntf.h"
#include "ModulePattern.h"

class MediaLibraryImpl : public MediaLibraryIntf
{
    Q_OBJECT
public:
    MediaLibraryImpl();
    ~MediaLibraryImpl() override;

    void release() override;
    void incRef();
    QWidget* allocateMediaLibraryWidget(QWidget* parent) override;
    void releaseMediaLibraryWidget(QWidget* widget) override;
    void showMediaLibrary() override;
    void hideMediaLibrary() override;
    bool isMediaLibraryShow() override { return m_shown; }
    int lockFile(QList<QString> paths) override;
    int unlockFile(QString path) override;
    int lockFiles(QList<QString> paths) override;
    int unlockFiles(QList<QString> paths) override;
    void updateLanguageUI() override;
    QImage getVideoThumbnail(QString path) override;
    QImage getImageThumbnail(QString path) override;

    const QList<QWidget*>& panels() const { return m_widgets.widgets(); }

private:
    ModuleWidgetList m_widgets;
    bool m_shown = false;
};
