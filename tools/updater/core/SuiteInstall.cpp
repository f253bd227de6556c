/*
 * Replaces a running suite by building the new tree completely out of sight and then turning one
 * link. install() drives the rest: parseManifest() turns the verified text into the list the
 * unpacked files are held against, syncTree() brings them to disk, and pointCurrentAt() makes them
 * live. The version in use is not stored anywhere but in the text of the link, which
 * currentVersion() reads back. Until the link turns, a failure only costs the new tree; after it,
 * the link is first pointed back and then the new tree is deleted.
 */
#include "SuiteInstall.h"

#include "ArchiveUnpack.h"
#include "DescriptionFile.h"
#include "UpdateTrust.h"
#include "WorkFolder.h"
#include "ZipGuard.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const QString StagingPrefix = QStringLiteral(".staging-");
const QString NewLinkName = QStringLiteral(".current-new");
const QString VersionsFolder = QStringLiteral("versions");

// rename() replaces an existing file or link at `to`, which QFile::rename() refuses to do; the
// switch of the link depends on that.
bool renamePath(const QString& from, const QString& to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// Answers the link's text as stored, without making it absolute, because currentVersion() compares
// it with a relative prefix. Empty when `path` is no link or cannot be read.
QString readLink(const QString& path)
{
    QByteArray buffer(4096, '\0');
    const ssize_t length = ::readlink(QFile::encodeName(path).constData(), buffer.data(), size_t(buffer.size() - 1));
    if (length <= 0)
        return {};
    buffer.truncate(int(length));
    return QFile::decodeName(buffer);
}

// fsync of a file (its data) or a folder (its entries); links are not followed.
bool syncToDisk(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

bool fail(QString* problem, const QString& why)
{
    if (problem)
        *problem = why;
    return false;
}
}

// Made absolute once, so a later change of the working directory does not move the tree.
SuiteInstall::SuiteInstall(const QString& root)
    : m_root(QDir(root).absolutePath())
{
}

// Lines may come in any order and empty ones are skipped. On false, `manifest` may be partly
// filled and must not be used.
bool SuiteInstall::parseManifest(const QByteArray& text, Manifest& manifest)
{
    manifest = {};
    const QList<QByteArray> lines = text.split('\n');
    for (const QByteArray& raw : lines) {
        const QByteArray line = raw.endsWith('\r') ? raw.chopped(1) : raw;
        if (line.isEmpty())
            continue;
        if (line.startsWith("version ")) {
            // An empty version is refused below, so a version that is not empty means an earlier
            // version line was read.
            if (!manifest.version.isEmpty())
                return false;
            manifest.version = QString::fromLatin1(line.mid(8));
            if (!DescriptionFile::isStrictVersion(manifest.version))
                return false;
            continue;
        }
        if (!line.startsWith("file "))
            return false;
        // file <sha256> <mode> <size> <path>; the path is the rest of the line.
        QByteArray rest = line.mid(5);
        QList<QByteArray> fields;
        // Only the first three spaces separate, so a path may hold spaces: "file <sha256> 755 12
        // share/my file" leaves "share/my file" in `rest`. A position of 0 is an empty field, as
        // two spaces in a row give, and is refused like a missing one.
        for (int i = 0; i < 3; ++i) {
            const qsizetype space = rest.indexOf(' ');
            if (space <= 0)
                return false;
            fields << rest.left(space);
            rest = rest.mid(space + 1);
        }
        ManifestEntry entry;
        entry.sha256 = fields.at(0).toLower();
        bool modeOk = false;
        bool sizeOk = false;
        // Read as octal, so "755" and "0755" both give the value compared with 0755 below.
        entry.mode = fields.at(1).toInt(&modeOk, 8);
        entry.size = fields.at(2).toLongLong(&sizeOk, 10);
        if (!UpdateTrust::isSha256Hex(entry.sha256) || !modeOk || (entry.mode != 0644 && entry.mode != 0755)
            || !sizeOk || entry.size < 0 || !KiruZip::isSafeName(rest) || rest.endsWith('/'))
            return false;
        const QString path = QString::fromUtf8(rest);
        // The manifest and its signature may not be listed: install() leaves both out when it
        // counts the unpacked files, so the counts could never agree. A repeated path is refused
        // because the later entry would silently replace the earlier.
        if (path == ManifestName || path == ManifestName + QStringLiteral(".sig") || manifest.files.contains(path))
            return false;
        manifest.files.insert(path, entry);
    }
    return !manifest.version.isEmpty() && !manifest.files.isEmpty();
}

// Looks only for what the manifest lists; additional files in the tree go unnoticed here.
// install() rules those out itself before placing the tree.
bool SuiteInstall::treeMatches(const QString& tree, const Manifest& manifest, bool hashes)
{
    const QDir dir(tree);
    for (auto it = manifest.files.constBegin(); it != manifest.files.constEnd(); ++it) {
        const QFileInfo info(dir.filePath(it.key()));
        // isFile() follows links, so a link to a file of the right size would pass without the
        // second test.
        if (!info.isFile() || info.isSymLink() || info.size() != it->size)
            return false;
        if (hashes && UpdateTrust::fileSha256(info.filePath()) != it->sha256)
            return false;
    }
    return true;
}

QString SuiteInstall::currentVersion() const
{
    const QString target = readLink(QDir(m_root).filePath(CurrentLink));
    const QString prefix = VersionsFolder + QLatin1Char('/');
    if (!target.startsWith(prefix))
        return {};
    const QString version = target.mid(prefix.size());
    return DescriptionFile::isStrictVersion(version) ? version : QString();
}

// The target is stored as given and resolved from the link's own folder, so the tree keeps working
// when the root is moved.
bool SuiteInstall::pointCurrentAt(const QString& relativeTarget) const
{
    const QDir root(m_root);
    const QString fresh = root.filePath(NewLinkName);
    // symlink() fails when the name is taken, so a link left by a killed run goes first.
    QFile::remove(fresh);
    if (::symlink(QFile::encodeName(relativeTarget).constData(), QFile::encodeName(fresh).constData()) != 0)
        return false;
    // rename() replaces the old link in one step: there is no moment
    // without a "current".
    if (!renamePath(fresh, root.filePath(CurrentLink))) {
        QFile::remove(fresh);
        return false;
    }
    return true;
}

bool SuiteInstall::sync(const QString& path) const
{
    if (m_syncFails && m_syncFails(path))
        return false;
    return syncToDisk(path);
}

// `files` are paths relative to `tree`. In the set of folders the empty string stands for the tree
// itself.
bool SuiteInstall::syncTree(const QString& tree, const QStringList& files) const
{
    const QDir dir(tree);
    QSet<QString> folders{QString()};
    for (const QString& file : files) {
        if (!sync(dir.filePath(file)))
            return false;
        // Walks up from the file: "a/b/c.txt" adds "a/b", then "a", and stops at ".".
        for (QString folder = QFileInfo(file).path(); folder != QStringLiteral("."); folder = QFileInfo(folder).path())
            folders.insert(folder);
    }
    // Longest first: a folder after the folders inside it, the tree's own last.
    QStringList ordered(folders.cbegin(), folders.cend());
    // A folder's path is longer than that of its parent, so length alone gives the order: "a/b",
    // "a", "".
    std::sort(ordered.begin(), ordered.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    for (const QString& folder : ordered) {
        if (!sync(folder.isEmpty() ? tree : dir.filePath(folder)))
            return false;
    }
    return true;
}

void SuiteInstall::removeLeftovers() const
{
    const QDir root(m_root);
    // The names begin with a dot, hence Hidden; System makes the listing include a link whose
    // target is gone.
    const QStringList names = root.entryList({StagingPrefix + QLatin1Char('*'), NewLinkName},
                                             QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : names)
        WorkFolder::deleteDir(root.filePath(name), 0);
}

// The checks run from the archive as a whole to single files, and all of them look at staging
// only. Each early return lets `staging` delete its folder, until the tree has been renamed out of
// it.
bool SuiteInstall::install(const QString& archive, const QString& offeredVersion, const QString& installedVersion,
                           const QByteArray& trustedKey, QString* problem)
{
    const QDir root(m_root);
    if (!QFileInfo(m_root).isDir() || !root.mkpath(VersionsFolder))
        return fail(problem, QStringLiteral("the install tree %1 cannot be used").arg(m_root));
    // Has to come before this run makes its own staging folder, which has the same prefix and
    // would be deleted too.
    removeLeftovers();

    // Unpack into staging beside the tree.
    if (failsAt(Step::Unpack))
        return fail(problem, QStringLiteral("unpacking failed (injected)"));
    QTemporaryDir staging(root.filePath(StagingPrefix + QStringLiteral("XXXXXX")));
    if (!staging.isValid())
        return fail(problem, QStringLiteral("cannot make a staging folder in %1").arg(m_root));
    ArchiveUnpack::Options options;
    options.limits = {MaxEntries, MaxEntryBytes, MaxTotalBytes, 200, 1 << 20};
    // Has the unpacker record a SHA-256 for each file, so the comparison with the manifest below
    // needs no second read.
    options.hash = true;
    const ArchiveUnpack::Result unpacked = ArchiveUnpack::unpack(archive, staging.path(), options);
    if (!unpacked.ok)
        return fail(problem, QStringLiteral("archive refused: %1").arg(unpacked.problem));

    // The signed manifest names the version and every file.
    if (failsAt(Step::Manifest))
        return fail(problem, QStringLiteral("manifest check failed (injected)"));
    QByteArray manifestText;
    if (!UpdateTrust::verifyFile(trustedKey, staging.filePath(ManifestName), MaxManifestBytes, &manifestText))
        return fail(problem, QStringLiteral("the manifest is missing or its signature does not verify"));
    Manifest manifest;
    if (!parseManifest(manifestText, manifest))
        return fail(problem, QStringLiteral("the manifest cannot be read"));
    // A valid signature alone is not enough: an archive of some other version could carry one as
    // well.
    if (manifest.version != offeredVersion)
        return fail(problem, QStringLiteral("the archive holds %1, not the offered %2").arg(manifest.version, offeredVersion));
    if (!DescriptionFile::isOlderVersion(installedVersion, manifest.version))
        return fail(problem, QStringLiteral("%1 is not newer than the installed %2").arg(manifest.version, installedVersion));
    QSet<QString> unpackedFiles;
    for (auto it = unpacked.sha256.constBegin(); it != unpacked.sha256.constEnd(); ++it) {
        if (it.key() == ManifestName || it.key() == ManifestName + QStringLiteral(".sig"))
            continue;
        unpackedFiles.insert(it.key());
        const auto listed = manifest.files.constFind(it.key());
        if (listed == manifest.files.constEnd())
            return fail(problem, QStringLiteral("\"%1\" is not in the manifest").arg(it.key()));
        if (listed->sha256 != it.value())
            return fail(problem, QStringLiteral("\"%1\" does not match the manifest").arg(it.key()));
    }
    // Every unpacked file was found in the manifest above, so equal counts mean equal sets. With 3
    // files listed and 2 unpacked, one is missing.
    if (unpackedFiles.size() != manifest.files.size())
        return fail(problem, QStringLiteral("files of the manifest are missing from the archive"));
    for (auto it = manifest.files.constBegin(); it != manifest.files.constEnd(); ++it) {
        // The modes come from the signed manifest, whatever the archive says, and are set before
        // the sync so that it covers them.
        if (!QFile::setPermissions(staging.filePath(it.key()), QFileDevice::Permissions(
                QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther
                | (it->mode == 0755 ? QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther : QFileDevice::Permissions()))))
            return fail(problem, QStringLiteral("cannot set the mode of \"%1\"").arg(it.key()));
    }
    ::chmod(QFile::encodeName(staging.path()).constData(), 0755);

    // Place the tree under versions/ (not yet in use).
    if (failsAt(Step::Place))
        return fail(problem, QStringLiteral("placing failed (injected)"));
    // Read before the switch, since afterwards the link names the new version. It is empty when no
    // version is in use yet.
    const QString previous = currentVersion();
    // Without this the deletion below would remove the tree that is live.
    if (previous == manifest.version)
        return fail(problem, QStringLiteral("%1 is the version in use").arg(manifest.version));
    const QString relative = VersionsFolder + QLatin1Char('/') + manifest.version;
    const QString target = root.filePath(relative);
    // An unused tree of this version, perhaps from an interrupted run, would block the rename.
    // isSymLink() also catches a dangling link.
    if (QFileInfo(target).exists() || QFileInfo(target).isSymLink())
        WorkFolder::deleteDir(target, 0);
    // These keys include the manifest and its signature, which manifest.files lacks, so both are
    // synced as well.
    if (!syncTree(staging.path(), unpacked.sha256.keys()))
        return fail(problem, QStringLiteral("the new tree cannot be written to disk"));
    if (!renamePath(staging.path(), target))
        return fail(problem, QStringLiteral("cannot move the new tree to %1").arg(target));
    // The folder now lives under versions/ and has to outlast this call, so from here on failures
    // delete `target` themselves.
    staging.setAutoRemove(false);
    if (!sync(root.filePath(VersionsFolder))) {
        WorkFolder::deleteDir(target, 0);
        return fail(problem, QStringLiteral("the placed tree of %1 cannot be written to disk").arg(manifest.version));
    }

    // Switch: one rename of the link.
    if (failsAt(Step::Switch) || !pointCurrentAt(relative)) {
        WorkFolder::deleteDir(target, 0);
        return fail(problem, QStringLiteral("cannot switch to %1").arg(manifest.version));
    }

    // The switch reaches the disk and the live tree checks out; otherwise
    // the previous version comes back.
    const bool synced = sync(m_root);
    // The contents were already hashed while unpacking, so sizes are enough here. Going through
    // "current" also shows that the link resolves.
    if (!synced || failsAt(Step::Verify) || currentVersion() != manifest.version
        || !treeMatches(root.filePath(CurrentLink), manifest, false)) {
        // The link goes back before the new tree is deleted; the other way round, "current" would
        // name a missing folder for a moment.
        if (!previous.isEmpty() && pointCurrentAt(VersionsFolder + QLatin1Char('/') + previous))
            sync(m_root);
        WorkFolder::deleteDir(target, 0);
        return fail(problem, (synced ? QStringLiteral("the live tree of %1 did not check out; %2 is back in use")
                                     : QStringLiteral("the switch to %1 did not reach the disk; %2 is back in use"))
                                 .arg(manifest.version, previous));
    }

    // The previous version stays for a way back; older ones go.
    if (!failsAt(Step::Tidy)) {
        const QDir versions(root.filePath(VersionsFolder));
        for (const QString& name : versions.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
            if (name != manifest.version && name != previous)
                WorkFolder::deleteDir(versions.filePath(name), 0);
        }
    }
    return true;
}

QString SuiteInstall::rootOfRunningSuite()
{
    if (!QCoreApplication::instance())
        return {};
    const QDir bin(QCoreApplication::applicationDirPath());
    const QFileInfo versionDir(QDir::cleanPath(bin.absoluteFilePath(QStringLiteral(".."))));
    const QFileInfo versionsDir(versionDir.absolutePath());
    if (versionsDir.fileName() != VersionsFolder || !DescriptionFile::isStrictVersion(versionDir.fileName()))
        return {};
    const QString root = versionsDir.absolutePath();
    const QFileInfo current(QDir(root).filePath(CurrentLink));
    // Both folders must be writable: staging and the new link are made in the root, and the
    // finished tree is renamed into versions/.
    if (!current.isSymLink() || !QFileInfo(root).isWritable() || !versionsDir.isWritable())
        return {};
    return root;
}
