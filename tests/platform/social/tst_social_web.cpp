// The web sites of the online-service layer against the stand-in: the
// browser authorisation (PKCE, state, loopback redirect), password logins,
// the Dropbox token request, listing shapes, folders, upload with link,
// download, removal, refusals, slow and hostile answers, sites not set up.

#include "JobRecorders.h"
#include "SocialCodes.h"
#include "SocialNetwork.h"
#include "SocialNetworkManager.h"
#include "SocialUrlOpener.h"
#include "WebServiceStandIn.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

class TestSocialWeb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void browserAuthorisation();
    void refusedAuthorisations_data();
    void refusedAuthorisations();
    void passwordLogins_data();
    void passwordLogins();
    void dropboxTokenRequest();
    void listingShapes();
    void hostileListings_data();
    void hostileListings();
    void folderUploadDownloadRemove();
    void refusals_data();
    void refusals();
    void notSetUp_data();
    void notSetUp();

private:
    SocialNetwork* network(const char* service)
    {
        return SocialNetworkManager::getSocialNetworkManager()->getSocialNetwork(QString::fromLatin1(service));
    }
    void setUp(SocialNetwork* n)
    {
        n->setParameter("baseUrl", m_standIn.baseUrl());
        for (const char* key : {"devkey", "appID", "consumer_key", "clientID"})
            n->setParameter(key, "test-app-key");
        n->setParameter("timeoutSeconds", "2");
    }
    // Earlier cases revoke tokens: a validation gets a fresh one.
    void revalidate(const char* placeholder, const char* service)
    {
        AccessRecorder recorder;
        QCOMPARE(network(service)->validateAccount({"", placeholder, ""}, nullptr, &recorder), SocialCode::Ok);
        QTRY_COMPARE_WITH_TIMEOUT(recorder.log.completions, 1, 10000);
    }
    // The browser: follows the authorisation address to the redirect.
    bool browse(const QUrl& url)
    {
        opened.append(url);
        QNetworkReply* reply = m_browser.get(QNetworkRequest(url));
        connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
        return true;
    }

    WebServiceStandIn m_standIn;
    QNetworkAccessManager m_browser;
    QList<QUrl> opened;
    QTemporaryDir m_dir;
};

void TestSocialWeb::initTestCase()
{
    QVERIFY(m_standIn.listen());
    m_standIn.addUser("ada@school.example", "pa:ss word");
    SocialNetworkManager::getSocialNetworkManager()->configure(-1, 10);
    for (const char* service : {"youtube", "facebook", "dropboxOAuth", "picasa", "googledrive"})
        setUp(network(service));
    SocialUrlOpener::setOpener([this](const QUrl& url) { return browse(url); });
}

void TestSocialWeb::init()
{
    opened.clear();
    m_standIn.setTamperState(false);
    m_standIn.setRefuseAuthorization(false);
}

void TestSocialWeb::cleanupTestCase()
{
    SocialUrlOpener::setOpener({});
}

void TestSocialWeb::browserAuthorisation()
{
    SocialNetwork* drive = network("googledrive");
    AccessRecorder first;
    QCOMPARE(drive->validateAccount({"", "googledrive-account", ""}, nullptr, &first), SocialCode::Ok);
    first.log.startReturned = true;
    QTRY_COMPARE_WITH_TIMEOUT(first.log.answers(), 1, 10000);
    QCOMPARE(first.log.completions, 1);
    QCOMPARE(first.log.result.value("account").toString(), QString("Teacher Account"));
    QVERIFY(!first.log.beforeStartReturned && !first.log.offGuiThread);

    QCOMPARE(opened.size(), 1);
    const QUrlQuery asked(opened.first());
    QCOMPARE(asked.queryItemValue("code_challenge_method"), QString("S256"));
    QVERIFY(!asked.queryItemValue("code_challenge").isEmpty());
    QVERIFY(asked.queryItemValue("state").size() >= 16);
    QVERIFY(QUrl(asked.queryItemValue("redirect_uri", QUrl::FullyDecoded)).host() == "127.0.0.1");

    // The kept token serves the next validation without the browser.
    AccessRecorder second;
    QCOMPARE(drive->validateAccount({"", "googledrive-account", ""}, nullptr, &second), SocialCode::Ok);
    QTRY_COMPARE_WITH_TIMEOUT(second.log.completions, 1, 10000);
    QCOMPARE(opened.size(), 1);

    // A revoked token sends the user to the browser again.
    m_standIn.revokeTokens();
    AccessRecorder third;
    QCOMPARE(drive->validateAccount({"", "googledrive-account", ""}, nullptr, &third), SocialCode::Ok);
    QTRY_COMPARE_WITH_TIMEOUT(third.log.completions, 1, 10000);
    QCOMPARE(opened.size(), 2);
}

