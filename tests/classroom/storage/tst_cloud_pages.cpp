// The storage dialog's cloud choices through a fake upload module (the
// check, its refusal, the Dropbox browser authorisation, one check at a
// time, Back, the class-list reload relayed) and the cloud page against the
// web stand-in: twenty backups listed, a row chosen, backup, restore,
// delete with its delayed reload, and the failures of each.

#include "RecordingUpload.h"
#include "CloudStandIn.h"
#include "CloudStorageSetting.h"
#include "LocalStorageSetting.h"
#include "PackageProgressView.h"
#include "RecordingPrompt.h"
#include "StorageSetting.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QProgressDialog>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace StorageTest;
using Site = UploadIntf::SOCIALSITE;

namespace {
// Does nothing unless KIRU_TEST_SCREENSHOT_DIR is set, so a normal run writes no pictures. The
// widget renders itself here, so the picture has no window frame and needs no access to the
// screen.
void saveScreenshot(QWidget* widget, const QString& name)
{
    const QString folder = qEnvironmentVariable("KIRU_TEST_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    widget->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}
}

class TestCloudPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void nextAfterTheCheck_data();
    void nextAfterTheCheck();
    void oneCheckAtATime();
    void localBackAndRefresh();
    void pageListsAndChooses();
    void backupRestoreDelete();
    void failuresKeepThePage_data();
    void failuresKeepThePage();

private:
    // Replaces any earlier page; the returned pointer holds until the next openPage() or
    // cleanup(). The service is set before the page is shown, and the callers read the table at
    // once, so the listing must be complete when this returns.
    CloudStorageSetting* openPage(CloudStorageSetting::CLOUDSTORAGETYPE type)
    {
        m_page = std::make_unique<CloudStorageSetting>(nullptr);
        m_page->setStorageType(type);
        m_page->show();
        return m_page.get();
    }
    // Looks in column 1, where the names are; column 0 holds the check boxes. The result is -1 if
    // no row has exactly this name, which backupRestoreDelete() uses to see that a backup is gone.
    int rowOf(const QString& name) const
    {
        for (int row = 0; row < m_page->tableWidget->rowCount(); ++row) {
            if (m_page->tableWidget->item(row, 1)->text() == name)
                return row;
        }
        return -1;
    }
    // Chooses a row as a user does, with a real mouse click. The row must exist, since item()
    // gives null for -1.
    void clickName(int row)
    {
        QTableWidget* table = m_page->tableWidget;
        // Scrolled into view first: the item's rectangle is in viewport coordinates, and for a row
        // further down the click would otherwise land outside the visible part.
        table->scrollToItem(table->item(row, 1));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualItemRect(table->item(row, 1)).center());
    }

    CloudStandIn m_cloud;
    QTemporaryDir m_dir;
    std::unique_ptr<CloudStorageSetting> m_page;
    // Made in init() and deleted in cleanup(). It records each message in asked and takes its
    // replies from buttonAnswers.
    RecordingPrompt* m_prompt = nullptr;
};

void TestCloudPages::initTestCase()
{
    // If a check fails here, Qt Test runs none of the test functions.
    QVERIFY(m_dir.isValid());
    QVERIFY(m_cloud.start());
}

void TestCloudPages::init()
{
    resetDatabase();
    // A new prompt for each data row, so that the counts of asked begin at zero.
    m_prompt = new RecordingPrompt;
}

void TestCloudPages::cleanup()
{
    // The page goes before the prompt, so a message it might still raise while closing finds the
    // prompt alive.
    m_page.reset();
    delete m_prompt;
    m_prompt = nullptr;
}

void TestCloudPages::nextAfterTheCheck_data()
{
    // The choice is the button's id in the dialog, 0 for Dropbox and 1 for Google Drive, and also
    // the number of the page's storage type. A row with an empty message expects no prompt at all.
    QTest::addColumn<int>("choice");
    QTest::addColumn<bool>("passes");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<bool>("pageShown");
    QTest::addColumn<QString>("message");
    // The account names must be the same as those stored in nextAfterTheCheck(), because the
    // recorded calls are compared as text. The upload module counts its sites differently from the
    // dialog: 2 is Dropbox and 6 is Google Drive here.
    const QString dropbox = RecordingUpload::call("verifyAccount", 2, "Ada D.", "", "");
    const QString google = RecordingUpload::call("verifyAccount", 6, "Ada G.", "", "");
    QTest::newRow("Dropbox passes") << 0 << true << QStringList{dropbox} << true << QString();
    QTest::newRow("Google Drive passes") << 1 << true << QStringList{google} << true << QString();
    // The two services fail differently: Dropbox goes on to the browser without a message, while
    // Google Drive shows one and makes no further call.
    QTest::newRow("Dropbox fails: to the browser")
        << 0 << false << QStringList{dropbox, "openWebBrowserToGetHttpToken(2)"} << false << QString();
    QTest::newRow("Google Drive fails") << 1 << false << QStringList{google} << false << QString("Validation failed.");
}

