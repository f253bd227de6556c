/*
 * Handles file system entries through lstat and other POSIX calls, so that a symbolic link is
 * treated as an entry of its own and not as what it points to. A caller can list or count a tree,
 * pick a name with freeTarget, rule out a folder going into itself with isInsideOrSame, and then
 * copy or move entry by entry. The functions share no state and report failure only through their
 * return values.
 */
#include "FileOperations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace FileOperations {

namespace {
bool lstatPath(const QString& path, struct stat* info)
{
    return ::lstat(QFile::encodeName(path).constData(), info) == 0;
}
}

bool entryExists(const QString& path)
{
    struct stat info;
    // An empty path counts as nothing there, and so does any failure of lstat, such as a parent
    // folder that may not be searched.
    return !path.isEmpty() && lstatPath(path, &info);
}

bool isRealFolder(const QString& path)
{
    struct stat info;
    return !path.isEmpty() && lstatPath(path, &info) && S_ISDIR(info.st_mode);
}

bool isSymLink(const QString& path)
{
    struct stat info;
    return !path.isEmpty() && lstatPath(path, &info) && S_ISLNK(info.st_mode);
}

FolderEntries listFolder(const QString& folder)
{
    FolderEntries entries;
    const QDir dir(folder);
    // Without QDir::System the listing would leave out dangling links, FIFOs, sockets and devices.
    const QFileInfoList infos = dir.entryInfoList(
        QDir::Dirs | QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QFileInfo& info : infos) {
        // Asked first, because isDir and isFile follow a link: a link to a folder would otherwise
        // land in folders and be entered.
        if (info.isSymLink())
            entries.files.append(info.absoluteFilePath());
        else if (info.isDir())
            entries.folders.append(info.absoluteFilePath());
        else if (info.isFile())
            entries.files.append(info.absoluteFilePath());
        else
            ++entries.specials;
    }
    return entries;
}

qint64 countEntries(const QString& folder)
{
    if (!isRealFolder(folder))
        return 0;
    const FolderEntries entries = listFolder(folder);
    // Subfolders are entries themselves: two files and one subfolder holding three files give 3 +
    // 3 = 6. Specials are not counted.
    qint64 count = entries.folders.size() + entries.files.size();
    for (const QString& sub : entries.folders)
        count += countEntries(sub);
    return count;
}

QString nextCandidate(const QString& candidate, int counter)
{
    const QFileInfo info(candidate);
    // Only the last suffix is split off: a.tar.gz with counter 0 becomes a.tar(0).gz.
    const QString name = info.completeBaseName() + QStringLiteral("(%1).").arg(counter) + info.suffix();
    return QDir(info.path()).filePath(name);
}

QString freeTarget(const QString& target)
{
    QString candidate = target;
    // Nothing reserves the name found; if an entry appears there later, copyFile answers
    // TargetTaken.
    for (int counter = 0; entryExists(candidate); ++counter)
        candidate = nextCandidate(candidate, counter);
    return candidate;
}

QString shorten(const QString& text, int limit, int keep)
{
    if (text.size() < limit)
        return text;
    // With limit 54 and keep 50, a text of 53 characters stays whole and one of 54 becomes 50 + 4
    // = 54.
    return text.left(keep) + QStringLiteral("...\"");
}

bool isInsideOrSame(const QString& source, const QString& target)
{
    auto resolved = [](const QString& path) {
        // The deepest existing folder on the way is resolved, the rest kept,
        // so that a target that does not exist yet still compares.
        QString existing = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
        QString rest;
        while (!existing.isEmpty() && !QFileInfo::exists(existing)) {
            const int slash = existing.lastIndexOf(QLatin1Char('/'));
            if (slash < 0)
                break;
            // With /a existing and /a/x/y not, rest grows from /y to /x/y while existing shrinks
            // to /a.
            rest.prepend(existing.mid(slash));
            existing = existing.left(slash);
            if (existing.isEmpty())
                existing = QStringLiteral("/");
        }
        const QString canonical = QFileInfo(existing).canonicalFilePath();
        return QDir::cleanPath((canonical.isEmpty() ? existing : canonical) + rest);
    };
    const QString from = resolved(source);
    const QString to = resolved(target);
    if (from == to)
        return true;
    // The slash keeps siblings apart: /a/bc starts with /a/b but not with /a/b/. The root already
    // ends in one.
    const QString prefix = from.endsWith(QLatin1Char('/')) ? from : from + QLatin1Char('/');
    return to.startsWith(prefix);
}

