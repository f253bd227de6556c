// A 1 GB file up to and down from the Google Drive stand-in (its own
// process, HTTPS on 127.0.0.1) through the online-service layer (resumable
// upload, streamed download), against the curl command-line tool doing the
// same transfers in the same run (the anchor). Goal: at most 1.2 times
// curl's time, and resident memory flat in the file's size.
// KIRU_BENCH_WEB_MB sets the size (default 1024).

#include "SNAccessJob.h"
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
QTextStream out(stdout);
const QString Token = QStringLiteral("bench-curl-token");

qint64 statusKb(const char* field)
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

double runCurl(const QStringList& arguments)
{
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
    const QString tool = QCoreApplication::applicationDirPath() + QStringLiteral("/../tools/kiru-webservice-standin");
    QProcess standIn;
    standIn.start(tool, {QStringLiteral("--app-key"), QStringLiteral("bench-app"), QStringLiteral("--ca-out"),
                         authority, QStringLiteral("--token"), Token});
    if (!standIn.waitForReadyRead(10000)) {
        out << "the web stand-in did not start (" << tool << ")\n";
        return 1;
    }
    const QString base = QString::fromLatin1(standIn.readLine().trimmed());
    SocialNetwork* drive = SocialNetworkManager::getSocialNetworkManager()->getSocialNetwork(QStringLiteral("googledrive"));
    drive->setParameter(QStringLiteral("baseUrl"), base);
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
    const SocialNetworkAccount account{QString(), QStringLiteral("googledrive-account"), QString()};
    Answers<SNAccessJobListener> signedIn;
    drive->validateAccount(account, nullptr, &signedIn);
    if (!waitFor([&] { return signedIn.answers > 0; }, 20000) || signedIn.code != 0) {
        out << "the sign-in failed\n";
        return 1;
    }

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
    const qint64 rssBefore = statusKb("VmRSS:");
    resetPeak();
    UploadAnswers up;
    QElapsedTimer timer;
    timer.start();
    drive->upload(account, QStringLiteral("Bench"), file, QString(), QStringLiteral("layer.bin"), QString(), QString(),
                  {}, {}, nullptr, &up);
    waitFor([&] { return up.answers > 0; }, 600000);
    const double layerUpMs = timer.nsecsElapsed() / 1e6;
    const qint64 upPeak = statusKb("VmHWM:");
    const QString fileId = up.result.value(QStringLiteral("id")).toString();

    QNetworkAccessManager plain;
    QNetworkRequest open(QUrl(base + QStringLiteral("/www.googleapis.com/upload/drive/v3/files?uploadType=resumable")));
    open.setSslConfiguration(trust);
    open.setRawHeader("Authorization", "Bearer " + Token.toLatin1());
    open.setRawHeader("Content-Type", "application/json; charset=UTF-8");
    open.setRawHeader("X-Upload-Content-Length", QByteArray::number(size));
    QNetworkReply* opened = plain.post(open, QByteArray(R"({"name":"curl.bin"})"));
    waitFor([&] { return opened->isFinished(); }, 10000);
    const QString session = QString::fromLatin1(opened->rawHeader("Location"));
    const double curlUpMs = runCurl({QStringLiteral("-sS"), curlTls, authority, QStringLiteral("-T"), file,
                                     QStringLiteral("-H"),
                                     QStringLiteral("Content-Range: bytes 0-%1/%2").arg(size - 1).arg(size),
                                     QStringLiteral("-o"), QStringLiteral("/dev/null"), session});

    // Download: the layer into its QSaveFile, curl into a file.
    const QString back = dir.filePath(QStringLiteral("back.bin"));
    const qint64 rssBeforeDown = statusKb("VmRSS:");
    resetPeak();
    DownloadAnswers down;
    timer.restart();
    drive->download(account, fileId, back, nullptr, &down);
    waitFor([&] { return down.answers > 0; }, 600000);
    const double layerDownMs = timer.nsecsElapsed() / 1e6;
    const qint64 downPeak = statusKb("VmHWM:");
    const double curlDownMs = runCurl({QStringLiteral("-sS"), curlTls, authority, QStringLiteral("-H"),
                                       QStringLiteral("Authorization: Bearer ") + Token, QStringLiteral("-o"),
                                       dir.filePath(QStringLiteral("curl-back.bin")),
                                       base + QStringLiteral("/www.googleapis.com/drive/v3/files/") + fileId
                                           + QStringLiteral("?alt=media")});

    out << megabytes << " MB, Google Drive stand-in over HTTPS on 127.0.0.1\n"
        << "upload: layer " << layerUpMs << " ms (code " << up.code << "), anchor curl " << curlUpMs
        << " ms, ratio " << layerUpMs / curlUpMs << " (goal <= 1.2)\n"
        << "upload resident memory growth: " << (upPeak - rssBefore) / 1024 << " MB\n"
        << "download: layer " << layerDownMs << " ms (code " << down.code << ", " << QFile(back).size()
        << " bytes), anchor curl " << curlDownMs << " ms, ratio " << layerDownMs / curlDownMs << " (goal <= 1.2)\n"
        << "download resident memory growth: " << (downPeak - rssBeforeDown) / 1024 << " MB\n";
    out.flush();
    standIn.kill();
    standIn.waitForFinished(5000);
    return up.code == 0 && down.code == 0 ? 0 : 1;
}