void TestSocialWeb::refusedAuthorisations_data()
{
    QTest::addColumn<bool>("tamper");
    QTest::addColumn<bool>("refuse");
    QTest::newRow("state changed on the way") << true << false;
    QTest::newRow("user refuses") << false << true;
}

void TestSocialWeb::refusedAuthorisations()
{
    QFETCH(bool, tamper);
    QFETCH(bool, refuse);
    m_standIn.revokeTokens();
    m_standIn.setTamperState(tamper);
    m_standIn.setRefuseAuthorization(refuse);
    AccessRecorder recorder;
    QCOMPARE(network("facebook")->validateAccount({"", "facebook-account", ""}, nullptr, &recorder), SocialCode::Ok);
    QTRY_COMPARE_WITH_TIMEOUT(recorder.log.answers(), 1, 10000);
    QCOMPARE(recorder.log.failures, 1);
    QCOMPARE(recorder.log.code, SocialCode::AuthorizationFailed);
}

void TestSocialWeb::passwordLogins_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("code");
    QTest::newRow("right, with ':' and a blank") << "pa:ss word" << 0;
    QTest::newRow("wrong") << "pass word" << SocialCode::BadLogin;
}

void TestSocialWeb::passwordLogins()
{
    QFETCH(QString, password);
    QFETCH(int, code);
    AccessRecorder recorder;
    QCOMPARE(network("youtube")->validateAccount({"", "ada@school.example", password}, nullptr, &recorder),
             SocialCode::Ok);
    QTRY_COMPARE_WITH_TIMEOUT(recorder.log.answers(), 1, 10000);
    QCOMPARE(recorder.log.code, code);
    QCOMPARE(recorder.log.completions, code == 0 ? 1 : 0);
    QVERIFY(!recorder.log.result.contains("account")); // only browser sites report one
}

void TestSocialWeb::dropboxTokenRequest()
{
    SocialNetwork* dropbox = network("dropboxOAuth");
    m_standIn.revokeTokens();
    AccessRecorder before;
    QCOMPARE(dropbox->validateAccount({"", "fake-account", ""}, nullptr, &before), SocialCode::Ok);
    QTRY_COMPARE_WITH_TIMEOUT(before.log.answers(), 1, 10000);
    QCOMPARE(before.log.code, SocialCode::AuthorizationFailed);
    QVERIFY(opened.isEmpty()); // Dropbox validation never opens the browser itself

    AccessRecorder request;
    QCOMPARE(dropbox->requestToken({"", "fake-account", ""}, nullptr, &request), SocialCode::Ok);
    QTRY_COMPARE_WITH_TIMEOUT(request.log.completions, 1, 10000);
    const QUrl redirect(request.log.result.value("redirect").toString());
    QVERIFY(SocialUrlOpener::isSafeBrowserUrl(redirect));
    QVERIFY(opened.isEmpty());
    const int exchanges = m_standIn.requests("/oauth/token");
    browse(redirect); // the user finishes in the browser

    // The token arrives with the exchange that follows the browser's visit.
    QTRY_COMPARE_WITH_TIMEOUT(m_standIn.requests("/oauth/token"), exchanges + 1, 10000);
    AccessRecorder after;
    QTest::qWait(100);
    QCOMPARE(dropbox->validateAccount({"", "fake-account", ""}, nullptr, &after), SocialCode::Ok);
    QTRY_COMPARE_WITH_TIMEOUT(after.log.answers(), 1, 10000);
    QCOMPARE(after.log.completions, 1);
    QCOMPARE(after.log.result.value("account").toString(), QString("Teacher Account"));
}

