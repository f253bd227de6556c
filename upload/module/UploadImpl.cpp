/*
 * Builds the upload window along with the module instance, hands each call down to it and carries
 * its signals back up. The methods below reach the window through the static pointer without
 * testing it, so they may be called only between construction and destruction of an instance.
 * Results come back as the window gave them.
 */
#include "UploadImpl.h"

#include "ModulePattern.h"
#include "UploadMainWidget.h"

// Pairs with release(): both go through the same ModuleInstance, so a caller gives the instance
// back there and does not delete it.
UploadIntf* acquireUploadImpl()
{
    return ModuleInstance<UploadImpl>::acquire();
}

UploadImpl::UploadImpl()
{
    // A window that is already there is kept with the connections made for it; this instance adds
    // none.
    if (uploadMainWidget)
        return;
    uploadMainWidget = new UploadMainWidget(nullptr);
    // The validation result takes a detour through validateCompleted(), because the interface
    // announces it under another name; the other three are connected to UploadIntf directly.
    connect(uploadMainWidget, &UploadMainWidget::validateDone, this, &UploadImpl::validateCompleted);
    connect(uploadMainWidget, &UploadMainWidget::setDefaultPath, this, &UploadIntf::setDefaultPath);
    connect(uploadMainWidget, &UploadMainWidget::notifyNewUploadEvent, this, &UploadIntf::notifyNewUploadEvent);
    connect(uploadMainWidget, &UploadMainWidget::httpTokenAccountChanged, this, &UploadIntf::httpTokenAccountChanged);
}

UploadImpl::~UploadImpl()
{
    delete uploadMainWidget; // writes the queue file
    // The constructor tests this pointer, so without the reset a later instance would take the
    // deleted window for a live one.
    uploadMainWidget = nullptr;
}

void UploadImpl::release()
{
    ModuleInstance<UploadImpl>::release();
}

// The parent widget is ignored here; the result is that of setSocialNetwork().
int UploadImpl::addNewUploadTask(int site, QList<QString> files, QWidget*)
{
    return uploadMainWidget->setSocialNetwork(site, files);
}

void UploadImpl::showUploadManager(QWidget*)
{
    uploadMainWidget->showManager();
}

void UploadImpl::updateLanguageUI()
{
    uploadMainWidget->updateString();
}

int UploadImpl::getCurrentAccount(UploadIntf::SOCIALSITE site, QString& account, QString& password, QString& path,
                                  QString& extra)
{
    return uploadMainWidget->getCurrentAccount(site, account, password, path, extra);
}

int UploadImpl::setCurrentAccount(UploadIntf::SOCIALSITE site, QString account, QString password, QString extra)
{
    return uploadMainWidget->setCurrentAccount(site, account, password, extra);
}

int UploadImpl::verifyAccount(UploadIntf::SOCIALSITE site, QString account, QString password, QString extra)
{
    return uploadMainWidget->verifyAccount(site, account, password, extra);
}

int UploadImpl::setCurrentUploadPath(UploadIntf::SOCIALSITE site, QString account, QString password, QString path)
{
    return uploadMainWidget->setCurrentUploadPath(site, account, password, path);
}

int UploadImpl::openDialogForBrowsingPath(UploadIntf::SOCIALSITE site, QString account, QString password,
                                          QString path)
{
    return uploadMainWidget->openDialogForBrowsingPath(site, account, password, path);
}

bool UploadImpl::isUploadProcess()
{
    return uploadMainWidget->isUploadingProcess();
}

void UploadImpl::openWebBrowserToGetHttpToken(UploadIntf::SOCIALSITE site)
{
    // Just these three sites start a validation from here; a call for another site returns without
    // any effect.
    switch (site) {
    case UploadIntf::GoogleDrive: uploadMainWidget->startGoogleDriveValidate(); break;
    case UploadIntf::Dropbox: uploadMainWidget->startDropboxValidate(); break;
    case UploadIntf::Facebook: uploadMainWidget->startFacebookValidate(); break;
    default: break;
    }
}

void UploadImpl::removeExistHttpToken(UploadIntf::SOCIALSITE site)
{
    uploadMainWidget->removeAccAndToken(site);
}

void UploadImpl::validateCompleted(UploadIntf::SOCIALSITE site, bool ok, int code)
{
    emit verifyCompleted(site, ok, code);
}
