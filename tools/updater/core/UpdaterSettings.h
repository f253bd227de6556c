#pragma once
// Where Freshet looks and whom it trusts. Read from the updater's settings
// file: $KIRU_UPDATER_CONFIG, else /etc/kiru/updater.ini, else
// <share>/updater.ini (docs/updates.md):
//
//   [Updater]
//   downloadBase=https://.../        the root of the update site, ending in "/"
//   trustedKey=<base64>              the release key (Ed25519, raw public key)
//   suiteRoot=/path                  optional: the install tree to update
//
// Tests build the settings themselves.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>

struct UpdaterSettings
{
    QUrl downloadBase;
    QByteArray trustedKey;
    // Where language packs are installed (the per-user languages folder,
    // which the programs read before the installed one).
    QString languagesFolder;
    // The install tree of the suite; empty when the system's package
    // manager installed it.
    QString suiteRoot;
    // The working folder (downloads).
    QString workFolder;
    // The suite's own version.
    QString installedVersion;
    // Milliseconds without data after which a download fails.
    int stallTimeoutMs = 10000;

    // The settings of the running program; `source` (optional) names the file read.
    static UpdaterSettings load(QString* source = nullptr);
};