void TestCloudPages::nextAfterTheCheck()
{
    QFETCH(int, choice);
    QFETCH(bool, passes);
    QFETCH(QStringList, calls);
    QFETCH(bool, pageShown);
    QFETCH(QString, message);
    RecordingUpload upload;
    upload.stored[Site::Dropbox].account = "Ada D.";
    upload.stored[Site::GoogleDrive].account = "Ada G.";
    StorageSetting dialog(nullptr, &upload);
    // Forgets calls made while the dialog was built, so that the list compared below holds only
    // what Next causes.
    upload.calls.clear();
    dialog.radioBtnRelease();
    dialog.show();
    QVERIFY(!dialog.btnNext->isEnabled());
    dialog.choices()->button(choice)->click();
    dialog.btnNext->click();
    // The check stays open until answerCheck() is called, which lets the test look at the dialog
    // in between.
    QVERIFY(dialog.isValidating());
    QVERIFY(dialog.busyDialog()->isShown());
    // A result for the other service changes nothing.
    upload.answerCheck(choice == 0 ? Site::GoogleDrive : Site::Dropbox, true);
    QVERIFY(dialog.isValidating());
    upload.answerCheck(choice == 0 ? Site::Dropbox : Site::GoogleDrive, passes);
    // Compares the whole list, so an extra call or a different order fails too.
    QCOMPARE(upload.calls, calls);
    QVERIFY(!dialog.isValidating());
    QVERIFY(!dialog.busyDialog()->isShown());
    QCOMPARE(dialog.cloudPage()->isVisible(), pageShown);
    // Just one of the two windows is visible: the page replaces the dialog after a passed check,
    // and the dialog stays after a failed one.
    QCOMPARE(dialog.isVisible(), !pageShown);
    if (pageShown) {
        QCOMPARE(int(dialog.cloudPage()->storageType()), choice);
        QCOMPARE(dialog.cloudPage()->textTitle->text(), choice == 0 ? QString("Dropbox") : QString("Google Drive"));
    }
    QCOMPARE(m_prompt->asked.size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty())
        QCOMPARE(m_prompt->asked[0].message.text, message);
    // Shown again: no choice, Next disabled.
    dialog.cloudPage()->close();
    dialog.radioBtnRelease();
    QVERIFY(!dialog.choices()->checkedButton());
    QVERIFY(!dialog.btnNext->isEnabled());
}

void TestCloudPages::oneCheckAtATime()
{
    RecordingUpload upload;
    StorageSetting dialog(nullptr, &upload);
    upload.calls.clear();
    dialog.show();
    dialog.radioGoogle->click();
    dialog.btnNext->click();
    // The first check has had no answer yet, so this second click must not start another.
    dialog.btnNext->click();
    QCOMPARE(upload.calls.filter("verifyAccount").size(), 1);
    // Closed while the check runs: its late result opens nothing.
    dialog.close();
    QVERIFY(!dialog.isValidating());
    upload.answerCheck(Site::GoogleDrive, true);
    QVERIFY(!dialog.cloudPage()->isVisible());

    // A module that refuses to check: a message, and Next works again.
    upload.failsEverything = true;
    dialog.show();
    dialog.btnNext->click();
    QVERIFY(!dialog.isValidating());
    // A count of one also shows that closing the dialog during the check and the late result
    // raised no message.
    QCOMPARE(m_prompt->asked.size(), 1);
    QCOMPARE(m_prompt->asked[0].message.text, QString("Validation failed."));
}

void TestCloudPages::localBackAndRefresh()
{
    RecordingUpload upload;
    StorageSetting dialog(nullptr, &upload);
    upload.calls.clear();
    QSignalSpy refresh(&dialog, &StorageSettingPort::classManagementRefresh);
    dialog.show();
    dialog.radioLocal->click();
    dialog.btnNext->click();
    // The local choice needs no account, so the upload module is not called.
    QVERIFY(upload.calls.isEmpty());
    QVERIFY(dialog.localPage()->isVisible());
    dialog.localPage()->btnBack->click();
    QVERIFY(!dialog.localPage()->isVisible());
    QVERIFY(dialog.isVisible());
    QVERIFY(dialog.radioLocal->isChecked());
    // Emitted by hand in place of a restore; the dialog must pass it on exactly once.
    emit dialog.cloudPage()->classManagementRefresh();
    QCOMPARE(refresh.size(), 1);
}

