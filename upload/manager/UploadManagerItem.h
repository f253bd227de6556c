#pragma once
// One row of the upload manager: one queued upload of one file to one site.
// It runs the upload job, shows its state and progress, and offers one
// action (cancel, retry, open the link, upload again). Every outcome goes up
// as a status text with a link (saveUploadResultToFile); the manager records
// it and hands it back through the view, which sets the row's final look.

#include "SNAccessJob.h"
#include "SocialNetworkAccount.h"

#include <QWidget>

#include "ui_UploadManagerItem.h"

class SocialNetwork;

class UploadManagerItem : public QWidget, public Ui::UploadManagerItem, public SNUploadJobListener
{
    Q_OBJECT
public:
    enum Status { Uploading = 0, Failed = 1, Succeeded = 2, Queuing = 3, Canceled = 4, Spliting = 5 };
    Q_ENUM(Status)

    explicit UploadManagerItem(QWidget* parent = nullptr);
    ~UploadManagerItem() override;

    void setIndex(int index) { m_index = index; }
    int getIndex() const { return m_index; }
    void setCurrentSN(SocialNetwork* network) { m_network = network; }
    void setAccount(const SocialNetworkAccount& account) { m_account = account; }
    void setLink(const QString& link) { m_link = link; }
    QString link() const { return m_link; }
    void setSubPath(const QString& subPath) { m_subPath = subPath; }
    // The session a resumable upload of this row left (see ItemInfo).
    void setResumeSession(const QString& session) { m_resumeSession = session; }
    QString getFilePath() const { return m_filePath; }
    int getSection() const { return m_section; }
    Status status() const { return m_status; }
    bool hasStatus() const { return m_hasStatus; }
    void setItemInfo(const QString& title, const QString& keyword, const QString& description,
                     const QString& permission, const QString& filePath, const QString& remotePath,
                     const QString& author, const QString& link, int section, const QString& uploadTime);

    void setStatus(int status);
    void setProgress(int value);
    void startUpload();
    void stopUpload();
    void cancelQueueUpload();
    void cancelVideoSplit();
    void updateString();
    static int checkType(const QString& path);

    // Listener callbacks of the upload job.
    void failed(SNAccessJob* job, int code) override;
    void completed(SNAccessJob* job, QMap<QString, QVariant> result) override;
    void uploadCompleted(SNUploadJob* job, QString remotePath, QString link, QMap<QString, QVariant> result) override;
    void progressUpdated(SNUploadJob* job, unsigned int sent, unsigned int percent) override;
    void uploadSessionChanged(SNUploadJob* job, QString session) override;

public slots:
    void doAction();

signals:
    void saveUploadResultToFile(UploadManagerItem* row, QString status, QString link);
    void resumeSessionChanged(UploadManagerItem* row, QString session);
    // The row's progress bar moved (0 to 100).
    void progressChanged(UploadManagerItem* row, int percent);
    void setClickIndex(int index);
    void cancelSplit(QString filePath);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void report(const QString& status, const QString& link = QString());
    // What the row says for the last failure (m_failure).
    QString failureText() const;

    SocialNetwork* m_network = nullptr;
    int m_index = -1;
    QString m_title, m_keyword, m_description, m_permission, m_filePath, m_remotePath, m_author, m_link, m_uploadTime;
    SNUploadJob* m_job = nullptr;
    Status m_status = Queuing;
    bool m_hasStatus = false;
    bool m_jobStarted = false;
    SocialNetworkAccount m_account;
    int m_section = -1;
    QString m_subPath;
    QString m_resumeSession;
    QString m_lastReport;
    int m_failure = 0; // the SocialCode the last run failed with (0: none known)
};
