#pragma once
// What the local and the cloud page of the storage dialog share: a frameless
// modal window on the class-database service, the busy indicator of its
// blocking package calls, plain messages, and the end of a whole-package
// restore.

#include <QDialog>

class KiruVisionClassDBManagerIntf;
class PackageProgressView;

class StoragePage : public QDialog
{
    Q_OBJECT
public:
    ~StoragePage() override;

    PackageProgressView* busyDialog() const { return m_busy; }

signals:
    void back();
    void classManagementRefresh();

public slots:
    void showDialog();

protected:
    explicit StoragePage(QWidget* parent);

    // A plain message: no title, no icon, one OK.
    void plainMessage(const QString& text);
    // A plain message for a failed package operation: `text`, then why it
    // failed with `code` (ClassWindows::packageFailureReason).
    void failureMessage(const QString& text, int code);
    // Asks before a whole-package restore replaces the class database; true
    // for Yes.
    bool confirmRestore();
    // Restores the whole package just loaded into the backup place over
    // every class and closes the page; the class list is re-read whatever
    // the outcome. Stops the busy indicator. A missing backup or a failed
    // restore is told with the page's own texts `noBackup` and `failed`,
    // success with a message of its own.
    void restoreLoadedBackup(const QString& noBackup, const QString& failed);

    KiruVisionClassDBManagerIntf* m_service;
    PackageProgressView* m_busy;
};
