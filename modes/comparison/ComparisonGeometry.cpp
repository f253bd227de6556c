/*
 * Computes the rectangles of two to six panes and their bars from a view size and three bar
 * offsets, without touching a widget. Both functions derive the same Terms, so the sizes
 * checkMinimum() tests are those place() hands out. A layout pass calls checkMinimum() first,
 * since it may change the offsets, and then place() with the result. Offsets are shifts from the
 * default split, positive to the right or down.
 */
#include "ComparisonGeometry.h"

namespace ComparisonGeometry {

namespace {
// The layout's abbreviations; every division drops the fraction.
struct Terms
{
    // Members are initialised in this order and later ones build on earlier ones, so the order
    // must stay. For a 1000 by 600 view without offsets, c is 330 and t is 666: the columns start
    // at 0, x2 = 334 and x3 = 668, with widths 330, 330 and 332 and a 4-pixel bar in each gap.
    int W, H, h, a, v, b, c, t, x2, w2, x3, w3, T, Y, B;
    Terms(QSize view, const Offsets& o)
        : W(view.width())
        , H(view.height())
        , h((W - 4) / 2)
        , a(W / 2)
        , v((H - 4) / 2)
        , b(H / 2)
        , c((W - 8) / 3)
        , t((2 * W) / 3)
        , x2(c + 4 + o.o1)
        , w2(c - o.o1 + o.o2)
        , x3(t + 2 + o.o2)
        , w3(c - o.o2 + 2)
        , T(b - 2 + o.oh)
        , Y(b + 2 + o.oh)
        , B(b - 2 - o.oh)
    {
    }
};
}

// Panes come in list order: row by row for 4 and 6, the full-height left pane first for 3 and 5.
// Bars a layout does not set stay empty.
Placement place(int n, QSize view, Offsets o)
{
    Placement p;
    const Terms k(view, o);
    const int o1 = o.o1, o2 = o.o2, oh = o.oh;
    const int bt = BarThickness;
    switch (n) {
    case 2:
        // Width 1000 and o1 = 50 give a left pane of 548, the bar at 548 and a right pane from
        // 552, 448 wide.
        p.panes = {QRect(0, 0, k.h + o1, k.H), QRect(k.a + 2 + o1, 0, k.h - o1, k.H)};
        p.bars[VerticalBar1] = QRect(k.h + o1, 0, bt, k.H);
        break;
    case 3:
        p.panes = {QRect(0, 0, k.h + o1, k.H), QRect(k.a + 2 + o1, 0, k.h - o1, k.v + oh),
                   QRect(k.a + 2 + o1, k.b + 2 + oh, k.h - o1, k.v - oh)};
        p.bars[VerticalBar1] = QRect(k.h + o1, 0, bt, k.H);
        p.bars[HorizontalBar] = QRect(k.a + 2 + o1, k.b - 2 + oh, k.h - o1, bt);
        break;
    case 4:
        p.panes = {QRect(0, 0, k.h + o1, k.b - 2 + oh), QRect(k.a + 2 + o1, 0, k.h - o1, k.b - 2 + oh),
                   QRect(0, k.b + 2 + oh, k.h + o1, k.b - 2 - oh),
                   QRect(k.a + 2 + o1, k.b + 2 + oh, k.h - o1, k.b - 2 - oh)};
        p.bars[VerticalBar1] = QRect(k.a - 2 + o1, 0, bt, k.H);
        p.bars[HorizontalBar] = QRect(0, k.b - 2 + oh, k.W, bt);
        break;
    case 5:
        p.panes = {QRect(0, 0, k.c + o1, k.H), QRect(k.x2, 0, k.w2, k.T), QRect(k.x3, 0, k.w3, k.T),
                   QRect(k.x2, k.Y, k.w2, k.B), QRect(k.x3, k.Y, k.w3, k.B)};
        p.bars[VerticalBar1] = QRect(k.c + o1, 0, bt, k.H);
        p.bars[VerticalBar2] = QRect(k.t - 2 + o2, 0, bt, k.H);
        // Starts at the second column and runs past the right edge.
        p.bars[HorizontalBar] = QRect(k.x2, k.b - 2 + oh, k.W, bt);
        break;
    case 6:
        p.panes = {QRect(0, 0, k.c + o1, k.T), QRect(k.x2, 0, k.w2, k.T), QRect(k.x3, 0, k.w3, k.T),
                   QRect(0, k.Y, k.c + o1, k.B), QRect(k.x2, k.Y, k.w2, k.B), QRect(k.x3, k.Y, k.w3, k.B)};
        p.bars[VerticalBar1] = QRect(k.c + o1, 0, bt, k.H);
        p.bars[VerticalBar2] = QRect(k.t - 2 + o2, 0, bt, k.H);
        p.bars[HorizontalBar] = QRect(0, k.b - 2 + oh, k.W, bt);
        break;
    default:
        break;
    }
    return p;
}

std::optional<Refusal> checkMinimum(int n, QSize view, Offsets& o, const std::array<bool, 3>& dragMarks)
{
    struct Check
    {
        int extent;
        Bar bar;
        bool back;
        bool forward;
    };
    const auto first = [&](std::initializer_list<Check> checks) -> std::optional<Refusal> {
        for (const Check& check : checks) {
            // Only a marked bar is refused, so a plain resize of three or more panes passes even
            // below MinExtent.
            if (check.extent < MinExtent && dragMarks[check.bar])
                return Refusal{check.bar, check.back, check.forward};
        }
        return std::nullopt;
    };

    if (n == 2) {
        // Two panes also mend themselves when their bar is not being
        // dragged (a resize): the pane below the minimum becomes 198 wide.
        const Terms k(view, o);
        if (k.h + o.o1 < MinExtent) {
            if (dragMarks[VerticalBar1])
                return Refusal{VerticalBar1, false, true};
            // At width 800 with o1 = -290 the left pane would be 398 - 290 = 108 wide; o1 becomes
            // 400 + 200 - 800 = -200, which gives 198.
            o.o1 = k.a + MinExtent - k.W;
        }
        if (k.h - o.o1 < MinExtent) {
            if (dragMarks[VerticalBar1])
                return Refusal{VerticalBar1, true, false};
            // This check sees the o1 set above, so in a view too narrow for both panes this
            // correction is the one that holds.
            o.o1 = k.W - MinExtent - k.a;
        }
        return std::nullopt;
    }
    const Terms k(view, o);
    switch (n) {
    case 3:
        return first({{k.h + o.o1, VerticalBar1, false, true},
                      {k.h - o.o1, VerticalBar1, true, false},
                      {k.v + o.oh, HorizontalBar, false, true},
                      {k.v - o.oh, HorizontalBar, true, false}});
    case 4:
        return first({{k.h + o.o1, VerticalBar1, false, true},
                      {k.h - o.o1, VerticalBar1, true, false},
                      {k.b - 2 + o.oh, HorizontalBar, false, true},
                      {k.b - 2 - o.oh, HorizontalBar, true, false}});
    case 5:
    case 6:
        // The middle width w2 is tested for both vertical bars, since either can squeeze it: with
        // c = 330, o1 = 131 and o2 = 0 leave 199.
        return first({{k.c + o.o1, VerticalBar1, false, true},
                      {k.w2, VerticalBar1, true, false},
                      {k.w2, VerticalBar2, false, true},
                      {k.c - o.o2 + 2, VerticalBar2, true, false},
                      {k.T, HorizontalBar, false, true},
                      {k.B, HorizontalBar, true, false}});
    default:
        return std::nullopt;
    }
}

}
