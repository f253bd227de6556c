// The options dialog's Upload page against a fake upload module that
// records every call: loading and storing the accounts, the check-then-browse
// folder choice, linking and unlinking, clearing, results of checks the page
// did not ask for, late and missing answers.
#include "AccountsPage.h"
#include "RecordingPrompt.h"
#include "RecordingUpload.h"
#include "SettingIntf.h"
#include "SettingsTestSupport.h"

#include <QTest>

namespace {
// Too long for the folder labels, which cut it and end it with an ellipsis; tests compare it with
// what the page holds and stores, so a cut text that leaked into a module call would show.
const QString LongFolder = QStringLiteral("Class 7/Term 2/Weekly physics experiments with the whole class");
// A non-ASCII letter, a space and both kinds of quote: a layer that trims, escapes or re-encodes a
// password makes the recorded call differ from the expected one.
const QString Password = QStringLiteral("p\u00e4 ss \"q\"'");
const QString User = QStringLiteral("ada lovelace");
using Site = UploadIntf::SOCIALSITE;
}

// The tests declare the fake module (and the prompt, where there is one) before the dialog, so
// that the dialog, which holds a plain pointer to the module, is destroyed first. Keep that order
// in new tests.
class TestAccountsPage : public QObject
{
    Q_OBJECT

private:
    // Shared by the dialogs of all tests; what it records is not read here.
    RecordingTts m_tts;

    // A dialog on the fake, loaded; the load's calls are kept only when asked.
    std::unique_ptr<SettingDialog> open(RecordingUpload& upload, bool keepLoadCalls = false)
    {
        SettingDialog::Services services;
        services.tts = &m_tts;
        services.upload = &upload;
        auto dialog = std::make_unique<SettingDialog>(nullptr, nullptr, services);
        // Loading asks the module for six accounts. Dropping those calls lets a test compare the
        // whole list with what its own clicks caused.
        if (!keepLoadCalls)
            upload.calls.clear();
        return dialog;
    }

    // The wait shows as the dialog's own cursor, not as an application-wide override cursor, so it
    // has to be read from the dialog.
    static bool waiting(const SettingDialog& dialog)
    {
        return dialog.cursor().shape() == Qt::WaitCursor;
    }

    // The three signs of a wait must end together: the request state of the row, the disabled
    // folder button and the cursor. A QVERIFY that fails here marks the test as failed but returns
    // from this helper only; the calling test runs on.
    static void expectNoRowWaiting(const SettingDialog& dialog)
    {
        for (Site site : {Site::Facebook, Site::FTP, Site::GoogleDrive})
            QVERIFY2(dialog.accountsPage()->request(site) == AccountsPage::Request::None,
                     qPrintable(QStringLiteral("site %1 still waits").arg(int(site))));
        QVERIFY(dialog.btnFtpFolder->isEnabled());
        QVERIFY(dialog.btnFacebookFolder->isEnabled());
        QVERIFY(!waiting(dialog));
    }

