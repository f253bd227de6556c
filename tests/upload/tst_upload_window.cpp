// The upload module and window: module life and relays, tasks and the
// fields per site, the title check and edits, the whole road to a local FTP
// server (now and on a schedule), the remote folder browser, the schedule
// dialog. With KIRU_UPLOAD_SCREENSHOTS=<folder> the windows are saved as
// pictures there.

#include "FolderExplorer.h"
#include "UploadItem.h"
#include "UploadSites.h"

#include <sys/stat.h>
#include "LocalFtpServer.h"
#include "LoginWidget.h"
#include "MemorySecretStore.h"
#include "RecordingPrompt.h"
#include "ScheduleWidget.h"
#include "UploadCreatePath.h"
#include "UploadImpl.h"
#include "UploadMainWidget.h"
#include "UploadManageView.h"
#include "UploadManager.h"
#include "UploadManagerItem.h"
#include "UploadTestSupport.h"
#include "ValidationAndResultDlg.h"
#include "WebServiceStandIn.h"
#include "WebStandInSupport.h"

#include <QCalendarWidget>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <memory>

using namespace UploadTestSupport;

// Qt Test runs the private slots in the order they are declared, and that order matters here:
// records queued by one test can still be in the queue when a later one opens a window.
// wholeRoadToFtp() counts from an empty queue (1, 5, then 7 records), so the tests declared before
// it must leave nothing queued, while later ones count from the size they find.
class TestUploadWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void moduleLifeAndRelays();
    void tasksThatAreRefused();
    void fieldsPerSite_data();
    void fieldsPerSite();
    void titleCheckAndEdits();
    void wholeRoadToFtp();
    void uploadWithoutFolder_data();
    void uploadWithoutFolder();
    void folderBrowser();
    void dropboxFolderWarning();
    void withdrawnGrantAsksToSignInAgain();
    void scheduleDialog();
    void windowsLookFinished();

private:
    // Builds a path and creates nothing. The names are fixed, so two tests that need separate
    // files must pass different names.
    QString temp(const QString& name) const
    {
        return QStandardPaths::writableLocation(QStandardPaths::TempLocation) + "/" + name;
    }
    void shoot(QWidget* widget, const QString& name)
    {
        // An unset variable reads as empty, so a plain run takes no pictures. QPixmap::save()
        // makes no folders and its result is not looked at, so a wrong folder gives no pictures
        // but fails no test.
        const QString folder = qEnvironmentVariable("KIRU_UPLOAD_SCREENSHOTS");
        if (!folder.isEmpty())
            widget->grab().save(folder + "/" + name + ".png");
    }
    // Lays the window out for `site` as a successful account check does.
    void openFor(UploadMainWidget& window, int site, const QStringList& files)
    {
        // The task has to be set first, because validateMEOver() reports on the site now in hand.
        // Calling it directly with success spares the test a real account. The site number must be
        // one that UploadSites knows, as the result of byNumber() is used without a check.
        window.setSocialNetwork(site, files);
        window.validateMEOver(QString::fromLatin1(UploadSites::byNumber(site)->siteName), true, 0);
    }

    MemorySecretStore m_secrets;
    WebServiceStandIn m_standIn;
    // The time the injected clock gives in wholeRoadToFtp(). The clock reads this member on each
    // call, so assigning to it moves the time.
    QDateTime m_now;
};

void TestUploadWindow::initTestCase()
{
    QVERIFY(m_standIn.listen());
    WebStandIn::pointSitesAt(m_standIn);
}

// Runs after each test function and each data row, also when a QVERIFY has returned early. Both
// hooks outlive the test that set them, so resetting them at the end of the test itself would be
// skipped by a failure and leave the next test with a stopped clock or a scripted dialog.
void TestUploadWindow::cleanup()
{
    UploadSupport::setClock({});
    UploadSupport::setModalRunner({});
}

