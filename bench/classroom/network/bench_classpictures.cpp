// The teacher's memory while a class of simulated devices (default 60, in a
// kiru-student-sim process of their own) each push a decompression-bomb PNG
// (8000 x 8000, about 250 kB) as a head shot and a 32 MiB picture at once,
// then an ordinary 1600 x 1200 picture each. Prints the resident memory
// before (the base), its peak and what is left after, beside the bound of
// the pictures' budget (budget + decodes) and the goal: peak - base under
// bound + 256 MiB (ratio at most 1).
// Arguments: [devices] [simulator path]. Runs with its own HOME and XDG
// folders and a class database of its own.
#include "ClassPictureStorm.h"

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    QTemporaryDir scratch;
    for (const char* var : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "TMPDIR"}) {
        const QString dir = scratch.path() + QLatin1Char('/') + QLatin1String(var);
        QDir().mkpath(dir);
        qputenv(var, dir.toUtf8());
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int devices = argc > 1 ? std::atoi(argv[1]) : 60;
    const QString simulator = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral(STUDENT_SIM_PATH);

    ClassPictureStorm::seedCrowd(devices);
    ClassPictureStorm::CountingReports reports;
    ClassServerConfig config;
    config.port = 0;
    config.listenAddresses = {QHostAddress(QHostAddress::LocalHost)};
    auto* server = new ClassCmdServer(reports, ClassPictureStorm::crowdClass(), QStringLiteral("Bench Teacher"), config);
    if (server->startup() != 0) {
        std::printf("cannot listen\n");
        return 1;
    }
    const ClassPictureStorm::Figures f =
        ClassPictureStorm::run(*server, reports, simulator, devices, scratch.path());
    if (!f.failure.isEmpty()) {
        std::printf("FAILED %s\n", qPrintable(f.failure));
        return 1;
    }
    const double mib = 1024.0;
    const qint64 goalKiB = f.boundKiB + 256 * 1024;
    std::printf("devices                    %d (each: an 8000x8000 PNG bomb and a 32 MiB picture at once)\n",
                devices);
    std::printf("bombs refused              %d\n", f.bombsRefused);
    std::printf("32 MiB pictures            %d delivered, %d answered busy\n", f.hugeDelivered, f.hugeBusy);
    std::printf("ordinary pictures after    %d of %d delivered in %lld ms\n", f.honestDelivered, devices,
                f.honestMs);
    std::printf("hostile round              %lld ms\n", f.hostileMs);
    std::printf("base resident memory       %.1f MiB\n", f.baseKiB / mib);
    std::printf("peak resident memory       %.1f MiB (+%.1f MiB over base)\n", f.peakKiB / mib,
                (f.peakKiB - f.baseKiB) / mib);
    std::printf("after the pictures         %.1f MiB\n", f.afterKiB / mib);
    std::printf("anchor: budget bound       %.1f MiB (%.0f MiB buffered + %d decodes x %.0f MiB)\n",
                f.boundKiB / mib, config.studentPictureBudgetBytes / (mib * mib), config.maxConcurrentDecodes,
                config.maxDecodedPixels * 4 / (mib * mib));
    std::printf("goal: peak - base under    %.1f MiB (bound + 256 MiB)\n", goalKiB / mib);
    std::printf("ratio (peak - base) / goal %.2f\n", double(f.peakKiB - f.baseKiB) / double(goalKiB));
    server->shutdownAndSelfDestruct();
    return f.honestDelivered == devices ? 0 : 1;
}
