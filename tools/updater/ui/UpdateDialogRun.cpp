// One run of the update check: the signed description files, the list, the
// verified downloads and the language-pack installation.
#include "UpdateDialog.h"

#include "ui_UpdateDialog.h"

#include "DescriptionFile.h"
#include "LanguagePackInstall.h"
#include "Prompt.h"
#include "UpdateTrust.h"

#include <QDir>
#include <QSaveFile>
#include <QLoggingCategory>
#include <QPushButton>
#include <QRegularExpression>

Q_LOGGING_CATEGORY(lcUpdater, "kiru.updater")

namespace {
// The description files are small; a larger one is not ours.
constexpr qint64 MaxDescriptionBytes = 64 * 1024;
// These names must match the ones in UpdateDialogList.cpp, which reads the files from the work
// folder where this code stores them.
const QString UpdateFile = QStringLiteral("update.cfg");
const QString LanguageList = QStringLiteral("KILangs.lst");

bool isPlainFileName(const QString& name)
{
    // The first character must be a letter or digit and no slash is allowed, so update.cfg.sig
    // passes while ../update.cfg and .sig do not.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9._+-]{0,200}$"));
    return plain.match(name).hasMatch();
}
}

bool UpdateDialog::fetchFile(const QUrl& url, const FileDownload::Expectation& expectation)
{
    const QString name = url.fileName();
    // The name comes from a URL and becomes a path in the work folder, so it is checked before the
    // two are joined. With an empty work folder the path would be relative to the current
    // directory.
    if (!isPlainFileName(name) || m_settings.workFolder.isEmpty()) {
        qCWarning(lcUpdater, "Refused to store \"%s\": not a plain file name", qUtf8Printable(url.toDisplayString()));
        showPage(ErrorPage);
        return false;
    }
    const FileDownload::Result result =
        download.fetch(url, QDir(m_settings.workFolder).filePath(name), expectation);
    if (result == FileDownload::Result::Ok)
        return true;
    qCWarning(lcUpdater, "Download of %s failed: %s", qUtf8Printable(url.toDisplayString()),
              FileDownload::describe(result));
    if (result == FileDownload::Result::CannotWrite)
        showWriteFailure();
    else if (result == FileDownload::Result::Mismatch || result == FileDownload::Result::TooLarge
             || result == FileDownload::Result::AddressRefused)
        showUnverified();
    showPage(ErrorPage);
    return false;
}

void UpdateDialog::showWriteFailure()
{
    // Kept in a member besides the label, because retranslate() resets the label and restores the
    // text from here.
    lastErrorText = tr("Cannot write to hard disk, please check your permission.");
    ui->label_3->setText(lastErrorText);
}

void UpdateDialog::showUnverified()
{
    lastErrorText = tr("The update was refused because it could not be verified.");
    ui->label_3->setText(lastErrorText);
}

bool UpdateDialog::downloadFile(QUrl theUrl)
{
    FileDownload::Expectation expectation;
    // Neither size nor hash is known in advance for a description file or its signature, so only
    // the cap of 64 * 1024 = 65536 bytes is set; fetchSignedFile() checks the content afterwards.
    expectation.maxBytes = MaxDescriptionBytes;
    return fetchFile(theUrl, expectation);
}

bool UpdateDialog::fetchSignedFile(const QString& folder, const QString& name)
{
    const QUrl url = m_settings.downloadBase.resolved(QUrl(folder + name));
    const QString local = QDir(m_settings.workFolder).filePath(name);
    if (!downloadFile(url))
        return false;
    // fetchFile() stores this under the last part of the URL, such as update.cfg.sig, which is
    // where verifyFile() looks: the local path plus ".sig".
    if (!downloadFile(QUrl(url.toString() + QStringLiteral(".sig")))) {
        QFile::remove(local); // unsigned: never read
        return false;
    }
    if (!UpdateTrust::verifyFile(m_settings.trustedKey, local, MaxDescriptionBytes)) {
        qCWarning(lcUpdater, "%s is not signed by the trusted key: not used", qUtf8Printable(name));
        // showContent() reads by file name and checks no signature itself, so a file that failed
        // must not stay in the work folder.
        QFile::remove(local);
        showUnverified();
        showPage(ErrorPage);
        return false;
    }
    return true;
}

