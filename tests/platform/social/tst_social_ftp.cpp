// FTP and FTPS through the online-service layer against a local pyftpdlib
// server: server texts, listings from hostile servers, the failure codes,
// folders, byte-identical transfers with progress, cancel, dying listeners,
// TLS with the test's own authority.

#include "FtpAddress.h"
#include "FtpListing.h"
#include "JobRecorders.h"
#include "LocalFtpServer.h"
#include "Prerequisite.h"
#include "SocialCodes.h"
#include "SocialNetwork.h"
#include "SocialNetworkManager.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// The tests that need a server start their own, call the "ftp" network, check the code returned at
// once and then turn the event loop until a recorder has its answer. Bad arguments are refused by
// the call itself and bring no later answer; an accepted call returns Ok and reports through the
// listener. The network object is fetched from one manager and shared by the tests, so a parameter
// set in one of them has to be cleared before the next.
class TestSocialFtp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void serverTexts_data();
    void serverTexts();
    void listings_data();
    void listings();
    void failureCodes_data();
    void failureCodes();
    void foldersAreCreatedAndListed();
    void refusedCreationCarriesTheServersCode();
    void uploadAndDownloadAreByteIdentical();
    void cancelMidTransferFailsOnce();
    void stalledTransferFailsInTime();
    void silentControlChannelFailsInTime();
    void dyingListenerHearsNothing();
    void onlyRegularFilesAreSent();
    void tlsWithTheTestAuthority();

private:
    SocialNetwork* ftp() { return SocialNetworkManager::getSocialNetworkManager()->getSocialNetwork("ftp"); }
    SocialNetworkAccount account(const LocalFtpServer& server, const QString& password = QStringLiteral("secret"))
    {
        return {server.server(), QStringLiteral("teacher"), password};
    }
    // The fixed seed gives the same content on each run. The generator fills whole 32-bit words,
    // so bytes must be a multiple of 4 (64 * 1024 gives 16,384 words); a remainder would stay
    // uninitialised. Returns an empty path if the file cannot be opened.
    QString writeRandomFile(const QString& name, int bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return {};
        QByteArray data(bytes, Qt::Uninitialized);
        QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(data.data()), bytes / 4);
        file.write(data);
        return path;
    }

    // Shared by the tests, which use different names in it, and deleted together with the test
    // object.
    QTemporaryDir m_dir;
};

void TestSocialFtp::initTestCase()
{
    QVERIFY(m_dir.isValid());
    if (!QFile::exists(LocalFtpServer::python()))
        SUITE_SKIP_MISSING("Debian's python3 with pyftpdlib is not installed (scripts/deps.sh)");
    SocialNetworkManager::getSocialNetworkManager()->configure(-1, 10);
}

void TestSocialFtp::serverTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::addColumn<bool>("tls");
    QTest::newRow("host") << "files.school.example" << "files.school.example" << 21 << false;
    QTest::newRow("host and port") << "127.0.0.1:2121" << "127.0.0.1" << 2121 << false;
    QTest::newRow("ftp scheme, slash") << "ftp://host:2100/" << "host" << 2100 << false;
    // The scheme is read without regard to case. It keeps port 21 and demands TLS there, and does
    // not move to another port.
    QTest::newRow("ftps scheme") << "FTPS://host" << "host" << 21 << true;
    QTest::newRow("ipv6") << "[::1]:21" << "[::1]" << 21 << false;
    // An empty host marks a text that must be refused. The port and TLS cells of such a row are
    // not compared.
    QTest::newRow("empty") << "" << "" << 0 << false;
    QTest::newRow("other scheme") << "http://host" << "" << 0 << false;
    // The account has fields of its own for name and password, so a server text that carries them
    // is refused and not split up.
    QTest::newRow("user information") << "teacher:pw@host" << "" << 0 << false;
    QTest::newRow("path") << "host/upload" << "" << 0 << false;
    QTest::newRow("blank") << "host :21" << "" << 0 << false;
    QTest::newRow("control character") << "ho\nst" << "" << 0 << false;
    QTest::newRow("port 0") << "host:0" << "" << 0 << false;
    // The largest port is 65535, so this is one too many.
    QTest::newRow("port too large") << "host:65536" << "" << 0 << false;
    // An ordinary number conversion would accept the sign, so the digits have to be checked
    // separately.
    QTest::newRow("signed port") << "host:+21" << "" << 0 << false;
}

