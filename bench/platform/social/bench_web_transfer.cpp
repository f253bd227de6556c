// A 1 GB file up to and down from the Google Drive stand-in (its own
// process, HTTPS on 127.0.0.1) through the online-service layer (resumable
// upload, streamed download), against the curl command-line tool doing the
// same transfers in the same run (the anchor). Goal: at most 1.2 times
// curl's time and 1.5 times its processor time (user + system), and resident
// memory flat in the file's size. The stand-in is ended with SIGTERM, so it
// removes the files it stored.
// KIRU_BENCH_WEB_MB sets the size (default 1024), KIRU_BENCH_WEB_ROUNDS the
// rounds (default 2; each figure is the best of its rounds).

#include "BenchSupport.h"
#include "SNAccessJob.h"
#include "SocialNetwork.h"
#include "SocialNetworkManager.h"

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

#include <sys/resource.h>
#include <unistd.h>

namespace {
QTextStream out(stdout);
const QString Token = QStringLiteral("bench-curl-token");

template <typename Base> class Answers : public Base
{
public:
    void failed(SNAccessJob*, int c) override { ++answers, code = c; }
    void completed(SNAccessJob*, QMap<QString, QVariant> r) override { ++answers, result = r; }
    int answers = 0;
    int code = 0;
    QMap<QString, QVariant> result;
};
class UploadAnswers : public Answers<SNUploadJobListener>
{
    void uploadCompleted(SNUploadJob*, QString, QString, QMap<QString, QVariant>) override {}
    void progressUpdated(SNUploadJob*, unsigned, unsigned) override {}
};
class DownloadAnswers : public Answers<SNDownloadJobListener>
{
    void downloadCompleted(SNDownloadJob*, QString, QString, QMap<QString, QVariant>) override {}
    void progressUpdated(SNDownloadJob*, unsigned, unsigned) override {}
};

// Processor time (user + system) in ms of this process or of its waited-for
// children (the curl runs).
double cpuMs(int who)
{
    rusage usage {};
    getrusage(who, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
        + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

// Before each timed transfer: the page cache's dirty bytes of the one before
// (the file made, the stand-in's stored copies) are written out first, so
// no transfer pays for the writes of another.
void settle()
{
    ::sync();
}

double runCurl(const QStringList& arguments)
{
    settle();
    QElapsedTimer timer;
    timer.start();
    QProcess curl;
    curl.start(QStringLiteral("curl"), arguments);
    if (!curl.waitForFinished(600000) || curl.exitCode() != 0) {
        out << "curl failed: " << curl.readAllStandardError() << "\n";
        return -1;
    }
    return timer.nsecsElapsed() / 1e6;
}
}

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const qint64 megabytes = qEnvironmentVariableIntValue("KIRU_BENCH_WEB_MB") > 0
        ? qEnvironmentVariableIntValue("KIRU_BENCH_WEB_MB")
        : 1024;
    const qint64 size = megabytes << 20;
    QTemporaryDir dir;
    const QString authority = dir.filePath(QStringLiteral("authority.pem"));
    QProcess standIn;
    // Declared after `dir`, so it goes first: the stand-in ends before the
    // folder holding its authority is removed.
    const BenchSupport::StandInStopper stopper(standIn);
    const QString base = BenchSupport::startWebStandIn(
        standIn, authority, {QStringLiteral("--app-key"), QStringLiteral("bench-app"), QStringLiteral("--token"), Token});
    if (base.isEmpty()) {
        out << "the web stand-in did not start\n";
        return 1;
    }
    if (!BenchSupport::signInDrive(base, authority, QStringLiteral("bench-app"))) {
        out << "the sign-in failed\n";
        return 1;
    }
    SocialNetwork* drive = SocialNetworkManager::getSocialNetworkManager()->getSocialNetwork(QStringLiteral("googledrive"));
    const SocialNetworkAccount account{QString(), QStringLiteral("googledrive-account"), QString()};
    QSslConfiguration trust = QSslConfiguration::defaultConfiguration();
    trust.addCaCertificates(QSslCertificate::fromPath(authority));

    // Incompressible bytes, as a recorded lesson is.
    const QString file = dir.filePath(QStringLiteral("lesson.bin"));
    {
        QFile f(file);
        f.open(QIODevice::WriteOnly);
        QByteArray block(1 << 20, Qt::Uninitialized);
        for (qint64 written = 0; written < size; written += block.size()) {
            QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(block.data()), block.size() / 4);
            f.write(block);
        }
    }
    const QString curlTls = QStringLiteral("--cacert");

