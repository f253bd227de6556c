#pragma once
// Installs a verified suite archive into an install tree without a script:
//
//   <root>/versions/<version>/   one complete suite per version
//   <root>/current -> versions/<version>   the one in use (a relative link)
//
// The archive is unpacked into "<root>/.staging-*" (the same file system),
// checked against its signed manifest ("kiru-manifest.txt" and its ".sig":
// the version, newer than the installed one and the one offered, and the
// SHA-256 and mode of every file), renamed to versions/<version>, and made
// live by one atomic rename of a new link over "current". The live tree is
// then checked again; a mismatch switches back. The previous version stays
// until the next successful install; older ones are removed. A run killed
// at any point leaves "current" on the old or the new tree, complete.
//
// A power cut must not leave a link to a tree whose files never reached the
// disk: every file of the new tree and every folder of it is synced (fsync)
// before the tree is placed, versions/ after it is placed, and <root> (the
// link's folder) after the switch.

#include <QByteArray>
#include <QHash>
#include <QString>

#include <functional>

class SuiteInstall
{
public:
    enum class Step { Unpack, Manifest, Place, Switch, Verify, Tidy };

    struct ManifestEntry
    {
        QByteArray sha256;
        int mode = 0644;
        qint64 size = -1;
    };
    struct Manifest
    {
        QString version;
        QHash<QString, ManifestEntry> files;
    };

    static inline const QString ManifestName = QStringLiteral("kiru-manifest.txt");
    static inline const QString CurrentLink = QStringLiteral("current");

    explicit SuiteInstall(const QString& root);

    // Tests make a step fail: the hook runs before each step and answers
    // true to fail it.
    void setFailureHook(std::function<bool(Step)> hook) { m_failAt = std::move(hook); }
    // Tests see each sync to disk: the hook runs before a file or folder is
    // synced and answers true to fail that sync.
    void setSyncHook(std::function<bool(const QString& path)> hook) { m_syncFails = std::move(hook); }

    // Installs `archive`. `offeredVersion` is the version the signed
    // description offered, `installedVersion` the suite's own. False with
    // `problem` (English, for the log) when nothing changed.
    bool install(const QString& archive, const QString& offeredVersion, const QString& installedVersion,
                 const QByteArray& trustedKey, QString* problem = nullptr);

    // Removes what a killed run left (staging folders, a half-made link).
    void removeLeftovers() const;

    // The version "current" names; empty when there is no such link.
    QString currentVersion() const;
    // Checks a tree against its own manifest: every file there with its
    // size (and its SHA-256 when `hashes` is true).
    static bool treeMatches(const QString& tree, const Manifest& manifest, bool hashes);
    // Reads a manifest ("version <v>" and "file <sha256> <mode> <size> <path>"
    // lines); false for anything else.
    static bool parseManifest(const QByteArray& text, Manifest& manifest);

    // The root of the tree the running suite lives in
    // ("<root>/versions/<version>/bin/freshet" with "<root>/current" a link
    // and <root> writable by the user); empty for a suite the system's
    // package manager installed.
    static QString rootOfRunningSuite();

    // Limits of a suite archive.
    static constexpr quint64 MaxEntries = 100000;
    static constexpr quint64 MaxEntryBytes = 2ull << 30;
    static constexpr quint64 MaxTotalBytes = 8ull << 30;
    static constexpr qint64 MaxManifestBytes = 16 << 20;

private:
    bool failsAt(Step step) const { return m_failAt && m_failAt(step); }
    bool pointCurrentAt(const QString& relativeTarget) const;
    bool sync(const QString& path) const;
    bool syncTree(const QString& tree, const QStringList& files) const;

    QString m_root;
    std::function<bool(Step)> m_failAt;
    std::function<bool(const QString&)> m_syncFails;
};
