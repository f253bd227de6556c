#pragma once
// Recording double of the media library for the host's tests: it records what
// the host asks of it in PlaceholderLog and offers the state switches the
// host's tests need. Its own object file, so a program linking the real
// module never pulls it in.

#include "MediaLibraryIntf.h"
#include "ModulePattern.h"

class PlaceholderMediaLibrary : public MediaLibraryIntf
{
    Q_OBJECT
public:
    PlaceholderMediaLibrary();
    ~PlaceholderMediaLibrary() override;
    void release() override;
    QWidget* allocateMediaLibraryWidget(QWidget* parent) override;
    void releaseMediaLibraryWidget(QWidget* widget) override;
    void showMediaLibrary() override;
    void hideMediaLibrary() override;
    bool isMediaLibraryShow() override { return m_shown; }
    int lockFile(QList<QString>) override { return 1; }
    int unlockFile(QString) override { return 1; }
    int lockFiles(QList<QString>) override { return 1; }
    int unlockFiles(QList<QString>) override { return 1; }
    void updateLanguageUI() override;
    QImage getVideoThumbnail(QString) override { return {}; }
    QImage getImageThumbnail(QString) override { return {}; }

private:
    ModuleWidgetList m_widgets;
    bool m_shown = false;
};
