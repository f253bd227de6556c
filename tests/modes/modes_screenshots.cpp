// Screenshots of the comparison and whiteboard screens in the real main
// window, with two synthetic cameras: a four-pane comparison (two cameras,
// two pictures, a few strokes) and a whiteboard page with text, shapes and
// an inserted picture. Run under Xvfb (QT_QPA_PLATFORM=xcb) with the output
// folder as the argument; it writes the window grabs and, where ImageMagick's
// import exists, whole-screen pictures. Not a test: it asserts nothing.
#include "AnnotationIntf.h"
#include "AnnotationBase.h"
#include "CameraObjectIntf.h"
#include "ImageComparsionIntf.h"
#include "ImageComparsionWidget.h"
#include "KiruVision.h"
#include "ModesDrawing.h"
#include "RecordingPrompt.h"
#include "TextPopup.h"
#include "UpperPanel.h"
#include "ViewerBarPanel.h"
#include "VisionMainIntf.h"
#include "WbAnnotationBase.h"
#include "WbUpperPanel.h"
#include "WhiteboardWidget.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFont>
#include <QGraphicsView>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

namespace {
// Output folder. main() sets it before the first shot() and creates it if needed.
QString g_out;

// Writes name.png from the window itself and, with ImageMagick at hand, name-screen.png from the X
// root window. The second also holds separate top-level windows, such as popups, which grab()
// leaves out.
void shot(QWidget& window, const QString& name)
{
    // Keeps the event loop running for 600 ms, so pending layout, painting and camera frames get
    // their turn before the grab.
    QTest::qWait(600);
    window.grab().save(QDir(g_out).filePath(name + QStringLiteral(".png")));
    if (!QStandardPaths::findExecutable(QStringLiteral("import")).isEmpty())
        QProcess::execute(QStringLiteral("import"),
                          {QStringLiteral("-window"), QStringLiteral("root"),
                           QDir(g_out).filePath(name + QStringLiteral("-screen.png"))});
}

// Polls every 50 ms while events are handled, since the condition comes true through the event
// loop. The condition is tested before the first wait, so one that already holds costs no time.
bool waitFor(const std::function<bool()>& done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms)
        QTest::qWait(50);
    // Asked once more, so a condition that came true during the last wait still counts.
    return done();
}

// A bar chart, as a teacher's worksheet picture might be.
QImage chart()
{
    QImage image(1200, 900, QImage::Format_RGB32);
    image.fill(QColor(250, 248, 240));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 4));
    p.drawLine(120, 780, 1100, 780);
    p.drawLine(120, 780, 120, 100);
    const int heights[] = {420, 610, 300, 520, 660};
    const QColor colours[] = {QColor(52, 120, 200), QColor(230, 120, 40), QColor(60, 170, 90), QColor(200, 60, 70),
                              QColor(140, 90, 190)};
    // Bars stand on the axis at y = 780, so the top is 780 minus the height: 360 for the first,
    // 120 for the tallest. They start 180 pixels apart and are 120 wide, which leaves gaps of 60.
    for (int i = 0; i < 5; ++i)
        p.fillRect(QRect(180 + i * 180, 780 - heights[i], 120, heights[i]), colours[i]);
    p.setFont(QFont(QStringLiteral("DejaVu Sans"), 48, QFont::Bold));
    p.drawText(QRect(0, 10, 1200, 90), Qt::AlignCenter, QStringLiteral("Rainfall 2023"));
    return image;
}

// A leaf drawn in a few shapes, as a photo of a specimen might be.
QImage leaf()
{
    QImage image(1000, 1000, QImage::Format_RGB32);
    QLinearGradient sky(0, 0, 0, 1000);
    sky.setColorAt(0, QColor(200, 225, 245));
    sky.setColorAt(1, QColor(245, 240, 220));
    QPainter p(&image);
    p.fillRect(image.rect(), sky);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.moveTo(500, 120);
    shape.cubicTo(850, 300, 820, 700, 500, 880);
    shape.cubicTo(180, 700, 150, 300, 500, 120);
    p.fillPath(shape, QColor(70, 150, 60));
    p.setPen(QPen(QColor(40, 90, 30), 10));
    p.drawLine(500, 140, 500, 950);
    // Six pairs of side veins, at y = 260 to 810 in steps of 110. Each starts at the midrib 60
    // pixels lower than it ends, so the veins point upwards.
    for (int y = 260; y < 820; y += 110) {
        p.drawLine(500, y + 60, 650, y);
        p.drawLine(500, y + 60, 350, y);
    }
    return image;
}
}

