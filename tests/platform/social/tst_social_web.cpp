// The web sites of the online-service layer against the HTTPS stand-in,
// which speaks each service's own requests: sign-in in the browser with
// PKCE, state and the loopback redirect, refresh of an expired token,
// revoked grants, each service's list, folder, upload, download and
// removal, uploads cut at 40 % that resume, Retry-After, back-off, stalls,
// hostile answers, sites not set up, and a large download in flat memory.

#include "JobRecorders.h"
#include "LogSystem.h"
#include "MemoryLogger.h"
#include "SocialCodes.h"
#include "SocialNetwork.h"
#include "SocialNetworkManager.h"
#include "SocialUrlOpener.h"
#include "WebServiceStandIn.h"
#include "web/WebClient.h"

#include <QCryptographicHash>
#include <QFile>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QNetworkReply>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

#if defined(__SANITIZE_ADDRESS__)
#include <cstddef>
// The sanitizer runtime's count of live heap bytes (GCC ships no header
// that declares it).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {
// The account handed to every call of these tests. It has no password, because the services answer
// from the grant that an earlier sign-in left behind, so the calls need only some account to name.
const SocialNetworkAccount Placeholder{"", "account", ""};
const char* const Services[] = {"youtube", "facebook", "dropboxOAuth", "picasa", "googledrive"};

// Resident memory of this process, in bytes. Under AddressSanitizer the
// resident size also holds the freed blocks it keeps in quarantine (256 MB
// by default) and their shadow, so there the heap's live bytes stand for it.
qint64 residentBytes()
{
#if defined(__SANITIZE_ADDRESS__)
    return qint64(__sanitizer_get_current_allocated_bytes());
#else
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // A line such as "VmRSS:   12345 kB" loses its six-character label, then its padding, and the
    // part before the next blank gives 12345. The kernel counts in units of 1024 bytes, so the
    // result is 12641280.
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong() * 1024;
    }
    return -1;
#endif
}

// Test data that can be worked out again from size and seed, so a test may compare without keeping
// a copy. With seed 3, byte 0 is 21, byte 1 is 52 and byte 251 is 7803 & 0xFF = 123.
QByteArray patterned(int size, int seed)
{
    QByteArray data(size, Qt::Uninitialized);
    // Without the i / 251 term the data would repeat every 256 bytes, and a part stored at the
    // wrong offset could look right. With it the pattern repeats only after 251 * 256 = 64256
    // bytes, which divides neither 256 KiB nor 1 MiB, so swapped upload parts differ. The product
    // i * 31 must fit an int, which holds up to about 69 million bytes.
    for (int i = 0; i < size; ++i)
        data[i] = char((i * 31 + seed * 7 + i / 251) & 0xFF);
    return data;
}
}

class TestSocialWeb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    // Qt Test pairs the slots by name: the one ending in _data fills a table, and its partner runs
    // once for each row, reading the columns with QFETCH.
    void signInWithPkce_data();
    void signInWithPkce();
    void refusedSignIns_data();
    void refusedSignIns();
    void expiredTokenIsRefreshedOnce();
    void revokedGrantAsksForSignIn();
    void folderUploadListDownloadRemove_data();
    void folderUploadListDownloadRemove();
    void youtubeUploadCarriesTheDetails();
    void photosUploadGoesIntoTheSuitesAlbum();
    void facebookPostsToThePage();
    void cutUploadResumes_data();
    void cutUploadResumes();
    void retryAfterIsHonoured();
    void serverErrorsBackOff();
    void stalledTransfersFail_data();
    void stalledTransfersFail();
    void transfersStopWithTheirJob_data();
    void transfersStopWithTheirJob();
    void hostileListings_data();
    void hostileListings();
    void notSetUp_data();
    void notSetUp();
    void largeDownloadInFlatMemory();
    void tokenEndpointFaultsAreRetried_data();
    void tokenEndpointFaultsAreRetried();
    void tokenAnsweredUnauthorizedIsNotSentAgain();
    void endlessTokenAnswerKeepsMemoryBounded();
    void retryAfterWaits_data();
    void retryAfterWaits();
    void lostFinishAnswerIsNotUploadedAgain();
    void youtubeLimits_data();
    void youtubeLimits();
    void mediaTypes_data();
    void mediaTypes();
    void sessionAddressOnAnotherOrigin_data();
    void sessionAddressOnAnotherOrigin();
    void httpDates_data();
    void httpDates();

private:
    static SocialNetwork* network(const char* service)
    {
        return SocialNetworkManager::getSocialNetworkManager()->getSocialNetwork(QString::fromLatin1(service));
    }
    void setUp(SocialNetwork* n)
    {
        n->setParameter("baseUrl", m_standIn.baseUrl());
        n->setParameter("caFile", m_standIn.caFile());
        // The client id is stored under each of these names on every service, so the callers need
        // not know which name a given service reads.
        for (const char* key : {"appID", "consumer_key", "clientID"})
            n->setParameter(key, "test-app-key");
        n->setParameter("clientSecret", "test-secret");
        // Several tests count on these values. The stall tests need the short timeout,
        // serverErrorsBackOff and tokenAnsweredUnauthorizedIsNotSentAgain count exactly 5
        // attempts, and cutUploadResumes works out where to cut from parts of 256 KiB. The 50 ms
        // base keeps the service's own back-off far below the one second that retryAfterIsHonoured
        // looks for.
        n->setParameter("timeoutSeconds", "3");
        n->setParameter("retryBaseMs", "50");
        n->setParameter("attempts", "5");
        n->setParameter("uploadPartKiB", "256");
    }
    // After the stand-in withdrew every grant.
    void signInAll()
    {
        for (const char* service : Services)
            signIn(service);
        // The sign-ins above went through the browser and left their addresses and pages here.
        // Tests that count opened addresses expect to begin at zero.
        opened.clear();
        pages.clear();
    }
    // Signs `service` in (Dropbox through its token request).
    void signIn(const char* service)
    {
        // Dropbox takes two steps: the token request answers with the consent address, which the
        // test opens itself, and the validation afterwards only confirms the grant. For the other
        // services the validation opens the address through SocialUrlOpener, which ends in
        // browse() as well. Unlike signInAll, this keeps what it adds to `opened`, and
        // revokedGrantAsksForSignIn counts on that.
        SocialNetwork* n = network(service);
        if (QByteArray(service) == "dropboxOAuth") {
            AccessRecorder request;
            // Ok here means only that the job was started. The outcome reaches the recorder later
            // through the event loop, so the recorder has to live until the wait below is over.
            // The other calls in these tests follow the same pattern.
            QCOMPARE(n->requestToken(Placeholder, nullptr, &request), SocialCode::Ok);
            QTRY_COMPARE_WITH_TIMEOUT(request.log.completions, 1, 10000);
            // Read before the browser starts, since the exchange that this one visit causes is
            // recognised by the count going up by one.
            const int before = m_standIn.verifiedExchanges();
            browse(QUrl(request.log.result.value("redirect").toString()));
            QTRY_COMPARE_WITH_TIMEOUT(m_standIn.verifiedExchanges(), before + 1, 10000);
            QTest::qWait(300); // the token answer on its way back
        }
        AccessRecorder recorder;
        QCOMPARE(n->validateAccount(Placeholder, nullptr, &recorder), SocialCode::Ok);
        QTRY_COMPARE_WITH_TIMEOUT(recorder.log.answers(), 1, 10000);
        QCOMPARE(recorder.log.code, 0);
    }
    // The browser: follows the consent address to the loopback redirect and
    // keeps the page it shows.
    bool browse(const QUrl& url)
    {
        // Serves both as the opener the service layer calls and as a direct call from signIn. It
        // returns before anything has loaded, because follow() works through the event loop, and
        // so true says only that the address was taken.
        opened.append(url);
        follow(url);
        return true;
    }
    void follow(const QUrl& url)
    {
        // Redirects are followed by hand because the consent page is served over HTTPS and the
        // last hop goes to plain http on the loopback. Qt's NoLessSafeRedirectPolicy refuses such
        // a step down, and the sign-in would never get its code.
        QNetworkRequest request(url);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        QNetworkReply* reply = m_browser.get(request);
        connect(reply, &QNetworkReply::finished, this, [this, reply] {
            // deleteLater takes effect only once control is back in the event loop, so the reply
            // can still be read below. Deleting it outright inside its own finished signal is not
            // allowed.
            reply->deleteLater();
            // Each hop calls follow() again until an answer carries no redirect, and that answer's
            // body is the page the user would see. A redirect may be relative, so it is resolved
            // against the address that sent it.
            const QUrl next = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
            if (next.isValid())
                follow(reply->url().resolved(next));
            else
                pages.append(QString::fromUtf8(reply->readAll()));
        });
    }
    // Runs one upload to its end and folds both kinds of failure into one number: the code of a
    // call that would not start, -1 when no answer came within 30 seconds, or else the code the
    // job answered with, 0 for success. `start` receives the recorder so that the same lambda can
    // serve several runs, as in cutUploadResumes.
    template <typename Start> int runUpload(Start start, UploadRecorder& recorder)
    {
        const int code = start(&recorder);
        // A call that was refused is reported straight away, without the 30-second wait for an
        // answer.
        if (code != SocialCode::Ok)
            return code;
        if (!QTest::qWaitFor([&] { return recorder.log.answers() > 0; }, 30000))
            return -1;
        return recorder.log.code;
    }
    // Returns the full path, or an empty string when the file could not be opened or was not
    // written whole. An existing file of that name is replaced. The file closes on return, so its
    // bytes are on disk before an upload opens it.
    QString writeFile(const QString& name, const QByteArray& data)
    {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size())
            return QString();
        return path;
    }

    WebServiceStandIn m_standIn;
    MemoryLogger m_log; // what the layer logs, for the tests that read it
    QNetworkAccessManager m_browser;
    // What the test's browser was asked to open, in order, and the final pages it was shown. An
    // empty `opened` is how tests prove that a token was refreshed without bothering the user.
    QList<QUrl> opened;
    QStringList pages;
    QTemporaryDir m_dir;
};

