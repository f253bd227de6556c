/*
 * Keeps scale, pan and angle for one image and builds the painting transform from them. Outside
 * fit mode a resize only stores the new fitting scale and marks the scale for rebuilding.
 * prepareForPaint() does that rebuild, so it has to run before transform() or fitsIn(). A scale of
 * -1 means that none is known yet.
 */
#include "StillPaneModel.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

StillPaneModel::StillPaneModel(QSize imageSize)
    : m_image(imageSize)
{
}

bool StillPaneModel::same(double a, double b)
{
    return std::abs(a - b) <= 1e-12 * std::min(std::abs(a), std::abs(b));
}

void StillPaneModel::resize(QSize pane)
{
    // An empty image would divide by zero below.
    if (m_image.isEmpty())
        return;
    const double fitting = std::min(double(pane.width()) / m_image.width(), double(pane.height()) / m_image.height());
    if (m_fit) {
        m_fitModeScale = fitting;
        m_scale = fitting;
    } else {
        m_normalFit = fitting;
        m_rescale = true;
    }
}

void StillPaneModel::zoomIn()
{
    prepareForPaint();
    m_scale *= ZoomInFactor;
    ++m_steps;
}

void StillPaneModel::zoomOut()
{
    prepareForPaint();
    const double limit = m_fit ? m_fitModeScale : m_normalFit;
    if (!same(m_scale, limit)) {
        m_scale *= ZoomOutFactor;
        if (same(m_scale, limit))
            m_pan = QPoint();
    }
    --m_steps;
}

void StillPaneModel::resetZoom()
{
    if (m_fit) {
        m_scale = m_fitModeScale;
    } else {
        m_steps = 0;
        m_scale = m_normalFit;
    }
    m_pan = QPoint();
}

void StillPaneModel::rotate()
{
    m_angle = m_angle == 270 ? 0 : m_angle + 90;
}

void StillPaneModel::antiRotate()
{
    m_angle = m_angle == 0 ? 270 : m_angle - 90;
}

void StillPaneModel::setFitMode(bool fit)
{
    // A second enter would save the fit-mode view over the one to restore.
    if (fit == m_fit)
        return;
    m_fit = fit;
    if (fit) {
        // Entering leaves the scale as it is; the fitting one arrives with the next resize().
        m_savedPan = m_pan;
        m_savedScale = m_scale;
        m_savedSteps = m_steps;
        m_pan = QPoint();
    } else {
        m_pan = m_savedPan;
        m_scale = m_savedScale;
        m_steps = m_savedSteps;
    }
}

void StillPaneModel::panBy(QPoint delta)
{
    m_pan += delta;
}

bool StillPaneModel::prepareForPaint()
{
    if (same(m_scale, -1)) {
        if (same(m_normalFit, -1))
            return false;
        m_scale = m_normalFit;
    }
    if (m_rescale) {
        // With a fit of 0.5 and two steps the scale becomes 0.5 * 1.25 * 1.25 = 0.78125. Zero or
        // negative steps give the plain fit.
        m_scale = m_steps > 0 ? m_normalFit * std::pow(ZoomInFactor, m_steps) : m_normalFit;
        m_rescale = false;
    }
    return true;
}

QTransform StillPaneModel::transform(QSize pane) const
{
    const int cx = pane.width() / 2;
    const int cy = pane.height() / 2;
    // Each call acts on points before the calls above it: the image is centred, panned, turned,
    // scaled.
    QTransform t;
    t.translate(cx, cy);
    t.scale(m_scale, m_scale);
    t.rotate(m_angle);
    t.translate(-cx, -cy);
    // The pan offset in the turned frame, so that it moves the picture the
    // way the pointer went.
    const int x = m_pan.x();
    const int y = m_pan.y();
    switch (m_angle) {
    // A pan of (10, 0) becomes (0, -10) here, which the quarter turn maps back to (10, 0).
    case 90: t.translate(y, -x); break;
    case 180: t.translate(-x, -y); break;
    case 270: t.translate(-y, x); break;
    default: t.translate(x, y); break;
    }
    t.translate((pane.width() - m_image.width()) / 2, (pane.height() - m_image.height()) / 2);
    return t;
}

bool StillPaneModel::fitsIn(QSize pane) const
{
    return m_image.width() * m_scale <= pane.width() && m_image.height() * m_scale <= pane.height();
}
