/*
 * Moves a finished file to its target by rename, after flushing its data, so that the new name
 * never points at unwritten content. The helpers pass errno values up, and movePackage() alone
 * turns them into a MoveResult. EXDEV, meaning another file system, leads to a flushed copy beside
 * the target that is then placed by the same rules. The target's folder is synced last, because
 * the new name is an entry of that folder.
 */
#include "PackageMove.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace ClassPackages {

namespace {

bool syncFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// The file's name within its folder, without replacing anything: 0, or
// errno (EEXIST when the target is there).
int renameNoReplace(const QByteArray& from, const QByteArray& to)
{
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    // These three mean that the flag or call is not supported; anything else, such as EEXIST or
    // EXDEV, is a real answer and goes back to the caller.
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
        return errno;
    // File systems without the flag: a hard link never replaces either.
    if (::link(from.constData(), to.constData()) == 0) {
        ::unlink(from.constData());
        return 0;
    }
    if (errno != EPERM && errno != EOPNOTSUPP && errno != ENOSYS)
        return errno;
    // Neither (FAT sticks): look, then rename.
    if (QFileInfo::exists(QFile::decodeName(to)))
        return EEXIST;
    return ::rename(from.constData(), to.constData()) == 0 ? 0 : errno;
}

int place(const QByteArray& from, const QByteArray& to, bool replace)
{
    if (replace)
        return ::rename(from.constData(), to.constData()) == 0 ? 0 : errno;
    return renameNoReplace(from, to);
}

} // namespace

bool syncFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return ::fsync(file.handle()) == 0;
}

MoveResult movePackage(const QString& source, const QString& target, bool replace)
{
    if (!syncFile(source))
        return MoveResult::Failed;
    const QString folder = QFileInfo(target).absolutePath();
    const QByteArray to = QFile::encodeName(target);

    int result = place(QFile::encodeName(source), to, replace);
    if (result == EXDEV) {
        // Another volume: the copy is made complete beside the target first.
        QTemporaryFile copy(folder + QStringLiteral("/.") + QFileInfo(target).fileName()
                            + QStringLiteral(".part-XXXXXX"));
        QFile input(source);
        if (!copy.open() || !input.open(QIODevice::ReadOnly))
            return MoveResult::Failed;
        copy.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QByteArray chunk;
        // Copies in pieces of 1 MiB. An early return lets the temporary file delete its partial
        // copy.
        while (!(chunk = input.read(1 << 20)).isEmpty()) {
            if (copy.write(chunk) != chunk.size())
                return MoveResult::Failed;
        }
        // An empty read means either the end or an error, so the input is asked which it was
        // before the copy counts as complete.
        if (input.error() != QFileDevice::NoError || !copy.flush() || ::fsync(copy.handle()) != 0)
            return MoveResult::Failed;
        result = place(QFile::encodeName(copy.fileName()), to, replace);
        if (result == 0) {
            // The temporary name has become the target, so there is nothing left to clean up under
            // it.
            copy.setAutoRemove(false);
            QFile::remove(source);
        }
    }
    if (result == EEXIST)
        return MoveResult::Exists;
    if (result != 0)
        return MoveResult::Failed;
    syncFolder(folder);
    return MoveResult::Moved;
}

} // namespace ClassPackages
