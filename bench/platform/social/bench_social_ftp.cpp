// 100 files of 1 MB to a local pyftpdlib server through the online-service
// layer, against the curl command-line tool sending the same files in one
// run (one connection). Goal: at most 1.2 times curl's time.

#include "SNAccessJob.h"
#include "SocialNetwork.h"
#include "SocialNetworkManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace {
// Tells the upload loop in main that a file has ended. Failure and completion both advance done,
// so a failed upload does not leave the loop waiting; lastError keeps the latest failure code, not
// a number of failures.
class Counter : public SNUploadJobListener
{
public:
    void failed(SNAccessJob*, int code) override { ++done; lastError = code; }
    void completed(SNAccessJob*, QMap<QString, QVariant>) override { ++done; }
    void uploadCompleted(SNUploadJob*, QString, QString, QMap<QString, QVariant>) override {}
    void progressUpdated(SNUploadJob*, unsigned, unsigned) override {}
    int done = 0;
    int lastError = 0;
};
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString root = dir.filePath("root");
    // Separate target folders, so that neither run overwrites the other's files of the same names.
    QDir().mkpath(root + "/layer");
    QDir().mkpath(root + "/curl");
    QStringList files;
    const QByteArray block(1024 * 1024, 'k');
    for (int i = 0; i < 100; ++i) {
        const QString path = dir.filePath(QString("file%1.bin").arg(i));
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(block);
        files.append(path);
    }
    QProcess server;
    server.start("/usr/bin/python3", {KIRU_FTP_SERVER_SCRIPT, "--root", root, "--lifetime", "300"});
    // The server announces itself with a "PORT " line. If nothing comes within 15 s, the line read
    // is empty and fails the check below.
    server.waitForReadyRead(15000);
    const QByteArray line = server.readLine().trimmed();
    if (!line.startsWith("PORT ")) {
        std::printf("no FTP server (pyftpdlib)\n");
        return 1;
    }
    const QString host = "127.0.0.1:" + QString::fromLatin1(line.mid(5));

    auto* manager = SocialNetworkManager::getSocialNetworkManager();
    manager->configure(-1, 10);
    SocialNetwork* ftp = manager->getSocialNetwork("ftp");
    const SocialNetworkAccount account(host, "teacher", "secret");
    Counter counter;
    QElapsedTimer clock;
    clock.start();
    // One after the other, as the upload queue sends a task's files.
    for (const QString& file : std::as_const(files)) {
        // Read before the upload starts, so that an answer given during the call itself still ends
        // the loop.
        const int before = counter.done;
        ftp->uploadPhotoWithAccount(account, "layer", file, {}, {}, {}, {}, {}, nullptr, &counter);
        // Sleeps until an event arrives instead of spinning, which would add processor load to the
        // timed run.
        while (counter.done == before)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    const double layerS = clock.nsecsElapsed() / 1e9;

    QStringList names;
    for (const QString& f : std::as_const(files))
        names.append(f);
    clock.restart();
    // No shell is involved, so the braces reach curl itself, which expands the list and sends all
    // files in one run. The slash at the end of the address makes it keep each file's name.
    const int rc = QProcess::execute("curl", {"-s", "-u", "teacher:secret", "-T", "{" + names.join(',') + "}",
                                              "ftp://" + host + "/curl/"});
    const double curlS = clock.nsecsElapsed() / 1e9;
    std::printf("FTP, 100 files of 1 MB: layer %.2f s, curl %.2f s (rc %d), ratio %.2f (goal <= 1.20), errors %d\n",
                layerS, curlS, rc, layerS / curlS, counter.lastError);
    // Gives the server end-of-file on its input, then waits up to 3 s for it to exit; QProcess
    // kills it on destruction if it is still running.
    server.closeWriteChannel();
    server.waitForFinished(3000);
    return 0;
}
