/*
 * Gives the host inert modules with predictable answers. Three of the classes declared here hand
 * out labelled pages and keep them in a widget list until they are released; the settings and
 * upload classes have no pages. State queries read plain members: a test sets the public ones
 * directly, while the media library's shown flag changes through its show and hide calls. The
 * remaining operations do nothing, are logged, or return a fixed value.
 */
#pragma once
// The least implementation of each module the host needs until the module's
// own library lands. Each later module removes its class here (and its file
// from shell/placeholders/CMakeLists.txt) and links its library into
// shell_host instead. Nothing but the host's link and the shell tests may
// depend on these.
//
// Each records acquire, release, widget allocation and widget release in
// PlaceholderLog under its module name, and offers the few state switches
// the host's tests need.

#include "ImageComparsionIntf.h"
#include "MediaLibraryIntf.h"
#include "ModulePattern.h"
#include "SettingIntf.h"
#include "UploadIntf.h"
#include "WhiteboardUIIntf.h"

// Visibility belongs to the module and not to a single page: showing or hiding acts on all listed
// pages at once, and m_shown also decides how later pages start.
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
    // The lock calls answer 1 whatever they are given, an empty list included. Nothing is
    // remembered, so unlocking a file that was never locked answers 1 as well.
    int lockFile(QList<QString>) override { return 1; }
    int unlockFile(QString) override { return 1; }
    int lockFiles(QList<QString>) override { return 1; }
    int unlockFiles(QList<QString>) override { return 1; }
    void updateLanguageUI() override;
    // Returns a null image for every path, so a caller must be ready for isNull() before it scales
    // or draws the thumbnail.
    QImage getVideoThumbnail(QString) override { return {}; }
    QImage getImageThumbnail(QString) override { return {}; }

private:
    ModuleWidgetList m_widgets;
    // Starts false, so pages allocated before the first showMediaLibrary() are hidden.
    bool m_shown = false;
};

class PlaceholderImageComparsion : public ImageComparsionIntf
{
    Q_OBJECT
public:
    PlaceholderImageComparsion();
    ~PlaceholderImageComparsion() override;
    void release() override;
    QWidget* allocateComparsioWidget(QWidget* parent) override;
    void releaseComparsionWidget(QWidget* widget) override;
    // Remembers the last request for a test to read; no page changes.
    void showViewBar(bool show) override { viewBarShown = show; }
    void enterFullScreen() override;
    void leaveFullScreen() override;
    // Drops the images and leaves started as it is, so isImageComparsionStart() stays false until
    // a test sets the member.
    void startNewComparsion(QList<QImage>) override {}
    // The refusal agrees with getCurrentItemNum(), which stays at 0: no image ever enters this
    // comparison.
    bool addNewImage(QImage) override { return false; }
    void updateLanguageUI() override;
    bool isImageComparsionStart() override { return started; }
    void printImageComparsion() override;
    void startKiruCamComparison() override {}
    void startWebCamComparison() override {}
    int getCurrentItemNum() override { return 0; }
    bool insertImage(QImage) override { return false; }
    void resetVision() override {}
    void recordStatusChanged(bool) override {}
    void visionRecordingStatusChanged(bool) override {}
    void updateVisionItemNum(int) override {}
    void startTwoCamComparison() override {}
    bool getHasVision(int) override { return false; }

    // Set directly by a test to put the host in the state of a running comparison; no method of
    // this class changes it.
    bool started = false;
    bool viewBarShown = true;

private:
    ModuleWidgetList m_widgets;
};

// Does not override setScreenProvider, so the interface's default applies and the provider is
// ignored. Pages therefore come only from direct calls to allocateWhiteboardWidget.
class PlaceholderWhiteboardUI : public WhiteboardUIIntf
{
    Q_OBJECT
public:
    PlaceholderWhiteboardUI();
    ~PlaceholderWhiteboardUI() override;
    void release() override;
    QWidget* allocateWhiteboardWidget(QWidget* parent) override;
    void releaseWhiteboardWidget(QWidget* widget) override;
    void showViewBar(bool show) override { viewBarShown = show; }
    void enterFullScreen() override;
    void leaveFullScreen() override;
    // The four page operations report false because this module keeps no whiteboard pages to add,
    // remove or turn.
    bool addNewPage() override { return false; }
    bool removeCurrentPage() override { return false; }
    bool gotoNextPage() override { return false; }
    bool gotoPrevPage() override { return false; }
    // Neither sets started nor emits whiteboardModeStarted, so a test that needs a running
    // whiteboard sets the member and emits the signal itself.
    void startWhiteboardMode(WhiteboardUIIntf::FROMMODE) override {}
    void updateLanguageUI() override;
    bool isWhiteboardStart() override { return started; }
    void recordStatusChanged(bool) override {}
    void printWhiteboardImage() override;

    bool started = false;
    bool viewBarShown = true;

private:
    ModuleWidgetList m_widgets;
};

class PlaceholderSetting : public SettingIntf
{
    Q_OBJECT
public:
    PlaceholderSetting();
    ~PlaceholderSetting() override;
    void release() override;
    void showDoModelSettingDialog(QWidget* parent, int tab) override;
    // True until the host switches it off; the value lives in this object and is not saved.
    bool getIsShowPadlensUpdateMessage() override { return showPadlensUpdateMessage; }
    void setIsShowPadlensUpdateMessage(bool show) override { showPadlensUpdateMessage = show; }
    bool isSettingIntfBusy() override { return busy; }

    // Asking for the dialog does not set this, so a test of the host's busy handling must set it
    // beforehand and clear it afterwards.
    bool busy = false;
    bool showPadlensUpdateMessage = true;
};

class PlaceholderUpload : public UploadIntf
{
    Q_OBJECT
public:
    PlaceholderUpload();
    ~PlaceholderUpload() override;
    void release() override;
    // No task is queued and the result is -1 for any site or file list, also an empty one.
    int addNewUploadTask(int, QList<QString>, QWidget*) override { return -1; }
    void showUploadManager(QWidget*) override {}
    void enableScheduledUpload(bool enable) override;
    void updateLanguageUI() override {}
    // Returns -1 and leaves the four reference strings untouched, so whatever the caller had in
    // them is still there. Check the result before using them.
    int getCurrentAccount(UploadIntf::SOCIALSITE, QString&, QString&, QString&, QString&) override { return -1; }
    int setCurrentAccount(UploadIntf::SOCIALSITE, QString, QString, QString) override { return -1; }
    // The -1 is the whole answer: this class does not emit verifyCompleted, so a caller must not
    // wait for the signal after it.
    int verifyAccount(UploadIntf::SOCIALSITE, QString, QString, QString) override { return -1; }
    int setCurrentUploadPath(UploadIntf::SOCIALSITE, QString, QString, QString) override { return -1; }
    int openDialogForBrowsingPath(UploadIntf::SOCIALSITE, QString, QString, QString) override { return -1; }
    bool isUploadProcess() override { return uploading; }
    void openWebBrowserToGetHttpToken(UploadIntf::SOCIALSITE) override {}
    void removeExistHttpToken(UploadIntf::SOCIALSITE) override {}

    // Stands for an upload in progress. A test sets it to see how the host behaves, since
    // addNewUploadTask leaves it false.
    bool uploading = false;
};

#include "PlaceholderVisionMain.h"
