// Seeds a class database of 2,000 students with 150 KB photos, 40 classes
// and 20,000 notes in a scratch folder, then prints the whole-package
// export time beside `zip -5` of the same photos and database file (goal:
// at most 1.2 times), and the load and restore times with the growth of the
// resident memory; the restore of the whole package (load and restore into
// an empty database) beside `unzip` of the same package (goal: at most 1.5
// times).

#include "BenchMemory.h"

#include "ClassStorageInstall.h"
#include "KiruVisionClassDBManagerIntf.h"
#include "PhotoStore.h"
#include "VisionDatabaseManager.h"

#include <QCoreApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>

#include <functional>

namespace {

constexpr int Students = 2000;
constexpr int Classes = 40;
constexpr int Notes = 20000;
constexpr int PhotoBytes = 150 * 1024;

QTextStream out(stdout);

// Runs the work once on the calling thread and returns the wall time in milliseconds. Results come
// out through the caller's captured variables.
double timeMs(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e6;
}

// A photo as heavy as a camera's head shot: a valid PNG followed by noise,
// which no compressor shrinks (as JPEG data would not shrink).
QByteArray photo(QRandomGenerator& random)
{
    QImage image(32, 32, QImage::Format_RGB32);
    // Colour and noise come from the shared generator, so the photos differ and an archiver gains
    // nothing from repeats.
    image.fill(random.generate());
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
    }
    // The noise fills up to exactly PhotoBytes: a PNG of 100 bytes gets 153,500 bytes, filled as
    // 38,375 words of four bytes. With a size not divisible by four, the last one to three bytes
    // stay zero.
    QByteArray noise(PhotoBytes - bytes.size(), '\0');
    random.fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
    return bytes + noise;
}

