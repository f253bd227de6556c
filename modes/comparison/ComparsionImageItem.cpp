/*
 * Paints one still image in a pane and turns buttons and mouse drags into changes of its view.
 * Slots and mouse handlers change the StillPaneModel and request a repaint; paintEvent() then
 * takes scale and transform from it. Up to scale 1 it draws a cached, smoothly reduced copy, above
 * that it samples the image directly. Mouse events come from the layout in the layout's
 * coordinates, and real ones are ignored.
 */
#include "ComparsionImageItem.h"

#include "InsidePanel.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRegion>

#include <cmath>

// The model is sized from picture, not from the moved-out argument; this works because picture is
// declared before view.
ComparsionImageItem::ComparsionImageItem(QImage image, ComparsionView* layout)
    : ComparsionItem(layout)
    , picture(std::move(image))
    , view(picture.size())
{
    setupUi(this);
    // Needs setupUi() to have created border and widget.
    attachForm(border, widget);
    widget->hide();
    panel->btnAutoFocus->hide();
    // Every pixel is painted (picture or black): nothing behind needs painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (!picture.isNull())
        display = picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                                    : QImage::Format_RGB32);
    connect(panel->btnZoomIn, &QAbstractButton::clicked, this, &ComparsionImageItem::zoomIn);
    connect(panel->btnZoomOut, &QAbstractButton::clicked, this, &ComparsionImageItem::zoomOut);
    connect(panel->btnResetZoom, &QAbstractButton::clicked, this, &ComparsionImageItem::resetZoom);
    connect(panel->btnRotate, &QAbstractButton::clicked, this, &ComparsionImageItem::rotate);
    connect(panel->btnAntiRotate, &QAbstractButton::clicked, this, &ComparsionImageItem::antiRotate);
    arrangeFrameAndPanel();
}

ComparsionImageItem::~ComparsionImageItem() = default;

QWidget* ComparsionImageItem::getWidget()
{
    return picture.isNull() ? nullptr : widget;
}

void ComparsionImageItem::updateString()
{
    panel->updateString();
}

void ComparsionImageItem::handleCapturedWidgets(bool hide)
{
    border->setVisible(!hide);
    // Hidden in both directions: after the capture the panel stays away until showControlPanel()
    // brings it back.
    panel->hide();
}

void ComparsionImageItem::zoomIn()
{
    view.zoomIn();
    update();
}

void ComparsionImageItem::zoomOut()
{
    view.zoomOut();
    update();
}

void ComparsionImageItem::resetZoom()
{
    view.resetZoom();
    update();
}

void ComparsionImageItem::rotate()
{
    view.rotate();
    update();
}

void ComparsionImageItem::antiRotate()
{
    view.antiRotate();
    update();
}

void ComparsionImageItem::fitToScreen(bool fit)
{
    view.setFitMode(fit);
    update();
}

void ComparsionImageItem::resizeEvent(QResizeEvent* event)
{
    ComparsionItem::resizeEvent(event);
    if (!picture.isNull())
        view.resize(size());
    arrangeFrameAndPanel();
}

const QPixmap& ComparsionImageItem::scaledCopy(double scale)
{
    // Turns are not part of the key, because the painter turns the copy; a new scale rebuilds it.
    if (scaled.isNull() || !StillPaneModel::same(scaledFor, scale)) {
        // At least one pixel each way: a 3000 by 2 picture at 0.2 would otherwise round to a
        // height of 0.
        const QSize target(qMax(1, int(std::lround(display.width() * scale))),
                           qMax(1, int(std::lround(display.height() * scale))));
        scaled = QPixmap::fromImage(display.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        scaledFor = scale;
    }
    return scaled;
}

void ComparsionImageItem::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (picture.isNull()) {
        painter.fillRect(rect(), Qt::black);
        painter.setPen(Qt::red);
        painter.setFont(QFont(QStringLiteral("Microsoft Sans Serif"), 18));
        painter.drawText(rect(), Qt::AlignCenter, tr("Please insert image or \n camera to compare"));
        return;
    }
    if (!view.prepareForPaint()) {
        painter.fillRect(rect(), Qt::black);
        return;
    }
    const QTransform t = view.transform(size());
    const double s = view.scale();
    if (s > 0 && s <= 1.0) {
        // Downscaled: the copy made for this scale is placed where the
        // picture's corner lands, turned but not scaled again; only the
        // pane's uncovered part is painted black.
        const QPixmap& copy = scaledCopy(s);
        const QPointF corner = t.map(QPointF(0, 0));
        // Points are turned first and then moved. The whole-pixel corner keeps the copy on the
        // pixel grid, so quarter turns need no resampling.
        QTransform place;
        place.translate(std::round(corner.x()), std::round(corner.y()));
        place.rotate(view.angle());
        const QRect covered = place.mapRect(copy.rect());
        // Filled before setTransform(), while the painter still works in pane coordinates.
        for (const QRect& uncovered : QRegion(rect()).subtracted(covered))
            painter.fillRect(uncovered, Qt::black);
        painter.setTransform(place);
        painter.drawPixmap(QPointF(0, 0), copy);
        return;
    }
    // Magnified: the painter samples only what lands in the pane, smoothly
    // once the picture rests, at once while it is dragged.
    const QRect covered = t.mapRect(QRectF(display.rect())).toAlignedRect();
    for (const QRect& uncovered : QRegion(rect()).subtracted(covered))
        painter.fillRect(uncovered, Qt::black);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, !dragging);
    painter.setTransform(t);
    // Only the part of the picture that lands in the pane is drawn.
    const QRectF visible = t.inverted().mapRect(QRectF(rect())).intersected(QRectF(display.rect()));
    // Source and target are the same rectangle, since the transform does the magnifying.
    painter.drawImage(visible, display, visible);
}

void ComparsionImageItem::setPaneCursor(Qt::CursorShape shape)
{
    setCursor(shape);
    emit changeCursor(QCursor(shape));
}

void ComparsionImageItem::mousePressEvent(QMouseEvent* event)
{
    if (event->spontaneous()) {
        event->ignore();
        return;
    }
    // Sent before the panel gets the press, so the pane can become current before one of its
    // buttons acts; fit to screen works on the current pane.
    emit pressed(indexOfItem());
    if (forwardToPanel(QEvent::MouseButtonPress, panePoint(event)))
        return;
    // A picture that fits whole has nothing to pan, so no drag starts.
    if (picture.isNull() || view.fitsIn(size())) {
        dragging = false;
        setPaneCursor(Qt::ArrowCursor);
        return;
    }
    dragging = true;
    // Left in the layout's coordinates: only differences between positions are used.
    lastDrag = event->position();
    setPaneCursor(Qt::ClosedHandCursor);
}

void ComparsionImageItem::mouseMoveEvent(QMouseEvent* event)
{
    if (event->spontaneous()) {
        event->ignore();
        return;
    }
    if (dragging) {
        const QPointF delta = event->position() - lastDrag;
        view.panBy(delta.toPoint());
        lastDrag = event->position();
        update();
        setPaneCursor(Qt::ClosedHandCursor);
        return;
    }
    forwardToPanel(QEvent::MouseMove, panePoint(event));
    setPaneCursor(Qt::ArrowCursor);
}

void ComparsionImageItem::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->spontaneous()) {
        event->ignore();
        return;
    }
    // update() only schedules the repaint, so it runs with dragging already cleared below.
    if (dragging)
        update(); // smooth again at rest
    dragging = false;
    // No signal here: the layout emits the arrow cursor itself on release.
    setCursor(Qt::ArrowCursor);
}