void TestSocialWeb::initTestCase()
{
    LogSystem::getSysLogSystem()->setLogger(&m_log);
    LogSystem::getSysLogSystem()->setLogLevel(LogSystem::LevelInfo);
    LogSystem::getSysLogSystem()->startLog();
    QVERIFY(m_standIn.listen());
    m_standIn.setClientSecret("test-secret");
    QSslConfiguration trust = QSslConfiguration::defaultConfiguration();
    trust.addCaCertificates(QSslCertificate::fromPath(m_standIn.caFile()));
    QSslConfiguration::setDefaultConfiguration(trust); // for the test's browser
    SocialNetworkManager::getSocialNetworkManager()->configure(-1, 10);
    for (const char* service : Services)
        setUp(network(service));
    // Takes the place of the desktop's browser for the whole run. The lambda holds `this`, so
    // cleanupTestCase has to take it out again.
    SocialUrlOpener::setOpener([this](const QUrl& url) { return browse(url); });
    signInAll();
}

void TestSocialWeb::init()
{
    opened.clear();
    pages.clear();
    m_standIn.setTamperState(false);
    m_standIn.setRefuseAuthorization(false);
    m_standIn.clearScripts(); // a fault a failed test left behind
    m_log.clear();
}

// The log system and the opener are global, while the logger and the captured `this` belong to
// this object. Both links are cut here so that nothing global points at the object once it is
// gone.
void TestSocialWeb::cleanupTestCase()
{
    LogSystem::getSysLogSystem()->stopLog();
    LogSystem::getSysLogSystem()->setLogger(nullptr);
    SocialUrlOpener::setOpener({});
}

// The account column is the name that a later validation reports. It is empty for YouTube and
// Google Photos, whose validation is expected to succeed without telling a name.
void TestSocialWeb::signInWithPkce_data()
{
    QTest::addColumn<QByteArray>("service");
    QTest::addColumn<QString>("account");
    QTest::newRow("Google Drive") << QByteArray("googledrive") << QString("Teacher Account");
    QTest::newRow("YouTube") << QByteArray("youtube") << QString();
    QTest::newRow("Google Photos") << QByteArray("picasa") << QString();
    QTest::newRow("Facebook") << QByteArray("facebook") << QString("Teacher Account");
    QTest::newRow("Dropbox") << QByteArray("dropboxOAuth") << QString("Teacher Account");
}

void TestSocialWeb::signInWithPkce()
{
    QFETCH(QByteArray, service);
    QFETCH(QString, account);
    // Withdraws the grants from initTestCase. With them still valid the validation would succeed
    // at once and the browser would never be used.
    m_standIn.revokeTokens();
    const int exchanges = m_standIn.verifiedExchanges();
    if (service == "dropboxOAuth") {
        // Dropbox signs in through the token request, not the validation.
        AccessRecorder refused;
        QCOMPARE(network(service)->validateAccount(Placeholder, nullptr, &refused), SocialCode::Ok);
        QTRY_COMPARE_WITH_TIMEOUT(refused.log.failures, 1, 10000);
        QCOMPARE(refused.log.code, SocialCode::AuthorizationFailed);
        QVERIFY(opened.isEmpty());
    }
    signIn(service.constData());
    QCOMPARE(m_standIn.verifiedExchanges(), exchanges + 1); // the stand-in checked the verifier
    QCOMPARE(opened.size(), 1);
    const QUrlQuery asked(opened.first());
    // S256 sends the SHA-256 hash of the verifier in unpadded base64url. Its 32 bytes are 256
    // bits, at 6 bits a character, which makes 43 characters.
    QCOMPARE(asked.queryItemValue("code_challenge_method"), QString("S256"));
    QCOMPARE(asked.queryItemValue("code_challenge").size(), 43);
    QVERIFY(asked.queryItemValue("state").size() >= 16);
    // The redirect address is itself a query value, so its delimiters travel as percent escapes.
    // It is decoded fully, since otherwise QUrl might not find scheme and host in it.
    const QUrl redirect(asked.queryItemValue("redirect_uri", QUrl::FullyDecoded));
    QCOMPARE(redirect.scheme(), QString("http"));
    QCOMPARE(redirect.host(), QString("127.0.0.1"));
    // The token exchange and the page in the tab finish independently, so the page may still be on
    // its way when signIn returns.
    QTRY_COMPARE_WITH_TIMEOUT(pages.size(), 1, 5000);
    QVERIFY2(pages.first().contains("You can close this tab"), qPrintable(pages.first()));

    // The kept grant serves the next validation without the browser, and it
    // tells the account.
    AccessRecorder again;
    QCOMPARE(network(service)->validateAccount(Placeholder, nullptr, &again), SocialCode::Ok);
    QTRY_COMPARE_WITH_TIMEOUT(again.log.completions, 1, 10000);
    QCOMPARE(again.log.result.value("account").toString(), account);
    QCOMPARE(opened.size(), 1);
    // revokeTokens hit all five services, not just this row's, and the tests that follow expect
    // every one to be signed in.
    signInAll();
}

void TestSocialWeb::refusedSignIns_data()
{
    QTest::addColumn<bool>("tamper");
    QTest::addColumn<bool>("refuse");
    QTest::newRow("state changed on the way") << true << false;
    QTest::newRow("the teacher refuses") << false << true;
}

// Whether the state no longer matches or the user says no, the job has to end with the same code,
// and the waiting tab still has to get a proper page.
void TestSocialWeb::refusedSignIns()
{
    QFETCH(bool, tamper);
    QFETCH(bool, refuse);
    m_standIn.revokeTokens();
    m_standIn.setTamperState(tamper);
    m_standIn.setRefuseAuthorization(refuse);
    AccessRecorder recorder;
    QCOMPARE(network("facebook")->validateAccount(Placeholder, nullptr, &recorder), SocialCode::Ok);
    QTRY_COMPARE_WITH_TIMEOUT(recorder.log.answers(), 1, 10000);
    QCOMPARE(recorder.log.code, SocialCode::AuthorizationFailed);
    // The tab gets a page, not a closed connection.
    QTRY_COMPARE_WITH_TIMEOUT(pages.size(), 1, 5000);
    QVERIFY2(pages.first().contains("Sign-in was cancelled. You can close this tab."), qPrintable(pages.first()));
    init();
    signInAll();
}

