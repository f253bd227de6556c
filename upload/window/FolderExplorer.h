#pragma once
// "Select folder": a site account's remote folders as a tree, a new folder,
// and the choice handed back by setRemotePath(site, path) (an empty path when
// cancelled), once, before the dialog removes itself. Dropbox and Google
// Drive list their whole tree at once (full paths), the album sites one flat
// level, FTP one level at a time as folders are opened.

#include "SNAccessJob.h"
#include "SocialNetworkAccount.h"
#include "UploadSupport.h"

#include <QDialog>
#include <QPointer>
#include <QStandardItemModel>

#include "ui_FolderExplorer.h"

class SocialNetwork;

class FolderExplorer : public QDialog, public Ui::FolderExplorer, public SNDirBrowseJobHandler,
                       public SNUploadJobListener
{
    Q_OBJECT
public:
    FolderExplorer(SocialNetwork* network, SocialNetworkAccount account, QWidget* parent);
    ~FolderExplorer() override;

    int startDirBrowser();
    QStandardItemModel* model() { return &m_model; }

    void failed(SNAccessJob* job, int code) override;
    void completed(SNAccessJob* job, QMap<QString, QVariant> result) override;
    void browseCompleted(SNAccessJob* job, bool ok, QString path, QList<SocialRemoteObject> entries,
                         QMap<QString, QVariant> result) override;
    void uploadCompleted(SNUploadJob*, QString, QString, QMap<QString, QVariant>) override {}
    void progressUpdated(SNUploadJob*, unsigned int, unsigned int) override {}

public slots:
    void clickedItem(const QModelIndex& index);
    void doubleClickedItem(const QModelIndex& index);
    void createFolder();
    void createFolderName(QString name);
    void pathOK();
    void pathCancel();

signals:
    void setRemotePath(QString site, QString path);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString site() const;
    void setBusy(bool busy);
    void close(const QString& path);
    QStandardItem* findNode(const QString& name, Qt::CaseSensitivity cs) const;
    // The node of a listed path ("A/B"), none when a part of it is not listed.
    QStandardItem* nodeAt(const QString& path) const;
    QStandardItem* makeNode(const QString& name) const;
    QString pathOf(QStandardItem* node, bool leadingSlash) const;

    SocialNetwork* m_network;
    SocialNetworkAccount m_account;
    QStandardItemModel m_model;
    QString m_newFolderName;
    QString m_ftpListingPath;
    QString m_awaitedFolder;
    // FTP: the folder a new one was made in is listed again, and the new one
    // chosen, so the teacher sees it where it was made.
    QString m_createdIn;
    QString m_chooseAfterListing;
    bool m_closed = false;
    UploadSupport::TitleBarDrag m_drag;
};
