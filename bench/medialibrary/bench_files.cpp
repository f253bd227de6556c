// Figures of the media library's file layer, each beside its anchor:
//  - create-to-report latency of the folder monitor (goal: within 1.5 s), in
//    an empty folder and in a folder of 10,000 files, and one listing of that
//    folder by the file manager against a bare QDirIterator pass;
//  - CPU the monitor costs while it watches 300 files for 10 s (goal < 1 % of
//    a core);
//  - copy of a 5,000-file tree through the copy dialog against `cp -r` (goal
//    <= 1.3x), with the worst lateness of a 10 ms GUI timer meanwhile;
//  - search of 100,000 files against `find -iname` (goal <= 1.5x).
// Runs offscreen in a scratch folder; prints its figures, asserts nothing.
#include "MEFileManager.h"
#include "MEFileMonitor.h"
#include "MoveFolderDialog.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <sys/resource.h>

namespace {
// Writes `count` files of 16 bytes each and creates missing parent folders: stem "photo" with
// 10000 gives photo0.jpg to photo9999.jpg. Each file closes at the end of its turn, so open
// descriptors don't pile up.
void makeFiles(const QString& folder, int count, const QString& stem)
{
    QDir().mkpath(folder);
    for (int i = 0; i < count; ++i) {
        QFile file(QStringLiteral("%1/%2%3.jpg").arg(folder, stem).arg(i));
        file.open(QIODevice::WriteOnly);
        file.write("0123456789abcdef");
    }
}

// User plus system time of the whole process, in seconds. Work done on other threads counts too,
// which a reading of the GUI thread alone would leave out.
double cpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Serves events until `done` holds or the time is up. A round with nothing pending returns at
// once, so the wait itself uses processor time. With a condition that never holds it serves as a
// pause that keeps events flowing.
bool waitFor(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}

// Wall time in milliseconds from launch to exit, the program's own start included. There is no
// time limit, and the output goes to the null device, so it needs no reader here.
double runTool(const QString& program, const QStringList& arguments)
{
    QElapsedTimer clock;
    clock.start();
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(program, arguments);
    process.waitForFinished(-1);
    return clock.nsecsElapsed() / 1e6;
}

// Milliseconds from creating a file in `folder` to the monitor's report, the
// median of `rounds`.
double latency(MEFileMonitor& monitor, const QString& folder, int rounds)
{
    QList<double> samples;
    for (int i = 0; i < rounds; ++i) {
        // The spy exists before the file does, so even a very quick report is caught, and each
        // round begins with an empty one.
        QSignalSpy spy(&monitor, &MEFileMonitor::changeReported);
        QElapsedTimer clock;
        clock.start();
        QFile file(QStringLiteral("%1/latency%2.jpg").arg(folder).arg(i));
        file.open(QIODevice::WriteOnly);
        file.close();
        // One round without a report within 5 s gives up the whole figure, which is then printed
        // as -1.0 ms.
        if (!waitFor([&] { return !spy.isEmpty(); }, 5000))
            return -1;
        samples.append(clock.nsecsElapsed() / 1e6);
    }
    std::sort(samples.begin(), samples.end());
    // With 9 rounds this is index 4, the fifth smallest, so a few slow rounds don't move it.
    return samples.at(samples.size() / 2);
}

void monitorFigures(const QString& scratch)
{
    constexpr auto filter = QDir::Dirs | QDir::Files | QDir::NoSymLinks | QDir::NoDotAndDotDot;
    const QString empty = scratch + QStringLiteral("/empty");
    const QString big = scratch + QStringLiteral("/big");
    QDir().mkpath(empty);
    makeFiles(big, 10000, QStringLiteral("photo"));

    MEFileMonitor monitor(nullptr);
    monitor.start();
    monitor.monitorFolder(empty, filter);
    monitor.monitorFolder(big, filter);
    // A pause of 200 ms with events served, which gives the monitor time to take up both folders
    // before the first latency is timed.
    waitFor([] { return false; }, 200);
    std::printf("monitor: create-to-report, empty folder        %8.1f ms (goal <= 1500)\n", latency(monitor, empty, 9));
    std::printf("monitor: create-to-report, 10,000-file folder  %8.1f ms (goal <= 1500)\n", latency(monitor, big, 9));
    // Stopped before the listing, so that watching the folder takes no part in its time. The 9
    // files made by latency() stay behind, so the big folder now holds 10,009.
    monitor.stop();

    MEFileManager* manager = MEFileManager::acquireInst();
    // Connected before the browse starts, as is the counter below; a signal sent earlier would be
    // lost and the wait would run its full 60 s.
    QSignalSpy complete(manager, &MEFileManager::browsingComplete);
    qint64 listed = 0;
    QObject::connect(manager, &MEFileManager::reachFiles, qApp, [&](const QStringList& paths) { listed += paths.size(); });
    QElapsedTimer clock;
    clock.start();
    manager->startBrowseFolder(big, false);
    waitFor([&] { return !complete.isEmpty(); }, 60000);
    const double managerMs = clock.nsecsElapsed() / 1e6;
    manager->stopBrowseFolder();
    clock.restart();
    int bare = 0;
    for (QDirIterator it(big, QDir::Files | QDir::NoSymLinks | QDir::NoDotAndDotDot); it.hasNext(); it.next())
        ++bare;
    const double bareMs = clock.nsecsElapsed() / 1e6;
    std::printf("listing 10,000 files: manager %.1f ms (%lld delivered), QDirIterator %.1f ms, ratio %.2f\n",
                managerMs, listed, bareMs, managerMs / qMax(0.001, bareMs));
}

void idleFigures(const QString& scratch)
{
    const QString folder = scratch + QStringLiteral("/idle");
    makeFiles(folder, 300, QStringLiteral("watched"));
    MEFileMonitor monitor(nullptr);
    monitor.start();
    monitor.monitorFolder(folder, QDir::Dirs | QDir::Files | QDir::NoSymLinks | QDir::NoDotAndDotDot);
    // Each file is registered on its own, on top of its folder, so the figure covers 300 file
    // watches and one folder watch.
    for (QDirIterator it(folder, QDir::Files); it.hasNext();)
        monitor.monitorFile(it.next());
    // Half a second for the registrations to settle, so that their cost falls before the first CPU
    // reading.
    waitFor([] { return false; }, 500);
    const double before = cpuSeconds();
    QElapsedTimer clock;
    clock.start();
    // A real event loop sleeps between events. waitFor would spin for the 10 s and its own CPU
    // time would be counted as the monitor's.
    QEventLoop loop;
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    // CPU seconds over elapsed seconds, as a percentage of one core: 0.05 s of CPU in 10 s gives
    // 0.5.
    const double share = (cpuSeconds() - before) / (clock.nsecsElapsed() / 1e9) * 100.0;
    std::printf("monitor idle, 300 watched files over 10 s: %.3f %% of a core (goal < 1 %%), %d polled\n", share,
                monitor.polledPathCount());
    monitor.stop();
}

void copyFigures(const QString& scratch)
{
    const QString tree = scratch + QStringLiteral("/tree");
    // 50 folders of 100 files make the 5,000; cp and the dialog copy the same tree to separate
    // targets.
    for (int folder = 0; folder < 50; ++folder)
        makeFiles(QStringLiteral("%1/f%2").arg(tree).arg(folder), 100, QStringLiteral("file"));
    const double cpMs = runTool(QStringLiteral("cp"), {QStringLiteral("-r"), tree, scratch + QStringLiteral("/bycp")});

    MoveFolderDialog dialog;
    QElapsedTimer beat;
    qint64 worstLateMs = 0;
    QTimer ticker;
    ticker.setInterval(10);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        // The first tick only starts the clock. After that the lateness is the gap beyond the 10
        // ms interval: ticks 35 ms apart count as 25 ms late.
        if (beat.isValid())
            worstLateMs = qMax(worstLateMs, beat.elapsed() - 10);
        beat.restart();
    });
    // Measured from the moment the work begins, after the dialog's 500 ms wait.
    QElapsedTimer clock;
    // Armed before start(), whose events must fire it: the clock is read right after start()
    // returns, so this figure relies on start() staying in the call until the copy is over. The
    // ticker begins at the same moment, which keeps the stall figure to the same stretch of work.
    QTimer::singleShot(MoveFolderDialog::StartDelayMs, [&] {
        clock.start();
        ticker.start();
    });
    dialog.start({{tree, scratch + QStringLiteral("/bydialog")}}, true);
    const double dialogMs = clock.nsecsElapsed() / 1e6;
    ticker.stop();
    std::printf("copy of 5,000 files: dialog %.1f ms, cp -r %.1f ms, ratio %.2f (goal <= 1.3); worst GUI stall %lld ms\n",
                dialogMs, cpMs, dialogMs / qMax(0.001, cpMs), worstLateMs);
}

