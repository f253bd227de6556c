// kiru-update-site: signing for update sites and a local site to test against.
//
//   kiru-update-site keygen <private-key-file>       makes a release key; prints the public key
//   kiru-update-site sign <private-key-file> <file>...   writes <file>.sig beside each file
//   kiru-update-site serve <folder>                  serves a site folder on 127.0.0.1 (prints the port)
//   kiru-update-site fixture <folder> <version> [--stall-installer]
//                                                    a signed site offering <version> over an install
//                                                    tree of this build's version, served at once;
//                                                    writes <folder>/updater.ini for Freshet; with
//                                                    --stall-installer half the archive arrives, then nothing
#include "SuiteVersion.h"
#include "UpdateSigning.h"
#include "UpdateSiteStandIn.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <csignal>
#include <cstdio>

namespace {
// Exit code 2 marks a wrong command line; failed work returns 1.
int usage()
{
    std::fprintf(stderr, "usage: kiru-update-site keygen KEYFILE | sign KEYFILE FILE... | serve FOLDER | "
                         "fixture FOLDER VERSION [--stall-installer]\n");
    return 2;
}

QByteArray readKey(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // keygen ends the file with a newline, which is trimmed before decoding. An unreadable file
    // gives an empty key.
    return QByteArray::fromBase64(file.readAll().trimmed());
}

// Unlike the writer in UpdateSigning, this does not create parent folders; the target folder must
// exist.
bool write(const QString& path, const QByteArray& data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size();
}

int serve(UpdateSiteStandIn& site, QCoreApplication& app)
{
    if (!site.listen())
        return 1;
    std::printf("ready %u\n", unsigned(site.port()));
    // Output to a pipe is buffered, so without the flush a parent process waiting for the "ready"
    // line would not see it while the server runs.
    std::fflush(stdout);
    // Quitting the event loop makes exec() return, so SIGTERM ends the run through main's normal
    // return.
    std::signal(SIGTERM, [](int) { QCoreApplication::quit(); });
    return app.exec();
}
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() >= 2 && args.at(0) == QLatin1String("keygen")) {
        const UpdateSigning::KeyPair key = UpdateSigning::generateKey();
        QFile file(args.at(1));
        // NewOnly makes the open fail when the file exists, so running keygen twice cannot
        // overwrite a key.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return 1;
        // Access is narrowed to the owner before the key bytes are written.
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        file.write(key.privateKey.toBase64() + '\n');
        std::printf("%s\n", qPrintable(key.publicText()));
        return 0;
    }
    if (args.size() >= 3 && args.at(0) == QLatin1String("sign")) {
        const QByteArray key = readKey(args.at(1));
        for (const QString& path : args.mid(2)) {
            QFile file(path);
            // The signature covers the file's exact bytes, so an edit, even to a line ending,
            // calls for signing again. The first failure ends the run, and signatures already
            // written stay.
            if (!file.open(QIODevice::ReadOnly) || !write(path + QStringLiteral(".sig"), UpdateSigning::sign(key, file.readAll())))
                return 1;
        }
        return 0;
    }
    UpdateSiteStandIn site;
    if (args.size() == 2 && args.at(0) == QLatin1String("serve")) {
        site.setFolder(args.at(1));
        return serve(site, app);
    }
    if ((args.size() == 3 || (args.size() == 4 && args.at(3) == QLatin1String("--stall-installer")))
        && args.at(0) == QLatin1String("fixture")) {
        // Listening comes before the files are built because the port becomes part of the
        // installer URL and the ini file. Requests are not answered until exec() runs below, when
        // the site is complete.
        if (!site.listen())
            return 1;
        const QDir out(args.at(1));
        const QString version = args.at(2);
        // The key pair is new on each run. The private half stays in memory; the public half goes
        // into updater.ini as trustedKey.
        const UpdateSigning::KeyPair key = UpdateSigning::generateKey();
        const QString installed = QStringLiteral(SUITE_VERSION_STRING);
        UpdateSigning::Tree oldTree;
        oldTree.insert(QStringLiteral("VERSION"), {installed.toUtf8() + '\n', 0644});
        UpdateSigning::Tree newTree;
        newTree.insert(QStringLiteral("VERSION"), {version.toUtf8() + '\n', 0644});
        newTree.insert(QStringLiteral("share/kiru/README"), {"A newer suite.\n", 0644});
        const QString archive = out.filePath(QStringLiteral("suite-%1.zip").arg(version));
        UpdateSigning::Site fixture;
        fixture.version = version;
        // This path has to match two other places: writeSite stores the archive under
        // VelorZadoz/suite/ by the URL's file name, and the stall below is keyed by the same path
        // with a leading slash.
        fixture.installerUrl = site.baseUrl() + QStringLiteral("VelorZadoz/suite/suite-%1.zip").arg(version);
        fixture.installerFile = archive;
        // The order matters: mkpath creates the output folder itself, and the archive must be
        // written before writeSite reads it for its size and hash.
        if (!out.mkpath(QStringLiteral("."))
            || !UpdateSigning::writeInstallTree(out.filePath(QStringLiteral("tree")), installed, oldTree)
            || !UpdateSigning::writeSuiteArchive(archive, version, newTree, key.privateKey)
            || !UpdateSigning::writeSite(out.filePath(QStringLiteral("site")), fixture, key.privateKey))
            return 1;
        const QByteArray ini = "[Updater]\ndownloadBase=" + site.baseUrl().toUtf8() + "\ntrustedKey="
            + key.publicKey.toBase64() + "\nsuiteRoot=" + out.filePath(QStringLiteral("tree")).toUtf8() + "\n";
        if (!write(out.filePath(QStringLiteral("updater.ini")), ini))
            return 1;
        site.setFolder(out.filePath(QStringLiteral("site")));
        // Half is rounded down, so an archive of 1001 bytes stops after 500. The size is known
        // only now that the archive is written.
        if (args.size() == 4)
            site.stallAfter(QStringLiteral("/VelorZadoz/suite/suite-%1.zip").arg(version), QFileInfo(archive).size() / 2);
        std::printf("ready %u\n", unsigned(site.port()));
        std::fflush(stdout);
        std::signal(SIGTERM, [](int) { QCoreApplication::quit(); });
        return app.exec();
    }
    return usage();
}
