#pragma once
// The login form of a site whose account failed its check: user name,
// password and (FTP) server, validated before the account is handed on.

#include "SocialNetworkAccount.h"
#include "UploadSupport.h"

#include <QWidget>

#include "ui_LoginWidget.h"

class LoginErrorDlg;
class SocialNetwork;

class LoginWidget : public QWidget, public Ui::LoginWidget
{
    Q_OBJECT
public:
    LoginWidget(SocialNetwork* network, QWidget* parent);
    ~LoginWidget() override;

    LoginErrorDlg* errorDialog() const { return m_loginErrorDlg; }
    // What the teacher typed last time (never the password): the password
    // field takes the focus when the user name is known.
    void prefill(const QString& server, const QString& userName);

    // Whether an FTP server text may be tried: host[:port] with an optional
    // ftp:// or ftps://, a port of 1 to 65535, no "@", "/", blanks or
    // control characters.
    static bool isAcceptableServer(const QString& server);

public slots:
    void doValidate();
    void validateOver(QString siteName, bool ok, int code);

signals:
    void loginOK(QString siteName, SocialNetworkAccount account, bool staySignedIn);

protected:
    void closeEvent(QCloseEvent* event) override;
    // Escape closes the form as its close button does (not while checking).
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The title of the form's site, for the texts that name it.
    QString siteTitle() const;
    void showError(const QString& text);

    SocialNetwork* m_network;
    SocialNetworkAccount m_account;
    LoginErrorDlg* m_loginErrorDlg;
    UploadSupport::TitleBarDrag m_drag;
};