bool withOwnerWriteRetry(const QString& path, const std::function<bool()>& operation)
{
    if (operation())
        return true;
    struct stat info;
    // Gives up where the added permission would not help or would hit something else: chmod
    // follows a link to its target, and the owner bit counts only for the owner.
    if (!lstatPath(path, &info) || S_ISLNK(info.st_mode) || (info.st_mode & S_IWUSR) || info.st_uid != ::geteuid())
        return false;
    const QByteArray name = QFile::encodeName(path);
    // A mode of 0444 becomes 0644 here; the mask 07777 drops the file type bits of st_mode.
    if (::chmod(name.constData(), (info.st_mode & 07777) | S_IWUSR) != 0)
        return false;
    if (operation())
        return true;
    // A failed operation may still have removed the entry, which leaves nothing to restore.
    if (entryExists(path))
        ::chmod(name.constData(), info.st_mode & 07777);
    return false;
}

namespace {
bool copyContent(int in, int out)
{
    // The kernel copies (or clones) without a trip through user space where
    // it can; other file systems take the plain loop.
    for (;;) {
        // Null offsets make the call advance both descriptors' own positions, so the plain loop
        // below carries on where the kernel stopped. One call asks for up to 1 GiB.
        const ssize_t copied = ::copy_file_range(in, nullptr, out, nullptr, 1 << 30, 0);
        if (copied == 0)
            return true;
        if (copied > 0)
            continue;
        if (errno == EINTR)
            continue;
        // These four say that the call cannot serve this pair of files; other errors, such as a
        // full disk, end the copy.
        if (errno != EXDEV && errno != ENOSYS && errno != EINVAL && errno != EOPNOTSUPP)
            return false;
        break;
    }
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(in, buffer, sizeof buffer);
        if (got == 0)
            return true;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        // write may take less than asked: of 65536 bytes read, 40000 taken leave 25536 for the
        // next turn.
        for (ssize_t written = 0; written < got;) {
            const ssize_t put = ::write(out, buffer + written, size_t(got - written));
            if (put < 0) {
                if (errno == EINTR)
                    continue;
                return false;
            }
            written += put;
        }
    }
}

}

CopyResult copyFile(const QString& source, const QString& target)
{
    const int in = ::open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return CopyResult::Failed;
    struct stat info;
    // Checked on the open descriptor, so the file examined is the one copied even if its name is
    // reused meanwhile.
    if (::fstat(in, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(in);
        return CopyResult::Failed;
    }
    const QByteArray name = QFile::encodeName(target);
    // O_EXCL also refuses a dangling link at the target.
    const int out = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, info.st_mode & 07777);
    if (out < 0) {
        // Read before close, which may overwrite errno.
        const bool taken = errno == EEXIST;
        ::close(in);
        return taken ? CopyResult::TargetTaken : CopyResult::Failed;
    }
    bool ok = copyContent(in, out);
    // close stands first so that it runs even after a failed copy; its result counts because a
    // delayed write error may surface only there.
    ok = ::close(out) == 0 && ok;
    ::close(in);
    if (!ok)
        ::unlink(name.constData());
    return ok ? CopyResult::Copied : CopyResult::Failed;
}

bool copySymLink(const QString& source, const QString& target)
{
    QByteArray buffer(4096, '\0');
    const ssize_t length = ::readlink(QFile::encodeName(source).constData(), buffer.data(), buffer.size());
    // readlink cuts a long text silently, so a full buffer may hold only part of it and is
    // refused; up to 4095 bytes pass.
    if (length < 0 || length >= buffer.size())
        return false;
    buffer.truncate(length);
    return ::symlink(buffer.constData(), QFile::encodeName(target).constData()) == 0;
}

bool moveSymLink(const QString& source, const QString& target)
{
    const QByteArray from = QFile::encodeName(source);
    const QByteArray to = QFile::encodeName(target);
    if (::rename(from.constData(), to.constData()) == 0)
        return true;
    if (errno != EXDEV)
        return false;
    // Another file system: a new link there, then the old one goes.
    return copySymLink(source, target) && ::unlink(from.constData()) == 0;
}

}
