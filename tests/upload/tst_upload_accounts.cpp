// Upload accounts: the account tables and files, passwords kept out of every
// file, validation per site, the browser authorisation, the Dropbox road, the
// login form and the validation result dialog.

#include "LocalFtpServer.h"
#include "LoginWidget.h"
#include "MemorySecretStore.h"
#include "RecordingPrompt.h"
#include "SocialCodes.h"
#include "SocialUrlOpener.h"
#include "UploadDialogs.h"
#include "UploadMainWidget.h"
#include "UploadManager.h"
#include "UploadTestSupport.h"
#include "ValidationAndResultDlg.h"
#include "Validator.h"
#include "WebServiceStandIn.h"
#include "WebStandInSupport.h"

#include <QDirIterator>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

class TestUploadAccounts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void accountTables_data();
    void accountTables();
    void passwordsStayOutOfFiles();
    void verifyPerSite();
    void browserAuthorisationStoresTheAccount();
    void dropboxRoad();
    void loginForm();
    void resultDialog_data();
    void resultDialog();
    void resultDialogCountsAndWidens();

private:
    QString accountsIni() const
    {
        return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
            + "/Kiru/KiruVision4SNAccount.ini";
    }

    // Its constructor makes it the program's key store, so it has to exist before the first window
    // reads or writes a password.
    MemorySecretStore m_secrets;
    WebServiceStandIn m_standIn;
    // Built from m_standIn and therefore declared after it: members are created in the order of
    // declaration and destroyed in reverse.
    WebStandIn::Browser m_browser{m_standIn};
};

void TestUploadAccounts::initTestCase()
{
    QVERIFY(m_standIn.listen());
    WebStandIn::pointSitesAt(m_standIn);
    m_browser.install();
    // A dialog shown this way runs its own event loop, and the call returns only when the dialog
    // closes.
    UploadSupport::setModalRunner([](QDialog* dialog) { return dialog->exec(); });
}

void TestUploadAccounts::init()
{
    m_browser.opened = 0;
}

// Sites 1, 2 and 6 give back no password, YouTube keeps no path, and only FTP keeps a server. For
// 4 and 7 the name and password are not written at all, while path and server come back empty. The
// colon, at sign, quote, spaces and accent would expose storage that splits or re-encodes its
// text.
void TestUploadAccounts::accountTables_data()
{
    QTest::addColumn<int>("site");
    QTest::addColumn<QString>("userName");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("server");
    // What getCurrentAccount answers after setCurrentAccount(site, "u:@ é",
    // "p w\"", "ftp.example:21") and setCurrentUploadPath(site, .., "A/B").
    QTest::newRow("0 YouTube") << 0 << "u:@ \u00e9" << "p w\"" << "" << "";
    QTest::newRow("1 Facebook") << 1 << "u:@ \u00e9" << "" << "A/B" << "";
    QTest::newRow("2 Dropbox") << 2 << "u:@ \u00e9" << "" << "A/B" << "";
    QTest::newRow("3 Picasa") << 3 << "u:@ \u00e9" << "p w\"" << "A/B" << "";
    QTest::newRow("4 none") << 4 << "untouched" << "untouched" << "" << "";
    QTest::newRow("5 FTP") << 5 << "u:@ \u00e9" << "p w\"" << "A/B" << "ftp.example:21";
    QTest::newRow("6 Google Drive") << 6 << "u:@ \u00e9" << "" << "A/B" << "";
    QTest::newRow("7 unknown") << 7 << "untouched" << "untouched" << "" << "";
}

