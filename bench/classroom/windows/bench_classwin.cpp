// The class windows under school-sized data, in a scratch data folder:
//  1. the class list window with 200 classes: from showing it to the painted
//     grid, beside the sqlite3 tool listing the same classes from the same
//     file (goal: at most 2 x the listing + 50 ms);
//  2. the all-students view with 2,000 students, 500 of them with
//     12-megapixel photos: time to the first full screen of tiles with their
//     photos, beside the sqlite3 listing plus vipsthumbnail making the
//     visible tile-size photos on all cores (goal: at most 1.5 x), and the
//     worst stall of the GUI thread while scrolling to the end (goal: none
//     over 50 ms).

#include "ClassManagementImpl.h"
#include "ClassManager.h"
#include "PhotoThumbnailer.h"
#include "StudentIconView.h"
#include "VelorClassManagement.h"
#include "VisionDatabaseManager.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <ctime>
#include <functional>

namespace {

constexpr int Classes = 200;
constexpr int Students = 2000;
// Has to divide Students evenly, since seed() picks the students with photos by the quotient,
// 2,000 / 500 = 4.
constexpr int WithPhotos = 500;
constexpr QSize PhotoSize(4000, 3000);
constexpr int ScrollStepMs = 16;

QTextStream out(stdout);

// Has the sqlite3 tool time the query itself, so the start of the process does not count. Returns
// milliseconds, or -1 when the process does not finish within ten minutes.
double sqlite3Ms(const QString& file, const QString& sql)
{
    QProcess process;
    process.start(QStringLiteral("sqlite3"), {file});
    // The rows of the next statement go to /dev/null, so the output left to parse is the timer's.
    process.write(QStringLiteral(".timer on\n.once /dev/null\n").toUtf8() + sql.toUtf8() + "\n");
    // The end of the input is what makes the tool exit; without it the wait would run to its
    // limit.
    process.closeWriteChannel();
    if (!process.waitForFinished(600000))
        return -1;
    double total = 0;
    const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        if (line.startsWith(QLatin1String("Run Time: real ")))
            total += line.section(QLatin1Char(' '), 3, 3).toDouble() * 1000.0;
    }
    return total;
}

// vipsthumbnail making tile-size pictures of `files`, one process per core.
double vipsMs(const QStringList& files, const QString& outFolder)
{
    if (files.isEmpty())
        return 0;
    const int workers = qMax(1, QThread::idealThreadCount());
    // No more shares than files, so no process starts without work. Twenty files on eight cores
    // give four shares of three and four of two.
    QList<QStringList> shares(qMin(workers, int(files.size())));
    for (int i = 0; i < files.size(); ++i)
        shares[i % shares.size()] << files.at(i);
    QElapsedTimer timer;
    timer.start();
    QList<QProcess*> running;
    for (const QStringList& share : std::as_const(shares)) {
        auto* process = new QProcess;
        // The tool puts the input's base name in place of %s. The photo links have different
        // names, so the processes do not overwrite each other's output.
        process->start(QStringLiteral("vipsthumbnail"),
                       QStringList{QStringLiteral("-s"), QStringLiteral("63x82"), QStringLiteral("-o"),
                                   outFolder + QStringLiteral("/%s_tile.jpg")}
                           + share);
        running << process;
    }
    bool ok = true;
    for (QProcess* process : std::as_const(running)) {
        // `ok` stands last, so after a failure the remaining processes are still waited for before
        // they are deleted. One failure makes the result -1.
        ok = process->waitForFinished(600000) && process->exitCode() == 0 && ok;
        delete process;
    }
    return ok ? timer.nsecsElapsed() / 1e6 : -1;
}

QString verdict(bool met)
{
    return met ? QStringLiteral("met") : QStringLiteral("MISSED");
}

// A 12-megapixel picture that compresses like a photo.
void writeBigPhoto(const QString& path)
{
    QImage image(PhotoSize, QImage::Format_RGB32);
    // The fixed seed draws the same picture in each run, so the decoding cost stays comparable.
    QRandomGenerator random(12);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, PhotoSize.height());
    sky.setColorAt(0, QColor(90, 140, 210));
    sky.setColorAt(1, QColor(230, 200, 160));
    // The image starts with undefined pixels; the gradient covers the whole of it.
    painter.fillRect(image.rect(), sky);
    for (int i = 0; i < 4000; ++i) {
        painter.setBrush(QColor(random.bounded(256), random.bounded(256), random.bounded(256), 120));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QPoint(random.bounded(PhotoSize.width()), random.bounded(PhotoSize.height())),
                            random.bounded(10, 120), random.bounded(10, 120));
    }
    painter.end();
    image.save(path, "JPG", 90);
}

