/*
 * Lists the backup packages in one folder of the chosen cloud service and lets the user add,
 * restore or delete one. Choosing a service queries it and fills the table; a row number, the id
 * of its check box and the index in `m_packages` are the same number, which is how a click leads
 * to the path and id of a package. The actions go through `m_service` and branch on `m_type`, so
 * the type must be set before they run. After a backup the list is read again at once, after a
 * removal only when a timer fires, with the busy indicator up until then.
 */
#include "CloudStorageSetting.h"

#include "KiruVisionClassDBManagerIntf.h"
#include "PackageProgressView.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QProgressDialog>

namespace {
// Used for listing and for uploading alike; with two different names a new backup would not show
// up in the list.
const QString Folder = QStringLiteral("KiruClass");
const QString Extension = QStringLiteral(".") + QStringLiteral("zvq");
// How long the list waits after a removal before it is read again: the
// services list a removed file for a short while.
constexpr int DropboxRefreshMs = 500;
// Started from btnDeleteClicked according to the service in `m_type`.
constexpr int GoogleDriveRefreshMs = 1000;
}

CloudStorageSetting::CloudStorageSetting(QWidget* parent)
    : StoragePage(parent)
{
    setupUi(this);
    setWindowTitle(labelTitle->text());
    m_group = new QButtonGroup(this);
    // At most one box is checked, so checkedId() is enough to find the chosen package.
    m_group->setExclusive(true);
    // The transfers wait in an event loop that also delivers input: the
    // indicator takes it all while it is up.
    m_busy->dialog()->setWindowModality(Qt::ApplicationModal);
    // Nothing is checked yet; tableColumnSelect enables both buttons with the first choice.
    btnRestore->setEnabled(false);
    btnDelete->setEnabled(false);

    tableWidget->setColumnCount(2);
    tableWidget->horizontalHeader()->hide();
    tableWidget->verticalHeader()->hide();
    tableWidget->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    tableWidget->setColumnWidth(0, 50);
    tableWidget->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    tableWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableWidget->setSelectionBehavior(QAbstractItemView::SelectRows);
    tableWidget->setSelectionMode(QAbstractItemView::SingleSelection);
    tableWidget->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tableWidget->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    tableWidget->setAccessibleName(labelTableTitle->text());

    // One removal leads to one new reading of the list, not to a repeating one.
    m_refresh.setSingleShot(true);
    connect(btnClose, &QToolButton::clicked, this, &QDialog::close);
    connect(btnBack, &QPushButton::clicked, this, &CloudStorageSetting::back);
    connect(btnBackup, &QPushButton::clicked, this, &CloudStorageSetting::btnBackupClicked);
    connect(btnRestore, &QPushButton::clicked, this, &CloudStorageSetting::btnRestoreClicked);
    connect(btnDelete, &QPushButton::clicked, this, &CloudStorageSetting::btnDeleteClicked);
    connect(tableWidget, &QTableWidget::cellClicked, this, &CloudStorageSetting::checkBoxClicked);
    connect(m_group, &QButtonGroup::idClicked, this, &CloudStorageSetting::tableColumnSelect);
    connect(&m_refresh, &QTimer::timeout, this, &CloudStorageSetting::updateItem);
}

CloudStorageSetting::~CloudStorageSetting()
{
    resetTable();
}

// Takes the time as an argument, so the name depends on nothing else. The hours run to 23 and have
// two digits: 14:07:09 gives a name ending in "_140709.zvq". There are no colons, which some file
// systems refuse, and sorting by name sorts by time.
QString CloudStorageSetting::backupName(const QDateTime& now)
{
    return now.toString(QStringLiteral("yyyy-MM-dd_hhmmss")) + Extension;
}

void CloudStorageSetting::updateString()
{
    retranslateUi(this);
    // The window title and the accessible name are copies of label texts, so they are set again
    // after retranslateUi has changed the labels.
    setWindowTitle(labelTitle->text());
    tableWidget->setAccessibleName(labelTableTitle->text());
}

// --- the list ---------------------------------------------------------------------

void CloudStorageSetting::setStorageType(CLOUDSTORAGETYPE type)
{
    // Remembered because backup, restore, delete and the delayed refresh all choose their service
    // call by it.
    m_type = type;
    // Old rows and packages go before the query, so that packages of two services cannot end up in
    // one list.
    if (tableWidget->rowCount() > 0 || !m_packages.isEmpty())
        resetTable();
    if (type == Dropbox) {
        textTitle->setText(tr("Dropbox"));
        imageTitle->setPixmap(QPixmap(QStringLiteral(":/icons/resources/mediaLibrary/icon_dropbox.png")));
        m_service->queryAvailableBackupPackageFromDropbox(Folder, m_packages);
    } else {
        textTitle->setText(tr("Google Drive"));
        imageTitle->setPixmap(QPixmap(QStringLiteral(":/icons/resources/mediaLibrary/icon_googledrive.png")));
        m_service->queryAvailableBackupPackageFromGoogleDrive(Folder, m_packages);
    }
    fillTable();
}

void CloudStorageSetting::resetTable()
{
    // buttons() returns a list of its own, so taking boxes out of the group does not disturb the
    // loop. The ids start at 0 again with the next filling, so no old box may remain in the group.
    for (QAbstractButton* box : m_group->buttons()) {
        m_group->removeButton(box);
        delete box;
    }
    tableWidget->setRowCount(0);
    tableWidget->clearContents();
    m_packages.clear();
    btnRestore->setEnabled(false);
    btnDelete->setEnabled(false);
}

