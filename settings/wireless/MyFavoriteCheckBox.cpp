/*
 * Filters the user's toggles in nextCheckState(), the step in which Qt changes a clicked button's
 * state: returning without the base call leaves the box as it was.
 */
#include "MyFavoriteCheckBox.h"

#include "CameraConstants.h"
#include "CameraObjectIntf.h"
#include "Prompt.h"
#include "SettingsResources.h"

MyFavoriteCheckBox::MyFavoriteCheckBox(CameraObjectIntf* camera, QWidget* parent)
    : QCheckBox(parent), m_camera(camera)
{
    ensureSettingsResources();
}

void MyFavoriteCheckBox::nextCheckState()
{
    // A QPointer turns null when its object is destroyed, so this covers a deleted camera as well
    // as an unbound one.
    if (!m_camera)
        return;
    // Only taking the mark away is guarded; a connected camera can still be marked.
    if (isChecked() && m_camera->getConnectStatus() == KiruCamera::ConnectConnected) {
        Prompt::Message message;
        message.icon = QMessageBox::Warning;
        message.text = m_camera->getCameraName() + QLatin1Char(' ')
            + tr("is being used, so you can not remove it from My Padlens.");
        // The name comes from a device on the network: never read as markup.
        message.textFormat = Qt::PlainText;
        Prompt::instance()->showMessage(this, message);
        return;
    }
    QCheckBox::nextCheckState();
}