void TestSocialFtp::serverTexts()
{
    QFETCH(QString, text);
    QFETCH(QString, host);
    QFETCH(int, port);
    QFETCH(bool, tls);
    const FtpAddress address = FtpAddress::parse(text);
    QCOMPARE(address.host, host);
    if (host.isEmpty()) {
        // Refused before any job: no answer will ever come.
        AccessRecorder recorder;
        QCOMPARE(ftp()->validateAccount({text, "u", "p"}, nullptr, &recorder), SocialCode::InvalidArgument);
        // Gives an answer that was queued by mistake the chance to arrive before the count is
        // checked.
        QCoreApplication::processEvents();
        QCOMPARE(recorder.log.answers(), 0);
        return;
    }
    QCOMPARE(address.port, port);
    QCOMPARE(address.tlsRequired, tls);
}

void TestSocialFtp::listings_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("mlsd");
    QTest::addColumn<bool>("foldersOnly");
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<bool>("ok");
    // Two entries are usable. The other six have to vanish: the folder itself and its parent, a
    // name with a slash, one with a control character, ".." passed off as an ordinary folder, and
    // a symbolic link. The listing as a whole still counts as good, because an unusable entry
    // costs only itself.
    const QByteArray mlsd = "type=cdir; .\r\ntype=pdir; ..\r\ntype=dir;modify=20240101120000; Photos\r\n"
                            "type=file;size=12; notes.txt\r\ntype=dir; a/b\r\ntype=dir; bad\x01name\r\n"
                            "type=dir; ..\r\ntype=OS.unix=symlink; link\r\n";
    // Names are joined to the folder that was asked for, so Photos becomes /A/Photos. Asking for
    // folders only drops notes.txt.
    QTest::newRow("mlsd folders") << mlsd << true << true << QStringList{"/A/Photos"} << true;
    QTest::newRow("mlsd all") << mlsd << true << false << QStringList{"/A/Photos", "/A/notes.txt"} << true;
    // Without the blank that divides the facts from the name a line cannot be read at all, and
    // that fails the whole answer, unlike an entry whose name is merely unusable.
    QTest::newRow("mlsd malformed") << QByteArray("no-blank-here\r\n") << true << false << QStringList{} << false;
    QTest::newRow("mlsd oversized") << QByteArray(FtpListing::MaxBytes + 1, 'x') << true << false << QStringList{}
                                    << false;
    // The older listing in the style of ls: the line with the total is skipped, and the first
    // letter tells a folder (d), a file (-) or a link (l). The link and ".." are dropped here too.
    const QByteArray list = "total 3\r\ndrwxr-xr-x 2 u g 4096 Jan 01 12:00 Photos\r\n"
                            "-rw-r--r-- 1 u g 12 Jan 01 12:00 notes.txt\r\n"
                            "lrwxrwxrwx 1 u g 4 Jan 01 12:00 link -> /etc\r\n"
                            "drwxr-xr-x 2 u g 4096 Jan 01 12:00 ..\r\n";
    QTest::newRow("list folders") << list << false << true << QStringList{"/A/Photos"} << true;
    QTest::newRow("list all") << list << false << false << QStringList{"/A/Photos", "/A/notes.txt"} << true;
}

void TestSocialFtp::listings()
{
    QFETCH(QByteArray, answer);
    QFETCH(bool, mlsd);
    QFETCH(bool, foldersOnly);
    QFETCH(QStringList, paths);
    QFETCH(bool, ok);
    const FtpListing::Parsed parsed = mlsd ? FtpListing::parseMlsd(answer, "/A", foldersOnly)
                                           : FtpListing::parseList(answer, "/A", foldersOnly);
    QCOMPARE(parsed.ok, ok);
    QStringList got;
    for (const SocialRemoteObject& e : parsed.entries)
        got.append(e.path);
    QCOMPARE(got, paths);
}