void TestSocialWeb::expiredTokenIsRefreshedOnce()
{
    const QString token = "/oauth2.googleapis.com/token";
    const QString list = "/www.googleapis.com/drive/v3/files";
    const int refreshes = m_standIn.requests(token);
    const int lists = m_standIn.requests(list);
    // Only the access tokens expire and the grant stays good. The job meets one refusal, refreshes
    // once and goes on, which accounts for the single extra token request and for the browser
    // staying closed.
    m_standIn.expireTokens();
    BrowseRecorder recorder;
    QCOMPARE(network("googledrive")->browseDir(Placeholder, "/", true, 0, nullptr, &recorder), SocialCode::Ok);
    QTRY_COMPARE_WITH_TIMEOUT(recorder.log.answers(), 1, 10000);
    QCOMPARE(recorder.log.code, 0);
    QCOMPARE(m_standIn.requests(token), refreshes + 1);
    QCOMPARE(m_standIn.requests(list), lists + 1); // the refused request was the root's
    QVERIFY(opened.isEmpty());
}

// Shows the two stages a revoked Dropbox grant goes through. The first job still holds the grant,
// finds it refused and answers SignInAgain; the second finds no grant at all and answers
// AuthorizationFailed.
void TestSocialWeb::revokedGrantAsksForSignIn()
{
    m_standIn.revokeTokens();
    BrowseRecorder listing;
    QCOMPARE(network("dropboxOAuth")->browseDir(Placeholder, "/", true, 0, nullptr, &listing), SocialCode::Ok);
    QTRY_COMPARE_WITH_TIMEOUT(listing.log.answers(), 1, 10000);
    QCOMPARE(listing.log.code, SocialCode::SignInAgain);
    // The grant is forgotten: the next attempt needs the sign-in.
    BrowseRecorder again;
    QCOMPARE(network("dropboxOAuth")->browseDir(Placeholder, "/", true, 0, nullptr, &again), SocialCode::Ok);
    QTRY_COMPARE_WITH_TIMEOUT(again.log.answers(), 1, 10000);
    QCOMPARE(again.log.code, SocialCode::AuthorizationFailed);
    signIn("dropboxOAuth");
    // A browser site's validation signs in again by itself.
    m_standIn.revokeTokens();
    AccessRecorder drive;
    QCOMPARE(network("googledrive")->validateAccount(Placeholder, nullptr, &drive), SocialCode::Ok);
    QTRY_COMPARE_WITH_TIMEOUT(drive.log.answers(), 1, 10000);
    QCOMPARE(drive.log.completions, 1);
    // One address comes from signIn("dropboxOAuth") above and one from the Drive validation, as
    // neither clears the list.
    QCOMPARE(opened.size(), 2);
    signInAll();
}

// The empty file has a row of its own because a transfer of zero bytes has no first part or
// progress to go by, yet must still create the file, list it with size 0 and download as an empty
// file.
void TestSocialWeb::folderUploadListDownloadRemove_data()
{
    QTest::addColumn<QByteArray>("service");
    QTest::addColumn<int>("size");
    QTest::newRow("Drive") << QByteArray("googledrive") << 300000;
    QTest::newRow("Dropbox, one request") << QByteArray("dropboxOAuth") << 300000;
    QTest::newRow("Drive, empty file") << QByteArray("googledrive") << 0;
}

void TestSocialWeb::folderUploadListDownloadRemove()
{
    QFETCH(QByteArray, service);
    QFETCH(int, size);
    SocialNetwork* n = network(service.constData());
    m_standIn.setPageSize(2); // every listing takes several pages
    UploadRecorder create;
    // One call has to make both levels of the path. The blank and the umlaut check that names
    // survive the encoding on their way to the service and back.
    QCOMPARE(n->createDir(Placeholder, "KiruClass/2024 ü", nullptr, &create), SocialCode::Ok);
    QTRY_COMPARE_WITH_TIMEOUT(create.log.answers(), 1, 10000);
    QCOMPARE(create.log.code, 0);
    QCOMPARE(create.log.result.value("JobName").toString(), QString("DirCreate"));
    QVERIFY(m_standIn.hasFolder("/KiruClass/2024 ü"));

    const QByteArray data = patterned(size, 3);
    const QString local = writeFile("class 7.zvq", data);
    for (int k = 0; k < 2; ++k) { // the second time replaces (Dropbox) or adds (Drive)
        UploadRecorder upload;
        QCOMPARE(runUpload([&](UploadRecorder* r) {
                     return n->upload(Placeholder, "KiruClass/2024 ü", local, "", k ? "b.zvq" : "a.zvq", "", "", {}, {},
                                      nullptr, r);
                 }, upload),
                 0);
        QVERIFY(upload.uploaded);
        // The reported path starts with a slash although the folder was given without one.
        QCOMPARE(upload.remotePath, QString(k ? "/KiruClass/2024 ü/b.zvq" : "/KiruClass/2024 ü/a.zvq"));
    }
    QCOMPARE(m_standIn.file("/KiruClass/2024 ü/a.zvq"), data);

    BrowseRecorder files;
    QCOMPARE(n->browseFiles(Placeholder, "/KiruClass", nullptr, &files), SocialCode::Ok);
    QTRY_COMPARE_WITH_TIMEOUT(files.log.answers(), 1, 10000);
    QCOMPARE(files.log.code, 0);
    // The order is part of the check: the folder comes first, then its files. The code below
    // relies on it and takes entry 1 as a.zvq and entry 2 as b.zvq.
    QCOMPARE(files.names(), (QStringList{"/KiruClass/2024 ü", "/KiruClass/2024 ü/a.zvq", "/KiruClass/2024 ü/b.zvq"}));
    QCOMPARE(files.entries[0].isFolder, 1);
    QCOMPARE(files.entries[1].size, qint64(size));

    DownloadRecorder download;
    const QString copy = m_dir.filePath("copy.zvq");
    // Files are fetched and removed by the id from the listing, not by path.
    QCOMPARE(n->download(Placeholder, files.entries[1].id, copy, nullptr, &download), SocialCode::Ok);
    QTRY_COMPARE_WITH_TIMEOUT(download.log.answers(), 1, 10000);
    QCOMPARE(download.log.code, 0);
    QFile got(copy);
    QVERIFY(got.open(QIODevice::ReadOnly));
    QCOMPARE(got.readAll(), data);

    for (int k = 1; k <= 2; ++k) {
        AccessRecorder remove;
        QCOMPARE(n->removeFile(Placeholder, files.entries[k].id, nullptr, &remove), SocialCode::Ok);
        QTRY_COMPARE_WITH_TIMEOUT(remove.log.answers(), 1, 10000);
        QCOMPARE(remove.log.code, 0);
    }
    QVERIFY(!m_standIn.hasFile("/KiruClass/2024 ü/a.zvq"));
    // Removing the same id a second time still starts normally. That the file is gone is told only
    // in the answer, as NotFound.
    AccessRecorder gone;
    QCOMPARE(n->removeFile(Placeholder, files.entries[1].id, nullptr, &gone), SocialCode::Ok);
    QTRY_COMPARE_WITH_TIMEOUT(gone.log.answers(), 1, 10000);
    QCOMPARE(gone.log.code, SocialCode::NotFound);
    // init() does not reset the page size, so the later listings would otherwise stay cut into
    // pages of two.
    m_standIn.setPageSize(1000);
}

void TestSocialWeb::youtubeUploadCarriesTheDetails()
{
    const QString local = writeFile("lesson.mov", patterned(200000, 5));
    UploadRecorder upload;
    QCOMPARE(runUpload([&](UploadRecorder* r) {
                 return network("youtube")->uploadVideoWithAccount(Placeholder, "", local, "Fractions <1>",
                                                                  "Ada", "Halves and quarters",
                                                                  {"maths, fractions"}, {{"private", "true"}}, nullptr, r);
             }, upload),
             0);
    QVERIFY2(upload.link.startsWith("https://www.youtube.com/watch?v="), qPrintable(upload.link));
    const QVariantMap details = m_standIn.uploadDetails("/YouTube/Fractions 1");
    QCOMPARE(details.value("title").toString(), QString("Fractions 1"));
    QCOMPARE(details.value("description").toString(), QString("Halves and quarters"));
    QCOMPARE(details.value("tags").toStringList(), (QStringList{"maths", "fractions"}));
    QCOMPARE(details.value("privacyStatus").toString(), QString("private"));
    QCOMPARE(m_standIn.file("/YouTube/Fractions 1"), patterned(200000, 5));
}