    // Setting text from code emits textChanged but not textEdited. The test of the clear button
    // therefore presses real keys where typing itself matters.
    static void typeFtp(SettingDialog& dialog, const QString& server)
    {
        dialog.ftpAccount->setText(User);
        dialog.ftpPassword->setText(Password);
        dialog.ftpAdress->setText(server);
    }

private slots:
    void loadShowsStoredAccountsAndOkStoresTypedOnes()
    {
        // Facebook gets no stored account, so that one row shows the unlinked look next to two
        // linked ones.
        RecordingUpload upload;
        upload.stored[Site::YouTube] = {"tube", "t-pass", {}, {}};
        upload.stored[Site::Dropbox] = {"ada@example.org", {}, "Public/KiruVision", {}};
        upload.stored[Site::GoogleDrive] = {"Ada L.", {}, LongFolder, {}};
        // The stored album differs from the one the row shows and saves later ("KiruVision"),
        // which proves that the stored value is not taken over.
        upload.stored[Site::Picasa] = {"pics", "p-pass", "Albums/2012", {}};
        upload.stored[Site::FTP] = {User, Password, LongFolder, "127.0.0.1:2121"};
        auto dialog = open(upload, true);
        // The load order is fixed: YouTube (0), Dropbox (2), Google Drive (6), Facebook (1),
        // Picasa (3), FTP (5). Loading starts no check and writes nothing back, or the list would
        // be longer.
        QCOMPARE(upload.calls, (QStringList{"getCurrentAccount(0)", "getCurrentAccount(2)", "getCurrentAccount(6)",
                                            "getCurrentAccount(1)", "getCurrentAccount(3)", "getCurrentAccount(5)"}));
        QVERIFY(dialog->widget_5->isEnabled());

        // Linked rows read Unlink (and say so to screen readers); the others Link.
        QCOMPARE(dialog->dropboxAccount->text(), QString("ada@example.org"));
        QCOMPARE(dialog->dropLinkbutton->text(), QString("Unlink"));
        QCOMPARE(dialog->dropLinkbutton->accessibleName(), QString("Unlink Dropbox"));
        QCOMPARE(dialog->dropboxFolder->text(), QString("Public/KiruVision"));
        QCOMPARE(dialog->googledriveLinkBtn->text(), QString("Unlink"));
        QCOMPARE(dialog->facebookAccount->text(), QString());
        QCOMPARE(dialog->facebookLinkBtn->text(), QString("Link"));
        QCOMPARE(dialog->facebookFolder->text(), QString());
        // Long folders are shortened on screen, kept whole underneath.
        for (QLabel* label : {dialog->googledriveFolder, dialog->ftpFolder}) {
            QVERIFY2(label->text().endsWith(QChar(0x2026)) && label->text() != LongFolder, qPrintable(label->text()));
            QCOMPARE(label->toolTip(), LongFolder);
        }
        QCOMPARE(dialog->accountsPage()->folder(Site::FTP), LongFolder);
        // The album row always offers its default album.
        QCOMPARE(dialog->picasaFolder->text(), QString("KiruVision"));
        QCOMPARE(dialog->ftpAdress->text(), QString("127.0.0.1:2121"));
        QCOMPARE(dialog->ftpPassword->text(), Password);
        for (QLineEdit* field : {dialog->youtubePassword, dialog->picasaPassword, dialog->ftpPassword})
            QCOMPARE(field->echoMode(), QLineEdit::Password);
        // isHidden() asks for the button's own state. isVisible() would be false for all of them
        // at this point, because the dialog itself has not been shown yet.
        for (QWidget* clear : {dialog->youtubeClearButton, dialog->picasaClearButton, dialog->ftpClearButton})
            QVERIFY(!clear->isHidden());

        dialog->selectPage(SettingIntf::UploadPage);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        saveScreenshot(dialog.get(), QStringLiteral("options-upload-linked"));

        // From here on the list holds only what pressing OK sends.
        upload.calls.clear();
        // Two fields with blanks around them and opposite rules: the account name keeps its blanks
        // and quotes, the server loses its blanks and its tab.
        dialog->youtubeAccount->setText(QStringLiteral("  t\u00fcbe \"x\" "));
        dialog->ftpAdress->setText(QStringLiteral("  127.0.0.1:2121\t"));
        dialog->btnSave->click();
        // Names and passwords verbatim, the server trimmed, the FTP folder whole;
        // nothing for the browser-linked sites, no check nobody asked for.
        QCOMPARE(upload.calls,
                 (QStringList{RecordingUpload::call("setCurrentAccount", 0, "  t\u00fcbe \"x\" ", "t-pass", ""),
                              RecordingUpload::call("setCurrentAccount", 3, "pics", "p-pass", ""),
                              RecordingUpload::call("setCurrentUploadPath", 3, "pics", "p-pass", "KiruVision"),
                              RecordingUpload::call("setCurrentAccount", 5, User, Password, "127.0.0.1:2121"),
                              RecordingUpload::call("setCurrentUploadPath", 5, User, Password, LongFolder)}));
        // Destroying the dialog while the fake still lives lets the test read that the module was
        // released exactly once.
        dialog.reset();
        QCOMPARE(upload.releases, 1);
    }

