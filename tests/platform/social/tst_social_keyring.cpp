// Accounts in the desktop keyring: gnome-keyring on a private session bus
// that the test starts (skipped with a message where it cannot). Passwords
// and tokens come back in a new store; no file ever holds one; a keyring
// that answers too late is let go without harm; without a keyring nothing
// secret is written and the caller is told.

#include "Prerequisite.h"
#include "RC4SimpleSNAccountFileStore.h"
#include "SecretStore.h"
#include "SocialCodes.h"
#include "SocialNetwork.h"
#include "SocialNetworkManager.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QTest>

#include <csignal>
#include <sys/prctl.h>

class TestSocialKeyring : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void accountsSurviveARestart();
    void noFileHoldsASecret();
    void lateAnswerIsLetGo();
    void withoutKeyringNothingSecretIsKept();

private:
    QString storePath() const { return m_dir.filePath("Kiru/KiruVision4SNAccount.dat"); }

    QTemporaryDir m_dir;
    QProcess m_bus;
    QProcess m_keyring;
    bool m_ready = false;
};

static const QString FtpPassword = QStringLiteral("p@ss:w\u00f6rd \"x\"");
static const QString VideoPassword = QStringLiteral("V1deo-Secret!");
static const QString Token = QStringLiteral("{\"access_token\":\"tok-123456\",\"account\":\"Ada\"}");

void TestSocialKeyring::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QString daemon = QStandardPaths::findExecutable("gnome-keyring-daemon");
    const QString bus = QStandardPaths::findExecutable("dbus-daemon");
    if (daemon.isEmpty() || bus.isEmpty())
        SUITE_SKIP_MISSING("gnome-keyring-daemon or dbus-daemon is not installed (scripts/deps.sh)");

    // A bus that starts no service itself: the session configuration would
    // start a second, locked keyring daemon for a client that asks before
    // ours has taken its name, and the two would race for it.
    const QString busConfig = m_dir.filePath("bus.conf");
    QFile config(busConfig);
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write(R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=/tmp</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)");
    config.close();
    // Both daemons end with the test, also when it crashes.
    for (QProcess* p : {&m_bus, &m_keyring})
        p->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    m_bus.start(bus, {"--config-file=" + busConfig, "--nofork", "--print-address=1"});
    if (!m_bus.waitForStarted(5000) || !m_bus.waitForReadyRead(5000))
        SUITE_SKIP_MISSING("A private session bus could not be started");
    const QByteArray address = m_bus.readLine().trimmed();
    qputenv("DBUS_SESSION_BUS_ADDRESS", address);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DBUS_SESSION_BUS_ADDRESS", QString::fromLatin1(address));
    m_keyring.setProcessEnvironment(env);
    m_keyring.setProcessChannelMode(QProcess::MergedChannels);
    m_keyring.start(daemon, {"--foreground", "--unlock", "--components=secrets"});
    if (!m_keyring.waitForStarted(5000))
        SUITE_SKIP_MISSING("gnome-keyring-daemon could not be started");
    m_keyring.write("test-keyring-password");
    m_keyring.closeWriteChannel();
    // Ready once it answers on the bus.
    QElapsedTimer waited;
    waited.start();
    bool answers = false;
    while (!answers && waited.elapsed() < 10000) {
        KeychainSecretStore probe;
        answers = probe.isAvailable();
        if (!answers)
            QTest::qWait(200);
    }
    if (!answers)
        SUITE_SKIP_MISSING("gnome-keyring-daemon did not come up on the private bus");
    if (!SecretStore::instance()->isAvailable())
        SUITE_SKIP_MISSING("The keyring does not answer on the private bus");
    m_ready = true;
}

void TestSocialKeyring::cleanupTestCase()
{
    for (QProcess* p : {&m_keyring, &m_bus}) {
        if (p->state() != QProcess::NotRunning) {
            p->terminate();
            if (!p->waitForFinished(3000))
                p->kill();
            p->waitForFinished(3000);
        }
    }
}