void TestSocialWeb::photosUploadGoesIntoTheSuitesAlbum()
{
    const QString local = writeFile("board.jpg", patterned(5000, 9));
    // The same photo goes up twice into an album of the same name. The second upload has to find
    // the first one's album, so two items are expected, but only one "/Class 7" in the listing.
    for (int k = 0; k < 2; ++k) {
        UploadRecorder upload;
        QCOMPARE(runUpload([&](UploadRecorder* r) {
                     return network("picasa")->uploadPhotoWithAccount(Placeholder, "Class 7", local, "Board", "", "",
                                                                     {}, {}, nullptr, r);
                 }, upload),
                 0);
        QCOMPARE(upload.remotePath, QString("/Class 7/board.jpg"));
        QVERIFY(upload.link.startsWith("https://photos.google.com/"));
    }
    QCOMPARE(m_standIn.filesNamed("board.jpg"), 2); // two items, one album
    BrowseRecorder albums;
    QCOMPARE(network("picasa")->browseDir(Placeholder, "/", true, 0, nullptr, &albums), SocialCode::Ok);
    QTRY_COMPARE_WITH_TIMEOUT(albums.log.answers(), 1, 10000);
    QCOMPARE(albums.names(), QStringList{"/Class 7"});
    // Nothing can be taken back through the Library API.
    DownloadRecorder download;
    QCOMPARE(network("picasa")->download(Placeholder, albums.entries[0].id, m_dir.filePath("x"), nullptr, &download),
             SocialCode::Ok);
    QTRY_COMPARE_WITH_TIMEOUT(download.log.answers(), 1, 10000);
    QCOMPARE(download.log.code, SocialCode::InvalidArgument);
}

void TestSocialWeb::facebookPostsToThePage()
{
    UploadRecorder album;
    QCOMPARE(network("facebook")->createDir(Placeholder, "Field trip", nullptr, &album), SocialCode::Ok);
    QTRY_COMPARE_WITH_TIMEOUT(album.log.answers(), 1, 10000);
    QCOMPARE(album.log.code, 0);
    const QString photo = writeFile("trip.jpg", patterned(4000, 2));
    UploadRecorder upload;
    // uploadPhoto takes no account argument, unlike the other upload calls here. The text checked
    // below as the post's message is the description, not the title "At the river".
    QCOMPARE(runUpload([&](UploadRecorder* r) {
                 return network("facebook")->uploadPhoto("Field trip", photo, "At the river", "", "We saw herons", {},
                                                         {}, nullptr, r);
             }, upload),
             0);
    QCOMPARE(m_standIn.file("/Field trip/trip.jpg"), patterned(4000, 2));
    QCOMPARE(m_standIn.uploadDetails("/Field trip/trip.jpg").value("message").toString(), QString("We saw herons"));
    QVERIFY(upload.link.startsWith("https://www.facebook.com/"));
}

void TestSocialWeb::cutUploadResumes_data()
{
    QTest::addColumn<QByteArray>("service");
    QTest::addColumn<QString>("scriptPath");
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<bool>("laterRun");
    // Sessions that keep only whole parts: the part size (0: the session
    // keeps every byte before a cut).
    QTest::addColumn<qint64>("partBytes");
    // Requests to the same address before the bytes go (a session opened).
    QTest::addColumn<int>("opening");
    const QString drive = "/www.googleapis.com/upload/drive/v3/files";
    const QString youtube = "/www.googleapis.com/upload/youtube/v3/videos";
    const QString dropbox = "/content.dropboxapi.com/2/files/upload_session/append_v2";
    const QString photos = "/photoslibrary.googleapis.com/v1/uploads";
    const QString facebook = "/graph-video.facebook.com/v19.0/1020304050/videos";
    const qint64 dropboxPart = 256 * 1024; // uploadPartKiB in setUp
    const qint64 facebookChunk = 1024 * 1024; // the chunks the stand-in asks for
    // `opening` is 0 where the script can already tell the byte requests apart. For Drive and
    // YouTube the method PUT does it, and Dropbox's parts have an address of their own. Photos and
    // Facebook open the session with a POST to the same address that later takes the bytes, so one
    // request has to pass before the cut counts.
    QTest::newRow("Drive, within the job") << QByteArray("googledrive") << drive << QByteArray("PUT") << false << 0ll << 0;
    QTest::newRow("Drive, in a later run") << QByteArray("googledrive") << drive << QByteArray("PUT") << true << 0ll << 0;
    QTest::newRow("YouTube, in a later run") << QByteArray("youtube") << youtube << QByteArray("PUT") << true << 0ll << 0;
    QTest::newRow("Dropbox session, within the job")
        << QByteArray("dropboxOAuth") << dropbox << QByteArray() << false << dropboxPart << 0;
    QTest::newRow("Dropbox session, in a later run")
        << QByteArray("dropboxOAuth") << dropbox << QByteArray() << true << dropboxPart << 0;
    QTest::newRow("Photos, within the job") << QByteArray("picasa") << photos << QByteArray("POST") << false << 0ll << 1;
    QTest::newRow("Photos, in a later run") << QByteArray("picasa") << photos << QByteArray("POST") << true << 0ll << 1;
    QTest::newRow("Facebook Page video, within the job")
        << QByteArray("facebook") << facebook << QByteArray("POST") << false << facebookChunk << 1;
    QTest::newRow("Facebook Page video, in a later run")
        << QByteArray("facebook") << facebook << QByteArray("POST") << true << facebookChunk << 1;
}

// Cuts the connection at 40 % of an upload and checks that the rest is sent from there. Either the
// same job resumes by itself, or a second run does so with the session that the first one
// reported.
void TestSocialWeb::cutUploadResumes()
{
    QFETCH(QByteArray, service);
    QFETCH(QString, scriptPath);
    QFETCH(QByteArray, method);
    QFETCH(bool, laterRun);
    QFETCH(qint64, partBytes);
    QFETCH(int, opening);
    SocialNetwork* n = network(service.constData());
    // The size is 3145745 bytes. The 17 bytes beyond 3 MiB make the last part a short one,
    // whatever the part size.
    const QByteArray data = patterned(3 * 1024 * 1024 + 17, 11);
    const QString local = writeFile("cut.bin", data);
    // Dropbox: sessions from 1 MiB on, in parts of 256 KiB (setUp).
    n->setParameter("sessionFromKiB", "1024");
    // This gives byte 1258298. Drive, YouTube and Photos are cut exactly there. Dropbox has 4
    // parts of 262144 bytes through by then, so its fifth is cut after 209722 bytes. Facebook's
    // first chunk of 1048576 bytes passes, and with the opening request `after` becomes 2, so the
    // second chunk is cut, also after 209722 bytes.
    const qint64 cutAt = qint64(data.size()) * 40 / 100;
    WebServiceStandIn::Script cut;
    cut.path = scriptPath;
    cut.method = method;
    // A session that keeps whole parts only drops a part that is cut, so
    // the cut falls inside the part holding the 40 % mark, after the parts
    // before it went through.
    cut.dropAfterBytes = partBytes > 0 ? cutAt % partBytes : cutAt;
    cut.after = opening + (partBytes > 0 ? int(cutAt / partBytes) : 0);
    const qint64 before = m_standIn.sessionBytes();
    const int offsetsBefore = m_standIn.sessionOffsets().size();
    m_standIn.script(cut);
    // With a single attempt the job cannot repair the cut itself and has to end in an error, which
    // leaves the resumption to a second run.
    if (laterRun)
        n->setParameter("attempts", "1");
    QMap<QString, QString> params;
    // Service and run type make the name unique to the row, for instance cut-googledrive-1.bin.
    // The check that exactly one file has this name would fail if two rows shared it.
    const QString remoteName = QString("cut-%1-%2.bin").arg(QString(service)).arg(laterRun);
    // A folder of each site's own: the album site's albums and the other
    // sites' folders share the stand-in's tree.
    const QString folder = "Resume-" + QString(service);
    // Facebook takes videos in sessions, photos in one request.
    auto start = [&](UploadRecorder* r) {
        // The lambda holds `params` by reference, so the session entered after the first run
        // reaches the second one through the very same lambda.
        if (service == "facebook")
            return n->uploadVideoWithAccount(Placeholder, folder, local, remoteName, "", "", {}, params, nullptr, r);
        return n->upload(Placeholder, folder, local, remoteName, remoteName, "", "", {}, params, nullptr, r);
    };
    UploadRecorder first;
    const int code = runUpload(start, first);
    // Both parameters are put back before the first check, because a failing check leaves the
    // function and later tests would inherit the changed values. The second run then has its full
    // number of attempts again.
    n->setParameter("attempts", "5");
    n->setParameter("sessionFromKiB", "");
    QVERIFY(!first.sessions.isEmpty());
    if (laterRun) {
        QVERIFY2(code != 0, "the cut should have ended the first run");
        // The queue hands the kept session back.
        params.insert("resumeSession", first.sessions.last());
        UploadRecorder second;
        QCOMPARE(runUpload(start, second), 0);
    } else {
        QCOMPARE(code, 0);
    }
    // The video sites keep it by its title, the others by its name: both are
    // `remoteName` here.
    const QString remote = (service == "youtube" ? QString("/YouTube/")
                                : service == "facebook" ? QString("/Page videos/")
                                                        : "/" + folder + "/")
        + remoteName;
    QCOMPARE(m_standIn.file(remote).size(), data.size());
    QVERIFY(m_standIn.file(remote) == data);
    QCOMPARE(m_standIn.filesNamed(remoteName), 1);
    // Nothing acknowledged went twice, and the resumption did not start over.
    QCOMPARE(m_standIn.sessionBytes() - before, qint64(data.size()));
    // Keeps only the offsets of this row. The first request must begin at 0, and the last must
    // begin further on, as a session started afresh would show 0 again.
    const QList<qint64> offsets = m_standIn.sessionOffsets().mid(offsetsBefore);
    QVERIFY(offsets.size() >= 2);
    QCOMPARE(offsets.first(), 0);
    QVERIFY2(offsets.last() > 0, "the upload after the cut began at byte 0");
    // A resumable session's 308 is its normal answer, not a failure.
    QVERIFY2(m_log.lines().filter("HTTP 308").isEmpty(), qPrintable(m_log.lines().filter("HTTP 308").join('\n')));
    if (service == "youtube" || service == "facebook")
        QCOMPARE(m_standIn.uploadDetails(remote).value("title").toString(), remoteName);
}

