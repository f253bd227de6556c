// A 300 MB class package up to and down from Google Drive (the web stand-in
// as its own process, over HTTPS on 127.0.0.1) through the cloud transfer, against a
// plain file copy of the same package (the anchor). Prints the times, their
// ratio, how often the progress moved, and the transfer's resident memory
// growth (goal: at most 50 MB more).

#include "BenchSupport.h"
#include "NetworkDataDeliver.h"
#include "PackageProgress.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

constexpr qint64 PackageBytes = qint64(300) << 20;
QTextStream out(stdout);

}

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString authority = dir.filePath(QStringLiteral("authority.pem"));
    QProcess standIn;
    // Declared after `dir`, so it goes first: the stand-in ends before the
    // folder holding its authority is removed.
    const BenchSupport::StandInStopper stopper(standIn);
    const QString base =
        BenchSupport::startWebStandIn(standIn, authority, {QStringLiteral("--app-key"), QStringLiteral("bench-app")});
    if (base.isEmpty()) {
        out << "the web stand-in did not start\n";
        return 1;
    }
    if (!BenchSupport::signInDrive(base, authority, QStringLiteral("bench-app"))) {
        out << "the browser authorisation failed\n";
        return 1;
    }

    // The package: incompressible bytes, as a package of photos is.
    const QString package = dir.filePath(QStringLiteral("package.zvq"));
    {
        QFile file(package);
        file.open(QIODevice::WriteOnly);
        QByteArray block(1 << 20, Qt::Uninitialized);
        for (qint64 written = 0; written < PackageBytes; written += block.size()) {
            QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(block.data()), block.size() / 4);
            file.write(block);
        }
    }
    QElapsedTimer timer;
    timer.start();
    QFile::copy(package, dir.filePath(QStringLiteral("anchor.zvq")));
    const double anchorMs = timer.nsecsElapsed() / 1e6;
    QFile::remove(dir.filePath(QStringLiteral("anchor.zvq")));

    int moves = 0;
    QObject::connect(PackageProgress::instance(), &PackageProgress::progressed, [&moves] { ++moves; });
    NetworkDataDeliver deliver;
    const qint64 rssBefore = BenchSupport::statusKb("VmRSS:");
    BenchSupport::resetPeak();
    timer.restart();
    const int uploaded = deliver.upload(PackageTransfer::Service::GoogleDrive, package, QStringLiteral("KiruClass"),
                                        QStringLiteral("big.zvq"));
    const double uploadMs = timer.nsecsElapsed() / 1e6;
    const int uploadMoves = moves;
    const qint64 peakUpload = BenchSupport::statusKb("VmHWM:");
    QList<PackageTransfer::RemoteObject> listed;
    deliver.browseFiles(PackageTransfer::Service::GoogleDrive, QStringLiteral("KiruClass"), listed);
    moves = 0;
    const qint64 rssBeforeDownload = BenchSupport::statusKb("VmRSS:");
    BenchSupport::resetPeak();
    timer.restart();
    const QString back = dir.filePath(QStringLiteral("back.zvq"));
    const int downloaded = listed.isEmpty()
        ? -1
        : deliver.download(PackageTransfer::Service::GoogleDrive, listed.first().id, back);
    const double downloadMs = timer.nsecsElapsed() / 1e6;
    const qint64 peakDownload = BenchSupport::statusKb("VmHWM:");

    out << "300 MB package, Google Drive stand-in on 127.0.0.1\n"
        << "anchor (file copy): " << anchorMs << " ms\n"
        << "upload: result " << uploaded << ", " << uploadMs << " ms, ratio " << uploadMs / anchorMs
        << ", progress moved " << uploadMoves << " times\n"
        << "download: result " << downloaded << ", " << downloadMs << " ms, ratio " << downloadMs / anchorMs
        << ", progress moved " << moves << " times, size " << QFile(back).size() << "\n"
        << "peak RSS growth: upload " << (peakUpload - rssBefore) / 1024 << " MB, download "
        << (peakDownload - rssBeforeDownload) / 1024 << " MB (goal <= 50 MB each)\n";
    return uploaded == 0 && downloaded == 0 ? 0 : 1;
}
