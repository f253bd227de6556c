// A folder of 10,000 pictures listed into the Image page's grid: time until
// the first screen of cells is there and until the last cell is, against a
// bare QDirIterator listing of the same folder (goal <= 2x); then the time
// of one frame while scrolling down the whole grid with thumbnails arriving
// (goal under 16 ms). Offscreen, in a scratch folder; prints its figures.
// Argument: the number of pictures (default 10,000).
#include "MEFileManager.h"
#include "METhumbnailManager.h"
#include "METhumbnailView.h"
#include "PanelWidget.h"
#include "UQScrollArea.h"
#include "UQViewWidget.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <cstdio>
#include <ctime>

namespace {
// CPU time of the calling thread: set beside the wall time, it tells the
// GUI thread's own work from its waiting for the listing or for a core.
double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

class PaintWatch : public QObject
{
public:
    explicit PaintWatch(std::function<void()> onPaint)
        : m_onPaint(std::move(onPaint))
    {
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            m_onPaint();
        return false;
    }

private:
    std::function<void()> m_onPaint;
};
}

int main(int argc, char** argv)
{
    QTemporaryDir scratch;
    for (const char* var : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "TMPDIR"}) {
        const QString folder = scratch.path() + QLatin1Char('/') + QLatin1String(var);
        QDir().mkpath(folder);
        qputenv(var, folder.toUtf8());
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int Files = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 10000;

    const QString folder = scratch.path() + QStringLiteral("/pictures");
    QDir().mkpath(folder);
    QImage picture(160, 120, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "jpg");
    for (int i = 0; i < Files; ++i) {
        QFile file(QStringLiteral("%1/Capture_%2.jpg").arg(folder).arg(i, 5, 10, QLatin1Char('0')));
        file.open(QIODevice::WriteOnly);
        file.write(jpeg);
    }

    QElapsedTimer clock;
    clock.start();
    int listed = 0;
    for (QDirIterator it(folder, QDir::Files | QDir::NoSymLinks | QDir::NoDotAndDotDot); it.hasNext(); it.next())
        ++listed;
    const double bareMs = clock.nsecsElapsed() / 1e6;

    // The cache is made once per run, when the first cell is painted; made
    // here, its start-up (emptying its folder, loading its pictures) stays out.
    METhumbnailManager::acquireInst();
    PanelWidget panel(PanelWidget::ImagePanel);
    panel.resize(800, 600);
    panel.show();
    QCoreApplication::processEvents();
    UQViewWidget* grid = panel.thumbnailView()->viewWidget();
    const int screenful = qMax(1, grid->width() / 110) * (grid->height() / 100 + 1);
    MEFileManager* manager = MEFileManager::acquireInst();
    double firstScreenMs = -1;
    double firstBatchMs = -1;
    // Once: a queued call per batch would wake the GUI thread a thousand
    // times for the bench's own sake.
    QObject::connect(manager, &MEFileManager::reachFiles, qApp, [&] {
        if (firstBatchMs < 0)
            firstBatchMs = clock.nsecsElapsed() / 1e6;
    }, Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    qint64 worstLateMs = 0;
    QElapsedTimer beat;
    QTimer ticker;
    ticker.setInterval(10);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        if (beat.isValid())
            worstLateMs = qMax(worstLateMs, beat.elapsed() - 10);
        beat.restart();
    });
    ticker.start();
    clock.restart();
    const double cpuAtStart = threadCpuMs();
    manager->startBrowseFolder(folder, false);
    // The first screen is the first paint of the grid that holds a screenful of cells.
    PaintWatch watch([&] {
        if (firstScreenMs < 0 && grid->count() >= screenful)
            firstScreenMs = clock.nsecsElapsed() / 1e6;
    });
    grid->installEventFilter(&watch);
    // Blocks until an event comes, as the program's own loop does (the
    // ticker wakes it every 10 ms): a loop that spins takes a core from the
    // listing and the thumbnail threads.
    while (grid->count() < Files && clock.elapsed() < 120000)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    const double lastCellMs = clock.nsecsElapsed() / 1e6;
    const double guiCpuMs = threadCpuMs() - cpuAtStart;
    ticker.stop();
    std::printf("first batch in the GUI thread after %.1f ms; worst GUI stall while listing %lld ms; "
                "GUI thread CPU until the last cell %.1f ms\n", firstBatchMs, worstLateMs, guiCpuMs);
    std::printf("%d pictures: first screen (%d cells) %.1f ms, last cell %.1f ms; QDirIterator %.1f ms (%d); "
                "ratio %.1f (goal <= 2)\n", Files, screenful, firstScreenMs, lastCellMs, bareMs, listed,
                lastCellMs / qMax(0.001, bareMs));

    // The scroll range follows a listing at most every 50 ms: it is let
    // settle before the scroll.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 200)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    QScrollBar* bar = panel.thumbnailView()->scrollArea()->verticalBar();
    QList<double> frames;
    for (int value = 0; value <= bar->maximum(); value += 120) {
        bar->setValue(value);
        QCoreApplication::processEvents();
        QElapsedTimer frame;
        frame.start();
        grid->repaint();
        frames.append(frame.nsecsElapsed() / 1e6);
    }
    std::sort(frames.begin(), frames.end());
    const double median = frames.isEmpty() ? 0 : frames.at(frames.size() / 2);
    const double worst = frames.isEmpty() ? 0 : frames.last();
    std::printf("scrolling %lld frames: median %.2f ms, worst %.2f ms (goal < 16)\n", qint64(frames.size()), median, worst);
    manager->stopBrowseFolder();
    return 0;
}
