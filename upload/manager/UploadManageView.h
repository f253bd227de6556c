#pragma once
// One site tab of the upload manager: its queued-upload rows, addressed by
// the record index they show, and the rows' results passed up.

#include "RowListView.h"
#include "SocialNetworkAccount.h"

class QPixmap;
class SocialNetwork;
class UploadManagerItem;

class UploadManageView : public RowListView
{
    Q_OBJECT
public:
    explicit UploadManageView(QWidget* parent = nullptr);

    void addItem(const QPixmap* thumbnail, const QString& nameText, const QString& createdDate,
                 const QString& filePath, const QString& author, const QString& description, const QString& link,
                 const QString& keyword, const QString& remotePath, const QString& title,
                 const QString& permission, const QString& status, int index, SocialNetwork* network,
                 const SocialNetworkAccount& account, const QString& uploadTime, int section);
    void removeItem(int index);
    void setResumeSession(int index, const QString& session);
    void clearAll();
    void updateString();

    void setStatus(int index, int status);
    void setProgress(int index, int value);
    void setUpdateProgress(int index, int value) { setProgress(index, value); }
    void startUpload(int index);
    void startSubVideoUpload(int index, const QString& segmentFile);
    void updateItem(int index, const QString& status, const QString& link);
    void setOriginalBorder(int index);
    void getItemIndexs(QList<int>& out) const;
    // The rows of a record index (tests and the manager).
    QList<UploadManagerItem*> itemsOf(int index) const;

    // The status enumeration of a status text; -1 for other texts.
    static int statusOf(const QString& text);

public slots:
    void triSaveUploadResultToFile(UploadManagerItem* row, QString status, QString link);
    void cancelSplit(QString filePath);

signals:
    void onSaveUploadResultToFile(int index, QString status, QString link);
    void onResumeSessionChanged(int index, QString session);
    void onProgress(int index, int percent);
    void onClickIndex(int index);
    void triCancelSplit();
    void makeIndexClear(int index);

private:
    QList<UploadManagerItem*> items() const;
};
