#pragma once
// One folder-browsing page of the media library: a bar with a Back button and
// the name of the folder on show, above an explorer view that shows the
// folder's subfolders and either its images or its videos. It keeps the root
// folder (the page's home, which Back never leaves) and the current folder,
// and turns its view's requests into its own signals. Listing is started by
// the media-library panel through the file manager.

#include "ThumbnailViewObserver.h"

#include <QWidget>

namespace Ui {
class PanelWidget;
}
class METhumbnailView;

class PanelWidget : public QWidget, public ThumbnailViewObserver
{
    Q_OBJECT
public:
    enum PanelType { VideoPanel = 0, ImagePanel = 1, NoFilesPanel = 2 };

    PanelWidget(PanelType type, QWidget* parent = nullptr);
    ~PanelWidget() override;

    PanelType panelType() const { return m_type; }
    void setRootFolderPath(const QString& path);
    void setCurrentFolderPath(const QString& path);
    QString getRootFolderPath() const { return m_root; }
    QString getCurrentFolderPath() const { return m_current; }
    void clearThumbnailWidget();
    QStringList getSelectedPath(unsigned int& typeBits) const;
    static unsigned int getFileType(const QString& path);
    METhumbnailView* thumbnailView() const;
    // Shows or hides the line that tells the teacher the folder cannot be
    // found (for example on a drive that is not connected).
    void setFolderMissing(bool missing);
    bool isFolderMissingShown() const;
    bool isBarShown() const;

    void revBrowseFolderRequest(QString path) override;
    void revUploadRequest(QStringList paths) override;

public slots:
    void recvNewFolderNotified();
    void cdup();

signals:
    void uploadRequest(QStringList paths);
    void browseFolderRequest(QString path);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateBar();
    void updateFolderName();
    void updateMissingText();

    Ui::PanelWidget* ui;
    PanelType m_type;
    QString m_root;
    QString m_current;
};
