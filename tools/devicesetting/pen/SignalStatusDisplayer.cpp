#include "SignalStatusDisplayer.h"

#include "DeviceSettingResources.h"
#include "StatusPicture.h"

SignalStatusDisplayer::SignalStatusDisplayer(QWidget* parent)
    : QWidget(parent)
{
    ensureDeviceSettingResources();
    m_image = QImage(QStringLiteral(":/PenSetting/Signal_Disconnect"));
}

QString SignalStatusDisplayer::pictureOf(int status)
{
    switch (status) {
    case KIRUPEN_SIGNAL_GOOD: return QStringLiteral(":/PenSetting/Signal_Connect");
    case KIRUPEN_SIGNAL_WEAK:
    case KIRUPEN_SIGNAL_NONE: return QStringLiteral(":/PenSetting/Signal_Disconnect");
    default: return {};
    }
}

void SignalStatusDisplayer::statusChange(KiruPenSignalStatus status)
{
    if (int(status) == m_status)
        return;
    m_status = status;
    const QString picture = pictureOf(status);
    m_image = picture.isEmpty() ? QImage() : QImage(picture);
    update();
}

void SignalStatusDisplayer::enableStatusChange(bool enabled)
{
    m_statusEnabled = enabled;
    update();
}

void SignalStatusDisplayer::paintEvent(QPaintEvent*)
{
    if (m_statusEnabled)
        StatusPicture::paintCentred(this, m_image);
}