void UpdateDialog::entryPoint()
{
    showPage(DownloadPage);
    // Both files must verify before checkAvailableUpdate() reads them. fetchSignedFile() has
    // already chosen the error page on failure; a quiet run closes without having been shown.
    if (!fetchSignedFile(QStringLiteral("VelorZadoz/check4Update/"), UpdateFile)
        || !fetchSignedFile(QStringLiteral("VelorZadoz/langs/"), LanguageList)) {
        if (stealth)
            close();
        return;
    }
    // Zero rows means nothing new or, in a quiet run, nothing but language packs.
    if (checkAvailableUpdate() == 0) {
        showPage(ConfirmPage);
        if (stealth)
            close();
        return;
    }
    // A quiet run becomes an ordinary one here: with the flag cleared, the progress connection
    // starts to update the bar.
    if (stealth) {
        setVisible(true);
        activateWindow();
        raise();
        stealth = false;
    }
    setFixedHeight(255);
    showPage(UpdateListPage);
    activateWindow();

    // The run goes on in afterDownloads() once every chosen file arrived and
    // passed its check; a close ends it here. (No nested wait: the window's
    // own event handling carries the run.)
}

void UpdateDialog::afterDownloads()
{
    // A window closed during the last download is no longer visible; no pack is installed then.
    if (!isVisible())
        return;
    if (!extractLanguageFile()) {
        showPage(ErrorPage);
        return;
    }
    showPage(SucceedPage);
    // Only a run that fetched the suite's archive lets OK confirm an installation; after packs
    // alone the button just stores the option and closes. UniqueConnection keeps a repeated run
    // from connecting the slot twice.
    if (!langPacksOnly) {
        // After the store-and-close connection: OK stores the option first.
        connect(ui->btnOkay_2, &QPushButton::clicked, this, &UpdateDialog::installUpgrade, Qt::UniqueConnection);
    }
}

void UpdateDialog::downloadUpdateFiles()
{
    // makeDownloadList() also sets langPacksOnly and installerFileName, so it must run before the
    // tests below. With nothing ticked the list page simply stays.
    if (makeDownloadList() == 0)
        return;
    // This ends the whole request before any download, ticked language packs included; the user
    // can untick the suite and try again.
    if (!langPacksOnly && m_settings.suiteRoot.isEmpty()) {
        // A suite from the system's packages is replaced by its package manager.
        Prompt::information(this, QStringLiteral("Freshet"),
                            tr("Velor Zadoz was installed with the system's packages. Please update it with "
                               "the system's package manager."));
        return;
    }
    showPage(DownloadPage);
    // Runs from the last entry to the first, so the suite's archive comes after the packs: with an
    // archive and two packs k is 2, 1, 0. The first failure returns, so allFileDownloaded is
    // emitted only when every file passed.
    for (int k = int(downloadList.size()) - 1; k >= 0; --k) {
        setFixedHeight(164);
        // The previous file may have left a byte range or the busy range 0 to 0, so the bar starts
        // afresh for each one.
        ui->progressBar->setRange(0, 100);
        ui->progressBar->setValue(0);
        currentUrl = downloadList.at(k);
        // Size and SHA-256 come from the signed lists; a file they do not
        // describe is never fetched.
        FileDownload::Expectation expectation;
        QString sizeText;
        if (!langPacksOnly && k == 0) {
            sizeText = showContent(UpdateFile, QStringLiteral("MacInstallerBytes"), 0);
            expectation.sha256 = showContent(UpdateFile, QStringLiteral("MacInstallerSHA256"), 0).toLatin1();
        } else {
            // makeDownloadList() names a pack after its code, so the part before the first dot
            // gives the key: de.kilang leads to de_Bytes and de_SHA256.
            const QString code = currentUrl.fileName().section(QLatin1Char('.'), 0, 0);
            sizeText = showContent(LanguageList, code + QStringLiteral("_Bytes"), 0);
            expectation.sha256 = showContent(LanguageList, code + QStringLiteral("_SHA256"), 0).toLatin1();
        }
        bool sizeOk = false;
        // Text that is not a decimal number, empty text included, clears sizeOk. The signed size
        // also serves as the download's upper limit.
        expectation.size = sizeText.toLongLong(&sizeOk, 10);
        expectation.maxBytes = expectation.size;
        if (!sizeOk || expectation.size < 0 || !UpdateTrust::isSha256Hex(expectation.sha256)) {
            qCWarning(lcUpdater, "%s has no size or SHA-256 in the signed list: not fetched",
                      qUtf8Printable(currentUrl.toDisplayString()));
            showUnverified();
            showPage(ErrorPage);
            langPacksOnly = false;
            return;
        }
        if (!fetchFile(currentUrl, expectation)) {
            langPacksOnly = false;
            return;
        }
    }
    emit allFileDownloaded();
}