void TestUploadAccounts::accountTables()
{
    QFETCH(int, site);
    QFETCH(QString, userName);
    QFETCH(QString, password);
    QFETCH(QString, path);
    QFETCH(QString, server);
    UploadMainWidget window;
    // Answers 0 for each row, even for 4 and 7, so the return value does not tell whether anything
    // was stored.
    QCOMPARE(window.setCurrentAccount(site, "u:@ \u00e9", "p w\"", "ftp.example:21"), 0);
    // The name and password given here must have no effect; if they had, "ignored" would turn up
    // in the answers below.
    QCOMPARE(window.setCurrentUploadPath(site, "ignored", "ignored", "A/B"), 0);
    // Starting values that no site returns, so a value left alone can be told from one overwritten
    // with an empty text.
    QString u = "untouched", p = "untouched", f = "x", s = "x";
    QCOMPARE(window.getCurrentAccount(site, u, p, f, s), 0);
    QCOMPARE(u, userName);
    QCOMPARE(p, password);
    QCOMPARE(f, path);
    QCOMPARE(s, server);
    // The paths file holds exactly its nine keys, and no password.
    QSettings ini(accountsIni(), QSettings::IniFormat);
    // The count is the same for each row, so the keys are written for all sites together and not
    // only for the one just set.
    QCOMPARE(ini.allKeys().size(), 9);
    QFile raw(accountsIni());
    QVERIFY(raw.open(QIODevice::ReadOnly));
    // Only the start of the password is searched for, because an INI file writes the quote that
    // follows in escaped form and the full text would never match.
    QVERIFY(!raw.readAll().contains("p w"));

    if (site == 2) {
        window.removeAccAndToken(2);
        QCOMPARE(window.siteAccount(2).userName, QString());
    }
}

void TestUploadAccounts::passwordsStayOutOfFiles()
{
    {
        // The window is destroyed at the end of this block, which stands for closing the program.
        UploadMainWidget window;
        window.setCurrentAccount(5, "teacher", "ftp-Secret-1", "ftp.example");
        window.setCurrentAccount(0, "ada", "yt-Secret-2", "");
        window.setCurrentAccount(3, "ada", "pic-Secret-3", "");
        // An unknown key written by hand goes at the next save.
        QSettings(accountsIni(), QSettings::IniFormat).setValue("Stray", "x");
        // The stray key is already on disk: the temporary QSettings above writes when it is
        // destroyed at the end of its statement. This save must then drop it.
        window.setCurrentUploadPath(5, {}, {}, "Class");
    }
    QVERIFY(!QSettings(accountsIni(), QSettings::IniFormat).contains("Stray"));
    QDirIterator it(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation), QDir::Files,
                    QDirIterator::Subdirectories);
    QDirIterator config(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation), QDir::Files,
                        QDirIterator::Subdirectories);
    // Every file under the data and config folders is read as raw bytes, so a password is found
    // whatever the format or name of the file holding it.
    for (QDirIterator* i : {&it, &config}) {
        while (i->hasNext()) {
            QFile f(i->next());
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray data = f.readAll();
            for (const char* secret : {"ftp-Secret-1", "yt-Secret-2", "pic-Secret-3"})
                QVERIFY2(!data.contains(secret), qPrintable(f.fileName()));
        }
    }
    // A restart finds them in the keyring.
    UploadMainWidget again;
    // The account is built as server, user name, password. The window and its manager are both
    // asked, as each must get the password back.
    QCOMPARE(again.siteAccount(5), SocialNetworkAccount("ftp.example", "teacher", "ftp-Secret-1"));
    QCOMPARE(again.siteAccount(0).password, QString("yt-Secret-2"));
    QCOMPARE(again.manager()->account(3).password, QString("pic-Secret-3"));
}