void searchFigures(const QString& scratch)
{
    const QString tree = scratch + QStringLiteral("/search");
    // Every tenth folder gets the "Lesson" stem, so 10 of the 100 folders, 10,000 files, have
    // names that match. The capital letter makes the match depend on ignoring case.
    for (int folder = 0; folder < 100; ++folder)
        makeFiles(QStringLiteral("%1/d%2").arg(tree).arg(folder), 1000, folder % 10 ? QStringLiteral("pic") : QStringLiteral("Lesson"));
    runTool(QStringLiteral("find"), {tree, QStringLiteral("-iname"), QStringLiteral("*lesson*")}); // warm the cache
    const double findMs = runTool(QStringLiteral("find"), {tree, QStringLiteral("-iname"), QStringLiteral("*lesson*")});

    // The searcher runs after both find passes, so it too meets a tree that has already been read.
    MEFileManager* manager = MEFileManager::acquireInst();
    QSignalSpy complete(manager, &MEFileManager::searchComplete);
    qint64 matches = 0;
    QObject::connect(manager, &MEFileManager::matchFiles, qApp, [&](const QStringList& paths) { matches += paths.size(); });
    QElapsedTimer clock;
    clock.start();
    manager->startFileSearch(tree, QStringLiteral("lesson"));
    waitFor([&] { return !complete.isEmpty(); }, 120000);
    const double searchMs = clock.nsecsElapsed() / 1e6;
    std::printf("search of 100,000 files: searcher %.1f ms (%lld matches), find -iname %.1f ms, ratio %.2f (goal <= 1.5)\n",
                searchMs, matches, findMs, searchMs / qMax(0.001, findMs));
}
}

int main(int argc, char** argv)
{
    // Declared before the application, so it is destroyed after it and the folders outlast
    // whatever the application still writes while closing.
    QTemporaryDir scratch;
    for (const char* var : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "TMPDIR"})
    {
        const QString folder = scratch.path() + QLatin1Char('/') + QLatin1String(var);
        QDir().mkpath(folder);
        qputenv(var, folder.toUtf8());
    }
    // Must come before QApplication, whose constructor chooses the platform plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString work = scratch.path() + QStringLiteral("/work");
    // Each set of figures builds its own subfolders under `work`, so files left by one don't
    // change the counts of the next. makeFiles and mkpath create `work` itself on first use.
    monitorFigures(work);
    idleFigures(work);
    copyFigures(work);
    searchFigures(work);
    return 0;
}