void UpdateDialog::dataReadProgress(qint64 bytesRead, qint64 totalBytes)
{
    QProgressBar* bar = ui->progressBar;
    if (totalBytes <= 0) {
        bar->setRange(0, 0); // unknown total: a busy bar
        return;
    }
    if (totalBytes <= std::numeric_limits<int>::max()) {
        bar->setRange(0, int(totalBytes));
        bar->setValue(int(std::min(bytesRead, totalBytes)));
        return;
    }
    // QProgressBar counts in int, so larger totals are shown in thousandths: of 4000000000 bytes
    // one step is 4000000, and 1000000000 received give 250. Dividing the total first avoids a
    // large product, and the cap at 1000 absorbs the rounding.
    bar->setRange(0, 1000);
    bar->setValue(int(std::min<qint64>(1000, bytesRead / (totalBytes / 1000))));
}

void UpdateDialog::abortDownloading()
{
    download.abort();
    showPage(ErrorPage);
}

bool UpdateDialog::extractLanguageFile()
{
    QList<LanguagePackInstall::Pack> packs;
    QStringList codes;
    // The suite's archive, when chosen, is the first entry.
    for (const QUrl& url : downloadList.mid(langPacksOnly ? 0 : 1)) {
        const QString code = url.fileName().section(QLatin1Char('.'), 0, 0);
        codes << code;
        packs.append({code, QDir(m_settings.workFolder).filePath(code + QStringLiteral(".kilang"))});
    }
    QString problem;
    // When only the suite's archive was chosen there is nothing to install here, which counts as
    // success and lets afterDownloads() go on.
    if (packs.isEmpty())
        return true;
    const QStringList installed = LanguagePackInstall::install(packs, m_settings.languagesFolder, &problem);
    if (!problem.isEmpty())
        qCWarning(lcUpdater, "Language packs: %s", qUtf8Printable(problem));
    // Each pack in place remembers the signed list's version: a later run
    // offers the pack again only when a newer one is published.
    for (const QString& code : installed) {
        // QSaveFile replaces the target only on commit(), so an interrupted write leaves no
        // half-written version for installedPackVersion() to read.
        QSaveFile mark(QDir(m_settings.languagesFolder).filePath(code + QLatin1Char('/') + PackVersionFile));
        const qsizetype at = newLangCodes.indexOf(code);
        // newLangCodes and newLangVersions are filled side by side, so one index serves both; it
        // is tested before at() uses it. A failure is only logged: the pack is in place, but a
        // later run may offer it again.
        if (at < 0 || !mark.open(QIODevice::WriteOnly) || mark.write(newLangVersions.at(at).toLatin1() + '\n') < 0
            || !mark.commit())
            qCWarning(lcUpdater, "The version of language pack %s could not be noted", qUtf8Printable(code));
    }
    // The comparison covers order as well as content, so install() must report every pack in the
    // order requested. A partial installation gives false and leads to the error page, though the
    // packs it reported keep the version noted above.
    return installed == codes;
}
