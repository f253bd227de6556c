#include "CameraViewWidget.h"

#include "KiruCameraObject.h"

#include <QPainter>

CameraViewWidget::CameraViewWidget(QWidget* parent, int viewKind)
    : QWidget(parent)
    , m_viewKind(viewKind)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
}

void CameraViewWidget::setCamera(KiruCameraObject* camera)
{
    if (m_camera == camera)
        return;
    if (m_camera)
        disconnect(m_camera, nullptr, this, nullptr);
    m_camera = camera;
    if (m_camera) {
        connect(m_camera, &KiruCameraObject::frameReady, this, qOverload<>(&QWidget::update));
        m_lastSerial = m_camera->frameSerial();
    }
    update();
}

void CameraViewWidget::resetCounters()
{
    m_shown = m_skipped = 0;
    if (m_camera)
        m_lastSerial = m_camera->frameSerial();
}

void CameraViewWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    quint64 serial = 0;
    const QImage frame = m_camera ? m_camera->latestFrame(&serial) : QImage();
    if (frame.isNull()) {
        painter.fillRect(rect(), Qt::black);
        return;
    }
    // Documents stay legible when scaled down; a smooth scale is affordable
    // because this runs at most once per delivered frame.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), frame);
    if (serial > m_lastSerial) {
        ++m_shown;
        m_skipped += serial - m_lastSerial - 1;
        m_lastSerial = serial;
    }
}