void TestCloudPages::pageListsAndChooses()
{
    // Day 7 becomes 2012-11-07_101500.zvq. One byte is enough as content, because this test only
    // lists the files and opens none.
    for (int day = 1; day <= 20; ++day)
        m_cloud.standIn.addFile(QString("/KiruClass/2012-11-%1_101500.zvq").arg(day, 2, 10, QLatin1Char('0')), "x");
    openPage(CloudStorageSetting::Dropbox);
    QCOMPARE(m_page->tableWidget->rowCount(), 20);
    QVERIFY(!m_page->btnRestore->isEnabled() && !m_page->btnDelete->isEnabled());
    const int row = rowOf("2012-11-07_101500.zvq");
    QVERIFY(row >= 0);
    clickName(row);
    QVERIFY(m_page->btnRestore->isEnabled() && m_page->btnDelete->isEnabled());
    // The box is a child of the cell's widget, not the widget itself. The pointer is used again
    // after the next click, so choosing another row must not rebuild the cells.
    auto* box = qobject_cast<QCheckBox*>(m_page->tableWidget->cellWidget(row, 0)->findChild<QCheckBox*>());
    QVERIFY(box && box->isChecked());
    QCOMPARE(m_page->tableWidget->selectionModel()->selectedRows().size(), 1);
    QCOMPARE(m_page->tableWidget->selectionModel()->selectedRows()[0].row(), row);
    // Takes the row below, or row 0 after row 19, so there is a different row to click wherever
    // the first one is.
    clickName((row + 1) % 20);
    QVERIFY(!box->isChecked()); // one at a time
    saveScreenshot(m_page.get(), "cloud-page-20-backups");

    // Opened for the other service: emptied first, then listed again.
    m_page->setStorageType(CloudStorageSetting::GoogleDrive);
    QCOMPARE(m_page->tableWidget->rowCount(), 20);
    QVERIFY(!m_page->btnRestore->isEnabled());
    QCOMPARE(m_page->textTitle->text(), QString("Google Drive"));
    for (int day = 1; day <= 20; ++day) {
        const QString path = QString("/KiruClass/2012-11-%1_101500.zvq").arg(day, 2, 10, QLatin1Char('0'));
        QCOMPARE(m_cloud.deliver->removeFile(PackageTransfer::Service::GoogleDrive, m_cloud.standIn.fileId(path)), 0);
    }
}

void TestCloudPages::backupRestoreDelete()
{
    seedFixture(m_dir.filePath("images"));
    const QStringList before = snapshot(true);
    openPage(CloudStorageSetting::GoogleDrive);
    QSignalSpy refresh(m_page.get(), &CloudStorageSetting::classManagementRefresh);
    // Counted before the backup; the new one is expected in the last row, whose index is this
    // count.
    const int rows = m_page->tableWidget->rowCount();
    m_page->btnBackup->click();
    // Read directly after the click, so the click must return only when the upload and the new
    // listing are done.
    QCOMPARE(m_page->tableWidget->rowCount(), rows + 1);
    QVERIFY(!m_page->busyDialog()->isShown());
    const QString name = m_page->tableWidget->item(rows, 1)->text();
    QVERIFY2(QRegularExpression("^\\d{4}-\\d\\d-\\d\\d_\\d{6}\\.zvq$").match(name).hasMatch(), qPrintable(name));
    QVERIFY(m_cloud.standIn.hasFile("/KiruClass/" + name));
    QCOMPARE(m_prompt->asked.size(), 1);
    QCOMPARE(m_prompt->asked.last().message.text, "The classes were backed up as " + name + ".");

    // Restore asks first, replaces everything, says so and closes the page.
    resetDatabase();
    clickName(rowOf(name));
    // Queued before the click, because the question is asked and answered while click() runs.
    m_prompt->buttonAnswers.enqueue(QMessageBox::Yes);
    m_page->btnRestore->click();
    QCOMPARE(refresh.size(), 1);
    QVERIFY(!m_page->isVisible());
    // The backup's message, the question and the message after the restore.
    QCOMPARE(m_prompt->asked.size(), 3);
    QVERIFY(m_prompt->asked[1].message.text.startsWith("Restoring replaces the classes"));
    QCOMPARE(m_prompt->asked[2].message.text, QString("The classes were restored from the backup."));
    // Cleared so that the last check of this test sees only what the deletion raises.
    m_prompt->asked.clear();
    QVERIFY(snapshot(true).size() >= before.size() - 4); // the inactive class is not in a backup
    QVERIFY(snapshot(true).filter("|Math|").size() > 0);

    // Delete: the list is read again after the service's delay; Delete is
    // ignored meanwhile.
    m_page->show();
    clickName(rowOf(name));
    // Earlier tests may have sent deletions too, so only the increase from this count is checked.
    const int removals = m_cloud.standIn.requestsOf("DELETE", "/www.googleapis.com/drive/v3/files/");
    m_page->btnDelete->click();
    QVERIFY(m_page->refreshTimer()->isActive());
    QCOMPARE(m_page->refreshTimer()->interval(), 1000);
    QVERIFY(m_page->busyDialog()->isShown());
    m_page->btnDelete->click();
    QCOMPARE(m_cloud.standIn.requestsOf("DELETE", "/www.googleapis.com/drive/v3/files/"), removals + 1);
    // Keeps the event loop running so that the 1000 ms timer can fire; 5000 ms is just the upper
    // limit. Once the timer has stopped, the reloaded list is read at once.
    QTRY_VERIFY_WITH_TIMEOUT(!m_page->refreshTimer()->isActive(), 5000);
    QVERIFY(!m_page->busyDialog()->isShown());
    QCOMPARE(rowOf(name), -1);
    QVERIFY(!m_cloud.standIn.hasFile("/KiruClass/" + name));
    // Deletion neither asks first nor reports success, unlike restore and backup.
    QVERIFY(m_prompt->asked.isEmpty());
}