void TestSocialWeb::retryAfterIsHonoured()
{
    const QString path = "/api.dropboxapi.com/2/files/list_folder";
    WebServiceStandIn::Script busy;
    busy.path = path;
    busy.status = 429;
    busy.retryAfter = 1;
    busy.body = R"({"error_summary":"too_many_requests/..","error":{"reason":{".tag":"too_many_requests"},"retry_after":1}})";
    m_standIn.script(busy);
    const int before = m_standIn.arrivals(path).size();
    BrowseRecorder recorder;
    QCOMPARE(network("dropboxOAuth")->browseDir(Placeholder, "/", true, 0, nullptr, &recorder), SocialCode::Ok);
    QTRY_COMPARE_WITH_TIMEOUT(recorder.log.answers(), 1, 10000);
    QCOMPARE(recorder.log.code, 0);
    // Two arrivals mean one refusal and one success. The service's own back-off starts from 50 ms,
    // so a gap of at least 1000 ms shows that the announced second was waited out.
    const QList<qint64> arrivals = m_standIn.arrivals(path).mid(before);
    QCOMPARE(arrivals.size(), 2);
    QVERIFY2(arrivals[1] - arrivals[0] >= 1000, qPrintable(QString::number(arrivals[1] - arrivals[0])));
}

// Two failures followed by a success make three requests. With the service down for good the job
// stops after its 5 attempts, so the count ends at 3 + 5 = 8 above the start.
void TestSocialWeb::serverErrorsBackOff()
{
    const QString path = "/www.googleapis.com/drive/v3/about";
    WebServiceStandIn::Script down;
    down.path = path;
    down.status = 503;
    down.times = 2;
    m_standIn.script(down);
    const int before = m_standIn.requests(path);
    AccessRecorder recorder;
    QCOMPARE(network("googledrive")->validateAccount(Placeholder, nullptr, &recorder), SocialCode::Ok);
    QTRY_COMPARE_WITH_TIMEOUT(recorder.log.answers(), 1, 10000);
    QCOMPARE(recorder.log.completions, 1);
    QCOMPARE(m_standIn.requests(path), before + 3);

    // Always down: the attempts run out.
    down.times = -1;
    m_standIn.script(down);
    AccessRecorder failing;
    QCOMPARE(network("googledrive")->validateAccount(Placeholder, nullptr, &failing), SocialCode::Ok);
    QTRY_COMPARE_WITH_TIMEOUT(failing.log.answers(), 1, 20000);
    QCOMPARE(failing.log.code, SocialCode::ServiceUnreachable);
    QCOMPARE(m_standIn.requests(path), before + 3 + 5);
}

void TestSocialWeb::stalledTransfersFail_data()
{
    QTest::addColumn<bool>("upload");
    QTest::newRow("download") << false;
    QTest::newRow("upload") << true;
}

void TestSocialWeb::stalledTransfersFail()
{
    QFETCH(bool, upload);
    // Cleared at the end: other rows must not meet this row's stall.
    const QByteArray data = patterned(2 * 1024 * 1024, 4);
    m_standIn.addFile("/Stall/big.bin", data);
    WebServiceStandIn::Script stall;
    stall.path = upload ? "/content.dropboxapi.com/2/files/upload" : "/content.dropboxapi.com/2/files/download";
    // A quarter of the 2 MiB moves and then nothing more. The job has to notice the silence
    // through its 3-second timeout, because the connection itself stays open.
    stall.stallAfterBytes = 512 * 1024;
    m_standIn.script(stall);
    SocialNetwork* n = network("dropboxOAuth");
    QElapsedTimer clock;
    clock.start();
    int code = 0;
    if (upload) {
        UploadRecorder recorder;
        code = runUpload([&](UploadRecorder* r) {
            return n->upload(Placeholder, "Stall", writeFile("stall.bin", data), "", "up.bin", "", "", {}, {}, nullptr, r);
        }, recorder);
    } else {
        DownloadRecorder recorder;
        QCOMPARE(n->download(Placeholder, m_standIn.fileId("/Stall/big.bin"), m_dir.filePath("stalled.bin"), nullptr,
                             &recorder),
                 SocialCode::Ok);
        QTRY_COMPARE_WITH_TIMEOUT(recorder.log.answers(), 1, 20000);
        code = recorder.log.code;
        // The part that did arrive must not be left under the target name, where it would pass for
        // a complete file.
        QVERIFY(!QFile::exists(m_dir.filePath("stalled.bin")));
    }
    QCOMPARE(code, SocialCode::TimedOut);
}

// There is no row for a cancelled download: the download branch below covers only a listener that
// goes away.
void TestSocialWeb::transfersStopWithTheirJob_data()
{
    QTest::addColumn<bool>("upload");
    QTest::addColumn<bool>("listenerGoes");
    QTest::newRow("upload cancelled") << true << false;
    QTest::newRow("upload, listener gone") << true << true;
    QTest::newRow("download, listener gone") << false << true;
}

void TestSocialWeb::transfersStopWithTheirJob()
{
    // The service holds the transfer (nothing moves after its first part):
    // a cancel ends it at once with one answer, and a job that goes with its
    // listener takes the worker's transfer along (its file is let go, no
    // answer comes), long before the stall time.
    QFETCH(bool, upload);
    QFETCH(bool, listenerGoes);
    const QByteArray data = patterned(16 * 1024 * 1024, 6);
    m_standIn.addFile("/Held/big.bin", data);
    WebServiceStandIn::Script hold;
    hold.path = upload ? "/content.dropboxapi.com/2/files/upload" : "/content.dropboxapi.com/2/files/download";
    hold.stallAfterBytes = 256 * 1024;
    m_standIn.script(hold);
    SocialNetwork* n = network("dropboxOAuth");
    // The job is not the test's to delete. A QPointer becomes null when the job is destroyed,
    // which lets the test watch for that without touching freed memory.
    QPointer<SNAccessJob> job;
    if (upload) {
        // On the heap, unlike the other tests' recorders, because its deletion in mid-transfer is
        // the event under test.
        auto* recorder = new UploadRecorder;
        recorder->cancelAt = listenerGoes ? -1 : 1;
        SNUploadJob* started = nullptr;
        QCOMPARE(n->upload(Placeholder, "Held", writeFile("held.bin", data), "", "held.bin", "", "", {}, {}, &started,
                           recorder),
                 SocialCode::Ok);
        job = started;
        // Waits for the first progress, so that the transfer is really under way before the
        // listener goes or the cancel is judged.
        QTRY_VERIFY_WITH_TIMEOUT(!recorder->percents.isEmpty(), 20000);
        if (listenerGoes) {
            delete recorder;
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(recorder->log.answers(), 1, 5000);
            QCOMPARE(recorder->log.code, SocialCode::Canceled);
            QVERIFY(!recorder->uploaded);
            delete recorder;
        }
    } else {
        auto* recorder = new DownloadRecorder;
        SNDownloadJob* started = nullptr;
        QCOMPARE(n->download(Placeholder, m_standIn.fileId("/Held/big.bin"), m_dir.filePath("held-back.bin"), &started,
                             recorder),
                 SocialCode::Ok);
        job = started;
        QTRY_VERIFY_WITH_TIMEOUT(m_standIn.requests("/content.dropboxapi.com/2/files/download") > 0, 20000);
        delete recorder;
        QTRY_VERIFY_WITH_TIMEOUT(!job, 5000);
        QVERIFY(!QFile::exists(m_dir.filePath("held-back.bin")));
    }
    QTRY_VERIFY_WITH_TIMEOUT(!job, 5000);
    m_standIn.clearScripts();
}

