/*
 * Builds the updater's settings from a single INI file plus values taken from the running suite.
 * The first file found is used alone; values from several files are never merged. Without a file
 * trustedKey stays empty, and UpdateTrust::verify() then refuses every signature.
 */
#include "UpdaterSettings.h"

#include "SuiteInstall.h"
#include "SuitePaths.h"
#include "SuiteVersion.h"
#include "UpdateTrust.h"
#include "WorkFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

UpdaterSettings UpdaterSettings::load(QString* source)
{
    UpdaterSettings settings;
    // A path from the environment is taken as it is, and neither candidate below is tried then.
    QString file = qEnvironmentVariable("KIRU_UPDATER_CONFIG");
    if (file.isEmpty()) {
        for (const QString& candidate : {QStringLiteral("/etc/kiru/updater.ini"),
                                         SuitePaths::shareFolder() + QStringLiteral("/updater.ini")}) {
            if (QFileInfo(candidate).isFile()) {
                file = candidate;
                break;
            }
        }
    }
    if (source)
        *source = file;
    QString suiteRoot;
    if (!file.isEmpty()) {
        QSettings ini(file, QSettings::IniFormat);
        ini.beginGroup(QStringLiteral("Updater"));
        QString base = ini.value(QStringLiteral("downloadBase")).toString();
        // The slash decides how QUrl::resolved() joins names: x against /updates/ gives
        // /updates/x, but against /updates it gives /x.
        if (!base.isEmpty() && !base.endsWith(QLatin1Char('/')))
            base += QLatin1Char('/');
        settings.downloadBase = QUrl(base);
        settings.trustedKey = UpdateTrust::publicKeyFromText(ini.value(QStringLiteral("trustedKey")).toString());
        suiteRoot = ini.value(QStringLiteral("suiteRoot")).toString();
    }
    // A relative suiteRoot is made absolute now, because the UpdateDialog constructor later moves
    // the current directory to the work folder.
    settings.suiteRoot = suiteRoot.isEmpty() ? SuiteInstall::rootOfRunningSuite() : QDir(suiteRoot).absolutePath();
    settings.languagesFolder = SuitePaths::userLanguagesFolder();
    settings.workFolder = WorkFolder::workFolder();
    settings.installedVersion = QStringLiteral(SUITE_VERSION_STRING);
    return settings;
}
