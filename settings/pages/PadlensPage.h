#pragma once

#include "InputIpDialog.h"
#include "InvaildIpDialog.h"
#include "PadlensSettingFile.h"
#include "WirelessCameraHold.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

class CameraObjectIntf;
class KiruVisionCameraBase;
class MyFavoriteCheckBox;
class QWidget;
namespace Ui {
class SettingDialog;
}

// The "Padlens" page: a row for every wireless camera present (live rows,
// first) and for every camera recorded in "PadlensSetting.ini" that is not
// present (offline rows, below), each with its "My Padlens" box; the view
// of all rows or the favourites only; the search of a camera by its
// address, which records the camera that answered; the two configuration
// tools. The page follows cameras coming and going while it is open: a
// camera that goes away turns into an offline row and keeps its mark.
class PadlensPage : public QObject
{
    Q_OBJECT
public:
    static constexpr int SearchTimeoutMs = 10000;
    // Helper programs started by the two buttons, with the argument "Corvik".
    static constexpr const char* WifiSettingTool = "VelorPadlensWifiSetting";
    static constexpr const char* ConfigTool = "KiruDocCamConfigTool";

    enum Column { IconColumn = 0, NameColumn = 1, StateColumn = 2, FavouriteColumn = 3, IdColumn = 4 };

    // `cameraBase` may be null (no camera layer): no live rows, no search.
    PadlensPage(Ui::SettingDialog* ui, QWidget* dialog, KiruVisionCameraBase* cameraBase,
                const PadlensSettingFile& file = PadlensSettingFile());
    ~PadlensPage() override;

    const WirelessCameraHold& wirelessCameras() const { return m_cameras; }

    // The stored favourites: every row's box follows them, offline rows too.
    // `mainIsFavouriteWireless` opens the view on "My Padlens".
    void load(const QList<QString>& favourites, bool mainIsFavouriteWireless);
    // What OK stores: the loaded favourites with every row's box merged in
    // (a checked id appended when missing, an unchecked one removed); ids
    // that match no row stay.
    QList<QString> mergedFavourites() const;

    // The id a row stands for: the camera's for a live row, the recorded
    // one for an offline row.
    QString rowId(int row) const;
    bool isOfflineRow(int row) const { return row >= m_cameras.cameras().size(); }
    MyFavoriteCheckBox* favouriteBox(int row) const;
    int rowOf(const QString& id) const;

    void setSearchTimeout(int ms) { m_searchTimer.setInterval(ms); }
    bool isSearching() const { return m_searching; }
    InputIpDialog* inputIpDialog() { return &m_inputIpDialog; }
    InvaildIpDialog* invalidIpDialog() { return &m_invalidIpDialog; }

public slots:
    void cameraDetected(CameraObjectIntf* camera);
    void cameraRemoved(CameraObjectIntf* camera);
    void updatePadlensName(QString id);
    void updatePadlensOwnStatus(QString id);
    void udpateFavorirePadlenss(QList<QString> favourites);
    void padlensSortChanged(int index);
    void showIpDialog();
    // A typed address: judged, then searched unless it is recorded already.
    // Ignored while a search waits.
    void searchPadlensByIp(QString text);
    void searchPadlensByIpResult(bool found, QString id);
    void openPadlensSetting();
    void openNetworkSetting();

private:
    void connectControls();
    void listPresentCameras();
    void loadPadlensList();
    void addingCameraIntoTable(int row, CameraObjectIntf* camera);
    void addingOfflinePadlensIntoTable(int row, const QString& name, const QString& mac, bool favourite);
    void fillOfflineRow(int row, const QString& name, const QString& mac, bool favourite);
    void placeFavouriteBox(int row, MyFavoriteCheckBox* box, const QString& cameraName);
    void showState(int row, CameraObjectIntf* camera);
    void filterRow(int row);
    void updateNoCameraMessage();
    void holdCamera(CameraObjectIntf* camera);
    void finishSearch();
    void searchTimedOut();
    void UpdatePadlensInfo(const QString& name, const QString& ip, const QString& mac);
    void launchTool(const char* program);

    Ui::SettingDialog* ui;
    QWidget* m_dialog;
    QPointer<KiruVisionCameraBase> m_cameraBase;
    PadlensSettingFile m_file;
    WirelessCameraHold m_cameras;
    QList<QString> m_favourites;
    InputIpDialog m_inputIpDialog;
    InvaildIpDialog m_invalidIpDialog;
    QTimer m_searchTimer;
    bool m_searching = false;
    QString m_searchedIp;
};
