/*
 * Declares the class that callers hold as a plain UploadIntf. Its window pointer is static, so
 * window() answers without an instance at hand, and it gives null before the first construction
 * and after the destructor has run.
 */
#pragma once
// The upload module: one counted instance behind UploadIntf, owning the one
// upload window, to which every operation is forwarded.

#include "UploadIntf.h"

class UploadMainWidget;

class UploadImpl : public UploadIntf
{
    Q_OBJECT
public:
    UploadImpl();
    ~UploadImpl() override;

    void release() override;
    int addNewUploadTask(int site, QList<QString> files, QWidget* parent) override;
    void showUploadManager(QWidget* parent) override;
    // The flag is dropped: through this class neither value changes anything.
    void enableScheduledUpload(bool) override {}
    void updateLanguageUI() override;
    int getCurrentAccount(UploadIntf::SOCIALSITE site, QString& account, QString& password, QString& path,
                          QString& extra) override;
    int setCurrentAccount(UploadIntf::SOCIALSITE site, QString account, QString password, QString extra) override;
    int verifyAccount(UploadIntf::SOCIALSITE site, QString account, QString password, QString extra) override;
    int setCurrentUploadPath(UploadIntf::SOCIALSITE site, QString account, QString password, QString path) override;
    int openDialogForBrowsingPath(UploadIntf::SOCIALSITE site, QString account, QString password,
                                  QString path) override;
    bool isUploadProcess() override;
    void openWebBrowserToGetHttpToken(UploadIntf::SOCIALSITE site) override;
    void removeExistHttpToken(UploadIntf::SOCIALSITE site) override;

    static UploadMainWidget* window() { return uploadMainWidget; }

public slots:
    // Receives the window's validateDone and passes its three values on unchanged as
    // verifyCompleted.
    void validateCompleted(UploadIntf::SOCIALSITE site, bool ok, int code);

private:
    // Being inline, the pointer is defined here and needs no definition in a source file.
    static inline UploadMainWidget* uploadMainWidget = nullptr;
};
