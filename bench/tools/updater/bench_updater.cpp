// Freshet's install of a 200 MB suite archive (SHA-256 of the archive as the
// download check computes it, then unpacking into staging with every file
// hashed against the signed manifest, and the switch) against the anchor:
// `sha256sum` of the archive plus `unzip` of it into a folder. Prints both
// wall times and their ratio. Argument: the archive size in MB (200).
#include "SuiteInstall.h"
#include "SuiteVersion.h"
#include "UpdateSigning.h"
#include "UpdateTrust.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int megabytes = argc > 1 ? std::max(1, atoi(argv[1])) : 200;
    QTemporaryDir dir;
    const QString installed = QStringLiteral(SUITE_VERSION_STRING);
    const QString newer = QStringLiteral("2.5.2039.42");

    // 2 MB files, three quarters noise and a quarter text-like runs, enough
    // of them for an archive of about `megabytes`: compressible as programs
    // and data are, not a ratio the limits refuse.
    UpdateSigning::Tree tree;
    QRandomGenerator random(42);
    const int files = std::max(1, megabytes * 13 / 20);
    for (int i = 0; i < files; ++i) {
        QByteArray data(2 << 20, Qt::Uninitialized);
        random.fillRange(reinterpret_cast<quint32*>(data.data()), data.size() / 4);
        for (qsizetype k = data.size() * 3 / 4; k < data.size(); ++k)
            data[k] = char('a' + (k / 7) % 26);
        tree.insert(QStringLiteral("lib/part-%1.bin").arg(i), {data, 0644});
    }
    const UpdateSigning::KeyPair key = UpdateSigning::generateKey();
    const QString archive = dir.filePath(QStringLiteral("suite.zip"));
    if (!UpdateSigning::writeSuiteArchive(archive, newer, tree, key.privateKey)) {
        std::fprintf(stderr, "cannot write the archive\n");
        return 1;
    }
    tree.clear();
    const QString root = dir.filePath(QStringLiteral("tree"));
    UpdateSigning::Tree small;
    small.insert(QStringLiteral("VERSION"), {installed.toUtf8(), 0644});
    UpdateSigning::writeInstallTree(root, installed, small);

    QElapsedTimer clock;
    clock.start();
    const QByteArray digest = UpdateTrust::fileSha256(archive);
    QString problem;
    const bool ok = SuiteInstall(root).install(archive, newer, installed, key.publicKey, &problem);
    const double ours = double(clock.nsecsElapsed()) / 1e9;
    if (!ok || digest.isEmpty()) {
        std::fprintf(stderr, "install failed: %s\n", qPrintable(problem));
        return 1;
    }

    clock.restart();
    auto run = [](const QString& program, const QStringList& arguments) {
        QProcess process;
        process.setStandardOutputFile(QProcess::nullDevice());
        process.start(program, arguments);
        return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    };
    const int sum = run(QStringLiteral("sha256sum"), {archive});
    const int unzip = run(QStringLiteral("unzip"), {QStringLiteral("-q"), QStringLiteral("-o"), archive,
                                                    QStringLiteral("-d"), dir.filePath(QStringLiteral("anchor"))});
    const double anchor = double(clock.nsecsElapsed()) / 1e9;
    if (sum != 0 || unzip != 0) {
        std::fprintf(stderr, "sha256sum or unzip failed\n");
        return 1;
    }
    std::printf("archive: %.0f MB (%d files)\n", double(QFileInfo(archive).size()) / 1e6, files);
    std::printf("freshet verify + stage + switch: %.2f s\n", ours);
    std::printf("sha256sum + unzip (anchor):      %.2f s\n", anchor);
    std::printf("ratio: %.2f\n", ours / anchor);
    return 0;
}