// The module is shared and counted: two acquires give one object, the first release leaves its
// window alive and the second destroys it. The QPointer turns null by itself when the window goes,
// which makes that moment visible.
void TestUploadWindow::moduleLifeAndRelays()
{
    UploadIntf* first = acquireUploadImpl();
    UploadIntf* second = acquireUploadImpl();
    QCOMPARE(first, second);
    QPointer<UploadMainWidget> window = UploadImpl::window();
    QVERIFY(window);
    // The spies listen on the interface while the signals below are emitted by the window, so a
    // count of 1 shows that the module passed the signal on exactly once.
    QSignalSpy verified(first, &UploadIntf::verifyCompleted);
    QSignalSpy tokens(first, &UploadIntf::httpTokenAccountChanged);
    // The code is above the largest int and becomes negative in the cast. The expected value below
    // goes through the same cast, so the two compare equal.
    emit window->validateDone(UploadIntf::FTP, false, int(0xE0030002));
    QCOMPARE(verified.size(), 1);
    QCOMPARE(verified[0][0].value<UploadIntf::SOCIALSITE>(), UploadIntf::FTP);
    QCOMPARE(verified[0][2].toInt(), int(0xE0030002));
    emit window->httpTokenAccountChanged(UploadIntf::Dropbox, "Ada");
    QCOMPARE(tokens.size(), 1);
    QVERIFY(!first->isUploadProcess());
    first->openWebBrowserToGetHttpToken(UploadIntf::FTP); // does nothing
    // first and second are the same pointer, so second is still good to use after this release.
    first->release();
    QVERIFY(window);
    second->release();
    QVERIFY(window.isNull());

    // Acquiring after the last release has to build a new window and connect it anew. Just one
    // signal must arrive, so no connection is missing or doubled.
    UploadIntf* fresh = acquireUploadImpl();
    QVERIFY(UploadImpl::window());
    QSignalSpy again(fresh, &UploadIntf::verifyCompleted);
    emit UploadImpl::window()->validateDone(UploadIntf::YouTube, true, 0);
    QCOMPARE(again.size(), 1);
    fresh->release();
}

void TestUploadWindow::tasksThatAreRefused()
{
    UploadMainWidget window;
    const QString photo = writePicture(temp("refused.jpg"));
    // 4 is the gap in the site numbers that fieldsPerSite_data() lists (0 to 3, 5 and 6), and 9 is
    // beyond them. Both give -1000, before any file is held.
    QCOMPARE(window.setSocialNetwork(4, {photo}), -1000);
    QCOMPARE(window.setSocialNetwork(9, {photo}), -1000);
    QVERIFY(window.heldFiles().isEmpty());
    openFor(window, UploadIntf::Picasa, {photo});
    QVERIFY(window.isVisible());
    // A window that is already showing a task refuses another with -1 and keeps the first:
    // taskFiles() still has the one photo, not the two offered here.
    QCOMPARE(window.setSocialNetwork(UploadIntf::FTP, {photo, photo}), -1);
    QCOMPARE(window.taskFiles(), QList<QString>{photo});
    // A FIFO is never held (and never blocks).
    window.close();
    // Opening a FIFO for reading waits until somebody opens it for writing. Nobody does here, so a
    // window that simply opened its files would hang this test. mkfifo() fails when the name is
    // taken, so the path must be free.
    const QString fifo = temp("pipe.jpg");
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    openFor(window, UploadIntf::Dropbox, {fifo});
    QVERIFY(!window.heldFiles().contains(fifo));
    // Closing without queueing lets the task's files go.
    window.close();
    // The same window takes a new task after close(). Checking that the photo is held first gives
    // the check after the next close its meaning.
    openFor(window, UploadIntf::Dropbox, {photo});
    QVERIFY(window.heldFiles().contains(photo));
    window.close();
    QVERIFY(!window.heldFiles().contains(photo));
}

// Each row names the fields a site shows, one letter per field; a letter left out means that the
// field must be hidden. The same two files are used throughout, and videoFirst only swaps them.
// For Facebook the first file decides: a picture gives "dfb", a video just "d".
void TestUploadWindow::fieldsPerSite_data()
{
    QTest::addColumn<int>("site");
    QTest::addColumn<bool>("videoFirst");
    QTest::addColumn<QString>("shown"); // t k d p f b: title, keywords, description, permission, folder, browse
    QTest::addColumn<QString>("caption");
    QTest::newRow("YouTube") << 0 << false << "tkdp" << "Upload to YouTube";
    QTest::newRow("Facebook picture first") << 1 << false << "dfb" << "Upload to Facebook";
    QTest::newRow("Facebook video first") << 1 << true << "d" << "Upload to Facebook";
    QTest::newRow("Dropbox") << 2 << false << "f" << "Upload to Dropbox";
    QTest::newRow("Picasa") << 3 << false << "tf" << "Upload to Google Photos";
    QTest::newRow("FTP") << 5 << false << "fb" << "Upload to Ftp";
    QTest::newRow("Google Drive") << 6 << false << "f" << "Upload to Google Drive";
}

