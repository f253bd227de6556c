/*
 * Asks for a site's account and passes it on only after a check has accepted it. doValidate()
 * gathers the fields into m_account, locks the buttons and starts a Validator, whose signal comes
 * back to validateOver(). Success emits loginOK() with the account and closes the form; failure
 * unlocks it and shows the reason in one reused error dialog. The form deletes itself on closing,
 * so it must be created with new and not be used after that.
 */
#include "LoginWidget.h"

#include "FtpAddress.h"
#include "SocialNetwork.h"
#include "UploadDialogs.h"
#include "UploadResources.h"
#include "UploadSites.h"
#include "ValidationAndResultDlg.h"
#include "Validator.h"

#include <QCloseEvent>
#include <QKeyEvent>

LoginWidget::LoginWidget(SocialNetwork* network, QWidget* parent)
    : QWidget(parent), m_network(network), m_loginErrorDlg(new LoginErrorDlg(nullptr))
{
    ensureUploadResources();
    setupUi(this);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    connect(btnValidate, &QPushButton::clicked, this, &LoginWidget::doValidate);
    connect(btnClose, &QPushButton::clicked, this, &QWidget::close);
    const QString site = m_network ? m_network->getName() : QString();
    title->setText(site + tr(" login"));
    setWindowTitle(title->text()); // what a screen reader names the form by
    // Only the site named exactly "Ftp" keeps the server field. Its visibility then serves as the
    // mark for FTP in doValidate() and prefill().
    if (site != QLatin1String("Ftp")) {
        labelServer->hide();
        serverEdit->hide();
    }
    setWindowModality(Qt::ApplicationModal);
    UploadSupport::nameControls(this);
}

LoginWidget::~LoginWidget()
{
    // Created without a parent, so no other object deletes it.
    delete m_loginErrorDlg;
}

QString LoginWidget::siteTitle() const
{
    return m_network ? UploadSites::titleOf(m_network->getName()) : QString();
}

bool LoginWidget::isAcceptableServer(const QString& server)
{
    return FtpAddress::parse(server).isValid();
}

void LoginWidget::showError(const QString& text)
{
    m_loginErrorDlg->setMessage(text);
    m_loginErrorDlg->show();
}

void LoginWidget::doValidate()
{
    // Texts go on as typed: no trimming, so passwords with blanks work.
    m_account = SocialNetworkAccount(serverEdit->text(), userNameEdit->text(), pwEdit->text());
    // isVisibleTo() asks whether the field would show along with the form, so a hidden server
    // field is never checked, even if the form itself is not on screen.
    if (serverEdit->isVisibleTo(this) && !isAcceptableServer(m_account.server)) {
        showError(tr("The server address is not valid. Type the server's name or address, a colon and a port "
                     "number if needed (for example ftp.school.example:21)."));
        return;
    }
    // Prevents a second check while one runs; keyPressEvent() reads the close button's state to
    // hold back Escape as well.
    btnValidate->setEnabled(false);
    btnClose->setEnabled(false);
    auto* validator = new Validator(m_network, m_account);
    connect(validator, &Validator::validateResult, this, &LoginWidget::validateOver);
    const int result = validator->startValidate();
    // A negative result means the check did not start, so the validator is deleted and the buttons
    // unlocked here instead of in validateOver().
    if (result < 0) {
        delete validator;
        btnValidate->setEnabled(true);
        btnClose->setEnabled(true);
        showError(ValidationAndResultDlg::getErrorString(result, siteTitle()));
    }
}

void LoginWidget::validateOver(QString siteName, bool ok, int code)
{
    btnValidate->setEnabled(true);
    btnClose->setEnabled(true);
    if (ok) {
        // Emitted before close(), whose event handler schedules the form's deletion.
        emit loginOK(siteName, m_account, saveLogin->isChecked());
        close();
        return;
    }
    // The form stays with what was typed; the message says what went wrong.
    showError(ValidationAndResultDlg::getErrorString(code, siteTitle()));
}

void LoginWidget::prefill(const QString& server, const QString& userName)
{
    if (serverEdit->isVisibleTo(this))
        serverEdit->setText(server);
    userNameEdit->setText(userName);
    if (!userName.isEmpty())
        pwEdit->setFocus();
}

void LoginWidget::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && btnClose->isEnabled()) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void LoginWidget::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    // Deletion waits for the event loop, so validateOver() and other callers of close() can still
    // return through the object.
    deleteLater();
}

void LoginWidget::mousePressEvent(QMouseEvent* event)
{
    // A press that does not begin a drag gets the normal handling.
    if (!m_drag.press(this, titleBar, event))
        QWidget::mousePressEvent(event);
}

void LoginWidget::mouseMoveEvent(QMouseEvent* event)
{
    m_drag.move(this, event);
}

void LoginWidget::mouseReleaseEvent(QMouseEvent* event)
{
    m_drag.release(event);
}
