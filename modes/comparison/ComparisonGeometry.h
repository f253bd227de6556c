#pragma once
// The comparison layout as plain geometry: where two to six panes and the
// three bars lie for a view size and the bars' offsets, which dragged bar a
// layout pass must refuse because a pane would fall below the smallest
// extent, and how two panes correct themselves after a resize.

#include <QList>
#include <QRect>
#include <QSize>

#include <array>
#include <optional>

namespace ComparisonGeometry {

constexpr int MinExtent = 200;
constexpr int BarThickness = 4;
constexpr int MaxPanes = 6;

enum Bar { VerticalBar1 = 0, VerticalBar2 = 1, HorizontalBar = 2 };

// Shifts of the bars from their default places.
struct Offsets
{
    int o1 = 0;
    int o2 = 0;
    int oh = 0;
    friend bool operator==(const Offsets&, const Offsets&) = default;
};

struct Placement
{
    QList<QRect> panes;
    // Bars the layout shows, with their rectangles; empty: hidden.
    std::array<std::optional<QRect>, 3> bars;
};

// The panes and bars for n panes (2 to 6) in a view of `view`; an empty
// placement for other counts (nothing is placed).
Placement place(int n, QSize view, Offsets offsets);

// A dragged bar that the layout refuses: the pass places nothing and the
// bar may only move the other way.
struct Refusal
{
    Bar bar;
    bool mayMoveBack;
    bool mayMoveForward;
    friend bool operator==(const Refusal&, const Refusal&) = default;
};

// The minimum-size checks of a pass, in order; the first that finds a pane
// below MinExtent while its bar's drag mark is set refuses the drag. With
// two panes and no drag of the bar, a pane below MinExtent is corrected
// instead (`offsets` changes; the pane becomes 198 pixels wide).
std::optional<Refusal> checkMinimum(int n, QSize view, Offsets& offsets, const std::array<bool, 3>& dragMarks);

}
