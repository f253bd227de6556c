#pragma once
// The media-library window: a tab widget with the Image, Video, Class and
// Search pages above a bar of eight tool buttons. The Image and Video pages
// are folder panels rooted at the data broker's capture and recording
// folders; the Class page and the roll-call window come from the class view
// (ClassPagePorts); the Search page searches both media folders.
//
// It acquires the upload, comparison and whiteboard modules when built and
// releases them when destroyed; it hands chosen pictures to the comparison
// and chosen files with a site to the upload module. GUI thread.

#include "VelorDataManager.h"

#include <QStringList>
#include <QTimer>
#include <QWidget>

namespace Ui {
class MediaLibraryWidget;
}
class ClassPanelWidget;
class ImageComparsionIntf;
class MEFileManager;
class MediaLibraryImpl;
class PanelWidget;
class RollCallDialog;
class SearchPanelWidget;
class UploadIntf;
class UploadPopupWidget;
class WhiteboardUIIntf;

class MediaLibraryWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int FolderCheckMs = 3000;
    static constexpr int NewFolderNoticeMs = 500;
    static constexpr int UploadAnimationMs = 45;

    MediaLibraryWidget(MediaLibraryImpl& module, QWidget* parent = nullptr);
    ~MediaLibraryWidget() override;

    // Lists the current folder afresh.
    void startBrowsing();
    void retranslate();

    QString currentFolder() const { return m_currentFolder; }
    QString rootFolder() const { return m_rootFolder; }
    PanelWidget* imagePanel() const { return m_imagePanel; }
    PanelWidget* videoPanel() const { return m_videoPanel; }
    SearchPanelWidget* searchPanel() const { return m_searchPanel; }
    ClassPanelWidget* classPanel() const { return m_classPanel; }
    UploadPopupWidget* uploadPopup() const { return m_uploadPopup; }
    Ui::MediaLibraryWidget* form() const { return ui; }
    // The selection of the page on show.
    QStringList selectedPaths() const;

public slots:
    void setMediaLibPath();
    void revMediaLibPathChanged(VelorDataManager::MEDIA_TYPE type, QString path);
    void switchTabWidget();
    void revBrowseFolderRequest(QString path);
    void checkCurrentFolderExist();

    // Actions and hand-offs.
    void createNewFolder();
    void openFileExplorer();
    void revSearchRequest();
    void revSearchingFolder(QString folder);
    void revSearchComplete(QStringList folders, QStringList keywords);
    void revBrowsingCompleted();
    void doComparison();
    void revUploadRequest();
    void revUploadRequest(QStringList paths);
    void revSocialNetworkSelected(int site);
    QStringList filterUploadList(int site, const QStringList& paths);
    void showUploadManager();
    void revUploadNewEvent();
    void showRollCallDialog();
    void rollCallBtnEnable();
    void rollCallBtnDisable();
    void openPushImageFolder(QString folder);
    void imageComparsionStarted();
    void imageComparsionEnd();
    void whiteboardModeStarted();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void connectPanels();
    void connectButtons();
    void connectModules();
    void setPageTitles();
    // The folder panel the widget's folders belong to (the video panel when
    // they mirror it, otherwise the image panel).
    PanelWidget* panelOfFolders() const;
    PanelWidget* currentPanel() const;
    void setCurrentToPanel(PanelWidget* panel, bool* changed);
    void refreshButtons();

    Ui::MediaLibraryWidget* ui;
    MEFileManager* m_fileManager = nullptr;
    PanelWidget* m_imagePanel = nullptr;
    PanelWidget* m_videoPanel = nullptr;
    ClassPanelWidget* m_classPanel = nullptr;
    SearchPanelWidget* m_searchPanel = nullptr;
    UploadPopupWidget* m_uploadPopup = nullptr;
    UploadIntf* m_upload = nullptr;
    ImageComparsionIntf* m_comparison = nullptr;
    VelorDataManager* m_broker = nullptr;
    QTimer m_folderCheck;
    MediaLibraryImpl& m_module;
    RollCallDialog* m_rollCall = nullptr;
    QString m_currentFolder;
    QString m_rootFolder;
    WhiteboardUIIntf* m_whiteboard = nullptr;
};
