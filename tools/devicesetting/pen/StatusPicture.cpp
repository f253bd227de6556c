#include "StatusPicture.h"

#include <QPainter>
#include <QWidget>

namespace StatusPicture {

void paintCentred(QWidget* widget, const QImage& image)
{
    if (image.isNull())
        return;
    QPainter painter(widget);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const int cx = (widget->width() - 1) / 2;
    const int cy = (widget->height() - 1) / 2;
    painter.drawImage(QRect(cx - Side / 2, cy - Side / 2, Side, Side), image);
}

} // namespace StatusPicture