void TestSocialWeb::listingShapes()
{
    revalidate("googledrive-account", "googledrive");
    for (const char* folder : {"/A/B/D", "/C", "/Public/KiruVision"})
        m_standIn.addFolder(folder);
    m_standIn.addFile("/A/notes.txt", "x");

    BrowseRecorder tree;
    QCOMPARE(network("dropboxOAuth")->browseDir({"", "fake-account", ""}, "/", true, 0, nullptr, &tree),
             SocialCode::Ok);
    QTRY_COMPARE_WITH_TIMEOUT(tree.log.answers(), 1, 10000);
    QCOMPARE(tree.names(), (QStringList{"/A", "/A/B", "/A/B/D", "/C", "/Public", "/Public/KiruVision"}));

    BrowseRecorder albums;
    QCOMPARE(network("picasa")->browseDir({"", "ada@school.example", "pa:ss word"}, "/", true, 0, nullptr, &albums),
             SocialCode::Ok);
    QTRY_COMPARE_WITH_TIMEOUT(albums.log.answers(), 1, 10000);
    QCOMPARE(albums.names(), (QStringList{"/A", "/C", "/Public"}));

    BrowseRecorder files;
    QCOMPARE(network("googledrive")->browseFiles({"", "googledrive-account", ""}, "/A", nullptr, &files),
             SocialCode::Ok);
    QTRY_COMPARE_WITH_TIMEOUT(files.log.answers(), 1, 10000);
    QVERIFY(files.names().contains("/A/notes.txt"));
    QVERIFY(!files.entries.last().id.isEmpty());
}

void TestSocialWeb::hostileListings_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<int>("code");
    QTest::newRow("names to drop")
        << QByteArray(R"({"entries":[{"name":"ok","path":"/ok","folder":true},)"
                      R"({"name":"a/b","path":"/a/b","folder":true},{"name":"..","path":"/..","folder":true},)"
                      R"({"name":"x\u0001","path":"/x\u0001","folder":true},{"name":"y","path":"/z/../y","folder":true},)"
                      R"({"name":"rel","path":"rel","folder":true}]})")
        << QStringList{"/ok"} << 0;
    QTest::newRow("not JSON") << QByteArray("<html>") << QStringList{} << SocialCode::ProtocolError;
    QTest::newRow("no entries") << QByteArray(R"({"files":[]})") << QStringList{} << SocialCode::ProtocolError;
}

void TestSocialWeb::hostileListings()
{
    QFETCH(QByteArray, answer);
    QFETCH(QStringList, paths);
    QFETCH(int, code);
    WebServiceStandIn::Script script;
    script.path = "/api/list";
    script.status = 200;
    script.body = answer;
    m_standIn.script(script);
    BrowseRecorder recorder;
    QCOMPARE(network("dropboxOAuth")->browseDir({"", "fake-account", ""}, "/", true, 0, nullptr, &recorder),
             SocialCode::Ok);
    QTRY_COMPARE_WITH_TIMEOUT(recorder.log.answers(), 1, 10000);
    QCOMPARE(recorder.log.code, code);
    QCOMPARE(recorder.names(), paths);
}

void TestSocialWeb::folderUploadDownloadRemove()
{
    SocialNetwork* drive = network("googledrive");
    const SocialNetworkAccount acc("", "googledrive-account", "");
    revalidate("googledrive-account", "googledrive");
    UploadRecorder create;
    QCOMPARE(drive->createDir(acc, "KiruClass/2024", nullptr, &create), SocialCode::Ok);
    QTRY_COMPARE_WITH_TIMEOUT(create.log.completions, 1, 10000);
    QCOMPARE(create.log.result.value("JobName").toString(), QString("DirCreate"));
    QVERIFY(m_standIn.hasFolder("/KiruClass/2024"));

    const QString local = m_dir.filePath("package.zvq");
    QFile file(local);
    QVERIFY(file.open(QIODevice::WriteOnly));
    const QByteArray data(300 * 1024, 'k');
    file.write(data);
    file.close();
    UploadRecorder upload;
    QCOMPARE(drive->upload(acc, "KiruClass/2024", local, "", "class 7.zvq", "", "", {}, {{"private", "true"}}, nullptr,
                           &upload),
             SocialCode::Ok);
    QTRY_COMPARE_WITH_TIMEOUT(upload.log.answers(), 1, 10000);
    QCOMPARE(upload.log.completions, 1);
    QVERIFY(upload.completedAfterUpload);
    QCOMPARE(upload.percents.last(), 100);
    QCOMPARE(m_standIn.file("/KiruClass/2024/class 7.zvq"), data);
    QCOMPARE(m_standIn.uploadDetails("/KiruClass/2024/class 7.zvq").value("private").toString(), QString("true"));
    QVERIFY(upload.link.startsWith(m_standIn.baseUrl() + "/view/"));

    DownloadRecorder download;
    const QString back = m_dir.filePath("back.zvq");
    QCOMPARE(drive->download(acc, m_standIn.fileId("/KiruClass/2024/class 7.zvq"), back, nullptr, &download),
             SocialCode::Ok);
    QTRY_COMPARE_WITH_TIMEOUT(download.log.completions, 1, 10000);
    QFile got(back);
    QVERIFY(got.open(QIODevice::ReadOnly));
    QCOMPARE(got.readAll(), data);

    AccessRecorder remove;
    QCOMPARE(drive->removeFile(acc, m_standIn.fileId("/KiruClass/2024/class 7.zvq"), nullptr, &remove),
             SocialCode::Ok);
    QTRY_COMPARE_WITH_TIMEOUT(remove.log.completions, 1, 10000);
    QVERIFY(!m_standIn.hasFile("/KiruClass/2024/class 7.zvq"));

    AccessRecorder missing;
    QCOMPARE(drive->removeFile(acc, "id-none", nullptr, &missing), SocialCode::Ok);
    QTRY_COMPARE_WITH_TIMEOUT(missing.log.failures, 1, 10000);
    QCOMPARE(missing.log.code, SocialCode::NotFound);
}

