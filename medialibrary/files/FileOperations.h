#pragma once
// The file work shared by the delete and the move-and-copy dialogs: counting,
// folder listings that never follow a symbolic link, the numbered name of a
// colliding target, shortening of status texts, and the owner's write
// permission added only after an operation failed for want of it.

#include <QString>
#include <QStringList>

#include <functional>

namespace FileOperations {

// One folder's entries. Folders are real folders (a link to a folder is an
// entry of `files`, moved, copied or deleted as a link); `files` holds
// regular files and symbolic links (also dangling ones); FIFOs, sockets and
// devices are never touched and only counted in `specials`. Hidden entries
// are listed; "." and ".." are not. Unsorted.
struct FolderEntries
{
    QStringList folders;
    QStringList files;
    int specials = 0;
};
FolderEntries listFolder(const QString& folder);

// Entries below `folder`, the folder itself not counted; 0 when it is not a
// folder. Links are counted as one entry and never entered.
qint64 countEntries(const QString& folder);

// Whether something (a file, a folder, a link, even a dangling one) is at `path`.
bool entryExists(const QString& path);
// Whether `path` is a real folder (not a link to one).
bool isRealFolder(const QString& path);
bool isSymLink(const QString& path);

// A free name for a target that is taken: "<base>(<n>).<suffix>" with n from
// 0, each try built on the previous candidate, so numbers pile up
// ("photo(0)(1).jpg"). Answers `target` itself when nothing is there.
QString freeTarget(const QString& target);
// The candidate after `candidate` in that sequence (`counter` counts tries from 0).
QString nextCandidate(const QString& candidate, int counter);

// A status line or title of `text`, cut to its first `keep` characters and a
// closing "...\"" when it holds `limit` characters or more.
QString shorten(const QString& text, int limit, int keep);
inline QString shortenStatus(const QString& text) { return shorten(text, 54, 50); }
inline QString shortenTitle(const QString& text) { return shorten(text, 64, 60); }

// Whether `target` is `source` or lies below it (after resolving both folders'
// real paths where they exist): such a move or copy would never end.
bool isInsideOrSame(const QString& source, const QString& target);

// Runs `operation` on `path`; when it fails and the owner lacks write
// permission on a file the user owns, adds that permission and tries once
// more, and puts the old permissions back when the retry fails too.
bool withOwnerWriteRetry(const QString& path, const std::function<bool()>& operation);

// Copies a regular file's content and permission bits to `target` (the
// source is only read). The target is created exclusively, so an entry that
// is there is never replaced (TargetTaken); a copy that fails half way
// removes what it wrote.
enum class CopyResult { Copied, TargetTaken, Failed };
CopyResult copyFile(const QString& source, const QString& target);

// Copies a symbolic link as a link (same target text); false when the link
// cannot be read or made.
bool copySymLink(const QString& source, const QString& target);
// Moves a symbolic link as a link, also across file systems.
bool moveSymLink(const QString& source, const QString& target);

}
