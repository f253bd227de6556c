#pragma once
// Freshet's only window: a stack of pages (download progress, nothing new,
// the update list, success, error) that runs one update check from start to
// end. UpdateDialog.cpp builds the window and keeps the start-up option and
// the language; UpdateDialogList.cpp reads the signed description files and
// fills the list; UpdateDialogRun.cpp runs the check, the downloads and the
// language-pack installation.

#include "FileDownload.h"
#include "ProgramTranslator.h"
#include "UpdaterSettings.h"

#include <QDialog>
#include <QList>
#include <QNetworkAccessManager>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>

class QCloseEvent;
class QTableWidgetItem;
class VelorDataManager;

namespace Ui {
class UpdateDialog;
}

class UpdateDialog : public QDialog
{
    Q_OBJECT
public:
    UpdateDialog(QWidget* parent, QString product, bool stealth);
    UpdateDialog(QWidget* parent, QString product, bool stealth, const UpdaterSettings& settings);
    ~UpdateDialog() override;

    // True when the user confirmed the installation of a downloaded suite.
    bool updateOrNot() const { return installRequested; }
    QString installerFileName;
    // The suite version offered by the signed description ("MacVersion").
    QString offeredVersion() const;
    const UpdaterSettings& settings() const { return m_settings; }

    // The pages of the stack, by index.
    enum Page { DownloadPage = 0, ConfirmPage, UpdateListPage, SucceedPage, ErrorPage, WebPage };
    int currentPage() const;

    // Reading the description files (in the working folder).
    QString showContent(QString file, QString key, int n);
    bool myVersionIsOlder();
    bool newLangAvailable();
    int checkAvailableUpdate();
    int makeDownloadList();
    // Installs the downloaded language packs; true when all are in place.
    bool extractLanguageFile();

signals:
    void windowWillClose();
    void allFileDownloaded();

public slots:
    void entryPoint();
    bool downloadFile(QUrl theUrl);

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    void installUpgrade();
    void initAfterDatamanagerReady();
    void dataReadProgress(qint64 bytesRead, qint64 totalBytes);
    void downloadUpdateFiles();
    void abortDownloading();
    void aboutToClose();
    void syncCheckState(bool checked);

private:
    void showPage(Page page);
    // The end of a run whose chosen files all arrived: success page, or the
    // language packs installed.
    void afterDownloads();
    void retranslate();
    // Fetches a description file and its signature; true when it verifies.
    bool fetchSignedFile(const QString& folder, const QString& name);
    // Fetches `url` into the working folder under the last component of its
    // path, within `expectation`.
    bool fetchFile(const QUrl& url, const FileDownload::Expectation& expectation);
    void showWriteFailure();
    // The error page's word for a file that failed its size, SHA-256,
    // signature or address check (a connection failure keeps the form's).
    void showUnverified();
    // The version of the translations of `code` in use: the suite's, or a
    // newer pack's installed by Freshet.
    QString installedPackVersion(const QString& code) const;
    // In a pack's folder: the version of the pack, as the signed list gave it.
    static inline const QString PackVersionFile = QStringLiteral("VERSION");

    bool langPacksOnly = false;
    QList<QUrl> downloadList;
    // VelorUpdater_<code>.qm: an installed language pack first, then the suite's own.
    ProgramTranslator translator{QStringLiteral("VelorUpdater_")};
    std::unique_ptr<Ui::UpdateDialog> ui;
    QTableWidgetItem* zadozCheckItem = nullptr;
    QUrl currentUrl;
    QNetworkAccessManager networkManager;
    FileDownload download;
    QString lastErrorText;
    QStringList newLangCodes;
    QStringList newLangNames;
    QStringList newLangSizes;
    QStringList newLangVersions;
    QList<QTableWidgetItem*> langCheckItems;
    bool installRequested = false;
    VelorDataManager* dataManager = nullptr;
    bool stealth = false;
    QString product;
    UpdaterSettings m_settings;
};
