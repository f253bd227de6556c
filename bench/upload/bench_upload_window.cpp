// The upload window opened on 50 photos of 12 megapixels: time until laid
// out and peak memory, against decoding the same photos at thumbnail size
// with QImageReader alone. Goal: at most 1.2 times its time, under 150 MB.

#include "UploadMainWidget.h"

#include "SecretStore.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

#include <cstdio>
#include <sys/resource.h>

namespace {
long maxRssKb()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}
}

int main(int argc, char** argv)
{
    qputenv("KIRU_SOCIAL_KEYRING", "none");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    QStringList photos;
    {
        QImage image(4000, 3000, QImage::Format_RGB32);
        for (int y = 0; y < 3000; ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < 4000; ++x)
                line[x] = qRgb(x % 256, y % 256, (x * y) % 256);
        }
        for (int i = 0; i < 50; ++i) {
            const QString path = dir.filePath(QString("photo%1.jpg").arg(i));
            image.save(path, "JPEG", 85);
            photos.append(path);
        }
    }
    const long baseline = maxRssKb();
    QElapsedTimer clock;
    clock.start();
    UploadMainWidget window;
    // FTP without a server: no network is asked; the layout is what counts.
    window.setSocialNetwork(5, photos);
    window.validateMEOver("Ftp", true, 0);
    QCoreApplication::processEvents();
    const double windowMs = clock.nsecsElapsed() / 1e6;
    const long windowPeakMb = (maxRssKb() - baseline) / 1024;

    clock.restart();
    for (const QString& path : std::as_const(photos)) {
        QImageReader reader(path);
        reader.setScaledSize(reader.size().scaled(QSize(100, 100), Qt::KeepAspectRatio));
        reader.read();
    }
    const double anchorMs = clock.nsecsElapsed() / 1e6;
    std::printf("window on 50 photos of 12 MP: laid out in %.0f ms, QImageReader alone %.0f ms, ratio %.2f "
                "(goal <= 1.20); peak memory %ld MB above the start (goal < 150 MB)\n",
                windowMs, anchorMs, windowMs / anchorMs, windowPeakMb);
    return 0;
}
