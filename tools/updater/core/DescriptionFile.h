#pragma once
// Reading the two description files of the update site ("update.cfg" and
// "KILangs.lst") and comparing suite versions. A value line begins with its
// key and holds the value between two double quotes; the first line that
// begins with the key wins (see docs/updates.md).

#include <QString>

namespace DescriptionFile {

// What a read answers when the file cannot be opened or holds no such line.
inline const QString NotFound = QStringLiteral("EOF");

// The value of the n-th line (0: the first) of `file` that begins with
// `key`, compared case-sensitively; NotFound when there is none. A key line
// with fewer than two double quotes counts as no line.
QString value(const QString& file, const QString& key, int n = 0);

// True when `local` is older than `remote`: the first four dot-separated
// fields compared as decimal numbers (a field that is not one counts as 0;
// a fifth field is never looked at).
bool isOlderVersion(const QString& local, const QString& remote);

// A language code as the site names it: ASCII letters, digits, "_" and "-",
// beginning with a letter or a digit.
bool isPlainCode(const QString& code);

// Four decimal fields joined by dots, each at most 9 digits: the only form a
// version that names a folder may take.
bool isStrictVersion(const QString& version);

}