void TestUploadAccounts::verifyPerSite()
{
    LocalFtpServer server(LocalFtpServer::at(QStandardPaths::writableLocation(QStandardPaths::TempLocation) + "/ftp"));
    QVERIFY(server.isRunning());
    UploadMainWidget window;
    QSignalSpy done(&window, &UploadMainWidget::validateDone);
    // -1000 means refused on the spot, with no job started and no signal to come: a missing
    // password, a missing name, then a site that has no account.
    QCOMPARE(window.verifyAccount(0, "ada", "", ""), -1000);
    QCOMPARE(window.verifyAccount(5, "", "secret", server.server()), -1000);
    QCOMPARE(window.verifyAccount(4, "a", "b", ""), -1000);
    QCOMPARE(window.verifyAccount(5, "teacher", "secret", server.server()), 0);
    QCOMPARE(window.verifyAccount(5, "teacher", "wrong", server.server()), 0);
    QCOMPARE(window.verifyAccount(0, "ada", "pw", ""), 0);
    QCOMPARE(window.verifyAccount(2, "", "", ""), 0); // the placeholder: no token yet
    // Four calls returned 0, so four answers are due. The further pause would catch a job that
    // reports twice.
    QTRY_COMPARE_WITH_TIMEOUT(done.size(), 4, 15000);
    QTest::qWait(200);
    QCOMPARE(done.size(), 4); // one answer per start
    // FTP was started twice and its answers may arrive in either order, so they are gathered by
    // site and looked up instead of being compared one after the other.
    QMultiMap<int, QPair<bool, int>> outcome;
    for (const QList<QVariant>& d : done)
        outcome.insert(d[0].toInt(), {d[1].toBool(), d[2].toInt()});
    QCOMPARE(outcome.values(5).size(), 2);
    QVERIFY(outcome.values(5).contains(qMakePair(true, 0)));
    QVERIFY(outcome.values(5).contains(qMakePair(false, SocialCode::LoginRefused)));
    QCOMPARE(outcome.value(0), qMakePair(true, 0));
    QCOMPARE(outcome.value(2), qMakePair(false, SocialCode::AuthorizationFailed));
}

void TestUploadAccounts::browserAuthorisationStoresTheAccount()
{
    m_standIn.setBrowserAccount("Ada Teacher");
    UploadMainWidget window;
    QSignalSpy done(&window, &UploadMainWidget::validateDone);
    QSignalSpy changed(&window, &UploadMainWidget::httpTokenAccountChanged);
    window.startGoogleDriveValidate();
    // The checks that follow do not wait again, so the account must already be stored and
    // announced when the result is seen.
    QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, 10000);
    QCOMPARE(done[0][1].toBool(), true);
    QCOMPARE(m_browser.opened, 1);
    QCOMPARE(changed.size(), 1);
    // The user never typed a name here; it comes from the account that is signed in at the
    // browser.
    QCOMPARE(changed[0][1].toString(), QString("Ada Teacher"));
    QCOMPARE(window.siteAccount(6).userName, QString("Ada Teacher"));
    // No path was chosen in this test, and the site still has a folder to upload to.
    QCOMPARE(window.sitePath(6), QString("KiruVision"));
    QCOMPARE(QSettings(accountsIni(), QSettings::IniFormat).value("GoogledriveAccount").toString(),
             QString("Ada Teacher"));
}