void TestSocialWeb::hostileListings_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<int>("code");
    // Only "/ok" may come through. "..", a name with a slash in it, an entry whose path lies
    // outside the folder asked for, and one marked as deleted are each dropped, and the listing
    // still succeeds with code 0.
    QTest::newRow("names to drop")
        << QByteArray(R"({"entries":[{".tag":"folder","name":"ok","path_display":"/ok","id":"id:1"},)"
                      R"({".tag":"file","name":"..","path_display":"/..","id":"id:2"},)"
                      R"({".tag":"file","name":"a/b","path_display":"/a/b","id":"id:3"},)"
                      R"({".tag":"file","name":"x","path_display":"/elsewhere/y","id":"id:4"},)"
                      R"({".tag":"deleted","name":"gone","path_display":"/gone"}],"cursor":"c","has_more":false})")
        << QStringList{"/ok"} << 0;
    QTest::newRow("not JSON") << QByteArray("<html>") << QStringList{} << SocialCode::ProtocolError;
    // The answer promises more entries but gives no cursor to ask for them. Reporting success
    // would pass off a partial list as complete, so an error is expected.
    QTest::newRow("more without a cursor") << QByteArray(R"({"entries":[],"has_more":true})") << QStringList{}
                                           << SocialCode::ProtocolError;
}

void TestSocialWeb::hostileListings()
{
    QFETCH(QByteArray, body);
    QFETCH(QStringList, paths);
    QFETCH(int, code);
    WebServiceStandIn::Script hostile;
    hostile.path = "/api.dropboxapi.com/2/files/list_folder";
    hostile.status = 200;
    hostile.body = body;
    m_standIn.script(hostile);
    BrowseRecorder recorder;
    QCOMPARE(network("dropboxOAuth")->browseDir(Placeholder, "/", true, 0, nullptr, &recorder), SocialCode::Ok);
    QTRY_COMPARE_WITH_TIMEOUT(recorder.log.answers(), 1, 10000);
    QCOMPARE(recorder.log.code, code);
    QCOMPARE(recorder.names(), paths);
}

void TestSocialWeb::notSetUp_data()
{
    QTest::addColumn<QString>("baseUrl");
    QTest::addColumn<QString>("clientId");
    QTest::newRow("plain http off the loopback") << QString("http://uploads.example") << QString("test-app-key");
    QTest::newRow("no client id") << QString() << QString("");
}

// The call itself is accepted, and the missing setup is told through the answer, like any other
// failure of a job. The service object is shared with the other tests, so setUp has to repair it
// at the end.
void TestSocialWeb::notSetUp()
{
    QFETCH(QString, baseUrl);
    QFETCH(QString, clientId);
    SocialNetwork* n = network("googledrive");
    n->setParameter("baseUrl", baseUrl);
    n->setParameter("clientID", clientId);
    BrowseRecorder recorder;
    QCOMPARE(n->browseDir(Placeholder, "/", true, 0, nullptr, &recorder), SocialCode::Ok);
    QTRY_COMPARE_WITH_TIMEOUT(recorder.log.answers(), 1, 5000);
    QCOMPARE(recorder.log.code, SocialCode::NotSetUp);
    setUp(n);
}

void TestSocialWeb::largeDownloadInFlatMemory()
{
    // KIRU_TEST_LARGE_MB makes it smaller where disk or time is short.
    const qint64 megabytes = qEnvironmentVariableIntValue("KIRU_TEST_LARGE_MB") > 0
        ? qEnvironmentVariableIntValue("KIRU_TEST_LARGE_MB")
        : 1024;
    // Unless the environment says otherwise this is 1024 MB, that is 1073741824 bytes.
    const qint64 size = megabytes * 1024 * 1024;
    m_standIn.addLargeFile("/Big/lesson.mov", size);
    const qint64 before = residentBytes();
    // The wait below evaluates its condition again and again while the transfer runs, and each
    // time takes a memory sample. This catches a peak in the middle that a single reading at the
    // end would miss.
    qint64 peak = before;
    DownloadRecorder recorder;
    const QString local = m_dir.filePath("lesson.mov");
    QCOMPARE(network("googledrive")->download(Placeholder, m_standIn.fileId("/Big/lesson.mov"), local, nullptr,
                                              &recorder),
             SocialCode::Ok);
    QVERIFY(QTest::qWaitFor([&] {
        peak = qMax(peak, residentBytes());
        return recorder.log.answers() > 0;
    }, 300000));
    QCOMPARE(recorder.log.code, 0);
    QCOMPARE(QFileInfo(local).size(), size);
    // The limit is a fixed 64 MiB however large the file is, so a download that gathered the
    // default 1 GiB in memory before writing it would fail here.
    QVERIFY2(peak - before < 64 * 1024 * 1024,
             qPrintable(QString("resident memory grew by %1 MB").arg((peak - before) / (1024 * 1024))));
    // Gives the disk space back at once, not only when the temporary folder goes at the end of the
    // run.
    QFile::remove(local);
}

// A retryAfter of -1 stands for an answer without that header. `times` is how often the fault
// strikes, and the test expects one request more than that: the two 503s make three token requests
// in all.
void TestSocialWeb::tokenEndpointFaultsAreRetried_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("retryAfter");
    QTest::addColumn<bool>("dropAnswer");
    QTest::addColumn<int>("times");
    QTest::newRow("429 with Retry-After") << 429 << 1 << false << 1;
    QTest::newRow("503 twice") << 503 << -1 << false << 2;
    QTest::newRow("connection dropped") << 0 << -1 << true << 1;
}

void TestSocialWeb::tokenEndpointFaultsAreRetried()
{
    QFETCH(int, status);
    QFETCH(int, retryAfter);
    QFETCH(bool, dropAnswer);
    QFETCH(int, times);
    const QString token = "/oauth2.googleapis.com/token";
    WebServiceStandIn::Script fault;
    fault.path = token;
    fault.status = status;
    fault.retryAfter = retryAfter;
    fault.dropAnswer = dropAnswer;
    fault.times = times;
    m_standIn.script(fault);
    m_standIn.expireTokens();
    const int before = m_standIn.requests(token);
    BrowseRecorder recorder;
    QCOMPARE(network("googledrive")->browseDir(Placeholder, "/", true, 0, nullptr, &recorder), SocialCode::Ok);
    QTRY_COMPARE_WITH_TIMEOUT(recorder.log.answers(), 1, 15000);
    QCOMPARE(recorder.log.code, 0);
    QCOMPARE(m_standIn.requests(token), before + times + 1);
    // A token endpoint that is briefly out of order says nothing about the grant, so the user must
    // not be sent to the browser because of it.
    QVERIFY(opened.isEmpty());
}

