#pragma once

#include "UploadIntf.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <array>

class QAbstractButton;
class QLabel;
class QLineEdit;
class QWidget;
namespace Ui {
class SettingDialog;
}

// The Upload page: the accounts the upload module keeps for the online
// sites. YouTube, Picasa and FTP are typed here and stored on OK; Dropbox,
// Facebook and Google Drive are linked through the browser and show the
// linked account. Linking, unlinking, clearing and folder choices go to the
// module at once (it writes its account files at once), so Cancel keeps
// them. The page keeps no accounts of its own besides its fields.
//
// A folder is chosen in two steps: the module checks the account, then its
// folder browser opens. Only checks and browsers this page asked for act on
// the page; results of anyone else's checks open nothing and warn of
// nothing. Nothing here waits: every answer of the module arrives as a
// signal, and a row that waits is released by its answer or when the
// dialog finishes.
class AccountsPage : public QObject
{
    Q_OBJECT
public:
    // What a row of the page has asked the module and not yet heard back.
    enum class Request { None, Checking, Browsing, Linking };

    static constexpr int SiteCount = 7; // UploadIntf::SOCIALSITE values 0..6

    // `upload` is the module the dialog holds; with none the page stays
    // disabled and does nothing.
    AccountsPage(Ui::SettingDialog* ui, QWidget* dialog, UploadIntf* upload, QObject* parent);

    // Fills every row from the module's stored accounts.
    void load();
    // OK: stores the typed YouTube, Picasa and FTP accounts (and makes the
    // Dropbox check of finish()).
    void save();
    // OK or Cancel: when the teacher started a Dropbox link in this dialog
    // and no account has been reported yet, asks the module to check the
    // Dropbox authorisation, so that the linked account is picked up.
    void finish();
    // The dialog is closing: no row waits any longer.
    void endWaits();

    Request request(UploadIntf::SOCIALSITE site) const { return m_requests[site]; }
    // The full folder last shown in a row's folder label (the label may show
    // it shortened).
    QString folder(UploadIntf::SOCIALSITE site) const { return m_folders[site]; }
    // The FTP server address as it is handed to the module: blanks around it
    // are not part of the address.
    QString ftpServer() const;

public slots:
    // Folder buttons: check the account; its result opens the browser.
    void validateFacebook();
    void validateFTP();
    // Every check result of the module.
    void validateComplete2(UploadIntf::SOCIALSITE site, bool ok, int code);
    // The folder browser's answer; an empty path when it was cancelled.
    void setFolder(UploadIntf::SOCIALSITE site, QString path);
    // An account reported by a browser authorisation, shown in the row of
    // its own site.
    void setLinkedAccount(UploadIntf::SOCIALSITE site, QString account);
    // Link buttons: link when the row is empty, unlink otherwise.
    void openDropboxLink();
    void openFacebookLink();
    void openGoogleDriveLink();
    // Clear buttons: empty the row's typed fields and store the empty account.
    void youtubeClear();
    void picasaClear();
    void ftpClear();

private:
    // A browser-linked row (Dropbox, Facebook, Google Drive).
    struct LinkedRow
    {
        UploadIntf::SOCIALSITE site;
        QLabel* account;
        QAbstractButton* link;
        QLabel* folder;
        QAbstractButton* folderButton; // null: the row offers no folder choice
        bool keepsFolderOnUnlink;
    };

    void connectControls();
    LinkedRow linkedRow(UploadIntf::SOCIALSITE site) const;
    QAbstractButton* folderButton(UploadIntf::SOCIALSITE site) const;
    void showLinked(const LinkedRow& row, const QString& account);
    void toggleLink(UploadIntf::SOCIALSITE site);
    void showFolder(UploadIntf::SOCIALSITE site, const QString& folder);
    void startCheck(UploadIntf::SOCIALSITE site, const QString& account, const QString& password,
                    const QString& server);
    void openBrowser(UploadIntf::SOCIALSITE site);
    // Forgets a row's request and gives its folder button back.
    void release(UploadIntf::SOCIALSITE site);
    void updateCursor();
    void warnAccount();

    Ui::SettingDialog* ui;
    QWidget* m_dialog;
    QPointer<UploadIntf> m_upload;
    std::array<Request, SiteCount> m_requests{};
    std::array<QString, SiteCount> m_folders;
    bool m_dropboxLinkStarted = false;
};