void TestCloudPages::failuresKeepThePage_data()
{
    // An empty path means that no request is refused: the broken package then downloads normally
    // and fails only when it is read.
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("message");
    // Failures of a package operation say why on a second line.
    const QString reason = "\nThe package could not be read, written or transferred: it may be damaged, the disk "
                           "full or the connection lost.";
    QTest::newRow("backup") << "backup" << "/content.dropboxapi.com/2/files/upload"
                            << "Export full classes to Dropbox failed!" + reason;
    QTest::newRow("restore of a broken package") << "restore" << QString()
                                                 << "Load backup package from Dropbox failed!" + reason;
    QTest::newRow("restore, download refused") << "restore" << "/content.dropboxapi.com/2/files/download"
                                               << "Load backup package from Dropbox failed!" + reason;
    QTest::newRow("delete") << "delete" << "/api.dropboxapi.com/2/files/delete_v2"
                            << "Remove backup on Dropbox failed!";
}

void TestCloudPages::failuresKeepThePage()
{
    QFETCH(QString, action);
    QFETCH(QString, path);
    QFETCH(QString, message);
    m_cloud.standIn.addFile("/KiruClass/broken.zvq", "not a package");
    seedFixture(m_dir.filePath("images"));
    // Taken after seeding and compared at the end, to show that a failed action, above all a
    // restore, leaves the classes as they were.
    const QStringList before = snapshot(false, true);
    openPage(CloudStorageSetting::Dropbox);
    const int rows = m_page->tableWidget->rowCount();
    if (!path.isEmpty()) {
        WebServiceStandIn::Script refusal;
        refusal.path = path;
        refusal.status = 500;
        refusal.times = 5; // the layer's five attempts all meet it
        m_cloud.standIn.script(refusal);
    }
    if (action == "backup") {
        m_page->btnBackup->click();
    } else {
        // Restore and delete need a chosen row; backup does not.
        clickName(rowOf("broken.zvq"));
        if (action == "restore")
            m_prompt->buttonAnswers.enqueue(QMessageBox::Yes); // the question before a restore
        (action == "restore" ? m_page->btnRestore : m_page->btnDelete)->click();
    }
    // A restore raises its question and then the failure, the other two only the failure.
    QCOMPARE(m_prompt->asked.size(), action == "restore" ? 2 : 1);
    QCOMPARE(m_prompt->asked.last().message.text, message);
    QVERIFY(m_page->isVisible());
    QVERIFY(!m_page->busyDialog()->isShown());
    // The delayed reload belongs to a successful deletion, so it must not be pending here.
    QVERIFY(!m_page->refreshTimer()->isActive());
    QCOMPARE(m_page->tableWidget->rowCount(), rows);
    QCOMPARE(snapshot(false, true), before);
    // Removed so that the next data row starts with a single broken.zvq. After the delete row this
    // can succeed only because the five refusals are used up.
    QCOMPARE(m_cloud.deliver->removeFile(PackageTransfer::Service::Dropbox,
                                         m_cloud.standIn.fileId("/KiruClass/broken.zvq")),
             0);
}

// The class has Q_OBJECT but stands in a .cpp file, so its moc output has to be included after it.
QTEST_MAIN(TestCloudPages)
#include "tst_cloud_pages.moc"