void TestSocialFtp::failureCodes_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("code");
    QTest::newRow("good account") << "good" << SocialCode::Ok;
    QTest::newRow("bad password") << "password" << SocialCode::LoginRefused;
    QTest::newRow("closed port") << "port" << SocialCode::CannotConnect;
    QTest::newRow("unknown host") << "host" << SocialCode::ServiceUnreachable;
}

void TestSocialFtp::failureCodes()
{
    QFETCH(QString, kind);
    QFETCH(int, code);
    LocalFtpServer server(LocalFtpServer::at(m_dir.filePath("codes")));
    QVERIFY2(server.isRunning(), qPrintable(server.errors()));
    SocialNetworkAccount acc = account(server);
    // Each kind spoils one part of a working account. The wrong password still reaches the server,
    // port 1 on the loopback address normally has nobody listening, and .invalid is an ending
    // reserved so that it does not resolve.
    if (kind == "password")
        acc.password = "wrong";
    else if (kind == "port")
        acc.server = "127.0.0.1:1";
    else if (kind == "host")
        acc.server = "no-such-host.invalid";

    AccessRecorder recorder;
    QCOMPARE(ftp()->validateAccount(acc, nullptr, &recorder), SocialCode::Ok);
    // Set only now, so that a callback made from inside validateAccount() would be recorded as
    // coming before the call returned.
    recorder.log.startReturned = true;
    QTRY_COMPARE_WITH_TIMEOUT(recorder.log.answers(), 1, 20000);
    QCOMPARE(code == SocialCode::Ok ? recorder.log.completions : recorder.log.failures, 1);
    // A completion leaves the log's code at 0, so the good row is compared with 0 and not with the
    // code column.
    QCOMPARE(recorder.log.code, code == SocialCode::Ok ? 0 : code);
    QVERIFY(!recorder.log.offGuiThread);
    QVERIFY(!recorder.log.beforeStartReturned);
    QTest::qWait(50);
    QCOMPARE(recorder.log.answers(), 1);
}

void TestSocialFtp::foldersAreCreatedAndListed()
{
    const QString root = m_dir.filePath("tree");
    LocalFtpServer server(LocalFtpServer::at(root));
    QVERIFY(server.isRunning());
    // Opening for writing creates the empty file, and the temporary QFile closes it at the end of
    // the statement.
    QVERIFY(QFile(root + "/loose.txt").open(QIODevice::WriteOnly));

    UploadRecorder create;
    // One call has to make three levels, none of which exists yet, from a path without a leading
    // slash.
    QCOMPARE(ftp()->createDir(account(server), "Photos/2012/March", nullptr, &create), SocialCode::Ok);
    QTRY_COMPARE_WITH_TIMEOUT(create.log.completions, 1, 10000);
    QCOMPARE(create.log.result.value("JobName").toString(), QString("DirCreate"));
    // An empty code here is what tells success, since a creation refused by the server completes
    // as well, with the server's code in this field.
    QVERIFY(create.log.result.value("FTP Error Code").toString().isEmpty());
    QVERIFY(QFileInfo(root + "/Photos/2012/March").isDir());

    BrowseRecorder top;
    QCOMPARE(ftp()->browseDir(account(server), "/", true, 0, nullptr, &top), SocialCode::Ok);
    QTRY_COMPARE_WITH_TIMEOUT(top.log.completions, 1, 10000);
    QCOMPARE(top.names(), QStringList{"/Photos"}); // the loose file is no folder

    BrowseRecorder level;
    QCOMPARE(ftp()->browseDir(account(server), "/Photos/2012", true, 0, nullptr, &level), SocialCode::Ok);
    QTRY_COMPARE_WITH_TIMEOUT(level.log.completions, 1, 10000);
    // Entries carry the full path from the server's root, not just the name within the folder.
    QCOMPARE(level.names(), QStringList{"/Photos/2012/March"});
}