int main(int argc, char** argv)
{
    // Set before the window is built, so the choice of cameras is in place when the program starts
    // to look for them.
    qputenv("KIRU_CAMERA_BACKEND", "synthetic");
    qputenv("KIRU_SYNTHETIC_CAMERAS", "doc:Desk Camera:1920x1080@15;doc:Lab Camera:1280x720@15");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Corvik2"));
    // Maps the Windows font names to one the chart uses too, so text looks the same on a system
    // without those fonts.
    for (const char* family : {"Microsoft Sans Serif", "MS Sans Serif", "PMingLiU"})
        QFont::insertSubstitution(QString::fromLatin1(family), QStringLiteral("DejaVu Sans"));
    g_out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QDir().mkpath(g_out);
    // Declared before the window and so destroyed after it.
    RecordingPrompt prompt;

    KiruVision window;
    window.show();
    window.resize(1280, 800);
    window.move(0, 0);
    VisionMainIntf* controller = acquireVisionMainImpl();
    // The result is not looked at: if no main camera comes within 15 seconds, the run goes on and
    // takes its pictures without one.
    waitFor([controller] { return controller->getCameraObject(VisionMainIntf::MainCamera) != nullptr; }, 15000);
    QTest::qWait(1500);
    shot(window, QStringLiteral("liveview"));

    // Side by Side from the live view's bar, then two pictures and strokes.
    window.findChild<ViewerBarPanel*>()->btnSideBySide->click();
    // The second role fills some time after the click; waiting here lets its pane come before the
    // pictures are added.
    waitFor([controller] { return controller->getCameraObject(VisionMainIntf::SubCamera) != nullptr; }, 10000);
    ImageComparsionIntf* comparison = acquireImageComparsionImpl();
    comparison->addNewImage(chart());
    comparison->addNewImage(leaf());
    auto* screen = window.findChild<ImageComparsionWidget*>();
    screen->toolBar()->btnFreehand->click();
    QWidget* surface = screen->drawingSurface();
    // Points are given as fractions of the surface's size, so the strokes fall on the same panes
    // whatever size the layout gives it. On a surface 1000 wide, 0.12 is x = 120.
    const int w = surface->width();
    const int h = surface->height();
    ModesDrawing::stroke(surface, {QPointF(w * 0.12, h * 0.3), QPointF(w * 0.2, h * 0.22),
                                   QPointF(w * 0.3, h * 0.3), QPointF(w * 0.38, h * 0.2)});
    ModesDrawing::line(surface, QPointF(w * 0.58, h * 0.78), QPointF(w * 0.9, h * 0.62));
    screen->toolBar()->btnShape->click();
    ModesDrawing::line(surface, QPointF(w * 0.6, h * 0.1), QPointF(w * 0.72, h * 0.3));
    shot(window, QStringLiteral("comparison"));

    // The whiteboard from the comparison's bar: text, shapes, a picture.
    screen->topBar()->btnWhiteboard->click();
    QTest::qWait(300);
    auto* board = window.findChild<WhiteboardWidget*>();
    QWidget* page = board->pageSet() ? board->pageHolder()->findChildren<QWidget*>().value(0) : nullptr;
    board->toolBar()->btnFreehand->click();
    QWidget* target = board->pageHolder();
    // The page is the visible direct child of the holder; with several visible ones the last wins.
    // The first descendant found above only serves when no child is visible.
    for (QWidget* child : target->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child->isVisible())
            page = child;
    }
    if (auto* v = qobject_cast<QGraphicsView*>(page))
        qInfo() << "page" << v->size() << v->sceneRect() << v->transform();
    if (auto* v = qobject_cast<QGraphicsView*>(surface))
        qInfo() << "surface" << v->size() << v->sceneRect() << v->transform();
    const int pw = page->width();
    const int ph = page->height();
    const QString picture = QDir(g_out).filePath(QStringLiteral("leaf.png"));
    // Saved before the insertion, because insertImage() gets a path and not the picture. The 1000
    // pixel square shrinks to 300 by 300.
    leaf().scaled(300, 300, Qt::KeepAspectRatio, Qt::SmoothTransformation).save(picture);
    acquireAnnotationImpl()->insertImage(picture);
    board->toolBar()->btnFreehand->click();
    ModesDrawing::stroke(page, {QPointF(pw * 0.45, ph * 0.62), QPointF(pw * 0.5, ph * 0.5),
                                QPointF(pw * 0.55, ph * 0.62), QPointF(pw * 0.6, ph * 0.48),
                                QPointF(pw * 0.65, ph * 0.6)});
    board->toolBar()->btnShape->click();
    ModesDrawing::line(page, QPointF(pw * 0.7, ph * 0.15), QPointF(pw * 0.9, ph * 0.45));
    board->toolBar()->btnLine->click();
    ModesDrawing::line(page, QPointF(pw * 0.45, ph * 0.8), QPointF(pw * 0.9, ph * 0.8));
    board->toolBar()->btnText->click();
    // Typed keys need an active window, and under Xvfb there may be no window manager to activate
    // it.
    QApplication::setActiveWindow(&window);
    // One step between equal points gives a press, one move and a release on the same spot: a
    // click that places the text.
    ModesDrawing::line(page, QPointF(pw * 0.45, ph * 0.12), QPointF(pw * 0.45, ph * 0.12), 1);
    QTest::qWait(100);
    if (auto* view = qobject_cast<QAbstractScrollArea*>(page))
        QTest::keyClicks(view->viewport(), QStringLiteral("Leaves and rain"));
    board->toolBar()->btnSelect->click();
    shot(window, QStringLiteral("whiteboard"));

    // Gives back the uses acquired above while the window still exists.
    controller->release();
    comparison->release();
    return 0;
}