// Writes the rows with plain SQL on the default connection, past the manager, which must have
// opened the database before. One transaction holds all the inserts.
void seed(const QString& photoFolder)
{
    QSqlDatabase db = QSqlDatabase::database();
    QRandomGenerator random(20271217);
    static const char* const names[] = {"Ada", "Bo", "Cy", "Dana", "Eli", "Fay", "Gus", "Hal", "Ivy", "Jo"};
    db.transaction();
    QSqlQuery query(db);
    query.prepare(QStringLiteral("INSERT INTO Class (subject, description, grade, icon, isActive, password) "
                                 "VALUES (?, 'Seeded', 3, ?, 1, 'pass')"));
    for (int c = 0; c < Classes; ++c) {
        // The query is prepared once; after each exec() the binding starts again at the first
        // placeholder, so the order of these calls is the order of the columns.
        query.addBindValue(QStringLiteral("Class %1").arg(c, 3, 10, QLatin1Char('0')));
        query.addBindValue(1 + c % 4);
        query.exec();
    }
    const QString original = photoFolder + QStringLiteral("/original.jpg");
    writeBigPhoto(original);
    query.prepare(QStringLiteral("INSERT INTO Student (firstName, lastName, gender, studentId, deviceId, isActive, "
                                 "photoPath, cropX, cropY, cropWidth, cropHeight) VALUES (?, ?, ?, ?, 1, 1, ?, ?, ?, ?, ?)"));
    for (int s = 0; s < Students; ++s) {
        // Every fourth student has a photo of their own file (a link to one
        // picture: each is decoded, as a distinct photo would be).
        QString photo;
        // True for students 0, 4, 8 and so on, 500 in all. The others keep an empty path.
        if (s % (Students / WithPhotos) == 0) {
            photo = photoFolder + QStringLiteral("/photo%1.jpg").arg(s, 4, 10, QLatin1Char('0'));
            QFile::link(original, photo);
        }
        // Student 42 becomes Cy0042. Sorted by first name, the list starts Ada0000, Ada0010,
        // Ada0020, and every second one of these has a photo, so the first screen holds both kinds
        // of tile.
        query.addBindValue(QStringLiteral("%1%2").arg(QLatin1String(names[s % 10])).arg(s, 4, 10, QLatin1Char('0')));
        query.addBindValue(QString::fromLatin1(names[random.bounded(10)]) + QStringLiteral("son"));
        query.addBindValue(random.bounded(2));
        query.addBindValue(QStringLiteral("S%1").arg(s, 5, 10, QLatin1Char('0')));
        query.addBindValue(photo);
        // The crop lies inside the 4000 x 3000 picture: 1200 + 1500 = 2700 across and 600 + 1800 =
        // 2400 down. Students without a photo get zeros.
        query.addBindValue(photo.isEmpty() ? 0 : 1200);
        query.addBindValue(photo.isEmpty() ? 0 : 600);
        query.addBindValue(photo.isEmpty() ? 0 : 1500);
        query.addBindValue(photo.isEmpty() ? 0 : 1800);
        query.exec();
    }
    db.commit();
}