void TestUploadWindow::fieldsPerSite()
{
    QFETCH(int, site);
    QFETCH(bool, videoFirst);
    QFETCH(QString, shown);
    QFETCH(QString, caption);
    const QString photo = writePicture(temp("fields.jpg"));
    const QString video = temp("fields.mov");
    // Creates an empty file; the temporary QFile closes it at the end of the statement. With no
    // content in it, only its name can mark it as a video.
    QFile(video).open(QIODevice::WriteOnly);
    UploadMainWidget window;
    openFor(window, site, videoFirst ? QStringList{video, photo} : QStringList{photo, video});
    QCOMPARE(window.title->text(), caption);
    QCOMPARE(window.windowTitle(), caption);
    // isVisible() is true only when the parents are visible too, so these checks depend on
    // openFor() having brought the window up. For "tf" the title and folder must show and the
    // other four must not.
    QCOMPARE(window.editTitle->isVisible(), shown.contains('t'));
    QCOMPARE(window.editKeyword->isVisible(), shown.contains('k'));
    QCOMPARE(window.editDescription->isVisible(), shown.contains('d'));
    QCOMPARE(window.boxPermission->isVisible(), shown.contains('p'));
    QCOMPARE(window.folderAlbum->isVisible(), shown.contains('f'));
    QCOMPARE(window.btnBrowser->isVisible(), shown.contains('b'));
    // Both files get a row whatever their order or kind, even where the first one alone decides
    // the layout.
    QCOMPARE(window.uploadView->rowCount(), 2);
    if (!shown.contains('f'))
        QVERIFY(window.remoteFolder().isEmpty()); // records carry no folder
}

void TestUploadWindow::titleCheckAndEdits()
{
    // Must exist before the first click on Upload: it collects the messages in asked, so click()
    // returns with nobody there to close a box.
    RecordingPrompt prompt;
    const QString photo = writePicture(temp("title.jpg"));
    UploadMainWidget window;
    // The same photo twice is two rows, not one; the second is needed for the click on row 1
    // further down.
    openFor(window, UploadIntf::YouTube, {photo, photo});
    // The layout's own clearing of the fields (the first change it causes)
    // reaches no row; the user's next edit does.
    QCOMPARE(window.uploadView->item(0)->title->text(), QString("title.jpg"));
    window.editTitle->setText("Lesson <b>1</b>\n\"quoted\"");
    // Carries the fields over to the row. The line break must arrive as a space, while the tags
    // stay as typed: the label is plain text, so "<b>" is shown and not taken as bold.
    window.updateEditField();
    QCOMPARE(window.uploadView->item(0)->title->text(), QString("Lesson <b>1</b> \"quoted\""));
    QCOMPARE(window.uploadView->item(0)->title->textFormat(), Qt::PlainText);
    // Clicking row 1 fills the fields from it; an empty title stops Upload.
    QTest::mouseClick(window.uploadView->item(1), Qt::LeftButton, {}, QPoint(300, 60));
    QCOMPARE(window.selectedRow(), 1);
    window.editTitle->setText("");
    window.updateEditField();
    window.btnUpload->click();
    QCOMPARE(prompt.asked.size(), 1);
    QCOMPARE(prompt.asked[0].message.text, QString("Title cannot be empty."));
    // A refused upload must leave the window as it was: the button can be clicked again and no
    // record has been made, not even for the row that has a title.
    QVERIFY(window.btnUpload->isEnabled());
    QVERIFY(window.manager()->records().isEmpty());
    // 101 characters are one more than YouTube takes: the window says it
    // shortens before it starts.
    window.editTitle->setText(QString(101, QChar(0xE9)));
    window.updateEditField();
    window.btnUpload->click();
    // asked keeps growing, so the new message is at index 1. It is an Information and not a
    // refusal.
    QCOMPARE(prompt.asked.size(), 2);
    QCOMPARE(prompt.asked[1].message.icon, QMessageBox::Information);
    QCOMPARE(prompt.asked[1].message.text,
             QString("Some titles, descriptions or keywords are longer than YouTube allows. They will be shortened."));
}

