// The freshet program: a quiet start-up check runs at most once a calendar
// day, ends by itself when there is nothing new, writes its marker, and
// starts from an emptied working folder and a tidied install tree.
#include "UpdateSiteStandIn.h"
#include "UpdaterFixture.h"
#include "WorkFolder.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

class TestUpdaterProgram : public QObject
{
    Q_OBJECT

private slots:
    void quietCheckOncePerDay()
    {
        UpdaterFixture f;
        QVERIFY(f.makeTree());
        UpdateSiteStandIn site;
        QVERIFY(site.listen());
        UpdateSigning::Site offer;
        offer.version = f.installed; // nothing new
        offer.installerUrl = site.baseUrl() + "VelorZadoz/suite/none.zip";
        QVERIFY(UpdateSigning::writeSite(f.path("site"), offer, f.key.privateKey));
        site.setFolder(f.path("site"));
        const QString ini = f.path("updater.ini");
        QFile file(ini);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Updater]\ndownloadBase=" + site.baseUrl().toUtf8() + "\ntrustedKey=" + f.key.publicKey.toBase64()
                   + "\nsuiteRoot=" + f.root().toUtf8() + "\n");
        file.close();

        // What an earlier, killed run left behind.
        const QString work = WorkFolder::workFolder();
        QVERIFY(QDir().mkpath(work + "a/b"));
        QFile leftover(work + "a/b/partial.zip");
        QVERIFY(leftover.open(QIODevice::WriteOnly));
        leftover.close();
        QVERIFY(QDir().mkpath(f.root() + "/.staging-killed/bin"));
        const QString marker = WorkFolder::markerFile();
        QFile::remove(marker);

        auto runQuiet = [&](const QStringList& arguments) {
            QProcess freshet;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert("KIRU_UPDATER_CONFIG", ini);
            freshet.setProcessEnvironment(env);
            freshet.start(QStringLiteral(FRESHET_PATH), arguments);
            if (!freshet.waitForStarted())
                return -1;
            // The site answers from this process: keep its events going.
            QElapsedTimer clock;
            clock.start();
            while (freshet.state() != QProcess::NotRunning && clock.elapsed() < 20000)
                QTest::qWait(20);
            if (freshet.state() != QProcess::NotRunning) {
                freshet.kill();
                freshet.waitForFinished();
                return -3;
            }
            return freshet.exitStatus() == QProcess::NormalExit ? freshet.exitCode() : -2;
        };

        QCOMPARE(runQuiet({"KiruVision", "anything"}), 0);
        QVERIFY(site.requests().contains("/VelorZadoz/check4Update/update.cfg"));
        QVERIFY(QFile::exists(marker));
        QVERIFY(!QFile::exists(work + "a"));
        QVERIFY(f.leftovers().isEmpty());
        QCOMPARE(SuiteInstall(f.root()).currentVersion(), f.installed);

        // Later the same day: ends at once, asks nothing, leaves the marker.
        const QDateTime stamp = QFileInfo(marker).lastModified();
        const qsizetype asked = site.requests().size();
        QCOMPARE(runQuiet({"KiruVision", "inStealth"}), 0);
        QCOMPARE(site.requests().size(), asked);
        QCOMPARE(QFileInfo(marker).lastModified(), stamp);
    }
};

QTEST_GUILESS_MAIN(TestUpdaterProgram)
#include "tst_updater_program.moc"
