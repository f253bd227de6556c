#pragma once
// What the device-setting tests share: a broker put back to the defaults the
// camera page reads, synthetic cameras plugged at run time, and a look at
// the page's rows.

#include "CameraConnetBtn.h"
#include "DocCamManager.h"
#include "DocCamSetting.h"
#include "GeneralCamera.h"
#include "KiruDocCam.h"
#include "SyntheticCameraBackend.h"
#include "VelorDataManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QTableWidget>
#include <QTest>

// Puts back every broker value the camera page reads or writes.
inline void resetBroker(const QString& mainId = QString(),
                        VelorDataManager::VISION_TYPE type = VelorDataManager::VISION_DOCCAM)
{
    VelorDataManager broker;
    // The current wireless camera is stored only with a wireless main camera.
    broker.setMainVision(VelorDataManager::VISION_WIRELESS, QString());
    broker.setMainVision(type, mainId);
    broker.setFavotiteDocCams({});
    broker.setVisionFlickerHz(60);
    broker.setVisionIsHighResolution(true);
    broker.setIsPenIPriorityPlayGame(true);
    broker.setTeacherPenIsPresentationMode(true);
}

// Cameras of the camera layer's backends as the test chooses them; "none"
// for the synthetic list means no synthetic camera at start.
inline void chooseCameras(const QByteArray& backends, const QByteArray& synthetic = "none")
{
    qputenv("KIRU_CAMERA_BACKEND", backends);
    qputenv("KIRU_SYNTHETIC_CAMERAS", synthetic);
}

struct RowLook
{
    QString name;
    QString status;
    bool connectButton = false;
    bool checkIcon = false;
};

inline RowLook rowLook(const QTableWidget* table, int row)
{
    RowLook look;
    look.name = table->item(row, 1) ? table->item(row, 1)->text() : QString();
    look.status = table->item(row, 2) ? table->item(row, 2)->text() : QString();
    look.connectButton = qobject_cast<CameraConnetBtn*>(table->cellWidget(row, 3)) != nullptr;
    look.checkIcon = table->item(row, 0) && !table->item(row, 0)->icon().isNull();
    return look;
}

inline int rowOf(const QTableWidget* table, const QString& name)
{
    for (int row = 0; row < table->rowCount(); ++row)
        if (table->item(row, 1) && table->item(row, 1)->text() == name)
            return row;
    return -1;
}

// Names of the rows whose camera the page marks as connected.
inline QStringList markedRows(const QTableWidget* table)
{
    QStringList names;
    for (int row = 0; row < table->rowCount(); ++row)
        if (rowLook(table, row).status == QLatin1String("Connected"))
            names << rowLook(table, row).name;
    return names;
}

inline bool clickConnect(QTableWidget* table, const QString& name)
{
    const int row = rowOf(table, name);
    auto* button = row < 0 ? nullptr : qobject_cast<CameraConnetBtn*>(table->cellWidget(row, 3));
    if (!button)
        return false;
    button->click();
    return true;
}

inline VelorDataManager::VISION_TYPE storedMain(QString* id)
{
    VelorDataManager broker;
    VelorDataManager::VISION_TYPE type = VelorDataManager::VISION_DOCCAM;
    broker.askForMainVision(type, *id, QString());
    return type;
}

// After a test: every camera reference handed out has come back.
inline bool noCameraLeft()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return QTest::qWaitFor([] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return GeneralCamera::liveCount() == 0 && !DocCamManager::exists();
    });
}

// Screenshots for looking at the windows: written only when
// KIRU_TEST_SCREENSHOT_DIR names a folder.
inline void saveScreenshot(QWidget* widget, const QString& name)
{
    const QString folder = qEnvironmentVariable("KIRU_TEST_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    widget->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}
