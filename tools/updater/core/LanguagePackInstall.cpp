/*
 * Puts language packs in place one by one, so that a failing pack does not stop those after it.
 * Each pack passes from code check to unpacking to two renames: the old folder goes into staging,
 * then the new one takes its name. Staging is deleted last and takes the old folder with it, so
 * until then the old folder can still be renamed back.
 */
#include "LanguagePackInstall.h"

#include "ArchiveUnpack.h"
#include "DescriptionFile.h"
#include "WorkFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

namespace LanguagePackInstall {

namespace {
// The leading dot keeps staging folders apart from language folders, since a plain code begins
// with a letter or digit. removeLeftovers() finds them by this prefix.
const QString StagingPrefix = QStringLiteral(".incoming-");

bool installOne(const Pack& pack, const QString& languagesFolder, QString& problem)
{
    // The code becomes a path component below, both in staging and in the languages folder.
    // Without a slash or a leading dot it cannot name a place outside them.
    if (!DescriptionFile::isPlainCode(pack.code)) {
        problem = QStringLiteral("\"%1\" is not a language code").arg(pack.code);
        return false;
    }
    // Staging lies inside the languages folder: the same file system, so
    // the final step is one rename.
    QTemporaryDir staging(QDir(languagesFolder).filePath(StagingPrefix + QStringLiteral("XXXXXX")));
    if (!staging.isValid()) {
        problem = QStringLiteral("cannot make a staging folder in %1").arg(languagesFolder);
        return false;
    }
    ArchiveUnpack::Options options;
    options.limits = {MaxEntries, MaxEntryBytes, MaxTotalBytes, 200, 1 << 20};
    options.requiredFolder = pack.code + QLatin1Char('/');
    const ArchiveUnpack::Result unpacked = ArchiveUnpack::unpack(pack.archive, staging.path(), options);
    if (!unpacked.ok) {
        problem = QStringLiteral("pack %1 refused: %2").arg(pack.code, unpacked.problem);
        return false;
    }
    const QString fresh = staging.filePath(pack.code);
    if (!QFileInfo(fresh).isDir()) {
        problem = QStringLiteral("pack %1 holds no folder \"%1\"").arg(pack.code);
        return false;
    }
    const QString target = QDir(languagesFolder).filePath(pack.code);
    const QString earlier = staging.filePath(QStringLiteral("earlier"));
    const QFileInfo existing(target);
    // exists() follows links and is false for a dangling one, so the link itself is asked about
    // too.
    const bool hadEarlier = existing.exists() || existing.isSymLink();
    // rename() cannot replace a folder that has entries, so the old one has to leave its name
    // first.
    if (hadEarlier && std::rename(QFile::encodeName(target).constData(), QFile::encodeName(earlier).constData()) != 0) {
        problem = QStringLiteral("cannot move the earlier %1 aside").arg(pack.code);
        return false;
    }
    if (std::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(target).constData()) != 0) {
        if (hadEarlier)
            std::rename(QFile::encodeName(earlier).constData(), QFile::encodeName(target).constData());
        problem = QStringLiteral("cannot move pack %1 into place").arg(pack.code);
        return false;
    }
    // The earlier folder goes with the staging folder (links removed as links).
    WorkFolder::deleteDir(staging.path(), 0);
    return true;
}
}

// With several failures `problem` keeps the last one; the answer still lists each pack that went
// in.
QStringList install(const QList<Pack>& packs, const QString& languagesFolder, QString* problem)
{
    QStringList installed;
    if (!QDir().mkpath(languagesFolder)) {
        if (problem)
            *problem = QStringLiteral("cannot make %1").arg(languagesFolder);
        return installed;
    }
    for (const Pack& pack : packs) {
        QString why;
        if (installOne(pack, languagesFolder, why))
            installed << pack.code;
        else if (problem)
            *problem = why;
    }
    return installed;
}

void removeLeftovers(const QString& languagesFolder)
{
    const QDir folder(languagesFolder);
    const QStringList names = folder.entryList({StagingPrefix + QLatin1Char('*')},
                                               QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : names)
        WorkFolder::deleteDir(folder.filePath(name), 0);
}

}
