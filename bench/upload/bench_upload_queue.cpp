// A queue of 2,000 records: loading and writing the queue file against a
// plain QSettings read and write of the same file (goal at most 1.5x), and
// building the 2,000 rows of a manager tab and one scroll step (goal: a
// step within a 16 ms frame).

#include "UploadManageView.h"
#include "UploadQueueFile.h"

#include "SocialNetworkManager.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>

// Runs four timings in turn on one clock: the queue file written and loaded, the same records
// through plain QSettings, the rows of the view built, and the view scrolled. The goals are only
// printed, so the exit code does not depend on them.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath("Kiru/KiruVision4Upload.ini");
    QList<ItemInfo> records;
    for (int i = 0; i < 2000; ++i) {
        ItemInfo r;
        r.socialNetwork = "Ftp";
        r.filePath = QString("/home/teacher/Documents/Kiru/Media Library/Picture/capture %1.jpg").arg(i);
        r.title = QString("Capture %1 of the fractions lesson").arg(i);
        r.remotePath = "Class 7/2012";
        // Even records are Queuing and odd ones Succeeded, 1,000 of each, so both states appear
        // among the rows built below.
        r.status = i % 2 ? "Succeeded" : "Queuing";
        r.scheduleTime = "2024-03-05 09:07:00";
        r.uploadTime = "2024/03/05";
        r.permission = "Public";
        records.append(r);
    }
    QElapsedTimer clock;
    clock.start();
    UploadQueueFile::write(path, records);
    const double writeMs = clock.nsecsElapsed() / 1e6;
    clock.restart();
    // The loaded list is kept because its size is printed with the times: a record lost on the way
    // shows as a count below 2,000.
    const QList<ItemInfo> back = UploadQueueFile::read(path);
    const double readMs = clock.nsecsElapsed() / 1e6;

    // The anchor: QSettings alone, the same keys.
    const QString plain = dir.filePath("plain.ini");
    clock.restart();
    {
        // The block matters for the timing: QSettings holds changes in memory and writes them out
        // at the latest in its destructor, so the clock must be read after the closing brace.
        QSettings s(plain, QSettings::IniFormat);
        int n = 0;
        for (const ItemInfo& r : std::as_const(records)) {
            s.beginGroup(QString("File%1").arg(n++));
            for (const auto& [k, v] : {std::pair{"SocialNetwork", r.socialNetwork}, {"FilePath", r.filePath},
                                        {"RemotePath", r.remotePath}, {"ScheduleTime", r.scheduleTime},
                                        {"Status", r.status}, {"Title", r.title}, {"Author", r.author},
                                        {"Keyword", r.keyword}, {"Description", r.description},
                                        {"Permission", r.permission}, {"Link", r.link}, {"SubPath", r.subPath},
                                        {"UploadTime", r.uploadTime}})
                s.setValue(k, v);
            s.setValue("Section", r.section);
            s.endGroup();
        }
        // After the loop n is the number of groups written, 2,000 for File0 to File1999, and the
        // read below takes its loop bound from this key.
        s.setValue("totalFile", n);
    }
    const double plainWriteMs = clock.nsecsElapsed() / 1e6;
    clock.restart();
    {
        QSettings s(plain, QSettings::IniFormat);
        const int total = s.value("totalFile").toInt();
        // Each value is converted and assigned, so that the anchor also pays for turning entries
        // into strings.
        QString sink;
        for (int i = 0; i < total; ++i) {
            s.beginGroup(QString("File%1").arg(i));
            for (const char* k : {"SocialNetwork", "FilePath", "RemotePath", "ScheduleTime", "Status", "Title",
                                  "Author", "Keyword", "Description", "Permission", "Link", "SubPath", "UploadTime"})
                sink = s.value(k).toString();
            s.value("Section").toInt();
            s.endGroup();
        }
    }
    const double plainReadMs = clock.nsecsElapsed() / 1e6;
    // Each ratio is the queue file's time over the anchor's: 30 ms against 20 ms gives 1.50, just
    // within the goal.
    std::printf("queue of %lld records: write %.1f ms (QSettings %.1f, ratio %.2f), load %.1f ms (QSettings %.1f, "
                "ratio %.2f), goal <= 1.50\n",
                static_cast<long long>(back.size()), writeMs, plainWriteMs, writeMs / plainWriteMs, readMs,
                plainReadMs, readMs / plainReadMs);

    // The view is shown before rows are added because repaint() does nothing on a hidden widget,
    // and the scroll steps below rely on it.
    UploadManageView view;
    view.resize(515, 412);
    view.show();
    // Looked up before the clock restarts, so the build time leaves it out; all rows share this
    // one pointer.
    SocialNetwork* ftp = SocialNetworkManager::getSocialNetworkManager()->getSocialNetwork("ftp");
    clock.restart();
    for (int i = 0; i < records.size(); ++i) {
        const ItemInfo& r = records[i];
        view.addItem(nullptr, QFileInfo(r.filePath).fileName(), "", r.filePath, r.author, r.description, r.link,
                     r.keyword, r.remotePath, r.title, r.permission, r.status, i, ftp, {}, r.uploadTime, -1);
    }
    // Handles the events queued while the rows were added, so that deferred work such as layout
    // counts as building and not as part of the first scroll step.
    QCoreApplication::processEvents();
    const double buildMs = clock.nsecsElapsed() / 1e6;
    double worstStepMs = 0, worstPlaceMs = 0, worstPaintMs = 0;
    // The bar goes to 4, 8 and so on up to 80, though QScrollBar clamps a value beyond its
    // maximum.
    for (int step = 1; step <= 20; ++step) {
        clock.restart();
        view.scrollBar()->setValue(step * 4);
        const double placeMs = clock.nsecsElapsed() / 1e6;
        // repaint() paints before it returns, unlike update(), so the step time includes the
        // painting. A step of 9 ms with 2 ms of placing leaves 7 ms for painting.
        view.repaint();
        const double stepMs = clock.nsecsElapsed() / 1e6;
        // The three maxima are kept apart and may come from different steps: steps of 2 + 9 ms and
        // 5 + 3 ms give 11 for the step, 5 for placing and 9 for painting.
        worstStepMs = std::max(worstStepMs, stepMs);
        worstPlaceMs = std::max(worstPlaceMs, placeMs);
        worstPaintMs = std::max(worstPaintMs, stepMs - placeMs);
    }
    std::printf("2,000 rows built in %.0f ms; slowest scroll step %.2f ms (goal <= 16 ms): placing rows %.2f ms, "
                "painting the visible rows %.2f ms\n",
                buildMs, worstStepMs, worstPlaceMs, worstPaintMs);
    return 0;
}
