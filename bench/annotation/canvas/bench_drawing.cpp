// Live drawing on 1920x1080 drawing surfaces (bare, over the camera view
// showing a synthetic 1080p picture, on the whiteboard holder) against a plain
// whiteboard widget written here (the anchor), all fed the same seeded strokes
// of 200 points through mouse events with a repaint every 4 points, taking
// turns stroke by stroke. Prints total CPU time of each, the ratio (goal <= 1.5) and
// the last 100 strokes against the first 100 (goal <= 1.2). Then, on the page
// of strokes drawn on the bare surface, right after the last stroke: eraser
// moves and select clicks (goal under 2 ms each),
// the idle work of a resting pen, a full repaint of the view and a snapshot of the canvas;
// then eraser moves on the page of the whiteboard holder, rested until its idle work is done,
// and the first stroke of the pen taken again there. Each eraser's first press
// (the first lookup after the pen) is printed too.
// Arguments: the number of strokes (default 2000); "draw" to stop after the
// drawing. With KIRU_BENCH_PERF_FIFO naming the control fifo of
// `perf record --delay=-1 --control=fifo:...` and KIRU_BENCH_PERF_STROKES
// "FROM-TO" (1-based), only those strokes are recorded, so that the first
// and the last strokes of a long run can be profiled apart.
// Also printed per surface: the mean time of one stroke over the first and the
// last SpanStrokes strokes, and how much of it went to the scene's deferred
// bookkeeping (the calls a QGraphicsScene queues to itself, such as its pass
// over the items marked for repaint, and its index's timer), the part of the
// work that grows with the number of items on the page.

#include "Canvas.h"
#include "CanvasEditor.h"
#include "CanvasView.h"
#include "CameraViewWidget.h"
#include "KiruCameraObject.h"
#include "KiruVisionCameraBaseImpl.h"
#include "PlainWhiteboard.h"
#include "StrokeBench.h"
#include "SyntheticCameraBackend.h"
#include "Whiteboard.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QRandomGenerator>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

constexpr QSize SurfaceSize(1920, 1080);
constexpr int PointsPerStroke = 200;
constexpr int ToolRounds = 300;
constexpr int SpanStrokes = 40;

// Sums the GUI thread's time in events that a scene queued to itself
// (QEvent::MetaCall) and in its index's timer events. The scene's pass over
// its dirty items ends by painting its views' windows at once; that paint
// would come in the same round anyway and is left out.
class TimingApplication : public QApplication
{
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override
    {
        if (m_depth > 0 && event->type() == QEvent::UpdateRequest) {
            const double start = StrokeBench::threadCpuMs();
            const bool done = QApplication::notify(receiver, event);
            m_paintedInside += StrokeBench::threadCpuMs() - start;
            return done;
        }
        if (m_depth > 0 || !isSceneBookkeeping(receiver, event))
            return QApplication::notify(receiver, event);
        ++m_depth;
        const double paintedBefore = m_paintedInside;
        const double start = StrokeBench::threadCpuMs();
        const bool done = QApplication::notify(receiver, event);
        m_sceneMs += StrokeBench::threadCpuMs() - start - (m_paintedInside - paintedBefore);
        --m_depth;
        return done;
    }
    double sceneMs() const { return m_sceneMs; }

private:
    static bool isSceneBookkeeping(QObject* receiver, QEvent* event)
    {
        if (event->type() == QEvent::MetaCall)
            return qobject_cast<QGraphicsScene*>(receiver);
        return event->type() == QEvent::Timer && receiver->parent()
            && qobject_cast<QGraphicsScene*>(receiver->parent());
    }

    int m_depth = 0;
    double m_sceneMs = 0;
    double m_paintedInside = 0;
};

void send(QWidget* port, QEvent::Type type, const QPointF& at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, at, port->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(port, &event);
}

struct Spread
{
    double mean = 0;
    double p95 = 0;
};