void TestUploadWindow::wholeRoadToFtp()
{
    const QString root = temp("ftp-road");
    LocalFtpServer server(LocalFtpServer::at(root));
    QVERIFY(server.isRunning());
    QStringList photos;
    // Each picture has its own width, from 800 to 804, so the files differ and the byte comparison
    // further down would notice two uploads that were mixed up.
    for (int i = 0; i < 5; ++i)
        photos.append(writePicture(temp(QString("capture %1.jpg").arg(i)), 800 + i, 600));
    UploadMainWidget window;
    // Account and path go in before setSocialNetwork(), which starts the account check with them.
    // The window appears once that check is over, hence the wait for isVisible().
    window.setCurrentAccount(UploadIntf::FTP, "teacher", "secret", server.server());
    // The path has two levels and a space, and the test does not create it on the server itself.
    window.setCurrentUploadPath(UploadIntf::FTP, {}, {}, "Class 7/2012");
    QVERIFY(window.setSocialNetwork(UploadIntf::FTP, photos) >= 0);
    QTRY_VERIFY_WITH_TIMEOUT(window.isVisible(), 10000);
    QCOMPARE(window.folderAlbum->text(), QString("Class 7/2012"));
    QCOMPARE(window.uploadView->rowCount(), 5);
    shoot(&window, "upload-window-ftp");
    window.btnUpload->click();
    // Checked straight after the click with no event loop in between, so the button must be off
    // before click() returns. That keeps a second click from queueing the files twice.
    QVERIFY(!window.btnUpload->isEnabled());
    // The poll has to catch the moment when exactly one record exists, so the files must enter the
    // queue one by one with the event loop running between them. Adding all five in one go would
    // make this time out.
    QTRY_COMPARE_WITH_TIMEOUT(window.manager()->records().size(), 1, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), 15000);
    // No waiting here: the window may hide only once the last file is queued.
    QCOMPARE(window.manager()->records().size(), 5);
    for (int i = 0; i < 5; ++i)
        QTRY_COMPARE_WITH_TIMEOUT(window.manager()->records()[i].status, UploadStatus::Succeeded, 15000);
    for (int i = 0; i < 5; ++i)
        QVERIFY(sameBytes(photos[i], root + QString("/Class 7/2012/capture %1.jpg").arg(i)));
    window.showManager();
    shoot(window.manager(), "upload-manager");

    // The same task scheduled a minute ahead, on an injected clock.
    m_now = QDateTime::currentDateTime();
    // The lambda captures this and not a copy of the time, so changing m_now later is enough to
    // move the clock.
    UploadSupport::setClock([this] { return m_now; });
    QVERIFY(window.setSocialNetwork(UploadIntf::FTP, photos.mid(0, 2)) >= 0);
    QTRY_VERIFY_WITH_TIMEOUT(window.isVisible(), 10000);
    window.saveScheduleToFile(m_now.addSecs(60).toString(ScheduleTimeFormat));
    QVERIFY(!window.isVisible());
    // Five records from the first round and two new ones, which makes the scheduled files records
    // 5 and 6.
    QCOMPARE(window.manager()->records().size(), 7);
    QCOMPARE(window.manager()->records()[5].status, UploadStatus::Queuing);
    // Called by hand while the task is still 60 seconds away, so it must start nothing. The real
    // wait that follows gives a wrongly started upload time to change the status; the injected
    // clock stands still meanwhile.
    window.manager()->checkSchedule();
    QTest::qWait(2500);
    QCOMPARE(window.manager()->records()[5].status, UploadStatus::Queuing);
    // 61 seconds is one past the scheduled time, so the task is now due.
    m_now = m_now.addSecs(61);
    window.manager()->checkSchedule();
    // Waits for the last record and then checks record 5 without waiting, which holds because the
    // queue works through its records in order.
    QTRY_COMPARE_WITH_TIMEOUT(window.manager()->records()[6].status, UploadStatus::Succeeded, 20000);
    QCOMPARE(window.manager()->records()[5].status, UploadStatus::Succeeded);
}

void TestUploadWindow::uploadWithoutFolder_data()
{
    QTest::addColumn<bool>("siteAnswers");
    QTest::newRow("the site answers") << true;
    QTest::newRow("the site is gone") << false;
}

