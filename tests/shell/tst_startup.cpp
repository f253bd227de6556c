/*
 * Checks what surrounds a program start: old logs removed by name and age, heavy libraries kept
 * out of the load, and one running instance at a time. Housekeeping is called directly on a
 * scratch folder with the current time passed in, while the other tests look at the built program
 * from outside, through ldd or as child processes. The instance test empties the suite's log
 * folder and then counts files in it, so nothing else may write such logs meanwhile.
 */
#include "LogHousekeeping.h"
#include "SuitePaths.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void housekeeping_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("ageDays");
        QTest::addColumn<bool>("kept");
        QTest::newRow("fresh") << QStringLiteral("Corvik2-260101-001.log") << 1 << true;
        // The limit is inclusive: 30 days stays, 31 goes. Age comes from the modification time,
        // not from the name, whose digits read as a date would be 182 days back.
        QTest::newRow("exactly 30 days") << QStringLiteral("Corvik2-251201-001.log") << 30 << true;
        QTest::newRow("31 days") << QStringLiteral("Corvik2-251130-001.log") << 31 << false;
        // The marker may stand anywhere in the name and the extension does not matter, but its
        // case does, as the last row shows.
        QTest::newRow("marker inside the name") << QStringLiteral("old-Corvik2-x.txt") << 45 << false;
        QTest::newRow("other program") << QStringLiteral("Miniband-251101-001.log") << 40 << true;
        QTest::newRow("case differs") << QStringLiteral("corvik2-251101-001.log") << 40 << true;
    }
    void housekeeping()
    {
        QFETCH(QString, name);
        QFETCH(int, ageDays);
        QFETCH(bool, kept);
        QTemporaryDir dir;
        // A fixed time makes the ages exact; with the real clock, the 30-day file would already be
        // slightly over the limit when checked.
        const QDateTime now(QDate(2026, 6, 1), QTime(12, 0));
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // setFileTime needs an open file, hence its place before close().
        file.setFileTime(now.addDays(-ageDays), QFileDevice::FileModificationTime);
        file.close();
        QVERIFY(cleanLogFilesIn(dir.path(), QStringLiteral("Corvik2-"), now));
        QCOMPARE(QFile::exists(dir.filePath(name)), kept);
    }

    void housekeepingCreatesTheFolder()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("Kiru/Log/Velor_Zadoz"));
        QVERIFY(cleanLogFilesIn(folder, QStringLiteral("Corvik2-"), QDateTime::currentDateTime()));
        QVERIFY(QDir(folder).exists());
    }

    // The libraries the suite's modules bring in when first needed are not
    // loaded with the program (a direct call into one would bring its whole
    // tree back into every start).
    void heavyLibrariesStayOutOfTheStart_data()
    {
        QTest::addColumn<QString>("library");
        for (const char* name : {"libavformat", "libavcodec", "libswscale", "libtesseract", "libcurl", "libespeak-ng"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void heavyLibrariesStayOutOfTheStart()
    {
        QFETCH(QString, library);
        QProcess ldd;
        // ldd also lists indirect dependencies, so a library pulled in by another one is caught.
        // Those loaded at run time do not appear.
        ldd.start(QStringLiteral("ldd"), {QStringLiteral(CORVIK2_PATH)});
        QVERIFY(ldd.waitForFinished(30000));
        const QString loaded = QString::fromLocal8Bit(ldd.readAllStandardOutput());
        // Guards the check below, which an empty or failed listing would pass.
        QVERIFY2(loaded.contains(QLatin1String("libQt6Core")), qPrintable(loaded));
        QVERIFY2(!loaded.contains(library + QLatin1String(".so")), qPrintable(loaded));
    }

    void secondStartLeavesAtOnceAndCrashDoesNotBlock()
    {
        const QString logFolder = SuitePaths::logFolder();
        QDir(logFolder).removeRecursively();

        QProcess first;
        first.start(QStringLiteral(CORVIK2_PATH), {});
        QVERIFY(first.waitForStarted());
        // The first instance is up once its log file exists.
        QTRY_VERIFY_WITH_TIMEOUT(!QDir(logFolder).entryList({QStringLiteral("Corvik2-*.log")}).isEmpty(), 20000);

        QProcess second;
        second.start(QStringLiteral(CORVIK2_PATH), {});
        QVERIFY(second.waitForFinished(20000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        // Still one log: the second start must leave before it creates its own.
        QCOMPARE(QDir(logFolder).entryList({QStringLiteral("Corvik2-*.log")}).size(), 1);

        // A crash leaves the lock file behind; the next start still works.
        ::kill(static_cast<pid_t>(first.processId()), SIGKILL);
        // Waiting also reaps the killed process; until then its process id would still exist and
        // could look like a live lock owner.
        QVERIFY(first.waitForFinished(20000));

        QProcess third;
        third.start(QStringLiteral(CORVIK2_PATH), {});
        QVERIFY(third.waitForStarted());
        // The count goes from 1 to 2 once the third start has got past the stale lock and opened
        // its own log.
        QTRY_COMPARE_WITH_TIMEOUT(QDir(logFolder).entryList({QStringLiteral("Corvik2-*.log")}).size(), 2, 20000);
        third.terminate(); // orderly shutdown path
        QVERIFY(third.waitForFinished(20000));
        QCOMPARE(third.exitStatus(), QProcess::NormalExit);
        QCOMPARE(third.exitCode(), 0);

        // Both number groups have a fixed width, so name order follows number order and the last
        // entry is the third run's log.
        const QStringList logs = QDir(logFolder).entryList({QStringLiteral("Corvik2-*.log")}, QDir::Files, QDir::Name);
        static const QRegularExpression name(QStringLiteral("^Corvik2-\\d{6}-\\d{3}\\.log$"));
        for (const QString& log : logs)
            QVERIFY2(name.match(log).hasMatch(), qPrintable(log));
        // The name is appended without a separator, so logFolder() has to end with a slash.
        QFile last(logFolder + logs.constLast());
        QVERIFY(last.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(last.readAll());
        QVERIFY(text.contains(QStringLiteral("[VelorZadoz/visionWidget]")));
        QVERIFY(text.contains(QStringLiteral("stopped")));
    }
};

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