// Until every photo asked for has been decoded and delivered.
void waitForPhotos()
{
    // The count is the real condition. The 100 ms timer ends the inner loop even if the idle
    // signal came before the connection was made, and the count is then read again.
    while (PhotoThumbnailer::instance()->pendingCount() > 0) {
        QEventLoop loop;
        QObject::connect(PhotoThumbnailer::instance(), &PhotoThumbnailer::idle, &loop, &QEventLoop::quit);
        QTimer::singleShot(100, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

// CPU time of the calling thread, in ms: the work itself, whatever else the
// machine runs meanwhile.
double threadCpuMs()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Several rounds, because handling one event can post further ones, such as a layout followed by a
// paint. The fixed number keeps it from running on with a page that keeps posting.
void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

} // namespace

int main(int argc, char* argv[])
{
    // Never the user's own class database or settings.
    QTemporaryDir scratch;
    // All of these are set before QApplication and the manager are created, as both may read them
    // at their start.
    qputenv("XDG_DATA_HOME", scratch.filePath("data").toUtf8());
    qputenv("XDG_CONFIG_HOME", scratch.filePath("config").toUtf8());
    qputenv("XDG_RUNTIME_DIR", scratch.filePath("runtime").toUtf8());
    qputenv("TMPDIR", scratch.filePath("tmp").toUtf8());
    QDir().mkpath(scratch.filePath("runtime"));
    // The XDG runtime folder is to be open to its owner alone, and Qt checks its permissions.
    QFile::setPermissions(scratch.filePath("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QDir().mkpath(scratch.filePath("tmp"));
    QDir().mkpath(scratch.filePath("photos"));
    QApplication app(argc, argv);

    // Has to come before seed(), which uses the default connection and expects the tables to
    // exist.
    KiruVisionClassDBManagerIntf* service = acquireClassDBManager();
    QElapsedTimer seeding;
    seeding.start();
    seed(scratch.filePath("photos"));
    const QString file = VisionDatabaseManager::databasePath();
    out << "Seeded " << Classes << " classes, " << Students << " students, " << WithPhotos
        << " with 12-megapixel photos: " << seeding.elapsed() << " ms\n\n";
    Q_UNUSED(service);

    // --- 1. The class list -------------------------------------------------------
    auto* module = static_cast<ClassManagementImpl*>(acquireClassManagementImpl());
    // Building the window and setting its texts happen before the clock starts, so the first
    // showing measures filling and painting.
    auto* list = static_cast<ClassManager*>(module->allocateClassManagementWidget(nullptr));
    module->updateLanguageUI();
    settle();
    double listCpu = 0;
    // Returns the wall time and leaves the GUI thread's CPU time in listCpu, which the next call
    // overwrites; the first value is therefore copied before the second showing.
    auto showList = [&] {
        QElapsedTimer timer;
        timer.start();
        const double cpuBefore = threadCpuMs();
        module->showClassManagement(nullptr, 1);
        const double shown = timer.nsecsElapsed() / 1e6;
        list->grab(); // painted, with every tile
        if (qEnvironmentVariableIsSet("BENCH_DETAIL"))
            out << "  (filled and shown " << QString::number(shown, 'f', 1) << " ms)\n";
        listCpu = threadCpuMs() - cpuBefore;
        return timer.nsecsElapsed() / 1e6;
    };
    const double firstShow = showList();
    const double firstShowCpu = listCpu;
    // Hidden again, so the second showing also starts from a window that is not on screen.
    list->hide();
    settle();
    const double againShow = showList();
    const double listing = sqlite3Ms(file, QStringLiteral("SELECT * FROM Class WHERE isActive = 1 ORDER BY cid DESC;"));
    // A listing of 5 ms, for example, allows 2 x 5 + 50 = 60 ms.
    const double listGoal = 2 * listing + 50;
    out << "Class list, 200 classes, show to painted grid\n"
        << "  first showing:       " << QString::number(firstShow, 'f', 1) << " ms (GUI thread CPU "
        << QString::number(firstShowCpu, 'f', 1) << " ms)\n"
        << "  shown again:         " << QString::number(againShow, 'f', 1) << " ms\n"
        << "  sqlite3 listing:     " << QString::number(listing, 'f', 1) << " ms\n"
        << "  ratio first/listing: " << QString::number(firstShow / qMax(listing, 0.01), 'f', 1) << "\n"
        << "  goal (2 x listing + 50 ms = " << QString::number(listGoal, 'f', 1) << " ms): "
        << verdict(firstShow <= listGoal) << "\n\n";
    out.flush();
    list->hide();
    // BENCH_DETAIL=list: only the class list, shown many times (to profile).
    if (qEnvironmentVariable("BENCH_DETAIL") == QLatin1String("list")) {
        for (int i = 0; i < 50; ++i) {
            showList();
            list->hide();
            settle();
        }
        return 0;
    }

    // --- 2. All students --------------------------------------------------------------
    VelorClassManagement* window = module->studentWindow();
    // The start size decides how many tiles the first screen has, and with that how much work both
    // sides are given.
    window->resize(VelorClassManagement::StartWidth, VelorClassManagement::StartHeight);
    StudentIconView* grid = window->tileGrid();
    QElapsedTimer firstScreen;
    firstScreen.start();
    const double screenCpuBefore = threadCpuMs();
    list->doEditWidget(KiruVisionClass()); // All students
    // Handling the events first lets the new tiles ask for their photos. Waiting straight away
    // could find nothing pending and return too early.
    settle();
    waitForPhotos();
    // Painted after the photos have arrived, so the measured time ends with a screen that shows
    // them.
    window->grab();
    const double firstScreenMs = firstScreen.nsecsElapsed() / 1e6;
    const double firstScreenCpu = threadCpuMs() - screenCpuBefore;

    QStringList visiblePhotos;
    int visibleTiles = 0;
    for (int i = 0; i < grid->count(); ++i) {
        // An entry without a tile is skipped, so the anchor makes thumbnails just for students the
        // grid has built a tile for.
        if (!grid->tileAt(i))
            continue;
        ++visibleTiles;
        const QString photo = grid->studentAt(i).photoPath;
        if (!photo.isEmpty())
            visiblePhotos << photo;
    }
    const double studentListing =
        sqlite3Ms(file, QStringLiteral("SELECT * FROM Student WHERE isActive = 1 ORDER BY firstName ASC;"));
    QDir().mkpath(scratch.filePath("vips"));
    const double vips = vipsMs(visiblePhotos, scratch.filePath("vips"));
    // The two parts add up: a listing of 10 ms and 190 ms of thumbnails make 200 ms, and the goal
    // is then 300 ms.
    const double anchor = studentListing + vips;
    out << "All students, 2,000 students, 500 with 12-megapixel photos\n"
        << "  first screen of tiles: " << QString::number(firstScreenMs, 'f', 1) << " ms (" << visibleTiles
        << " tiles, " << visiblePhotos.size() << " photos; GUI thread CPU " << QString::number(firstScreenCpu, 'f', 1)
        << " ms)\n"
        << "  sqlite3 listing:       " << QString::number(studentListing, 'f', 1) << " ms\n"
        << "  vipsthumbnail, visible photos on " << QThread::idealThreadCount()
        << " cores: " << QString::number(vips, 'f', 1) << " ms\n"
        << "  ratio:                 " << QString::number(firstScreenMs / qMax(anchor, 0.01), 'f', 2) << "\n"
        << "  goal (1.5 x " << QString::number(anchor, 'f', 1)
        << " ms): " << verdict(firstScreenMs <= 1.5 * anchor) << "\n";
    out.flush();

    // Scrolling to the end as a teacher dragging the bar would: a step every
    // 16 ms; the worst gap between steps is the worst stall.
    QScrollBar* bar = grid->scrollBar();
    // Half a tile a step: tiles 100 pixels high move by 50, so a new row comes up about every
    // second step.
    const int step = grid->tileSize().height() / 2;
    double worst = 0;
    double worstWork = 0; // the GUI thread's own work in one step: scroll, new tiles, paint
    QList<double> gaps;
    QList<double> works;
    int steps = 0;
    QElapsedTimer sinceStep;
    QTimer ticker;
    ticker.setInterval(ScrollStepMs);
    QEventLoop loop;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        // Late beyond the step's interval: the GUI thread was held up.
        const double gap = sinceStep.nsecsElapsed() / 1e6 - ScrollStepMs;
        // The first tick has no step before it, so its gap is left out.
        if (steps > 0) {
            worst = qMax(worst, gap);
            gaps << gap;
        }
        ++steps;
        // Checked before scrolling, so the tick after the last step still records that step's gap.
        // The maximum is read anew each time, in case it changes on the way.
        if (bar->value() >= bar->maximum()) {
            ticker.stop();
            loop.quit();
            return;
        }
        // Restarted before the work, so a long step shows in the next gap: 30 ms of work bring the
        // next tick after at least 30 ms, a gap of 14 ms or more.
        sinceStep.restart();
        const double before = threadCpuMs();
        bar->setValue(bar->value() + step);
        // Paints at once instead of through a posted event, so the painting falls inside the CPU
        // measurement.
        grid->repaint(); // what a scroll makes the window paint
        const double took = threadCpuMs() - before;
        worstWork = qMax(worstWork, took);
        works << took;
    });
    QElapsedTimer scrolling;
    scrolling.start();
    // Has to run before the first tick reads it.
    sinceStep.start();
    ticker.start();
    loop.exec();
    const double scrollMs = scrolling.nsecsElapsed() / 1e6;
    // After the scroll time is taken, so photos still being decoded do not lengthen it, but before
    // the window is released.
    waitForPhotos();
    std::sort(gaps.begin(), gaps.end());
    std::sort(works.begin(), works.end());
    const double medianWork = works.isEmpty() ? 0 : works.at(works.size() / 2);
    // The factor below 1 keeps the index inside the list: 250 gaps give int(247.5) = 247. The
    // median above is the middle entry, index 2 of five.
    const double p99 = gaps.isEmpty() ? 0 : gaps.at(int(gaps.size() * 0.99));
    out << "  scrolling to the end:  " << steps << " steps in " << QString::number(scrollMs, 'f', 0)
        << " ms, worst stall " << QString::number(worst, 'f', 1) << " ms (99 % of steps within "
        << QString::number(p99, 'f', 1) << " ms)\n"
        << "  a step's own work (GUI thread CPU: scroll, new tiles, paint): median " << QString::number(medianWork, 'f', 1)
        << " ms, longest " << QString::number(worstWork, 'f', 1) << " ms\n"
        << "  goal (no stall over 50 ms): " << verdict(worst <= 50) << "\n";
    out.flush();

    // The widget goes back to the module that allocated it before the module itself is released.
    module->releaseClassManagementWidget(list);
    module->release();
    return 0;
}