void TestSocialKeyring::accountsSurviveARestart()
{
    auto* store = new RC4SimpleSNAccountFileStore(storePath(), "ignored key");
    QVERIFY(store->secretsAvailable());
    auto* manager = SocialNetworkManager::getSocialNetworkManager();
    manager->setAccountStore(store);
    store->release();
    QCOMPARE(manager->getSocialNetwork("ftp")->addAccount({"ftp.school.example", "teacher", FtpPassword}),
             SocialCode::Ok);
    QCOMPARE(manager->getSocialNetwork("youtube")->addAccount({"", "ada@school.example", VideoPassword}),
             SocialCode::Ok);
    QCOMPARE(store->saveToken("Googledrive", Token), SocialCode::Ok);

    // A new store on the same file: what a restarted program sees.
    auto* again = new RC4SimpleSNAccountFileStore(storePath(), QByteArray());
    QCOMPARE(again->account("Ftp"), SocialNetworkAccount("ftp.school.example", "teacher", FtpPassword));
    QCOMPARE(again->account("YouTube").password, VideoPassword);
    QCOMPARE(again->token("Googledrive"), Token);
    manager->setAccountStore(again);
    again->release();
    QCOMPARE(manager->getSocialNetwork("ftp")->getAccount().password, FtpPassword);

    manager->getSocialNetwork("youtube")->removeAccount({"", "ada@school.example", ""}, true);
    auto* third = new RC4SimpleSNAccountFileStore(storePath(), QByteArray());
    QCOMPARE(third->account("YouTube"), SocialNetworkAccount());
    third->release();
    manager->release();
}

void TestSocialKeyring::noFileHoldsASecret()
{
    if (!m_ready)
        SUITE_SKIP_MISSING("no keyring");
    const QFileInfo file(storePath());
    QVERIFY(file.exists());
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup
        | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    QCOMPARE(file.permissions() & others, QFileDevice::Permissions());
    QCOMPARE(QFileInfo(file.absolutePath()).permissions() & others, QFileDevice::Permissions());
    // Every file the test's home holds, the keyring's own files aside (they
    // are the keyring's business, enciphered with its password).
    const QStringList roots{m_dir.path(), QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation),
                            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)};
    for (const QString& root : roots) {
        QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (path.contains("/keyrings/"))
                continue;
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly))
                continue;
            const QByteArray data = f.readAll();
            for (const QString& secret : {FtpPassword, VideoPassword, QString("tok-123456")})
                QVERIFY2(!data.contains(secret.toUtf8()), qPrintable(path));
        }
    }
}

void TestSocialKeyring::lateAnswerIsLetGo()
{
    if (!m_ready)
        SUITE_SKIP_MISSING("no keyring");
    KeychainSecretStore store;
    QVERIFY(store.isAvailable());
    // A stopped daemon answers once it runs again, long after the wait.
    const auto daemon = pid_t(m_keyring.processId());
    QCOMPARE(::kill(daemon, SIGSTOP), 0);
    auto resume = qScopeGuard([daemon] { ::kill(daemon, SIGCONT); });
    QCOMPARE(store.write("late", "late value"), SecretStore::Result::NoKeyring);
    resume.dismiss();
    QCOMPARE(::kill(daemon, SIGCONT), 0);
    // The late write lands and its answer reaches a job that is still there.
    QString value;
    QTRY_VERIFY_WITH_TIMEOUT(store.read("late", &value) == SecretStore::Result::Ok && value == "late value", 10000);
    QTest::qWait(100);
    QCOMPARE(store.remove("late"), SecretStore::Result::Ok);
}

void TestSocialKeyring::withoutKeyringNothingSecretIsKept()
{
    NullSecretStore none;
    SecretStore::setInstance(&none);
    const QString path = m_dir.filePath("nokeyring/KiruVision4SNAccount.dat");
    auto* store = new RC4SimpleSNAccountFileStore(path, QByteArray());
    QVERIFY(!store->secretsAvailable());
    QCOMPARE(store->saveAccount("Ftp", {"ftp.school.example", "teacher", FtpPassword}), SocialCode::NoKeyring);
    QCOMPARE(store->saveToken("DropboxOAuth", Token), SocialCode::NoKeyring);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();
    QVERIFY(data.contains("teacher"));
    QVERIFY(!data.contains(FtpPassword.toUtf8()));
    QCOMPARE(store->account("Ftp").password, QString());
    store->release();
    SecretStore::setInstance(nullptr);
}

QTEST_MAIN(TestSocialKeyring)
#include "tst_social_keyring.moc"