void TestSocialFtp::refusedCreationCarriesTheServersCode()
{
    auto options = LocalFtpServer::at(m_dir.filePath("locked"));
    options.readOnlyFolders = {"Locked"};
    LocalFtpServer server(options);
    QVERIFY(server.isRunning());
    UploadRecorder create;
    QCOMPARE(ftp()->createDir(account(server), "Locked/New", nullptr, &create), SocialCode::Ok);
    // Waits for either outcome, so that a wrong failure ends the wait at once and is caught by the
    // next line.
    QTRY_COMPARE_WITH_TIMEOUT(create.log.answers(), 1, 10000);
    // A refusal by the server counts as a completion, not a failure. The caller has to look at
    // "FTP Error Code" to learn that the folder was not made.
    QCOMPARE(create.log.completions, 1);
    QCOMPARE(create.log.result.value("FTP Error Code").toString(), QString("550"));
    QCOMPARE(create.log.result.value("JobName").toString(), QString("DirCreate"));
}

void TestSocialFtp::uploadAndDownloadAreByteIdentical()
{
    const QString root = m_dir.filePath("up");
    LocalFtpServer server(LocalFtpServer::at(root));
    QVERIFY(server.isRunning());
    // The blanks in this name and in the folder "Class 7" have to arrive unchanged on the server
    // and in the remote path.
    const QString local = writeRandomFile("lesson one.bin", 3 * 1024 * 1024);

    UploadRecorder upload;
    QCOMPARE(ftp()->uploadPhotoWithAccount(account(server), "Class 7/2012", local, "t", "a", "d", {}, {}, nullptr,
                                           &upload),
             SocialCode::Ok);
    upload.log.startReturned = true;
    QTRY_COMPARE_WITH_TIMEOUT(upload.log.answers(), 1, 30000);
    QCOMPARE(upload.log.completions, 1);
    QVERIFY(upload.completedAfterUpload);
    QVERIFY(!upload.log.offGuiThread && !upload.log.beforeStartReturned);
    QCOMPARE(upload.percents.last(), 100);
    // Progress may repeat a value but not go back: 0, 40, 40, 100 passes and 40, 30 does not.
    QVERIFY(std::is_sorted(upload.percents.cbegin(), upload.percents.cend()));
    QCOMPARE(upload.remotePath, QString("/Class 7/2012/lesson one.bin"));
    // The link must not give away the login that was used for the upload.
    QVERIFY(!upload.link.contains("secret") && !upload.link.contains("teacher"));

    QFile sent(local), arrived(root + "/Class 7/2012/lesson one.bin");
    QVERIFY(sent.open(QIODevice::ReadOnly) && arrived.open(QIODevice::ReadOnly));
    QVERIFY(sent.readAll() == arrived.readAll());

    DownloadRecorder download;
    const QString back = m_dir.filePath("back.bin");
    QCOMPARE(ftp()->download(account(server), "/Class 7/2012/lesson one.bin", back, nullptr, &download),
             SocialCode::Ok);
    QTRY_COMPARE_WITH_TIMEOUT(download.log.completions, 1, 30000);
    QFile got(back);
    QVERIFY(got.open(QIODevice::ReadOnly));
    // The first comparison read this file to its end. Without going back to the start, readAll()
    // would return nothing.
    sent.seek(0);
    QVERIFY(got.readAll() == sent.readAll());
}

void TestSocialFtp::cancelMidTransferFailsOnce()
{
    const QString root = m_dir.filePath("slow");
    auto options = LocalFtpServer::at(root);
    // At 256 KiB a second the 4 MiB file needs about 16 s, so 3 percent, roughly 123 KiB, is
    // reached while nearly all of it is still to be sent.
    options.throttleBytesPerSecond = 256 * 1024;
    LocalFtpServer server(options);
    QVERIFY(server.isRunning());
    const QString local = writeRandomFile("big.bin", 4 * 1024 * 1024);
    UploadRecorder upload;
    upload.cancelAt = 3;
    QCOMPARE(ftp()->uploadVideoWithAccount(account(server), "/", local, {}, {}, {}, {}, {}, nullptr, &upload),
             SocialCode::Ok);
    QTRY_COMPARE_WITH_TIMEOUT(upload.log.answers(), 1, 30000);
    QCOMPARE(upload.log.failures, 1);
    QCOMPARE(upload.log.code, SocialCode::Canceled);
    QVERIFY(!upload.uploaded);
    // Leaves time for a late second answer, such as a completion after the cancel, to show up.
    QTest::qWait(300);
    QCOMPARE(upload.log.answers(), 1);
}

