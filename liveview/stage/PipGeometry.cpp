/*
 * Computes the size and place of the inset and its buttons from plain sizes, with no state. The
 * size from pipSize is what the placing functions expect as the view. Their results use different
 * origins: the inset widget, the stage and the pad panel.
 */
#include "PipGeometry.h"

#include <algorithm>

namespace PipGeometry {

QSize pipSize(QSize mainView, bool enlarged)
{
    const double f = enlarged ? 0.5 : 0.31;
    // A main view of 1920 x 1080 gives 595 x 334, or 960 x 540 when enlarged.
    return QSize(int(mainView.width() * f), int(mainView.height() * f));
}

// The top of an inset in a bottom corner, from the main view's top.
static int bottomTop(int areaHeight, int viewHeight, int coveredBelow)
{
    // With heights 1080 and 334 and a row covering 100, the top is 646. A negative cover counts as
    // 0, and an inset that does not fit starts at 0.
    return std::max(0, areaHeight - viewHeight - std::max(0, coveredBelow));
}

QPoint viewPosition(Corner corner, QSize area, QSize view, int coveredBelow)
{
    const int bottom = bottomTop(area.height(), view.height(), coveredBelow);
    switch (corner) {
    case Corner::TopLeft:
        return QPoint(0, 0);
    case Corner::TopRight:
        return QPoint(area.width() - view.width(), 0);
    case Corner::BottomLeft:
        return QPoint(0, bottom);
    case Corner::BottomRight:
        break;
    }
    return QPoint(area.width() - view.width(), bottom);
}

QPoint panelPosition(Corner corner, QPoint start, QSize widget, QSize view, int coveredBelow)
{
    // Same offsets as viewPosition, moved by start, so pad and inset coincide as long as both get
    // the same cover.
    const int right = start.x() + widget.width() - view.width();
    const int bottom = start.y() + bottomTop(widget.height(), view.height(), coveredBelow);
    switch (corner) {
    case Corner::TopLeft:
        return start;
    case Corner::TopRight:
        return QPoint(right, start.y());
    case Corner::BottomLeft:
        return QPoint(start.x(), bottom);
    case Corner::BottomRight:
        break;
    }
    return QPoint(right, bottom);
}

PadPositions padPositions(QSize view, bool enlarged, PadHeights h)
{
    const double d = enlarged ? 2.3 : 2.5;
    // A view 595 x 334 gives left 238; with heights of 31, topLeft is (238, 272) and topRight
    // (269, 272).
    const double left = view.width() / d;
    const int vh = view.height();
    PadPositions p;
    p.topLeft = QPoint(int(left), vh - 2 * h.topLeft);
    p.topRight = QPoint(int(left + 31), vh - 2 * h.topRight);
    p.bottomLeft = QPoint(int(left), vh + 31 - 2 * h.bottomLeft);
    p.bottomRight = QPoint(int(left + 31), vh + 31 - 2 * h.bottomRight);
    p.fullScreen = QPoint(int(left + 13), vh + 13 - 2 * h.topLeft);
    p.close = QPoint(int(left + 25), vh + 38 - 2 * h.topLeft);
    return p;
}

}
