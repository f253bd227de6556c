/*
 * Keeps the dialog's camera table in step with the cameras that are present and those on record.
 * Rows are found by number: a row below the size of m_cameras stands for the held camera at that
 * index, and a row from there on is offline and carries its id in a hidden column. The hold and
 * the table must therefore change together. m_favourites carries the marks between load, the row
 * filter and mergedFavourites. One address search runs at a time; its answer, the timeout or
 * closing the waiting box ends it through finishSearch.
 */
#include "PadlensPage.h"

#include "CameraConstants.h"
#include "KiruVisionCameraBase.h"
#include "MyFavoriteCheckBox.h"
#include "PadlensAddress.h"
#include "ProgramLauncher.h"
#include "Prompt.h"
#include "SuitePaths.h"
#include "ui_SettingDialog.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QSet>

#include <algorithm>

namespace {
constexpr int ShowAll = 0;
constexpr int ShowFavourites = 1;
const char* const ConnectedIcon = ":/icons/resources/panelSetting/check.png";

// Enabled is the only flag, so a cell can be neither edited nor selected. The table owns the item
// once setItem has taken it.
QTableWidgetItem* textItem(const QString& text = QString())
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}
}

PadlensPage::PadlensPage(Ui::SettingDialog* ui, QWidget* dialog, KiruVisionCameraBase* cameraBase,
                         const PadlensSettingFile& file)
    : QObject(dialog), ui(ui), m_dialog(dialog), m_cameraBase(cameraBase), m_file(file)
{
    QTableWidget* table = ui->padlensTable;
    const int widths[] = {30, 130, 100, 100};
    for (int column = 0; column < 4; ++column)
        table->setColumnWidth(column, widths[column]);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->horizontalHeaderItem(NameColumn)->setText(tr("Camera Name"));
    table->horizontalHeaderItem(StateColumn)->setText(tr("Status"));
    table->horizontalHeaderItem(FavouriteColumn)->setText(tr("My Padlens"));
    // Offline rows keep their recorded id here; live rows leave the cell empty and take the id
    // from the camera.
    table->hideColumn(IdColumn);
    // Long names from the network are cut at the right, never wrapped.
    table->setTextElideMode(Qt::ElideRight);

    m_searchTimer.setSingleShot(true);
    m_searchTimer.setInterval(SearchTimeoutMs);
    connect(&m_searchTimer, &QTimer::timeout, this, &PadlensPage::searchTimedOut);

    // Live rows come first: loadPadlensList skips recorded cameras that already have a row, so the
    // other order would list a present camera as offline. The marks are still unset here, since
    // m_favourites stays empty until load.
    listPresentCameras();
    loadPadlensList();
    connectControls();
    updateNoCameraMessage();
}

// QObject drops its connections only after this class's members are gone. Disconnecting here keeps
// a late camera signal from reaching a slot whose table rows or hold no longer exist.
PadlensPage::~PadlensPage()
{
    if (m_cameraBase)
        m_cameraBase->disconnect(this);
    for (CameraObjectIntf* camera : m_cameras.cameras())
        camera->disconnect(this);
}

void PadlensPage::connectControls()
{
    connect(ui->sortPadlens, &QComboBox::currentIndexChanged, this, &PadlensPage::padlensSortChanged);
    connect(ui->btnSearchByIp, &QPushButton::clicked, this, &PadlensPage::showIpDialog);
    connect(ui->btnSettingPadlens, &QPushButton::clicked, this, &PadlensPage::openPadlensSetting);
    connect(ui->btnNetworkSetting, &QPushButton::clicked, this, &PadlensPage::openNetworkSetting);
    connect(&m_inputIpDialog, &InputIpDialog::setSearchIp, this, &PadlensPage::searchPadlensByIp);
    // Closing the box while it waits gives the search up.
    connect(&m_invalidIpDialog, &QDialog::rejected, this, [this] {
        // The box can also be closed when it only shows a result; then no search waits and there
        // is nothing to end.
        if (m_searching)
            finishSearch();
    });
    if (m_cameraBase) {
        connect(m_cameraBase, &KiruVisionCameraBase::cameraDetected, this, &PadlensPage::cameraDetected);
        connect(m_cameraBase, &KiruVisionCameraBase::cameraRemoved, this, &PadlensPage::cameraRemoved);
    }
}