// No remote folder chosen: the check still runs first. A site that answers
// takes the files into its top folder; one that does not is named in the
// window, and nothing is queued.
void TestUploadWindow::uploadWithoutFolder()
{
    QFETCH(bool, siteAnswers);
    RecordingPrompt prompt;
    // The flag becomes 1 or 0 in the name, so each row has its own server folder and a file left
    // by one cannot satisfy the other.
    const QString root = temp(QStringLiteral("ftp-no-folder-%1").arg(siteAnswers));
    // Held by pointer so that the server can be stopped in the middle of the test.
    auto server = std::make_unique<LocalFtpServer>(LocalFtpServer::at(root));
    QVERIFY(server->isRunning());
    const QStringList photos{writePicture(temp("top 1.jpg")), writePicture(temp("top 2.jpg"))};
    UploadMainWidget window;
    window.setCurrentAccount(UploadIntf::FTP, "teacher", "secret", server->server());
    window.setCurrentUploadPath(UploadIntf::FTP, {}, {}, QString());
    QVERIFY(window.setSocialNetwork(UploadIntf::FTP, photos) >= 0);
    QTRY_VERIFY_WITH_TIMEOUT(window.isVisible(), 10000);
    QVERIFY(window.folderAlbum->text().isEmpty());
    // Only now, with the window visible, is the account check over. Stopping the server earlier
    // would fail that check and the click on Upload would never be reached.
    if (!siteAnswers)
        server.reset(); // gone after the account was checked
    const qsizetype queued = window.manager()->records().size(); // the queue file's records
    window.btnUpload->click();
    if (siteAnswers) {
        QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), 15000);
        QCOMPARE(window.manager()->records().size(), queued + 2);
        for (qsizetype i = queued; i < queued + 2; ++i)
            QTRY_COMPARE_WITH_TIMEOUT(window.manager()->records()[i].status, UploadStatus::Succeeded, 15000);
        QVERIFY(sameBytes(photos[1], root + "/top 2.jpg"));
        QVERIFY(prompt.asked.isEmpty());
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(prompt.asked.size(), 1, 15000);
    QCOMPARE(prompt.asked[0].message.icon, QMessageBox::Warning);
    // The wording depends on how the connection fails, so either word will do; the text itself is
    // printed when neither is found.
    QVERIFY2(prompt.asked[0].message.text.contains("connect") || prompt.asked[0].message.text.contains("network"),
             qPrintable(prompt.asked[0].message.text));
    // The message must belong to this window. value(0) gives a null pointer for an empty list, so
    // a missing parent fails the comparison instead of crashing.
    QCOMPARE(prompt.messageParents.value(0).data(), static_cast<QWidget*>(&window));
    QVERIFY(window.isVisible());
    QVERIFY(window.btnUpload->isEnabled());
    QCOMPARE(window.manager()->records().size(), queued);
}

void TestUploadWindow::folderBrowser()
{
    RecordingPrompt prompt;
    const QString root = temp("ftp-browse");
    // Makes the tree /A/B and /C: two folders at the top, and one that can be seen only after A
    // has been listed.
    QDir().mkpath(root + "/A/B");
    QDir().mkpath(root + "/C");
    LocalFtpServer server(LocalFtpServer::at(root));
    QVERIFY(server.isRunning());
    // Takes the place of exec() for modal dialogs, which would otherwise wait for a person. It
    // fills in the dialog for a new folder by script, returns its result as exec() would, and lets
    // other dialogs run as usual.
    UploadSupport::setModalRunner([](QDialog* dialog) {
        auto* ask = qobject_cast<UploadCreatePath*>(dialog);
        if (!ask)
            return dialog->exec();
        ask->editName->setText("..");
        ask->btnOK->click(); // refused with a message, stays open
        ask->editName->setText("New");
        ask->btnOK->click();
        return ask->result();
    });
    SocialNetwork* ftp = SocialNetworkManager::getSocialNetworkManager()->getSocialNetwork("ftp");
    const SocialNetworkAccount account(server.server(), "teacher", "secret");
    auto* explorer = new FolderExplorer(ftp, account, nullptr);
    QSignalSpy chosen(explorer, &FolderExplorer::setRemotePath);
    QVERIFY(explorer->startDirBrowser() >= 0);
    // No event loop has run since startDirBrowser(), so the listing cannot have arrived. OK has to
    // stay off until there is something to choose.
    QVERIFY(!explorer->btnOK->isEnabled());
    QTRY_COMPARE_WITH_TIMEOUT(explorer->model()->rowCount(), 2, 10000);
    QVERIFY(explorer->btnOK->isEnabled());
    // On demand: double-clicking A lists /A below it.
    const QModelIndex a = explorer->model()->index(0, 0);
    QCOMPARE(a.data().toString(), QString("A"));
    explorer->doubleClickedItem(a);
    QTRY_COMPARE_WITH_TIMEOUT(explorer->model()->itemFromIndex(a)->rowCount(), 1, 10000);
    const QModelIndex b = explorer->model()->itemFromIndex(a)->child(0)->index();
    explorer->clickedItem(b);
    // The field shows the path from the top without a leading slash.
    QCOMPARE(explorer->folderEdit->text(), QString("A/B"));
    shoot(explorer, "folder-browser");
    // A new folder below the selection shows there at once, chosen, the
    // rest of the tree as it was.
    explorer->btnCreate->click();
    QCOMPARE(prompt.asked.size(), 1); // ".." was refused
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(root + "/A/B/New").isDir(), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(explorer->folderEdit->text(), QString("A/B/New"), 10000);
    // Looked up afresh from the top: a QModelIndex such as b is good only until the model changes,
    // and the new folder has changed it.
    QStandardItem* listedB = explorer->model()->itemFromIndex(explorer->model()->index(0, 0))->child(0);
    QCOMPARE(listedB->rowCount(), 1);
    QCOMPARE(listedB->child(0)->text(), QString("New"));
    // B has to be open, otherwise the new folder would be in the tree but out of sight.
    QVERIFY(explorer->treeView->isExpanded(listedB->index()));
    QCOMPARE(explorer->model()->rowCount(), 2);
    QTRY_VERIFY(explorer->btnOK->isEnabled());
    explorer->btnOK->click();
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(chosen[0][0].toString(), QString("Ftp"));
    QCOMPARE(chosen[0][1].toString(), QString("A/B/New"));

    // Cancel, the close button and Escape each answer once, empty.
    for (int way = 0; way < 3; ++way) {
        auto* other = new FolderExplorer(ftp, account, nullptr);
        QSignalSpy answer(other, &FolderExplorer::setRemotePath);
        // The test never deletes the browser; the guard turning null shows that it deletes itself
        // after answering. That is why it is made with new, and why the last check polls.
        QPointer<FolderExplorer> guard(other);
        other->startDirBrowser();
        QTRY_VERIFY_WITH_TIMEOUT(other->btnCancel->isEnabled(), 10000);
        if (way == 0)
            other->btnCancel->click();
        else if (way == 1)
            other->btnClose->click();
        else
            QTest::keyClick(other, Qt::Key_Escape);
        // The answer must be there as soon as the click or key returns. An empty path is how the
        // receiver tells a cancel from a choice.
        QCOMPARE(answer.size(), 1);
        QCOMPARE(answer[0][1].toString(), QString());
        QTRY_VERIFY(guard.isNull());
    }
}