Spread spread(std::vector<double> values)
{
    Spread s;
    if (values.empty())
        return s;
    for (double v : values)
        s.mean += v;
    s.mean /= double(values.size());
    std::sort(values.begin(), values.end());
    s.p95 = values[std::min(values.size() - 1, values.size() * 95 / 100)];
    return s;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TimingApplication app(argc, argv);
    const int strokeCount = argc > 1 ? std::max(100, QByteArray(argv[1]).toInt()) : 2000;
    const std::vector<QPolygonF> strokes = StrokeBench::seededStrokes(strokeCount, PointsPerStroke, SurfaceSize);

    PlainWhiteboard anchor;
    anchor.resize(SurfaceSize);
    anchor.show();

    // The drawing surfaces, each with its own editor, as the suite makes
    // them: bare, over the live camera view showing a 1080p synthetic
    // picture, and on the whiteboard family's white holder.
    auto* engine = new KiruVisionCameraBaseImpl({new SyntheticCameraBackend(QStringLiteral("doc:Bench:1920x1080@30"))});
    auto* camera = qobject_cast<KiruCameraObject*>(engine->getCameraList(3).value(0));
    auto* cameraView = qobject_cast<CameraViewWidget*>(engine->allocateCameraView(nullptr, 0));
    cameraView->resize(SurfaceSize);
    cameraView->show();
    engine->setViewCamera(cameraView, camera);
    engine->setMainCamera(camera);
    camera->startStreaming();
    QElapsedTimer waiting;
    waiting.start();
    while (cameraView->framesShown() == 0 && waiting.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    camera->stopStreaming(); // the last picture stays; only the drawing is measured
    std::printf("live picture: %llu camera frames shown before drawing\n",
                static_cast<unsigned long long>(cameraView->framesShown()));
    Whiteboard board;
    board.resize(SurfaceSize);
    board.show();

    struct Subject
    {
        Subject(const char* n, QWidget* p)
            : name(n)
            , parent(p)
        {
        }
        const char* name;
        QWidget* parent;
        CanvasEditor editor;
        CanvasView* view = nullptr;
        std::unique_ptr<StrokeBench::Driver> driver;
        std::vector<double> times;
        std::vector<double> sceneTimes;
    };
    Subject subjects[] = {{"drawing surface", nullptr}, {"over the live picture", cameraView},
                          {"on the whiteboard", &board}};
    for (Subject& subject : subjects) {
        subject.view = new CanvasView(0, CanvasView::Transparent | CanvasView::Fixed, subject.parent);
        subject.view->setFrameShape(QFrame::NoFrame);
        auto* canvas = new Canvas(subject.view);
        subject.view->setCanvas(canvas);
        subject.view->resize(SurfaceSize);
        canvas->setSceneRect(QRectF(QPointF(0, 0), QSizeF(SurfaceSize)));
        subject.view->show();
        QCoreApplication::processEvents();
        subject.editor.setView(subject.view);
        const QColor red(Qt::red);
        subject.editor.setCurrentPen(&red, nullptr, nullptr);
        subject.editor.toolFreehand();
        subject.driver = std::make_unique<StrokeBench::Driver>(subject.view->viewport(), subject.view->viewport());
    }
    StrokeBench::flush();

    // Profiling a window of strokes (see the top of the file).
    QFile perfControl(QString::fromLocal8Bit(qgetenv("KIRU_BENCH_PERF_FIFO")));
    const QList<QByteArray> window = qgetenv("KIRU_BENCH_PERF_STROKES").split('-');
    const int profileFrom = window.size() == 2 ? window[0].toInt() : 0;
    const int profileTo = window.size() == 2 ? window[1].toInt() : -1;
    if (!perfControl.fileName().isEmpty() && !perfControl.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        std::printf("cannot open the perf control fifo\n");
    const auto perf = [&perfControl](const char* command) {
        if (perfControl.isOpen())
            perfControl.write(command);
    };

    StrokeBench::Driver anchorDriver(&anchor, &anchor);
    std::vector<double> anchorTimes;
    int strokeNumber = 0;
    for (const QPolygonF& stroke : strokes) {
        ++strokeNumber;
        if (strokeNumber == profileFrom)
            perf("enable\n");
        anchorTimes.push_back(anchorDriver.drawStroke(stroke));
        for (Subject& subject : subjects) {
            const double sceneBefore = app.sceneMs();
            subject.times.push_back(subject.driver->drawStroke(stroke));
            subject.sceneTimes.push_back(app.sceneMs() - sceneBefore);
        }
        if (strokeNumber == profileTo)
            perf("disable\n");
    }
    const StrokeBench::Summary a = StrokeBench::summarize(anchorTimes);
    std::printf("%d strokes of %d points, a repaint every %d points, CPU time of the GUI thread\n", strokeCount,
                PointsPerStroke, StrokeBench::RepaintEvery);
    std::printf("%-34s total %8.0f ms  first 100 %7.1f ms  last 100 %7.1f ms  (%d paints)\n", "plain whiteboard (anchor)",
                a.totalMs, a.first100Ms, a.last100Ms, anchorDriver.paints());
    for (const Subject& subject : subjects) {
        StrokeBench::printAgainst(subject.name, a, StrokeBench::summarize(subject.times));
        std::printf("%-34s %d paints, %lld items\n", "", subject.driver->paints(),
                    qlonglong(subject.view->scene()->items().size()));
    }
    // Per stroke, first strokes against last strokes.
    const auto meanOf = [](const std::vector<double>& values, size_t from, size_t count) {
        double sum = 0;
        for (size_t i = from; i < from + count; ++i)
            sum += values[i];
        return count ? sum / double(count) : 0.0;
    };
    const size_t span = std::min<size_t>(SpanStrokes, strokes.size());
    const size_t lastFrom = strokes.size() - span;
    std::printf("per stroke, strokes 1-%zu against %zu-%zu (scene bookkeeping in brackets):\n", span, lastFrom + 1,
                strokes.size());
    std::printf("%-34s %6.3f ms  %6.3f ms\n", "plain whiteboard (anchor)", meanOf(anchorTimes, 0, span),
                meanOf(anchorTimes, lastFrom, span));
    for (const Subject& subject : subjects) {
        std::printf("%-34s %6.3f ms (%.3f)  %6.3f ms (%.3f)\n", subject.name, meanOf(subject.times, 0, span),
                    meanOf(subject.sceneTimes, 0, span), meanOf(subject.times, lastFrom, span),
                    meanOf(subject.sceneTimes, lastFrom, span));
    }

    CanvasEditor& editor = subjects[0].editor;
    CanvasView& view = *subjects[0].view;
    QGraphicsScene* canvas = view.scene();
    if (argc > 2 && QByteArray(argv[2]) == "draw")
        return 0;

    // Eraser: sweeps of ten moves across the page, a repaint after each move.
    QRandomGenerator random(4711);
    QWidget* port = view.viewport();
    const auto eraserSweeps = [&random](Subject& subject, const char* what) {
        subject.editor.toolEraser();
        QWidget* input = subject.view->viewport();
        const QGraphicsScene* canvas = subject.view->scene();
        std::vector<double> eraserMoves;
        double firstPress = 0;
        const qsizetype before = canvas->items().size();
        for (int round = 0; round < ToolRounds / 10; ++round) {
            QPointF at(random.bounded(SurfaceSize.width()), random.bounded(SurfaceSize.height()));
            const double pressStart = StrokeBench::threadCpuMs();
            send(input, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
            StrokeBench::flush();
            if (round == 0)
                firstPress = StrokeBench::threadCpuMs() - pressStart;
            for (int i = 0; i < 10; ++i) {
                at += QPointF(random.bounded(40) - 20, random.bounded(40) - 20);
                const double start = StrokeBench::threadCpuMs();
                send(input, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
                StrokeBench::flush();
                eraserMoves.push_back(StrokeBench::threadCpuMs() - start);
            }
            send(input, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
            StrokeBench::flush();
        }
        const Spread erase = spread(eraserMoves);
        std::printf("%-35smean %.2f ms, 95th percentile %.2f ms (goal under 2 ms); %lld strokes erased\n", what,
                    erase.mean, erase.p95, qlonglong(before - canvas->items().size()));
        std::printf("%-35s%.2f ms\n", "  its first press after the pen:", firstPress);
    };
    // Right after the last stroke, with no pause for idle work: the strokes
    // drawn keep their pixels from the drawing itself.
    std::printf("%-35s %lld of %lld strokes\n", "kept pixels right after drawing:", qlonglong(view.stampCount()),
                qlonglong(canvas->items().size()));
    eraserSweeps(subjects[0], "eraser move right after drawing:");

    // Select: clicks at random places (press, release, repaint).
    editor.toolSelect();
    StrokeBench::flush();
    std::vector<double> clicks;
    for (int i = 0; i < ToolRounds; ++i) {
        const QPointF at(random.bounded(SurfaceSize.width()), random.bounded(SurfaceSize.height()));
        const double start = StrokeBench::threadCpuMs();
        send(port, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        send(port, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
        StrokeBench::flush();
        clicks.push_back(StrokeBench::threadCpuMs() - start);
    }
    const Spread click = spread(clicks);
    std::printf("select click with its repaint:     mean %.2f ms, 95th percentile %.2f ms (goal under 2 ms)\n", click.mean,
                click.p95);
    canvas->clearSelection();
    editor.toolFreehand();
    StrokeBench::flush();

    // The pen rests: what the strokes left for later (their outlines) is
    // done in idle time, printed apart from the drawing and the render.
    double start = StrokeBench::threadCpuMs();
    {
        QEventLoop resting;
        QTimer::singleShot(5000, &resting, &QEventLoop::quit);
        resting.exec();
    }
    std::printf("idle work while the pen rests 5 s: %.1f ms\n", StrokeBench::threadCpuMs() - start);

    start = StrokeBench::threadCpuMs();
    QImage frame(SurfaceSize, QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::transparent);
    {
        QPainter painter(&frame);
        view.render(&painter);
    }
    std::printf("full render of the view:           %.1f ms\n", StrokeBench::threadCpuMs() - start);

    start = StrokeBench::threadCpuMs();
    QImage snapshot(canvas->sceneRect().size().toSize(), QImage::Format_ARGB32_Premultiplied);
    snapshot.fill(Qt::transparent);
    {
        QPainter painter(&snapshot);
        painter.setRenderHint(QPainter::Antialiasing);
        canvas->render(&painter);
    }
    std::printf("snapshot of the canvas %dx%d:    %.1f ms\n", snapshot.width(), snapshot.height(),
                StrokeBench::threadCpuMs() - start);

    // The page on the whiteboard holder, drawn and left to rest with the
    // others, never erased on nor drawn whole: once its idle work is done
    // (waited for up to 60 s more), erasing there as after a teacher's pause
    // to pick the eraser.
    Subject& rested = subjects[2];
    const QGraphicsScene* restedPage = rested.view->scene();
    QElapsedTimer rest;
    rest.start();
    while (rested.view->stampCount() < restedPage->items().size() && rest.elapsed() < 60000) {
        QEventLoop resting;
        QTimer::singleShot(100, &resting, &QEventLoop::quit);
        resting.exec();
    }
    std::printf("%-35s %lld of %lld strokes after %.1f s more\n", "kept pixels on the rested page:",
                qlonglong(rested.view->stampCount()), qlonglong(restedPage->items().size()), rest.elapsed() / 1000.0);
    eraserSweeps(rested, "eraser move after the pen rested:");

    // The pen taken again after the eraser: its first stroke against the
    // last strokes drawn on that page.
    rested.editor.toolFreehand();
    StrokeBench::flush();
    const double afterEraser = rested.driver->drawStroke(strokes.front());
    std::printf("%-35s %.2f ms (last %zu strokes drawn there: %.2f ms each)\n", "first stroke after the eraser:",
                afterEraser, span, meanOf(rested.times, lastFrom, span));
    return 0;
}
