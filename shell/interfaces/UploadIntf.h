/*
 * Sets the contract for sending files to upload sites and for keeping, checking and browsing the
 * accounts behind them. The account and token calls take the site first. Their answers come back
 * in different ways: getCurrentAccount fills reference parameters, while verifyAccount answers
 * later through a signal. Uses are counted, so each acquireUploadImpl() is paired with one
 * release().
 */
#pragma once
// The upload module, with account validation for settings and class storage.
// Implemented by UploadImpl.

#include <QList>
#include <QObject>
#include <QString>

class QWidget;

class UploadIntf : public QObject
{
    Q_OBJECT
public:
    // Upload sites. 4 belongs to no site.
    enum SOCIALSITE {
        // Keep these numbers as they are: addNewUploadTask takes the site as a plain int, so a
        // renumbered entry would send a caller's files to another site. A loop from 0 to 6 must
        // skip 4.
        YouTube = 0,
        Facebook = 1,
        Dropbox = 2,
        Picasa = 3,
        FTP = 5,
        GoogleDrive = 6,
    };
    Q_ENUM(SOCIALSITE)

    ~UploadIntf() override {}

    virtual void release() = 0;
    virtual int addNewUploadTask(int site, QList<QString> files, QWidget* parent) = 0;
    virtual void showUploadManager(QWidget* parent) = 0;
    virtual void enableScheduledUpload(bool enable) = 0;
    virtual void updateLanguageUI() = 0;
    // The four strings are outputs, so the caller supplies variables for them and reads the int
    // result separately.
    virtual int getCurrentAccount(UploadIntf::SOCIALSITE site, QString& account, QString& password,
                                  QString& path, QString& extra) = 0;
    virtual int setCurrentAccount(UploadIntf::SOCIALSITE site, QString account, QString password,
                                  QString extra) = 0;
    // The result arrives as verifyCompleted.
    virtual int verifyAccount(UploadIntf::SOCIALSITE site, QString account, QString password,
                              QString extra) = 0;
    virtual int setCurrentUploadPath(UploadIntf::SOCIALSITE site, QString account, QString password,
                                     QString path) = 0;
    virtual int openDialogForBrowsingPath(UploadIntf::SOCIALSITE site, QString account, QString password,
                                          QString path) = 0;
    // Whether the upload window is uploading now.
    virtual bool isUploadProcess() = 0;
    virtual void openWebBrowserToGetHttpToken(UploadIntf::SOCIALSITE site) = 0;
    virtual void removeExistHttpToken(UploadIntf::SOCIALSITE site) = 0;

signals:
    // The site type carries its class name because string-based Qt connections compare signatures
    // as text.
    void verifyCompleted(UploadIntf::SOCIALSITE site, bool ok, int code);
    void setDefaultPath(UploadIntf::SOCIALSITE site, QString path);
    void notifyNewUploadEvent();
    void httpTokenAccountChanged(UploadIntf::SOCIALSITE site, QString account);
};

// The upload module; counted.
UploadIntf* acquireUploadImpl();
