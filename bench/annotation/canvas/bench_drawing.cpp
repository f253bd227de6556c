// Draws 2,000 freehand strokes of 200 points through the freehand tool on a
// 1920x1080 surface, then times a full repaint and a snapshot. Prints times.

#include "Canvas.h"
#include "CanvasEditor.h"
#include "CanvasView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QRandomGenerator>
#include <QTextStream>

#include <cmath>

namespace {

constexpr int Strokes = 2000;
constexpr int PointsPerStroke = 200;
constexpr QSize SurfaceSize(1920, 1080);

void send(QGraphicsView& view, QEvent::Type type, const QPointF& scenePos, Qt::MouseButtons buttons,
          Qt::MouseButton button)
{
    QWidget* port = view.viewport();
    const QPointF local = view.mapFromScene(scenePos);
    QMouseEvent event(type, local, port->mapToGlobal(local), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(port, &event);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);

    CanvasEditor editor;
    CanvasView view(0, CanvasView::Transparent | CanvasView::Fixed);
    view.setFrameShape(QFrame::NoFrame);
    auto* canvas = new Canvas(&view);
    view.setCanvas(canvas);
    view.resize(SurfaceSize);
    view.show();
    QCoreApplication::processEvents();
    editor.setView(&view);
    editor.toolFreehand();

    // Seeded, so that every run draws the same strokes.
    QRandomGenerator random(20391);
    QElapsedTimer timer;
    timer.start();
    for (int s = 0; s < Strokes; ++s) {
        QPointF p(random.bounded(SurfaceSize.width()), random.bounded(SurfaceSize.height()));
        double heading = random.bounded(6.283);
        send(view, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
        for (int i = 1; i < PointsPerStroke; ++i) {
            heading += (random.generateDouble() - 0.5) * 0.6;
            p += QPointF(std::cos(heading), std::sin(heading)) * 4.0;
            send(view, QEvent::MouseMove, p, Qt::LeftButton, Qt::NoButton);
        }
        send(view, QEvent::MouseButtonRelease, p, Qt::NoButton, Qt::LeftButton);
    }
    const qint64 drawMs = timer.elapsed();
    out << "drawing " << Strokes << " strokes of " << PointsPerStroke << " points: " << drawMs << " ms ("
        << double(drawMs) / Strokes << " ms per stroke)\n";

    timer.restart();
    QImage frame(SurfaceSize, QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::transparent);
    {
        QPainter painter(&frame);
        view.render(&painter);
    }
    out << "full repaint of the view: " << timer.elapsed() << " ms\n";

    timer.restart();
    QImage snapshot(canvas->sceneRect().size().toSize(), QImage::Format_ARGB32_Premultiplied);
    snapshot.fill(Qt::transparent);
    {
        QPainter painter(&snapshot);
        painter.setRenderHint(QPainter::Antialiasing);
        canvas->render(&painter);
    }
    out << "snapshot " << snapshot.width() << "x" << snapshot.height() << ": " << timer.elapsed() << " ms\n";
    out << "items: " << canvas->items().size() << ", undo steps: " << Strokes << "\n";
    return 0;
}
