#pragma once
// The shared part of the drawing benchmarks: the seeded strokes, a driver
// that feeds one stroke to a widget as mouse events with a repaint every few
// points, CPU time of the calling thread, and the printed comparison with the
// anchor. The machine these run on is shared, so times are CPU time of the
// thread, not wall time, and anchor and subject take turns stroke by stroke.

#include <QObject>
#include <QPolygonF>
#include <QSize>

#include <vector>

class QWidget;

namespace StrokeBench {

constexpr int RepaintEvery = 4;

// `count` wandering strokes of `points` points, 4 px apart, starting inside
// `area`; the same for the same seed.
std::vector<QPolygonF> seededStrokes(int count, int points, QSize area, quint32 seed = 20391);

// CPU time of the calling thread in milliseconds.
double threadCpuMs();

// Delivers the posted events until nothing is left to paint.
void flush();

// Feeds strokes to `input` (the widget that takes the mouse events) and
// counts the paint events of `painted`.
class Driver : public QObject
{
public:
    Driver(QWidget* input, QWidget* painted);
    // One stroke: press, moves, release, with a repaint every RepaintEvery
    // points and one at the end. Returns the thread's CPU milliseconds.
    double drawStroke(const QPolygonF& stroke);
    int paints() const { return m_paints; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_input;
    QWidget* m_painted;
    int m_paints = 0;
};

struct Summary
{
    double totalMs = 0;
    double first100Ms = 0;
    double last100Ms = 0;
};
Summary summarize(const std::vector<double>& perStroke);

// Prints one subject against the anchor: totals, ratio, lag growth.
void printAgainst(const char* subject, const Summary& anchor, const Summary& measured);

} // namespace StrokeBench