void PadlensPage::listPresentCameras()
{
    if (!m_cameraBase)
        return;
    const QList<CameraObjectIntf*> cameras = m_cameraBase->getCameraList(KiruCamera::KindWirelessCamera);
    for (CameraObjectIntf* camera : cameras) {
        // A camera listed twice would get two rows but one index in the hold, and every row number
        // after it would be off by one.
        if (camera->getCameraType() != KiruCamera::KindWirelessCamera || m_cameras.indexOf(camera) >= 0)
            continue;
        // The hold comes first because the camera's index there is its row number.
        holdCamera(camera);
        addingCameraIntoTable(m_cameras.indexOf(camera), camera);
    }
}

void PadlensPage::holdCamera(CameraObjectIntf* camera)
{
    m_cameras.add(camera);
    connect(camera, &CameraObjectIntf::padlensNameChange, this, &PadlensPage::updatePadlensName);
    connect(camera, &CameraObjectIntf::padlensIPChange, this, &PadlensPage::updatePadlensOwnStatus);
}

void PadlensPage::loadPadlensList()
{
    // Must outlive the loop at the end: the offline list stores pointers into these entries, not
    // copies.
    const QList<PadlensSettingFile::Entry> entries = m_file.entries();
    QSet<QString> listed;
    for (int row = 0; row < ui->padlensTable->rowCount(); ++row)
        listed.insert(rowId(row));
    QList<const PadlensSettingFile::Entry*> offline;
    for (const PadlensSettingFile::Entry& entry : entries) {
        // A hand-edited file may name a camera twice or not at all.
        if (entry.mac.isEmpty() || listed.contains(entry.mac))
            continue;
        listed.insert(entry.mac);
        // Prepending turns the file's order round: entries A, B, C give the rows C, B, A.
        offline.prepend(&entry);
    }
    // Below the live rows, the last recorded first. The rows are made in one
    // go: inserting them one by one would move every row below each time.
    QTableWidget* table = ui->padlensTable;
    int row = table->rowCount();
    table->setRowCount(row + int(offline.size()));
    for (const PadlensSettingFile::Entry* entry : std::as_const(offline))
        fillOfflineRow(row++, entry->name, entry->mac, m_favourites.contains(entry->mac));
}

// Puts a live row at the camera's index in the hold, replacing the offline row the camera may have
// had. The camera must already be held, as filterRow looks its id up through the hold.
void PadlensPage::addingCameraIntoTable(int row, CameraObjectIntf* camera)
{
    QTableWidget* table = ui->padlensTable;
    const QString id = camera->getCameraId();
    // Live rows have no item in this column, so a match is an offline row. The cell is read
    // directly because the hold is already one camera ahead of the table, and rowId would take the
    // first offline row for a live one. Going upwards keeps a removal from shifting rows not yet
    // visited.
    for (int r = table->rowCount() - 1; r >= 0; --r) {
        if (QTableWidgetItem* idItem = table->item(r, IdColumn); idItem && idItem->text() == id)
            table->removeRow(r);
    }
    // Offline rows lie below the live ones, so the removal above left this number valid. With two
    // live rows and the camera's old row at 3, the new row goes in at 2.
    table->insertRow(row);
    table->setItem(row, IconColumn, textItem());
    QTableWidgetItem* name = textItem(camera->getCameraName());
    name->setForeground(Qt::blue);
    table->setItem(row, NameColumn, name);
    // The empty item has to be in place first, since showState changes the row's items and does
    // not create them.
    table->setItem(row, StateColumn, textItem());
    showState(row, camera);

    auto* box = new MyFavoriteCheckBox(camera, table->viewport());
    box->resize(200, 30);
    // Set before placeFavouriteBox, which reads the box's state for the cell's first description.
    box->setChecked(m_favourites.contains(id));
    placeFavouriteBox(row, box, camera->getCameraName());
    filterRow(row);
}

void PadlensPage::addingOfflinePadlensIntoTable(int row, const QString& name, const QString& mac, bool favourite)
{
    ui->padlensTable->insertRow(row);
    fillOfflineRow(row, name, mac, favourite);
}

// Fills a row that already exists, so loadPadlensList can make all its rows at once while
// addingOfflinePadlensIntoTable inserts a single one.
void PadlensPage::fillOfflineRow(int row, const QString& name, const QString& mac, bool favourite)
{
    QTableWidget* table = ui->padlensTable;
    table->setItem(row, IconColumn, textItem());
    QTableWidgetItem* nameItem = textItem(name);
    nameItem->setForeground(Qt::blue);
    table->setItem(row, NameColumn, nameItem);
    QTableWidgetItem* state = textItem(tr("Offline"));
    state->setTextAlignment(Qt::AlignCenter);
    table->setItem(row, StateColumn, state);
    // Needed before filterRow below, which reads an offline row's id from this cell.
    table->setItem(row, IdColumn, textItem(mac));

    // No camera stands behind an offline row, so the box gets null.
    auto* box = new MyFavoriteCheckBox(nullptr, table->viewport());
    box->resize(200, 30);
    box->setChecked(favourite);
    placeFavouriteBox(row, box, name);
    filterRow(row);
}