void TestSocialWeb::refusals_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("delayMs");
    QTest::addColumn<QByteArray>("location");
    QTest::addColumn<int>("code");
    QTest::newRow("401") << 401 << 0 << QByteArray() << SocialCode::AuthorizationFailed;
    QTest::newRow("403") << 403 << 0 << QByteArray() << SocialCode::NotPermitted;
    QTest::newRow("429") << 429 << 0 << QByteArray() << SocialCode::TooManyAttempts;
    QTest::newRow("503") << 503 << 0 << QByteArray() << SocialCode::ServiceUnreachable;
    QTest::newRow("slow answer") << 0 << 4000 << QByteArray() << SocialCode::TimedOut;
    QTest::newRow("redirect off the host") << 302 << 0 << QByteArray("http://10.0.0.1/api/folder")
                                           << SocialCode::ProtocolError;
    QTest::newRow("redirect to another port") << 302 << 0 << QByteArray("http://127.0.0.1:1/api/folder")
                                              << SocialCode::ProtocolError;
}

void TestSocialWeb::refusals()
{
    QFETCH(int, status);
    QFETCH(int, delayMs);
    QFETCH(QByteArray, location);
    QFETCH(int, code);
    WebServiceStandIn::Script script;
    const QString folder = QString("Refused%1").arg(QTest::currentDataTag()).remove(' ');
    script.path = "/api/folder";
    script.status = status;
    script.delayMs = delayMs;
    script.location = location;
    m_standIn.script(script);
    UploadRecorder recorder;
    QCOMPARE(network("dropboxOAuth")->createDir({"", "fake-account", ""}, folder, nullptr, &recorder),
             SocialCode::Ok);
    QTRY_COMPARE_WITH_TIMEOUT(recorder.log.answers(), 1, 10000);
    QCOMPARE(recorder.log.failures, 1);
    QCOMPARE(recorder.log.code, code);
    if (delayMs == 0)
        QVERIFY(!m_standIn.hasFolder("/" + folder));
}

void TestSocialWeb::notSetUp_data()
{
    QTest::addColumn<QString>("baseUrl");
    QTest::addColumn<QString>("key");
    QTest::newRow("no address") << QString("") << QString("test-app-key");
    QTest::newRow("plain http off the loopback") << QString("http://uploads.example") << QString("test-app-key");
    QTest::newRow("no application key") << QString("https://uploads.example") << QString("");
}

void TestSocialWeb::notSetUp()
{
    QFETCH(QString, baseUrl);
    QFETCH(QString, key);
    SocialNetwork* youtube = network("youtube");
    youtube->setParameter("baseUrl", baseUrl);
    youtube->setParameter("devkey", key);
    AccessRecorder recorder;
    QCOMPARE(youtube->validateAccount({"", "ada@school.example", "pa:ss word"}, nullptr, &recorder), SocialCode::Ok);
    QTRY_COMPARE_WITH_TIMEOUT(recorder.log.answers(), 1, 5000);
    QCOMPARE(recorder.log.code, SocialCode::NotSetUp);
    setUp(youtube);
}

QTEST_MAIN(TestSocialWeb)
#include "tst_social_web.moc"
