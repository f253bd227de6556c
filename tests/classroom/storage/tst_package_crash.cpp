// Class packages under a killed process and on a full disk: a package at
// its destination is whole or absent, and the class database is as before
// or as after a restore, never in between.

#include "Prerequisite.h"
#include "StorageTestSupport.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <csignal>

using namespace StorageTest;

namespace {

constexpr int Rounds = 20;

QString databaseFile()
{
    return VisionDatabaseManager::databasePath();
}

// What a restore changes, read with the sqlite3 tool (which also rolls back
// a journal a killed process left).
QStringList content()
{
    return tool(QStringLiteral("sqlite3"),
                {databaseFile(),
                 QStringLiteral("SELECT 'S|' || studentId || '|' || firstName || '|' || isActive FROM Student;"
                                "SELECT 'C|' || subject || '|' || description FROM Class;"
                                "SELECT 'M|' || c.subject || '|' || s.studentId FROM ClassStudent cs JOIN Class c "
                                "ON c.cid = cs.cid JOIN Student s ON s.sid = cs.sid;")});
}

QStringList sorted(QStringList lines)
{
    lines.sort();
    return lines;
}

bool integral()
{
    return tool(QStringLiteral("sqlite3"), {databaseFile(), QStringLiteral("PRAGMA integrity_check")})
        == QStringList{QStringLiteral("ok")};
}

} // namespace

class TestPackageCrash : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // First: the restores below leave photo files that their rows no longer
    // name.
    void fullDestination();
    void killedExport();
    void killedRestore();

private:
    // Runs the worker to its end; answers its exit code and how long it took.
    int run(const QStringList& arguments, qint64* ms = nullptr);
    // Starts the worker and kills it after `delay` ms (or lets it finish).
    void runAndKill(const QStringList& arguments, int delay);
    void copyDatabase(const QString& from, const QString& to);

    QTemporaryDir m_dir;
};

int TestPackageCrash::run(const QStringList& arguments, qint64* ms)
{
    QElapsedTimer timer;
    timer.start();
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QStringLiteral(WORKER_PATH), arguments);
    process.waitForFinished(120000);
    if (ms)
        *ms = timer.elapsed();
    return process.exitCode();
}

void TestPackageCrash::runAndKill(const QStringList& arguments, int delay)
{
    QProcess process;
    process.start(QStringLiteral(WORKER_PATH), arguments);
    QVERIFY(process.waitForStarted());
    if (!process.waitForFinished(delay)) {
        ::kill(pid_t(process.processId()), SIGKILL);
        process.waitForFinished(30000);
    }
}

void TestPackageCrash::copyDatabase(const QString& from, const QString& to)
{
    QFile::remove(to);
    QFile::remove(to + QStringLiteral("-journal"));
    QVERIFY(QFile::copy(from, to));
    QFile::setPermissions(to, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

void TestPackageCrash::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QCOMPARE(run({QStringLiteral("seed"), m_dir.filePath(QStringLiteral("images")), QStringLiteral("120")}), 0);
    QVERIFY(integral());
}

void TestPackageCrash::killedExport()
{
    qint64 full = 0;
    const QString reference = m_dir.filePath(QStringLiteral("reference.zvq"));
    QCOMPARE(run({QStringLiteral("export"), reference}, &full), 0);
    QRandomGenerator random(7);
    for (int round = 0; round < Rounds; ++round) {
        const QString folder = m_dir.filePath(QStringLiteral("export-%1").arg(round));
        QDir().mkpath(folder);
        const QString target = folder + QStringLiteral("/classes.zvq");
        runAndKill({QStringLiteral("export"), target}, int(random.bounded(qMax<qint64>(full, 20))));
        // Nothing, or the whole package (unzip checks every CRC).
        const QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        QVERIFY2(left.isEmpty() || left == QStringList{QStringLiteral("classes.zvq")}, qPrintable(left.join(',')));
        if (!left.isEmpty()) {
            int code = -1;
            tool(QStringLiteral("unzip"), {QStringLiteral("-tq"), target}, &code);
            QCOMPARE(code, 0);
            QCOMPARE(QFileInfo(target).size(), QFileInfo(reference).size());
        }
        QVERIFY(integral());
    }
}

void TestPackageCrash::killedRestore()
{
    // The package holds the seeded state; the database then gets another
    // one (A). A full restore gives B; every killed restore gives A or B.
    const QString package = m_dir.filePath(QStringLiteral("restore.zvq"));
    QCOMPARE(run({QStringLiteral("export"), package}), 0);
    QCOMPARE(tool(QStringLiteral("sqlite3"),
                  {databaseFile(), QStringLiteral("DELETE FROM ClassStudent; UPDATE Student SET firstName = 'Changed' "
                                                  "WHERE sid % 3 = 0; DELETE FROM Student WHERE sid % 5 = 0; "
                                                  "UPDATE Class SET description = 'Changed';")}),
             QStringList());
    const QString stateA = m_dir.filePath(QStringLiteral("stateA.db"));
    copyDatabase(databaseFile(), stateA);
    const QStringList before = sorted(content());

    qint64 full = 0;
    QCOMPARE(run({QStringLiteral("restore"), package}, &full), 0);
    const QStringList after = sorted(content());
    QVERIFY(after != before);

    QRandomGenerator random(11);
    int between = 0;
    for (int round = 0; round < Rounds; ++round) {
        copyDatabase(stateA, databaseFile());
        runAndKill({QStringLiteral("restore"), package}, int(random.bounded(qMax<qint64>(full, 20))));
        QVERIFY(integral());
        const QStringList now = sorted(content());
        QVERIFY2(now == before || now == after, qPrintable(QStringLiteral("round %1").arg(round)));
        if (now == before)
            ++between;
    }
    qInfo("%d of %d killed restores left the database as before", between, Rounds);
}

void TestPackageCrash::fullDestination()
{
    const QString folder = m_dir.filePath(QStringLiteral("small"));
    QDir().mkpath(folder);
    QProcess probe;
    probe.start(QStringLiteral("unshare"), {QStringLiteral("-rm"), QStringLiteral("true")});
    if (Prerequisite::namespacesRefused() || !probe.waitForFinished(10000) || probe.exitCode() != 0)
        SUITE_SKIP_MISSING("user and mount namespaces are not available here (unshare -rm fails)");
    const QStringList lines = tool(
        QStringLiteral("unshare"),
        {QStringLiteral("-rm"), QStringLiteral("sh"), QStringLiteral("-c"),
         QStringLiteral("mount -t tmpfs -o size=256k tmpfs \"$1\" && exec \"$2\" export-full \"$1\""),
         QStringLiteral("sh"), folder, QStringLiteral(WORKER_PATH)});
    const QString noSpace = QString::number(int(Service::NoSpace));
    QCOMPARE(lines, (QStringList{QStringLiteral("single ") + noSpace, QStringLiteral("whole ") + noSpace,
                                 QStringLiteral("old kept"), QStringLiteral("files class.zvqs")}));
}

QTEST_GUILESS_MAIN(TestPackageCrash)
#include "tst_package_crash.moc"