void TestUploadWindow::dropboxFolderWarning()
{
    RecordingPrompt prompt;
    // Builds a folder entry as a site would list it; the name is the last part of the path, so
    // "/A/B" gives "B". With these the test feeds browseCompleted() directly and needs no server.
    auto entry = [](const QString& path) {
        SocialRemoteObject e;
        e.path = path;
        e.name = path.section('/', -1);
        e.isFolder = 1;
        return e;
    };
    auto* manager = SocialNetworkManager::getSocialNetworkManager();
    auto* explorer = new FolderExplorer(manager->getSocialNetwork("dropboxOAuth"), {}, nullptr);
    QSignalSpy chosen(explorer, &FolderExplorer::setRemotePath);
    // Parents before children, first node of a name in any case; an entry
    // before its parent is not shown.
    explorer->browseCompleted(nullptr, true, "/",
                              {entry("/A"), entry("/A/B"), entry("/C"), entry("/A/B/D"), entry("/E/F"),
                               entry("/X"), entry("/Y"), entry("/X/Photos"), entry("/Y/photos"),
                               entry("/Y/photos/Z")},
                              {});
    QStandardItemModel* model = explorer->model();
    QStringList top;
    for (int r = 0; r < model->rowCount(); ++r)
        top.append(model->item(r)->text());
    // "/E/F" comes without an "/E" before it, so neither E nor F is shown. The others keep the
    // order in which they were listed.
    QCOMPARE(top, (QStringList{"A", "C", "X", "Y"}));
    QStandardItem* b = model->item(0)->child(0);
    QCOMPARE(b->text(), QString("B"));
    QCOMPARE(b->child(0)->text(), QString("D"));
    // Row 2 is X. The entry "/Y/photos/Z" looks for a parent called "photos", and the first node
    // that matches in any case is "Photos" under X, so Z ends up there and not under Y.
    QStandardItem* photos = model->item(2)->child(0);
    QCOMPARE(photos->child(0)->text(), QString("Z"));
    explorer->clickedItem(photos->index());
    QCOMPARE(explorer->folderEdit->text(), QString("X/Photos"));
    // Outside "Public": the link warning; Cancel stays, OK goes on.
    prompt.buttonAnswers.enqueue(QMessageBox::Cancel);
    // The answer is queued before the click because the question is asked and answered inside
    // click(). After Cancel nothing has been sent and the browser is still usable.
    explorer->btnOK->click();
    QCOMPARE(chosen.size(), 0);
    prompt.buttonAnswers.enqueue(QMessageBox::Ok);
    explorer->btnOK->click();
    QCOMPARE(prompt.asked.size(), 2);
    QCOMPARE(prompt.asked[0].message.text, QString("Link not shown if non-public folder is selected."));
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(chosen[0][0].toString(), QString("DropboxOAuth"));
    QCOMPARE(chosen[0][1].toString(), QString("X/Photos"));

    // Albums are one flat level; OK on an empty field warns.
    auto* albums = new FolderExplorer(manager->getSocialNetwork("picasa"), {}, nullptr);
    albums->browseCompleted(nullptr, true, "/", {entry("/Holidays"), entry("/Class 7")}, {});
    QCOMPARE(albums->model()->rowCount(), 2);
    // Nothing is selected yet, so the field is empty. The warning leaves the browser open, and the
    // same object goes on to take a choice below.
    albums->btnOK->click();
    QCOMPARE(prompt.asked.last().message.text, QString("Upload folder cannot be empty!"));
    // Row 0 is "Holidays" although "Class 7" would sort before it: albums stay in the order they
    // were listed.
    albums->clickedItem(albums->model()->index(0, 0));
    QSignalSpy album(albums, &FolderExplorer::setRemotePath);
    albums->btnOK->click();
    QCOMPARE(album.size(), 1);
    QCOMPARE(album[0][1].toString(), QString("Holidays"));
}

