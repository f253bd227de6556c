/*
 * Builds, inside one temporary folder, what an update test needs: a fresh signing key, an install
 * tree of the running version and suite archives signed with that key. Tree and archives get their
 * files from the same tree() function, so a finished install is recognised by the version text in
 * its files. Tests call makeTree() before they install, then read the result through currentFile()
 * and leftovers().
 */
#pragma once
// A signed update world for the updater's tests: a release key, an install
// tree of the running version, and suite archives and packs signed by it.

#include "SuiteInstall.h"
#include "SuiteVersion.h"
#include "UpdateSigning.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

struct UpdaterFixture
{
    QTemporaryDir dir;
    UpdateSigning::KeyPair key = UpdateSigning::generateKey();
    QString installed = QStringLiteral(SUITE_VERSION_STRING);
    QString newer = QStringLiteral("2.5.2039.42");

    QString path(const QString& name) const { return dir.filePath(name); }
    QString root() const { return dir.filePath(QStringLiteral("tree")); }

    static UpdateSigning::Tree tree(const QString& version, int files = 3)
    {
        UpdateSigning::Tree tree;
        tree.insert(QStringLiteral("VERSION"), {version.toUtf8() + '\n', 0644});
        tree.insert(QStringLiteral("bin/freshet"), {"#!program " + version.toUtf8() + '\n', 0755});
        // File i holds 1000 + i bytes of one letter: data-0 is 1000 times 'a', data-1 is 1001
        // times 'b'.
        for (int i = 0; i < files; ++i)
            tree.insert(QStringLiteral("share/kiru/data-%1.txt").arg(i), {QByteArray(1000 + i, char('a' + i % 26)), 0644});
        return tree;
    }

    bool makeTree() { return UpdateSigning::writeInstallTree(root(), installed, tree(installed)); }

    // A signed archive of `version` (the newer one by default).
    QString archive(const QString& name, const QString& version = {}, const QList<QPair<QString, QByteArray>>& extra = {})
    {
        const QString file = path(name);
        const QString v = version.isEmpty() ? newer : version;
        // A failed write gives a null string in place of the path.
        return UpdateSigning::writeSuiteArchive(file, v, tree(v), key.privateKey, extra) ? file : QString();
    }

    QString currentFile(const QString& name) const
    {
        QFile file(QDir(root()).filePath(QStringLiteral("current/") + name));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
    }

    QStringList leftovers() const
    {
        // The names start with a dot, so they are listed only with Hidden; System adds links whose
        // target is gone.
        return QDir(root()).entryList({QStringLiteral(".staging-*"), QStringLiteral(".current-new")},
                                      QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
};
