/*
 * Runs one updater session from start to exit code. It takes a named lock, loads the settings,
 * clears old files, picks an interactive or quiet run from the number of arguments, and then runs
 * the dialog inside the event loop. Installing waits until that loop has ended and works from what
 * the dialog object still reports. The lock is held across all of this, so each return after it is
 * taken has to release it by hand.
 */
#include "UpdaterProgram.h"

#include "AccessibleNames.h"
#include "KiruMacSystem.h"
#include "LanguagePackInstall.h"
#include "Prompt.h"
#include "SuiteInstall.h"
#include "SuiteVersion.h"
#include "TerminationSignals.h"
#include "UpdateDialog.h"
#include "UpdaterSettings.h"
#include "WorkFolder.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFont>
#include <QLoggingCategory>
#include <QTimer>

Q_DECLARE_LOGGING_CATEGORY(lcUpdater)

int runUpdater(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Freshet"));
    QApplication::setApplicationVersion(QStringLiteral(SUITE_VERSION_STRING));
    for (const char* family : {"Microsoft Sans Serif", "MS Sans Serif", "PMingLiU"})
        QFont::insertSubstitution(QString::fromLatin1(family), QStringLiteral("DejaVu Sans"));
    AccessibleNames::install(&app);
    installQuitOnTerminationSignals();

    const QStringList arguments = QApplication::arguments().mid(1);
    OsalLockResult lockResult = OsalLockResult::Failed;
    QString lockError;
    OsalIpcHandle lock = osalIpcLock(QStringLiteral("VelorUpdater"), &lockResult, &lockError);
    // A null handle has two causes. Only a real failure is logged; a lock held elsewhere ends the
    // run silently, and both return 0.
    if (!lock) {
        if (lockResult == OsalLockResult::Failed)
            qCWarning(lcUpdater, "Freshet cannot take its lock: %s", qUtf8Printable(lockError));
        return 0; // another updater runs (or none can)
    }

    UpdaterSettings settings = UpdaterSettings::load();
    if (settings.workFolder.isEmpty()) {
        qCWarning(lcUpdater, "No private temporary folder: Freshet cannot download");
        osalIpcUnlock(lock);
        return 0;
    }
    // Clearing comes after the lock, since otherwise a second run could delete files the first one
    // is still using.
    WorkFolder::deleteDir(settings.workFolder, 1);
    QDir::setCurrent(settings.workFolder);
    // What a killed run left behind.
    if (!settings.suiteRoot.isEmpty())
        SuiteInstall(settings.suiteRoot).removeLeftovers();
    LanguagePackInstall::removeLeftovers(settings.languagesFolder);

    const QString marker = WorkFolder::markerFile();
    const QDateTime now = QDateTime::currentDateTime();
    QString product = QStringLiteral("noOne");
    bool stealth = false;
    // With no argument, or more than two, the defaults stay: "noOne" and not quiet. The text of a
    // second word is never read, only its presence counts.
    if (arguments.size() == 1) {
        product = arguments.at(0);
    } else if (arguments.size() == 2) {
        if (!WorkFolder::stealthDue(WorkFolder::lastRun(marker, now), now)) {
            osalIpcUnlock(lock);
            return 0; // today's check already ran
        }
        product = arguments.at(0);
        stealth = true;
    }

    // Lives until the process ends.
    auto* window = new UpdateDialog(nullptr, product, stealth, settings);
    // A quiet window that was never shown ends the run as well when it closes.
    QObject::connect(window, &UpdateDialog::windowWillClose, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    // Queued so that entryPoint() starts inside exec(); a quit() issued before the loop runs would
    // have no effect.
    QTimer::singleShot(0, window, &UpdateDialog::entryPoint);
    const int result = QApplication::exec();

    // The window is never deleted, so its answers can still be read after the loop.
    if (window->updateOrNot()) {
        const QString version = window->offeredVersion();
        QString problem;
        SuiteInstall install(settings.suiteRoot);
        if (install.install(QDir(settings.workFolder).filePath(window->installerFileName), version,
                            settings.installedVersion, settings.trustedKey, &problem)) {
            qCInfo(lcUpdater, "Installed %s into %s", qUtf8Printable(version), qUtf8Printable(settings.suiteRoot));
            Prompt::information(nullptr, QStringLiteral("Freshet"),
                                UpdateDialog::tr("Velor Zadoz %1 is installed. The programs use it from their next start.")
                                    .arg(version));
        } else {
            qCWarning(lcUpdater, "Install of %s failed: %s", qUtf8Printable(version), qUtf8Printable(problem));
            Prompt::critical(nullptr, QStringLiteral("Freshet"),
                             UpdateDialog::tr("Velor Zadoz %1 could not be installed. The version you have stays in use.")
                                 .arg(version));
        }
    }
    // Interactive runs reach this too, so they also count as the last run for a later quiet check.
    // The early returns leave the marker alone.
    WorkFolder::touchMarker(marker);
    osalIpcUnlock(lock);
    return result;
}