// A grant withdrawn at the site (or a refresh refused) is no failure a retry
// mends: the queue row and the window say to sign in to the site again, and
// the next sign-in's grant is the one used from then on.
void TestUploadWindow::withdrawnGrantAsksToSignInAgain()
{
    RecordingPrompt prompt;
    WebStandIn::Browser browser(m_standIn);
    browser.install();
    QVERIFY(WebStandIn::signIn("googledrive", browser, m_standIn));
    const QStringList photos{writePicture(temp("grant.jpg"))};
    UploadMainWidget window;
    UploadManager* queue = window.manager();
    const qsizetype queued = queue->records().size();
    // Withdrawn while the window was open: its folder check says so.
    QVERIFY(window.setSocialNetwork(UploadIntf::GoogleDrive, photos) >= 0);
    QTRY_VERIFY_WITH_TIMEOUT(window.isVisible(), 10000); // the account check is over
    // Has to come after the account check, which needs a valid grant to bring the window up. The
    // click then makes the folder check the first to meet the withdrawn one.
    m_standIn.revokeTokens();
    window.btnUpload->click();
    QTRY_COMPARE_WITH_TIMEOUT(prompt.asked.size(), 1, 10000);
    QVERIFY2(prompt.asked[0].message.text.contains("Sign in to Google Drive again"),
             qPrintable(prompt.asked[0].message.text));
    QCOMPARE(queue->records().size(), queued); // nothing queued
    window.close();

    // Signed in again, then withdrawn under a queued upload: its row says so.
    int opened = browser.opened;
    QVERIFY(WebStandIn::signIn("googledrive", browser, m_standIn));
    // Exactly one more page was opened, so this was a real new sign-in and not the old grant used
    // again.
    QCOMPARE(browser.opened, opened + 1);
    m_standIn.revokeTokens();
    // The record is put into the queue by hand, past the window, whose folder check would
    // otherwise stop the withdrawn grant before any upload began.
    ItemInfo record;
    record.socialNetwork = "Googledrive";
    record.filePath = photos[0];
    record.title = "grant.jpg";
    record.remotePath = "Grant";
    record.status = UploadStatus::ReadyToUpload;
    record.permission = "Public";
    record.uploadTime = "2026/12/19";
    record.section = -1;
    queue->addItemInfo(record);
    // addItemInfo() appends, so the new record is the last one, however many were there before.
    const int index = int(queue->records().size()) - 1;
    queue->startUpload(index);
    QTRY_COMPARE_WITH_TIMEOUT(queue->records()[index].status, UploadStatus::Failed, 10000);
    UploadManagerItem* row = queue->googledriveMgrView->itemsOf(index).value(0);
    QVERIFY(row);
    QCOMPARE(row->statusText->text(), QString("Sign in to Google Drive again"));

    // The next sign-in's grant replaces the withdrawn one: the retry goes
    // through on it.
    opened = browser.opened;
    QVERIFY(WebStandIn::signIn("googledrive", browser, m_standIn));
    QCOMPARE(browser.opened, opened + 1);
    // The failed row's own button starts the retry on the same record: index and row stay valid,
    // and the status goes from Failed to Succeeded without a second record.
    row->btnAction->click();
    QTRY_COMPARE_WITH_TIMEOUT(queue->records()[index].status, UploadStatus::Succeeded, 10000);
    QCOMPARE(row->statusText->text(), QString("Succeeded"));
    QVERIFY(m_standIn.hasFile("/Grant/grant.jpg"));
}

