/*
 * Gives the storage pages their messages, the question before a restore and the restore itself. A
 * page loads a package into the backup place first and then calls restoreLoadedBackup with the
 * busy indicator still running.
 */
#include "StoragePage.h"

#include "ClassWindowSupport.h"
#include "KiruVisionClassDBManagerIntf.h"
#include "PackageProgressView.h"
#include "Prompt.h"
#include "StorageResources.h"

#include <QCoreApplication>

StoragePage::StoragePage(QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint)
{
    // This constructor runs before the derived page's setupUi, so the pictures are registered by
    // the time the form asks for them.
    ensureStorageResources();
    setModal(true);
    m_service = ClassWindows::service();
    m_busy = new PackageProgressView(this);
}

StoragePage::~StoragePage() = default;

void StoragePage::showDialog()
{
    show();
}

void StoragePage::plainMessage(const QString& text)
{
    Prompt::Message message;
    message.text = text;
    Prompt::instance()->showMessage(nullptr, message);
}

void StoragePage::failureMessage(const QString& text, int code)
{
    plainMessage(text + QLatin1Char('\n') + ClassWindows::packageFailureReason(code));
}

bool StoragePage::confirmRestore()
{
    // Any answer other than Yes counts as a refusal.
    return Prompt::question(nullptr, QCoreApplication::applicationName(),
                            tr("Restoring replaces the classes, the students and the teacher's profile in the class "
                               "database with those of the backup. Do you want to restore it?"),
                            QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
           == QMessageBox::Yes;
}

void StoragePage::restoreLoadedBackup(const QString& noBackup, const QString& failed)
{
    if (!m_service->backupExists()) {
        m_busy->stop();
        plainMessage(noBackup);
        return;
    }
    // Only Success counts here, whereas the load before it fails on negative results alone.
    const int restored = m_service->restoreFromBackup({});
    // Whatever the outcome, the class list shows what the database holds.
    emit classManagementRefresh();
    // Stopped after the signal, so directly connected slots finish while the indicator still
    // shows.
    m_busy->stop();
    if (restored != KiruVisionClassDBManagerIntf::Success) {
        plainMessage(failed);
        return;
    }
    close();
    plainMessage(tr("The classes were restored from the backup."));
}
