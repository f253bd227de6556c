/*
 * Provides the modal windows around a site login: two error messages, the prompt that starts the
 * Dropbox check, and the window that waits for the Dropbox token. The token window is the one with
 * a course of its own: showAndStartRequestToken() stores the account and queues startRequest(),
 * the job's callbacks change the status text, and failed() or completed() ends the run with a
 * result. The frameless windows with a title bar pass their mouse events to a drag helper, since
 * no system frame moves them.
 */
#include "UploadDialogs.h"

#include "SocialNetwork.h"
#include "SocialUrlOpener.h"
#include "UploadResources.h"

#include <QMouseEvent>
#include <QTimer>

LoginErrorDlg::LoginErrorDlg(QWidget* parent) : QDialog(parent)
{
    ensureUploadResources();
    setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);
    // Messages are read as rich text, so a plain newline in one shows as a blank, not as a new
    // line.
    label->setTextFormat(Qt::RichText);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    UploadSupport::nameControls(this);
}

void LoginErrorDlg::setMessage(const QString& text)
{
    label->setText(text);
}

NetworkErrorDlg::NetworkErrorDlg(QWidget* parent) : QDialog(parent)
{
    ensureUploadResources();
    setupUi(this);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setWindowModality(Qt::ApplicationModal);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::close);
    UploadSupport::nameControls(this);
}

void NetworkErrorDlg::mousePressEvent(QMouseEvent* event)
{
    if (!m_drag.press(this, titleBar, event))
        QDialog::mousePressEvent(event);
}

void NetworkErrorDlg::mouseMoveEvent(QMouseEvent* event)
{
    m_drag.move(this, event);
}

void NetworkErrorDlg::mouseReleaseEvent(QMouseEvent* event)
{
    m_drag.release(event);
}

WaitValidateDialog::WaitValidateDialog(QWidget* parent) : QDialog(parent)
{
    ensureUploadResources();
    setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowModality(Qt::ApplicationModal);
    // Only this button leads to the signal; the two below just close the window.
    connect(btnDropValidate, &QPushButton::clicked, this, &WaitValidateDialog::triDone);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::close);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::close);
    UploadSupport::nameControls(this);
}

void WaitValidateDialog::triDone()
{
    // The signal goes out while the dialog still exists; deletion follows from the event loop, so
    // the dialog must have been created with new.
    emit startToValidateDropbox();
    deleteLater();
}

void WaitValidateDialog::mousePressEvent(QMouseEvent* event)
{
    if (!m_drag.press(this, titleBar, event))
        QDialog::mousePressEvent(event);
}

void WaitValidateDialog::mouseMoveEvent(QMouseEvent* event)
{
    m_drag.move(this, event);
}

void WaitValidateDialog::mouseReleaseEvent(QMouseEvent* event)
{
    m_drag.release(event);
}

DropboxTokenRequestDialog::DropboxTokenRequestDialog(SocialNetwork* network, QWidget* parent)
    : QDialog(parent), m_network(network)
{
    setupUi(this);
    setWindowFlags(Qt::SplashScreen);
}

int DropboxTokenRequestDialog::showAndStartRequestToken(const SocialNetworkAccount& account)
{
    // Kept as a member because startRequest() runs later, from the event loop, and takes the
    // account from here.
    m_account = account;
    lblStatus->setText(tr("Connecting"));
    // The request starts once the modal run has begun.
    QTimer::singleShot(0, this, &DropboxTokenRequestDialog::startRequest);
    return UploadSupport::runModal(this);
}

void DropboxTokenRequestDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
}

void DropboxTokenRequestDialog::startRequest()
{
    // One dialog makes one request; a further call returns without effect.
    if (m_started)
        return;
    m_started = true;
    // Without a network the result is -1 and takes the same path as a request that could not
    // start.
    m_requestResult = m_network ? m_network->requestToken(m_account, nullptr, this) : -1;
    if (m_requestResult < 0) {
        failed(nullptr, m_requestResult);
    }
}

void DropboxTokenRequestDialog::connected(SNAccessJob*)
{
    lblStatus->setText(tr("Connecting..."));
}

void DropboxTokenRequestDialog::authenticated(SNAccessJob*)
{
    lblStatus->setText(tr("Request token..."));
}

void DropboxTokenRequestDialog::failed(SNAccessJob*, int code)
{
    lblStatus->setText(tr("Request token Failed!"));
    // The code becomes the dialog's result and ends the modal run. The object is deleted later, so
    // a caller takes the result from the return value and not from the dialog.
    done(code);
    deleteLater();
}

void DropboxTokenRequestDialog::completed(SNAccessJob*, QMap<QString, QVariant> result)
{
    lblStatus->setText(tr("Request token Complete!"));
    // The page is opened only if the answer names one; the request counts as complete either way.
    if (result.contains(QStringLiteral("redirect")))
        SocialUrlOpener::open(QUrl(result.value(QStringLiteral("redirect")).toString()));
    // Completion ends with 0, while failed() hands on its own code.
    done(0);
    deleteLater();
}