void TestSocialFtp::stalledTransferFailsInTime()
{
    // A server reading one byte a second takes the first block and then
    // holds the rest: nothing moves, and the stall time (here 2 s) ends it.
    const QString root = m_dir.filePath("stalled");
    auto options = LocalFtpServer::at(root);
    options.throttleBytesPerSecond = 1;
    LocalFtpServer server(options);
    QVERIFY(server.isRunning());
    ftp()->setParameter("timeoutSeconds", "2");
    // A small file could fit into the socket buffers and look fully sent; 8 MiB leaves data
    // waiting.
    const QString local = writeRandomFile("stalled.bin", 8 * 1024 * 1024);
    UploadRecorder upload;
    QCOMPARE(ftp()->uploadVideoWithAccount(account(server), "/", local, {}, {}, {}, {}, {}, nullptr, &upload),
             SocialCode::Ok);
    QTRY_COMPARE_WITH_TIMEOUT(upload.log.answers(), 1, 30000);
    // Cleared before the checks, because a failing one returns at once and the 2 s would stay with
    // the shared network for later tests.
    ftp()->setParameter("timeoutSeconds", "");
    QCOMPARE(upload.log.code, SocialCode::TimedOut);
    QVERIFY(!upload.uploaded);
}

void TestSocialFtp::silentControlChannelFailsInTime()
{
    // The server takes STOR and never answers it: no data channel opens, so
    // only a limit on the wait for the server's reply ends it, within the
    // stall time (2 s) and a margin, not after libcurl's own minutes.
    const QString root = m_dir.filePath("silent");
    auto options = LocalFtpServer::at(root);
    options.silentCommands = {QStringLiteral("STOR")};
    LocalFtpServer server(options);
    QVERIFY(server.isRunning());
    ftp()->setParameter("timeoutSeconds", "2");
    const QString local = writeRandomFile("silent.bin", 64 * 1024);
    UploadRecorder upload;
    QCOMPARE(ftp()->uploadVideoWithAccount(account(server), "/", local, {}, {}, {}, {}, {}, nullptr, &upload),
             SocialCode::Ok);
    // Here the limit is part of the test: 7 s in all, the 2 s stall time and 5 s of margin.
    QTRY_COMPARE_WITH_TIMEOUT(upload.log.answers(), 1, 2000 + 5000);
    ftp()->setParameter("timeoutSeconds", "");
    QCOMPARE(upload.log.code, SocialCode::TimedOut);
    QVERIFY(!upload.uploaded);
}

void TestSocialFtp::dyingListenerHearsNothing()
{
    const QString root = m_dir.filePath("dying");
    auto options = LocalFtpServer::at(root);
    options.throttleBytesPerSecond = 256 * 1024;
    LocalFtpServer server(options);
    QVERIFY(server.isRunning());
    const QString local = writeRandomFile("dying.bin", 2 * 1024 * 1024);
    // Created with new so that it can be deleted at a chosen moment, while its job is running.
    auto* upload = new UploadRecorder;
    SNUploadJob* job = nullptr;
    QCOMPARE(ftp()->uploadVideoWithAccount(account(server), "/", local, {}, {}, {}, {}, {}, &job, upload),
             SocialCode::Ok);
    // The first progress report shows that the transfer is under way. At 256 KiB a second the 2
    // MiB take about 8 s, which leaves time to delete the listener in the middle.
    QTRY_VERIFY_WITH_TIMEOUT(!upload->percents.isEmpty(), 10000);
    // Taken while the job still exists. With the listener gone no callback can tell of the end, so
    // the pointer turning null is the sign that the job was destroyed.
    QPointer<SNUploadJob> guard(job);
    delete upload; // mid-transfer: its job is cancelled quietly
    QTRY_VERIFY_WITH_TIMEOUT(guard.isNull(), 10000);

    // Listeners of validation and listing jobs may go before any answer too.
    auto* early = new AccessRecorder;
    QCOMPARE(ftp()->validateAccount(account(server), nullptr, early), SocialCode::Ok);
    delete early;
    // Leaves the validation time to finish. A callback into the deleted recorder would touch freed
    // memory and could crash the test here.
    QTest::qWait(500);
}