    // Rounds of the four transfers; each figure is the best of its rounds, so
    // a moment of another program's load on the shared machine does not
    // decide the ratio.
    const int rounds = qMax(1, qEnvironmentVariableIsSet("KIRU_BENCH_WEB_ROUNDS")
                                   ? qEnvironmentVariableIntValue("KIRU_BENCH_WEB_ROUNDS")
                                   : 2);
    struct Best
    {
        double ms = 1e300;
        double cpu = 1e300;
        void take(double m, double c) { ms = qMin(ms, m), cpu = qMin(cpu, c); }
    };
    Best layerUp, curlUp, layerDown, curlDown;
    qint64 upGrowthKb = 0;
    qint64 downGrowthKb = 0;
    int upCode = 0;
    int downCode = 0;
    qint64 backBytes = -1;
    QNetworkAccessManager plain;
    for (int round = 0; round < rounds; ++round) {
        // Upload: the layer, then curl into a session opened the same way.
        const qint64 rssBefore = BenchSupport::statusKb("VmRSS:");
        BenchSupport::resetPeak();
        UploadAnswers up;
        settle();
        QElapsedTimer timer;
        double cpu = cpuMs(RUSAGE_SELF);
        timer.start();
        drive->upload(account, QStringLiteral("Bench"), file, QString(), QStringLiteral("layer-%1.bin").arg(round),
                      QString(), QString(), {}, {}, nullptr, &up);
        BenchSupport::waitFor([&] { return up.answers > 0; }, 600000);
        layerUp.take(timer.nsecsElapsed() / 1e6, cpuMs(RUSAGE_SELF) - cpu);
        upGrowthKb = qMax(upGrowthKb, BenchSupport::statusKb("VmHWM:") - rssBefore);
        upCode = upCode ? upCode : up.code;
        const QString fileId = up.result.value(QStringLiteral("id")).toString();

        QNetworkRequest open(
            QUrl(base + QStringLiteral("/www.googleapis.com/upload/drive/v3/files?uploadType=resumable")));
        open.setSslConfiguration(trust);
        open.setRawHeader("Authorization", "Bearer " + Token.toLatin1());
        open.setRawHeader("Content-Type", "application/json; charset=UTF-8");
        open.setRawHeader("X-Upload-Content-Length", QByteArray::number(size));
        QNetworkReply* opened = plain.post(open, QByteArray(R"({"name":"curl.bin"})"));
        BenchSupport::waitFor([&] { return opened->isFinished(); }, 10000);
        const QString session = QString::fromLatin1(opened->rawHeader("Location"));
        opened->deleteLater();
        cpu = cpuMs(RUSAGE_CHILDREN);
        const double curlUpMs = runCurl({QStringLiteral("-sS"), curlTls, authority, QStringLiteral("-T"), file,
                                         // No "Expect: 100-continue" second of waiting, as the layer sends none.
                                         QStringLiteral("-H"), QStringLiteral("Expect:"), QStringLiteral("-H"),
                                         QStringLiteral("Content-Range: bytes 0-%1/%2").arg(size - 1).arg(size),
                                         QStringLiteral("-o"), QStringLiteral("/dev/null"), session});
        curlUp.take(curlUpMs, cpuMs(RUSAGE_CHILDREN) - cpu);

        // Download: the layer into its QSaveFile, curl into a file.
        const QString back = dir.filePath(QStringLiteral("back.bin"));
        const qint64 rssBeforeDown = BenchSupport::statusKb("VmRSS:");
        BenchSupport::resetPeak();
        DownloadAnswers down;
        settle();
        cpu = cpuMs(RUSAGE_SELF);
        timer.restart();
        drive->download(account, fileId, back, nullptr, &down);
        BenchSupport::waitFor([&] { return down.answers > 0; }, 600000);
        layerDown.take(timer.nsecsElapsed() / 1e6, cpuMs(RUSAGE_SELF) - cpu);
        downGrowthKb = qMax(downGrowthKb, BenchSupport::statusKb("VmHWM:") - rssBeforeDown);
        downCode = downCode ? downCode : down.code;
        backBytes = QFile(back).size();
        const QString curlBack = dir.filePath(QStringLiteral("curl-back.bin"));
        cpu = cpuMs(RUSAGE_CHILDREN);
        const double curlDownMs = runCurl({QStringLiteral("-sS"), curlTls, authority, QStringLiteral("-H"),
                                           QStringLiteral("Authorization: Bearer ") + Token, QStringLiteral("-o"),
                                           curlBack,
                                           base + QStringLiteral("/www.googleapis.com/drive/v3/files/") + fileId
                                               + QStringLiteral("?alt=media")});
        curlDown.take(curlDownMs, cpuMs(RUSAGE_CHILDREN) - cpu);
        QFile::remove(back);
        QFile::remove(curlBack);
    }

    out << megabytes << " MB, Google Drive stand-in over HTTPS on 127.0.0.1, best of " << rounds << " rounds\n"
        << "upload: layer " << layerUp.ms << " ms (code " << upCode << "), anchor curl " << curlUp.ms
        << " ms, ratio " << layerUp.ms / curlUp.ms << " (goal <= 1.2)\n"
        << "upload processor time: layer " << layerUp.cpu << " ms, curl " << curlUp.cpu << " ms, ratio "
        << layerUp.cpu / curlUp.cpu << " (goal <= 1.5)\n"
        << "upload resident memory growth: " << upGrowthKb / 1024 << " MB\n"
        << "download: layer " << layerDown.ms << " ms (code " << downCode << ", " << backBytes
        << " bytes), anchor curl " << curlDown.ms << " ms, ratio " << layerDown.ms / curlDown.ms
        << " (goal <= 1.2)\n"
        << "download processor time: layer " << layerDown.cpu << " ms, curl " << curlDown.cpu << " ms, ratio "
        << layerDown.cpu / curlDown.cpu << " (goal <= 1.5)\n"
        << "download resident memory growth: " << downGrowthKb / 1024 << " MB\n";
    out.flush();
    return upCode == 0 && downCode == 0 ? 0 : 1;
}
