#pragma once
// Unpacks a verified archive into an empty staging folder of ours: the whole
// central directory is checked first (names, links, sizes, ratio, room on
// the disk), then every file is written new below the folder and, on
// request, hashed on the way. Nothing is written outside the folder; on
// failure the caller removes the folder.

#include "ZipGuard.h"

#include <QByteArray>
#include <QHash>
#include <QString>

namespace ArchiveUnpack {

struct Options
{
    KiruZip::Limits limits;
    // When not empty, every entry must lie below this folder ("de/").
    QString requiredFolder;
    // Compute the SHA-256 of every file.
    bool hash = false;
};

struct Result
{
    bool ok = false;
    // English, for the log.
    QString problem;
    // Relative file name -> SHA-256 (hexadecimal), when hashed.
    QHash<QString, QByteArray> sha256;
    quint64 bytes = 0;
};

Result unpack(const QString& archive, const QString& target, const Options& options);

}
