#pragma once
// Release signing for update sites, for tests, the bench and the journey:
// an Ed25519 key pair, detached signatures, signed suite archives with their
// manifest, language packs, and whole signed fixture sites
// (docs/updates.md describes the formats).

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

namespace UpdateSigning {

struct KeyPair
{
    QByteArray privateKey; // raw 32-byte seed
    QByteArray publicKey;  // raw 32 bytes
    QString publicText() const { return QString::fromLatin1(publicKey.toBase64()); }
};

KeyPair generateKey();
KeyPair keyFromPrivate(const QByteArray& privateKey);
// The base64 signature of `message`, as a ".sig" file holds it.
QByteArray sign(const QByteArray& privateKey, const QByteArray& message);
QByteArray sha256Hex(const QByteArray& data);

struct TreeFile
{
    QByteArray data;
    int mode = 0644;
};
using Tree = QMap<QString, TreeFile>;

// Zip entries as given (no manifest); false when the archive cannot be written.
bool writeZip(const QString& path, const QList<QPair<QString, QByteArray>>& entries);

// The manifest of `tree` for `version` (see docs/updates.md).
QByteArray manifestOf(const QString& version, const Tree& tree);
// A suite archive: the tree, its manifest and the manifest's signature.
// `extra` entries are added unlisted (tests of tampered archives).
bool writeSuiteArchive(const QString& path, const QString& version, const Tree& tree, const QByteArray& privateKey,
                       const QList<QPair<QString, QByteArray>>& extra = {});
// A language pack: `files` are placed below "<code>/".
bool writeLanguagePack(const QString& path, const QString& code, const QMap<QString, QByteArray>& files);

// A signed site in `folder`: VelorZadoz/check4Update/update.cfg (+ .sig)
// offering `version` with the installer archive at `installerUrl` (stored
// as VelorZadoz/suite/<file name>), and VelorZadoz/langs/KILangs.lst (+ .sig)
// offering `packs` (code -> display name, each a pack file in langs/).
struct Site
{
    QString version;
    QString installerUrl;
    QString installerFile; // the archive written beforehand, or empty
    QList<QPair<QString, QString>> packs;
    QMap<QString, QString> packFiles; // code -> pack archive written beforehand
    QMap<QString, QString> packVersions; // code -> "<c>_Version" (no line when none)
};
bool writeSite(const QString& folder, const Site& site, const QByteArray& privateKey);

// A fresh install tree "<root>/versions/<version>/..." with "current"
// pointing at it; the tree carries its manifest.
bool writeInstallTree(const QString& root, const QString& version, const Tree& tree);

}
