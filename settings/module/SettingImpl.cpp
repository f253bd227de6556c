/*
 * Opens one settings dialog at a time and disposes of it when it finishes.
 * showDoModelSettingDialog returns while the dialog is still open; the finished signal later leads
 * to settingClosed, which clears m_busy so that the next one can open. Both hold the module's
 * mutex while they work.
 */
#include "SettingImpl.h"

#include "SettingDialog.h"

SettingImpl::SettingImpl() = default;

SettingImpl::~SettingImpl()
{
    // An open dialog outlives the module: it only loses its way back here
    // (it holds the module through a guarded pointer).
}

void SettingImpl::release()
{
    ModuleInstance<SettingImpl>::release();
}

void SettingImpl::showDoModelSettingDialog(QWidget* parent, int tab)
{
    QMutexLocker locker(&ModuleInstance<SettingImpl>::mutex());
    // A request made while a dialog is open is dropped, along with its tab.
    if (m_busy)
        return;
    m_busy = true;
    m_dialog = new SettingDialog(this, parent);
    connect(m_dialog, &QDialog::finished, this, &SettingImpl::settingClosed);
    m_dialog->selectPage(tab);
    m_dialog->setVisible(true);
}

void SettingImpl::settingClosed(int)
{
    QMutexLocker locker(&ModuleInstance<SettingImpl>::mutex());
    if (!m_busy)
        return;
    if (m_dialog) {
        disconnect(m_dialog, &QDialog::finished, this, &SettingImpl::settingClosed);
        // This runs inside the dialog's own signal, so the dialog is deleted later and not on the
        // spot.
        m_dialog->setParent(nullptr);
        m_dialog->deleteLater();
    }
    m_dialog = nullptr;
    m_busy = false;
}

bool SettingImpl::getIsShowPadlensUpdateMessage()
{
    return m_flag.read();
}

void SettingImpl::setIsShowPadlensUpdateMessage(bool show)
{
    m_flag.write(show);
}