void PadlensPage::placeFavouriteBox(int row, MyFavoriteCheckBox* box, const QString& cameraName)
{
    // Screen readers reach the table's cells, not the boxes placed over
    // them: the cell under each box names it and tells its state.
    QTableWidgetItem* cell = textItem();
    cell->setData(Qt::AccessibleTextRole, tr("My Padlens: %1").arg(cameraName));
    auto describe = [cell](bool marked) {
        cell->setData(Qt::AccessibleDescriptionRole, marked ? tr("marked") : tr("not marked"));
    };
    // The signal reports changes only, so the state the box already has must be written once by
    // hand.
    describe(box->isChecked());
    // The box is the context object, so the connection ends when the box is destroyed.
    connect(box, &QAbstractButton::toggled, box, describe);
    box->setAccessibleName(tr("My Padlens: %1").arg(cameraName));
    ui->padlensTable->setItem(row, FavouriteColumn, cell);
    ui->padlensTable->setCellWidget(row, FavouriteColumn, box);
}

// Works on the row's existing icon and state items, which must not be null. A status outside the
// three cases leaves the icon, text and colour as they were.
void PadlensPage::showState(int row, CameraObjectIntf* camera)
{
    QTableWidget* table = ui->padlensTable;
    QTableWidgetItem* icon = table->item(row, IconColumn);
    QTableWidgetItem* state = table->item(row, StateColumn);
    switch (camera->getConnectStatus()) {
    case KiruCamera::ConnectFree:
        icon->setIcon(QIcon());
        state->setText(tr("Free"));
        state->setForeground(Qt::black);
        break;
    case KiruCamera::ConnectConnected:
        icon->setIcon(QIcon(QString::fromLatin1(ConnectedIcon)));
        state->setText(tr("Connected"));
        state->setForeground(Qt::black);
        break;
    case KiruCamera::ConnectOccupied:
        icon->setIcon(QIcon());
        state->setText(tr("Occupied"));
        state->setForeground(Qt::red);
        break;
    default:
        break;
    }
    state->setTextAlignment(Qt::AlignCenter);
}

// Relies on live rows and held cameras having the same order and count. Returns an empty id for a
// row out of range or an offline row without an id cell, so callers that act on ids must expect
// one.
QString PadlensPage::rowId(int row) const
{
    if (row < 0 || row >= ui->padlensTable->rowCount())
        return {};
    if (!isOfflineRow(row))
        return m_cameras.cameras().at(row)->getCameraId();
    QTableWidgetItem* id = ui->padlensTable->item(row, IdColumn);
    return id ? id->text() : QString();
}

// Compares through rowId, so live and offline rows are both found; -1 means that no row has the
// id.
int PadlensPage::rowOf(const QString& id) const
{
    for (int row = 0; row < ui->padlensTable->rowCount(); ++row) {
        if (rowId(row) == id)
            return row;
    }
    return -1;
}

// Null when the row has no box, which callers check before use.
MyFavoriteCheckBox* PadlensPage::favouriteBox(int row) const
{
    return qobject_cast<MyFavoriteCheckBox*>(ui->padlensTable->cellWidget(row, FavouriteColumn));
}

void PadlensPage::filterRow(int row)
{
    // The mark is read from m_favourites, not from the box, so the list must be up to date before
    // rows are filtered.
    const bool hide = ui->sortPadlens->currentIndex() == ShowFavourites && !m_favourites.contains(rowId(row));
    ui->padlensTable->setRowHidden(row, hide);
}

void PadlensPage::updateNoCameraMessage()
{
    // The message lies over the table: it shows only when no row does.
    ui->noWifiMsg->setVisible(ui->padlensTable->rowCount() == 0);
}

void PadlensPage::load(const QList<QString>& favourites, bool mainIsFavouriteWireless)
{
    // Replaced before the boxes are set and the rows filtered, as both read it.
    m_favourites = favourites;
    for (int row = 0; row < ui->padlensTable->rowCount(); ++row) {
        if (MyFavoriteCheckBox* box = favouriteBox(row))
            box->setChecked(m_favourites.contains(rowId(row)));
    }
    ui->sortPadlens->setCurrentIndex(mainIsFavouriteWireless ? ShowFavourites : ShowAll);
    // The combo box signals only when its index changes, and not while its signals are blocked.
    // The direct call filters the rows in those cases too.
    padlensSortChanged(ui->sortPadlens->currentIndex());
}

