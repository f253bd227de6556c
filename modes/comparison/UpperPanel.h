#pragma once
// The bar across the top of the comparison screen: the mode tabs, media
// library, push to students, rearrange and full screen, the box that
// chooses how many live cameras take part, and two camera menus (document
// and wireless cameras; web cameras) kept current from the camera library's
// detection signals. A chosen camera goes into the live view's main or sub
// role; with both taken the teacher is asked which one to replace.
//
// The bar holds one reference on each camera it took one for, and gives
// back exactly those: a camera it knew before the settings broker was ready
// and that went away before then releases nothing, and a camera announced
// twice is held once.

#include "ui_UpperPanel.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QWidget>

class CamMenu;
class CameraObjectIntf;
class ImageComparsionIntf;
class KiruVisionCameraBase;
class QAction;
class QActionGroup;
class VelorDataManager;
class VisionMainIntf;

class UpperPanel : public QWidget, public Ui_UpperPanel
{
    Q_OBJECT
public:
    static constexpr const char* BusyIconPath = ":/icons/resources/visionMainWidget/occupied.png";

    explicit UpperPanel(QWidget* parent = nullptr);
    ~UpperPanel() override;

    // Refills the camera box: "No camera" and one item per camera up to
    // three, then selects the stored index.
    void updateComboBox();
    void addCameraToMenu(CameraObjectIntf* camera);
    void removeCameraFromMenu(CameraObjectIntf* camera);
    void hideMenus();
    void updateString();

    // State, for the screen and for tests.
    CamMenu* cameraMenu() const { return camMenu; }
    CamMenu* webCameraMenu() const { return webMenu; }
    QAction* allPadlensAction() const { return allPadlens; }
    QAction* myPadlensAction() const { return myPadlens; }
    const QList<CameraObjectIntf*>& cameras() const { return cameraList; }
    int storedBoxIndex() const { return storedIndex; }
    bool holdsReference(CameraObjectIntf* camera) const { return held.contains(camera); }
    // The menu entry standing for the camera with `id`, or null.
    QAction* entryOf(const QString& id) const;

signals:
    // A camera is about to be put into a role while two are in use.
    void narrowScreen();

public slots:
    void dataManagerReady();
    void cameraDetected(CameraObjectIntf* camera);
    void cameraRemoved(CameraObjectIntf* camera);
    void favoriteDocCamsChanged(QList<QString> ids);
    void updatePadlensList();
    void pressKiruMenuAction(QAction* action);
    void pressWebMenuAction(QAction* action);
    void cameraConnected(QString id);
    void cameraDisconnected(QString id);
    void updatePadlensOwnStatus(QString id);
    void updatePadlensName(QString id);
    void boxIndexChanged(int index);
    void syncCameraBoxIndex(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    CameraObjectIntf* cameraWithId(const QString& id) const;
    void hold(CameraObjectIntf* camera);
    void enableButtonFor(CameraObjectIntf* camera);
    void setFilterTexts();
    QAction* makeEntry(CameraObjectIntf* camera);

    CamMenu* camMenu = nullptr;
    CamMenu* webMenu = nullptr;
    QActionGroup* filterGroup = nullptr;
    QAction* allPadlens = nullptr;
    QAction* myPadlens = nullptr;
    // Between the document cameras and the filter entries; in the menu only
    // while document cameras are.
    QAction* separator = nullptr;
    QList<CameraObjectIntf*> cameraList;
    QSet<CameraObjectIntf*> held;
    QList<QString> favourites;
    int storedIndex = -1;
    VelorDataManager* broker = nullptr;
    KiruVisionCameraBase* cameraBase = nullptr;
    VisionMainIntf* visionMain = nullptr;
    ImageComparsionIntf* comparison = nullptr;
};