void TestUploadAccounts::dropboxRoad()
{
    RecordingPrompt prompt;
    UploadMainWidget window;
    // Cancel at the permission question: nothing else, the window stays hidden.
    prompt.buttonAnswers.enqueue(QMessageBox::Cancel);
    // The answer is queued before the call, because the question is asked while the call is still
    // running.
    window.validateMEOver("DropboxOAuth", false, 0);
    QCOMPARE(prompt.asked.size(), 1);
    QVERIFY(prompt.asked[0].message.text.contains("does not have permission"));
    // No button is marked as the default, so the question leaves the choice open.
    QCOMPARE(prompt.asked[0].message.defaultButton, QMessageBox::NoButton);
    QVERIFY(!window.isVisible());

    // OK: the token request opens the browser, then the wait notice asks.
    prompt.buttonAnswers.enqueue(QMessageBox::Ok);
    window.validateMEOver("DropboxOAuth", false, 0);
    // Checked with no waiting: the browser is opened before the call returns.
    QCOMPARE(m_browser.opened, 1);
    auto* notice = window.findChild<WaitValidateDialog*>();
    QVERIFY(notice);
    QVERIFY(notice->label->text().endsWith("in your web browser."));
    QTRY_COMPARE_WITH_TIMEOUT(m_standIn.verifiedExchanges() > 0, true, 10000);
    QTest::qWait(300);
    notice->btnDropValidate->click();
    QTRY_VERIFY_WITH_TIMEOUT(window.isVisible(), 10000);
    QCOMPARE(window.sitePath(2), QString("Public/KiruVision"));
    QCOMPARE(window.siteAccount(2).userName, QString("Ada Teacher"));
    window.hide();

    // A failed check after the notice: the message, then the question again.
    m_standIn.revokeTokens();
    // Forgets the earlier questions, so index 0 below is the message and index 1 the repeated
    // question.
    prompt.asked.clear();
    prompt.buttonAnswers.enqueue(QMessageBox::Ok);     // the message
    prompt.buttonAnswers.enqueue(QMessageBox::Cancel); // the question again
    window.startToValidateDropbox();
    QTRY_COMPARE_WITH_TIMEOUT(prompt.asked.size(), 2, 10000);
    QCOMPARE(prompt.asked[0].message.text, QString("The username or password is incorrect"));
    QVERIFY(prompt.asked[1].message.text.contains("does not have permission"));
    QVERIFY(!window.isVisible());
}

void TestUploadAccounts::loginForm()
{
    auto* manager = SocialNetworkManager::getSocialNetworkManager();
    {
        LoginWidget youtube(manager->getSocialNetwork("youtube"), nullptr);
        QCOMPARE(youtube.title->text(), QString("YouTube login"));
        // Asks isHidden() because this form is never shown: isVisible() would be false for every
        // field on it and prove nothing.
        QVERIFY(youtube.serverEdit->isHidden());
    }
    LocalFtpServer server(LocalFtpServer::at(QStandardPaths::writableLocation(QStandardPaths::TempLocation) + "/ftp2"));
    QVERIFY(server.isRunning());
    UploadMainWidget window;
    for (bool stay : {false, true}) {
        auto* login = new LoginWidget(manager->getSocialNetwork("ftp"), &window);
        // Connected before the spy. Slots run in the order of connection, so once the spy has
        // counted the signal the window has already handled it.
        connect(login, &LoginWidget::loginOK, &window, &UploadMainWidget::loginOver);
        QSignalSpy ok(login, &LoginWidget::loginOK);
        // Read before the login, as earlier tests leave an FTP password in the key store. With the
        // box unchecked, that old password must survive.
        const QString remembered = window.siteAccount(5).password;
        login->show();
        QVERIFY(login->serverEdit->isVisible());
        // A server text that is not host[:port]: a message, no job.
        login->serverEdit->setText("teacher@" + server.server());
        login->userNameEdit->setText("teacher");
        login->pwEdit->setText("secret");
        login->btnValidate->click();
        QVERIFY(login->errorDialog()->isVisible());
        // Still enabled, since no job was started that could enable it again later.
        QVERIFY(login->btnValidate->isEnabled());
        login->errorDialog()->hide();
        login->serverEdit->setText(server.server());
        login->saveLogin->setChecked(stay);
        login->btnValidate->click();
        // While the job runs the form can neither start a second one nor be closed by its button.
        QVERIFY(!login->btnValidate->isEnabled() && !login->btnClose->isEnabled());
        QTRY_COMPARE_WITH_TIMEOUT(ok.size(), 1, 10000);
        QVERIFY(window.isVisible());
        // The manager gets the password in both rounds, so uploads work now. The stored account
        // takes it only with the box checked: the first round expects the old value, the second
        // "secret".
        QCOMPARE(window.manager()->account(5).password, QString("secret"));
        QCOMPARE(window.siteAccount(5).password, stay ? QString("secret") : remembered);
        window.hide();
    }
    // A wrong password: the code's text, the form keeps what was typed.
    auto* login = new LoginWidget(manager->getSocialNetwork("ftp"), &window);
    login->serverEdit->setText(server.server());
    login->userNameEdit->setText("teacher");
    login->pwEdit->setText("nope");
    login->btnValidate->click();
    QTRY_VERIFY_WITH_TIMEOUT(login->errorDialog()->isVisible(), 10000);
    QVERIFY(login->errorDialog()->label->text().contains("user name or password is incorrect"));
    QCOMPARE(login->pwEdit->text(), QString("nope"));
    QVERIFY(login->btnValidate->isEnabled());
    // The form is a child of the window and would live as long as it does; deleting it here ends
    // it and its open message before the manager is released.
    delete login;
    manager->release();
}

