/*
 * Measures what a stroke costs a widget in CPU time of the calling thread. seededStrokes makes the
 * input, and Driver sends it as synchronous mouse events, flushing posted updates in between so
 * that the time covers painting too. summarize and printAgainst turn the times per stroke into
 * totals, a ratio and growth. Driver must run on the GUI thread, since threadCpuMs sees only its
 * caller.
 */
#include "StrokeBench.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QRandomGenerator>
#include <QWidget>

#include <cmath>
#include <cstdio>
#include <ctime>

namespace StrokeBench {

std::vector<QPolygonF> seededStrokes(int count, int points, QSize area, quint32 seed)
{
    QRandomGenerator random(seed);
    std::vector<QPolygonF> strokes;
    strokes.reserve(size_t(count));
    for (int s = 0; s < count; ++s) {
        QPointF p(random.bounded(area.width()), random.bounded(area.height()));
        double heading = random.bounded(6.283);
        QPolygonF stroke;
        stroke.reserve(points);
        stroke << p;
        for (int i = 1; i < points; ++i) {
            // Each step turns by at most 0.3 radians either way, (0 - 0.5) * 0.6 = -0.3, so the
            // line bends gently; nothing keeps it inside the area.
            heading += (random.generateDouble() - 0.5) * 0.6;
            p += QPointF(std::cos(heading), std::sin(heading)) * 4.0;
            stroke << p;
        }
        strokes.push_back(stroke);
    }
    return strokes;
}

double threadCpuMs()
{
    // Counts only while this thread runs, so waiting or being preempted adds nothing.
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

void flush()
{
    // Item updates reach the view through a queued call, the view's update
    // posts the window's update request: two rounds deliver both.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

Driver::Driver(QWidget* input, QWidget* painted)
    : m_input(input)
    , m_painted(painted)
{
    m_painted->installEventFilter(this);
}

bool Driver::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_painted && event->type() == QEvent::Paint)
        ++m_paints;
    // Returning false lets the counted paint event go on to the widget.
    return false;
}

double Driver::drawStroke(const QPolygonF& stroke)
{
    auto send = [this](QEvent::Type type, const QPointF& at, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, m_input->mapToGlobal(at), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(m_input, &event);
    };
    const double start = threadCpuMs();
    // The stroke must hold at least one point, because first() and last() need one.
    send(QEvent::MouseButtonPress, stroke.first(), Qt::LeftButton, Qt::LeftButton);
    for (int i = 1; i < stroke.size(); ++i) {
        send(QEvent::MouseMove, stroke.at(i), Qt::NoButton, Qt::LeftButton);
        // With 200 points, i = 4, 8 and so on to 196 gives 49 flushes; the one after the release
        // makes 50.
        if (i % RepaintEvery == 0)
            flush();
    }
    send(QEvent::MouseButtonRelease, stroke.last(), Qt::LeftButton, Qt::NoButton);
    flush();
    return threadCpuMs() - start;
}

Summary summarize(const std::vector<double>& perStroke)
{
    Summary s;
    const size_t n = perStroke.size();
    // Capped at n, so n - window cannot wrap below zero; with 150 strokes the two windows overlap
    // in strokes 51 to 100.
    const size_t window = std::min<size_t>(100, n);
    for (size_t i = 0; i < n; ++i) {
        s.totalMs += perStroke[i];
        if (i < window)
            s.first100Ms += perStroke[i];
        if (i >= n - window)
            s.last100Ms += perStroke[i];
    }
    return s;
}

void printAgainst(const char* subject, const Summary& anchor, const Summary& measured)
{
    // A first window of zero time prints a growth of 0.00 instead of dividing by zero.
    std::printf("%-34s total %8.0f ms  first 100 %7.1f ms  last 100 %7.1f ms  last/first %.2f\n", subject,
                measured.totalMs, measured.first100Ms, measured.last100Ms,
                measured.first100Ms > 0 ? measured.last100Ms / measured.first100Ms : 0.0);
    // The anchor's own growth shows how much of it is the shared machine's
    // load changing during the run rather than the subject.
    std::printf("%-34s ratio to the plain whiteboard %.2f (goal <= 1.5), lag growth %.2f (goal <= 1.2; the anchor's "
                "own %.2f)\n",
                "", anchor.totalMs > 0 ? measured.totalMs / anchor.totalMs : 0.0,
                measured.first100Ms > 0 ? measured.last100Ms / measured.first100Ms : 0.0,
                anchor.first100Ms > 0 ? anchor.last100Ms / anchor.first100Ms : 0.0);
}

} // namespace StrokeBench
