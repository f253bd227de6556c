#pragma once
// Recording double of the upload module for the host's tests: it records what the
// host asks of it in PlaceholderLog and offers the state switches the host's
// tests need. Its own object file, so a program linking the real module never
// pulls it in.

#include "UploadIntf.h"
#include "ModulePattern.h"

class PlaceholderUpload : public UploadIntf
{
    Q_OBJECT
public:
    PlaceholderUpload();
    ~PlaceholderUpload() override;
    void release() override;
    int addNewUploadTask(int, QList<QString>, QWidget*) override { return -1; }
    void showUploadManager(QWidget*) override {}
    void enableScheduledUpload(bool enable) override;
    void updateLanguageUI() override {}
    int getCurrentAccount(UploadIntf::SOCIALSITE, QString&, QString&, QString&, QString&) override { return -1; }
    int setCurrentAccount(UploadIntf::SOCIALSITE, QString, QString, QString) override { return -1; }
    int verifyAccount(UploadIntf::SOCIALSITE, QString, QString, QString) override { return -1; }
    int setCurrentUploadPath(UploadIntf::SOCIALSITE, QString, QString, QString) override { return -1; }
    int openDialogForBrowsingPath(UploadIntf::SOCIALSITE, QString, QString, QString) override { return -1; }
    bool isUploadProcess() override { return uploading; }
    void openWebBrowserToGetHttpToken(UploadIntf::SOCIALSITE) override {}
    void removeExistHttpToken(UploadIntf::SOCIALSITE) override {}

    bool uploading = false;
};