void TestSocialFtp::onlyRegularFilesAreSent()
{
    LocalFtpServer server(LocalFtpServer::at(m_dir.filePath("regular")));
    QVERIFY(server.isRunning());
    const QString fifo = m_dir.filePath("pipe");
    // Opening a pipe for reading normally blocks until somebody writes to it, so the file's type
    // has to be checked without such an open, or this test would hang.
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    UploadRecorder upload;
    QCOMPARE(ftp()->uploadPhotoWithAccount(account(server), "/", fifo, {}, {}, {}, {}, {}, nullptr, &upload),
             SocialCode::InvalidArgument);
    // A folder and a path that does not exist are refused in the same way as the pipe.
    QCOMPARE(ftp()->uploadPhotoWithAccount(account(server), "/", m_dir.path(), {}, {}, {}, {}, {}, nullptr, &upload),
             SocialCode::InvalidArgument);
    QCOMPARE(ftp()->uploadPhotoWithAccount(account(server), "/", m_dir.filePath("missing"), {}, {}, {}, {}, {},
                                           nullptr, &upload),
             SocialCode::InvalidArgument);
    // The same recorder served all three calls, so one look at its count covers them after queued
    // events have run.
    QCoreApplication::processEvents();
    QCOMPARE(upload.log.answers(), 0);
}

void TestSocialFtp::tlsWithTheTestAuthority()
{
    const QString certs = m_dir.filePath("certs");
    QVERIFY(LocalFtpServer::makeCertificates(certs));
    auto options = LocalFtpServer::at(m_dir.filePath("tls"));
    options.certificate = certs + "/server.pem";
    options.key = certs + "/server.key";
    LocalFtpServer server(options);
    QVERIFY2(server.isRunning(), qPrintable(server.errors()));

    SocialNetworkAccount acc = account(server);
    // The scheme demands TLS. Without it, as in the second turn of the loop below, TLS is only
    // offered.
    acc.server = "ftps://" + server.server();
    ftp()->setParameter("caFile", certs + "/ca.pem");
    AccessRecorder trusted;
    QCOMPARE(ftp()->validateAccount(acc, nullptr, &trusted), SocialCode::Ok);
    QTRY_COMPARE_WITH_TIMEOUT(trusted.log.answers(), 1, 15000);
    QCOMPARE(trusted.log.completions, 1);

    // Transfers over TLS are not tried here: pyftpdlib's encrypted data
    // channel breaks off its handshake with libcurl (connection reset), so
    // only the control channel, where the certificate is checked, is.

    // Another authority: the server's certificate does not verify, whether
    // TLS is demanded or only offered.
    ftp()->setParameter("caFile", certs + "/otherca.pem");
    for (const QString& server_ : {acc.server, server.server()}) {
        AccessRecorder refused;
        // The call itself still returns Ok: the certificate is not seen until the connection is
        // made, so the refusal comes through the listener.
        QCOMPARE(ftp()->validateAccount({server_, "teacher", "secret"}, nullptr, &refused), SocialCode::Ok);
        QTRY_COMPARE_WITH_TIMEOUT(refused.log.answers(), 1, 15000);
        QCOMPARE(refused.log.failures, 1);
        // The turn without the scheme must fail as well. Going on without TLS after a certificate
        // that does not verify would send the password unencrypted.
        QCOMPARE(refused.log.code, SocialCode::AuthorizationFailed);
    }
    // The authority belongs to the shared network object, so it is cleared like the time-out in
    // the tests above.
    ftp()->setParameter("caFile", QString());
}

QTEST_MAIN(TestSocialFtp)
#include "tst_social_ftp.moc"
