/*
 * Keeps a status and its loaded image, and draws the image once enableStatusChange has switched it
 * on. Subclasses supply the function that maps a status to a picture.
 */
#include "StatusPicture.h"

#include "DeviceSettingResources.h"

#include <QPainter>

StatusPicture::StatusPicture(PictureOf pictureOf, int initialStatus, QWidget* parent)
    : QWidget(parent)
    , m_pictureOf(pictureOf)
    , m_status(initialStatus)
{
    // Must come before the first image is loaded, or its resource path would not be found.
    ensureDeviceSettingResources();
    m_image = QImage(m_pictureOf(initialStatus));
}

void StatusPicture::showStatus(int status, Paint paint)
{
    // An unchanged status neither reloads the image nor repaints.
    if (status == m_status)
        return;
    m_status = status;
    const QString picture = m_pictureOf(status);
    m_image = picture.isEmpty() ? QImage() : QImage(picture);
    if (paint == Paint::Now)
        repaint();
    else
        update();
}

void StatusPicture::enableStatusChange(bool enabled)
{
    m_statusEnabled = enabled;
    update();
}

void StatusPicture::paintEvent(QPaintEvent*)
{
    if (!m_statusEnabled || m_image.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // For a width of 41 the middle is 20 and the square starts at 20 - 15 = 5.
    const int cx = (width() - 1) / 2;
    const int cy = (height() - 1) / 2;
    painter.drawImage(QRect(cx - Side / 2, cy - Side / 2, Side, Side), m_image);
}