void CloudStorageSetting::fillTable()
{
    tableWidget->setRowCount(int(m_packages.size()));
    for (int row = 0; row < m_packages.size(); ++row) {
        const QString path = m_packages[row].first;
        // "/KiruClass/a.zvq" shows as "a.zvq". Without a slash lastIndexOf gives -1, mid starts at
        // 0 and the whole path is shown.
        const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
        auto* cell = new QWidget;
        auto* layout = new QHBoxLayout(cell);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* box = new QCheckBox(cell);
        box->setAccessibleName(name);
        layout->addWidget(box, 0, Qt::AlignCenter);
        // The row becomes the id of the button; checkedRow and checkBoxClicked rely on that.
        m_group->addButton(box, row);
        tableWidget->setCellWidget(row, 0, cell);
        // The name comes from the cloud: an item shows it as plain text.
        tableWidget->setItem(row, 1, new QTableWidgetItem(name));
    }
}

int CloudStorageSetting::checkedRow() const
{
    // checkedId() is -1 when no box is checked. The upper bound keeps the result usable as an
    // index into `m_packages`.
    const int row = m_group->checkedId();
    return row >= 0 && row < m_packages.size() ? row : -1;
}

void CloudStorageSetting::checkBoxClicked(int row, int column)
{
    if (column < 0)
        return;
    // A click anywhere in the row acts as a click on its box, so the group reports it and
    // tableColumnSelect runs, just as for a click on the box itself.
    if (QAbstractButton* box = m_group->button(row))
        box->click();
}

void CloudStorageSetting::tableColumnSelect(int id)
{
    if (id >= 0 && id < tableWidget->rowCount())
        tableWidget->selectRow(id);
    btnRestore->setEnabled(true);
    btnDelete->setEnabled(true);
}

void CloudStorageSetting::updateItem()
{
    // Runs when the refresh timer fires. The indicator that btnDeleteClicked left up goes away
    // only once the new list is in the table.
    setStorageType(m_type);
    m_refresh.stop();
    m_busy->stop();
}

// --- backup, restore, delete ------------------------------------------------------

void CloudStorageSetting::btnBackupClicked()
{
    m_busy->start(tr("Backup..."));
    QList<KiruVisionClass> classes;
    m_service->queryAvailableClasses(classes, true, KiruVisionClass::CidDescending);
    // Made once and used for both the upload and the message, so the user reads the very name that
    // was stored.
    const QString name = backupName(QDateTime::currentDateTime());
    const int result = m_type == Dropbox ? m_service->exportToDropbox(classes, Folder, name, true)
                                         : m_service->exportToGoogledrive(classes, Folder, name, true);
    if (result >= 0) {
        // Reads the list again before the message, so the new backup is already visible behind it.
        // This also clears the choice and disables Restore and Delete.
        setStorageType(m_type);
        m_busy->stop();
        plainMessage(tr("The classes were backed up as %1.").arg(name));
        return;
    }
    m_busy->stop();
    failureMessage(m_type == Dropbox ? tr("Export full classes to Dropbox failed!")
                                     : tr("Export full classes to Google Drive failed!"),
                   result);
}

void CloudStorageSetting::btnRestoreClicked()
{
    const int row = checkedRow();
    // The row is tested first, so the question is not asked when nothing is chosen.
    if (row < 0 || !confirmRestore())
        return;
    // A copy of the pair, not a reference: the transfer runs an event loop, and the strings must
    // outlive a change of `m_packages` meanwhile.
    const auto [path, id] = m_packages[row];
    m_busy->start(tr("Restore..."));
    const int loaded = m_type == Dropbox ? m_service->loadBackupPackageFromDropbox(path, id)
                                         : m_service->loadBackupPackageFromGoogleDrive(path, id);
    // Only a negative code is a failure; nothing has been restored at this point, as the package
    // was merely being fetched.
    if (loaded < 0) {
        m_busy->stop();
        failureMessage(m_type == Dropbox ? tr("Load backup package from Dropbox failed!")
                                         : tr("Load backup package from Google Drive failed!"),
                       loaded);
        return;
    }
    restoreLoadedBackup(tr("Backup does not exist!"),
                        tr("Restore full classes failed! The class database is as it was before."));
}

void CloudStorageSetting::btnDeleteClicked()
{
    // While the timer runs the table still shows the removed package, and a second click would ask
    // the service to remove it again.
    if (m_refresh.isActive())
        return;
    const int row = checkedRow();
    if (row < 0)
        return;
    const auto [path, id] = m_packages[row];
    m_busy->start(tr("Delete..."));
    const int removed = m_type == Dropbox ? m_service->removeBackupPackageOnDropbox(path, id)
                                          : m_service->removeBackupPackageOnGoogledrive(path, id);
    if (removed >= 0) {
        // The indicator stays up on purpose: it blocks input until updateItem has read the list
        // again and stops it.
        m_refresh.start(m_type == Dropbox ? DropboxRefreshMs : GoogleDriveRefreshMs);
        return;
    }
    m_busy->stop();
    plainMessage(m_type == Dropbox ? tr("Remove backup on Dropbox failed!")
                                   : tr("Remove backup on Google Drive failed!"));
}
