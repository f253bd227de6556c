/*
 * Checks the path of a log line from ModuleLog through the one shared LogSystem to whichever
 * logger is set. A memory logger collects the lines in most tests, while the thread test and the
 * file name test write real files through AutoSerialFileLogger. Because the log system is shared,
 * each test sets logger, level and running state anew and takes the logger away afterwards.
 */
#include "AutoSerialFileLogger.h"
#include "LogSystem.h"
#include "MemoryLogger.h"
#include "ModuleLog.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

namespace {
// A tag's name is the module name that appears in brackets in each line. Separate tags keep the
// tests' lines apart.
struct ThreadTag { static constexpr const char* name = "test/threads"; };
struct LevelTag { static constexpr const char* name = "test/levels"; };
}

class TestLog : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        LogSystem* log = LogSystem::getSysLogSystem();
        log->setLogger(&m_sink);
        log->setLogLevel(4);
        log->startLog();
        // Cleared last, so that each test counts only its own lines.
        m_sink.clear();
    }
    void cleanup()
    {
        LogSystem::getSysLogSystem()->stopLog();
        LogSystem::getSysLogSystem()->setLogger(nullptr);
    }

    void registrationIsStablePerName()
    {
        LogSystem* log = LogSystem::getSysLogSystem();
        const int a = log->registerLoggedModule(QStringLiteral("a/one"));
        const int b = log->registerLoggedModule(QStringLiteral("b/two"));
        QVERIFY(a >= 0 && b >= 0 && a != b);
        // Registering a known name again must return its first number, and an empty name is
        // refused with -1.
        QCOMPARE(log->registerLoggedModule(QStringLiteral("a/one")), a);
        QCOMPARE(log->registerLoggedModule(QString()), -1);
    }

    void levelThreshold()
    {
        ModuleLog<LevelTag>::log(3, "error %d", 3);
        ModuleLog<LevelTag>::log(4, "warning");
        // Higher numbers are less urgent: with the level at 4, lines of level 3 and 4 pass and 5
        // is dropped.
        ModuleLog<LevelTag>::log(5, "debug is filtered");
        const QStringList lines = m_sink.lines();
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines.at(0).contains(QStringLiteral("[test/levels]")));
        QVERIFY(lines.at(0).contains(QStringLiteral("error 3")));
    }

    void userTextIsAnArgumentNotAFormat()
    {
        const QByteArray hostile("%s%s%n%x");
        ModuleLog<LevelTag>::log(3, "name: %s", hostile.constData());
        // The text must come out unchanged. Read as a format, its %s and %n would make the
        // formatter use arguments that were not passed.
        QVERIFY(m_sink.lines().constLast().endsWith(QStringLiteral("name: %s%s%n%x")));
    }

    void nothingWrittenWhenStopped()
    {
        LogSystem::getSysLogSystem()->stopLog();
        // Level 1 is well within the threshold, so only the stopped log can explain the missing
        // line.
        ModuleLog<LevelTag>::log(1, "dropped");
        QVERIFY(m_sink.lines().isEmpty());
    }

    void eightThreadsLoseAndInterleaveNothing()
    {
        QTemporaryDir dir;
        AutoSerialFileLogger file(dir.path() + QStringLiteral("/T-YYMMDD-999.log"));
        LogSystem::getSysLogSystem()->setLogger(&file);
        constexpr int Threads = 8;
        constexpr int Lines = 2000;
        QList<QThread*> threads;
        for (int t = 0; t < Threads; ++t) {
            // The thread number is captured by value, because the loop variable has moved on by
            // the time the threads run.
            threads.append(QThread::create([t] {
                for (int i = 0; i < Lines; ++i)
                    ModuleLog<ThreadTag>::log(3, "thread %d line %d end", t, i);
            }));
        }
        // Started only after all were created, so that their writing overlaps as much as possible.
        for (QThread* thread : threads)
            thread->start();
        for (QThread* thread : threads) {
            thread->wait();
            delete thread;
        }
        QFile written(file.currentFileName());
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(written.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), Threads * Lines);
        // Anchored at the end only, since other text may precede the module name. Two lines run
        // together would fail to match or change the count.
        static const QRegularExpression shape(QStringLiteral("\\[test/threads\\] L3 thread (\\d) line (\\d+) end$"));
        QSet<QString> seen;
        for (const QString& line : lines) {
            const auto m = shape.match(line);
            QVERIFY2(m.hasMatch(), qPrintable(line));
            seen.insert(m.captured(1) + QLatin1Char('/') + m.captured(2));
        }
        // The line count alone would miss one line lost and another doubled; 16000 different
        // thread and line pairs rule that out.
        QCOMPARE(seen.size(), Threads * Lines);
    }

    void fileNameExpandsDateAndSerial()
    {
        QTemporaryDir dir;
        QDateTime now(QDate(2026, 3, 9), QTime(23, 59, 0));
        const QString pattern = dir.path() + QStringLiteral("/Corvik2-YYMMDD-999.log");
        {
            // The clock captures the variable by reference, so changing it later moves the time
            // for a logger that already exists.
            AutoSerialFileLogger first(pattern, [&] { return now; });
            first.write(QStringLiteral("one"));
            QCOMPARE(QFileInfo(first.currentFileName()).fileName(), QStringLiteral("Corvik2-260309-001.log"));
        }
        AutoSerialFileLogger second(pattern, [&] { return now; });
        second.write(QStringLiteral("two"));
        QCOMPARE(QFileInfo(second.currentFileName()).fileName(), QStringLiteral("Corvik2-260309-002.log"));
        // The date changes while the program runs: a new file starts.
        now = now.addSecs(120);
        second.write(QStringLiteral("three"));
        QCOMPARE(QFileInfo(second.currentFileName()).fileName(), QStringLiteral("Corvik2-260310-001.log"));
    }

private:
    MemoryLogger m_sink;
};

QTEST_GUILESS_MAIN(TestLog)
#include "tst_log.moc"
