#pragma once
// The small message dialogs of the upload windows: the login error, the
// network error, the Dropbox wait notice and the token request status.

#include "SNAccessJob.h"
#include "SocialNetworkAccount.h"
#include "UploadSupport.h"

#include <QDialog>

#include "ui_DropboxTokenRequestDialog.h"
#include "ui_LoginErrorDlg.h"
#include "ui_NetworkErrorDlg.h"
#include "ui_WaitValidateDialog.h"

class SocialNetwork;

class LoginErrorDlg : public QDialog, public Ui::LoginErrorDlg
{
    Q_OBJECT
public:
    explicit LoginErrorDlg(QWidget* parent = nullptr);
    // The message shown (the text of the failure's code).
    void setMessage(const QString& text);
};

class NetworkErrorDlg : public QDialog, public Ui::NetworkErrorDlg
{
    Q_OBJECT
public:
    explicit NetworkErrorDlg(QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    UploadSupport::TitleBarDrag m_drag;
};

class WaitValidateDialog : public QDialog, public Ui::WaitValidateDialog
{
    Q_OBJECT
public:
    explicit WaitValidateDialog(QWidget* parent = nullptr);

public slots:
    void triDone();

signals:
    void startToValidateDropbox();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    UploadSupport::TitleBarDrag m_drag;
};

class DropboxTokenRequestDialog : public QDialog, public Ui::DropboxTokenRequestDialog, public SNAccessJobListener
{
    Q_OBJECT
public:
    DropboxTokenRequestDialog(SocialNetwork* network, QWidget* parent);
    // Runs the request modally: 0 when it completed, else the failure code.
    int showAndStartRequestToken(const SocialNetworkAccount& account);

    void connected(SNAccessJob*) override;
    void authenticated(SNAccessJob*) override;
    void failed(SNAccessJob* job, int code) override;
    void completed(SNAccessJob* job, QMap<QString, QVariant> result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void startRequest();

    SocialNetwork* m_network;
    SocialNetworkAccount m_account;
    int m_requestResult = 0;
    bool m_started = false;
};
