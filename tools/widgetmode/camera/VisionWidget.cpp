/*
 * Keeps only the newest camera frame and paints it on demand. Each arriving frame replaces the
 * stored one and schedules a repaint; the repaint then tells the frame's control that it was
 * consumed. The control is forgotten at that moment, so a repaint without a new frame acknowledges
 * nothing. While streaming is off, a text is painted instead and no acknowledgement goes out.
 */
#include "VisionWidget.h"

#include "CameraVisionControl.h"

#include <QPainter>

VisionWidget::VisionWidget(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void VisionWidget::oneFrameFetched(CameraVisionControl* control, CameraImage image)
{
    m_source = control;
    m_frame = image;
    update();
}

void VisionWidget::videoStreamAborted(CameraVisionControl*, int)
{
    m_streaming = false;
    update();
}

void VisionWidget::setStreaming(bool streaming)
{
    m_streaming = streaming;
    update();
}

void VisionWidget::clearFrame()
{
    m_frame = CameraImage();
    m_source = nullptr;
    update();
}

void VisionWidget::setNotice(const QString& notice)
{
    if (m_notice == notice)
        return;
    m_notice = notice;
    update();
}

void VisionWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!m_streaming) {
        painter.fillRect(rect(), Qt::black);
        painter.setPen(Qt::red);
        QFont font(QStringLiteral("Arial"));
        font.setPointSize(20);
        painter.setFont(font);
        const QString text = m_notice.isEmpty() ? tr("There are no cameras!") : m_notice;
        painter.drawText(rect().adjusted(8, 0, -8, 0), Qt::AlignCenter | Qt::TextWordWrap, text);
        return;
    }
    QImage canvas(size(), QImage::Format_RGB32);
    canvas.fill(Qt::black);
    const QImage picture = m_frame.getQImage();
    if (!picture.isNull() && height() > 0) {
        const QImage scaled = picture.scaledToHeight(height(), Qt::SmoothTransformation);
        QPainter onCanvas(&canvas);
        // The offset goes negative for a wide picture: 400 pixels scaled width in a 350-pixel area
        // starts at -25.
        onCanvas.drawImage((width() - scaled.width()) / 2, 0, scaled);
        ++m_painted;
    }
    painter.drawImage(0, 0, canvas);
    if (m_source) {
        // Cleared before the call: a frame delivered from inside frameConsumed() sets m_source
        // anew, and clearing afterwards would lose it.
        CameraVisionControl* source = m_source;
        m_source = nullptr;
        source->frameConsumed();
    }
}