void TestUploadWindow::scheduleDialog()
{
    ScheduleWidget schedule;
    // The signal is overloaded, so qOverload picks the one that carries the time as text.
    QSignalSpy saved(&schedule, qOverload<QString>(&ScheduleWidget::saveScheduleToFile));
    schedule.show();
    schedule.calendarWidget->setSelectedDate(QDate(2013, 3, 5));
    schedule.timeEdit->setTime(QTime(9, 7, 42));
    // Either control updates the text, with each part padded to two digits: 9:07:42 on 5 March
    // becomes "2013-03-05 09:07:42".
    QCOMPARE(schedule.lineEdit->text(), QString("2013-03-05 09:07:42"));
    shoot(&schedule, "schedule-dialog");
    schedule.btnScheduleCancel->click();
    QCOMPARE(saved.size(), 0);
    QVERIFY(!schedule.isVisible());
    // Shown again: the day stays, the time is now.
    schedule.show();
    // Only the day can be compared, as the time part is the moment the dialog was shown again.
    QVERIFY(schedule.lineEdit->text().startsWith("2013-03-05 "));
    schedule.calendarWidget->setSelectedDate(QDate(2013, 11, 12));
    schedule.timeEdit->setTime(QTime(23, 59, 1));
    schedule.btnScheduleOK->click();
    QCOMPARE(saved.size(), 1);
    QCOMPARE(saved[0][0].toString(), QString("2013-11-12 23:59:01"));
}

void TestUploadWindow::windowsLookFinished()
{
    // Every control has a name a screen reader can say.
    UploadMainWidget window;
    // findChildren() searches all levels, so buttons inside nested widgets count too. The object
    // name is printed to tell which one has no name.
    for (QAbstractButton* b : window.findChildren<QAbstractButton*>())
        QVERIFY2(!b->accessibleName().isEmpty(), qPrintable(b->objectName()));

    // The manager with a row in every state.
    const QString photo = writePicture(temp("look.jpg"));
    const QString video = temp("look.mov");
    QFile(video).open(QIODevice::WriteOnly);
    UploadManager* manager = window.manager();
    // These texts are stored in the records as they stand, "Spliting" included, so the spelling
    // must match what the manager expects.
    const QStringList statuses{"Uploading", "Queuing", "Succeeded", "Failed", "Canceled", "Spliting"};
    for (const QString& status : statuses) {
        ItemInfo r;
        r.socialNetwork = "YouTube";
        r.filePath = status == "Spliting" ? video : photo;
        r.title = "Fractions, lesson " + QString::number(statuses.indexOf(status) + 1);
        r.status = status;
        r.link = status == "Succeeded" ? "https://example.test/v/1" : "";
        r.uploadTime = "2024/03/05";
        // 0 marks the file that is being sent in parts; -1 stands for a file sent whole, as in the
        // record made by hand in withdrawnGrantAsksToSignInAgain().
        r.section = status == "Spliting" ? 0 : -1;
        manager->addItemInfo(r);
    }
    // 0 and 5 are the places of "Uploading" and "Spliting" in the list above, the two states given
    // a progress here.
    manager->youtubeMgrView->setProgress(0, 40);
    manager->youtubeMgrView->setProgress(5, 20);
    manager->tabWidget->setCurrentIndex(2);
    manager->show();
    shoot(manager, "upload-manager-states");

    LoginWidget login(SocialNetworkManager::getSocialNetworkManager()->getSocialNetwork("ftp"), nullptr);
    login.show();
    shoot(&login, "login-form-ftp");
    for (QAbstractButton* b : login.findChildren<QAbstractButton*>())
        QVERIFY2(!b->accessibleName().isEmpty(), qPrintable(b->objectName()));

    auto* results = new ValidationAndResultDlg;
    // Set before the results come in, and equal to the three validateComplete() calls below: one
    // success and two failures with different codes.
    results->pendingCount = 3;
    results->show();
    results->validateComplete(UploadIntf::YouTube, true, 0);
    results->validateComplete(UploadIntf::FTP, false, int(0xE0030002));
    results->validateComplete(UploadIntf::Dropbox, false, int(0xE0050001));
    shoot(results, "validation-results");
    results->close();
}

// Makes a QApplication, which the widgets need, and runs the class. Q_OBJECT stands in a .cpp file
// here, so the moc output has to be included at the end, under a name that follows this file's
// own.
QTEST_MAIN(TestUploadWindow)
#include "tst_upload_window.moc"
