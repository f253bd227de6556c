/*
 * Shows a picture under a fixed frame and reports which part of it the frame covers. Loading only
 * decodes the picture and sets the state to Loaded; the first paint, move or crop query then lays
 * it out through ensureLayout(), when the widget's current size is used. From then on zooming and
 * dragging change m_placement alone, and painting derives the scaled image m_shown from it. A crop
 * to start from must be set before that first layout.
 */
#include "PicCut.h"

#include "PhotoDecode.h"

#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>

using namespace PicCutGeometry;

namespace {
constexpr int ShadeAlpha = 249;
constexpr int PlacingShadeAlpha = 160;
}

PicCut::PicCut(QWidget* parent)
    : QWidget(parent)
{
}

PicCut::~PicCut() = default;

bool PicCut::loadImage(const QString& path)
{
    // Decoded no larger than the largest zoom shows it.
    const QSize full = path.isEmpty() ? QSize() : QImageReader(path).size();
    // A 4000 x 3000 picture at zoom 10 must cover 850 x 1020, so 1360 x 1020 is enough.
    // boundedTo() avoids asking for more pixels than the file has, and the fixed bound serves
    // files whose size cannot be read beforehand.
    const QSize needed = full.isValid() ? coverSize(full, MaxZoom).boundedTo(full) : QSize(4096, 4096);
    QSize fullSize;
    QImage working = PhotoDecode::readBounded(path, needed.expandedTo(QSize(1, 1)), &fullSize);
    if (working.isNull()) {
        m_working = QImage();
        m_shown = QImage();
        m_pictureSize = QSize();
        m_placement.shown = QSize();
        m_loadState = NoPicture;
        return false;
    }
    m_working = working;
    m_pictureSize = fullSize;
    // Painting compares only sizes, so without this a new picture shown at the same size would be
    // drawn with the old pixels.
    m_shown = QImage();
    m_loadState = Loaded;
    update();
    return true;
}

void PicCut::resetPicLoadState()
{
    // The decoded image stays in memory; the NoPicture state alone keeps it from being laid out,
    // zoomed or painted.
    cropGiven = false;
    m_loadState = NoPicture;
    update();
}

void PicCut::ensureLayout()
{
    if (m_loadState != Loaded)
        return;
    if (cropGiven) {
        m_placement = forCrop(m_pictureSize, cropRegion, frameRect());
        // Used up here, so that the next picture is centred unless a new crop is given.
        cropGiven = false;
    } else {
        m_placement = centred(m_pictureSize, size());
    }
    m_shown = QImage();
    m_loadState = LaidOut;
}

void PicCut::zoomEvent(double factor)
{
    // A picture not laid out yet is laid out by its crop or centred, which
    // replaces any zoom asked for before.
    if (m_working.isNull() || m_loadState != LaidOut)
        return;
    // The factor is absolute, not a step on the current zoom: 2.0 gives the same shown size
    // whatever came before.
    m_placement = zoomed(m_pictureSize, m_placement, factor, frameRect());
    m_shown = QImage();
    update();
}

QRect PicCut::returnCropRegion()
{
    // Allows the crop to be read before the widget has ever been painted.
    ensureLayout();
    if (m_loadState != LaidOut)
        return QRect();
    return PicCutGeometry::cropRegion(m_pictureSize, m_placement, frameRect());
}

int PicCut::retRatioSliderValue() const
{
    // Uses the crop that was given, not the current placement, so later drags and zooms do not
    // change the result.
    return sliderValue(m_pictureSize, cropRegion);
}

void PicCut::enterZooming()
{
    m_zooming = true;
    update();
}

void PicCut::leaveZooming()
{
    m_zooming = false;
    update();
}

void PicCut::moveImagePosition(QPoint delta)
{
    ensureLayout();
    if (m_loadState != LaidOut)
        return;
    const QPoint moved = m_placement.position + delta;
    // A move is refused whole rather than cut short: a diagonal drag that would uncover the frame
    // on one axis moves the picture on neither.
    if (!CheckImageIsFullyContained(moved, m_placement.shown))
        return;
    m_placement.position = moved;
    update();
}

bool PicCut::CheckImageIsFullyContained(QPoint topLeft, QSize size) const
{
    return covers(topLeft, size, frameRect());
}

int PicCut::shadeAlpha() const
{
    return (m_dragging || m_zooming) ? PlacingShadeAlpha : ShadeAlpha;
}

void PicCut::drawMask(QPainter& painter)
{
    const QRect f = frameRect();
    painter.setPen(Qt::NoPen);
    for (const QRect& band : shadeBands(size(), f))
        painter.fillRect(band, QColor(0, 0, 0, shadeAlpha()));
    QPen outline(Qt::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter.setPen(outline);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(f);
}

void PicCut::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    ensureLayout();
    if (m_loadState == LaidOut && !m_placement.shown.isEmpty()) {
        // Smooth scaling is costly, so the result is kept and a drag, which changes only the
        // position, reuses it.
        if (m_shown.size() != m_placement.shown)
            m_shown = m_working.scaled(m_placement.shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        painter.drawImage(m_placement.position, m_shown);
    }
    drawMask(painter);
}

void PicCut::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_dragging = true;
    m_lastPointer = event->globalPosition().toPoint();
    update();
}

void PicCut::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging)
        return;
    const QPoint now = event->globalPosition().toPoint();
    moveImagePosition(now - m_lastPointer);
    // Advances even when the move was refused, so the next delta counts from the pointer's latest
    // place and the picture responds at once when the drag turns back.
    m_lastPointer = now;
    update();
}

void PicCut::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_dragging = false;
    update();
}
