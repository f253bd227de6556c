#include "BatteryStatusDisplayer.h"

#include "DeviceSettingResources.h"
#include "StatusPicture.h"

BatteryStatusDisplayer::BatteryStatusDisplayer(QWidget* parent)
    : QWidget(parent)
{
    ensureDeviceSettingResources();
    m_image = QImage(QStringLiteral(":/PenSetting/Battery_No"));
}

QString BatteryStatusDisplayer::pictureOf(int status)
{
    switch (status) {
    case KIRUPEN_BATTERY_HIGH: return QStringLiteral(":/PenSetting/Battery_High");
    case KIRUPEN_BATTERY_MIDDLE: return QStringLiteral(":/PenSetting/Battery_Mid");
    case KIRUPEN_BATTERY_LOW: return QStringLiteral(":/PenSetting/Battery_Low");
    case KIRUPEN_BATTERY_EMPTY:
    case KIRUPEN_BATTERY_UNKNOWN: return QStringLiteral(":/PenSetting/Battery_No");
    default: return {};
    }
}

void BatteryStatusDisplayer::statusChanged(KiruPenBatteryStatus status)
{
    if (int(status) == m_status)
        return;
    m_status = status;
    const QString picture = pictureOf(status);
    m_image = picture.isEmpty() ? QImage() : QImage(picture);
    repaint();
}

void BatteryStatusDisplayer::enableStatusChange(bool enabled)
{
    m_statusEnabled = enabled;
    update();
}

void BatteryStatusDisplayer::paintEvent(QPaintEvent*)
{
    if (m_statusEnabled)
        StatusPicture::paintCentred(this, m_image);
}
