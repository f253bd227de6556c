// A 1 GB file up to and down from the Google Drive stand-in (its own
// process, HTTPS on 127.0.0.1) through the online-service layer (resumable
// upload, streamed download), against the curl command-line tool doing the
// same transfers in the same run (the anchor). Goal: at most 1.2 times
// curl's time and 1.5 times its processor time (user + system), and resident
// memory flat in the file's size. The stand-in is ended with SIGTERM, so it
// removes the files it stored.
// KIRU_BENCH_WEB_MB sets the size (default 1024).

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

    // Upload: the layer, then curl into a session opened the same way.
    const qint64 rssBefore = BenchSupport::statusKb("VmRSS:");
    BenchSupport::resetPeak();
    UploadAnswers up;
    settle();
    QElapsedTimer timer;
    double cpu = cpuMs(RUSAGE_SELF);
    timer.start();
    drive->upload(account, QStringLiteral("Bench"), file, QString(), QStringLiteral("layer.bin"), QString(), QString(),
                  {}, {}, nullptr, &up);
    BenchSupport::waitFor([&] { return up.answers > 0; }, 600000);
    const double layerUpMs = timer.nsecsElapsed() / 1e6;
    const double layerUpCpu = cpuMs(RUSAGE_SELF) - cpu;
    const qint64 upPeak = BenchSupport::statusKb("VmHWM:");
    const QString fileId = up.result.value(QStringLiteral("id")).toString();

    QNetworkAccessManager plain;
    QNetworkRequest open(QUrl(base + QStringLiteral("/www.googleapis.com/upload/drive/v3/files?uploadType=resumable")));
    open.setSslConfiguration(trust);
    open.setRawHeader("Authorization", "Bearer " + Token.toLatin1());
    open.setRawHeader("Content-Type", "application/json; charset=UTF-8");
    open.setRawHeader("X-Upload-Content-Length", QByteArray::number(size));
    QNetworkReply* opened = plain.post(open, QByteArray(R"({"name":"curl.bin"})"));
    BenchSupport::waitFor([&] { return opened->isFinished(); }, 10000);
    const QString session = QString::fromLatin1(opened->rawHeader("Location"));
    cpu = cpuMs(RUSAGE_CHILDREN);
    const double curlUpMs = runCurl({QStringLiteral("-sS"), curlTls, authority, QStringLiteral("-T"), file,
                                     // No "Expect: 100-continue" second of waiting, as the layer sends none.
                                     QStringLiteral("-H"), QStringLiteral("Expect:"), QStringLiteral("-H"),
                                     QStringLiteral("Content-Range: bytes 0-%1/%2").arg(size - 1).arg(size),
                                     QStringLiteral("-o"), QStringLiteral("/dev/null"), session});
    const double curlUpCpu = cpuMs(RUSAGE_CHILDREN) - cpu;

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
    const double layerDownMs = timer.nsecsElapsed() / 1e6;
    const double layerDownCpu = cpuMs(RUSAGE_SELF) - cpu;
    const qint64 downPeak = BenchSupport::statusKb("VmHWM:");
    cpu = cpuMs(RUSAGE_CHILDREN);
    const double curlDownMs = runCurl({QStringLiteral("-sS"), curlTls, authority, QStringLiteral("-H"),
                                       QStringLiteral("Authorization: Bearer ") + Token, QStringLiteral("-o"),
                                       dir.filePath(QStringLiteral("curl-back.bin")),
                                       base + QStringLiteral("/www.googleapis.com/drive/v3/files/") + fileId
                                           + QStringLiteral("?alt=media")});
    const double curlDownCpu = cpuMs(RUSAGE_CHILDREN) - cpu;

    out << megabytes << " MB, Google Drive stand-in over HTTPS on 127.0.0.1\n"
        << "upload: layer " << layerUpMs << " ms (code " << up.code << "), anchor curl " << curlUpMs
        << " ms, ratio " << layerUpMs / curlUpMs << " (goal <= 1.2)\n"
        << "upload processor time: layer " << layerUpCpu << " ms, curl " << curlUpCpu << " ms, ratio "
        << layerUpCpu / curlUpCpu << " (goal <= 1.5)\n"
        << "upload resident memory growth: " << (upPeak - rssBefore) / 1024 << " MB\n"
        << "download: layer " << layerDownMs << " ms (code " << down.code << ", " << QFile(back).size()
        << " bytes), anchor curl " << curlDownMs << " ms, ratio " << layerDownMs / curlDownMs << " (goal <= 1.2)\n"
        << "download processor time: layer " << layerDownCpu << " ms, curl " << curlDownCpu << " ms, ratio "
        << layerDownCpu / curlDownCpu << " (goal <= 1.5)\n"
        << "download resident memory growth: " << (downPeak - rssBeforeDown) / 1024 << " MB\n";
    out.flush();
    return up.code == 0 && down.code == 0 ? 0 : 1;
}
