// The sibling programs keep to one instance each, and
// Freshet's quiet start ends at once.
#include "SuitePaths.h"

#include <QFileInfo>
#include <QProcess>
#include <QTest>

class TestPrograms : public QObject
{
    Q_OBJECT

private slots:
    void singleInstance_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("lock");
        QTest::newRow("tunewell") << QStringLiteral(TUNEWELL_PATH) << QStringLiteral("Tunewell");
        QTest::newRow("miniband") << QStringLiteral(MINIBAND_PATH) << QStringLiteral("Miniband");
        // The lock name need not match the program's name, as in this row; a wrong one would make
        // the wait for the first instance time out.
        QTest::newRow("freshet") << QStringLiteral(FRESHET_PATH) << QStringLiteral("VelorUpdater");
    }
    void singleInstance()
    {
        QFETCH(QString, program);
        QFETCH(QString, lock);
        // QProcess kills a child still running when it is destroyed, so a check that fails early
        // leaves no instance behind.
        QProcess first;
        first.start(program, {QStringLiteral("KiruVision")});
        QVERIFY(first.waitForStarted());
        // The first instance is up once it holds its lock.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(SuitePaths::lockFilePath(lock)), 20000);
        QProcess second;
        second.start(program, {QStringLiteral("KiruVision")});
        const bool ended = second.waitForFinished(20000);
        // The hung process is killed before the check, because a failing QVERIFY2 returns from the
        // function at once.
        if (!ended)
            second.kill();
        QVERIFY2(ended, "a second instance keeps running");
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        // The second start must neither replace the first instance nor bring it down.
        QCOMPARE(first.state(), QProcess::Running);
        first.terminate();
        QVERIFY(first.waitForFinished(10000));
        QCOMPARE(first.exitCode(), 0);
    }

    void quietUpdateCheckEndsAtOnce()
    {
        QProcess freshet;
        freshet.start(QStringLiteral(FRESHET_PATH), {QStringLiteral("KiruVision"), QStringLiteral("inStealth")});
        // This also returns false if the program cannot be started, so no separate check for the
        // start is needed.
        QVERIFY(freshet.waitForFinished(10000));
        QCOMPARE(freshet.exitStatus(), QProcess::NormalExit);
        QCOMPARE(freshet.exitCode(), 0);
    }
};

QTEST_GUILESS_MAIN(TestPrograms)
#include "tst_programs.moc"
