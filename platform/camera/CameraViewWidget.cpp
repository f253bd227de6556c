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

CameraViewWidget::~CameraViewWidget()
{
    updateViewSize(false);
}

void CameraViewWidget::setCamera(KiruCameraObject* camera)
{
    if (m_camera == camera)
        return;
    if (m_camera) {
        updateViewSize(false);
        disconnect(m_camera, nullptr, this, nullptr);
    }
    m_camera = camera;
    if (m_camera) {
        // A frame this view gets a copy of is painted when the copy is made.
        connect(m_camera, &KiruCameraObject::frameReady, this, [this] {
            if (!m_camera || !m_camera->makesViewFrames(m_viewSize))
                update();
        });
        connect(m_camera, &KiruCameraObject::viewFramesReady, this, qOverload<>(&QWidget::update));
        m_lastSerial = m_camera->frameSerial();
        updateViewSize(isVisible());
    }
    update();
}

QSize CameraViewWidget::pixelSize() const
{
    const qreal ratio = devicePixelRatioF();
    return QSize(qRound(width() * ratio), qRound(height() * ratio));
}

void CameraViewWidget::updateViewSize(bool shown)
{
    const QSize wanted = shown && m_camera ? pixelSize() : QSize();
    if (wanted == m_viewSize)
        return;
    if (m_camera && !m_viewSize.isEmpty())
        m_camera->removeViewSize(m_viewSize);
    m_viewSize = wanted;
    if (m_camera && !m_viewSize.isEmpty())
        m_camera->addViewSize(m_viewSize);
}

void CameraViewWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    updateViewSize(isVisible());
}

void CameraViewWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    updateViewSize(true);
}

void CameraViewWidget::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    updateViewSize(false);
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
    // The device pixel ratio may have changed with the screen; a hidden view
    // painted for a grab asks for nothing.
    updateViewSize(isVisible());
    quint64 serial = 0;
    const QImage frame = m_camera ? m_camera->latestViewFrame(m_viewSize, &serial) : QImage();
    if (frame.isNull()) {
        painter.fillRect(rect(), Qt::black);
        return;
    }
    if (frame.size() == m_viewSize) {
        // One picture pixel per device pixel: a copy, no filter.
        painter.drawImage(QRectF(rect()), frame, QRectF(frame.rect()));
    } else {
        // Documents stay legible when scaled; affordable here because it is
        // the exception (a frame smaller than the view, or a resize).
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect(), frame);
    }
    if (serial > m_lastSerial) {
        ++m_shown;
        m_skipped += serial - m_lastSerial - 1;
        m_lastSerial = serial;
    }
}
