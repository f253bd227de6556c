// A separate process for the crash and full-disk tests of class packages:
// it seeds, exports or restores in the HOME it inherits and prints the
// result, so that the test can kill it at any moment or run it in a mount
// namespace of its own.
//
//   classpkg_worker seed <images folder> <students>
//   classpkg_worker export <package>
//   classpkg_worker restore <package>
//   classpkg_worker export-full <folder on a small file system>

#include "StorageTestSupport.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include <cstdio>

using namespace StorageTest;

namespace {

void seed(const QString& images, int count)
{
    resetDatabase();
    QDir().mkpath(images);
    QList<KiruVisionClass> classes;
    for (int c = 0; c < 4; ++c) {
        KiruVisionClass cls = schoolClass(QStringLiteral("Class %1").arg(c));
        service()->createClass(cls);
        classes << cls;
    }
    QRandomGenerator random(42);
    for (int i = 0; i < count; ++i) {
        // Noise does not compress: every photo weighs what a real one does.
        QImage image(96, 96, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, random.generate());
        const QString photo = images + QStringLiteral("/p%1.png").arg(i);
        image.save(photo, "PNG");
        KiruVisionStudent s = student(QStringLiteral("id%1").arg(i, 4, 10, QLatin1Char('0')),
                                      QStringLiteral("Name %1").arg(i), i % 10 != 0, photo);
        service()->createStudent(s);
        service()->joinClass(s, classes.at(i % classes.size()));
    }
}

int exportFull(const QString& folder)
{
    // The class export replaces a file; the old one must survive a refusal.
    const QString old = folder + QStringLiteral("/class.zvqs");
    QFile file(old);
    file.open(QIODevice::WriteOnly);
    file.write("old package");
    file.close();
    const QList<KiruVisionClass> classes = activeClasses();
    const int single = service()->exportClass(classes.first(), old);
    const int whole = service()->exportToLocal(classes, folder + QStringLiteral("/all.zvq"), true);
    std::printf("single %d\nwhole %d\nold %s\nfiles %s\n", single, whole,
                fileBytes(old) == "old package" ? "kept" : "changed",
                qPrintable(QDir(folder).entryList(QDir::Files | QDir::Hidden).join(QLatin1Char(','))));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3)
        return 2;
    const QString mode = args.at(1);
    int result = 0;
    if (mode == QLatin1String("seed")) {
        seed(args.at(2), args.value(3).toInt());
    } else if (mode == QLatin1String("export")) {
        result = service()->exportToLocal(activeClasses(), args.at(2), true);
    } else if (mode == QLatin1String("restore")) {
        result = service()->loadBackupPackageFromLocal(args.at(2));
        if (result == 0)
            result = service()->restoreFromBackup({});
    } else if (mode == QLatin1String("export-full")) {
        return exportFull(args.at(2));
    } else {
        return 2;
    }
    std::printf("result %d\n", result);
    return result == 0 ? 0 : 1;
}