// Works on a copy and leaves m_favourites alone. With A and B loaded, A's box cleared, D's box
// checked and no row for B, the result is B, D.
QList<QString> PadlensPage::mergedFavourites() const
{
    QList<QString> merged = m_favourites;
    for (int row = 0; row < ui->padlensTable->rowCount(); ++row) {
        const MyFavoriteCheckBox* box = favouriteBox(row);
        const QString id = rowId(row);
        // A row without a box or an id says nothing about a mark, so the loaded list stands.
        if (!box || id.isEmpty())
            continue;
        if (!box->isChecked() && merged.contains(id))
            merged.removeOne(id);
        else if (box->isChecked() && !merged.contains(id))
            merged.append(id);
    }
    return merged;
}

void PadlensPage::cameraDetected(CameraObjectIntf* camera)
{
    // A second report of a held camera is dropped, which keeps one row and one set of connections
    // for each camera.
    if (!camera || camera->getCameraType() != KiruCamera::KindWirelessCamera || m_cameras.indexOf(camera) >= 0)
        return;
    holdCamera(camera);
    addingCameraIntoTable(m_cameras.indexOf(camera), camera);
    updateNoCameraMessage();
}

// Takes the camera out of the hold and the table and, if it is on record, gives it an offline row.
// Id and mark are read first, because the row and its box go away on the way.
void PadlensPage::cameraRemoved(CameraObjectIntf* camera)
{
    const int row = m_cameras.indexOf(camera);
    if (row < 0)
        return;
    camera->disconnect(this);
    const QString id = camera->getCameraId();
    MyFavoriteCheckBox* box = favouriteBox(row);
    const bool favourite = box && box->isChecked();
    if (box)
        box->unbindCamera();
    // The box may differ from the loaded list, so its state is saved before it goes. A marked
    // camera that is not on record loses its row, but its id stays here and mergedFavourites still
    // returns it.
    if (favourite && !m_favourites.contains(id))
        m_favourites.append(id);
    else if (!favourite)
        m_favourites.removeOne(id);

    // Between these two calls the table has one live row fewer than the hold, so nothing that maps
    // rows to ids, such as rowId, may run here.
    ui->padlensTable->removeRow(row);
    m_cameras.remove(camera);
    // Offline rows are the recorded cameras: a recorded one stays listed,
    // offline, with its mark, below the live rows (as the next opening of
    // the dialog shows it); any other camera's row just goes.
    const QList<PadlensSettingFile::Entry> recorded = m_file.entries();
    // The record is asked for anew, so a camera recorded by a search since the page opened is
    // found too. The iterator points into the local list, which must live until the entry's name
    // has been used.
    const auto entry = std::find_if(recorded.cbegin(), recorded.cend(),
                                    [&id](const PadlensSettingFile::Entry& e) { return e.mac == id; });
    // The hold has already shrunk, so its size is the first offline row. If one of three live
    // cameras left, rows 0 and 1 are live and this one becomes row 2.
    if (entry != recorded.cend())
        addingOfflinePadlensIntoTable(int(m_cameras.cameras().size()), entry->name, id, favourite);
    updateNoCameraMessage();
}

// Looks through held cameras only, whose index is also the table row. An unknown id changes
// nothing, and offline rows keep their recorded name.
void PadlensPage::updatePadlensName(QString id)
{
    for (int row = 0; row < m_cameras.cameras().size(); ++row) {
        CameraObjectIntf* camera = m_cameras.cameras().at(row);
        if (camera->getCameraId() == id) {
            QTableWidgetItem* name = textItem(camera->getCameraName());
            name->setForeground(Qt::blue);
            ui->padlensTable->setItem(row, NameColumn, name);
            return;
        }
    }
}

// Runs on the camera's address signal and reads the connection status afresh; the address itself
// is not shown.
void PadlensPage::updatePadlensOwnStatus(QString id)
{
    for (int row = 0; row < m_cameras.cameras().size(); ++row) {
        CameraObjectIntf* camera = m_cameras.cameras().at(row);
        if (camera->getCameraId() == id) {
            showState(row, camera);
            return;
        }
    }
}

