#pragma once
// Before an upload: walks the target folder level by level and has it
// created when a level is missing. Ends with checkOver() when the folder is
// there (or its creation answered), or with checkFailed(code) when a job
// failed or could not start; it then deletes itself.

#include "SNAccessJob.h"
#include "SocialNetworkAccount.h"

#include <QWidget>

class SocialNetwork;

class FolderChecker : public QWidget, public SNDirBrowseJobHandler, public SNUploadJobListener
{
    Q_OBJECT
public:
    FolderChecker(SocialNetwork* network, SocialNetworkAccount account, QString folder, QWidget* parent = nullptr);
    // Starts the listing of "/": the layer's result (negative: nothing runs,
    // checkFailed follows from the event loop).
    int startCheckFolder();

    void failed(SNAccessJob* job, int code) override;
    void completed(SNAccessJob* job, QMap<QString, QVariant> result) override;
    void browseCompleted(SNAccessJob* job, bool ok, QString path, QList<SocialRemoteObject> entries,
                         QMap<QString, QVariant> result) override;
    void uploadCompleted(SNUploadJob*, QString, QString, QMap<QString, QVariant>) override {}
    void progressUpdated(SNUploadJob*, unsigned int, unsigned int) override {}

signals:
    void checkOver();
    void checkFailed(int code);

private:
    void finish();
    void fail(int code);

    SocialNetwork* m_network;
    SocialNetworkAccount m_account;
    QString m_folder;
    QString m_browsePath = QStringLiteral("/");
    int m_depth = 0;
    bool m_ended = false;
};