// The codes are written unsigned and turned into int, so 0xE0000010 becomes -536870896. The last
// three rows have no text of their own and get the general one. 0xE0020000 is among them although
// 0xE0020001 is not, so codes are matched singly and not by range.
void TestUploadAccounts::resultDialog_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    const QList<QPair<quint32, QString>> table{
        {0xE0000010, "The user name or password is incorrect."},
        {0xE0000013, "YouTube access cannot user account with '@'!"},
        {0xE0020001, "The web service is currently unreachable."},
        {0xE0020002, "Cannot connect to the web service."},
        {0xE0020003, "The Internet is currently disconnected."},
        {0xE0020004, "The network access has timed out."},
        {0xE0030000, "Network protocol error. Please contact technical support."},
        {0xE0030002, "The user name or password is incorrect."},
        {0xE0030003, "Authorization failed."},
        {0xE0030004, "Too many attempts have been made. Please try again later."},
        {0xE0030006, "This linked account does not have enough privilege!"},
        {0xE0050001, "This site is not set up on this computer."},
        {0xE0050003, "Sign in to the site again: its permission to upload was withdrawn or has run out."},
        {0xE0020000, "An unknown error has occurred with the network."},
        {0xE0030001, "An unknown error has occurred with the network."},
        {0, "An unknown error has occurred with the network."},
    };
    for (const auto& [code, text] : table)
        QTest::newRow(qPrintable(QString::number(code, 16))) << int(code) << text;
}

void TestUploadAccounts::resultDialog()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QCOMPARE(ValidationAndResultDlg::getErrorString(code), "<font color='red'>" + text + "</font>");
}

void TestUploadAccounts::resultDialogCountsAndWidens()
{
    // Made with new because the dialog deletes itself after OK; on the stack it would be destroyed
    // twice.
    auto* dialog = new ValidationAndResultDlg;
    // Two answers are awaited. OK stays disabled after the first and is enabled by the second,
    // whether they report success or failure.
    dialog->pendingCount = 2;
    dialog->show();
    // Taken after show(), when the layout has settled the width, so the later comparisons start
    // from a real value.
    const int before = dialog->width();
    dialog->validateComplete(UploadIntf::GoogleDrive, true, 0); // counts, shows nowhere
    QVERIFY(!dialog->okButton->isEnabled());
    dialog->validateComplete(UploadIntf::YouTube, false, int(0xE0000013));
    QVERIFY(dialog->okButton->isEnabled());
    QVERIFY(dialog->labYouTube->text().contains("'@'"));
    QVERIFY(dialog->width() >= before);
    const int widened = dialog->width();
    // A later short answer replaces the long error text, but the width won by that text is kept,
    // so the dialog does not jump.
    dialog->validateComplete(UploadIntf::YouTube, true, 0);
    QCOMPARE(dialog->width(), widened); // never narrower
    // Turns null when the dialog is destroyed. That is waited for, since the deletion may come
    // only after the click has returned.
    QPointer<ValidationAndResultDlg> guard(dialog);
    dialog->okButton->click();
    QTRY_VERIFY(guard.isNull());
}

QTEST_MAIN(TestUploadAccounts)
#include "tst_upload_accounts.moc"
