/*
 * Gives the panels neighbours whose state a test can read directly from public fields. The media
 * library acts as a two-state switch that signals each change, while the comparison and whiteboard
 * modules add a line of text to a list when asked to start. The remaining overrides return fixed
 * neutral values.
 */
#pragma once
// The neighbour modules as the panel tests see them: a media library that
// shows and hides, and comparison and whiteboard modules that record what
// they were asked. Their acquire functions are weak, so a real module linked
// into the test takes precedence.

#include "ImageComparsionIntf.h"
#include "MediaLibraryIntf.h"
#include "WhiteboardUIIntf.h"

#include <QStringList>

class PanelsFakeMediaLibrary : public MediaLibraryIntf
{
    Q_OBJECT
public:
    // Also writable by a test; a direct write changes the state without sending a signal.
    bool shown = false;
    void release() override;
    QWidget* allocateMediaLibraryWidget(QWidget*) override { return nullptr; }
    void releaseMediaLibraryWidget(QWidget*) override {}
    void showMediaLibrary() override
    {
        // A repeated show is silent, so signals count real changes: show, show, hide gives one
        // mediaLibraryShowed and one mediaLibraryHidden.
        if (shown)
            return;
        // Set before the signal, so a directly connected slot that asks isMediaLibraryShow already
        // gets true.
        shown = true;
        emit mediaLibraryShowed();
    }
    void hideMediaLibrary() override
    {
        if (!shown)
            return;
        // Cleared before the signal for the same reason as in showMediaLibrary.
        shown = false;
        emit mediaLibraryHidden();
    }
    bool isMediaLibraryShow() override { return shown; }
    int lockFile(QList<QString>) override { return 1; }
    int unlockFile(QString) override { return 1; }
    int lockFiles(QList<QString>) override { return 1; }
    int unlockFiles(QList<QString>) override { return 1; }
    void updateLanguageUI() override {}
    QImage getVideoThumbnail(QString) override { return {}; }
    QImage getImageThumbnail(QString) override { return {}; }
};

class PanelsFakeComparsion : public ImageComparsionIntf
{
    Q_OBJECT
public:
    // Filled by startTwoCamComparison alone. An empty list therefore does not show that the module
    // was left unused, just that this one start was not asked for.
    QStringList calls;
    void release() override;
    QWidget* allocateComparsioWidget(QWidget*) override { return nullptr; }
    void releaseComparsionWidget(QWidget*) override {}
    void showViewBar(bool) override {}
    void enterFullScreen() override {}
    void leaveFullScreen() override {}
    void startNewComparsion(QList<QImage>) override {}
    bool addNewImage(QImage) override { return false; }
    void updateLanguageUI() override {}
    bool isImageComparsionStart() override { return false; }
    void printImageComparsion() override {}
    void startKiruCamComparison() override {}
    void startWebCamComparison() override {}
    int getCurrentItemNum() override { return 0; }
    bool insertImage(QImage) override { return false; }
    void resetVision() override {}
    void recordStatusChanged(bool) override {}
    void visionRecordingStatusChanged(bool) override {}
    void updateVisionItemNum(int) override {}
    void startTwoCamComparison() override { calls << "startTwoCamComparison"; }
    bool getHasVision(int) override { return false; }
};

class PanelsFakeWhiteboard : public WhiteboardUIIntf
{
    Q_OBJECT
public:
    QStringList calls;
    void release() override;
    QWidget* allocateWhiteboardWidget(QWidget*) override { return nullptr; }
    void releaseWhiteboardWidget(QWidget*) override {}
    void showViewBar(bool) override {}
    void enterFullScreen() override {}
    void leaveFullScreen() override {}
    bool addNewPage() override { return false; }
    bool removeCurrentPage() override { return false; }
    bool gotoNextPage() override { return false; }
    bool gotoPrevPage() override { return false; }
    void startWhiteboardMode(WhiteboardUIIntf::FROMMODE from) override
    {
        // The mode is kept as its integer, so a mode with the value 2 is recorded as
        // "startWhiteboardMode(2)". Renumbering FROMMODE changes the strings a test has to expect.
        calls << QStringLiteral("startWhiteboardMode(%1)").arg(int(from));
    }
    void updateLanguageUI() override {}
    bool isWhiteboardStart() override { return false; }
    void recordStatusChanged(bool) override {}
    void printWhiteboardImage() override {}
};
