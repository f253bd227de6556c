// A 300 MB class package up to and down from Google Drive (the web stand-in
// as its own process, over HTTPS on 127.0.0.1) through the cloud transfer, against a
// plain file copy of the same package (the anchor). Prints the times, their
// ratio, how often the progress moved, and the transfer's resident memory
// growth (goal: at most 50 MB more).

#include "NetworkDataDeliver.h"
#include "PackageProgress.h"
#include "SocialNetwork.h"
#include "SocialNetworkManager.h"
#include "SocialUrlOpener.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRandomGenerator>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

constexpr qint64 PackageBytes = qint64(300) << 20;
QTextStream out(stdout);

qint64 residentKb(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// Starts a new peak: the kernel sets VmHWM back to the current RSS.
void resetPeak()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

bool waitFor(const std::function<bool()>& done, int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return done();
}

class Answer : public SNAccessJobListener
{
public:
    void failed(SNAccessJob*, int) override { ++answers; }
    void completed(SNAccessJob*, QMap<QString, QVariant>) override { ++answers, ++ok; }
    int answers = 0;
    int ok = 0;
};

}

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString tool = QCoreApplication::applicationDirPath() + QStringLiteral("/../tools/kiru-webservice-standin");
    QProcess standIn;
    const QString authority = dir.filePath(QStringLiteral("authority.pem"));
    standIn.start(tool, {QStringLiteral("--app-key"), QStringLiteral("bench-app"), QStringLiteral("--ca-out"), authority});
    if (!standIn.waitForReadyRead(10000)) {
        out << "the web stand-in did not start (" << tool << ")\n";
        return 1;
    }
    const QString base = QString::fromLatin1(standIn.readLine().trimmed());
    SocialNetwork* drive = SocialNetworkManager::getSocialNetworkManager()->getSocialNetwork(QStringLiteral("googledrive"));
    drive->setParameter(QStringLiteral("baseUrl"), base);
    drive->setParameter(QStringLiteral("appID"), QStringLiteral("bench-app"));
    drive->setParameter(QStringLiteral("clientID"), QStringLiteral("bench-app"));
    drive->setParameter(QStringLiteral("caFile"), authority);
    // The browser: follows the consent address to the loopback redirect.
    QNetworkAccessManager browser;
    QSslConfiguration trust = QSslConfiguration::defaultConfiguration();
    trust.addCaCertificates(QSslCertificate::fromPath(authority));
    std::function<void(const QUrl&)> follow = [&](const QUrl& url) {
        QNetworkRequest request(url);
        request.setSslConfiguration(trust);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        QNetworkReply* reply = browser.get(request);
        QObject::connect(reply, &QNetworkReply::finished, reply, [reply, &follow] {
            reply->deleteLater();
            const QUrl next = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
            if (next.isValid())
                follow(reply->url().resolved(next));
        });
    };
    SocialUrlOpener::setOpener([&follow](const QUrl& url) {
        follow(url);
        return true;
    });
    Answer linked;
    drive->validateAccount({QString(), QStringLiteral("googledrive-account"), QString()}, nullptr, &linked);
    if (!waitFor([&] { return linked.answers > 0; }, 20000) || !linked.ok) {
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
    const qint64 rssBefore = residentKb("VmRSS:");
    resetPeak();
    timer.restart();
    const int uploaded = deliver.upload(PackageTransfer::Service::GoogleDrive, package, QStringLiteral("KiruClass"),
                                        QStringLiteral("big.zvq"));
    const double uploadMs = timer.nsecsElapsed() / 1e6;
    const int uploadMoves = moves;
    const qint64 peakUpload = residentKb("VmHWM:");
    QList<PackageTransfer::RemoteObject> listed;
    deliver.browseFiles(PackageTransfer::Service::GoogleDrive, QStringLiteral("KiruClass"), listed);
    moves = 0;
    const qint64 rssBeforeDownload = residentKb("VmRSS:");
    resetPeak();
    timer.restart();
    const QString back = dir.filePath(QStringLiteral("back.zvq"));
    const int downloaded = listed.isEmpty()
        ? -1
        : deliver.download(PackageTransfer::Service::GoogleDrive, listed.first().id, back);
    const double downloadMs = timer.nsecsElapsed() / 1e6;
    const qint64 peakDownload = residentKb("VmHWM:");

    out << "300 MB package, Google Drive stand-in on 127.0.0.1\n"
        << "anchor (file copy): " << anchorMs << " ms\n"
        << "upload: result " << uploaded << ", " << uploadMs << " ms, ratio " << uploadMs / anchorMs
        << ", progress moved " << uploadMoves << " times\n"
        << "download: result " << downloaded << ", " << downloadMs << " ms, ratio " << downloadMs / anchorMs
        << ", progress moved " << moves << " times, size " << QFile(back).size() << "\n"
        << "peak RSS growth: upload " << (peakUpload - rssBefore) / 1024 << " MB, download "
        << (peakDownload - rssBeforeDownload) / 1024 << " MB (goal <= 50 MB each)\n";
    SocialUrlOpener::setOpener({});
    standIn.kill();
    standIn.waitForFinished();
    return uploaded == 0 && downloaded == 0 ? 0 : 1;
}