// A token that was once refused must not be tried again by a later job. The first job sends the
// expired token, is refused and then fails to refresh it. The second has to refresh first, so the
// number of refused tokens goes up by one in total and not by two.
void TestSocialWeb::tokenAnsweredUnauthorizedIsNotSentAgain()
{
    const QString token = "/oauth2.googleapis.com/token";
    WebServiceStandIn::Script down;
    down.path = token;
    down.status = 503;
    // Must equal the attempts set in setUp. With fewer failures the first job would succeed, and
    // with more the second would run into the rest of them.
    down.times = 5; // every attempt of the first job
    m_standIn.script(down);
    m_standIn.expireTokens();
    const int refused = m_standIn.refusedTokens().size();
    BrowseRecorder first;
    QCOMPARE(network("googledrive")->browseDir(Placeholder, "/", true, 0, nullptr, &first), SocialCode::Ok);
    QTRY_COMPARE_WITH_TIMEOUT(first.log.answers(), 1, 15000);
    QCOMPARE(first.log.code, SocialCode::ServiceUnreachable);
    QCOMPARE(m_standIn.refusedTokens().size(), refused + 1);
    // The next job refreshes before it sends anything signed.
    BrowseRecorder second;
    QCOMPARE(network("googledrive")->browseDir(Placeholder, "/", true, 0, nullptr, &second), SocialCode::Ok);
    QTRY_COMPARE_WITH_TIMEOUT(second.log.answers(), 1, 15000);
    QCOMPARE(second.log.code, 0);
    QCOMPARE(m_standIn.refusedTokens().size(), refused + 1);
}

void TestSocialWeb::endlessTokenAnswerKeepsMemoryBounded()
{
    WebServiceStandIn::Script endless;
    endless.path = "/oauth2.googleapis.com/token";
    endless.status = 200;
    // The cast comes first so that the product is computed in 64 bits. 2 GiB is 2147483648, one
    // more than a 32-bit int can hold.
    endless.answerBytes = qint64(2) * 1024 * 1024 * 1024;
    m_standIn.script(endless);
    m_standIn.expireTokens();
    const qint64 before = residentBytes();
    qint64 peak = before;
    BrowseRecorder recorder;
    QCOMPARE(network("googledrive")->browseDir(Placeholder, "/", true, 0, nullptr, &recorder), SocialCode::Ok);
    QVERIFY(QTest::qWaitFor([&] {
        peak = qMax(peak, residentBytes());
        return recorder.log.answers() > 0;
    }, 120000));
    // The oversized answer counts as a broken one, and the job gives up while memory has grown by
    // less than 64 MiB.
    QCOMPARE(recorder.log.code, SocialCode::ProtocolError);
    QVERIFY2(peak - before < 64 * 1024 * 1024,
             qPrintable(QString("memory grew by %1 MB").arg((peak - before) / (1024 * 1024))));
    // The grant still works once the endpoint behaves.
    BrowseRecorder again;
    QCOMPARE(network("googledrive")->browseDir(Placeholder, "/", true, 0, nullptr, &again), SocialCode::Ok);
    QTRY_COMPARE_WITH_TIMEOUT(again.log.answers(), 1, 10000);
    QCOMPARE(again.log.code, 0);
}

void TestSocialWeb::retryAfterWaits_data()
{
    QTest::addColumn<int>("stormMs");      // every request refused this long (0: once)
    QTest::addColumn<int>("retryAfter");   // seconds
    QTest::addColumn<bool>("asDate");
    QTest::addColumn<int>("budgetSeconds");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("minRequests");
    QTest::addColumn<int>("maxRequests");
    QTest::addColumn<int>("minGapMs");     // between the first two requests
    // Far more refusals than the 5 attempts: the time budget decides.
    QTest::newRow("20 s storm within the budget") << 20000 << 1 << false << 600 << 0 << 16 << 26 << 1000;
    QTest::newRow("storm longer than the budget") << 20000 << 1 << false << 3 << int(SocialCode::TooManyAttempts) << 4
                                                  << 4 << 1000;
    // Waiting by seconds may not fall short at all, so the gap is at least 2000 ms.
    QTest::newRow("seconds, never early") << 0 << 2 << false << 600 << 0 << 2 << 2 << 2000;
    // A date holds whole seconds only. If the refusal comes at 10.9 s, two seconds later is 12.9 s
    // but is written as 12 s, a wait of 1.1 s. Hence only 1000 ms are demanded here.
    QTest::newRow("an HTTP date") << 0 << 2 << true << 600 << 0 << 2 << 2 << 1000;
    // The wait asked for, an hour, is longer than the budget of 600 seconds. The job should give
    // up right away and not sleep first, so a single request is all that arrives.
    QTest::newRow("a date beyond the budget") << 0 << 3600 << true << 600 << int(SocialCode::TooManyAttempts) << 1 << 1
                                              << 0;
}

void TestSocialWeb::retryAfterWaits()
{
    QFETCH(int, stormMs);
    QFETCH(int, retryAfter);
    QFETCH(bool, asDate);
    QFETCH(int, budgetSeconds);
    QFETCH(int, code);
    QFETCH(int, minRequests);
    QFETCH(int, maxRequests);
    QFETCH(int, minGapMs);
    const QString path = "/api.dropboxapi.com/2/files/list_folder";
    WebServiceStandIn::Script busy;
    busy.path = path;
    busy.status = 429;
    busy.retryAfter = retryAfter;
    busy.retryAfterAsDate = asDate;
    busy.forMs = stormMs; // the body is Dropbox's too_many_requests
    m_standIn.script(busy);
    SocialNetwork* n = network("dropboxOAuth");
    n->setParameter("retryBudgetSeconds", QString::number(budgetSeconds));
    n->setParameter("timeoutSeconds", "30"); // a loaded machine may take a while for one of many requests
    const int before = m_standIn.arrivals(path).size();
    BrowseRecorder recorder;
    QCOMPARE(n->browseDir(Placeholder, "/", true, 0, nullptr, &recorder), SocialCode::Ok);
    QTRY_COMPARE_WITH_TIMEOUT(recorder.log.answers(), 1, stormMs + 10000);
    // Put back ahead of the checks, so that a failing row does not hand its budget and long
    // timeout to the tests after it.
    n->setParameter("retryBudgetSeconds", "");
    n->setParameter("timeoutSeconds", "3");
    QCOMPARE(recorder.log.code, code);
    const QList<qint64> arrivals = m_standIn.arrivals(path).mid(before);
    QVERIFY2(arrivals.size() >= minRequests && arrivals.size() <= maxRequests,
             qPrintable(QString::number(arrivals.size())));
    // The row that gives up after a single request has no gap to measure.
    if (arrivals.size() >= 2)
        QVERIFY2(arrivals[1] - arrivals[0] >= minGapMs, qPrintable(QString::number(arrivals[1] - arrivals[0])));
    m_standIn.clearScripts(); // a storm the budget cut short goes
}

void TestSocialWeb::lostFinishAnswerIsNotUploadedAgain()
{
    SocialNetwork* n = network("dropboxOAuth");
    // Lowers the limit for sessions to 64 KiB so that this small file goes through one. Its 614405
    // bytes make two parts of 262144 and a rest of 90117.
    n->setParameter("sessionFromKiB", "64");
    const QByteArray data = patterned(600 * 1024 + 5, 21);
    const QString finish = "/content.dropboxapi.com/2/files/upload_session/finish";
    WebServiceStandIn::Script lost;
    lost.path = finish;
    lost.dropAnswer = true; // committed, but the answer never comes
    m_standIn.script(lost);
    const qint64 before = m_standIn.sessionBytes();
    const int finishes = m_standIn.requests(finish);
    UploadRecorder upload;
    const int code = runUpload([&](UploadRecorder* r) {
        return n->upload(Placeholder, "Lost", writeFile("lost.bin", data), "lost.bin", "lost.bin", "", "", {}, {},
                         nullptr, r);
    }, upload);
    // Restored as soon as the upload is over, since the other Dropbox tests expect small files to
    // go in one request.
    n->setParameter("sessionFromKiB", "");
    QCOMPARE(code, 0);
    QCOMPARE(m_standIn.file("/Lost/lost.bin"), data);
    QCOMPARE(m_standIn.filesNamed("lost.bin"), 1);
    // No byte went twice: the service was asked what it holds instead.
    QCOMPARE(m_standIn.sessionBytes() - before, qint64(data.size()));
    QVERIFY(m_standIn.requests(finish) > finishes);
    QVERIFY(m_standIn.requests("/api.dropboxapi.com/2/files/get_metadata") > 0);
}

