// The eraser and the select tool on a busy page: a 1920x1080 drawing surface
// holding the seeded strokes of the drawing benchmark (2,000 of 200 points by
// default). Prints the CPU time of the GUI
// thread per eraser move, per select click and per pointer move in select
// mode, each with the repaint it causes (goal under 2 ms each).
// Arguments: the number of strokes (default 2000), the number of rounds of
// each measurement (default 300), and "erase", "select" or "hover" to run that
// measurement alone (for profiling).

#include "Canvas.h"
#include "CanvasEditor.h"
#include "CanvasView.h"
#include "FreehandGraphic.h"
#include "StrokeBench.h"

#include <QApplication>
#include <QGraphicsItem>
#include <QMouseEvent>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>

namespace {

constexpr QSize SurfaceSize(1920, 1080);
constexpr int PointsPerStroke = 200;

void send(QWidget* port, QEvent::Type type, const QPointF& at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, at, port->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(port, &event);
}

void print(const char* what, std::vector<double> values)
{
    if (values.empty())
        return;
    double mean = 0;
    for (double v : values)
        mean += v;
    mean /= double(values.size());
    std::sort(values.begin(), values.end());
    const double p95 = values[std::min(values.size() - 1, values.size() * 95 / 100)];
    std::printf("%-36s mean %6.2f ms, 95th percentile %6.2f ms, max %6.2f ms (goal under 2 ms)\n", what, mean, p95,
                values.back());
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int strokeCount = argc > 1 ? std::max(10, QByteArray(argv[1]).toInt()) : 2000;
    const int rounds = argc > 2 ? std::max(10, QByteArray(argv[2]).toInt()) : 300;
    const QByteArray only = argc > 3 ? QByteArray(argv[3]) : QByteArray();
    const auto runs = [&only](const char* part) { return only.isEmpty() || only == part; };

    CanvasEditor editor;
    auto* view = new CanvasView(0, CanvasView::Transparent | CanvasView::Fixed);
    view->setFrameShape(QFrame::NoFrame);
    auto* canvas = new Canvas(view);
    view->setCanvas(canvas);
    view->resize(SurfaceSize);
    canvas->setSceneRect(QRectF(QPointF(0, 0), QSizeF(SurfaceSize)));
    view->show();
    QCoreApplication::processEvents();
    editor.setView(view);
    const QColor red(Qt::red);
    editor.setCurrentPen(&red, nullptr, nullptr);
    editor.toolFreehand();
    QWidget* port = view->viewport();

    // The page: strokes built as the freehand tool builds them, each drawn
    // on a canvas without views and moved to the page once finished
    // (drawing through the view is the drawing benchmark's subject).
    double start = StrokeBench::threadCpuMs();
    Canvas scratch;
    for (const QPolygonF& stroke : StrokeBench::seededStrokes(strokeCount, PointsPerStroke, SurfaceSize)) {
        auto* item = new FreehandGraphic;
        item->setStrokePen(editor.currentPen());
        item->setZValue(canvas->zMaximum());
        scratch.addItem(item);
        item->beginCreation(stroke.first());
        for (int i = 1; i < stroke.size(); ++i)
            item->proceedCreation(stroke.at(i));
        item->endCreation();
        scratch.removeItem(item);
        canvas->addItem(item);
    }
    StrokeBench::flush();
    std::printf("page of %lld strokes drawn and shown in %.0f ms\n", qlonglong(canvas->items().size()),
                StrokeBench::threadCpuMs() - start);
    std::printf("%-36s %.1f MB\n", "kept pixels of single strokes:", double(view->stampBytes()) / (1 << 20));

    // Eraser: sweeps of ten moves across the page, a repaint after each move.
    QRandomGenerator random(4711);
    editor.toolEraser();
    std::vector<double> eraserMoves;
    const qsizetype before = canvas->items().size();
    for (int round = 0; runs("erase") && round < rounds / 10; ++round) {
        QPointF at(random.bounded(SurfaceSize.width()), random.bounded(SurfaceSize.height()));
        send(port, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        StrokeBench::flush();
        for (int i = 0; i < 10; ++i) {
            at += QPointF(random.bounded(40) - 20, random.bounded(40) - 20);
            start = StrokeBench::threadCpuMs();
            send(port, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
            StrokeBench::flush();
            eraserMoves.push_back(StrokeBench::threadCpuMs() - start);
        }
        send(port, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
        StrokeBench::flush();
    }
    print("eraser move with its repaint:", eraserMoves);
    std::printf("%-36s %lld strokes erased\n", "", qlonglong(before - canvas->items().size()));

    // Select: clicks at random places (press, release, repaint), then
    // pointer moves without a button (select mode tracks the mouse).
    editor.toolSelect();
    StrokeBench::flush();
    std::vector<double> clicks;
    int selected = 0;
    for (int i = 0; runs("select") && i < rounds; ++i) {
        const QPointF at(random.bounded(SurfaceSize.width()), random.bounded(SurfaceSize.height()));
        start = StrokeBench::threadCpuMs();
        send(port, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        send(port, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
        StrokeBench::flush();
        clicks.push_back(StrokeBench::threadCpuMs() - start);
        selected += canvas->selectedItems().isEmpty() ? 0 : 1;
    }
    print("select click with its repaint:", clicks);
    std::printf("%-36s %d of %d clicks selected a stroke\n", "", selected, rounds);

    canvas->clearSelection();
    StrokeBench::flush();
    std::vector<double> hovers;
    QPointF at(SurfaceSize.width() / 2.0, SurfaceSize.height() / 2.0);
    for (int i = 0; runs("hover") && i < rounds; ++i) {
        at += QPointF(random.bounded(40) - 20, random.bounded(40) - 20);
        at = QPointF(std::clamp(at.x(), 0.0, SurfaceSize.width() - 1.0), std::clamp(at.y(), 0.0, SurfaceSize.height() - 1.0));
        start = StrokeBench::threadCpuMs();
        send(port, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
        StrokeBench::flush();
        hovers.push_back(StrokeBench::threadCpuMs() - start);
    }
    print("pointer move in select mode:", hovers);
    return 0;
}