    // A stored folder counts only together with an account. Without an account "/Class 7" is
    // passed over for the default; with an account but an empty folder the default is used too.
    void ftpFolderOnLoad_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("shown");
        QTest::newRow("account with its folder") << User << "/Class 7" << "/Class 7";
        QTest::newRow("no account: default folder") << QString() << "/Class 7" << "KiruVision";
        QTest::newRow("account, no folder yet") << User << QString() << "KiruVision";
    }

    void ftpFolderOnLoad()
    {
        QFETCH(QString, account);
        QFETCH(QString, folder);
        QFETCH(QString, shown);
        RecordingUpload upload;
        upload.stored[Site::FTP] = {account, "pw", folder, "127.0.0.1"};
        auto dialog = open(upload);
        QCOMPARE(dialog->ftpFolder->text(), shown);
        // OK writes the folder the row shows, even a default that nobody chose. The FTP row is
        // stored last and its folder after its account, so the call to look at is the last one.
        dialog->btnSave->click();
        QCOMPARE(upload.calls.last(), RecordingUpload::call("setCurrentUploadPath", 5, account, "pw", shown));
    }

    void standInModule()
    {
        // A module that fails every call: nothing linked, nothing waits, one
        // warning for one click, closing stores what it can and goes on.
        RecordingPrompt prompt;
        RecordingUpload upload;
        upload.failsEverything = true;
        // The fake has an account to give but reports failure. The page must go by the failure and
        // leave the row empty and unlinked.
        upload.stored[Site::Dropbox].account = QStringLiteral("never shown");
        auto dialog = open(upload);
        QCOMPARE(dialog->dropboxAccount->text(), QString());
        QCOMPARE(dialog->dropLinkbutton->text(), QString("Link"));
        QVERIFY(dialog->ftpClearButton->isHidden());
        typeFtp(*dialog, "127.0.0.1");
        // The check cannot be started, so the warning comes within the click and the row must not
        // be left waiting for an answer that will never arrive.
        dialog->btnFtpFolder->click();
        QCOMPARE(prompt.asked.size(), 1);
        expectNoRowWaiting(*dialog);
        dialog->btnSave->click();
        QVERIFY(!dialog->isVisible());
        // Still the one warning from the click: failed stores on closing are passed over in
        // silence.
        QCOMPARE(prompt.asked.size(), 1);
    }

    void ftpFolderChoice_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<int>("check"); // -1 none started, 0 fails, 1 passes
        // What the module returns when asked to open its browser: 0 accepts, -1000 refuses.
        QTest::addColumn<int>("browseAnswer");
        QTest::addColumn<QString>("chosen"); // null: the browser does not answer
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<int>("warnings");
        QTest::addColumn<QString>("folder");

        const QString verify = RecordingUpload::call("verifyAccount", 5, User, Password, "127.0.0.1:2121");
        const QString browse = RecordingUpload::call("openDialogForBrowsingPath", 5, User, Password, "127.0.0.1:2121");
        // With -1 the click has to settle everything itself: one warning, an empty call list and
        // the default folder kept.
        QTest::newRow("empty server: refused, no check") << "" << -1 << 0 << QString() << QStringList() << 1
                                                         << "KiruVision";
        QTest::newRow("blank server: refused, no check") << "   " << -1 << 0 << QString() << QStringList() << 1
                                                         << "KiruVision";
        // The full path: the click starts the check, its success opens the browser with the same
        // account, and the chosen "/Class 7/2012" is stored at once, without waiting for OK.
        QTest::newRow("checked, browsed, chosen")
            << " 127.0.0.1:2121 " << 1 << 0 << "/Class 7/2012"
            << QStringList{verify, browse,
                           RecordingUpload::call("setCurrentUploadPath", 5, User, Password, "/Class 7/2012")}
            << 0 << "/Class 7/2012";
        // An empty but non-null answer stands for a cancelled browser. Nothing is stored, the old
        // folder stays and no warning appears.
        QTest::newRow("browser cancelled") << "127.0.0.1:2121" << 1 << 0 << "" << QStringList{verify, browse} << 0
                                           << "KiruVision";
        QTest::newRow("check fails") << "127.0.0.1:2121" << 0 << 0 << QString() << QStringList{verify} << 1
                                     << "KiruVision";
        // The check passed, so two calls were made, yet the user gets the same single warning as
        // for a failed check.
        QTest::newRow("browser refused") << "127.0.0.1:2121" << 1 << -1000 << QString()
                                         << QStringList{verify, browse} << 1 << "KiruVision";
    }

    void ftpFolderChoice()
    {
        QFETCH(QString, server);
        QFETCH(int, check);
        QFETCH(int, browseAnswer);
        QFETCH(QString, chosen);
        QFETCH(QStringList, calls);
        QFETCH(int, warnings);
        QFETCH(QString, folder);
        RecordingPrompt prompt;
        RecordingUpload upload;
        upload.browseAnswer = browseAnswer;
        auto dialog = open(upload);
        typeFtp(*dialog, server);

        dialog->btnFtpFolder->click();
        if (check >= 0) {
            // A disabled button takes no clicks, so a second check cannot be started for the row
            // while the first is running.
            QVERIFY(!dialog->btnFtpFolder->isEnabled());
            QVERIFY(waiting(*dialog));
            // The page handles the result before this call returns, which is why its effects can
            // be tested on the next line without an event loop.
            upload.answerCheck(Site::FTP, check == 1);
            QVERIFY(!waiting(*dialog));
            // Only a passed check with an accepted browser leads to a second wait. It differs from
            // the first: the button stays disabled, but the wait cursor is gone.
            if (check == 1 && browseAnswer == 0) {
                QVERIFY(!dialog->btnFtpFolder->isEnabled()); // browsing
                // Guards the table: a row that gets this far must say what the browser answers,
                // and null means that it gives no answer.
                QVERIFY(!chosen.isNull());
                upload.answerBrowser(Site::FTP, chosen);
            }
        }
        QCOMPARE(upload.calls, calls);
        QCOMPARE(prompt.asked.size(), warnings);
        if (warnings) {
            // Missing server, failed check and refused browser share this one text.
            QCOMPARE(prompt.asked[0].message.text, QString("The username or password is incorrect"));
            QCOMPARE(prompt.asked[0].message.icon, QMessageBox::Warning);
        }
        // Read from the page and not from the label, which may show a shortened folder.
        QCOMPARE(dialog->accountsPage()->folder(Site::FTP), folder);
        expectNoRowWaiting(*dialog);
    }

    void ftpClearReturnsToDefault()
    {
        RecordingUpload upload;
        upload.stored[Site::FTP] = {User, Password, "/Class 7", "127.0.0.1"};
        auto dialog = open(upload);
        // A check under way belongs to the account being cleared: its
        // success afterwards opens no browser.
        dialog->btnFtpFolder->click();
        // Clearing does not wait for OK. It stores the empty account and the default folder right
        // away and ends the running check's wait.
        dialog->ftpClearButton->click();
        QCOMPARE(dialog->ftpAccount->text(), QString());
        QCOMPARE(dialog->ftpPassword->text(), QString());
        QCOMPARE(dialog->ftpAdress->text(), QString());
        QCOMPARE(dialog->ftpFolder->text(), QString("KiruVision"));
        QVERIFY(dialog->ftpClearButton->isHidden());
        expectNoRowWaiting(*dialog);
        // The request is already None, so the page drops this success. Had it been taken, a browse
        // call would follow as a fourth entry in the list.
        upload.answerCheck(Site::FTP, true);
        QCOMPARE(upload.calls, (QStringList{RecordingUpload::call("verifyAccount", 5, User, Password, "127.0.0.1"),
                                            RecordingUpload::call("setCurrentAccount", 5, "", "", ""),
                                            RecordingUpload::call("setCurrentUploadPath", 5, "", "", "KiruVision")}));
        // Typing shows the clear button; emptying the field again leaves it.
        QTest::keyClick(dialog->ftpAdress, Qt::Key_A);
        QVERIFY(!dialog->ftpClearButton->isHidden());
        QTest::keyClick(dialog->ftpAdress, Qt::Key_Backspace);
        QVERIFY(!dialog->ftpClearButton->isHidden());
    }

    void facebookFolderChoice()
    {
        RecordingPrompt prompt;
        RecordingUpload upload;
        auto dialog = open(upload);
        // Not linked: a warning, no check.
        dialog->btnFacebookFolder->click();
        QCOMPARE(prompt.asked.size(), 1);
        QVERIFY(upload.calls.isEmpty());

        // Reporting an account makes the page store it and read it back. Those two calls are
        // cleared so that the list below starts with the check.
        upload.reportLinkedAccount(Site::Facebook, "Ada");
        upload.calls.clear();
        dialog->btnFacebookFolder->click();
        QVERIFY(waiting(*dialog));
        // A site linked through the browser has no password or server, so the check, the browser
        // and the store all get empty texts in those places.
        upload.answerCheck(Site::Facebook, true);
        upload.answerBrowser(Site::Facebook, "/Albums/Physics");
        QCOMPARE(upload.calls, (QStringList{RecordingUpload::call("verifyAccount", 1, "Ada", "", ""),
                                            RecordingUpload::call("openDialogForBrowsingPath", 1, "Ada", "", ""),
                                            RecordingUpload::call("setCurrentUploadPath", 1, "Ada", "", "/Albums/Physics")}));
        QCOMPARE(dialog->facebookFolder->text(), QString("/Albums/Physics"));
        QCOMPARE(prompt.asked.size(), 1);
        expectNoRowWaiting(*dialog);
    }

    // One test body serves three rows, so the button and label columns must hold the object names
    // that findChild looks up.
    void linkAndUnlink_data()
    {
        QTest::addColumn<int>("site");
        QTest::addColumn<QString>("linkButton");
        QTest::addColumn<QString>("folderLabel");
        QTest::addColumn<QString>("defaultFolder"); // what the module gives a new link
        QTest::addColumn<bool>("keepsFolder");
        QTest::newRow("Dropbox") << int(Site::Dropbox) << "dropLinkbutton" << "dropboxFolder" << "Public/KiruVision"
                                 << false;
        QTest::newRow("Facebook") << int(Site::Facebook) << "facebookLinkBtn" << "facebookFolder" << "" << false;
        QTest::newRow("Google Drive keeps its folder") << int(Site::GoogleDrive) << "googledriveLinkBtn"
                                                       << "googledriveFolder" << "KiruVision" << true;
    }

    void linkAndUnlink()
    {
        QFETCH(int, site);
        QFETCH(QString, linkButton);
        QFETCH(QString, folderLabel);
        QFETCH(QString, defaultFolder);
        QFETCH(bool, keepsFolder);
        RecordingPrompt prompt;
        RecordingUpload upload;
        auto dialog = open(upload);
        auto* link = dialog->findChild<QPushButton*>(linkButton);
        auto* folder = dialog->findChild<QLabel*>(folderLabel);

        // Link: the browser authorisation, twice when clicked twice; the row
        // waits for the module's report.
        link->click();
        link->click();
        QCOMPARE(upload.calls, QStringList(2, QStringLiteral("openWebBrowserToGetHttpToken(%1)").arg(site)));
        QCOMPARE(link->text(), QString("Link"));
        QVERIFY(link->isEnabled());

        upload.calls.clear();
        // Set before the report, because the page answers a report by reading the account back and
        // takes the folder from there.
        upload.stored[site].folder = defaultFolder;
        upload.reportLinkedAccount(Site(site), "Ada");
        QCOMPARE(link->text(), QString("Unlink"));
        QCOMPARE(folder->text(), defaultFolder);
        QCOMPARE(upload.calls, (QStringList{RecordingUpload::call("setCurrentAccount", site, "Ada", "", ""),
                                            QStringLiteral("getCurrentAccount(%1)").arg(site)}));
        // Dropbox is left out because its success does cause calls: the page reads the account
        // again and may store a default folder, and the count below would no longer be 2.
        if (site != Site::Dropbox)
            upload.answerCheck(Site(site), true); // the link's own check: opens nothing
        QCOMPARE(upload.calls.size(), 2);

        upload.calls.clear();
        link->click();
        // Unlinking removes the token first, then stores an empty account, then an empty folder.
        // For Google Drive the last call is missing and the label goes on showing "KiruVision".
        QStringList unlink{QStringLiteral("removeExistHttpToken(%1)").arg(site),
                           RecordingUpload::call("setCurrentAccount", site, "", "", "")};
        if (!keepsFolder)
            unlink << RecordingUpload::call("setCurrentUploadPath", site, "", "", "");
        QCOMPARE(upload.calls, unlink);
        QCOMPARE(link->text(), QString("Link"));
        QCOMPARE(folder->text(), keepsFolder ? defaultFolder : QString());
        QCOMPARE(prompt.asked.size(), 0);
    }

    void resultsOfOtherRequesters()
    {
        RecordingPrompt prompt;
        RecordingUpload upload;
        // Facebook is linked and the FTP fields are filled in, so a browser could open for both if
        // the page took a stray success for its own.
        upload.stored[Site::Facebook].account = QStringLiteral("Ada");
        upload.stored[Site::Dropbox] = {"ada@example.org", {}, "Shared/Class 7", {}};
        auto dialog = open(upload);
        typeFtp(*dialog, "127.0.0.1:2121");

        // Checks nobody on this page asked for: no browser, no warning.
        for (Site site : {Site::FTP, Site::Facebook, Site::GoogleDrive, Site::YouTube, Site::Picasa, Site(4)}) {
            // Site(4) has no row on the page and must do no harm. Dropbox is not in the list
            // because its success is acted on even when unasked, as tested further down.
            upload.answerCheck(site, true);
            upload.answerCheck(site, false);
        }
        // No row is browsing, so the folder must not be taken over.
        upload.answerBrowser(Site::FTP, "/elsewhere");
        QVERIFY(upload.calls.isEmpty());
        QCOMPARE(prompt.asked.size(), 0);
        QCOMPARE(dialog->accountsPage()->folder(Site::FTP), QString("KiruVision"));

        // While the FTP row waits, results for other sites leave it waiting.
        dialog->btnFtpFolder->click();
        // A success that could open Facebook's browser and a failure that could warn: each is
        // matched to the request of its own site, and neither of those sites has one.
        upload.answerCheck(Site::Facebook, true);
        upload.answerCheck(Site::GoogleDrive, false);
        QVERIFY(waiting(*dialog));
        QCOMPARE(dialog->accountsPage()->request(Site::FTP), AccountsPage::Request::Checking);
        upload.answerCheck(Site::FTP, true);
        QCOMPARE(upload.calls.last(),
                 RecordingUpload::call("openDialogForBrowsingPath", 5, User, Password, "127.0.0.1:2121"));
        QCOMPARE(prompt.asked.size(), 0);

        // A Dropbox success keeps a stored folder, and gives the default to a
        // Dropbox account without one.
        upload.calls.clear();
        // The account is read again, and since it has a folder nothing is written.
        upload.answerCheck(Site::Dropbox, true);
        QCOMPARE(dialog->dropboxFolder->text(), QString("Shared/Class 7"));
        QCOMPARE(upload.calls, QStringList{"getCurrentAccount(2)"});
        // The label still reads "Shared/Class 7" at this point. What decides is the folder the
        // module has stored: now that it is empty, the same success writes the default.
        upload.stored[Site::Dropbox].folder.clear();
        upload.answerCheck(Site::Dropbox, true);
        QCOMPARE(dialog->dropboxFolder->text(), QString("Public/KiruVision"));
        QCOMPARE(upload.calls.last(),
                 RecordingUpload::call("setCurrentUploadPath", 2, "ada@example.org", "", "Public/KiruVision"));

        // A failed link of this page warns; a reported account fills the row
        // of its own site only.
        dialog->googledriveLinkBtn->click();
        // The same failure was ignored at the top of this test. It warns now because the click
        // made this row the one that asked.
        upload.answerCheck(Site::GoogleDrive, false);
        QCOMPARE(prompt.asked.size(), 1);
        upload.reportLinkedAccount(Site::GoogleDrive, "Drive user");
        QCOMPARE(dialog->googledriveAccount->text(), QString("Drive user"));
        QCOMPARE(dialog->dropboxAccount->text(), QString("ada@example.org"));
    }

    // Closing starts a Dropbox check when a link was begun and no account has been reported yet.
    // OK and Cancel behave alike in this.
    void closingStartsOnlyAskedChecks_data()
    {
        QTest::addColumn<bool>("linkStarted");
        QTest::addColumn<bool>("accountReported");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("dropboxCheck");
        QTest::newRow("OK, no link asked") << false << false << true << false;
        QTest::newRow("Cancel, no link asked") << false << false << false << false;
        QTest::newRow("OK after a Dropbox link") << true << false << true << true;
        QTest::newRow("Cancel after a Dropbox link") << true << false << false << true;
        QTest::newRow("link already reported") << true << true << true << false;
    }

    void closingStartsOnlyAskedChecks()
    {
        QFETCH(bool, linkStarted);
        QFETCH(bool, accountReported);
        QFETCH(bool, ok);
        QFETCH(bool, dropboxCheck);
        RecordingUpload upload;
        auto dialog = open(upload);
        if (linkStarted)
            dialog->dropLinkbutton->click();
        if (accountReported)
            upload.reportLinkedAccount(Site::Dropbox, "ada@example.org");
        // Drops the calls of linking and reporting, so that a check found below was started by
        // closing.
        upload.calls.clear();
        (ok ? dialog->btnSave : dialog->btnClose_2)->click();
        QCOMPARE(upload.calls.count(RecordingUpload::call("verifyAccount", 2, "", "", "")), dropboxCheck ? 1 : 0);
        // filter() matches part of the text and so counts checks for all sites, whatever their
        // account: none may be added for another site.
        QVERIFY(upload.calls.filter("verifyAccount").size() <= 1);
        // Once: a second press does nothing.
        dialog->btnClose_2->click();
        QVERIFY(upload.calls.filter("verifyAccount").size() <= 1);
    }

    void closingEndsWaits()
    {
        RecordingPrompt prompt;
        RecordingUpload upload;
        auto dialog = open(upload);
        typeFtp(*dialog, "127.0.0.1");
        dialog->btnFtpFolder->click();
        QVERIFY(waiting(*dialog));
        // A third way to close, beside the two buttons used in the test above.
        dialog->btnClose->click();
        expectNoRowWaiting(*dialog);
        // The answer that comes after the dialog closed opens nothing.
        upload.answerCheck(Site::FTP, true);
        // The dialog object still exists here, so it is the ended request that stops the late
        // answer, not the dialog's destruction.
        QCOMPARE(upload.calls.filter("openDialogForBrowsingPath").size(), 0);
        QCOMPARE(prompt.asked.size(), 0);
    }

    void lateAnswerKeepsDialogResponsive()
    {
        RecordingUpload upload;
        // The fake answers by itself after two seconds, while the other tests give the answer by
        // hand.
        upload.answerAfterMs = 2000;
        auto dialog = open(upload);
        typeFtp(*dialog, "127.0.0.1");
        int ticks = 0;
        // Starts at -1 so that an answer that never came also fails the comparison with 5 below.
        int ticksAtAnswer = -1;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
        connect(&upload, &UploadIntf::verifyCompleted, [&] { ticksAtAnswer = ticks; });
        // A tick each 50 ms gives about 40 in the two seconds. Asking for 5 leaves room for a slow
        // machine but still fails if the click blocks until the answer.
        ticker.start(50);
        dialog->btnFtpFolder->click();
        // The click returned before the answer, and the event loop ran on
        // while the answer was awaited.
        QCOMPARE(dialog->accountsPage()->request(Site::FTP), AccountsPage::Request::Checking);
        QVERIFY(waiting(*dialog));
        QTRY_COMPARE_WITH_TIMEOUT(dialog->accountsPage()->request(Site::FTP), AccountsPage::Request::Browsing, 10000);
        QVERIFY2(ticksAtAnswer >= 5, qPrintable(QString::number(ticksAtAnswer)));
        QVERIFY(!waiting(*dialog));
    }
};

// Widgets need a QApplication, which this macro creates. The moc include after it is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestAccountsPage)
#include "tst_accountspage.moc"