// The new list replaces the old one whole, and each box is set to match it, even one the user has
// just changed. The chosen view stays.
void PadlensPage::udpateFavorirePadlenss(QList<QString> favourites)
{
    m_favourites = favourites;
    for (int row = 0; row < ui->padlensTable->rowCount(); ++row) {
        if (MyFavoriteCheckBox* box = favouriteBox(row))
            box->setChecked(m_favourites.contains(rowId(row)));
    }
    padlensSortChanged(ui->sortPadlens->currentIndex());
}

// An index outside the two views, such as the -1 of a combo box with no selection, leaves the rows
// as they are.
void PadlensPage::padlensSortChanged(int index)
{
    if (index != ShowAll && index != ShowFavourites)
        return;
    for (int row = 0; row < ui->padlensTable->rowCount(); ++row)
        filterRow(row);
}

void PadlensPage::showIpDialog()
{
    m_inputIpDialog.show();
}

void PadlensPage::searchPadlensByIp(QString text)
{
    if (m_searching)
        return;
    // An empty result means the text is no usable address. The canonical form is used for the
    // lookup, the search and the record alike, so different spellings of one address compare
    // equal.
    const QString address = PadlensAddress::canonical(text);
    if (address.isEmpty()) {
        m_invalidIpDialog.showInvalidIp();
        return;
    }
    // An address on record counts as found, and no camera is asked.
    if (m_file.containsAddress(address)) {
        m_invalidIpDialog.showSuccess();
        return;
    }
    if (!m_cameraBase) {
        m_invalidIpDialog.showInvalidIp();
        return;
    }
    // State, waiting box, connection and timer are all set up before the search starts. An answer
    // given during the call itself is then accepted, and finishSearch stops a timer that is
    // already running.
    m_searching = true;
    m_searchedIp = address;
    m_invalidIpDialog.showWaiting();
    // Connected only while a search waits, so results at other times do not arrive here.
    connect(m_cameraBase, &KiruVisionCameraBase::searchByIpResult, this, &PadlensPage::searchPadlensByIpResult,
            Qt::UniqueConnection);
    m_searchTimer.start();
    m_cameraBase->searchCameraByIp(address);
}

// Ends the wait without touching the message box; each caller decides what it shows. m_searchedIp
// stays, because the answer is recorded after this call.
void PadlensPage::finishSearch()
{
    m_searching = false;
    m_searchTimer.stop();
    if (m_cameraBase)
        disconnect(m_cameraBase, &KiruVisionCameraBase::searchByIpResult, this,
                   &PadlensPage::searchPadlensByIpResult);
}

void PadlensPage::searchPadlensByIpResult(bool found, QString id)
{
    if (!m_searching)
        return;
    // Ends the search before any result is shown, so that closing the result box does not count as
    // giving up.
    finishSearch();
    if (!found) {
        m_invalidIpDialog.showInvalidIp();
        return;
    }
    // The camera that answered is recorded, by its own id.
    CameraObjectIntf* answered = nullptr;
    // The answer carries only an id, so the camera's name is looked up in the list. If no camera
    // there has the id, nothing is recorded.
    if (m_cameraBase && !id.isEmpty()) {
        const QList<CameraObjectIntf*> cameras = m_cameraBase->getCameraList(KiruCamera::KindWirelessCamera);
        for (CameraObjectIntf* camera : cameras) {
            if (camera->getCameraId() == id)
                answered = camera;
        }
    }
    if (answered)
        UpdatePadlensInfo(answered->getCameraName(), m_searchedIp, id);
    m_invalidIpDialog.showSuccess();
}

void PadlensPage::searchTimedOut()
{
    if (!m_searching)
        return;
    // A timeout is shown just like an address where no camera was found, and a later answer is
    // ignored.
    finishSearch();
    m_invalidIpDialog.showInvalidIp();
}

void PadlensPage::UpdatePadlensInfo(const QString& name, const QString& ip, const QString& mac)
{
    m_file.recordCamera(name, ip, mac);
}

void PadlensPage::openPadlensSetting()
{
    launchTool(WifiSettingTool);
}

void PadlensPage::openNetworkSetting()
{
    launchTool(ConfigTool);
}

// A failed start is reported with the program's name over the settings dialog; nothing waits for
// the tool to end.
void PadlensPage::launchTool(const char* program)
{
    const QString name = QString::fromLatin1(program);
    const QString path = SuitePaths::siblingProgram(name);
    if (ProgramLauncher::instance()->startDetached(path, {QStringLiteral("Corvik")}))
        return;
    Prompt::warning(m_dialog, QCoreApplication::applicationName(),
                    tr("The configuration tool \"%1\" could not be started. It may not be installed.").arg(name));
}