void TestSocialWeb::youtubeLimits_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QStringList>("keywords");
    QTest::addColumn<QString>("storedTitle");
    QTest::addColumn<int>("descriptionBytes");
    QTest::addColumn<int>("tagCount");
    // One character over the limit. This letter takes two bytes in UTF-8, so the 100 that remain
    // are 200 bytes long, and a limit counted in bytes would have kept only 50.
    const QString e101 = QString(101, QChar(0xE9));
    QTest::newRow("100 characters, not bytes") << e101 << "x" << QStringList{} << QString(100, QChar(0xE9)) << 1 << 0;
    // Without its brackets the title is empty, and the name of limits.mp4 without its ending takes
    // its place.
    QTest::newRow("only angle brackets: the file's name") << "<<>>" << "" << QStringList{} << "limits" << 0 << 0;
    // 3000 letters of two bytes are 6000 bytes, so 2500 of them should remain. This limit counts
    // bytes, unlike the one for titles.
    QTest::newRow("5000 bytes of description") << "Long" << QString(3000, QChar(0xE9)) << QStringList{} << "Long"
                                               << 5000 << 0;
    // Each tag has 13 characters and contains blanks, hence the quotes. 31 tags cost 31 * 15 + 30
    // commas = 495, and a 32nd would bring the sum to 511, past 500.
    QStringList many;
    for (int i = 0; i < 60; ++i)
        many << QString("tag number %1").arg(i, 2, 10, QChar('0'));
    // Each costs 13 + 2 quotes, and a comma after the first: 31 fit in 500.
    QTest::newRow("tags within 500 characters") << "Tags" << "" << QStringList{many.join(",")} << "Tags" << 0 << 31;
}

void TestSocialWeb::youtubeLimits()
{
    QFETCH(QString, title);
    QFETCH(QString, description);
    QFETCH(QStringList, keywords);
    QFETCH(QString, storedTitle);
    QFETCH(int, descriptionBytes);
    QFETCH(int, tagCount);
    const QString local = writeFile("limits.mp4", patterned(50000, 3));
    UploadRecorder upload;
    QCOMPARE(runUpload([&](UploadRecorder* r) {
                 return network("youtube")->uploadVideoWithAccount(Placeholder, "", local, title, "Ada", description,
                                                                  keywords, {}, nullptr, r);
             }, upload),
             0);
    const QVariantMap details = m_standIn.uploadDetails("/YouTube/" + storedTitle);
    QCOMPARE(details.value("title").toString(), storedTitle);
    QCOMPARE(details.value("description").toString().toUtf8().size(), descriptionBytes);
    QCOMPARE(details.value("tags").toStringList().size(), tagCount);
}

// The YouTube video is stored under its title "clip", without the ending of the local file, so the
// type has to be worked out from that file and not from the remote name.
void TestSocialWeb::mediaTypes_data()
{
    QTest::addColumn<QByteArray>("service");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("type");
    QTest::newRow("Drive, a picture") << QByteArray("googledrive") << "board.png" << "/Types/board.png" << "image/png";
    QTest::newRow("Drive, a video") << QByteArray("googledrive") << "lesson.mp4" << "/Types/lesson.mp4" << "video/mp4";
    QTest::newRow("YouTube, a video") << QByteArray("youtube") << "clip.mp4" << "/YouTube/clip" << "video/mp4";
}

void TestSocialWeb::mediaTypes()
{
    QFETCH(QByteArray, service);
    QFETCH(QString, name);
    QFETCH(QString, stored);
    QFETCH(QString, type);
    // For the picture the first 8 bytes are overwritten with the PNG signature, so that name and
    // content agree on the type. The size stays at 20000.
    QByteArray data = patterned(20000, 8);
    if (name.endsWith(".png"))
        data.replace(0, 8, QByteArray("\x89PNG\r\n\x1a\n", 8));
    const QString local = writeFile(name, data);
    UploadRecorder upload;
    QCOMPARE(runUpload([&](UploadRecorder* r) {
                 if (service == "youtube")
                     return network("youtube")->uploadVideoWithAccount(Placeholder, "", local, "clip", "", "", {}, {},
                                                                      nullptr, r);
                 return network(service.constData())->upload(Placeholder, "Types", local, name, name, "", "", {}, {},
                                                             nullptr, r);
             }, upload),
             0);
    const QVariantMap details = m_standIn.uploadDetails(stored);
    QCOMPARE(details.value("uploadContentType").toString(), type);
    // Drive is told the type twice: once for the bytes being sent and once in the file's metadata.
    if (service == "googledrive")
        QCOMPARE(details.value("mimeType").toString(), type);
}

// Each row changes one part of the origin, the port, the scheme or the host, and keeps the rest.
// The names in braces stand for ports that are known only once the servers are listening, so the
// test fills them in.
void TestSocialWeb::sessionAddressOnAnotherOrigin_data()
{
    QTest::addColumn<QString>("location");
    const QString rest = "/www.googleapis.com/upload/drive/v3/files?uploadType=resumable&upload_id=elsewhere";
    QTest::newRow("another port") << QString("https://127.0.0.1:{elsewhere}") + rest;
    QTest::newRow("plain http") << QString("http://127.0.0.1:{service}") + rest;
    QTest::newRow("another host") << QString("https://localhost:{service}") + rest;
}

void TestSocialWeb::sessionAddressOnAnotherOrigin()
{
    QFETCH(QString, location);
    // Where the upload's bytes would go: never anywhere but the service.
    QTcpServer elsewhere;
    // No port is given, so the system picks a free one.
    QVERIFY(elsewhere.listen(QHostAddress::LocalHost));
    WebServiceStandIn::Script open;
    open.path = "/www.googleapis.com/upload/drive/v3/files";
    // Only the request that opens the session is answered by the script. Its Location header is
    // where a resumable upload would send the file next.
    open.method = "POST";
    open.status = 200;
    open.body = " ";
    location.replace("{elsewhere}", QString::number(elsewhere.serverPort()));
    location.replace("{service}", QString::number(m_standIn.port()));
    open.headers = {{"Location", location.toUtf8()}};
    m_standIn.script(open);
    UploadRecorder upload;
    const QString local = writeFile("origin.bin", patterned(1000, 2));
    QCOMPARE(runUpload([&](UploadRecorder* r) {
                 return network("googledrive")->upload(Placeholder, "Origin", local, "origin.bin", "origin.bin", "", "",
                                                       {}, {}, nullptr, r);
             }, upload),
             SocialCode::ProtocolError);
    // Not even a connection may have been made. In the row with the other port this server is the
    // one the session address points to.
    QVERIFY(!elsewhere.hasPendingConnections());
}

void TestSocialWeb::httpDates_data()
{
    // Retry-After as a date: the form services send, and the two obsolete
    // ones a recipient still reads.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QDateTime>("at");
    const QDateTime at(QDate(1994, 11, 6), QTime(8, 49, 37), Qt::UTC);
    // The three readable forms name the same instant, so one expected value serves them all. The
    // second has to turn the year 94 into 1994, and the third pads the day with an extra blank.
    QTest::newRow("IMF-fixdate") << QByteArray("Sun, 06 Nov 1994 08:49:37 GMT") << at;
    QTest::newRow("RFC 850, two-digit year") << QByteArray("Sunday, 06-Nov-94 08:49:37 GMT") << at;
    QTest::newRow("asctime") << QByteArray("Sun Nov  6 08:49:37 1994") << at;
    // HTTP dates are always given in GMT, so a numeric offset is refused even when it means the
    // same time.
    QTest::newRow("a numeric zone") << QByteArray("Sun, 06 Nov 1994 08:49:37 +0000") << QDateTime();
    // The text has the right form, but February has no 31st day. It must not be carried over into
    // March.
    QTest::newRow("no such day") << QByteArray("Thu, 31 Feb 1994 08:49:37 GMT") << QDateTime();
    QTest::newRow("no date") << QByteArray("soon") << QDateTime();
}

void TestSocialWeb::httpDates()
{
    QFETCH(QByteArray, text);
    QFETCH(QDateTime, at);
    const QDateTime parsed = WebClient::httpDate(text);
    // An unreadable text has to give an invalid QDateTime, which is what the rows with an empty
    // value expect. The instants are compared only where there is one.
    QCOMPARE(parsed.isValid(), at.isValid());
    if (at.isValid())
        QCOMPARE(parsed, at);
}

QTEST_MAIN(TestSocialWeb)
#include "tst_social_web.moc"