// Fills the database through its manager, apart from the transaction, which is opened on the
// default connection. The manager must therefore have been acquired before.
void seed(KiruVisionClassDBManagerIntf* db, const QString& sources)
{
    // A fixed seed gives the same names and photo bytes in each run, so runs can be compared.
    QRandomGenerator random(20261217);
    QDir().mkpath(sources);
    QSqlDatabase main = QSqlDatabase::database();
    // One transaction around the whole seeding spares a commit for each of the many thousand
    // inserts.
    main.transaction();
    QList<KiruVisionClass> classes;
    for (int c = 0; c < Classes; ++c) {
        KiruVisionClass cls;
        cls.subject = QStringLiteral("Class %1").arg(c);
        cls.description = QStringLiteral("Room %1").arg(100 + c);
        db->createClass(cls);
        classes << cls;
    }
    QList<KiruVisionStudent> students;
    for (int i = 0; i < Students; ++i) {
        const QString path = sources + QStringLiteral("/s%1.png").arg(i);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(photo(random));
        // Closed before the path is handed over, so that the bytes are in the file when it is
        // read.
        file.close();
        KiruVisionStudent s;
        s.studentId = QStringLiteral("ID%1").arg(i, 5, 10, QLatin1Char('0'));
        s.firstName = QStringLiteral("First%1").arg(random.bounded(1000));
        s.lastName = QStringLiteral("Last%1").arg(i);
        s.photoPath = path;
        // Every twentieth student is inactive, 100 of the 2,000.
        s.isActive = i % 20 != 0;
        db->createStudent(s);
        // The source is needed just for createStudent(); removing it at once keeps a second 300 MB
        // of photos out of the scratch folder.
        QFile::remove(path);
        db->joinClass(s, classes.at(i % Classes));
        // Every fourth student joins a second class: student 4 is in classes 4 and 11. That makes
        // 2,000 + 500 = 2,500 memberships.
        if (i % 4 == 0)
            db->joinClass(s, classes.at((i + 7) % Classes));
        students << s;
    }
    // Notes over the memberships, read back with their row ids.
    int made = 0;
    for (const KiruVisionClass& cls : std::as_const(classes)) {
        QList<KiruVisionStudent> members;
        db->queryStudents(cls, members, true, KiruVisionStudent::FirstNameAscending);
        for (const KiruVisionStudent& m : std::as_const(members)) {
            // Up to ten notes for each membership would allow 25,000, so the limit of 20,000 is
            // what ends the loop. The number runs on across members and classes.
            for (int n = 0; n < 10 && made < Notes; ++n, ++made) {
                KiruVisionNote note;
                note.note = QStringLiteral("Note %1 on %2: worked well with the group today.").arg(made).arg(m.studentId);
                db->createNote(cls, m, note);
            }
        }
    }
    main.commit();
    out << "seeded " << Students << " students, " << Classes << " classes, " << made << " notes\n";
    out.flush();
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir scratch;
    // Set before the manager is acquired, so the database and the photos land in the scratch
    // folder.
    qputenv("XDG_DATA_HOME", scratch.filePath("data").toUtf8());
    qputenv("TMPDIR", scratch.filePath("tmp").toUtf8());
    // The temporary folder has to exist; setting TMPDIR does not create it.
    QDir().mkpath(scratch.filePath("tmp"));

    KiruVisionClassDBManagerIntf* db = acquireClassDBManager();
    installClassStorage();
    seed(db, scratch.filePath("sources"));

    QList<KiruVisionClass> classes;
    db->queryAvailableClasses(classes, true, KiruVisionClass::CidDescending);
    const QString package = scratch.filePath("school.zvq");
    int result = 0;
    const double exportMs = timeMs([&] { result = db->exportToLocal(classes, package, true); });

    // The anchor: zip -5 of the same photos and the database file.
    QStringList zipArguments = {QStringLiteral("-5"), QStringLiteral("-q"), QStringLiteral("-j"),
                                scratch.filePath("anchor.zip"), VisionDatabaseManager::databasePath()};
    // Each photo is named as an argument of its own; -j stores the files without their folders.
    for (const QString& name : QDir(classPhotoFolder()).entryList(QDir::Files))
        zipArguments << classPhotoFolder() + name;
    const double zipMs = timeMs([&] {
        QProcess zip;
        zip.start(QStringLiteral("zip"), zipArguments);
        // -1 waits without a limit, since the default of 30 seconds could cut a slow run short.
        zip.waitForFinished(-1);
    });
    out << "export: " << QString::number(exportMs, 'f', 0) << " ms (result " << result << ", "
        << QFileInfo(package).size() / (1024 * 1024) << " MB); zip -5: " << QString::number(zipMs, 'f', 0)
        << " ms (" << QFileInfo(scratch.filePath("anchor.zip")).size() / (1024 * 1024)
        << " MB); ratio " << QString::number(exportMs / zipMs, 'f', 2) << " (goal <= 1.20)\n";
    out.flush();

    const qint64 rssBeforeLoad = BenchSupport::statusKb("VmRSS:");
    // The restore below is given no package path and works on what is loaded here, so this has to
    // come first.
    const double loadMs = timeMs([&] { result = db->loadBackupPackageFromLocal(package); });
    const qint64 rssAfterLoad = BenchSupport::statusKb("VmRSS:");
    out << "load: " << QString::number(loadMs, 'f', 0) << " ms (result " << result << "), RSS +"
        << (rssAfterLoad - rssBeforeLoad) / 1024 << " MB\n";
    out.flush();

    // Restore into an empty database.
    {
        // Rows go but the tables stay, so the restore starts with its schema in place. The photo
        // folder is emptied too, or the restore would meet files that are already there.
        QSqlQuery query(QSqlDatabase::database());
        for (const char* table : {"Class", "Student", "ClassStudent", "StudentNote", "StudentEvaluation"})
            query.exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
    }
    QDir(classPhotoFolder()).removeRecursively();
    // A new starting value, so what the load left in memory does not count as growth of the
    // restore.
    const qint64 rssBeforeRestore = BenchSupport::statusKb("VmRSS:");
    const double restoreMs = timeMs([&] { result = db->restoreFromBackup({}); });
    const qint64 rssAfterRestore = BenchSupport::statusKb("VmRSS:");
    // VmHWM is the peak of the process's whole life, so seeding and export count in it, unlike in
    // the growth figure.
    out << "restore: " << QString::number(restoreMs, 'f', 0) << " ms (result " << result << "), RSS +"
        << (rssAfterRestore - rssBeforeRestore) / 1024 << " MB; peak RSS " << BenchSupport::statusKb("VmHWM:") / 1024
        << " MB\n";
    out.flush();

    // The anchor: unzip of the same package into a folder of its own.
    const double unzipMs = timeMs([&] {
        QProcess unzip;
        unzip.start(QStringLiteral("unzip"),
                    {QStringLiteral("-q"), QStringLiteral("-o"), package, QStringLiteral("-d"), scratch.filePath("unzipped")});
        unzip.waitForFinished(-1);
    });
    // Outside the timed work, so the clean-up does not lengthen the anchor.
    QDir(scratch.filePath("unzipped")).removeRecursively();
    // A complete restore gives 2,500 memberships + 20,000 notes = 22,500; -1 means the query
    // returned no row.
    int rows = 0;
    {
        QSqlQuery query(QSqlDatabase::database());
        query.exec(QStringLiteral("SELECT (SELECT count(*) FROM ClassStudent) + (SELECT count(*) FROM StudentNote)"));
        rows = query.next() ? query.value(0).toInt() : -1;
    }
    // Load and restore are added because unzip also reads the package and writes the files in one
    // go: 400 + 800 ms against 1,000 ms is a ratio of 1.20.
    out << "restore of the whole package (load " << QString::number(loadMs, 'f', 0) << " + restore "
        << QString::number(restoreMs, 'f', 0) << " ms, " << rows << " memberships and notes): "
        << QString::number(loadMs + restoreMs, 'f', 0) << " ms; unzip: " << QString::number(unzipMs, 'f', 0)
        << " ms; ratio " << QString::number((loadMs + restoreMs) / unzipMs, 'f', 2) << " (goal <= 1.50)\n";
    return 0;
}
